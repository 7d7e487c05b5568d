// Eksport E07 (Ramzes XML): plik i pliki pomocnicze rejestru przykładowego bajt w bajt i przez xmllint,
// kod formy płatności, teksty wymagające zamian, pusty rejestr i błąd zapisu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "settings/c4_exp_ust_ramzes.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/ramzes/eksport_ramzes.h"

namespace {

class EksportRamzes : public testy::SrodowiskoEksportu {
protected:
    EksportRamzes() { testy::ustawieniaPrzykladowe(ustawienia); }
    c4_Exp_Ust_RAMZES ustawienia;
};

TEST_F(EksportRamzes, RejestrPrzykladowyJakWzorce) {
    *wczytaneDokumenty = testy::rejestrPrzykladowy();
    testy::bazaPrzykladowa(*bazaKontrahentow);
    ustawienia.wyborFORMYPLATNOSCI = "1";
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    EXPECT_TRUE(EksportRAMZES::generuj(ustawienia));

    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.xml");
    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    EXPECT_EQ(plik, fikstura("ramzes/rejestr.xml"));
    EXPECT_EQ(testy::bledyXmllint(plik), "");
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("rejestr_przykladowy/kntr.csv"));
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"), fikstura("rejestr_przykladowy/mzrd.csv"));
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed) << "eksport tylko czyta dokumenty";
}

TEST(KodFormyPlatnosciRamzes, RegulyWKolejnosci) {
    struct Przypadek {
        const char* forma;
        double zaplacono;  // brutto 100
        int zPliku;
        int domyslny;
    };
    const double nan = std::nan("");
    const Przypadek przypadki[] = {
        {"przelew", 100, 8, 2},
        {"przelew", 99.99, 2, 2},
        {"przelew", 100.004, 8, 2},  // zapłacony z dokładnością do pół grosza
        {"przelew", 100.006, 2, 2},
        {"przelew", nan, 2, 2},
        {"P", 100, 8, 2},
        {"P", 0, 2, 2},
        {"Zapłacono przelewem", 100, 8, 2},
        {"karta", 0, 4, 2},
        {"KK", 0, 4, 2},
        {"czek", 0, 3, 2},
        {"przekaz", 0, 5, 2},
        {"pobranie", 0, 6, 2},
        {"za zaliczeniem pocztowym", 0, 6, 2},
        {"kompensata", 0, 7, 2},
        {"potrącenie wzajemne", 0, 7, 2},
        {"", 0, 2, 2},
        {"barter", 100, 2, 2},
        {"gotówka", 0, 1, 1},
        {"g", 0, 1, 1},
        {"przelew gotówkowy", 0, 1, 1},
    };
    for (const auto& p : przypadki) {
        Dokument d = utworzDokument();
        d.formaPlatnosci = p.forma;
        d.sumaBrutto = 100;
        d.zaplaconaKwota = p.zaplacono;
        EXPECT_EQ(EksportRAMZES::kodFormyPlatnosci(d, true), p.zPliku) << p.forma << " " << p.zaplacono;
        EXPECT_EQ(EksportRAMZES::kodFormyPlatnosci(d, false), p.domyslny) << p.forma << " " << p.zaplacono;
    }
}

TEST_F(EksportRamzes, TekstyZamienianeIPlikPoprawny) {
    Dokument d = testy::dokumentPrzykladowy("FVSN", "F<1>&]]>\x01", "20240401", "2024041", "",
                                            {"K&1", "S", "A&B \"C\" <D>", "Pełna\r\nnazwa\x1f", "Ulica\t5", "", "",
                                             "00-001", "Miasto\x98", ""});
    d.kodyJPKV7 = " GTU_01 <MPP>";
    testy::sumyDokumentu(d, 100, 23, 123, 0);
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    *wczytaneDokumenty = {d};

    ASSERT_TRUE(EksportRAMZES::generuj(ustawienia));

    const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
    EXPECT_EQ(testy::bledyXmllint(plik), "");
    EXPECT_NE(plik.find("<knt_NazwaSkr>A&amp;B \"C\" &lt;D&gt;</knt_NazwaSkr>"), std::string::npos);
    EXPECT_NE(plik.find("<knt_Nazwa>Pełna  nazwa </knt_Nazwa>"), std::string::npos);
    EXPECT_NE(plik.find("<knt_Ulica>Ulica\t5</knt_Ulica>"), std::string::npos);
    EXPECT_NE(plik.find("<knt_Miasto>Miasto </knt_Miasto>"), std::string::npos);
    EXPECT_NE(plik.find("<dok_Numer>F&lt;1&gt;&amp;]]&gt; </dok_Numer>"), std::string::npos);
    EXPECT_NE(plik.find("<dok_DataZap>2024041</dok_DataZap>"), std::string::npos);
    EXPECT_NE(plik.find("<dok_MPP>F</dok_MPP>"), std::string::npos) << "<MPP> to nie kod MPP";
    EXPECT_NE(plik.find("<dok_JPK> 01 &lt;MPP&gt;</dok_JPK>"), std::string::npos);
}

TEST_F(EksportRamzes, BezDokumentowKontrahentDetalicznyIBladZapisu) {
    ustawienia.eksportujKNTR = ustawienia.eksportujMZRD = "0";
    EXPECT_TRUE(EksportRAMZES::generuj(ustawienia));
    EXPECT_EQ(plikWFolderze("Plik_wyjściowy.xml"),
              "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\r\n<BAZA>\r\n"
              "\t<knt_Kontrahenci>\r\n\t\t<knt_Id>1</knt_Id>\r\n\t\t<knt_NazwaSkr>Sprzedaż detaliczna</knt_NazwaSkr>\r\n"
              "\t\t<knt_Nazwa>Sprzedaż detaliczna</knt_Nazwa>\r\n\t\t<knt_Nip></knt_Nip>\r\n"
              "\t\t<knt_Pesel></knt_Pesel>\r\n\t\t<knt_Regon></knt_Regon>\r\n\t\t<knt_Kod></knt_Kod>\r\n"
              "\t\t<knt_Miasto></knt_Miasto>\r\n\t\t<knt_Ulica></knt_Ulica>\r\n\t\t<knt_DMP></knt_DMP>\r\n"
              "\t\t<knt_CPV></knt_CPV>\r\n\t</knt_Kontrahenci>\r\n</BAZA>\r\n");
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));

    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    EXPECT_FALSE(EksportRAMZES::generuj(ustawienia));
    EXPECT_TRUE(op.komunikaty.empty());
}

}  // namespace
