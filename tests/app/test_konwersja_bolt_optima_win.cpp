// Cała konwersja przez prawdziwe okno główne (pod Wine) do eksportu Optima (E02): wczytanie raportu Bolt
// przez okno wyboru pliku (210), generowanie pliku XML z KNTR i MZRD (213) i jedyne okno: plik utworzony.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;

class KonwersjaBoltOptima : public testy::KonwersjaPrzezOkno {};

// Faktury fiskalne z MPP i zestawienie MZKRFoFVS; formy płatności według reguły domyślnej (karta -> przelew).
TEST_F(KonwersjaBoltOptima, PlikXmlIPlikiPomocnicze) {
    std::string ustawienia;
    for (const char* wiersz : {"FVSF_decyzja;1", "FVSF_JPKV7;MPP", "FVSF_tylkoNIP;0", "RDF_decyzja;0",
                               "SMRDF_decyzja;1", "MZKRFoFVS_decyzja;1", "MZKRFoFVS_JPKV7;", "eksportujKNTR;1",
                               "eksportujMZRD;1", "wyborFORMYPLATNOSCI;0"})
        ustawienia += std::string("1;E02;") + wiersz + "\n";
    zaszyfruj("Pdmklc.zln", "Przewozy Nowak;I16;E02;1\n");
    zaszyfruj("Ustaw.zln", ustawienia);
    polozPlikWejscia("bolt.csv", "fakt/bolt_przejazdy.csv");
    op.ustawCzas(2024, 4, 15);

    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Przewozy Nowak"));
    ASSERT_EQ(kodFormatuWyjsciowego, "E02");
    op.wybierzPlik(folderWejscia + "\\bolt.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);

    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy());
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\bolt-ZLN-20240415.xml");
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.xml"), fikstura("optima_eksport/bolt_przejazdy.xml"));
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), fikstura("fakt/bolt_przejazdy_kntr.csv"));
    EXPECT_EQ(plikWejscia("MZRD - mies. zest. rap. dobowych.csv"), fikstura("optima_eksport/bolt_przejazdy_mzrd.csv"));
}

}  // namespace
