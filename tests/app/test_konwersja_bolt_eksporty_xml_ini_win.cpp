// Cała konwersja przez prawdziwe okno główne (pod Wine) do eksportów Ramzes (E07), Mała Księgowość (E08)
// i SuperKsięga (E09): wczytanie raportu Bolt przez okno wyboru pliku, generowanie pliku z KNTR i MZRD.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/stan_aplikacji.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/fikstury_win.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/klasy_okien_win.h"

namespace {

using testy::fikstura;

class KonwersjaBoltEksporty : public testy::SrodowiskoOknaGlownegoWin {
protected:
    // Podmiot z formatami I16 i kodem eksportu; ustawienia wspólne (faktury fiskalne z MPP, zestawienie
    // MZKRFoFVS, oba pliki pomocnicze) i własne eksportu.
    void konwertuj(const std::string& kod, const std::string& ustawieniaWlasne, const std::string& plikWyjsciowy) {
        std::string ustawienia;
        for (const char* wiersz : {"FVSF_decyzja;1", "FVSF_JPKV7;MPP", "FVSF_tylkoNIP;0", "RDF_decyzja;0",
                                   "SMRDF_decyzja;1", "MZKRFoFVS_decyzja;1", "MZKRFoFVS_JPKV7;", "eksportujKNTR;1",
                                   "eksportujMZRD;1"})
            ustawienia += "1;" + kod + ";" + wiersz + "\n";
        testy::zapiszZaszyfrowany(katalog.sciezka("Pdmklc.zln"), "Przewozy Nowak;I16;" + kod + ";1\n");
        testy::zapiszZaszyfrowany(katalog.sciezka("Ustaw.zln"), ustawienia + ustawieniaWlasne);
        std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/przejazdy");
        ASSERT_TRUE(pliki::zapisz(folderWejscia + "\\bolt.csv", fikstura("fakt/bolt_przejazdy.csv")));
        op.ustawCzas(2024, 4, 15);

        okno = utworzOknoGlowne();
        ASSERT_NE(okno, nullptr);
        op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)
        ASSERT_NE(SendMessageA(GetDlgItem(okno, 122), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>("Przewozy Nowak")),
                  CB_ERR);
        polecenie(122);
        ASSERT_EQ(kodFormatuWyjsciowego, kod);

        op.wybierzPlik(folderWejscia + "\\bolt.csv");
        polecenie(210);
        ASSERT_TRUE(plikWczytany);

        op.komunikaty.clear();
        polecenie(213);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst,
                  "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
        EXPECT_EQ(op.komunikaty[0].tytul, "");
        EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
        EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
        EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\" + plikWyjsciowy);
        // Pliki pomocnicze są wspólne dla eksportów: te same co przy eksporcie Fakt.
        EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), fikstura("fakt/bolt_przejazdy_kntr.csv"));
        EXPECT_EQ(plikWejscia("MZRD - mies. zest. rap. dobowych.csv"), fikstura("fakt/bolt_przejazdy_mzrd.csv"));
    }
    std::string plikWejscia(const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(folderWejscia + "\\" + nazwa, bajty)) << nazwa;
        return bajty;
    }

    std::string folderWejscia = katalog.folder() + "\\przejazdy";
};

TEST_F(KonwersjaBoltEksporty, Ramzes) {
    konwertuj("E07", "1;E07;wyborFORMYPLATNOSCI;1\n", "bolt-ZLN-20240415.xml");
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.xml"), fikstura("ramzes/bolt_przejazdy.xml"));
}

TEST_F(KonwersjaBoltEksporty, MalaKsiegowosc) {
    konwertuj("E08", "1;E08;wyborFORMYPLATNOSCI;0\n", "bolt-ZLN-20240415.ini");
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.ini"), fikstura("malaksiegowosc/bolt_przejazdy.ini"));
}

TEST_F(KonwersjaBoltEksporty, SuperKsiega) {
    konwertuj("E09", "1;E09;FVSF_kategoria;SPRZEDAŻ\n1;E09;MZKRFoFVS_kategoria;KOREKTY\n",
              "ZS_bolt-ZLN-20240415.xml");
    EXPECT_EQ(plikWejscia("ZS_bolt-ZLN-20240415.xml"), fikstura("superksiega/bolt_przejazdy.xml"));
}

}  // namespace
