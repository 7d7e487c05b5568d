#include "readers/ksapteka/czytnik_ksapteka_dbf.h"

#include <string>

#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "platform/okna_komunikatow.h"
#include "readers/ksapteka/dokument_dbf.h"
#include "readers/ksapteka/mapa_kolumn_ksapteka.h"
#include "readers/ksapteka/tabela_dbf.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/przyciecie_adresow.h"

namespace {

void pokazBladStruktury(platforma::Uchwyt wlasciciel) {
    platforma::pokazKomunikat(wlasciciel, "Plik wejściowy ma NIEPRAWIDŁOWĄ strukturę lub jest USZKODZONY!",
                              "Błąd wczytania pliku!",
                              platforma::KOM_OK_ANULUJ | platforma::KOM_IKONA_BLAD | platforma::KOM_MODALNY_ZADANIA);
}

}  // namespace

int CzytnikKSAptekaDbf::wczytajIPrzetworzPlik(platforma::Uchwyt wlasciciel) {
    platforma::ustawKursor(platforma::Kursor::czekanie);
    const std::string sciezka = sciezkaPlikuWejsciowego;
    TabelaDbf tabela(sciezka);
    if (tabela.czyOdrzucona()) {
        plikWczytany = false;
        wynik = WYNIK_NIE_WCZYTANO;
        return wynik;
    }
    if (tabela.liczbaRekordow() < tabela.liczbaZadeklarowanychRekordow()) {
        // Plik krótszy, niż podaje nagłówek: urwany, więc nie wczytany wcale (jak błędy struktury tabeli).
        odrzucPlikNiekompletny("UWAGA");
        wynik = WYNIK_NIE_WCZYTANO;
        return wynik;
    }
    MapaKolumnKSApteka mapa(tabela);
    if (!plikWczytany) {
        pokazBladStruktury(wlasciciel);
        wynik = WYNIK_NIE_WCZYTANO;
        return wynik;
    }
    ListaDokumentow* nowaLista = new ListaDokumentow(zbudujListeDokumentowDbf(tabela, mapa));
    przytnijCzesciAdresow(*nowaLista);
    zwolnijListeDokumentow(wczytaneDokumenty);
    wczytaneDokumenty = nowaLista;
    platforma::pokazInformacje(wlasciciel, podsumowanieWczytanych(), "");
    wynik = WYNIK_WCZYTANO;
    return wynik;
}
