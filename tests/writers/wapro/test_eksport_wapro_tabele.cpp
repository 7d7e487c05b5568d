// Eksport E03 (WAPRO XML): cały element VAT dokumentu krajowego i walutowego z kwotą w każdym koszyku
// stawek, wyprowadzony ręcznie z tabeli bloków STAWKA formatu (kolejność 23, 22, 8, 7, 5, 3, ZW, NP, 0,
// w walucie jeszcze stawka obca; wiersze łączone w bloku 5% i 0%).
#include <gtest/gtest.h>

#include <string>

#include "settings/c4_exp_ust_wapro.h"
#include "tests/writers/koszyki_przykladowe.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/wapro/eksport_wapro.h"
#include "model/lista_dokumentow.h"

namespace {

class TabeleWapro : public testy::SrodowiskoEksportu {
protected:
    // Turns on the "FVZT_decyzja" and "FVSWALOBCA_decyzja" settings before each test, matching the
    // two document types the tests export.
    TabeleWapro() { wlacz(ustawienia, {"FVZT_decyzja", "FVSWALOBCA_decyzja"}); }

    // Element VAT jedynego dokumentu pliku, od "<VAT>" do "</VAT>" włącznie.
    std::string elementVat(const Dokument& d) {
        *wczytaneDokumenty = {d};
        // EXPECT rather than ASSERT, so a failed export still reaches the marker search and
        // returns "<brak>" instead of leaving the function early.
        EXPECT_TRUE(EksportWAPRO::generuj(ustawienia));
        const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
        EXPECT_EQ(testy::bledyXmllint(plik), "");
        // The leading and trailing CRLF pick out the outer element on its own line. Each STAWKA's
        // inner <VAT> is followed by an amount, so it cannot match.
        const std::size_t poczatek = plik.find("\r\n<VAT>\r\n");
        // "</VAT>" must be directly followed by "</DOKUMENT>", so the inner "</VAT>" closings,
        // which are followed by <NETTO_WALUTA>, are skipped.
        const std::size_t koniec = plik.find("</VAT>\r\n</DOKUMENT>");
        // Returning a readable marker makes the comparison fail visibly instead of calling substr
        // with npos.
        if (poczatek == std::string::npos || koniec == std::string::npos) return "<brak>";
        // Skips the 2-byte CRLF and keeps the 6 bytes of "</VAT>". For example, poczatek 100 and
        // koniec 500 give substr(102, 404), ending at byte 505.
        return plik.substr(poczatek + 2, koniec + 6 - poczatek - 2);
    }

    c4_Exp_Ust_WAPRO ustawienia;
};

// Builds a domestic "KRJ" document of the given type, with every bucket filled by
// wypelnijWszystkieKoszyki. Its date yields the 81453 used in DATA_VAT and DATA_KURSU.
Dokument dokument(const char* typ) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    d.typDok = typ;
    d.numerDok = "D/1";
    d.dataWystawienia = d.dataSprzedazy = "20240101";  // dzień 81453
    testy::wypelnijWszystkieKoszyki(d);
    return d;
}

// Blok STAWKA; w bloku 5% dwa ostatnie wiersze są jednym, w bloku 0% NETTO i VAT stoją w jednym wierszu.
std::string blok(const std::string& kod, const std::string& netto, const std::string& vat,
                 const std::string& nettoWaluta, const std::string& vatWaluta, const std::string& kurs) {
    // Only code "0" keeps NETTO and VAT on one line.
    const std::string nettoIVat = "<NETTO>" + netto + "</NETTO>" + (kod == "0" ? "" : "\r\n") + "<VAT>" + vat +
                                  "</VAT>\r\n";
    // KW_NABYCIA, MARZA, ODWROTNY and both dates are fixed. Only code "5" drops the CRLF, so
    // <ODWROTNY_TOWAR_USLUGA/> and </STAWKA> share a line.
    return "<STAWKA>\r\n<KOD_VAT>" + kod + "</KOD_VAT>\r\n" + nettoIVat + "<NETTO_WALUTA>" + nettoWaluta +
           "</NETTO_WALUTA>\r\n<VAT_WALUTA>" + vatWaluta +
           "</VAT_WALUTA>\r\n<KW_NABYCIA>.00</KW_NABYCIA>\r\n<MARZA>0</MARZA>\r\n<DATA_VAT>81453</DATA_VAT>\r\n"
           "<DATA_KURSU>81453</DATA_KURSU>\r\n<KURS_VAT>" + kurs + "</KURS_VAT>\r\n<ODWROTNY>0</ODWROTNY>\r\n"
           "<ODWROTNY_TOWAR_USLUGA/>" + (kod == "5" ? "" : "\r\n") + "</STAWKA>\r\n";
}

// Złoty blocks carry zero currency amounts and an eight-decimal rate of 1.
std::string blokPln(const std::string& kod, const std::string& netto, const std::string& vat) {
    return blok(kod, netto, vat, ".0000", ".0000", "1.00000000");
}

// The 0% block (netto 700) comes last, after ZW and NP, even though its netto lies between 3% and
// ZW. Rated VAT follows netto, e.g. 23% of 100 = 23.0000.
TEST_F(TabeleWapro, DokumentKrajowyDziewiecBlokowZerowaNaKoncu) {
    EXPECT_EQ(elementVat(dokument("FVZT")),
              "<VAT>\r\n" + blokPln("23", "100.0000", "23.0000") + blokPln("22", "200.0000", "44.0000") +
                  blokPln("8", "300.0000", "24.0000") + blokPln("7", "400.0000", "28.0000") +
                  blokPln("5", "500.0000", "25.0000") + blokPln("3", "600.0000", "18.0000") +
                  blokPln("ZW", "800.0000", "0.0200") + blokPln("NP", "900.0000", "0.0300") +
                  blokPln("0", "700.0000", "0.0100") + "</VAT>");
}

// At rate 4, rated buckets divide złoty amounts by 4, e.g. 100 → 25.0000 and 23 → 5.7500.
TEST_F(TabeleWapro, DokumentWalutowyZKwotamiWalutyIStawkaObca) {
    Dokument d = dokument("FVSWALOBCA");
    d.waluta = "EUR";
    d.kursWaluty = 4;
    // The foreign rate is written with four decimals, unlike the eight in złoty blocks.
    const std::string k = "4.0000";
    // The extra code-19 block follows the 0% block, joins NETTO and VAT on one line, and has
    // 1000/4 = 250 and 190/4 = 47.5.
    const std::string obca =
        "<STAWKA>\r\n<KOD_VAT>19</KOD_VAT>\r\n<NETTO>1000.0000</NETTO><VAT>190.0000</VAT>\r\n"
        "<NETTO_WALUTA>250.0000</NETTO_WALUTA>\r\n<VAT_WALUTA>47.5000</VAT_WALUTA>\r\n<KW_NABYCIA>.00</KW_NABYCIA>\r\n"
        "<MARZA>0</MARZA>\r\n<DATA_VAT>81453</DATA_VAT>\r\n<DATA_KURSU>81453</DATA_KURSU>\r\n"
        "<KURS_VAT>4.0000</KURS_VAT>\r\n<ODWROTNY>0</ODWROTNY>\r\n<ODWROTNY_TOWAR_USLUGA/>\r\n</STAWKA>\r\n";
    EXPECT_EQ(elementVat(d),
              "<VAT>\r\n" + blok("23", "100.0000", "23.0000", "25.0000", "5.7500", k) +
                  blok("22", "200.0000", "44.0000", "50.0000", "11.0000", k) +
                  blok("8", "300.0000", "24.0000", "75.0000", "6.0000", k) +
                  blok("7", "400.0000", "28.0000", "100.0000", "7.0000", k) +
                  blok("5", "500.0000", "25.0000", "125.0000", "6.2500", k) +
                  blok("3", "600.0000", "18.0000", "150.0000", "4.5000", k) +
                  blok("ZW", "800.0000", "0.0200", "200.0000", "0.5000", k) +
                  blok("NP", "900.0000", "0.0300", "225.0000", "0.7500", k) +
                  blok("0", "700.0000", "0.0100", "175.0000", "0.2500", k) + obca + "</VAT>");
}

}  // namespace
