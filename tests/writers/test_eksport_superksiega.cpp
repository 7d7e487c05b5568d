// Eksport E09 (SuperKsięga XML): plik i pliki pomocnicze rejestru przykładowego bajt w bajt i przez xmllint,
// nazwa z przedrostkiem, elementy kontrahenta (NIP, nazwa w dwóch częściach, adres, cięcia), numer i typ
// dokumentu, pusty rejestr i błąd zapisu.
#include <gtest/gtest.h>

#include <string>

#include "settings/c4_exp_ust_superksiega.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/superksiega/eksport_superksiega.h"
#include "model/lista_dokumentow.h"

namespace {

using testy::dokumentPrzykladowy;

// Each kind gets its own category. "KOR&RAP" carries an `&` into the output. The fixed clock makes
// the header's creation date and hour-minute time predictable; the seconds are not written.
class EksportSuperKsiega : public testy::SrodowiskoEksportu {
protected:
    EksportSuperKsiega() {
        testy::ustawieniaPrzykladowe(ustawienia);
        ustawienia.FVZT_kategoria = "ZAKUP-T";
        ustawienia.KFVZT_kategoria = ustawienia.KFVZK_kategoria = "ZAKUP";
        ustawienia.FVZK_kategoria = "KOSZTY";
        ustawienia.FVSF_kategoria = ustawienia.KFVSF_kategoria = "SPRZEDAŻ";
        ustawienia.FVSN_kategoria = ustawienia.KFVSN_kategoria = "SPRZEDAŻ";
        ustawienia.RDF_kategoria = ustawienia.SMRDF_kategoria = "RAPORTY";
        ustawienia.MZKRFoFVS_kategoria = "KOR&RAP";
        op.ustawCzas(2024, 1, 31, 9, 5, 7);
    }
    // This export adds the "ZS_" prefix to the base output name.
    std::string plik() { return plikWFolderze("ZS_Plik_wyjściowy.xml"); }

    c4_Exp_Ust_SUPERKSIEGA ustawienia;
};

// This test matches the Ramzes one, except that the skipped rate named in the warning is 3%, which
// this format does not write (see `KwotyWszystkichStawek`).
TEST_F(EksportSuperKsiega, RejestrPrzykladowyJakWzorce) {
    *wczytaneDokumenty = testy::rejestrPrzykladowy();
    testy::bazaPrzykladowa(*bazaKontrahentow);
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    EXPECT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));

    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\ZS_Plik_wyjściowy.xml");
    EXPECT_EQ(plik(), fikstura("superksiega/rejestr.xml"));
    EXPECT_EQ(testy::bledyXmllint(plik()), "");
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("rejestr_przykladowy/kntr.csv"));
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"), fikstura("rejestr_przykladowy/mzrd.csv"));
    // Ostrzeżenie o pominięciach, potem okno o ustawieniach: raport RD/1 i jego zestawienie SMRDF razem.
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[1].tekst, testy::oknoRaportowIIchSumy("SMRDF nr", "1348,00", 1, "1348,00"));
    EXPECT_EQ(op.komunikaty[1].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[1].flagi, 0x2030u);
    EXPECT_EQ(op.komunikaty[0].tekst, testy::ostrzezenieRejestruPrzykladowego("   stawka 3%: dokumentów 1, netto 100,00, VAT 3,00, brutto 103,00 (K/7)"));
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed) << "eksport tylko czyta dokumenty";
}

// The NIP rules go by the rows. Two leading letters go to PREFIXNIP, and the separators after them
// are dropped; otherwise the prefix is " ". A NIP with no digits becomes "brak". The 55-character
// name splits after 30 characters (29 A plus a space) into `NAZWA_1`, with the remaining 25 in
// `NAZWA_2`. The 90-character unbroken name gives 39 and 40 characters. Street, number and unit
// join as "Długa 5/12" and are cut to 35 characters. Symbols S1–S9 then SA–SD keep the row order
// whether contractors are ordered by input or by symbol text.
TEST_F(EksportSuperKsiega, ElementKontrahenta) {
    struct Przypadek {
        testy::DaneKontrahenta k;
        const char* prefix;
        const char* NIP;
        const char* nazwa1;
        const char* nazwa2;
        const char* adres;
    };
    const std::string dlugaNazwa = std::string(29, 'A') + " " + std::string(14, 'B') + " " + std::string(10, 'C');
    const std::string nazwa1 = std::string(29, 'A') + " ", nazwa2 = std::string(14, 'B') + " " + std::string(10, 'C');
    const std::string bezOdstepu(90, 'N'), bezOdstepu1(39, 'N'), bezOdstepu2(40, 'N');
    const Przypadek przypadki[] = {
        {{"K1", "S1", "N", "Krótka", "Długa", "5", "12", "00-001", "Kraków", "1234567890"}, " ", "1234567890",
         "Krótka", "", "Długa 5/12"},
        {{"K2", "S2", "N", "N", "Długa", "5", "", "", "", "DE123456789"}, "DE", "DE123456789", "N", "", "Długa 5"},
        {{"K3", "S3", "N", "N", "", "", "", "", "", "PL-123-456-78-90"}, "PL", "123-456-78-90", "N", "", ""},
        {{"K4", "S4", "N", "N", "", "", "", "", "", "123-456-78-90"}, " ", "123-456-78-90", "N", "", ""},
        {{"K5", "S5", "N", "N", "", "", "", "", "", "---"}, " ", "brak", "N", "", ""},
        {{"K6", "S6", "N", dlugaNazwa.c_str(), "", "", "", "", "", ""}, " ", "brak",
         nazwa1.c_str(), nazwa2.c_str(), ""},
        {{"K7", "S7", "N", bezOdstepu.c_str(), "Aleja Niepodległości Rzeczypospolitej", "100", "2", "", "", ""},
         " ", "brak", bezOdstepu1.c_str(), bezOdstepu2.c_str(),
         "Aleja Niepodległości Rzeczypospolit"},
        // Odstęp za przedrostkiem nie zaczyna numeru.
        {{"K8", "S8", "N", "N", "", "", "", "", "", "PL 521-301-72-28"}, "PL", "521-301-72-28", "N", "", ""},
        {{"K9", "S9", "N", "N", "", "", "", "", "", "DE  123456789"}, "DE", "123456789", "N", "", ""},
        // Przedrostek tylko z dwóch liter: NIP z cyfr z odstępami albo z 11 cyfr zostaje cały, jak stoi.
        {{"K10", "SA", "N", "N", "", "", "", "", "", "521 301 72 28"}, " ", "521 301 72 28", "N", "", ""},
        {{"K11", "SB", "N", "N", "", "", "", "", "", "52130172281"}, " ", "52130172281", "N", "", ""},
        {{"K12", "SC", "N", "N", "", "", "", "", "", "PL5213017228"}, "PL", "5213017228", "N", "", ""},
        {{"K13", "SD", "N", "N", "", "", "", "", "", "PL 521 301 72 28"}, "PL", "521 301 72 28", "N", "", ""},
    };
    for (const auto& p : przypadki) {
        Dokument d = dokumentPrzykladowy("FVZT", "F", "20240301", "20240301", "", p.k);
        d.sumaBrutto = 1;
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));
    const std::string xml = plik();
    EXPECT_EQ(testy::bledyXmllint(xml), "");
    // Row i is compared with the element at position i, so the contractor order has to match the
    // table.
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const Przypadek& p = przypadki[i];
        SCOPED_TRACE(p.k.klucz);
        EXPECT_EQ(wartosc(xml, "SYMBOL", i), p.k.symbol);
        EXPECT_EQ(wartosc(xml, "PREFIXNIP", i), p.prefix);
        EXPECT_EQ(wartosc(xml, "NIP", i), p.NIP);
        EXPECT_EQ(wartosc(xml, "NAZWA_1", i), p.nazwa1);
        EXPECT_EQ(wartosc(xml, "NAZWA_2", i), p.nazwa2);
        EXPECT_EQ(wartosc(xml, "ADRES", i), p.adres);
    }
}

// Cuts are applied before escaping. The symbol of 29 S plus "&XYZ" is cut to 30 characters, ending
// in `&`, which then becomes `&amp;`. The short name is cut to 30, the city to 20 and the postal
// code to 6. The 28-character number loses spaces, slashes and hyphens (23 characters left) and is
// cut to 22. The 22-character number stays whole, separators included.
TEST_F(EksportSuperKsiega, CieciaPrzedZamianamiINumerDokumentu) {
    const std::string symbol = std::string(29, 'S') + "&XYZ";
    const std::string numer22 = "FV 2024/03/00012/AB-01";
    ASSERT_EQ(numer22.size(), 22u);
    Dokument d = dokumentPrzykladowy("FVSN", "FV 2024/03/000123/KOREKTA-01", "2024035", "", "",
                                     {"K", symbol.c_str(), "Nazwa&skrócona <bardzo> długa ponad trzydzieści", "N",
                                      "", "", "", "00-001&X", "Miasto & Gmina Wielka Wieś", ""});
    d.sumaBrutto = 1;
    Dokument d22 = d;
    d22.numerDok = numer22;
    // The second document has an empty issue date and still expects day "1", the same as the
    // seven-character date "2024035".
    d22.dataWystawienia = "";
    *wczytaneDokumenty = {d, d22};

    ASSERT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));

    const std::string xml = plik();
    EXPECT_EQ(testy::bledyXmllint(xml), "");
    EXPECT_EQ(wartosc(xml, "SYMBOL"), std::string(29, 'S') + "&amp;");
    EXPECT_EQ(wartosc(xml, "SYMBOL_KONTRAH"), std::string(29, 'S') + "&amp;") << "ten sam symbol co kontrahent";
    EXPECT_EQ(wartosc(xml, "NAZWA_SKR"), "Nazwa&amp;skrócona &lt;bardzo&gt; długa ");
    EXPECT_EQ(wartosc(xml, "KOD_POCZT"), "00-001");
    EXPECT_EQ(wartosc(xml, "MIASTO"), "Miasto &amp; Gmina Wielk");
    EXPECT_EQ(wartosc(xml, "DOKUMENT", 0), "FV202403000123KOREKTA0");
    EXPECT_EQ(wartosc(xml, "DOKUMENT", 1), numer22);
    EXPECT_EQ(wartosc(xml, "DZIEN_KPR", 0), "1");
    EXPECT_EQ(wartosc(xml, "DZIEN_KPR", 1), "1");
}

// Złamanie wiersza w tekście dokumentu albo kontrahenta zostaje w swoim elemencie jako odstęp: plik jest bajt
// w bajt taki, jak z odstępami w tym miejscu.
TEST_F(EksportSuperKsiega, ZlamaniaWierszyWTekstachJakOdstepy) {
    // The lambda rebuilds a one-document register with "X", a break and "Y" in every text field,
    // then returns the whole file, so any difference anywhere fails the comparison.
    const auto plikZ = [&](const std::string& przerwa) {
        const std::string t = "X" + przerwa + "Y";
        Dokument d = dokumentPrzykladowy("FVSN", t.c_str(), "20240305", "", "",
                                         {"K", t.c_str(), t.c_str(), t.c_str(), t.c_str(), t.c_str(), t.c_str(),
                                          t.c_str(), t.c_str(), t.c_str()});
        d.sumaBrutto = 1;
        *wczytaneDokumenty = {d};
        EXPECT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));
        return plik();
    };
    const std::string zOdstepami = plikZ("  ");
    EXPECT_EQ(testy::bledyXmllint(zOdstepami), "");
    EXPECT_EQ(wartosc(zOdstepami, "DOKUMENT"), "X  Y");
    EXPECT_EQ(wartosc(zOdstepami, "SYMBOL_KONTRAH"), "X  Y");
    // For each line break from `zlamaniaWierszy`, the file must equal, byte for byte, the file
    // made with that break's spaces.
    for (const testy::ZlamanieWiersza& z : testy::zlamaniaWierszy)
        EXPECT_TRUE(plikZ(z.przerwa) == plikZ(z.odstepy)) << z.opis;
}

// Symbol kontrahenta, daty i oznaczenia każdego dokumentu z jego danych, gdy kolejne dokumenty przeplatają
// kontrahentów (także dokument bez klucza), daty i oznaczenia: nie wyniki poprzedniego.
TEST_F(EksportSuperKsiega, KontrahentDatyIOznaczeniaKazdegoDokumentu) {
    const testy::DaneKontrahenta alfa{"ALFA", "S-ALFA", "Alfa", "Alfa SA", "", "", "", "", "", ""};
    const testy::DaneKontrahenta beta{"BETA", "S&BETA", "Beta", "Beta SA", "", "", "", "", "", ""};
    const testy::DaneKontrahenta brak{"", "", "", "", "", "", "", "", "", ""};
    struct Przypadek {
        const testy::DaneKontrahenta* kontrahent;
        const char* wystawienie;
        const char* sprzedaz;
        const char* kody;
    };
    const Przypadek przypadki[] = {
        {&alfa, "20240301", "20240302", " GTU_01"},
        {&beta, "20240415", "20240301", " FP"},
        {&alfa, "20240301", "20240302", " GTU_01"},
        {&brak, "20240415", "20240415", ""},
        {&beta, "2024041", "20240302", " FP"},
    };
    for (const Przypadek& p : przypadki) {
        // The issue date comes from the case, and the sale date is set on the next line, so the
        // two differ per document.
        Dokument d = dokumentPrzykladowy("FVSN", "F", p.wystawienie, "", "", *p.kontrahent);
        d.dataSprzedazy = p.sprzedaz;
        d.kodyJPKV7 = p.kody;
        d.sumaBrutto = 1;
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));
    const std::string xml = plik();
    // Searching starts at `<DOKUMENTY>` so that the contractor section, which comes first, does
    // not shift the element positions.
    const std::string dokumenty = xml.substr(xml.find("<DOKUMENTY>"));
    const char* symbole[] = {"S-ALFA", "S&amp;BETA", "S-ALFA", "", "S&amp;BETA"};
    // The day is the text after the sixth character of the issue date: "20240415" gives "15", and
    // the seven-character "2024041" gives "1".
    const char* dni[] = {"01", "15", "01", "15", "1"};
    const char* listy[] = {"<GTU>GTU_01</GTU>", "", "<GTU>GTU_01</GTU>", "", ""};
    // " FP" makes type 1. The document without a key gets an empty symbol and type 0.
    const char* typy[] = {"0", "1", "0", "0", "1"};
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        EXPECT_EQ(wartosc(dokumenty, "SYMBOL_KONTRAH", i), symbole[i]) << i;
        EXPECT_EQ(wartosc(dokumenty, "DATA_1", i), przypadki[i].wystawienie) << i;
        EXPECT_EQ(wartosc(dokumenty, "DATA_2", i), przypadki[i].sprzedaz) << i;
        EXPECT_EQ(wartosc(dokumenty, "DZIEN_KPR", i), dni[i]) << i;
        EXPECT_EQ(wartosc(dokumenty, "LISTA_GTU", i), listy[i]) << i;
        EXPECT_EQ(wartosc(dokumenty, "TYP_DOK", i), typy[i]) << i;
    }
}

// The GTU list comes out in a fixed order, not the input order: " MPP GTU_12 GTU_01" gives GTU_01,
// GTU_12, MPP, and the FVZK row is reordered too. Codes such as FP, MK and VAT_RR change only
// `TYP_DOK`.
TEST_F(EksportSuperKsiega, TypDokumentuIListaOznaczenZCalychKodow) {
    struct Przypadek {
        const char* rodzaj;
        const char* kody;
        const char* typ;
        const char* lista;
    };
    const Przypadek przypadki[] = {
        {"FVSN", " GTU_12 MPP", "0", "<GTU>GTU_12</GTU><GTU>MPP</GTU>"},
        {"FVSN", " MPP GTU_12 GTU_01", "0", "<GTU>GTU_01</GTU><GTU>GTU_12</GTU><GTU>MPP</GTU>"},
        {"FVSN", " B_MPV_PROWIZJA", "0", "<GTU>B_MPV_PROWIZJA</GTU>"},  // RO tylko jako cały kod
        {"FVSN", " B_SPV_DOSTAWA", "0", "<GTU>B_SPV_DOSTAWA</GTU>"},
        {"FVSN", " RO FP", "1", ""},
        {"FVSN", " MK", "0", ""},
        {"KFVSN", " wew", "3", ""},
        {"FVZT", " FP", "0", ""},
        {"FVZT", " VAT_RR", "2", ""},
        {"KFVZK", " MK WEW", "1", ""},
        {"FVZK", " IMP TT_WNT I_63 EE SW", "0",
         "<GTU>SW</GTU><GTU>EE</GTU><GTU>TT_WNT</GTU><GTU>I_63</GTU><GTU>IMP</GTU>"},
    };
    // Emptying these two kinds' JPK token settings means the codes come only from the documents.
    ustawienia.FVZT_JPKV7 = ustawienia.KFVSN_JPKV7 = "";
    for (const auto& p : przypadki) {
        Dokument d = dokumentPrzykladowy(p.rodzaj, "F", "20240301", "", "", {"", "", "", "", "", "", "", "", "", ""});
        d.kodyJPKV7 = p.kody;
        d.sumaBrutto = 1;
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));
    const std::string xml = plik();
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        EXPECT_EQ(wartosc(xml, "TYP_DOK", i), przypadki[i].typ) << przypadki[i].rodzaj << przypadki[i].kody;
        EXPECT_EQ(wartosc(xml, "LISTA_GTU", i), przypadki[i].lista) << przypadki[i].rodzaj << przypadki[i].kody;
    }
}

TEST_F(EksportSuperKsiega, KontoOpisTypVatIKorektaKazdegoRodzaju) {
    struct Przypadek {
        const char* rodzaj;
        const char* konto;
        const char* opis;
        const char* typVat;
        const char* korekta;
    };
    const Przypadek przypadki[] = {
        {"FVZT", "K-FVZT", "faktura zakupu", "4", "0"},
        {"KFVZT", "K-KFVZT", "korekta f. zakupu", "4", "1"},
        {"FVZK", "K-FVZK", "faktura zakupu", "4", "0"},
        {"KFVZK", "K-KFVZK", "korekta f. zakupu", "4", "1"},
        {"FVSF", "K-FVSF", "faktura sprzedaży", "0", "0"},
        {"KFVSF", "K-KFVSF", "korekta f. sprzed.", "0", "1"},
        {"FVSN", "K-FVSN", "faktura sprzedaży", "0", "0"},
        {"KFVSN", "K-KFVSN", "korekta f. sprzed.", "0", "1"},
        {"RDF", "K-RDF", "raporty fiskalne", "0", "0"},
        {"SMRDF", "K-SMRDF", "raporty fiskalne", "0", "0"},
        {"MZKRFoFVS", "K-MZKRFoFVS", "korekta rap. fisk.", "0", "1"},
    };
    ustawienia.FVZT_kategoria = "K-FVZT", ustawienia.KFVZT_kategoria = "K-KFVZT";
    ustawienia.FVZK_kategoria = "K-FVZK", ustawienia.KFVZK_kategoria = "K-KFVZK";
    ustawienia.FVSF_kategoria = "K-FVSF", ustawienia.KFVSF_kategoria = "K-KFVSF";
    ustawienia.FVSN_kategoria = "K-FVSN", ustawienia.KFVSN_kategoria = "K-KFVSN";
    ustawienia.RDF_kategoria = "K-RDF", ustawienia.SMRDF_kategoria = "K-SMRDF";
    ustawienia.MZKRFoFVS_kategoria = "K-MZKRFoFVS";
    ustawienia.FVSF_tylkoNIP = "0";
    // Zestawienia powstają z RDF i FVSF i stoją po dokumentach, jak w tabeli.
    for (const auto& p : przypadki) {
        // Summary rows are produced by the export after the documents, so their table rows stay in
        // the expected list without input documents.
        if (std::string(p.rodzaj) == "SMRDF" || std::string(p.rodzaj) == "MZKRFoFVS") continue;
        Dokument d = dokumentPrzykladowy(p.rodzaj, "F", "20240301", "", "", {"K", "K", "", "", "", "", "", "", "", ""});
        d.sumaBrutto = 1;
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));
    const std::string xml = plik();
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const Przypadek& p = przypadki[i];
        SCOPED_TRACE(p.rodzaj);
        EXPECT_EQ(wartosc(xml, "SYMBOL_KONTA", i), p.konto);
        EXPECT_EQ(wartosc(xml, "OPIS", i), p.opis);
        EXPECT_EQ(wartosc(xml, "TYP_VAT", i), p.typVat);
        EXPECT_EQ(wartosc(xml, "KOREKTA", i), p.korekta);
    }
    // One position past the table the helper returns "<brak>", which means no extra account
    // element was written.
    EXPECT_EQ(wartosc(xml, "SYMBOL_KONTA", std::size(przypadki)), "<brak>");
}

// Każda kwota dokumentu pochodzi z własnego pola; 3%, VAT 0%, VAT ZW i VAT NP nie są zapisywane.
TEST_F(EksportSuperKsiega, KwotyWszystkichStawek) {
    Dokument d = dokumentPrzykladowy("FVSN", "F", "20240301", "", "", {"K", "K", "", "", "", "", "", "", "", ""});
    // 123.5 is written as "123,500000": a decimal comma and six places. Fields the document does
    // not fill are written as a bare "0".
    d.sumaBrutto = 123.5;
    d.netto23 = 1, d.VAT23 = 2, d.brutto23 = 3;
    d.netto22 = 4, d.VAT22 = 5, d.brutto22 = 6;
    d.netto8 = 7, d.VAT8 = 8, d.brutto8 = 9;
    d.netto7 = 10, d.VAT7 = 11, d.brutto7 = 12;
    d.netto5 = 13, d.VAT5 = 14, d.brutto5 = 15;
    d.netto3 = 16, d.VAT3 = 17, d.brutto3 = 18;
    d.netto0 = 19, d.VAT0 = 20, d.brutto0 = 21;
    d.nettoZW = 22, d.VATZW = 23, d.bruttoZW = 24;
    // The NP net is negative to show that its sign is kept in `NET_NP0`.
    d.nettoNP = -25.5, d.VATNP = 26, d.bruttoNP = 27;
    *wczytaneDokumenty = {d};

    ASSERT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia));

    const std::string xml = plik();
    // Only the span from `<BRUTTO>` up to `<KONTO_UE>` is compared, so both tags must exist.
    const std::size_t od = xml.find("<BRUTTO>"), doKonca = xml.find("<KONTO_UE>");
    ASSERT_NE(od, std::string::npos);
    ASSERT_NE(doKonca, std::string::npos);
    EXPECT_EQ(xml.substr(od, doKonca - od),
              "<BRUTTO>123,500000</BRUTTO>\r\n<NET_23>1,000000</NET_23>\r\n<VAT_23>2,000000</VAT_23>\r\n"
              "<NET_8>7,000000</NET_8>\r\n<VAT_8>8,000000</VAT_8>\r\n<NET_5>13,000000</NET_5>\r\n"
              "<VAT_5>14,000000</VAT_5>\r\n<NET_22>4,000000</NET_22>\r\n<VAT_22>5,000000</VAT_22>\r\n"
              "<NET_7>10,000000</NET_7>\r\n<VAT_7>11,000000</VAT_7>\r\n<NET_0>19,000000</NET_0>\r\n"
              "<NET_ZWOLN>22,000000</NET_ZWOLN>\r\n<NET_BO>0</NET_BO>\r\n<NET_DOD1>0</NET_DOD1>\r\n"
              "<VAT_DOD1>0</VAT_DOD1>\r\n<NET_DOD2>0</NET_DOD2>\r\n<VAT_DOD2>0</VAT_DOD2>\r\n"
              "<NET_DOD3>0</NET_DOD3>\r\n<VAT_DOD3>0</VAT_DOD3>\r\n<NET_NP1>0</NET_NP1>\r\n"
              "<NET_NP0>-25,500000</NET_NP0>\r\n");
}

// The third argument sets the base name, giving "ZS_rejestr.xml". The retail contractor fills
// unused elements with a single space and the NIP with "brak".
TEST_F(EksportSuperKsiega, BezDokumentowNaglowekIKontrahentDetalicznyOrazBladZapisu) {
    ustawienia.eksportujKNTR = ustawienia.eksportujMZRD = "0";
    EXPECT_TRUE(EksportSUPERKSIEGA::generuj(ustawienia, nullptr, "rejestr"));
    EXPECT_EQ(plikWFolderze("ZS_rejestr.xml"),
              "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\r\n<Wymiana>\r\n<INFO>\r\n"
              "<PolskieZnaki>Windows-1250</PolskieZnaki>\r\n<TypKsiegowosci>kpir</TypKsiegowosci>\r\n"
              "<DataUtworzenia>20240131</DataUtworzenia>\r\n<GodzinaUtworzenia>0905</GodzinaUtworzenia>\r\n"
              "</INFO>\r\n<KONTRAHENCI>\r\n<Kontrahent>\r\n<SYMBOL>Sprzedaż detaliczna</SYMBOL>\r\n<TYP> </TYP>\r\n"
              "<MP>0</MP>\r\n<PREFIXNIP> </PREFIXNIP>\r\n<NIP>brak</NIP>\r\n"
              "<NAZWA_SKR>Sprzedaż detaliczna</NAZWA_SKR>\r\n<NAZWA_1>Sprzedaż detaliczna</NAZWA_1>\r\n"
              "<NAZWA_2></NAZWA_2>\r\n<KOD_POCZT></KOD_POCZT>\r\n<MIASTO></MIASTO>\r\n<ADRES></ADRES>\r\n"
              "<BANK> </BANK>\r\n<KONTO> </KONTO>\r\n<NOTATKI> </NOTATKI>\r\n<MAIL> </MAIL>\r\n"
              "<UPOWAZNIONY> </UPOWAZNIONY>\r\n<CENNIK> </CENNIK>\r\n<RABAT> </RABAT>\r\n<TERMIN> </TERMIN>\r\n"
              "<FORMA_PLATN>0</FORMA_PLATN>\r\n</Kontrahent>\r\n</KONTRAHENCI>\r\n<DOKUMENTY>\r\n</DOKUMENTY>\r\n"
              "</Wymiana>\r\n");
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));

    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    EXPECT_FALSE(EksportSUPERKSIEGA::generuj(ustawienia, nullptr, "rejestr"));
    // Even when writing fails, the output path is still set, inside the missing folder and with
    // the prefix.
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\brak\\ZS_rejestr.xml");
    EXPECT_TRUE(op.komunikaty.empty());
}

}  // namespace
