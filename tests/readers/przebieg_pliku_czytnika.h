// Przebieg czytnika na całym pliku: plik przyjęty albo odrzucony za budowę. Czytniki różnią się tu
// oczekiwanymi dokumentami, tekstami okien i tym, skąd mają ścieżkę.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace testy {

// Skąd czytnik bierze ścieżkę: sam pyta oknem wyboru albo dostaje ją gotową od okna głównego.
enum class SciezkaCzytnika { zOknaWyboru, odOknaGlownego };

// Ścieżka do czytnika tak, jak ją dostaje w programie.
inline void podajSciezke(SrodowiskoCzytnika& srodowisko, const std::string& sciezka, SciezkaCzytnika skad) {
    if (skad == SciezkaCzytnika::zOknaWyboru) {
        srodowisko.op.wybierzPlik(sciezka);
    } else {
        sciezkaPlikuWejsciowego = sciezka;
    }
}

// Plik przyjęty: wynik 0, plikWczytany, proponowana nazwa wyjściowa, dokumenty w kolejności i jedno okno,
// podsumowanie (informacja, bez tytułu). Środowisko zostaje do dalszych sprawdzeń.
template <typename Czytnik>
void sprawdzWczytanyPlik(SrodowiskoCzytnika& srodowisko, const std::string& sciezka, SciezkaCzytnika skad,
                         const std::string& nazwaWyjsciowa, const std::vector<OczekiwanyDokument>& dokumenty,
                         const std::string& podsumowanie) {
    podajSciezke(srodowisko, sciezka, skad);
    Czytnik czytnik;
    ASSERT_EQ(czytnik.wczytajPlik(), 0);
    czytnik.przetworzPlik();
    EXPECT_TRUE(plikWczytany);
    EXPECT_EQ(srodowisko.pole.tekst, nazwaWyjsciowa);
    sprawdzDokumenty(srodowisko.lista, dokumenty);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    sprawdzKomunikat(srodowisko.op.komunikaty[0], podsumowanie, "", INFORMACJA_ZADANIOWA);
}

// Plik bez któregoś znacznika budowy: wynik 1, plikWczytany gaśnie i jest jedno okno błędu (ikona błędu,
// zadaniowe).
template <typename Czytnik>
void sprawdzBladBudowy(const std::string& tresc, const std::string& tekstBledu, const std::string& tytulBledu,
                       SciezkaCzytnika skad = SciezkaCzytnika::zOknaWyboru) {
    SCOPED_TRACE(tresc.substr(0, 200));
    SrodowiskoCzytnika srodowisko;
    plikWczytany = true;
    podajSciezke(srodowisko, srodowisko.plik("zly.xml", tresc), skad);
    Czytnik czytnik;
    EXPECT_EQ(czytnik.wczytajPlik(), 1);
    EXPECT_FALSE(plikWczytany);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    sprawdzKomunikat(srodowisko.op.komunikaty[0], tekstBledu, tytulBledu, BLAD_ZADANIOWY);
}

}  // namespace testy
