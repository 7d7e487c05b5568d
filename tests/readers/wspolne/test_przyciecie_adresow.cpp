#include "readers/wspolne/przyciecie_adresow.h"

#include <gtest/gtest.h>

#include "readers/wspolne/koniec_wczytania.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

// Koniec wczytania przycina ulicę, budynek, lokal, kod i miasto każdego dokumentu (odstęp po zdjętym "ul." albo przy
// podziale adresu), inne pola zostają, jak je dał czytnik.
TEST(PrzyciecieAdresow, KoniecWczytaniaPrzycinaCzesciAdresu) {
    testy::SrodowiskoCzytnika s;
    Dokument d = utworzDokument();
    d.ulicaKontrahenta = " Polna ";
    d.nrBudynkuKontrahenta = "2 ";
    d.nrLokaluKontrahenta = " 5";
    d.kodPocztowy = " 00-950";
    d.miastoKontrahenta = "Warszawa  ";
    d.nazwaPelnaKontrahenta = " Alfa ";
    d.krajKontrahenta = " Polska ";
    Dokument bezOdstepow = utworzDokument();
    bezOdstepow.ulicaKontrahenta = "3 Maja";
    bezOdstepow.nrBudynkuKontrahenta = "   ";
    s.lista.dodaj(d);
    s.lista.dodaj(bezOdstepow);
    EXPECT_EQ(zakonczWczytanie(s.wczytanie), KoniecWczytania::wczytano);
    const Dokument w = (s.lista[0]).rozpakowany();
    EXPECT_EQ(w.ulicaKontrahenta, "Polna");
    EXPECT_EQ(w.nrBudynkuKontrahenta, "2");
    EXPECT_EQ(w.nrLokaluKontrahenta, "5");
    EXPECT_EQ(w.kodPocztowy, "00-950");
    EXPECT_EQ(w.miastoKontrahenta, "Warszawa");
    EXPECT_EQ(w.nazwaPelnaKontrahenta, " Alfa ");
    EXPECT_EQ(w.krajKontrahenta, " Polska ");
    EXPECT_EQ(s.lista[1].ulicaKontrahenta(), "3 Maja");
    EXPECT_EQ(s.lista[1].nrBudynkuKontrahenta(), "");
}

}  // namespace
