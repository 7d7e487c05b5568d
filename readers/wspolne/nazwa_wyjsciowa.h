// Zakończenie wczytywania: proponowana nazwa pliku wyjściowego i okno podsumowania.
#pragma once

#include <string>

#include "platform/platforma.h"
#include "readers/wspolne/wczytanie.h"

// Nazwa pliku ze ścieżki (bez folderu i ostatniego rozszerzenia) + "-ZLN-" + data "%Y%m%d";
// pusty wynik, gdy ścieżka kończy się separatorem ('\' lub '/').
std::string proponowanaNazwaPlikuWyjsciowego(const std::string& sciezka);

// Proponowana nazwa dla pliku wczytania do wczytanie.nazwaWyjsciowa (ścieżka kończąca się separatorem zostawia
// ją bez zmian, a polecenie wczytania pole nazwy).
void zaproponujNazwePlikuWyjsciowego(Wczytanie& wczytanie);

// Okno podsumowania wczytania (dokumenty jego listy i jego liczniki): pusty tytuł, ikona informacji, zadaniowe
// (bez właściciela albo z podanym).
void pokazPodsumowanieWczytania(const Wczytanie& wczytanie, platforma::Uchwyt wlasciciel = nullptr);

// Koniec udanego wczytania: części adresów przycięte (przytnijCzesciAdresow), proponowana nazwa, potem okno
// podsumowania (bez właściciela albo z podanym). Wynik: wczytano.
KoniecWczytania zakonczWczytanie(Wczytanie& wczytanie, platforma::Uchwyt wlasciciel = nullptr);
