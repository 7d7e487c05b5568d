// Czytnik rejestru KS-Apteki w tabeli dBase (wejście "I01", plik *.dbf): wczytanie i konwersja jednym wywołaniem.
#pragma once

#include "platform/platforma.h"

class CzytnikKSAptekaDbf {
public:
    // Wyniki wczytajIPrzetworzPlik.
    static constexpr int WYNIK_NIEPELNE_KOLUMNY = 0;  // komunikat pokazany, lista pusta, program działa dalej
    static constexpr int WYNIK_WCZYTANO = 1;
    // Błąd krytyczny pliku: komunikaty pokazane, okno główne ma zamknąć program zwykłą drogą
    // (z zapisem plików danych), zamiast kończyć proces na miejscu.
    static constexpr int WYNIK_ZAMKNIJ_PROGRAM = 2;

    // Ścieżka z sciezkaPlikuWejsciowego; instaluje własną listę w wczytaneDokumenty.
    int wczytajIPrzetworzPlik(platforma::Uchwyt wlasciciel);

private:
    int wynik = WYNIK_NIEPELNE_KOLUMNY;
};
