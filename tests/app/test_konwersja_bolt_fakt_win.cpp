// Cała konwersja przez prawdziwe okno główne (pod Wine): podmiot z formatami I16 i E10, wczytanie
// raportu Bolt przez okno wyboru pliku, generowanie pliku Fakt z plikami KNTR i MZRD obok raportu, choć
// bieżącym katalogiem jest wtedy folder plików danych (jak po ścieżce wpisanej w oknie wyboru).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;
using KonwersjaBoltFakt = testy::KonwersjaPrzezOkno;

TEST_F(KonwersjaBoltFakt, RaportBoltDajePlikFaktIPlikiPomocniczeJakWzorce) {
    zaszyfruj("Pdmklc.zln", "Przewozy Nowak;I16;E10;1\n");
    zaszyfruj("Ustaw.zln",
              "1;E10;FVSF_decyzja;1\n1;E10;FVSF_JPKV7;FP\n1;E10;FVSF_tylkoNIP;0\n1;E10;SMRDF_decyzja;1\n"
              "1;E10;SMRDF_JPKV7;RO\n1;E10;MZKRFoFVS_decyzja;1\n1;E10;MZKRFoFVS_JPKV7;\n"
              "1;E10;eksportujKNTR;1\n1;E10;eksportujMZRD;1\n");
    polozPlikWejscia("bolt.csv", "fakt/bolt_przejazdy.csv");
    op.ustawCzas(2024, 4, 15);

    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Przewozy Nowak"));
    ASSERT_EQ(kodFormatuWejsciowego, "I16");
    ASSERT_EQ(kodFormatuWyjsciowego, "E10");

    op.wybierzPlik(folderWejscia + "\\bolt.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_EQ(op.komunikaty.size(), 1u) << "tylko podsumowanie wczytania";
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(poleNazwyWyjsciowej(), "bolt-ZLN-20240415");

    ASSERT_TRUE(SetCurrentDirectoryA(katalog.folder().c_str()));
    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy());
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\bolt-ZLN-20240415.imp");
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.imp"), fikstura("fakt/bolt_przejazdy.imp"));
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), fikstura("fakt/bolt_przejazdy_kntr.csv"));
    EXPECT_EQ(plikWejscia("MZRD - mies. zest. rap. dobowych.csv"), fikstura("fakt/bolt_przejazdy_mzrd.csv"));
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("MZRD - mies. zest. rap. dobowych.csv")));
}

}  // namespace
