// Klucze, po których program docelowy rozpoznaje kontrahentów pliku. Eksport podaje klucz każdego kontrahenta,
// którego zapisuje (także tego, którego eksport sam połączył z innym pod tym kluczem, z danymi, jakie miałby
// w pliku); gdy ten sam klucz dostają różni kontrahenci, program docelowy połączyłby ich w jednego (i księgował
// dokumenty jednej firmy na drugą) albo odrzucił plik. Operator dostaje przed oknem wyniku jedno okno raportu
// kolizji (RaportKolizji) z takimi kluczami i ich kontrahentami (symbol i nazwa, jak w porównaniu kontrahentów),
// żeby poprawił tam ich dane. Plik się od tego nie zmienia.
//
// Różni kontrahenci to różne dane w pliku: teksty, które eksport pisze w elemencie kontrahenta, po jego cięciu
// i zamianach (bez numeru elementu, który jest tylko pozycją). Pole, którego eksport nie pisze albo którego
// różnica znika przy cięciu, nie różni kontrahentów: program docelowy dostaje pod kluczem te same dane, na ilu
// dokumentach i pod iloma kluczami bazy by nie stały, więc nie ma o czym ostrzegać.
//
// Dokument bez własnego kontrahenta (bez nazwy pełnej, której porównanie kontrahentów nie pokazuje, albo
// sprzedaż detaliczna: paragon bez nabywcy, raport dobowy) nie wchodzi do sprawdzenia: operator nie ma w nim
// czego poprawić.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "writers/wspolne/raport_kolizji.h"
#include "writers/wspolne/tekst_xml.h"

class KluczeKontrahentow {
public:
    // nazwaKlucza: jak klucz nazywa się w pliku ("Kod", "id" ...).
    explicit KluczeKontrahentow(std::string_view nazwaKlucza);
    // Plik z kilkoma kluczami kontrahenta (konto odbiorcy i konto dostawcy): każdy klucz dodawany pod numerem
    // swojej nazwy. Ten sam tekst różnych kluczy to różne klucze; okno łączy je w jeden nagłówek, gdy mają tych
    // samych kontrahentów. strona: strona kodowa kluczy, symboli i nazw z dodaj (UTF-8 okno przekłada na
    // Windows-1250 dopiero przy pokazaniu: tylko teksty, które wymienia).
    explicit KluczeKontrahentow(std::initializer_list<std::string_view> nazwyKluczy,
                                StronaKodowa strona = StronaKodowa::cp1250);

    // Kontrahent zapisany w pliku pod kluczem. dane: jego dane w pliku (równe dane to ten sam kontrahent);
    // symbol i nazwa idą do okna: te, które pokazuje porównanie kontrahentów. Nazwa pusta albo sprzedaży
    // detalicznej: kontrahent pominięty.
    void dodaj(std::string_view klucz, std::string dane, std::string_view symbol, std::string_view nazwa) {
        dodaj(0, klucz, std::move(dane), symbol, nazwa);
    }
    void dodaj(std::size_t numerNazwy, std::string_view klucz, std::string dane, std::string_view symbol,
               std::string_view nazwa);

    // Tekst ostrzeżenia; pusty, gdy żaden klucz nie ma różnych kontrahentów.
    std::string ostrzezenie() const;
    // Okno ostrzeżenia (bez właściciela, "UWAGA!", ostrzeżenie, OK, modalne zadania), gdy jest o czym ostrzec.
    void pokazOstrzezenie() const;

private:
    struct Kontrahent {
        std::string symbol, nazwa;
        bool operator==(const Kontrahent&) const = default;
    };
    using Klucz = RaportKolizji::Rozne<Kontrahent>;  // różni kontrahenci klucza (po danych)

    // Nazwa pełna dokumentu bez własnego kontrahenta: pusta albo "Sprzedaż detaliczna" w dowolnej wielkości liter
    // (jak ją piszą czytniki i eksporty).
    bool bezWlasnegoKontrahenta(std::string_view nazwa) const;

    std::vector<std::string> nazwyKluczy;
    StronaKodowa strona = StronaKodowa::cp1250;
    // Pod numerem nazwy (pierwszy bajt) i tekstem klucza.
    std::unordered_map<std::string, Klucz> klucze;
};

// Dane kontrahenta elementu XML z tekstów, które eksport w nim pisze: każdy tekst po zamianach XML, jak stoi
// w pliku, i za nim '<', którego tekst po zamianach nie ma (różne teksty nie sklejają się w te same dane).
std::string daneElementuXml(std::initializer_list<std::string_view> teksty,
                            StronaKodowa strona = StronaKodowa::cp1250);
