// Eksport E01 (EDI++): wiersze stawek faktury krajowej, walutowej i raportu dobowego z kwotą w każdym
// koszyku, wyprowadzone ręcznie z tabel stawek formatu; flaga każdego z kodów GTU_02 ... GTU_12 w sekcji
// DOKUMENTYZNACZNIKIJPKVAT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "tests/writers/koszyki_przykladowe.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/insertepp/eksport_insertepp.h"

namespace {

// Splits the text on CRLF only, and only text followed by a CRLF becomes a line: "a\r\nb" yields
// {"a"}, text with no CRLF yields an empty vector, and an empty line between two CRLFs is kept as
// an empty string.
std::vector<std::string> wierszePliku(const std::string& tekst) {
    std::vector<std::string> wynik;
    std::size_t poczatek = 0;
    for (std::size_t p = tekst.find("\r\n"); p != std::string::npos; p = tekst.find("\r\n", poczatek)) {
        wynik.push_back(tekst.substr(poczatek, p - poczatek));
        poczatek = p + 2;
    }
    return wynik;
}

// Builds one KRJ document with a fixed number, dates and contractor, then fills every basket
// through the shared helper, so each expected amount below depends on that helper's basket values;
// typ must be one of the keys mapped in the fixture's kodyDokumentowEpp.
Dokument dokumentEpp(const char* typ) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    d.typDok = typ;
    d.numerDok = "D/1";
    d.dataWystawienia = d.dataSprzedazy = "20240410";
    d.kluczKontrahenta = d.symbolKontrahenta = "ALFA";
    d.nazwaKrotka = "Alfa";
    d.nazwaPelnaKontrahenta = "Alfa Sp. z o.o.";
    testy::wypelnijWszystkieKoszyki(d);
    return d;
}

class TabeleInsertEpp : public testy::SrodowiskoEksportu {
protected:
    // Copies each described setting's default into its member through the member pointer, skipping
    // entries without a default, and only then overrides the document-code map and the decision
    // settings so the overrides are not replaced by defaults.
    TabeleInsertEpp() {
        for (const auto& opis : ustawienia.opisUstawien())
            if (opis.domyslna) ustawienia.*(opis.czlon) = opis.domyslna;
        ustawienia.kodyDokumentowEpp = {{"FVZT", "FZ"}, {"FVSWALNP", "FS"}, {"RDF", "RF"}};
        ustawienia.FVSWALNP_decyzja = "1";
        ustawienia.RDF_decyzja = "1";
        ustawienia.SMRDF_decyzja = ustawienia.MZKRFoFVS_decyzja = "0";
    }
    // Replaces the loaded documents with just d before each run, so calling this twice in one test
    // exports only the latest state of the document.
    std::vector<std::string> plikJednegoDokumentu(const Dokument& d) {
        *wczytaneDokumenty = {d};
        EXPECT_TRUE(EksportInsertEPP::generuj(ustawienia));
        return wierszePliku(plikWFolderze("Plik_wyjściowy.epp"));
    }
    // Wiersze po "[ZAWARTOSC]" pierwszego dokumentu, do pustego wiersza.
    std::vector<std::string> stawki(const Dokument& d) {
        // The rate rows are taken to start right after "[ZAWARTOSC]" at index 6; if the file has
        // seven lines or fewer, the loop collects nothing and the EXPECT_GT failure reports why.
        const auto w = plikJednegoDokumentu(d);
        std::vector<std::string> wynik;
        EXPECT_GT(w.size(), 7u);
        if (w.size() > 6) {
            EXPECT_EQ(w[6], "[ZAWARTOSC]");
        }
        for (std::size_t i = 7; i < w.size() && !w[i].empty(); ++i) wynik.push_back(w[i]);
        return wynik;
    }

    c4_Exp_Ust_InsertEPP ustawienia;
};

// Wiersz stawki faktury: kod, wartość stawki, trzy kwoty dwa razy i dziesięć zer.
std::string wierszFaktury(const std::string& kodIStawka, const std::string& kwoty) {
    // The three amounts appear twice, e.g. "100.0000,23.0000,123.0000,100.0000,23.0000,123.0000",
    // and the ten trailing zeros use four decimals, unlike report rows.
    return kodIStawka + "," + kwoty + "," + kwoty +
           ",0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000";
}

// Wiersz stawki raportu: kod, wartość, trzy kwoty i trzynaście zer, każde pole z przecinkiem za sobą.
std::string wierszRaportu(const std::string& kodIStawka, const std::string& kwoty) {
    // Report rows give the amounts once, then plain zeros, and end with a trailing comma.
    return kodIStawka + "," + kwoty + ",0,0,0,0,0,0,0,0,0,0,0,0,0,";
}

// No 22% or foreign-rate row appears here, although the helper fills every basket; e.g. net 100 at
// 23% gives VAT 23 and gross 123.
TEST_F(TabeleInsertEpp, FakturaKrajowaBez22IStawkiObcej) {
    EXPECT_EQ(stawki(dokumentEpp("FVZT")),
              (std::vector<std::string>{
                  wierszFaktury("\"23\",23.0000", "100.0000,23.0000,123.0000"),
                  wierszFaktury("\"8\",8.0000", "300.0000,24.0000,324.0000"),
                  wierszFaktury("\"7\",7.0000", "400.0000,28.0000,428.0000"),
                  wierszFaktury("\"5\",5.0000", "500.0000,25.0000,525.0000"),
                  wierszFaktury("\"3\",3.0000", "600.0000,18.0000,618.0000"),
                  wierszFaktury("\"0\",0.0000", "700.0000,0.0100,700.0100"),
                  wierszFaktury("\"zw\",-1.0000", "800.0000,0.0200,800.0200"),
                  wierszFaktury("\"npo\",-4.0000", "900.0000,0.0300,900.0300"),
              }));
}

// At rate 4 each PLN amount is divided by 4 in the EUR rows, e.g. the 7% basket 400/28/428 becomes
// 100.0000/7.0000/107.0000, and the 19% foreign-rate basket 1000/190 becomes 250/47.5.
TEST_F(TabeleInsertEpp, FakturaWalutowaKwotyWWalucieWKazdejStawce) {
    Dokument d = dokumentEpp("FVSWALNP");
    d.waluta = "EUR";
    d.kursWaluty = 4;
    EXPECT_EQ(stawki(d),
              (std::vector<std::string>{
                  wierszFaktury("\"23\",23.0000", "25.0000,5.7500,30.7500"),
                  wierszFaktury("\"22\",22.0000", "50.0000,11.0000,61.0000"),
                  wierszFaktury("\"8\",8.0000", "75.0000,6.0000,81.0000"),
                  wierszFaktury("\"7\",7.0000", "100.0000,7.0000,107.0000"),
                  wierszFaktury("\"5\",5.0000", "125.0000,6.2500,131.2500"),
                  wierszFaktury("\"3\",3.0000", "150.0000,4.5000,154.5000"),
                  wierszFaktury("\"0\",0.0000", "175.0000,0.2500,175.2500"),
                  wierszFaktury("\"zw\",-1.0000", "200.0000,0.5000,200.5000"),
                  wierszFaktury("\"npo\",-4.0000", "225.0000,0.7500,225.7500"),
                  wierszFaktury("\"19.0000\",19.0000", "250.0000,47.5000,297.5000"),
              }));

    // Ten sam dokument w PLN: te same wiersze z kwotami PLN.
    d.waluta = "PLN";
    // Only PLN is changed, so the row count stays at ten and the 22% row keeps index 1, which puts
    // the 7% row at index 3.
    const auto wPln = stawki(d);
    ASSERT_EQ(wPln.size(), 10u);
    EXPECT_EQ(wPln[3], wierszFaktury("\"7\",7.0000", "400.0000,28.0000,428.0000"));
    EXPECT_EQ(wPln[8], wierszFaktury("\"npo\",-4.0000", "900.0000,0.0300,900.0300"));
    EXPECT_EQ(wPln[9], wierszFaktury("\"19.0000\",19.0000", "1000.0000,190.0000,1190.0000"));
}

// The daily report drops the 22% and 3% rows, and the basket exported as "npo" on the invoice,
// with amounts 900/0.03, appears here as "ue" with value -3.
TEST_F(TabeleInsertEpp, RaportDobowyBez22Bez3IBezStawkiObcej) {
    EXPECT_EQ(stawki(dokumentEpp("RDF")),
              (std::vector<std::string>{
                  wierszRaportu("\"23\",23.0000", "100.0000,23.0000,123.0000"),
                  wierszRaportu("\"8\",8.0000", "300.0000,24.0000,324.0000"),
                  wierszRaportu("\"7\",7.0000", "400.0000,28.0000,428.0000"),
                  wierszRaportu("\"5\",5.0000", "500.0000,25.0000,525.0000"),
                  wierszRaportu("\"0\",0.0000", "700.0000,0.0100,700.0100"),
                  wierszRaportu("\"zw\",-1.0000", "800.0000,0.0200,800.0200"),
                  wierszRaportu("\"ue\",-3.0000", "900.0000,0.0300,900.0300"),
              }));
}

// Flagi sekcji DOKUMENTYZNACZNIKIJPKVAT: SW, EE, TP, TT_WNT, TT_D, MR_T, MR_UZ, I_42, I_63, B_SPV,
// B_SPV_DOSTAWA, B_SPV_PROWIZJA, MPP, IMP, potem GTU_01 ... GTU_13 (flaga 15 to GTU_01).
class GtuInsertEpp : public TabeleInsertEpp, public ::testing::WithParamInterface<int> {};

TEST_P(GtuInsertEpp, JednaFlagaNaSwoimMiejscu) {
    const int n = GetParam();
    // The code comes from the shared helper and is prefixed with a space in kodyJPKV7; it is also
    // streamed on failure to identify the parameter.
    const std::string kod = testy::kodGtu(n);
    Dokument d = dokumentEpp("FVZT");
    d.kodyJPKV7 = " " + kod;
    *wczytaneDokumenty = {d};
    ASSERT_TRUE(EksportInsertEPP::generuj(ustawienia));
    const auto w = wierszePliku(plikWFolderze("Plik_wyjściowy.epp"));

    // The line has 27 flags: 14 fixed flags, then GTU_01 to GTU_13, so GTU_n sits at index 13+n,
    // e.g. GTU_02 at index 15.
    std::string flagi(27, '0');
    flagi[14 + n - 1] = '1';
    // The expected line is the quoted document code, number and "[1]", followed by each flag with
    // a leading comma and a final ",0".
    std::string oczekiwany = "\"FZ D/1 [1]\"";
    for (const char f : flagi) oczekiwany += std::string(",") + f;
    oczekiwany += ",0";
    ASSERT_GE(w.size(), 2u);
    // The flag line is checked as the second-to-last line, so ASSERT_GE guards the index.
    EXPECT_EQ(w[w.size() - 2], oczekiwany) << kod;
}

// The parameter range and the test names both come from the shared GTU helpers.
INSTANTIATE_TEST_SUITE_P(Kody, GtuInsertEpp, testy::zakresGtu(), testy::nazwaTestuGtu);

}  // namespace
