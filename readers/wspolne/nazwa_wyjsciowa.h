// Proponowana nazwa pliku wyjściowego wczytania (koniec wczytania: readers/wspolne/koniec_wczytania.h).
#pragma once

#include <string>

#include "readers/wspolne/wczytanie.h"

// Nazwa pliku ze ścieżki (bez folderu i ostatniego rozszerzenia) + "-ZLN-" + data "%Y%m%d";
// pusty wynik, gdy ścieżka kończy się separatorem ('\' lub '/').
std::string proponowanaNazwaPlikuWyjsciowego(const std::string& sciezka);

// Proponowana nazwa dla pliku wczytania do wczytanie.nazwaWyjsciowa (ścieżka kończąca się separatorem zostawia
// ją bez zmian, a polecenie wczytania pole nazwy).
void zaproponujNazwePlikuWyjsciowego(Wczytanie& wczytanie);
