// Cała konwersja przez prawdziwe okno główne (pod Wine) do eksportów, które z raportu Bolt piszą jeden plik
// z KNTR i MZRD: Optima (E02), enova365 (E04), RaksSQL (E06), Ramzes (E07), Mała Księgowość (E08) i SuperKsięga
// (E09). Wczytanie raportu przez okno wyboru pliku (210), generowanie (213): plik bajt w bajt jak wzorzec, pliki
// pomocnicze obok raportu; jedyne okno to wynik, przed nim co najwyżej ostrzeżenie.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;

// Przejazd ze stawką NP i zestawienie, które ją odejmuje, w formacie bez stawki NP: kwoty obu razem bez względu na
// znak.
const char* const BEZ_NP =
    "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na stawki "
    "w programie docelowym będzie inny niż w rejestrze.\r\n"
    "   stawka NP: dokumentów 1, netto +20,00 i -20,00, VAT 0,00, brutto +20,00 i -20,00 (BOLT-2024-0003, "
    "MZKRFoFVS nr)";

// Ustawienia wspólne podmiotu: faktury fiskalne z MPP, bez raportów dobowych, zestawienie MZKRFoFVS, oba pliki
// pomocnicze.
const char* const USTAWIENIA_WSPOLNE[] = {"FVSF_decyzja;1",   "FVSF_JPKV7;MPP",  "FVSF_tylkoNIP;0",
                                          "RDF_decyzja;0",    "SMRDF_decyzja;1", "MZKRFoFVS_decyzja;1",
                                          "MZKRFoFVS_JPKV7;", "eksportujKNTR;1", "eksportujMZRD;1"};

struct Eksport {
    const char* kod;
    bool oznaczeniaJpk;                     // false: format bez ustawień oznaczeń JPK_V7
    std::vector<const char*> ustawienia;    // własne eksportu, po wspólnych
    const char* plikWyjsciowy;
    const char* wzorzec;
    const char* wzorzecMzrd;
    const char* ostrzezenie;                // "": bez ostrzeżenia
};
void PrintTo(const Eksport& e, std::ostream* os) { *os << e.kod; }

const Eksport eksporty[] = {
    // Formy płatności według reguły domyślnej (karta -> przelew); MZRD Optimy ma własny wzorzec.
    {"E02", true, {"wyborFORMYPLATNOSCI;0"}, "bolt-ZLN-20240415.xml", "optima_eksport/bolt_przejazdy.xml",
     "optima_eksport/bolt_przejazdy_mzrd.csv", ""},
    // Plik XML w UTF-8; żaden tekst kontrahenta nie jest za długi (bez okna o nim), a przejazd bez odbiorcy
    // wskazuje kontrahenta detalicznego.
    {"E04", false, {"generujPlatnosci;0", "wyborFORMYPLATNOSCI;1", "wyborAUTOOBETNIJDANETEKSTOWE;0"},
     "bolt-ZLN-20240415.xml", "enova/bolt_przejazdy.xml", "fakt/bolt_przejazdy_mzrd.csv", BEZ_NP},
    // Plik w UTF-8, KNTR i MZRD w Windows-1250; formy płatności z pliku.
    {"E06", true, {"wyborFORMYPLATNOSCI;1"}, "bolt-ZLN-20240415.xml", "raks_eksport/bolt_przejazdy.xml",
     "fakt/bolt_przejazdy_mzrd.csv", BEZ_NP},
    {"E07", true, {"wyborFORMYPLATNOSCI;1"}, "bolt-ZLN-20240415.xml", "ramzes/bolt_przejazdy.xml",
     "fakt/bolt_przejazdy_mzrd.csv", BEZ_NP},
    {"E08", true, {"wyborFORMYPLATNOSCI;0"}, "bolt-ZLN-20240415.ini", "malaksiegowosc/bolt_przejazdy.ini",
     "fakt/bolt_przejazdy_mzrd.csv", BEZ_NP},
    {"E09", true, {"FVSF_kategoria;SPRZEDAŻ", "MZKRFoFVS_kategoria;KOREKTY"}, "ZS_bolt-ZLN-20240415.xml",
     "superksiega/bolt_przejazdy.xml", "fakt/bolt_przejazdy_mzrd.csv", ""},
};

class KonwersjaBoltEksporty : public testy::KonwersjaPrzezOkno, public ::testing::WithParamInterface<Eksport> {};

TEST_P(KonwersjaBoltEksporty, PlikIPlikiPomocniczeJakWzorce) {
    const Eksport& e = GetParam();
    const std::string kod = e.kod;
    std::string ustawienia;
    for (const std::string wiersz : USTAWIENIA_WSPOLNE) {
        if (e.oznaczeniaJpk || wiersz.find("_JPKV7;") == std::string::npos)
            ustawienia += "1;" + kod + ";" + wiersz + "\n";
    }
    for (const char* wiersz : e.ustawienia) ustawienia += "1;" + kod + ";" + wiersz + "\n";
    zaszyfruj("Pdmklc.zln", "Przewozy Nowak;I16;" + kod + ";1\n");
    zaszyfruj("Ustaw.zln", ustawienia);
    polozPlikWejscia("bolt.csv", "fakt/bolt_przejazdy.csv");
    op.ustawCzas(2024, 4, 15);

    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Przewozy Nowak"));
    ASSERT_EQ(kodFormatuWyjsciowego, kod);
    op.wybierzPlik(folderWejscia + "\\bolt.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);

    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy(e.ostrzezenie));
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\" + e.plikWyjsciowy);
    EXPECT_EQ(plikWejscia(e.plikWyjsciowy), fikstura(e.wzorzec));
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), fikstura("fakt/bolt_przejazdy_kntr.csv"));
    EXPECT_EQ(plikWejscia("MZRD - mies. zest. rap. dobowych.csv"), fikstura(e.wzorzecMzrd));
}

INSTANTIATE_TEST_SUITE_P(Eksporty, KonwersjaBoltEksporty, ::testing::ValuesIn(eksporty),
                         [](const ::testing::TestParamInfo<Eksport>& info) { return std::string(info.param.kod); });

}  // namespace
