// Czytnik rejestru KS-Apteki w tabeli dBase (wejście "I01", plik *.dbf): wczytanie i konwersja jednym wywołaniem.
#pragma once

#include "platform/platforma.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikKSAptekaDbf {
public:
    // Plik wybrany przez polecenie wczytania (wczytanie.sciezka) na listę wczytania: wczytano (z podsumowaniem)
    // albo odrzucono (okno błędu już pokazane). Okna błędu struktury i podsumowanie mają właściciela.
    // Brak pamięci wychodzi wyjątkiem std::bad_alloc (polecenie wczytania odrzuca wtedy wczytanie).
    KoniecWczytania wczytajIPrzetworzPlik(Wczytanie& wczytanie, platforma::Uchwyt wlasciciel);
};
