// Otwarcie pliku przez czytnik: anulowane okno wyboru i plik, którego nie ma. Czytniki różnią się tu
// tylko filtrem, rozszerzeniem i tekstem okna błędu.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace testy {

// kursorPoBledzie: czekanie u czytnika, który zostawia kursor czekania (strzałkę przywraca okno główne).
template <typename Czytnik>
void sprawdzAnulowanieIBrakPliku(const std::string& filtr, const std::string& rozszerzenie,
                                 const std::string& nazwaBrakujacego, const std::string& tekstBledu,
                                 platforma::Kursor kursorPoBledzie = platforma::Kursor::strzalka) {
    SrodowiskoCzytnika srodowisko;
    testy::sciezkaPlikuWejsciowego = "bez zmian";
    srodowisko.op.anulujWyborPliku();
    {
        Czytnik czytnik;
        EXPECT_EQ(testy::otworz(czytnik), 2);
    }
    EXPECT_EQ(testy::sciezkaPlikuWejsciowego, "bez zmian");
    EXPECT_TRUE(srodowisko.op.komunikaty.empty());
    ASSERT_EQ(srodowisko.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(srodowisko.op.wyboryPlikow[0].filtr, filtr);
    EXPECT_EQ(srodowisko.op.wyboryPlikow[0].domyslneRozszerzenie, rozszerzenie);
    EXPECT_EQ(srodowisko.op.wyboryPlikow[0].wlasciciel, nullptr);

    const std::string brak = srodowisko.katalog.sciezka(nazwaBrakujacego);
    EXPECT_EQ(srodowisko.wczytaj<Czytnik>(brak), 1);
    EXPECT_EQ(testy::sciezkaPlikuWejsciowego, brak);
    EXPECT_FALSE(testy::plikWczytany);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    sprawdzKomunikat(srodowisko.op.komunikaty[0], tekstBledu, "UWAGA!", BLAD_ZADANIOWY);
    EXPECT_EQ(platforma::biezacyKursor(), kursorPoBledzie);
    EXPECT_TRUE(srodowisko.lista.empty());
}

}  // namespace testy
