// Czyszczenie tekstu pliku XML według tabeli reguł: jedno przejście od lewej do prawej, w każdym
// miejscu stosuje się pierwsza pasująca reguła, a przejście idzie dalej za zużytymi bajtami.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/szukanie_bajtow.h"

namespace czyszczenie {

// Bajt wzorca pasujący do dowolnego bajtu (nie na pierwszym miejscu wzorca).
inline constexpr char DOWOLNY = '\x01';

enum class Akcja {
    zamien,      // wzorzec zastępuje tekst zamiany
    doNawiasu,   // wzorzec i wszystko po nim aż do najbliższego '>' (bez niego) znika; bez '>' do końca
    miedzyCyframi,  // bajt zostaje tylko między dwiema cyframi (przecinek dziesiętny), inaczej znika
};

struct Regula {
    std::string_view wzor;
    std::string_view zamiana;
    Akcja akcja = Akcja::zamien;
    std::size_t zuzyj = 0;  // ile bajtów zużywa reguła zamiany; 0 = długość wzorca (najwyżej do końca tekstu)
};

// Kawałki tabel wspólne czytników JPK i KS-Apteki; czytnik składa z nich swoją tabelę (polaczReguly).
// Atrybuty " xmlns..." aż do '>' i prefiks "tns:".
inline constexpr Regula REGULY_XMLNS_I_TNS[] = {
    {" xmln", "", Akcja::doNawiasu},
    {" XMLN", "", Akcja::doNawiasu},
    {"tns:", ""},
    {"TNS:", ""},
};
// Encje, cudzysłowy, '&', ';' i końce linii: cały plik w jednej linii, bez znaków rozdzielających pola.
inline constexpr Regula REGULY_ENCJI_I_SEPARATOROW[] = {
    {"&amp;", ""},
    {"&AMP;", ""},
    // Encja z jej ';'; na samym końcu tekstu pasuje też bez niego.
    {"&quot", "", Akcja::zamien, 6},
    {"&QUOT", "", Akcja::zamien, 6},
    // Apostrof staje się znakiem; "&lt;" i "&gt;" zostają do tekstu pola (tekstBezEncjiNawiasow): '<' w tekście
    // pliku udawałby znacznik, a '>' z wartości atrybutu, z której czyszczenie zdjęło cudzysłowy, kończyłby znacznik.
    {"&apos;", "'"},
    {"&gt;", "&gt;"},
    {"&lt;", "&lt;"},
    {"\"", ""},
    {"\x84", ""},
    {"\x94", ""},
    {"&", ""},
    {";", ""},
    {"\n", ""},
    {"\r\n", ""},
};

// Encje zostawione w tekście do rozkodowania w wyciętej wartości (dekodujEncjeXml): stoją przed regułami,
// które usuwają '&' i ';', więc przechodzą w całości. "&AMP;" pliki traktują jak "&amp;". "&quot;" tu nie
// ma: cudzysłów znika z tekstów jak każdy inny.
inline constexpr Regula REGULY_ENCJI_DO_ODCZYTU[] = {
    {"&amp;", "&amp;"}, {"&AMP;", "&amp;"}, {"&lt;", "&lt;"}, {"&gt;", "&gt;"}, {"&apos;", "&apos;"},
};

// Tekst pola czytnika, którego czyszczenie zostawia w tekście tylko encje "&lt;" i "&gt;": z '<' i '>' zamiast nich.
std::string tekstZEncjiNawiasow(std::string_view tekst);
// To samo; zwykłe pole bez '&' kopiowane od razu (sprawdzenie jądrem, bez wywołania).
inline std::string tekstBezEncjiNawiasow(std::string_view tekst) {
    return szukanie::maZnak<'&'>(tekst.data(), tekst.size()) ? tekstZEncjiNawiasow(tekst) : std::string(tekst);
}

// Tabela z kawałków w podanej kolejności (kolejność decyduje, gdy dwa wzorce pasują w tym samym miejscu).
std::vector<Regula> polaczReguly(std::initializer_list<std::span<const Regula>> kawalki);

// Czyści bajty od 0 do koniec (bez niego); reszta tekstu nie przechodzi do wyniku, ale wzorce mogą na nią
// zachodzić (wzorzec pasuje, gdy cały leży w tekście).
std::string oczysc(const std::string& tekst, std::span<const Regula> reguly, std::size_t koniec);
// To samo w miejscu: reguły nie dają więcej bajtów, niż zużywają (zamiana nie dłuższa od wzorca).
void oczyscWMiejscu(std::string& tekst, std::span<const Regula> reguly, std::size_t koniec);

}  // namespace czyszczenie
