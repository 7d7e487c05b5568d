// Środowisko testu czytnika: operator ze skryptu, świeża lista dokumentów, pole nazwy wyjściowej
// w pamięci i stan wspólny przywracany po teście (także bieżący katalog, który zmienia okno wyboru).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "tests/readers/sprawdz_komunikat.h"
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
        // Jak okno główne przy nowej liście: pominięte dokumenty liczone od zera.
        wyzerujPominieteDokumenty();
        op.ustawCzas(2024, 4, 15);
    }
    ~SrodowiskoCzytnika() {
        platforma::ustawBiezacyKatalog(katalogPrzed);
        wczytaneDokumenty = poprzedniaLista;
        poleNazwyPlikuWyjsciowego = poprzedniePole;
        sciezkaPlikuWejsciowego.clear();
        plikWczytany = false;
        wyzerujPominieteDokumenty();
    }
    SrodowiskoCzytnika(const SrodowiskoCzytnika&) = delete;
    SrodowiskoCzytnika& operator=(const SrodowiskoCzytnika&) = delete;

    // Zapisuje bajty pliku w katalogu testu i zwraca jego ścieżkę (Windows-1250).
    std::string plik(const std::string& nazwa, const std::string& bajty) {
        const std::string sciezka = katalog.sciezka(nazwa);
        pliki::zapisz(sciezka, bajty);
        return sciezka;
    }

    // Kopia fikstury (ścieżka względem KATALOG_FIKSTUR) w katalogu testu pod podaną nazwą: czytnik, który
    // pisze obok pliku wejściowego, nie zmienia wtedy fikstur.
    std::string plikZFikstury(const std::string& fikstura, const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + fikstura, bajty)) << fikstura;
        return plik(nazwa, bajty);
    }

    // Cały przebieg okna głównego: wybór pliku, wczytajPlik, a przy 0 przetworzPlik.
    template <typename Czytnik>
    int wczytaj(const std::string& sciezka) {
        op.wybierzPlik(sciezka);
        Czytnik czytnik;
        const int wynik = czytnik.wczytajPlik();
        if (wynik == 0) czytnik.przetworzPlik();
        return wynik;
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

// Plik urwany przed końcem odrzucony: nic na liście, plik niewczytany i jedno okno pliku niekompletnego
// z tytułem błędu budowy czytnika.
inline void sprawdzOdrzucenieUrwanego(const SrodowiskoCzytnika& s, const std::string& tytulBledu) {
    EXPECT_FALSE(plikWczytany);
    EXPECT_TRUE(s.lista.empty());
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    sprawdzOknoUrwanego(s.op.komunikaty[0], tytulBledu);
}

// Powtarzalne dowolne bajty do plików testu.
inline std::string losoweBajty(unsigned ziarno, std::size_t dlugosc) {
    std::mt19937 los(ziarno);
    std::string bajty(dlugosc, '\0');
    for (char& z : bajty) z = static_cast<char>(los());
    return bajty;
}

}  // namespace testy
