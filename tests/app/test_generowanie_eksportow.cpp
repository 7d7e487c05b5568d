// Polecenie "GENERUJ PLIK WYJŚCIOWY" z eksportem każdego formatu: komunikat sukcesu tylko po zapisaniu pliku,
// inaczej błąd z nazwą pliku.
#include <gtest/gtest.h>

#include <string>

#include "app/okno_glowne.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "model/dokument.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/otoczenie_ustawien.h"
#include "tests/app/srodowisko_okna_glownego.h"

namespace {

struct Format {
    const char* kod;
    const char* klasa;
    const char* plik;  // nazwa pliku wyjściowego przy nazwie "wynik"
};

const Format formaty[] = {
    {"E01", "c4_Exp_Ust_InsertEPP", "wynik.epp"},        {"E02", "c4_Exp_Ust_Optima", "wynik.xml"},
    {"E03", "c4_Exp_Ust_WAPRO", "wynik.xml"},            {"E04", "c4_Exp_Ust_ENOVA", "wynik.xml"},
    {"E05", "c4_Exp_Ust_SYMFONIAFK", "wynik.txt"},       {"E06", "c4_Exp_Ust_RAKS", "wynik.xml"},
    {"E07", "c4_Exp_Ust_RAMZES", "wynik.xml"},           {"E08", "c4_Exp_Ust_MALAKSIEGOWOSC", "wynik.ini"},
    {"E09", "c4_Exp_Ust_SUPERKSIEGA", "ZS_wynik.xml"},   {"E10", "c4_Exp_Ust_FAKT", "wynik.imp"},
};

// Podmiot z wczytanym jednym dokumentem i ustawieniami formatu z parametru.
class GenerowanieEksportu : public testy::SrodowiskoOknaGlownego, public ::testing::WithParamInterface<Format> {
protected:
    GenerowanieEksportu() {
        zapiszPodmioty(std::string("Alfa;I16;") + GetParam().kod + ";1\n");
        start();
        wybierzPodmiot("Alfa");
        Dokument d = utworzDokument();
        d.typDok = "FVSN";
        d.numerDok = "FS/1";
        d.sumaBrutto = d.brutto23 = 123;
        wczytaneDokumenty->push_back(d);
        plikWczytany = true;
        op.komunikaty.clear();
    }
};

TEST_P(GenerowanieEksportu, SukcesTylkoPoZapisaniuPliku) {
    const Format& f = GetParam();
    ASSERT_EQ(ustawieniaEksportu->nazwaKlasy, f.klasa);
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    poleNazwy.tekst = "wynik";
    obsluzPolecenie(POLECENIE_GENERUJ);
    // Eksport, który zbiera problemy (Symfonia FK), pokazuje je dopiero po oknie wyniku.
    ASSERT_GE(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2040u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka(f.plik)));

    op.komunikaty.clear();
    sciezkaPlikuWejsciowego = katalog.folder() + "\\nie ma\\raport.csv";
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_GE(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + katalog.folder() + "\\nie ma\\" + f.plik);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    for (const auto& k : op.komunikaty) EXPECT_NE(k.tytul, "") << "okno sukcesu po błędzie zapisu";
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

INSTANTIATE_TEST_SUITE_P(KazdyFormat, GenerowanieEksportu, ::testing::ValuesIn(formaty),
                         [](const auto& info) { return std::string(info.param.kod); });

}  // namespace
