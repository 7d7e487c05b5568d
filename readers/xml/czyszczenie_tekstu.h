// Czyszczenie tekstu pliku XML według tabeli reguł: jedno przejście od lewej do prawej, w każdym
// miejscu stosuje się pierwsza pasująca reguła, a przejście idzie dalej za zużytymi bajtami.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// Jak traktować bajt wiodący dwubajtowego znaku UTF-8 (sprawdzany przed tabelą reguł).
enum class ZnakiUtf8 {
    szerokaTabela,        // C2..C5 z następnym bajtem: bajt Windows-1250 albo nic (para spoza tabeli)
    szerokaTabelaZawsze,  // jak wyżej, a samotny bajt wiodący na końcu tekstu też znika
    polskaTabela,         // C3..C5 z następnym bajtem: jedna z 18 polskich liter albo nic
    bezPrzekodowania,     // plik w Windows-1250: każdy bajt idzie do tabeli reguł
    // Cały znak UTF-8 (bajt wiodący C2..F4 z kompletem bajtów 80..BF) przechodzi bez zmian i bez reguł,
    // np. bajt 84 litery "ń" (C5 84) nie jest cudzysłowem; przekodowanie robi czytnik potem.
    sekwencjeUtf8BezZmian,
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
    {"\"", ""},
    {"\x84", ""},
    {"\x94", ""},
    {"&", ""},
    {";", ""},
    {"\n", ""},
    {"\r\n", ""},
};

// Tabela z kawałków w podanej kolejności (kolejność decyduje, gdy dwa wzorce pasują w tym samym miejscu).
std::vector<Regula> polaczReguly(std::initializer_list<std::span<const Regula>> kawalki);

// Czyści bajty od 0 do koniec (bez niego); reszta tekstu nie przechodzi do wyniku, ale wzorce mogą na nią
// zachodzić (wzorzec pasuje, gdy cały leży w tekście).
std::string oczysc(const std::string& tekst, std::span<const Regula> reguly, ZnakiUtf8 znaki,
                   std::size_t koniec);
// To samo w miejscu: reguły nie dają więcej bajtów, niż zużywają (zamiana nie dłuższa od wzorca).
void oczyscWMiejscu(std::string& tekst, std::span<const Regula> reguly, ZnakiUtf8 znaki, std::size_t koniec);

// Bajt Windows-1250 pary UTF-8 z tabeli szerokiej; 0, gdy pary nie ma w tabeli.
unsigned char znakTabeliSzerokiej(unsigned char wiodacy, unsigned char drugi);

}  // namespace czyszczenie
