// Cała konwersja przez prawdziwe okno główne (pod Wine): podmiot z formatami I16 i E10, wczytanie
// raportu Bolt przez okno wyboru pliku, generowanie pliku Fakt z plikami KNTR i MZRD.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/fikstury_win.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/klasy_okien_win.h"

namespace {

using testy::fikstura;

class KonwersjaBoltFakt : public testy::SrodowiskoOknaGlownegoWin {
protected:
    void zaszyfruj(const std::string& nazwa, const std::string& tekst) {
        testy::zapiszZaszyfrowany(katalog.sciezka(nazwa), tekst);
    }
    std::string plikWejscia(const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(folderWejscia + "\\" + nazwa, bajty)) << nazwa;
        return bajty;
    }

    std::string folderWejscia = katalog.folder() + "\\przejazdy";
};

TEST_F(KonwersjaBoltFakt, RaportBoltDajePlikFaktIPlikiPomocniczeJakWzorce) {
    zaszyfruj("Pdmklc.zln", "Przewozy Nowak;I16;E10;1\n");
    zaszyfruj("Ustaw.zln",
              "1;E10;FVSF_decyzja;1\n1;E10;FVSF_JPKV7;FP\n1;E10;FVSF_tylkoNIP;0\n1;E10;SMRDF_decyzja;1\n"
              "1;E10;SMRDF_JPKV7;RO\n1;E10;MZKRFoFVS_decyzja;1\n1;E10;MZKRFoFVS_JPKV7;\n"
              "1;E10;eksportujKNTR;1\n1;E10;eksportujMZRD;1\n");
    std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/przejazdy");
    ASSERT_TRUE(pliki::zapisz(folderWejscia + "\\bolt.csv", fikstura("fakt/bolt_przejazdy.csv")));
    op.ustawCzas(2024, 4, 15);

    okno = utworzOknoGlowne();
    ASSERT_NE(okno, nullptr);
    op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)

    HWND podmioty = GetDlgItem(okno, 122);
    ASSERT_NE(SendMessageA(podmioty, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("Przewozy Nowak")),
              CB_ERR);
    polecenie(122);
    ASSERT_EQ(kodFormatuWejsciowego, "I16");
    ASSERT_EQ(kodFormatuWyjsciowego, "E10");

    op.wybierzPlik(folderWejscia + "\\bolt.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_EQ(op.komunikaty.size(), 1u) << "tylko podsumowanie wczytania";
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    char nazwa[256] = {};
    GetWindowTextA(GetDlgItem(okno, 215), nazwa, sizeof nazwa);
    EXPECT_STREQ(nazwa, "bolt-ZLN-20240415");

    op.komunikaty.clear();
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);

    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\bolt-ZLN-20240415.imp");
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.imp"), fikstura("fakt/bolt_przejazdy.imp"));
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), fikstura("fakt/bolt_przejazdy_kntr.csv"));
    EXPECT_EQ(plikWejscia("MZRD - mies. zest. rap. dobowych.csv"), fikstura("fakt/bolt_przejazdy_mzrd.csv"));
}

}  // namespace
