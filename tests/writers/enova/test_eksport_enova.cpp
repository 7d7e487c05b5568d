// Eksport E04 (enova365 XML): plik wzorcowy bajt w bajt i przez xmllint, ostrzeżenia i cięcie danych
// kontrahentów, zamiany znaków XML, relacje procedur z całych kodów, formy płatności i terminy, dokument
// walutowy (rejestr, kraj wydania, kwoty w walucie), odwołania do kontrahentów, pusty rejestr, tabela krajów.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/platforma.h"
#include "settings/c4_exp_ust_enova.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/enova/eksport_enova.h"
#include "model/lista_dokumentow.h"

namespace {

using testy::DaneKontrahenta;
using testy::dokumentPrzykladowy;

// Default contractor for tests that only care about the document: key, symbol and both names are
// "A", and address and NIP are empty, so it never triggers a length warning.
const DaneKontrahenta KONTRAHENT_A{"A", "A", "A", "A", "", "", "", "", "", ""};

// Tests use names such as wczytaneDokumenty, bazaKontrahentow, op, katalog, wartosc and fikstura
// unqualified, reaching the loaded document list, the contractor base, the message log, the
// working folder and the XML lookup helpers through SrodowiskoEksportu and the included helpers.
class EksportEnova : public testy::SrodowiskoEksportu {
protected:
    // Enables every document kind the tests export, plus payment generation, the full payment-form
    // mapping and automatic trimming. A test that needs the opposite overwrites the single setting
    // afterwards, for example wyborAUTOOBETNIJDANETEKSTOWE = "0".
    EksportEnova() {
        wlacz(ustawienia, {"FVZT_decyzja", "KFVZT_decyzja", "FVZK_decyzja", "KFVZK_decyzja", "FVSF_decyzja",
                           "KFVSF_decyzja", "FVSN_decyzja", "KFVSN_decyzja", "RDF_decyzja", "FVSWALOPL_decyzja",
                           "KFVSWALOPL_decyzja", "FVSWALNP_decyzja", "KFVSWALNP_decyzja", "FVSWALZEROP_decyzja",
                           "KFVSWALZEROP_decyzja", "FVZWAL_decyzja", "KFVZWAL_decyzja", "generujPlatnosci",
                           "wyborFORMYPLATNOSCI", "wyborAUTOOBETNIJDANETEKSTOWE"});
    }
    // Name used when generuj gets no file name of its own. The empty-register test passes "enova"
    // and reads enova.xml instead.
    std::string plik() { return plikWFolderze("Plik_wyjściowy.xml"); }
    // Runs the export and returns the XML text. The checks are EXPECTs, not ASSERTs, so a failed
    // export or a failed xmllint run still lets the test go on with whatever file text exists.
    std::string generujIPrzeczytaj() {
        EXPECT_TRUE(EksportENOVA::generuj(ustawienia));
        const std::string xml = plik();
        // An empty xmllint error string means the file is well-formed. The hostile-bytes test
        // relies on this as its only check.
        EXPECT_EQ(testy::bledyXmllint(xml), "");
        return xml;
    }
    // Numbers the document F/1 and dates its issue 2024-03-01, which becomes the payment-term
    // fallback. The gross goes into both the total and the 23% column, so the document has one 23%
    // element unless a test zeroes brutto23.
    Dokument dokument(const char* rodzaj, double brutto, const DaneKontrahenta& k = KONTRAHENT_A) {
        Dokument d = dokumentPrzykladowy(rodzaj, "F/1", "20240301", "", "", k);
        d.sumaBrutto = d.brutto23 = brutto;
        return d;
    }
    // Restarts the search one byte after each hit, so overlapping matches are counted too: "aa" in
    // "aaa" gives 2.
    static std::size_t ile(const std::string& xml, const std::string& tekst) {
        std::size_t n = 0;
        for (std::size_t p = xml.find(tekst); p != std::string::npos; p = xml.find(tekst, p + 1)) ++n;
        return n;
    }

    // Settings passed to every generuj call; gtest builds a new fixture for each test, so changes
    // never leak between tests.
    c4_Exp_Ust_ENOVA ustawienia;
};

// Whole-file comparison with a stored fixture. The four documents are given out of date order, and
// each takes a different branch: purchase, sale, daily report and foreign purchase.
TEST_F(EksportEnova, RejestrJakWzorzec) {
    // Zakup z GTU_01 i MPP, sprzedaż z WSTO_EE, raport dobowy, zakup walutowy z Niemiec; płatności włączone.
    Dokument fvzt = dokumentPrzykladowy("FVZT", "FZ/1/2024", "20240305", "20240319", "przelew",
                                        {"HURT", "HURT", "Hurtownia", "Hurtownia Leków & Syn", "Polna", "3", "12",
                                         "60-100", "Poznań", "781-176-76-96"});
    // A sale date that differs from the issue date, so both dates reach the file.
    fvzt.dataSprzedazy = "20240304";
    // JPK codes are a space-separated list with a leading space; GTU_01 and MPP must both be
    // recognised in it.
    fvzt.kodyJPKV7 = " GTU_01 MPP";
    fvzt.netto23 = 100, fvzt.VAT23 = 23, fvzt.brutto23 = 123, fvzt.nettoZW = 50, fvzt.bruttoZW = 50;
    testy::sumyDokumentu(fvzt, 150, 23, 173, 0);

    Dokument fvsf = dokumentPrzykladowy("FVSF", "FV/2/2024", "20240315", "", "karta",
                                        {"BETA", "BETA", "Beta", "Beta <Serwis> Jan Nowak", "Rynek", "1", "", "31-042",
                                         "Kraków", "PL6770065406"});
    fvsf.krajKontrahenta = "PL";
    fvsf.kodyJPKV7 = " WSTO_EE";
    fvsf.netto8 = 100, fvsf.VAT8 = 8, fvsf.brutto8 = 108;
    testy::sumyDokumentu(fvsf, 100, 8, 108, 108);

    Dokument rdf = dokumentPrzykladowy("RDF", "RD/1/2024", "20240331", "", "gotówka",
                                       {"", "", "", "", "", "", "", "", "", ""});
    rdf.kodyJPKV7 = " MPP";
    rdf.netto23 = 1000, rdf.VAT23 = 230, rdf.brutto23 = 1230, rdf.netto0 = 10, rdf.brutto0 = 10;
    testy::sumyDokumentu(rdf, 1010, 230, 1240, 1240);

    Dokument fvzwal = dokumentPrzykladowy("FVZWAL", "FV-DE/4", "20240320", "20240410", "przelew",
                                          {"MULLER", "MULLER", "Müller", "Müller GmbH", "Hauptstraße", "7", "",
                                           "10115", "Berlin", "DE123456789"});
    fvzwal.rodzTrans = "ZAGR";
    fvzwal.dataSprzedazy = "20240318";
    fvzwal.krajKontrahenta = "Niemcy";
    fvzwal.kodyJPKV7 = " MPP";
    fvzwal.waluta = "EUR";
    fvzwal.sumaBrutto_WWalucie = 100;
    fvzwal.nettoNP = 430, fvzwal.bruttoNP = 430;
    testy::sumyDokumentu(fvzwal, 430, 0, 430, 0);

    *wczytaneDokumenty = {fvzwal, fvzt, fvsf, rdf};
    // Fingerprint taken before the export and compared after it to show the documents come back
    // unchanged.
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    const std::string xml = generujIPrzeczytaj();

    // The output path is the working folder plus the file name, joined with a Windows backslash.
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.xml");
    EXPECT_EQ(xml, fikstura("enova/rejestr.xml"));
    // No field in these documents exceeds a length limit, so no message is raised.
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed) << "eksport tylko czyta dokumenty";
}

// The KNTR and MZRD CSV files must match fixtures that are shared by name with the other
// exporters, for the same sample register, base and settings.
TEST_F(EksportEnova, PlikiPomocniczeJakWPozostalychEksportach) {
    *wczytaneDokumenty = testy::rejestrPrzykladowy();
    testy::bazaPrzykladowa(*bazaKontrahentow);
    testy::ustawieniaPrzykladowe(ustawienia);
    generujIPrzeczytaj();
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("rejestr_przykladowy/kntr.csv"));
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"), fikstura("rejestr_przykladowy/mzrd.csv"));
}

// Kontrahent z każdym polem za długim (ulica 61 bajtów UTF-8, z "ą" na granicy 50. bajtu).
const std::string ULICA = "A" + std::string(30, '\xB9');  // "ą" w Windows-1250
// UTF-8 form of ULICA. Each Windows-1250 byte 0xB9 becomes C4 85, so "A" plus 30 letters grows to
// 61 bytes. XML is compared against this because the exporter writes UTF-8.
const std::string ULICA_UTF8 = "A" + [] {
    std::string t;
    for (int i = 0; i < 30; ++i) t += "\xC4\x85";
    return t;
}();

// With trimming off, each over-long field raises one modal warning and is still written in full.
TEST_F(EksportEnova, OstrzezeniaOZbytDlugichPolachBezPrzycinania) {
    ustawienia.wyborAUTOOBETNIJDANETEKSTOWE = "0";
    // 21 bytes, one over the 20-byte symbol limit.
    const std::string symbol(21, 'S');
    wczytaneDokumenty->dodaj(dokument(
        "FVSN", 1, {"K", symbol.c_str(), "N", "Nazwa & syn", ULICA.c_str(), "1234567890", "12345678901",
                    "12-345-6789", "Miasto o bardzo długiej nazwie", ""}));

    const std::string xml = generujIPrzeczytaj();

    // Every warning ends with the same advice after a blank line.
    const std::string koniec =
        "\r\n\r\nWróć do opcji SYNCHRONIZACJA/POPRAWA KONTRAHENTÓW w konwerterze i skróć długość tekstu lub zaznacz "
        "w ustawieniach automatyczne przycinanie danych kontrahentów";
    // Contractor identity as it appears in the warnings. The name keeps a raw "&" because messages
    // are not XML.
    const std::string kto = symbol + " \r\nnazwa: Nazwa & syn";
    // Warnings come in this order: street, building, local, city, then symbol. The postal code
    // "12-345-6789" raises no warning, although trimming cuts it to 10 bytes in the next test.
    const std::vector<std::string> oczekiwane = {
        "Ulica w adresie konrahenta \r\nsymbol: " + kto + " \r\njest zbyt długa. Maksymalna długość to 50 znaków." +
            koniec,
        "Numer budnku w adresie konrahenta \r\nsymbol: " + kto +
            " \r\njest zbyt długi. Maksymalna długość to 9 znaków." + koniec,
        "Numer lokalu w adresie konrahenta \r\nsymbol: " + kto +
            " \r\njest zbyt długi. Maksymalna długość to 10 znaków." + koniec,
        "Miejscowość w adresie konrahenta \r\nsymbol: " + kto +
            " \r\njest zbyt długa. Maksymalna długość to 26 znaków." + koniec,
        "Symbol/kod kontrahenta " + symbol + "\r\njest zbyt długi. Maksymalna długość to 20 znaków." + koniec,
    };
    // ASSERT rather than EXPECT because the loop below indexes komunikaty up to the expected size.
    ASSERT_EQ(op.komunikaty.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        EXPECT_EQ(op.komunikaty[i].tekst, oczekiwane[i]) << i;
        EXPECT_EQ(op.komunikaty[i].tytul, "UWAGA!");
        EXPECT_EQ(op.komunikaty[i].flagi, 0x30u | 0x2000u);  // ostrzeżenie, OK, modalne zadania
        EXPECT_EQ(op.komunikaty[i].wlasciciel, nullptr);
    }
    // Bez przycinania wszystko w całości.
    EXPECT_EQ(wartosc(xml, "Kod"), symbol);
    EXPECT_NE(xml.find("key=\"Kod=" + symbol + "\""), std::string::npos);
    EXPECT_EQ(wartosc(xml, "Ulica"), ULICA_UTF8);
    EXPECT_EQ(wartosc(xml, "NrDomu"), "1234567890");
    EXPECT_EQ(wartosc(xml, "NrLokalu"), "12345678901");
    EXPECT_EQ(wartosc(xml, "KodPocztowyS"), "12-345-6789");
    // The city's Windows-1250 "ł" is written as its UTF-8 bytes C5 82, and the city is kept whole.
    EXPECT_EQ(wartosc(xml, "Miejscowosc"), "Miasto o bardzo d\xC5\x82ugiej nazwie");
}

// Trimming is on from the fixture. Fields are cut at byte limits, but a cut never leaves half a
// character, and trimming raises no warnings.
TEST_F(EksportEnova, PrzycinanieBezOstrzezenINigdyWSrodkuZnaku) {
    // Cutting at 20 bytes would split the two-byte "ś", so the symbol falls back to 19 'S'.
    const std::string symbol = std::string(19, 'S') + "\x9C";  // 21 bajtów UTF-8, "ś" od 20. bajtu
    wczytaneDokumenty->dodaj(dokument(
        "FVSN", 1, {"K", symbol.c_str(), "N", "N", ULICA.c_str(), "1234567890", "12345678901", "12-345-6789",
                    "Miasto o bardzo długiej nazwie", ""}));

    const std::string xml = generujIPrzeczytaj();

    EXPECT_TRUE(op.komunikaty.empty());
    // The key attribute carries the trimmed symbol as well, so the key and the Kod element agree.
    EXPECT_EQ(wartosc(xml, "Kod"), std::string(19, 'S'));
    EXPECT_NE(xml.find("key=\"Kod=" + std::string(19, 'S') + "\""), std::string::npos);
    // "A" plus 24 two-byte letters is 49 bytes. A 50th byte would be the first half of the 25th
    // letter.
    EXPECT_EQ(wartosc(xml, "Ulica"), ULICA_UTF8.substr(0, 49)) << "50. bajt to początek \"ą\": 49 bajtów";
    EXPECT_EQ(wartosc(xml, "NrDomu"), "123456789");
    EXPECT_EQ(wartosc(xml, "NrLokalu"), "1234567890");
    // Limits shown by the cuts: building 9, local 10, postal code 10 bytes.
    EXPECT_EQ(wartosc(xml, "KodPocztowyS"), "12-345-678");
    EXPECT_EQ(wartosc(xml, "Poczta"), "Miasto o bardzo d\xC5\x82ugiej nazwie") << "poczta zawsze cała";
    // 26 bytes: "Miasto o bardzo d" is 17, "ł" adds 2 and "ugiej n" adds 7.
    EXPECT_EQ(wartosc(xml, "Miejscowosc"), "Miasto o bardzo d\xC5\x82ugiej n");
}

// Limits count UTF-8 bytes after conversion, not characters. A letter that becomes two bytes
// counts twice.
TEST_F(EksportEnova, GraniceDlugosciLiczaBajtyUtf8) {
    ustawienia.wyborAUTOOBETNIJDANETEKSTOWE = "0";
    struct Przypadek {
        std::string symbol;
        std::string ulica;
        std::size_t komunikatow;
    };
    // Case 1 sits exactly at both limits, so no warning. Case 2 has a symbol one byte over. Case 3
    // has a symbol of 19 + 2 = 21 bytes and a street of 25 × 2 = 50 bytes, so only the symbol
    // warns. Case 4 has a street of 26 × 2 = 52 bytes.
    const Przypadek przypadki[] = {
        {std::string(20, 'S'), std::string(50, 'u'), 0},
        {std::string(21, 'S'), std::string(50, 'u'), 1},
        {std::string(19, 'S') + "\xB3", std::string(25, '\xB3'), 1},  // symbol 21 bajtów; ulica 50 bajtów
        {std::string(20, 'S'), std::string(26, '\xB3'), 1},           // ulica 52 bajty
    };
    for (const Przypadek& p : przypadki) {
        *wczytaneDokumenty = {dokument("FVSN", 1, {"K", p.symbol.c_str(), "N", "N", p.ulica.c_str(), "", "", "", "", ""})};
        // Messages pile up across exports, so each case starts from an empty log.
        op.komunikaty.clear();
        generujIPrzeczytaj();
        EXPECT_EQ(op.komunikaty.size(), p.komunikatow) << p.symbol << " " << p.ulica;
    }
}

TEST_F(EksportEnova, TekstyZeZnakamiXmlSaZamienianeBezStrat) {
    Dokument d = dokument("FVSN", 1, {"K&<\"", "S&\"<>", "N", "A&B <C> \"D\" \x96 \x84x\x94", "Ul. <1>", "", "", "",
                                      "", "PL-12/3"});
    d.numerDok = "F&<1>";
    d.dataWystawienia = "2024&<01";
    d.waluta = "E&R";
    d.kodyJPKV7 = " mpp";
    wczytaneDokumenty->dodaj(d);

    const std::string xml = generujIPrzeczytaj();

    // Inside the key attribute the double quote becomes &quot;, while element content keeps it
    // raw. &, < and > are escaped in both.
    EXPECT_NE(xml.find("key=\"Kod=S&amp;&quot;&lt;&gt;\""), std::string::npos);
    EXPECT_EQ(wartosc(xml, "Kod"), "S&amp;\"&lt;&gt;");
    // Bytes above 0x7F become three-byte UTF-8 sequences here, next to the XML escapes, and no
    // character is dropped.
    EXPECT_EQ(wartosc(xml, "Nazwa"), "A&amp;B &lt;C&gt; \"D\" \xE2\x80\x93 \xE2\x80\x9Ex\xE2\x80\x9D");
    EXPECT_EQ(wartosc(xml, "Ulica"), "Ul. &lt;1&gt;");
    // NIP keeps digits only: "PL-12/3" gives "123".
    EXPECT_EQ(wartosc(xml, "NIP"), "123");
    EXPECT_EQ(wartosc(xml, "NumerDokumentu"), "F&amp;&lt;1&gt;");
    // Dashes go in after the 4th and 6th characters before escaping: "2024&<01" becomes
    // "2024-&<-01", then "2024-&amp;&lt;-01".
    EXPECT_EQ(wartosc(xml, "DataDokumentu"), "2024-&amp;&lt;-01");
    // The second Opis repeats the document number with the same escaping.
    EXPECT_EQ(wartosc(xml, "Opis", 1), "F&amp;&lt;1&gt;");
    // Lowercase " mpp" still yields exactly one procedure relation, and its procedure number is
    // 0026.
    EXPECT_EQ(ile(xml, "<RelProceduraVAT "), 1u);
    EXPECT_NE(xml.find("<Procedura>00000000-0001-0044-0026-000000000000</Procedura>"), std::string::npos);
}

// A code produces relations only when it matches a whole code, ignoring case. " ee" matches, while
// "MPPX" and "GTU_1" do not. An RDF document gets no relations even with matching codes.
TEST_F(EksportEnova, RelacjeProcedurZCalychKodow) {
    struct Przypadek {
        const char* rodzaj;
        const char* kody;
        std::vector<std::string> procedury;
    };
    // Procedure numbers expected after each document, in file order. One document may get several,
    // as with the four for " MPP GTU_13 GTU_01 TP".
    const Przypadek przypadki[] = {
        {"FVSF", " WSTO_EE", {"0035"}},
        {"FVSN", " ee", {"0023"}},
        {"KFVSF", " B_SPV_DOSTAWA", {"0022"}},
        {"KFVSN", " B_MPV_PROWIZJA", {"0020"}},
        {"FVSF", " SW", {"0029"}},
        {"FVSF", " MPP GTU_13 GTU_01 TP", {"0001", "0013", "0026", "0030"}},
        {"FVZT", " MPP GTU_01 IMP", {"0033", "0034"}},
        {"KFVZK", " WEW MK VAT_RR", {"0017", "0018", "0019"}},
        {"FVSF", " WEW", {"0016"}},
        {"RDF", " MPP GTU_01", {}},
        {"FVSF", " MPPX GTU_1", {}},
    };
    for (const Przypadek& p : przypadki) {
        Dokument d = dokument(p.rodzaj, 1);
        d.kodyJPKV7 = p.kody;
        wczytaneDokumenty->dodaj(d);
    }
    const std::string xml = generujIPrzeczytaj();

    // Relacje stoją za swoim dokumentem, numerowane po kolei przez cały plik.
    std::size_t r = 0;
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        // Ledger documents are numbered from 1 in input order.
        const std::string dokument = "DokEwidencji_" + std::to_string(i + 1);
        const std::size_t poczatek = xml.find(dokument + "\">");
        // After the last document there is no further DokEwidencji. find then returns npos, and
        // substr takes the rest of the file.
        const std::size_t koniec = xml.find("<DokEwidencji ", poczatek);
        const std::string odcinek = xml.substr(poczatek, koniec - poczatek);
        SCOPED_TRACE(std::string(przypadki[i].rodzaj) + przypadki[i].kody);
        // The count must match exactly, so a relation attached to the neighbouring document fails
        // here.
        ASSERT_EQ(ile(odcinek, "<RelProceduraVAT "), przypadki[i].procedury.size());
        std::size_t p = 0;
        for (const std::string& numer : przypadki[i].procedury) {
            ++r;
            // Exact serialisation, including the CRLFs and the single space before Dokument.
            const std::string oczekiwana = "<RelProceduraVAT id=\"RelProceduraVAT_" + std::to_string(r) +
                                           "\" business=\"false\">\r\n <Dokument>" + dokument +
                                           "</Dokument>\r\n<Procedura>00000000-0001-0044-" + numer +
                                           "-000000000000</Procedura>\r\n</RelProceduraVAT>\r\n";
            // Each search starts after the previous match, so relations must appear in the listed
            // order.
            p = odcinek.find(oczekiwana, p);
            ASSERT_NE(p, std::string::npos) << numer;
            p += oczekiwana.size();
        }
    }
}

TEST_F(EksportEnova, SposobZaplatyIKierunek) {
    struct Przypadek {
        const char* forma;
        const char* pelna;      // wyborFORMYPLATNOSCI "1"
        const char* uproszczona;  // "0"
    };
    const char* GOTOWKA = "00000000-0003-0004-0001-000000000000";
    const char* PRZELEW = "00000000-0003-0004-0002-000000000000";
    // With "1" each form maps to its own method. With "0" only cash stays cash, and every other
    // form becomes transfer, including unknown "barter" and the empty form. Short forms such as
    // "g", "p" and "KK" are recognised.
    const Przypadek przypadki[] = {
        {"Gotówka", GOTOWKA, GOTOWKA},
        {"g", GOTOWKA, GOTOWKA},
        {"", PRZELEW, PRZELEW},
        {"p", PRZELEW, PRZELEW},
        {"karta", "00000000-0003-0004-0003-000000000000", PRZELEW},
        {"KK", "00000000-0003-0004-0003-000000000000", PRZELEW},
        {"czek", "00000000-0003-0004-0004-000000000000", PRZELEW},
        {"za pobraniem", "791a9f49-14e5-473c-a5cf-23a50688f9c3", PRZELEW},
        {"przekaz pocztowy", "e2c91224-77e5-4ecd-8a49-5ef2d07e0ce8", PRZELEW},
        {"split payment", "00000000-0003-0004-0005-000000000000", PRZELEW},
        {"kredyt kupiecki", "e3b133d8-bdf4-4374-831e-f5827fe97729", PRZELEW},
        {"zaliczenie", "e6fbd4c3-df8a-40c5-b054-1ca23dfc92fb", PRZELEW},
        {"barter", PRZELEW, PRZELEW},
    };
    for (const char* wybor : {"1", "0"}) {
        ustawienia.wyborFORMYPLATNOSCI = wybor;
        // Drops the first pass's documents so that lookup indexes start from zero again.
        wczytaneDokumenty->clear();
        for (const Przypadek& p : przypadki) {
            Dokument d = dokument("FVSN", 1);
            d.formaPlatnosci = p.forma;
            wczytaneDokumenty->dodaj(d);
        }
        const std::string xml = generujIPrzeczytaj();
        for (std::size_t i = 0; i < std::size(przypadki); ++i)
            EXPECT_EQ(wartosc(xml, "SposobZaplaty", i),
                      std::string(wybor) == "1" ? przypadki[i].pelna : przypadki[i].uproszczona)
                << wybor << " " << przypadki[i].forma;
    }

    // Kierunek idzie za znakiem sumy brutto, kwota bez znaku.
    *wczytaneDokumenty = {dokument("KFVZT", -12.5), dokument("FVZK", 3), dokument("KFVSN", -4), dokument("FVSF", 5)};
    // Direction depends on the document side and the sign. A purchase with a positive sum is
    // Rozchod and a negative one Przychod; a sale is the reverse. Kwota and KwotaKsiegi are
    // absolute with two decimals, while Wartosc keeps the sign.
    const std::string xml = generujIPrzeczytaj();
    const char* kierunki[] = {"Przychod", "Rozchod", "Rozchod", "Przychod"};
    const char* kwoty[] = {"12.50", "3.00", "4.00", "5.00"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(wartosc(xml, "Kierunek", i), kierunki[i]);
        EXPECT_EQ(wartosc(xml, "Kwota", i), kwoty[i]);
        EXPECT_EQ(wartosc(xml, "KwotaKsiegi", i), kwoty[i]);
    }
    EXPECT_EQ(wartosc(xml, "Wartosc", 0), "-12.50 PLN");
}

TEST_F(EksportEnova, TerminPlatnosciIBezPlatnosci) {
    const char* terminy[] = {"20240315", "2024-03-15", "", "20240301", "20240229", "2024031"};
    // Only the plain 8-digit date is used, giving 2024-03-15. The dashed form, empty, 7-digit and
    // earlier-than-issue values all fall back to the issue date 2024-03-01, and equal dates give
    // the same result.
    const char* oczekiwane[] = {"2024-03-15", "2024-03-01", "2024-03-01", "2024-03-01", "2024-03-01", "2024-03-01"};
    for (const char* t : terminy) {
        Dokument d = dokument("FVSN", 1);
        d.terminZaplaty = t;
        wczytaneDokumenty->dodaj(d);
    }
    std::string xml = generujIPrzeczytaj();
    for (std::size_t i = 0; i < std::size(terminy); ++i) {
        EXPECT_EQ(wartosc(xml, "Termin", i), oczekiwane[i]) << terminy[i];
        EXPECT_EQ(wartosc(xml, "TerminPlanowany", i), oczekiwane[i]) << terminy[i];
    }

    // With payments off the Platnosci block disappears, and Wartosc is followed directly by the
    // contractor-data element.
    ustawienia.generujPlatnosci = "0";
    xml = generujIPrzeczytaj();
    EXPECT_EQ(ile(xml, "<Platnosci"), 0u);
    EXPECT_NE(xml.find("<Wartosc>1.00 PLN</Wartosc><Dane_kontrahent\xC3\xB3w>"), std::string::npos);
}

TEST_F(EksportEnova, ElementyStawekINumeracja) {
    Dokument d = dokument("FVSN", 1);
    d.brutto23 = 0, d.netto23 = 5;   // brutto 0: bez elementu, choć netto nie jest zerem
    d.brutto5 = 0.001;               // element z 0.00
    d.bruttoNP = 7;                  // NP w dokumencie krajowym się nie pisze
    d.bruttoZW = 2, d.nettoZW = 2;
    Dokument tylkoNP = dokument("FVZT", 1);
    tylkoNP.brutto23 = 0, tylkoNP.bruttoNP = 1;
    *wczytaneDokumenty = {d, tylkoNP, dokument("FVSN", 2)};

    const std::string xml = generujIPrzeczytaj();

    // Three elements in total: 5% and ZW from the first document, none from the NP-only purchase,
    // and 23% from the last.
    EXPECT_EQ(ile(xml, "<ElemEwidencjiVATAkcyzy "), 3u);
    EXPECT_EQ(wartosc(xml, "DefinicjaStawki", 0), "00000000-0001-0003-0008-000000000000");
    EXPECT_EQ(wartosc(xml, "Brutto", 1), "0.00") << "element 5%";
    // Lp counts within one document; the 5% element is second in its document.
    EXPECT_EQ(wartosc(xml, "Lp", 1), "2");
    EXPECT_NE(xml.find("<Elementy></Elementy>"), std::string::npos) << "dokument tylko z NP";
    // Element ids run across the file, so this is the third element overall, while Lp restarts at
    // 1 under the third header.
    EXPECT_NE(xml.find("id=\"ElemEwidencjiVATAkcyzy_3\"><Naglowek>NagEwidencjiVATAkcyzy_3</Naglowek><Lp>1</Lp>"),
              std::string::npos);
}

TEST_F(EksportEnova, DokumentWalutowy) {
    struct Przypadek {
        const char* rodzaj;
        const char* kraj;
        const char* NIP;
        const char* definicja;
        const char* krajWydania;
    };
    // Id of PL, which KrajWydania falls back to when the country is not recognised. It matches the
    // PL entry in the country table test.
    const char* PL = "00000000-0001-0010-0183-000000000000";
    const Przypadek przypadki[] = {
        {"FVZWAL", "DE", "DE123", "00000000-0012-0003-0014-000000000000", "00000000-0001-0010-0093-000000000000"},
        {"FVZWAL", "DE", "", "00000000-0012-0003-0002-000000000000", "00000000-0001-0010-0093-000000000000"},
        {"KFVZWAL", "US", "123", "00000000-0012-0003-0002-000000000000", "00000000-0001-0010-0245-000000000000"},
        {"FVSWALZEROP", "Niemcy", "1", "00000000-0012-0003-0012-000000000000", "00000000-0001-0010-0093-000000000000"},
        {"KFVSWALZEROP", "NO", "1", "00000000-0012-0003-0001-000000000000", "00000000-0001-0010-0170-000000000000"},
        {"FVSWALNP", "Francja", "FR1", "00000000-0012-0003-0001-000000000000", "00000000-0001-0010-0084-000000000000"},
        {"FVSWALOPL", "de", "1", "00000000-0012-0003-0001-000000000000", PL},
        {"KFVSWALNP", "Atlantyda", "1", "00000000-0012-0003-0001-000000000000", PL},
    };
    for (const Przypadek& p : przypadki) {
        Dokument d = dokument(p.rodzaj, 430);
        // The whole gross goes into the 0% column, so each document has a single element.
        d.brutto23 = 0, d.netto0 = 400, d.brutto0 = 430;
        d.krajKontrahenta = p.kraj;
        d.NIP = p.NIP;
        d.waluta = "EUR";
        d.sumaBrutto_WWalucie = 100;
        wczytaneDokumenty->dodaj(d);
    }
    const std::string xml = generujIPrzeczytaj();
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        SCOPED_TRACE(std::string(przypadki[i].rodzaj) + " " + przypadki[i].kraj);
        // Each document writes three Definicja values (document, header, element), hence the index
        // 3 * i + miejsce.
        for (std::size_t miejsce = 0; miejsce < 3; ++miejsce)  // dokument, nagłówek, element
            EXPECT_EQ(wartosc(xml, "Definicja", 3 * i + miejsce), przypadki[i].definicja);
        // The country comes from a two-letter code or a Polish name. Lowercase "de" and
        // "Atlantyda" fall back to PL.
        EXPECT_EQ(wartosc(xml, "KrajWydania", i), przypadki[i].krajWydania);
        EXPECT_EQ(wartosc(xml, "Wartosc", i), "100.00 EUR");
        EXPECT_EQ(wartosc(xml, "Kwota", i), "100.00 EUR");
        EXPECT_EQ(wartosc(xml, "KwotaRozliczona", i), "0.00 EUR");
        // Brutto appears twice per document, in PLN. Wartosc and Kwota carry the 100 in the
        // document currency instead.
        EXPECT_EQ(wartosc(xml, "Brutto", 2 * i), "430.00 PLN");
        EXPECT_EQ(wartosc(xml, "Procent", i), "0%");
    }
    // No currency document writes KwotaKsiegi or procedure relations.
    EXPECT_EQ(ile(xml, "<KwotaKsiegi>"), 0u);
    EXPECT_EQ(ile(xml, "<RelProceduraVAT"), 0u);
    EXPECT_EQ(wartosc(xml, "Opis", 0), "Faktura zakupu zagraniczna");
    EXPECT_EQ(wartosc(xml, "Kolumna", 0), "ZakupTowar\xC3\xB3w");
    // Index 9 is the first Typ of the fourth document, the first sale in the list.
    EXPECT_EQ(wartosc(xml, "Typ", 3 * 3), "Sprzeda\xC5\xBC" "Ewidencja");
    EXPECT_EQ(wartosc(xml, "Kolumna", 3), "Sprzeda\xC5\xBC");
}

// Dokument listy walutowej bez danych walutowych (bez waluty albo z zerową sumą w walucie) ma wartość
// i płatność w PLN, jak faktura w PLN dla kontrahenta z zagranicy przeniesiona na listę walutową.
TEST_F(EksportEnova, DokumentWalutowyBezWalutyIKorekta) {
    // No currency is set, so the 100 in currency is ignored and the amounts are written in PLN.
    Dokument bezWaluty = dokument("FVSWALOPL", 430);
    bezWaluty.sumaBrutto_WWalucie = 100;
    bezWaluty.kodyJPKV7 = " GTU_01";
    // A negative purchase correction in USD: Wartosc is signed, Kwota is absolute, and the
    // direction becomes Przychod.
    Dokument korekta = dokument("KFVZWAL", -43);
    korekta.brutto23 = 0, korekta.bruttoNP = -43, korekta.nettoNP = -43;
    korekta.waluta = "USD";
    korekta.sumaBrutto_WWalucie = -10;
    // EUR with a zero sum in currency is also written in PLN, with the gross 5.
    Dokument zeroWWalucie = dokument("FVSWALNP", 5);
    zeroWWalucie.waluta = "EUR";
    Dokument wPLN = dokument("KFVSWALZEROP", -1000);
    wPLN.brutto23 = 0, wPLN.brutto0 = wPLN.netto0 = -1000;
    *wczytaneDokumenty = {bezWaluty, korekta, zeroWWalucie, wPLN};

    const std::string xml = generujIPrzeczytaj();

    EXPECT_EQ(wartosc(xml, "Wartosc", 0), "430.00 PLN");
    EXPECT_EQ(wartosc(xml, "Kwota", 0), "430.00 PLN");
    EXPECT_EQ(wartosc(xml, "KwotaRozliczona", 0), "0.00 PLN");
    EXPECT_EQ(wartosc(xml, "Wartosc", 1), "-10.00 USD");
    EXPECT_EQ(wartosc(xml, "Kwota", 1), "10.00 USD");
    EXPECT_EQ(wartosc(xml, "KwotaRozliczona", 1), "0.00 USD");
    EXPECT_EQ(wartosc(xml, "Kierunek", 1), "Przychod");
    EXPECT_EQ(wartosc(xml, "Procent", 1), "NP%");
    // The NP element itself stays in PLN, at -43.00.
    EXPECT_EQ(wartosc(xml, "Netto", 3), "-43.00") << "element NP w PLN";
    EXPECT_EQ(wartosc(xml, "Wartosc", 2), "5.00 PLN");
    EXPECT_EQ(wartosc(xml, "Kwota", 2), "5.00 PLN");
    EXPECT_EQ(wartosc(xml, "KwotaRozliczona", 2), "0.00 PLN");
    EXPECT_EQ(wartosc(xml, "Wartosc", 3), "-1000.00 PLN");
    EXPECT_EQ(wartosc(xml, "Kwota", 3), "1000.00 PLN");
    EXPECT_EQ(wartosc(xml, "KwotaRozliczona", 3), "0.00 PLN");
    EXPECT_EQ(wartosc(xml, "Kierunek", 3), "Rozchod");
    EXPECT_EQ(ile(xml, "<KwotaKsiegi>"), 0u);
    // GTU_01 on the first document yields no relation here either.
    EXPECT_EQ(ile(xml, "<RelProceduraVAT"), 0u);
}

TEST_F(EksportEnova, OdwolaniaDoKontrahentow) {
    // Dwa klucze z tymi samymi danymi: jeden element; numery od 0 w porządku danych.
    const DaneKontrahenta zet{"Z1", "ZET", "Z", "Zet", "", "", "", "", "", "1"};
    DaneKontrahenta zet2 = zet;
    zet2.klucz = "Z2";
    const DaneKontrahenta alfa{"Q", "ALFA", "A", "Alfa", "", "", "", "", "", "2"};
    // A document without a key falls back to the retail contractor.
    const DaneKontrahenta bezKlucza{"", "X", "X", "X", "", "", "", "", "", ""};
    *wczytaneDokumenty = {dokument("FVSN", 1, zet), dokument("FVSN", 1, zet2), dokument("FVZT", 1, alfa),
                          dokument("FVSN", 1, bezKlucza)};

    const std::string xml = generujIPrzeczytaj();

    // Three elements: ALFA, ZET written once for both keys, and the retail contractor, which is
    // always written.
    EXPECT_EQ(ile(xml, "<Kontrahent "), 3u);
    // Numbers follow symbol order: ALFA 0, "Sprzedaż detaliczna" 1, ZET 2.
    EXPECT_NE(xml.find("key=\"Kod=ALFA\" id=\"Kontrahent_0\""), std::string::npos);
    EXPECT_NE(xml.find("key=\"Kod=ZET\" id=\"Kontrahent_2\""), std::string::npos);
    EXPECT_NE(xml.find("key=\"Kod=Sprzeda\xC5\xBC detaliczna\" id=\"Kontrahent_1\""), std::string::npos);
    EXPECT_EQ(wartosc(xml, "Podmiot", 0), "Kontrahent_2");
    // The document keyed Z2 points at the same element as the one keyed Z1.
    EXPECT_NE(xml.find("id = \"DokEwidencji_2\"><Podmiot>Kontrahent_2</Podmiot>"), std::string::npos);
    EXPECT_NE(xml.find("id=\"DokEwidencji_3\"><Podmiot>Kontrahent_0</Podmiot>"), std::string::npos);
    // Dokument bez klucza nie ma wiersza: wskazuje kontrahenta detalicznego, nigdy samo "Kontrahent_".
    EXPECT_NE(xml.find("id = \"DokEwidencji_4\"><Podmiot>Kontrahent_1</Podmiot>"), std::string::npos);
    // No reference is left without a number.
    EXPECT_EQ(ile(xml, "Kontrahent_<"), 0u);
}

TEST_F(EksportEnova, ElementyKontrahentowWPorzadkuUtf8ANumeryWPorzadkuWindows1250) {
    // Numery nadaje porządek bajtów Windows-1250: "S" (0x53) < "Ą" (0xA5) < "Ó" (0xD3), więc 0, 1, 2.
    // Elementy idą w porządku bajtów UTF-8: "S" < "Ó" (C3 93) < "Ą" (C4 84), więc numery 0, 2, 1.
    *wczytaneDokumenty = {dokument("FVSN", 1, {"KA", "\xA5", "A", "A", "", "", "", "", "", ""}),
                          dokument("FVSN", 1, {"KO", "\xD3", "O", "O", "", "", "", "", "", ""})};

    const std::string xml = generujIPrzeczytaj();

    // Collects the id attributes of contractor elements in file order.
    std::vector<std::string> kolejnosc;
    for (std::size_t p = xml.find("<Kontrahent "); p != std::string::npos; p = xml.find("<Kontrahent ", p + 1)) {
        // +4 skips over id=" to the start of the value.
        const std::size_t id = xml.find("id=\"", p) + 4;
        kolejnosc.push_back(xml.substr(id, xml.find('"', id) - id));
    }
    EXPECT_EQ(kolejnosc, (std::vector<std::string>{"Kontrahent_0", "Kontrahent_2", "Kontrahent_1"}));
    EXPECT_NE(xml.find("key=\"Kod=\xC3\x93\" id=\"Kontrahent_2\""), std::string::npos);
    EXPECT_NE(xml.find("key=\"Kod=\xC4\x84\" id=\"Kontrahent_1\""), std::string::npos);
    EXPECT_NE(xml.find("id = \"DokEwidencji_1\"><Podmiot>Kontrahent_1</Podmiot>"), std::string::npos);
    EXPECT_NE(xml.find("id = \"DokEwidencji_2\"><Podmiot>Kontrahent_2</Podmiot>"), std::string::npos);
}

TEST_F(EksportEnova, NumerKontrahentaZWierszaBazyOPolachNadmiarowych) {
    // Dwa wiersze bazy z polami za NIP-em: numer to pole dopisane na końcu, nie tekst z pola 12.
    bazaKontrahentow->kontrahenci["B1"] = "7;B1;BB;B;B;;;;;;PL;1;uwagi;x";
    bazaKontrahentow->kontrahenci["B2"] = "7;B2;CC;C;C;;;;;;PL;2;uwagi;x";
    *wczytaneDokumenty = {dokument("FVSN", 1, {"B1", "", "", "", "", "", "", "", "", ""}),
                          dokument("FVSN", 1, {"B2", "", "", "", "", "", "", "", "", ""})};

    const std::string xml = generujIPrzeczytaj();

    EXPECT_NE(xml.find("key=\"Kod=BB\" id=\"Kontrahent_0\""), std::string::npos);
    EXPECT_NE(xml.find("key=\"Kod=CC\" id=\"Kontrahent_1\""), std::string::npos);
    EXPECT_EQ(wartosc(xml, "Podmiot", 0), "Kontrahent_0");
    EXPECT_NE(xml.find("id = \"DokEwidencji_2\"><Podmiot>Kontrahent_1</Podmiot>"), std::string::npos);
}

TEST_F(EksportEnova, KodKraju) {
    struct Przypadek {
        const char* kraj;
        const char* kod;
    };
    const Przypadek przypadki[] = {
        {"DE", "DE"}, {"Niemcy", "DE"}, {"NIEMCY", "DE"}, {"de", "de"}, {"Węgry", "HU"}, {"Atlantyda", ""}, {"", ""},
    };
    for (const Przypadek& p : przypadki) {
        // Gives each document its own symbol, S0 to S6. These sort before "Sprzedaż detaliczna"
        // because digits are below 'p', so the i-th KodKraju belongs to the i-th document.
        const std::string symbol = std::string("S") + std::to_string(wczytaneDokumenty->size());
        Dokument d = dokument("FVSN", 1, {symbol.c_str(), symbol.c_str(), "N", "N", "", "", "", "", "", ""});
        d.krajKontrahenta = p.kraj;
        wczytaneDokumenty->dodaj(d);
    }
    const std::string xml = generujIPrzeczytaj();
    for (std::size_t i = 0; i < std::size(przypadki); ++i)
        EXPECT_EQ(wartosc(xml, "KodKraju", i), przypadki[i].kod) << przypadki[i].kraj;
}

TEST_F(EksportEnova, ZestawieniaIRodzajeWyboru) {
    wlacz(ustawienia, {"RDF_decyzja", "SMRDF_decyzja", "MZKRFoFVS_decyzja", "FVSWALOBCA_decyzja", "MMP_decyzja"});
    Dokument rdf = dokument("RDF", 100);
    Dokument fvsf = dokument("FVSF", 30);
    fvsf.sumaNetto = 25;
    *wczytaneDokumenty = {rdf, fvsf, dokument("FVSWALOBCA", 5), dokument("MMP", 5)};

    const std::string xml = generujIPrzeczytaj();

    EXPECT_EQ(ile(xml, "<DokEwidencji "), 3u) << "RDF, SMRDF, MZKRFoFVS";
    EXPECT_EQ(wartosc(xml, "Opis", 0), "raporty fiskalne dobowe");
    EXPECT_EQ(wartosc(xml, "Opis", 1), "miesi\xC4\x99" "czne zest. rap. fiskalnych");
    // NumerDokumentu is looked up three per ledger document here, so index 3 picks the second
    // document, the monthly summary.
    EXPECT_EQ(wartosc(xml, "NumerDokumentu", 1 * 3), "SMRDF nr");
    EXPECT_EQ(wartosc(xml, "Opis", 2), "miesi\xC4\x99" "czne zest. koryguj\xC4\x85" "ce rap. fiskalne");
    EXPECT_EQ(wartosc(xml, "Wartosc", 4), "-30.00 PLN");
    EXPECT_EQ(ile(xml, "<Kontrahent "), 1u) << "tylko detaliczny";
}

TEST_F(EksportEnova, BezDokumentowRamaPlikuIBladZapisu) {
    // Auxiliary CSVs are switched on to check their contents when there are no documents.
    ustawienia.eksportujKNTR = ustawienia.eksportujMZRD = "1";
    // No callback, and the file name "enova", so the output goes to enova.xml.
    EXPECT_TRUE(EksportENOVA::generuj(ustawienia, nullptr, "enova"));
    // Even with no documents, the session holds the retail contractor with an empty address.
    EXPECT_EQ(plikWFolderze("enova.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<session xmlns=\"http://www.enova.pl/schema/business\" business=\"true\">\r\n"
              "<Kontrahent xmlns=\"\" key=\"Kod=Sprzeda\xC5\xBC detaliczna\" id=\"Kontrahent_0\">\r\n"
              "<Kod>Sprzeda\xC5\xBC detaliczna</Kod><Nazwa>Sprzeda\xC5\xBC detaliczna</Nazwa><NIP></NIP><Adres>"
              "<KodPocztowyS></KodPocztowyS><Poczta></Poczta><Miejscowosc></Miejscowosc><Ulica></Ulica>"
              "<NrDomu></NrDomu><NrLokalu></NrLokalu><KodKraju></KodKraju></Adres></Kontrahent></session>\r\n");
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
              "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
              "Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\n");

    // Plik, którego nie da się utworzyć: okno wyniku dostaje "nie zapisano".
    static std::vector<bool> wyniki;
    // The lambda captures nothing, so it can serve as a plain callback, and it reaches the results
    // only through this static vector. Clearing it keeps repeated test runs independent.
    wyniki.clear();
    // Input path inside a folder that does not exist. The output path is derived from it and
    // cannot be created.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    EXPECT_FALSE(
        EksportENOVA::generuj(ustawienia, [](bool zapisano, bool) { wyniki.push_back(zapisano); }, "enova"));
    // The callback fires exactly once, reporting that nothing was saved.
    EXPECT_EQ(wyniki, std::vector<bool>{false});
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\brak\\enova.xml");
    EXPECT_TRUE(op.komunikaty.empty());
}

TEST_F(EksportEnova, WrogieBajtyWTekstachDajaPoprawnyXml) {
    std::string smieci;
    // Every byte value except zero.
    for (int b = 1; b < 256; ++b) smieci += static_cast<char>(b);
    const DaneKontrahenta k{"K", smieci.c_str(), smieci.c_str(), smieci.c_str(), smieci.c_str(), smieci.c_str(),
                            smieci.c_str(), smieci.c_str(), smieci.c_str(), smieci.c_str()};
    // Both trimming modes are run; the only check is the xmllint pass inside generujIPrzeczytaj.
    for (const char* przycinanie : {"1", "0"}) {
        ustawienia.wyborAUTOOBETNIJDANETEKSTOWE = przycinanie;
        Dokument d = dokument("FVSF", 1, k);
        d.numerDok = d.dataWystawienia = d.dataSprzedazy = d.terminZaplaty = d.formaPlatnosci = d.kodyJPKV7 = smieci;
        Dokument w = dokument("FVZWAL", 1, k);
        w.numerDok = w.waluta = w.krajKontrahenta = w.NIP = smieci;
        w.sumaBrutto_WWalucie = 1;
        *wczytaneDokumenty = {d, w};
        // Warnings from the untrimmed run would pile up, so the log is cleared.
        op.komunikaty.clear();
        generujIPrzeczytaj();
    }
}

// Złamanie wiersza w tekście dokumentu albo kontrahenta zostaje w swoim elemencie jako odstęp: plik jest bajt
// w bajt taki, jak z odstępami w tym miejscu.
TEST_F(EksportEnova, ZlamaniaWierszyWTekstachJakOdstepy) {
    // Builds a file with the given break between X and Y in every contractor field and in several
    // document fields, on both a domestic and a currency document.
    const auto plikZ = [&](const std::string& przerwa) {
        const std::string t = "X" + przerwa + "Y";
        const DaneKontrahenta k{"K", t.c_str(), t.c_str(), t.c_str(), t.c_str(), t.c_str(),
                                t.c_str(), t.c_str(), t.c_str(), t.c_str()};
        Dokument d = dokument("FVSF", 1, k);
        d.numerDok = d.formaPlatnosci = t;
        Dokument w = dokument("FVZWAL", 1, k);
        w.numerDok = w.waluta = t;
        w.sumaBrutto_WWalucie = 1;
        *wczytaneDokumenty = {d, w};
        return generujIPrzeczytaj();
    };
    // Reference run with two plain spaces, confirmed to appear verbatim in the elements.
    const std::string zOdstepami = plikZ("  ");
    EXPECT_NE(zOdstepami.find("<NumerDokumentu>X  Y</NumerDokumentu>"), std::string::npos);
    EXPECT_NE(zOdstepami.find("<Nazwa>X  Y</Nazwa>"), std::string::npos);
    // Each break listed in testy::zlamaniaWierszy must give exactly the same file as its listed
    // spacing.
    for (const testy::ZlamanieWiersza& z : testy::zlamaniaWierszy)
        EXPECT_TRUE(plikZ(z.przerwa) == plikZ(z.odstepy)) << z.opis;
}

TEST_F(EksportEnova, TabelaKrajow) {
    // The table is read straight from an exporter instance, without running an export.
    const EksportENOVA eksport(ustawienia);
    const auto& mapa = eksport.kodyKrajowENOVA;
    EXPECT_EQ(mapa.size(), 248u);
    EXPECT_EQ(mapa.at("PL"), "00000000-0001-0010-0183-000000000000");
    EXPECT_EQ(mapa.at("DE"), "00000000-0001-0010-0093-000000000000");
    EXPECT_EQ(mapa.at("XK"), "00000000-0001-0010-0257-000000000000");
    EXPECT_EQ(mapa.at("AN"), "00000000-0001-0010-0008-000000000000");
    // Keys are uppercase two-letter codes. Lowercase, three-letter, empty and the listed codes
    // have no entry.
    for (const char* brakujacy : {"pl", "POL", "", "BQ", "CW", "SS", "SX"}) EXPECT_EQ(mapa.count(brakujacy), 0u);
    std::set<int> numery;
    for (const auto& [kod, identyfikator] : mapa) {
        ASSERT_EQ(identyfikator.size(), 36u) << kod;
        EXPECT_EQ(identyfikator.substr(0, 19), "00000000-0001-0010-");
        EXPECT_EQ(identyfikator.substr(23), "-000000000000");
        // The four digits after the common prefix are the country's number.
        numery.insert(std::stoi(identyfikator.substr(19, 4)));
    }
    EXPECT_EQ(numery.size(), 248u) << "żaden numer dwa razy";
    std::vector<int> nieuzyte;
    for (int n = 1; n <= 257; ++n)
        if (!numery.count(n)) nieuzyte.push_back(n);
    // 257 numbers minus these nine unused ones leave 248, the table size. Every other number from
    // 1 to 257 is therefore taken exactly once.
    EXPECT_EQ(nieuzyte, (std::vector<int>{22, 25, 43, 56, 83, 161, 162, 196, 230}));
}

}  // namespace
