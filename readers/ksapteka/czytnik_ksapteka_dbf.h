// Czytnik rejestru KS-Apteki w tabeli dBase (wejście "I01", plik *.dbf): wczytanie i konwersja jednym wywołaniem.
#pragma once

#include "platform/platforma.h"
#include "model/lista_dokumentow.h"

class CzytnikKSAptekaDbf {
public:
    // Wyniki wczytajIPrzetworzPlik.
    static constexpr int WYNIK_NIE_WCZYTANO = 0;  // plik odrzucony z komunikatem, lista pusta, program działa dalej
    static constexpr int WYNIK_WCZYTANO = 1;

    // Ścieżka z sciezkaPlikuWejsciowego; instaluje własną listę w wczytaneDokumenty.
    // Brak pamięci wychodzi wyjątkiem std::bad_alloc (rejestr odrzuca polecenie wczytania).
    int wczytajIPrzetworzPlik(platforma::Uchwyt wlasciciel);

private:
    int wynik = WYNIK_NIE_WCZYTANO;
};
