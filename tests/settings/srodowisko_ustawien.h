// Środowisko testów ustawień exportu: folder danych z szyfratorem, wybrany podmiot "Firma" o id 7,
// rejestr formatów i lista formatów wyjściowych w pamięci. Okno główne naśladuje funkcja ustawFormat.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/otoczenie_ustawien.h"
#include "settings/polecenia_ustawien.h"
#include "tests/data/srodowisko_danych.h"

namespace testy {

// Flagi okien zapisane wprost, jak je widzi Windows, nie przez stałe kodu.
inline constexpr unsigned FLAGI_BLEDU_PLIKU = 0x00002010u;  // MB_OK | MB_ICONERROR | MB_TASKMODAL
inline constexpr unsigned FLAGI_INFORMACJI = 0x00002040u;   // MB_OK | MB_ICONINFORMATION | MB_TASKMODAL

class SrodowiskoUstawien : public SrodowiskoDanych {
protected:
    SrodowiskoUstawien() {
        podmioty = new RejestrPodmiotow(nullptr);
        wybierzPodmiot("Firma", "7");
        ustawieniaOgolne = new UstawieniaOgolne(1024);
        lista.lista = true;
        lista.listaSortowana = true;
        wypelnijListeFormatowWyjsciowych(lista.uchwyt());
        listaFormatowWyjsciowych = lista.uchwyt();
        kodFormatuWyjsciowego.clear();
        op.komunikaty.clear();  // powitanie pierwszego uruchomienia nie należy do testów
    }
    ~SrodowiskoUstawien() override {
        ustawieniaEksportu.reset();
        listaFormatowWyjsciowych = nullptr;
        kodFormatuWyjsciowego.clear();
        platforma::ustawKursor(platforma::Kursor::strzalka);
    }

    void wybierzPodmiot(const std::string& nazwa, const std::string& id) {
        podmioty->nazwaPodmiotu = nazwa;
        podmioty->idPodmiotu = id;
    }

    // Jak polecenie 124 okna głównego: zaznaczenie na liście, kod i przebudowa (polecenie 125).
    void ustawFormat(const std::string& kod) {
        zaznaczNaLiscie(kod);
        kodFormatuWyjsciowego = kod;
        przebudujUstawieniaEksportu();
    }
    void zaznaczNaLiscie(const std::string& kod) {
        const std::string nazwa = ustawieniaOgolne->nazwaFormatuWyjsciowego(kod);
        const auto miejsce = std::find(lista.elementy.begin(), lista.elementy.end(), nazwa);
        platforma::wybierzElementListy(lista.uchwyt(),
                                       miejsce == lista.elementy.end() ? -1 : int(miejsce - lista.elementy.begin()));
    }

    std::string plikUstawien() { return jawny("Ustaw.zln"); }
    void zapiszPlikUstawien(const std::string& tekst) { zapiszJawny("Ustaw.zln", tekst); }
    void usunPlikUstawien() { platforma::usunPlik(plik("Ustaw.zln")); }

    static std::vector<std::string> wiersze(const std::string& tekst) {
        std::vector<std::string> wynik;
        std::size_t poczatek = 0;
        while (poczatek < tekst.size()) {
            std::size_t koniec = tekst.find('\n', poczatek);
            if (koniec == std::string::npos) koniec = tekst.size();
            wynik.emplace_back(tekst, poczatek, koniec - poczatek);
            poczatek = koniec + 1;
        }
        return wynik;
    }

    platforma::KontrolkaPamieci lista;
};

}  // namespace testy
