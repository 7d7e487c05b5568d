// Przebieg czytników raportów CSV (Bolt, FreeNow): linie, wiersz nagłówka, komunikaty o brakujących
// kolumnach, wiersze danych przekazywane dalej jeden po drugim.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "readers/wspolne/pola_wiersza.h"

// Górna granica liczby wierszy danych (linie dłuższe niż 5 znaków bez nagłówka): do rezerwacji listy.
std::size_t policzWierszeDanychCsv(const std::string& tekst);

struct KolumnaCsv {
    std::vector<std::string> naglowki;  // komórki nagłówka (cała komórka, dokładnie), które ją nazywają
    std::string komunikatBraku;         // okno "UWAGA!" bez ikony, gdy kolumny nie ma
};

// Nagłówek: pierwszy wiersz, niepuste komórki (podzielTekst); komórka pasująca do kolumny daje jej
// indeks (późniejsza zastępuje wcześniejszą, jedna komórka może nazwać kilka kolumn). Potem po
// jednym oknie na każdą brakującą kolumnę, w kolejności kolumn, i każdy dalszy wiersz do obsluzWiersz.
// Linie do 5 znaków nie są wierszami. false, gdy nie było żadnego wiersza (nic się nie dzieje).
bool przetworzRaportCsv(const std::string& tekst, const std::vector<KolumnaCsv>& kolumny,
                        std::vector<int>& indeksyKolumn, bool& separatorPrzecinek,
                        const std::function<void(const PolaWiersza&)>& obsluzWiersz);
