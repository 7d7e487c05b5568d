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

class KonwersjaBoltFakt : public testy::KonwersjaPrzezOkno {
protected:
    void zapiszPlikiDanych() {
        zaszyfruj("Pdmklc.zln", "Przewozy Nowak;I16;E10;1\n");
        zaszyfruj("Ustaw.zln",
                  "1;E10;FVSF_decyzja;1\n1;E10;FVSF_JPKV7;FP\n1;E10;FVSF_tylkoNIP;0\n1;E10;SMRDF_decyzja;1\n"
                  "1;E10;SMRDF_JPKV7;RO\n1;E10;MZKRFoFVS_decyzja;1\n1;E10;MZKRFoFVS_JPKV7;\n"
                  "1;E10;eksportujKNTR;1\n1;E10;eksportujMZRD;1\n");
    }
};

TEST_F(KonwersjaBoltFakt, RaportBoltDajePlikFaktIPlikiPomocniczeJakWzorce) {
    zapiszPlikiDanych();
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

// Plik EDI++ wybrany dla formatu Bolt: błąd struktury i "Plik nie został wczytany", a okno zostaje przy
// raporcie Bolt (nazwa w polu, rejestr), więc generowanie daje ten sam plik Fakt co bez nieudanej próby.
TEST_F(KonwersjaBoltFakt, NieudaneWczytanieZostawiaRaportIJegoNazwe) {
    zapiszPlikiDanych();
    polozPlikWejscia("bolt.csv", "fakt/bolt_przejazdy.csv");
    polozPlikWejscia("subiekt.epp", "subiekt/dobry.epp");
    op.ustawCzas(2024, 4, 15);
    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Przewozy Nowak"));
    op.wybierzPlik(folderWejscia + "\\bolt.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_EQ(poleNazwyWyjsciowej(), "bolt-ZLN-20240415");

    op.komunikaty.clear();
    op.wybierzPlik(folderWejscia + "\\subiekt.epp");
    polecenie(210);
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Plik ma nieprawidłową strukturę!");
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd 243");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[1].tekst, "Plik nie został wczytany");
    EXPECT_EQ(op.komunikaty[1].tytul, "Uwaga!");
    EXPECT_EQ(op.komunikaty[1].flagi, static_cast<unsigned>(MB_OK | MB_ICONWARNING | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[1].wlasciciel, okno);
    EXPECT_TRUE(plikWczytany);
    EXPECT_EQ(sciezkaPlikuWejsciowego, folderWejscia + "\\bolt.csv");
    EXPECT_EQ(poleNazwyWyjsciowej(), "bolt-ZLN-20240415");

    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy());
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.imp"), fikstura("fakt/bolt_przejazdy.imp"));
}

}  // namespace
