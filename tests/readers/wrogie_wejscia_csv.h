// Wrogie wejścia czytników raportów CSV: okno błędu budowy albo czysty (może częściowy) rejestr, nigdy awaria
// ani zawieszenie; kursor wraca do strzałki.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace testy {

// Pięć wierszy raportu z cudzysłowami w nazwach drugiego i czwartego kontrahenta: każdy przypadek ma dać
// pięć dokumentów. W ostatnim trzeci wiersz ma obok pole w cudzysłowie przez podział wiersza (czytnik podaje
// własne, bo kolumny się różnią).
struct CudzyslowyWNazwach {
    const char* opis;
    std::string nazwa2, nazwa4;  // tekst w pliku
    std::string klucz2, klucz4;  // klucz kontrahenta z samej nazwy
    bool obokPolePrzezPodzial = false;
};

inline std::vector<CudzyslowyWNazwach> przypadkiCudzyslowowWNazwach(char separator) {
    return {
        {"cudzysłowy w środku nazw", "Bar \"Pod Lipa", "Ekran 12\" sklep", "BAR POD LIPA", "EKRAN 12 SKLEP"},
        {"otwarcie bez zamknięcia, dalej pole w cudzysłowie", "\"Pod Lipa",
         std::string("\"Nowak") + separator + " Jan\"", "POD LIPA", "NOWAK. JAN"},
        {"otwarcie bez zamknięcia, dalej cudzysłów w środku", "\"Pod Lipa", "Ekran 12\" sklep", "POD LIPA",
         "EKRAN 12 SKLEP"},
        // Wiersz otwarcia pełny: cudzysłów nie otwiera pola przez podział wiersza do "Monitor 27\"" i separatora.
        {"otwarcie bez zamknięcia, dalej cudzysłów przed separatorem", "\"Pod Lipa", "Monitor 27\"", "POD LIPA",
         "MONITOR 27"},
        {"obok pole przez podział wiersza", "Bar \"Pod Lipa", "Ekran 12\" sklep", "BAR POD LIPA", "EKRAN 12 SKLEP",
         true},
    };
}

struct WrogieWejscie {
    const char* opis;
    std::string bajty;
    int wynik;                                       // 1: okno błędu budowy
    std::optional<std::vector<std::string>> numery;  // numery wczytanych dokumentów; bez wartości: niesprawdzane
    std::size_t okien = 0;                           // przy wyniku 0 wszystkie okna (braki kolumn i podsumowanie)
};

template <typename Czytnik>
void sprawdzWrogieWejscia(const std::vector<WrogieWejscie>& przypadki, const std::string& tytulBledu) {
    for (const WrogieWejscie& p : przypadki) {
        SrodowiskoCzytnika srodowisko;
        const int wynik = srodowisko.wczytaj<Czytnik>(srodowisko.plik("x.csv", p.bajty));
        EXPECT_EQ(wynik, p.wynik) << p.opis;
        EXPECT_EQ(plikWczytany, p.wynik == 0) << p.opis;
        if (p.wynik == 1) {
            ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u) << p.opis;
            sprawdzKomunikat(srodowisko.op.komunikaty[0], "Plik ma nieprawidłową strukturę!", tytulBledu,
                             BLAD_ZADANIOWY, p.opis);
            EXPECT_TRUE(srodowisko.lista.empty()) << p.opis;
        } else {
            ASSERT_FALSE(srodowisko.op.komunikaty.empty()) << p.opis;
            EXPECT_EQ(srodowisko.op.komunikaty.back().tytul, "") << p.opis;  // na końcu podsumowanie
            if (p.okien != 0) {
                EXPECT_EQ(srodowisko.op.komunikaty.size(), p.okien) << p.opis;
            }
        }
        if (p.numery) {
            std::vector<std::string> numery;
            for (const Dokument& d : srodowisko.lista) numery.push_back(d.numerDok);
            EXPECT_EQ(numery, *p.numery) << p.opis;
        }
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka) << p.opis;
    }
}

// 100 MB tekstu bez znaczników budowy: tylko okno błędu budowy.
template <typename Czytnik>
void sprawdzDuzyPlikBezZnacznikow(const std::string& tytulBledu) {
    SrodowiskoCzytnika srodowisko;
    std::string duzy(100u << 20, 'a');
    for (std::size_t i = 80; i < duzy.size(); i += 81) duzy[i] = '\n';
    const std::string sciezka = srodowisko.plik("duzy.csv", duzy);
    std::string().swap(duzy);
    EXPECT_EQ(srodowisko.wczytaj<Czytnik>(sciezka), 1);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    EXPECT_EQ(srodowisko.op.komunikaty[0].tytul, tytulBledu);
}

}  // namespace testy
