/*
 * Loads a KS-Apteka dBase register into the load's document list. wczytajPlik only checks that a
 * path was chosen and switches to the wait cursor. przetworzPlik then opens the table and rejects
 * it in three ways: the table refuses to open, fewer records were read than the header declares,
 * or the column map is incomplete. Otherwise it builds the documents and finishes the load with a
 * summary shown to wlasciciel.
 */
#include "readers/ksapteka/czytnik_ksapteka_dbf.h"

#include <string>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "platform/okna_komunikatow.h"
#include "readers/ksapteka/dokument_dbf.h"
#include "readers/ksapteka/mapa_kolumn_ksapteka.h"
#include "readers/ksapteka/tabela_dbf.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"

using namespace komunikaty_czytnikow;

namespace {

// Shown with OK and Cancel buttons, an error icon and the task-modal flag; the return value is
// ignored, so either button only closes the box.
void pokazBladStruktury(platforma::Uchwyt wlasciciel) {
    platforma::pokazKomunikat(wlasciciel, DBF_STRUKTURA_LUB_USZKODZENIE, TYTUL_BLAD_WCZYTANIA,
                              platforma::KOM_OK_ANULUJ | platforma::KOM_IKONA_BLAD | platforma::KOM_MODALNY_ZADANIA);
}

}  // namespace

OtwarciePliku CzytnikKSAptekaDbf::wczytajPlik(Wczytanie& wczytanie) {
    // An empty path is the only way this method reports cancellation; no file is touched here,
    // since opening is left to przetworzPlik.
    if (wczytanie.sciezka.empty()) return OtwarciePliku::anulowano;
    platforma::ustawKursor(platforma::Kursor::czekanie);
    return OtwarciePliku::otwarto;
}

KoniecWczytania CzytnikKSAptekaDbf::przetworzPlik(Wczytanie& wczytanie) {
    TabelaDbf tabela(wczytanie.sciezka);
    if (tabela.czyOdrzucona()) return KoniecWczytania::odrzucono;
    if (tabela.liczbaRekordow() < tabela.liczbaZadeklarowanychRekordow()) {
        // Plik krótszy, niż podaje nagłówek: urwany, więc nie wczytany wcale (jak błędy struktury tabeli).
        return odrzucPlikBlednejBudowy(PLIK_NIEKOMPLETNY, TYTUL_UWAGA_BEZ_WYKRZYKNIKA);
    }
    const MapaKolumnKSApteka mapa(tabela);
    // Only a complete column map lets the build go on; otherwise the structure box is shown here
    // and odrzucono tells the caller that no further message is needed.
    if (!mapa.czyKompletna()) {
        pokazBladStruktury(wlasciciel);
        return KoniecWczytania::odrzucono;
    }
    wczytanie.lista = zbudujListeDokumentowDbf(tabela, mapa, wczytanie.liczniki);
    return zakonczWczytanie(wczytanie, wlasciciel);
}
