// Zakończenie wczytywania: proponowana nazwa pliku wyjściowego i okno podsumowania.
#pragma once

#include <string>

// Nazwa pliku ze ścieżki (bez folderu i ostatniego rozszerzenia) + "-ZLN-" + data "%Y%m%d";
// pusty wynik, gdy ścieżka kończy się separatorem ('\' lub '/').
std::string proponowanaNazwaPlikuWyjsciowego(const std::string& sciezka);

// Wpisuje proponowaną nazwę dla sciezkaPlikuWejsciowego do poleNazwyPlikuWyjsciowego (ścieżka kończąca
// się separatorem zostawia pole bez zmian).
void zaproponujNazwePlikuWyjsciowego();

// Okno podsumowania wczytanych dokumentów: bez właściciela, pusty tytuł, ikona informacji, zadaniowe.
void pokazPodsumowanieWczytania();

// Koniec udanego wczytania: części adresów przycięte (przytnijCzesciAdresow), proponowana nazwa, potem okno
// podsumowania.
void zakonczWczytanie();
