// Kody GTU_02 ... GTU_12 ustawiane po jednym w eksportach E07 (Ramzes: kod bez "GTU_" w dok_JPK),
// E08 (Mała Księgowość: wiersz "GTU-nn=tak") i E09 (SuperKsięga: element GTU w LISTA_GTU); każdy kod
// daje dokładnie swój wpis i żadnego innego kodu GTU.
#include <gtest/gtest.h>

#include <string>

#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "tests/writers/koszyki_przykladowe.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/ramzes/eksport_ramzes.h"
#include "writers/superksiega/eksport_superksiega.h"
#include "model/lista_dokumentow.h"

namespace {

// Counts occurrences by restarting the search one character after each hit, so overlapping matches
// count too: "aaa" with "aa" gives 2.
std::size_t wystapienia(const std::string& tekst, const std::string& fragment) {
    std::size_t n = 0;
    for (std::size_t p = tekst.find(fragment); p != std::string::npos; p = tekst.find(fragment, p + 1)) ++n;
    return n;
}

// Each parameter value builds one test instance whose single loaded document carries exactly one
// GTU code.
class GtuE07E08E09 : public testy::SrodowiskoEksportu, public ::testing::WithParamInterface<int> {
protected:
    GtuE07E08E09() {
        Dokument d = testy::dokumentPrzykladowy("FVSN", "F/1", "20240401", "20240415", "",
                                                {"K", "K", "K", "K", "", "", "", "", "", ""});
        // The leading space is kept in the output: the Ramzes check expects "<dok_JPK> " before
        // the number.
        d.kodyJPKV7 = " " + kod;
        testy::sumyDokumentu(d, 100, 23, 123, 0);
        d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
        *wczytaneDokumenty = {d};
    }

    // Member initializers run before the constructor body, so kod and numer are ready when the
    // constructor uses them.
    const std::string kod = testy::kodGtu(GetParam());
    // Drops the four-character prefix, e.g. "GTU_07" gives "07".
    const std::string numer = kod.substr(4);  // "07"
};

TEST_P(GtuE07E08E09, RamzesKodBezPrzedrostka) {
    c4_Exp_Ust_RAMZES ustawienia;
    testy::ustawieniaPrzykladowe(ustawienia);
    ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));
    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    // The code must follow dok_MPP directly, in the same CRLF and tab layout.
    EXPECT_NE(plik.find("\t\t<dok_MPP>F</dok_MPP>\r\n\t\t<dok_JPK> " + numer + "</dok_JPK>\r\n"), std::string::npos);
}

TEST_P(GtuE07E08E09, MalaKsiegowoscJedenWierszGtu) {
    c4_Exp_Ust_MALAKSIEGOWOSC ustawienia;
    testy::ustawieniaPrzykladowe(ustawienia);
    ASSERT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));
    const std::string plik = plikWFolderze("Plik_wyjściowy.ini");
    EXPECT_NE(plik.find("TERMIN ZAPŁATY=15/04/2024\r\nGTU-" + numer + "=tak\r\n\r\n"), std::string::npos);
    // Exactly one "GTU-" in the whole file shows that no other code was written.
    EXPECT_EQ(wystapienia(plik, "GTU-"), 1u);
}

TEST_P(GtuE07E08E09, SuperKsiegaJedenElementListy) {
    c4_Exp_Ust_SUPERKSIEGA ustawienia;
    testy::ustawieniaPrzykladowe(ustawienia);
    ASSERT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));
    // SuperKsięga keeps the full code, prefix included, unlike the other two formats.
    const std::string plik = plikWFolderze("ZS_Plik_wyjściowy.xml");
    EXPECT_NE(plik.find("<TYP_DOK>0</TYP_DOK>\r\n<LISTA_GTU><GTU>" + kod + "</GTU></LISTA_GTU></Dokument>\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kody, GtuE07E08E09, testy::zakresGtu(), testy::nazwaTestuGtu);

}  // namespace
