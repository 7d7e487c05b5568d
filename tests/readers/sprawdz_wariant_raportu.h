// Wariant raportu CSV: pola wiersza, które przesuwa zły podział (kolumny liczone inaczej w nagłówku i w wierszu,
// sklejone pola), sprawdzone dla każdego dokumentu; jedynym oknem jest podsumowanie.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace testy {

struct PolaWariantu {
    const char* numer;
    const char* klucz;
    const char* nip;
    double netto, vat, brutto;
    const char* forma = nullptr;  // nullptr: forma płatności nie jest sprawdzana
};

// podsumowanie: pełny tekst okna podsumowania; pusty: tekst niesprawdzany.
template <class Czytnik>
void sprawdzWariant(const std::string& sciezka, const std::vector<PolaWariantu>& oczekiwane,
                    const std::string& podsumowanie = {}) {
    SCOPED_TRACE(sciezka);
    SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<Czytnik>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        const Dokument d = (srodowisko.lista[i]).rozpakowany();
        const PolaWariantu& o = oczekiwane[i];
        SCOPED_TRACE(o.numer);
        EXPECT_EQ(d.numerDok, o.numer);
        EXPECT_EQ(d.kluczKontrahenta, o.klucz);
        EXPECT_EQ(d.NIP, o.nip);
        if (o.forma) {
            EXPECT_EQ(d.formaPlatnosci, o.forma);
        }
        EXPECT_DOUBLE_EQ(d.sumaNetto, o.netto);
        EXPECT_DOUBLE_EQ(d.sumaVAT, o.vat);
        EXPECT_DOUBLE_EQ(d.sumaBrutto, o.brutto);
    }
    // Tylko podsumowanie: błędy zapisu nie dają okien.
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    EXPECT_EQ(srodowisko.op.komunikaty[0].tytul, "");
    if (!podsumowanie.empty()) sprawdzKomunikat(srodowisko.op.komunikaty[0], podsumowanie, "", INFORMACJA_ZADANIOWA);
}

}  // namespace testy
