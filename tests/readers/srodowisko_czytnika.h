// Środowisko testu czytnika: operator ze skryptu, świeża lista dokumentów, pole nazwy wyjściowej
// w pamięci i stan wspólny przywracany po teście (także bieżący katalog, który zmienia okno wyboru).
#pragma once

#include <string>

#include "app/stan_aplikacji.h"
#include "model/dokument.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "tests/wspolne/katalog_tymczasowy.h"

namespace testy {

class SrodowiskoCzytnika {
public:
    SrodowiskoCzytnika() : katalogPrzed(platforma::biezacyKatalog()) {
        poprzedniaLista = wczytaneDokumenty;
        wczytaneDokumenty = &lista;
        poprzedniePole = poleNazwyPlikuWyjsciowego;
        poleNazwyPlikuWyjsciowego = pole.uchwyt();
        sciezkaPlikuWejsciowego.clear();
        plikWczytany = false;
        op.ustawCzas(2024, 4, 15);
    }
    ~SrodowiskoCzytnika() {
        platforma::ustawBiezacyKatalog(katalogPrzed);
        wczytaneDokumenty = poprzedniaLista;
        poleNazwyPlikuWyjsciowego = poprzedniePole;
        sciezkaPlikuWejsciowego.clear();
        plikWczytany = false;
    }
    SrodowiskoCzytnika(const SrodowiskoCzytnika&) = delete;
    SrodowiskoCzytnika& operator=(const SrodowiskoCzytnika&) = delete;

    // Zapisuje bajty pliku w katalogu testu i zwraca jego ścieżkę (Windows-1250).
    std::string plik(const std::string& nazwa, const std::string& bajty) {
        const std::string sciezka = katalog.sciezka(nazwa);
        pliki::zapisz(sciezka, bajty);
        return sciezka;
    }

    platforma::OperatorSkryptowy op;
    ListaDokumentow lista;
    platforma::KontrolkaPamieci pole;
    KatalogTymczasowy katalog;

private:
    std::string katalogPrzed;
    ListaDokumentow* poprzedniaLista = nullptr;
    platforma::Uchwyt poprzedniePole = nullptr;
};

}  // namespace testy
