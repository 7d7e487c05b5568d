// Jedyny koniec udanego wczytania każdego czytnika: części adresów przycięte, proponowana nazwa pliku wyjściowego
// i okno podsumowania.
#pragma once

#include "platform/platforma.h"
#include "readers/wspolne/wczytanie.h"

// Okno podsumowania wczytania (dokumenty jego listy i jego liczniki): pusty tytuł, ikona informacji, zadaniowe
// (bez właściciela albo z podanym).
void pokazPodsumowanieWczytania(const Wczytanie& wczytanie, platforma::Uchwyt wlasciciel = nullptr);

// Koniec udanego wczytania: części adresów przycięte (przytnijCzesciAdresow), proponowana nazwa, potem okno
// podsumowania (bez właściciela albo z podanym). Wynik: wczytano.
KoniecWczytania zakonczWczytanie(Wczytanie& wczytanie, platforma::Uchwyt wlasciciel = nullptr);
// Koniec wczytania raportu bez żadnego wiersza dokumentu: bez nazwy i bez podsumowania, bo polecenie mówi wtedy
// tylko o pliku bez dokumentów. Wynik: wczytano (z pustą listą).
KoniecWczytania zakonczWczytanieBezWierszy(const Wczytanie& wczytanie);
