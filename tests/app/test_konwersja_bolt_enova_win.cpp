// Cała konwersja przez prawdziwe okno główne (pod Wine) do eksportu enova365 (E04): raport Bolt wczytany przez
// okno wyboru pliku, plik XML w UTF-8 z zestawieniem MZKRFoFVS, KNTR i MZRD; przejazd bez odbiorcy wskazuje
// kontrahenta detalicznego.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;

class KonwersjaBoltEnova : public testy::KonwersjaPrzezOkno {};

TEST_F(KonwersjaBoltEnova, PlikEnovaZKntrIMzrd) {
    std::string ustawienia;
    for (const char* wiersz : {"FVSF_decyzja;1", "FVSF_tylkoNIP;0", "RDF_decyzja;0", "SMRDF_decyzja;1",
                               "MZKRFoFVS_decyzja;1", "eksportujKNTR;1", "eksportujMZRD;1", "generujPlatnosci;0",
                               "wyborFORMYPLATNOSCI;1", "wyborAUTOOBETNIJDANETEKSTOWE;0"})
        ustawienia += std::string("1;E04;") + wiersz + "\n";
    zaszyfruj("Pdmklc.zln", "Przewozy Nowak;I16;E04;1\n");
    zaszyfruj("Ustaw.zln", ustawienia);
    polozPlikWejscia("bolt.csv", "fakt/bolt_przejazdy.csv");
    op.ustawCzas(2024, 4, 15);

    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Przewozy Nowak"));
    ASSERT_EQ(kodFormatuWyjsciowego, "E04");
    op.wybierzPlik(folderWejscia + "\\bolt.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);

    // Jedyne okno to wynik: żaden tekst kontrahenta nie jest za długi.
    // Przejazd ze stawką NP i zestawienie, które ją odejmuje: formatu bez stawki NP.
    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy(
        "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na stawki "
        "w programie docelowym będzie inny niż w rejestrze.\r\n"
        "   stawka NP: dokumentów 2, netto 0,00, VAT 0,00, brutto 0,00 (BOLT-2024-0003, MZKRFoFVS nr)"));
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\bolt-ZLN-20240415.xml");
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.xml"), fikstura("enova/bolt_przejazdy.xml"));
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), fikstura("fakt/bolt_przejazdy_kntr.csv"));
    EXPECT_EQ(plikWejscia("MZRD - mies. zest. rap. dobowych.csv"), fikstura("fakt/bolt_przejazdy_mzrd.csv"));
}

}  // namespace
