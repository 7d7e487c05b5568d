// Ustawienia ogólne programu (plik "UstOg.zln") i rejestr formatów (data/formaty.h): kod formatu <-> tekst na
// liście.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/platforma.h"

class UstawieniaOgolne {
public:
    struct RozmiarOkna {
        unsigned szerokosc = 0;
        unsigned wysokosc = 0;
    };

    // Czyta plik katalogRoboczy\UstOg.zln i buduje rejestr formatów. Szerokość ekranu (w pikselach)
    // daje domyślną szerokość okna porównania.
    explicit UstawieniaOgolne(unsigned szerokoscEkranu);
    // Zapisuje plik.
    ~UstawieniaOgolne();
    UstawieniaOgolne(const UstawieniaOgolne&) = delete;
    UstawieniaOgolne& operator=(const UstawieniaOgolne&) = delete;

    // Dwa zachowane wiersze i rozmiar okna porównania; true przy błędzie zapisu.
    bool zapisz();

    // Wyszukiwanie w rejestrze; nieznany klucz daje "".
    std::string nazwaFormatuWejsciowego(const std::string& kod) const;
    std::string kodFormatuWejsciowegoZNazwy(const std::string& nazwa) const;
    std::string nazwaFormatuWyjsciowego(const std::string& kod) const;
    std::string kodFormatuWyjsciowegoZNazwy(const std::string& nazwa) const;

    std::array<std::string, 2> zachowaneLinie;  // wiersze 1 i 2, oddawane bez zmian
    std::string liniaRozmiaru;                  // wiersz 3: szerokość;wysokość
    RozmiarOkna rozmiarOknaPorownania;
    std::map<std::string, std::string> mapaKodWejsciaNaNazwe;
    std::map<std::string, std::string> mapaNazwaNaKodWejscia;
    std::map<std::string, std::string> mapaKodWyjsciaNaNazwe;
    std::map<std::string, std::string> mapaNazwaNaKodWyjscia;
    std::string sciezkaPliku;
};

// Jedyne ustawienia ogólne; właścicielem jest okno główne.
extern UstawieniaOgolne* ustawieniaOgolne;

// Dodają do listy rozwijanej teksty formatów w kolejności kodów (lista sama je sortuje).
void wypelnijListeFormatowWejsciowych(platforma::Uchwyt lista);
void wypelnijListeFormatowWyjsciowych(platforma::Uchwyt lista);
