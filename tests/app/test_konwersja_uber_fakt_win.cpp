// Cała konwersja przez prawdziwe okno główne (pod Wine): podmiot z formatami I15 i E10, wczytanie listy
// faktur Ubera (UTF-8, cyrylica) przez okno wyboru pliku, generowanie pliku Fakt bez plików pomocniczych.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;
using KonwersjaUberFakt = testy::KonwersjaPrzezOkno;

// Drives the whole flow through the real main window: encrypted data files select formats I15 and
// E10, the scripted file chooser hands over the Uber list, command 210 reads it and the generated
// Fakt file is compared byte for byte with the fixture.
TEST_F(KonwersjaUberFakt, ListaUberDajePlikFaktJakWzorzec) {
    zaszyfruj("Pdmklc.zln", "Przejazdy Uber;I15;E10;1\n");
    // KNTR and MZRD export are switched off, so only the Fakt file should appear beside the input
    // file.
    zaszyfruj("Ustaw.zln",
              "1;E10;FVSF_decyzja;1\n1;E10;FVSF_JPKV7;\n1;E10;FVSF_tylkoNIP;0\n1;E10;SMRDF_decyzja;0\n"
              "1;E10;MZKRFoFVS_decyzja;0\n1;E10;eksportujKNTR;0\n1;E10;eksportujMZRD;0\n");
    polozPlikWejscia("uber.csv", "uber/uber_cyrylica.csv");
    // The fixed clock date is the source of the "-ZLN-20240415" suffix in the output name field
    // and the output path.
    op.ustawCzas(2024, 4, 15);

    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Przejazdy Uber"));
    ASSERT_EQ(kodFormatuWejsciowego, "I15");
    ASSERT_EQ(kodFormatuWyjsciowego, "E10");

    op.wybierzPlik(folderWejscia + "\\uber.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_NE(wczytaneDokumenty, nullptr);
    EXPECT_EQ(wczytaneDokumenty->size(), 4u);
    ASSERT_EQ(op.wyboryPlikow.size(), 1u);
    // The filter holds embedded NULs, so its length of 18 is passed explicitly; without it the
    // std::string would stop at the first NUL.
    EXPECT_EQ(op.wyboryPlikow[0].filtr, std::string("csv (*.csv)\0*.csv\0", 18));
    EXPECT_EQ(op.wyboryPlikow[0].domyslneRozszerzenie, "csv");
    // The one message after loading is the summary of four fiscal sales invoices, which matches
    // the document count checked above.
    ASSERT_EQ(op.komunikaty.size(), 1u) << "tylko podsumowanie wczytania";
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
              "- faktury sprzedaży - zafiskalizowane - 4\r\n");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(poleNazwyWyjsciowej(), "uber-ZLN-20240415");

    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy());
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\uber-ZLN-20240415.imp");
    EXPECT_EQ(plikWejscia("uber-ZLN-20240415.imp"), fikstura("fakt/uber_przejazdy.imp"));
}

}  // namespace
