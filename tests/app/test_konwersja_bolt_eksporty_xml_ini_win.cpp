// Cała konwersja przez prawdziwe okno główne (pod Wine) do eksportów Ramzes (E07), Mała Księgowość (E08)
// i SuperKsięga (E09): wczytanie raportu Bolt przez okno wyboru pliku, generowanie pliku z KNTR i MZRD.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;

class KonwersjaBoltEksporty : public testy::KonwersjaPrzezOkno {
protected:
    // Podmiot z formatami I16 i kodem eksportu; ustawienia wspólne (faktury fiskalne z MPP, zestawienie
    // MZKRFoFVS, oba pliki pomocnicze) i własne eksportu. Pliki pomocnicze są wspólne dla eksportów:
    // te same co przy eksporcie Fakt.
    void konwertuj(const std::string& kod, const std::string& ustawieniaWlasne, const std::string& plikWyjsciowy,
                   const std::string& ostrzezenie = {}) {
        std::string ustawienia;
        for (const char* wiersz : {"FVSF_decyzja;1", "FVSF_JPKV7;MPP", "FVSF_tylkoNIP;0", "RDF_decyzja;0",
                                   "SMRDF_decyzja;1", "MZKRFoFVS_decyzja;1", "MZKRFoFVS_JPKV7;", "eksportujKNTR;1",
                                   "eksportujMZRD;1"})
            ustawienia += "1;" + kod + ";" + wiersz + "\n";
        zaszyfruj("Pdmklc.zln", "Przewozy Nowak;I16;" + kod + ";1\n");
        zaszyfruj("Ustaw.zln", ustawienia + ustawieniaWlasne);
        polozPlikWejscia("bolt.csv", "fakt/bolt_przejazdy.csv");
        op.ustawCzas(2024, 4, 15);

        ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Przewozy Nowak"));
        ASSERT_EQ(kodFormatuWyjsciowego, kod);
        op.wybierzPlik(folderWejscia + "\\bolt.csv");
        polecenie(210);
        ASSERT_TRUE(plikWczytany);

        ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy(ostrzezenie));
        EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\" + plikWyjsciowy);
        EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), fikstura("fakt/bolt_przejazdy_kntr.csv"));
        EXPECT_EQ(plikWejscia("MZRD - mies. zest. rap. dobowych.csv"), fikstura("fakt/bolt_przejazdy_mzrd.csv"));
    }
};

// Przejazd ze stawką NP i zestawienie, które ją odejmuje: Ramzes i Mała Księgowość nie mają stawki NP.
const std::string BEZ_NP =
    "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na stawki "
    "w programie docelowym będzie inny niż w rejestrze.\r\n"
    "   stawka NP: dokumentów 2, netto 0,00, VAT 0,00, brutto 0,00 (BOLT-2024-0003, MZKRFoFVS nr)";

TEST_F(KonwersjaBoltEksporty, Ramzes) {
    ASSERT_NO_FATAL_FAILURE(konwertuj("E07", "1;E07;wyborFORMYPLATNOSCI;1\n", "bolt-ZLN-20240415.xml", BEZ_NP));
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.xml"), fikstura("ramzes/bolt_przejazdy.xml"));
}

TEST_F(KonwersjaBoltEksporty, MalaKsiegowosc) {
    ASSERT_NO_FATAL_FAILURE(konwertuj("E08", "1;E08;wyborFORMYPLATNOSCI;0\n", "bolt-ZLN-20240415.ini", BEZ_NP));
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.ini"), fikstura("malaksiegowosc/bolt_przejazdy.ini"));
}

TEST_F(KonwersjaBoltEksporty, SuperKsiega) {
    ASSERT_NO_FATAL_FAILURE(konwertuj("E09", "1;E09;FVSF_kategoria;SPRZEDAŻ\n1;E09;MZKRFoFVS_kategoria;KOREKTY\n",
                                      "ZS_bolt-ZLN-20240415.xml"));
    EXPECT_EQ(plikWejscia("ZS_bolt-ZLN-20240415.xml"), fikstura("superksiega/bolt_przejazdy.xml"));
}

}  // namespace
