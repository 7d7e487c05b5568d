// Okno "Formy płatności w pliku wejściowym" (przycisk 149 okien ustawień): formy płatności wczytanych
// dokumentów pod nazwami, jakie nadaje im format wyjściowy. Reguły nazw E03 i E04 są też regułami,
// którymi eksporty tych formatów nazywają formę płatności dokumentu.
#pragma once

#include <array>
#include <set>
#include <span>
#include <string>

#include "platform/platforma.h"

// Reguła nazwy: forma zawiera jeden z fragmentów albo jest równa jednemu z kodów.
struct RegulaFormyPlatnosci {
    std::array<const char*, 3> fragmenty;  // nullptr kończy listę
    std::array<const char*, 3> kody;
    const char* nazwa;
};

struct NazewnictwoFormPlatnosci {
    // true: reguły sprawdzają formę zamienioną na wielkie litery; false: formę taką, jak jest.
    bool wielkieLitery;
    std::span<const RegulaFormyPlatnosci> reguly;  // pierwsza pasująca daje nazwę
    const char* nazwaDomyslna;                     // nullptr: forma bez reguły pod własnym tekstem
};

struct OknoFormPlatnosci {
    NazewnictwoFormPlatnosci nazwy;
    bool pomijajPowtorzone;  // nazwa już wypisana (albo pusta) nie pojawia się drugi raz
    const char* dopisek;     // nullptr: brak
};

std::string nazwaFormyPlatnosci(const NazewnictwoFormPlatnosci& nazwy, std::string_view forma);
// Tekst okna dla zbioru form (w jego porządku).
std::string tekstFormPlatnosci(const OknoFormPlatnosci& okno, const std::set<std::string>& formy);
// Okno komunikatu z formami wczytanych dokumentów; bez dokumentów ostrzeżenie.
void pokazFormyPlatnosci(platforma::Uchwyt wlasciciel, const OknoFormPlatnosci& okno);

// Bez przenoszenia form z pliku eksporty znają tylko gotówkę ("G" albo forma z "GOT") i przelew (reszta).
extern const NazewnictwoFormPlatnosci nazwyGotowkaIPrzelew;
bool formaGotowkowa(std::string_view forma);
// Nazwa formy zapłaty eksportów, które przy przenoszeniu form z pliku rozwijają kody G, P (także pusta
// forma) i KK, a inne formy piszą tak, jak są; bez przenoszenia "gotówka" albo "przelew".
std::string formaZaplaty(std::string_view forma, bool formaZPliku);

extern const OknoFormPlatnosci formyPlatnosciInsertEPP;             // E01
extern const OknoFormPlatnosci formyPlatnosciOptima;                // E02
extern const OknoFormPlatnosci formyPlatnosciWAPRO;                 // E03
extern const OknoFormPlatnosci formyPlatnosciENOVA;                 // E04
extern const OknoFormPlatnosci formyPlatnosciSYMFONIAFK;            // E05
extern const OknoFormPlatnosci formyPlatnosciRAKS;                  // E06
extern const OknoFormPlatnosci formyPlatnosciRAMZES;                // E07
extern const OknoFormPlatnosci formyPlatnosciMALAKSIEGOWOSCiFAKT;   // E08 i E10
