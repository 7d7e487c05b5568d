/*
 * Finishes a reader's successful load in a fixed order: it trims address parts in the list,
 * proposes an output name from the path, and then shows a summary built from the trimmed list and
 * the counters.
 */
#include "readers/wspolne/koniec_wczytania.h"

#include "model/podsumowanie.h"
#include "platform/okna_komunikatow.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/nazwa_wyjsciowa.h"
#include "readers/wspolne/przyciecie_adresow.h"

void pokazPodsumowanieWczytania(const Wczytanie& wczytanie, platforma::Uchwyt wlasciciel) {
    platforma::pokazInformacje(wlasciciel, podsumowanieWczytanych(wczytanie.lista, wczytanie.liczniki),
                               komunikaty_czytnikow::TYTUL_PODSUMOWANIA);
}

KoniecWczytania zakonczWczytanie(Wczytanie& wczytanie, platforma::Uchwyt wlasciciel) {
    przytnijCzesciAdresow(wczytanie.lista);
    zaproponujNazwePlikuWyjsciowego(wczytanie);
    pokazPodsumowanieWczytania(wczytanie, wlasciciel);
    return KoniecWczytania::wczytano;
}

// The argument is ignored, and the result is always wczytano, with no name proposal and no summary
// window.
KoniecWczytania zakonczWczytanieBezWierszy(const Wczytanie&) { return KoniecWczytania::wczytano; }
