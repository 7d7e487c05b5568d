// Czytnik rejestru KS-Apteki w tabeli dBase (wejście "I01", plik *.dbf).
#pragma once

#include "platform/platforma.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikKSAptekaDbf {
public:
    // Okna błędu struktury i podsumowanie mają podanego właściciela (okno główne).
    explicit CzytnikKSAptekaDbf(platforma::Uchwyt wlasciciel = nullptr) : wlasciciel(wlasciciel) {}

    // Plik wybrany przez polecenie wczytania (wczytanie.sciezka; pusta: anulowano): kursor czekania i wczytano.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Tabela na listę wczytania: wczytano (z podsumowaniem) albo odrzucono (okno błędu już pokazane). Brak pamięci
    // wychodzi wyjątkiem std::bad_alloc.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

private:
    platforma::Uchwyt wlasciciel;
};
