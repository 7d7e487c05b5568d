// Eksport E02 (Optima XML): pusty rejestr i rejestr wzorcowy bajt w bajt (z KNTR i MZRD), reguły wpisów
// tabelami przypadków, teksty, które muszą zostać poprawnym XML, NIP z PESEL na kopiach i błąd zapisu.
// Każdy plik, który test wygeneruje, przechodzi przez xmllint.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "settings/c4_exp_ust_fakt.h"
#include "settings/c4_exp_ust_optima.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/optima/eksport_optima.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using testy::DaneKontrahenta;
using testy::dokumentPrzykladowy;
using testy::sumyDokumentu;

// Fixture for the Optima export. Each test first calls ustaw, then fills the loaded document list
// and calls generuj or generujJeden. The settings object below is the only state the fixture adds,
// so every test starts from a freshly constructed one.
class EksportOptimaTest : public testy::SrodowiskoEksportu {
protected:
    // Wartości domyślne; przełączniki "0" poza podanymi, listy JPK_V7 puste.
    void ustaw(std::initializer_list<const char*> wlaczone) {
        // Every setting that has a default is reset to it. Tests such as FormaPlatnosci call ustaw
        // once per case, so a value changed in an earlier iteration does not leak into the next.
        // Settings without a default keep whatever they already hold.
        for (const auto& opis : ustawienia.opisUstawien()) {
            if (opis.domyslna) ustawienia.*(opis.czlon) = opis.domyslna;
            // This check runs after the default is applied, so a key ending in _JPKV7 ends up
            // empty even when it has a default. Tests that need codes set them after ustaw.
            if (std::string_view(opis.klucz).ends_with("_JPKV7")) ustawienia.*(opis.czlon) = "";
        }
        // The names passed in are applied after the defaults, so they override them.
        wlacz(ustawienia, wlaczone);
        // These two are forced to "0" after wlacz, so listing them has no effect. Tests that need
        // "1" (payment forms from the file, NIP-only fiscal invoices) assign it after calling
        // ustaw.
        ustawienia.FVSF_tylkoNIP = "0";
        ustawienia.wyborFORMYPLATNOSCI = "0";
    }

    // Generuje plik, sprawdza xmllint-em i oddaje go w UTF-8.
    std::string generuj() {
        // EXPECT rather than ASSERT: if generation fails, the file is still read and checked, so
        // the log also shows what it contains.
        EXPECT_TRUE(EksportOptima::generuj(ustawienia));
        const std::string plik = plikWFolderze("Plik_wyjściowy.xml");
        // An empty string from bledyXmllint means xmllint reported nothing. This runs on every
        // generated file, including those built from arbitrary bytes.
        EXPECT_EQ(testy::bledyXmllint(plik), "");
        return plik;
    }
    // Plik z jednym dokumentem.
    std::string generujJeden(const Dokument& d) {
        *wczytaneDokumenty = {d};
        return generuj();
    }

    c4_Exp_Ust_Optima ustawienia;
};

// Substring test. Most checks look for a fragment of the XML rather than compare the whole file,
// so changes elsewhere in the file do not break them.
bool zawiera(const std::string& plik, std::string_view tekst) { return plik.find(tekst) != std::string::npos; }

// Contractor used by most tests. Its name holds '&' and a Polish letter, and its NIP has a country
// prefix, spaces and dashes, which exercises the CDATA output, the UTF-8 conversion and the NIP
// split.
const DaneKontrahenta alfa{"ALFA", "ALFA", "Alfa", "Alfa Spółka & Syn", "Długa", "5", "", "00-950", "Warszawa",
                           "PL 526-025-02-74"};

// A purchase document with only the 23% bucket. VAT and gross are derived from net: for 430 they
// are 98.9 and 528.9, the values WalutaZKursemJedenKwotyPozycjiWPLN expects.
Dokument fakturaZakupu(const char* typ, double netto23) {
    Dokument d = dokumentPrzykladowy(typ, "FZ/9", "20240305", "20240319", "przelew", alfa);
    d.netto23 = netto23, d.VAT23 = netto23 * 0.23, d.brutto23 = netto23 * 1.23;
    sumyDokumentu(d, d.netto23, d.VAT23, d.brutto23, 0);
    return d;
}

// With no documents, the file still holds the frame, the three section headers and the retail-sale
// contractor with FINALNY set to Tak. KNTR gets the header plus that contractor's row, and MZRD
// gets only its header.
TEST_F(EksportOptimaTest, PustyRejestrTylkoRamaIKontrahentDetaliczny) {
    ustaw({"eksportujKNTR", "eksportujMZRD", "SMRDF_decyzja", "MZKRFoFVS_decyzja"});

    const std::string plik = generuj();

    // The output path is the test folder joined with a backslash and the fixed file name.
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.xml");
    // The same three header elements open each of the three sections.
    const std::string naglowek =
        "<WERSJA>2.00</WERSJA>\r\n<BAZA_ZRD_ID><![CDATA[BZ]]></BAZA_ZRD_ID>\r\n<BAZA_DOC_ID><![CDATA[BD]]></BAZA_DOC_ID>\r\n";
    EXPECT_EQ(plik,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<ROOT xmlns=\"http://www.comarch.pl/cdn/optima/offline\">\r\n"
              "<KONTRAHENCI>\r\n" + naglowek +
              "<KONTRAHENT>\r\n<AKRONIM><![CDATA[Sprzeda\xC5\xBC detaliczna]]></AKRONIM>\r\n<KRAJ_ISO></KRAJ_ISO>\r\n"
              "<FINALNY>Tak</FINALNY>\r\n<ADRESY>\r\n<ADRES>\r\n"
              "<NAZWA1><![CDATA[Sprzeda\xC5\xBC detaliczna]]></NAZWA1><NAZWA2></NAZWA2>\r\n<NAZWA3></NAZWA3>\r\n"
              "<ULICA><![CDATA[]]></ULICA>\r\n<NR_DOMU><![CDATA[]]></NR_DOMU>\r\n<NR_LOKALU><![CDATA[]]></NR_LOKALU>\r\n"
              "<KOD_POCZTOWY><![CDATA[]]></KOD_POCZTOWY>\r\n<MIASTO><![CDATA[]]></MIASTO>\r\n<NIP><![CDATA[]]></NIP>\r\n"
              "</ADRES>\r\n</ADRESY>\r\n</KONTRAHENT>\r\n"
              "</KONTRAHENCI>\r\n"
              "<REJESTRY_ZAKUPU_VAT>\r\n" + naglowek + "</REJESTRY_ZAKUPU_VAT>\r\n"
              "<REJESTRY_SPRZEDAZY_VAT>\r\n" + naglowek + "</REJESTRY_SPRZEDAZY_VAT>\r\n"
              "</ROOT>\r\n");
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
              "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
              "Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\n");
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"),
              "numer;data;netto23;netto8;netto5;netto0;nettoZW;nettoNP;vat23;vat8;vat5;vat0;vatZW;vatNP;brutto23;"
              "brutto8;brutto5;brutto0;bruttoZW;bruttoNP;sumaNetto;sumaVAT;sumaBrutto;zapłacono;do zapłaty;"
              "koszt zakupu\r\n");
    // Nothing in this register triggers a message window.
    EXPECT_TRUE(op.komunikaty.empty());
}

// Rejestr wzorca tests/fixtures/optima_eksport/rejestr.xml, w kolejności wczytania: zakup walutowy w EUR
// (23% i NP), FVZT 23% + 8% z MPP, raport dobowy, FVSN, sprzedaż OSS konsumentowi z Niemiec, korekta KFVZT,
// drugi raport dobowy z NP, dostawa wewnątrzunijna do Francji (netto 0%, VAT 0). Raporty tylko w SMRDF.
ListaDokumentow rejestrWzorcowy() {
    // Each contractor here drives one branch: beta has an EU VAT number with a German street,
    // gamma has '<' in its name, klientDE has no NIP (a consumer), klientFR has a French VAT
    // number, and brak is all empty for daily reports.
    const DaneKontrahenta beta{"BETA", "BETA", "Beta", "Beta GmbH", "Hauptstraße", "1", "", "10115", "Berlin",
                               "DE123456789"};
    const DaneKontrahenta gamma{"GAMMA", "GAMMA", "Gamma", "Gamma <Handel>", "Rynek", "1", "2", "31-042", "Kraków",
                                "7811767696"};
    const DaneKontrahenta klientDE{"KLIENT DE", "KLIENT DE", "Müller", "Hans Müller", "Ring", "3", "", "80331",
                                   "München", ""};
    const DaneKontrahenta klientFR{"KLIENT FR", "KLIENT FR", "Dupont", "Dupont SARL", "Rue de la Paix", "10", "",
                                   "75002", "Paris", "FR12345678901"};
    const DaneKontrahenta brak{"", "", "", "", "", "", "", "", "", ""};
    ListaDokumentow lista;

    // Purchase in EUR at rate 4.3: 10 EUR net at 23% gives 43 PLN, and 100 EUR in NP gives 430
    // PLN, so the PLN net sum is 43 + 430 = 473.
    Dokument d = dokumentPrzykladowy("FVZWAL", "DE-INV-7", "20240320", "20240403", "przelew", beta);
    d.rodzTrans = "ZAGR";
    d.dataWplywu = "20240322";
    d.krajKontrahenta = "Niemcy";
    d.waluta = "EUR";
    d.kursWaluty = 4.3;
    d.netto23 = 43, d.VAT23 = 9.89, d.brutto23 = 52.89;
    d.netto23_WWalucie = 10, d.VAT23_WWalucie = 2.3, d.brutto23_WWalucie = 12.3;
    d.nettoNP = 430, d.bruttoNP = 430;
    d.nettoNP_WWalucie = 100, d.bruttoNP_WWalucie = 100;
    sumyDokumentu(d, 473, 9.89, 482.89, 0);
    d.sumaNetto_WWalucie = 110, d.sumaVAT_WWalucie = 2.3, d.sumaBrutto_WWalucie = 112.3;
    lista.dodaj(d);

    // An empty receipt date and codes separated by two spaces check the fallback date and the
    // splitting of JPK codes.
    d = dokumentPrzykladowy("FVZT", "FZ/1/2024", "20240305", "20240319", "Gotówka", alfa);
    d.dataSprzedazy = "20240304";
    d.dataWplywu = "";
    d.kodyJPKV7 = " MPP  GTU_01";
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    d.netto8 = 50, d.VAT8 = 4, d.brutto8 = 54;
    sumyDokumentu(d, 150, 27, 177, 0);
    lista.dodaj(d);

    // Daily fiscal report with an empty contractor. With SMRDF enabled and RDF not, it reaches the
    // file only through the SMRDF aggregate.
    d = dokumentPrzykladowy("RDF", "RD/1", "20240430", "20240430", "gotówka", brak);
    d.netto23 = 1000, d.VAT23 = 230, d.brutto23 = 1230;
    sumyDokumentu(d, 1000, 230, 1230, 1230);
    lista.dodaj(d);

    d = dokumentPrzykladowy("FVSN", "FS/1/2024", "20240402", "20240416", "karta", gamma);
    d.dataSprzedazy = "20240331";
    d.netto23 = 200, d.VAT23 = 46, d.brutto23 = 246;
    sumyDokumentu(d, 200, 46, 246, 0);
    lista.dodaj(d);

    // OSS sale at a foreign 19% rate to a consumer without NIP; the country is written in
    // capitals.
    d = dokumentPrzykladowy("FVSWALOBCA", "FS/2/2024", "20240515", "20240515", "G", klientDE);
    d.rodzTrans = "ZAGR";
    d.dataSprzedazy = "20240514";
    d.krajKontrahenta = "NIEMCY";
    d.kodyZLN = " OSS";
    d.nettoOBCA1 = 100, d.VATOBCA1_stawka = 19, d.VATOBCA1_kwota = 19, d.bruttoOBCA1 = 119;
    sumyDokumentu(d, 100, 19, 119, 119);
    lista.dodaj(d);

    // Correction with negative amounts that points to the FVZT above by its number.
    d = dokumentPrzykladowy("KFVZT", "KZ/1/2024", "20240310", "20240324", "przelew", alfa);
    d.dataWplywu = "20240311";
    d.nrDokKorygowanego = "FZ/1/2024";
    d.netto23 = -100, d.VAT23 = -23, d.brutto23 = -123;
    sumyDokumentu(d, -100, -23, -123, 0);
    lista.dodaj(d);

    d = dokumentPrzykladowy("RDF", "RD/2", "20240429", "20240429", "gotówka", brak);
    d.netto8 = 100, d.VAT8 = 8, d.brutto8 = 108;
    d.nettoNP = 10, d.bruttoNP = 10;
    sumyDokumentu(d, 110, 8, 118, 118);
    lista.dodaj(d);

    // Intra-EU supply: net 1000 at 0% with zero VAT and a French VAT number.
    d = dokumentPrzykladowy("FVSWALZEROP", "FS/3/2024", "20240520", "20240603", "przelew", klientFR);
    d.rodzTrans = "ZAGR";
    d.krajKontrahenta = "FRANCJA";
    d.netto0 = 1000, d.brutto0 = 1000;
    sumyDokumentu(d, 1000, 0, 1000, 0);
    lista.dodaj(d);
    return lista;
}

TEST_F(EksportOptimaTest, RejestrWzorcowyJakWzorce) {
    // All eight document types in the register are enabled. RDF is left off, so reports appear
    // only inside SMRDF.
    ustaw({"FVZT_decyzja", "KFVZT_decyzja", "FVSN_decyzja", "SMRDF_decyzja", "FVZWAL_decyzja",
           "FVSWALOBCA_decyzja", "FVSWALZEROP_decyzja", "eksportujKNTR", "eksportujMZRD"});
    // The register name and the JPK_V7 codes are set per type after ustaw, which would otherwise
    // have cleared the codes.
    ustawienia.FVZWAL_rejestr = "ZAKUP WALUTOWY";
    ustawienia.FVZWAL_JPKV7 = "IMP";
    ustawienia.FVSN_JPKV7 = "GTU_12";
    ustawienia.SMRDF_JPKV7 = "RO";
    *wczytaneDokumenty = rejestrWzorcowy();
    // A fingerprint taken before generation. Comparing it afterwards shows the export changed none
    // of the loaded documents.
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    // Byte-for-byte comparison with the fixture, so any change in element order, line ending or
    // number format fails here.
    EXPECT_EQ(generuj(), fikstura("optima_eksport/rejestr.xml"));

    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("optima_eksport/rejestr_kntr.csv"));
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"), fikstura("optima_eksport/rejestr_mzrd.csv"));
    // Raporty tylko w zestawieniu: w pliku, więc bez okna.
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed) << "eksport tylko czyta dokumenty";
}

// Every kind of text is fed characters that break XML: '&', '<', '>', ']]>', control bytes and
// bytes above 0x7F. The checks show how each output path (CDATA or entity escaping) handles them.
TEST_F(EksportOptimaTest, TekstyZawszeDajaPoprawnyXml) {
    ustaw({"FVZT_decyzja"});
    ustawienia.wyborFORMYPLATNOSCI = "1";
    // "]]>" inside a CDATA value is split: the section closes after "]]" and a new one opens
    // before ">", as the KATEGORIA check shows.
    ustawienia.FVZT_kategoria = "K]]>1";
    ustawienia.bazaZrodlowa = "B&Z";
    // The issue date "2024&<05" is cut into parts of 4, 2 and 2 characters joined with dashes. The
    // middle part "&<" is entity-escaped because the date is not written in CDATA.
    Dokument d = dokumentPrzykladowy("FVZT", "F]]>1&2", "2024&<05", "20240319", "a&b<c>\x01",
                                     {"K", "S&\"C\"", "", "A&B <x> ]]]> \x02\x81", "Ul.\r\nDługa", "", "", "", "",
                                      "AB&<1234"});
    d.waluta = "EU\xA3";  // Ł w Windows-1250
    d.kursWaluty = 4.5;
    // The byte before "]]>" comes out as a two-byte UTF-8 character in KOD, and the "]]>" itself
    // is dropped.
    d.kodyJPKV7 = " GTU_01 K\xB9]]>";
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    sumyDokumentu(d, 100, 23, 123, 0);

    const std::string plik = generujJeden(d);

    EXPECT_TRUE(zawiera(plik, "<BAZA_ZRD_ID><![CDATA[B&Z]]></BAZA_ZRD_ID>"));
    EXPECT_TRUE(zawiera(plik, "<AKRONIM><![CDATA[S&\"C\"]]></AKRONIM>")) << "'&' zostaje";
    EXPECT_TRUE(zawiera(plik, "<NAZWA1><![CDATA[A&B <x> ]]]]]><![CDATA[>   ]]></NAZWA1>"));
    EXPECT_TRUE(zawiera(plik, "<ULICA><![CDATA[Ul.  D\xC5\x82uga]]></ULICA>"));
    EXPECT_TRUE(zawiera(plik, "<NUMER><![CDATA[F]]]]><![CDATA[>1&2]]></NUMER>"));
    EXPECT_TRUE(zawiera(plik, "<KATEGORIA><![CDATA[K]]]]><![CDATA[>1]]></KATEGORIA>"));
    EXPECT_TRUE(zawiera(plik, "<DATA_WYSTAWIENIA>2024-&amp;&lt;-05</DATA_WYSTAWIENIA>"));
    EXPECT_TRUE(zawiera(plik, "<FORMA_PLATNOSCI>a&amp;b&lt;c&gt; </FORMA_PLATNOSCI>"));
    EXPECT_TRUE(zawiera(plik, "<NIP_KRAJ>AB</NIP_KRAJ>\r\n<NIP>&amp;&lt;1234</NIP>"));
    EXPECT_TRUE(zawiera(plik, "<WALUTA><![CDATA[EU\xC5\x81]]></WALUTA>"));
    EXPECT_TRUE(zawiera(plik, "<KOD><![CDATA[K\xC4\x85]]></KOD>")) << "']]>' rozdziela kody, nie wchodzi do listy";
}

// Kody rozdzielone ',' albo ';' dają każdy swój KOD, jak rozdzielone odstępami.
TEST_F(EksportOptimaTest, KodyJpkRozdzieloneInnymZnakiem) {
    // The four spellings use spaces, a comma, a semicolon, and a comma with a space plus a
    // trailing ';'. Each must give the MPP flag and exactly two KOD entries, so a trailing
    // separator adds no empty code.
    ustaw({"FVZT_decyzja"});
    for (const char* kody : {" MPP  GTU_01", "MPP,GTU_01", " MPP;GTU_01", "MPP, GTU_01;"}) {
        Dokument d = fakturaZakupu("FVZT", 100);
        d.kodyJPKV7 = kody;
        EXPECT_TRUE(zawiera(generujJeden(d), "<MPP>Tak</MPP>\r\n<KODY_JPK>\r\n"
                                             "<KOD_JPK><KOD><![CDATA[MPP]]></KOD></KOD_JPK>\r\n"
                                             "<KOD_JPK><KOD><![CDATA[GTU_01]]></KOD></KOD_JPK>\r\n"
                                             "</KODY_JPK>\r\n"))
            << kody;
    }
}

// Każdy bajt w każdym tekście dokumentu (poza rodzajem): plik powstaje i pozostaje poprawnym XML
// we wszystkich gałęziach (waluta, OSS, kraj z Unii, PESEL, formy płatności z pliku).
TEST_F(EksportOptimaTest, DowolneBajtyWTekstach) {
    // Types from both registers are enabled, as are RDF and SMRDF, so the same bytes pass through
    // purchases, sales, currency, OSS and daily reports.
    ustaw({"FVZT_decyzja", "KFVZT_decyzja", "FVSN_decyzja", "FVZWAL_decyzja", "FVSWALOBCA_decyzja",
           "SMRDF_decyzja", "RDF_decyzja"});
    ustawienia.wyborFORMYPLATNOSCI = "1";
    std::string bajty;
    // All 256 byte values from 255 down to 0, NUL included, since std::string appends it as an
    // ordinary char. The appended markers trigger the CDATA split, the PESEL, OSS and
    // delivery-country tags, and semicolon-separated codes.
    for (int b = 255; b >= 0; --b) bajty += static_cast<char>(b);
    bajty += "]]>]]]>;; PESEL12345678901 OSS KRAJDOSTAWY[";
    ListaDokumentow dokumenty;
    for (const char* typ : {"FVZT", "KFVZT", "FVSN", "FVZWAL", "FVSWALOBCA", "RDF"}) {
        Dokument d = utworzDokument();
        // Every text field gets the bytes first; typDok is set afterwards so the document's rule
        // can still be chosen.
        for (const auto& pole : polaTekstoweDokumentu) d.*(pole.pole) = bajty;
        d.typDok = typ;
        d.NIP = "";
        d.kursWaluty = 4.0;
        // 10 each in 23%, the foreign rate and 0%, so net is 30, VAT 2.3 and gross 32.3, matching
        // the sums given.
        d.netto23 = d.nettoOBCA1 = d.netto0 = 10, d.VATOBCA1_stawka = 19;
        d.VAT23 = 2.3, d.brutto23 = 12.3, d.bruttoOBCA1 = d.brutto0 = 10;
        sumyDokumentu(d, 30, 2.3, 32.3, 0);
        dokumenty.dodaj(d);
    }
    // Only the third document (FVSN) gets an EU country and the bytes as NIP, so the EU-company
    // and NIP-split branches see arbitrary input too.
    testy::zmienDokument(dokumenty, 2, [&](Dokument& d) {
        d.krajKontrahenta = "NIEMCY";
        d.NIP = bajty;
    });
    *wczytaneDokumenty = dokumenty;

    const std::string plik = generuj();

    // As many CR as LF means every line break in the file is CRLF, and no raw CR or LF from the
    // texts got through.
    EXPECT_EQ(std::count(plik.begin(), plik.end(), '\n'), std::count(plik.begin(), plik.end(), '\r'));
    EXPECT_TRUE(zawiera(plik, "<NUMER><![CDATA[SMRDF]]></NUMER>"));
    // Rejestr zakupu nie ma pozycji stawki obcej; numery w oknie to pierwsze 40 bajtów (bez znaków sterujących).
    const std::string numer = bajty.substr(0, 40);
    // Potem okno o ustawieniach: raport i jego zestawienie SMRDF razem (każde 32,30).
    ASSERT_EQ(op.komunikaty.size(), 2u);
    // The report and its SMRDF aggregate each show gross 32,30, the sum given to sumyDokumentu.
    EXPECT_EQ(op.komunikaty[1].tekst, testy::oknoRaportowIIchSumy("SMRDF", "32,30", 1, "32,30"));
    // The three purchase documents (FVZT, KFVZT, FVZWAL) each have net 10 at the foreign rate with
    // no VAT amount set, so the totals are 30,00 net, 0,00 VAT and 30,00 gross. The sales
    // documents do get a foreign-rate position and are not listed.
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na "
              "stawki w programie docelowym będzie inny niż w rejestrze.\r\n"
              "   stawka obca: dokumentów 3, netto 30,00, VAT 0,00, brutto 30,00 (" +
                  numer + ", " + numer + ", " + numer + ")");
}

// Złamanie wiersza w tekście dokumentu albo kontrahenta (CDATA, tekst z zamianami XML) zostaje w swoim elemencie
// jako odstęp: plik jest bajt w bajt taki, jak z odstępami w tym miejscu.
TEST_F(EksportOptimaTest, ZlamaniaWierszyWTekstachJakOdstepy) {
    ustaw({"FVZT_decyzja", "FVSN_decyzja"});
    ustawienia.wyborFORMYPLATNOSCI = "1";
    // Builds one FVZT and one FVSN in which every text field except the type and the contractor
    // key is "X", a break, and "Y". The document rule and the contractor lookup therefore stay as
    // in the baseline.
    const auto plikZ = [&](const std::string& przerwa) {
        const std::string t = "X" + przerwa + "Y";
        ListaDokumentow dokumenty;
        for (const char* typ : {"FVZT", "FVSN"}) {
            Dokument d = fakturaZakupu(typ, 100);
            for (const auto& pole : polaTekstoweDokumentu)
                if (pole.pole != &Dokument::typDok && pole.pole != &Dokument::kluczKontrahenta) d.*(pole.pole) = t;
            dokumenty.dodaj(d);
        }
        *wczytaneDokumenty = dokumenty;
        return generuj();
    };
    // The baseline with two plain spaces. The two checks show that both CDATA and entity-escaped
    // elements carry the text through unchanged.
    const std::string zOdstepami = plikZ("  ");
    EXPECT_TRUE(zawiera(zOdstepami, "<NUMER><![CDATA[X  Y]]></NUMER>\r\n"));
    EXPECT_TRUE(zawiera(zOdstepami, "<FORMA_PLATNOSCI>X  Y</FORMA_PLATNOSCI>\r\n"));
    // Each break variant must give exactly the same file as its matching run of spaces.
    for (const testy::ZlamanieWiersza& z : testy::zlamaniaWierszy)
        EXPECT_TRUE(plikZ(z.przerwa) == plikZ(z.odstepy)) << z.opis;
}

TEST_F(EksportOptimaTest, FormaPlatnosci) {
    struct Przypadek {
        const char* forma;
        const char* zPliku;
        const char* wynik;  // UTF-8
    };
    // With "1", short codes are expanded (kk, g, P), an empty form becomes przelew and any other
    // text is kept as written. With "0", only gotówka or przelew come out: a lone "g" or any text
    // containing gotówka, in any case, gives gotówka, even in "przelew gotówkowy". Everything else
    // gives przelew.
    const Przypadek przypadki[] = {
        {"kk", "1", "karta kredytowa"},
        {"g", "1", "got\xC3\xB3wka"},
        {"P", "1", "przelew"},
        {"", "1", "przelew"},
        {"Przelew 14 dni", "1", "Przelew 14 dni"},
        {"gotówka", "1", "got\xC3\xB3wka"},
        {"Gotówka", "0", "got\xC3\xB3wka"},
        {"g", "0", "got\xC3\xB3wka"},
        {"przelew gotówkowy", "0", "got\xC3\xB3wka"},
        {"karta", "0", "przelew"},
        {"kk", "0", "przelew"},
        {"", "0", "przelew"},
    };
    // ustaw resets wyborFORMYPLATNOSCI to "0" on each pass, so the case value assigned next is the
    // only one in force.
    for (const auto& p : przypadki) {
        ustaw({"FVZT_decyzja"});
        ustawienia.wyborFORMYPLATNOSCI = p.zPliku;
        Dokument d = fakturaZakupu("FVZT", 100);
        d.formaPlatnosci = p.forma;
        const std::string plik = generujJeden(d);
        // The same mapped text must appear both as the document's payment form and as the
        // payment's form.
        EXPECT_TRUE(zawiera(plik, std::string("<FORMA_PLATNOSCI>") + p.wynik + "</FORMA_PLATNOSCI>\r\n"))
            << p.forma << " " << p.zPliku;
        EXPECT_TRUE(zawiera(plik, std::string("<FORMA_PLATNOSCI_PLAT>") + p.wynik + "</FORMA_PLATNOSCI_PLAT>\r\n"))
            << p.forma << " " << p.zPliku;
    }
}

TEST_F(EksportOptimaTest, KrajINIPKontrahentaIZakupu) {
    struct Przypadek {
        const char* kraj;
        const char* NIP;
        const char* kontrahent;  // KRAJ_ISO .. NIP/PESEL elementu KONTRAHENT (fragmenty)
        const char* nipKontrahenta;
        const char* podzial;     // NIP_KRAJ i NIP wpisu zakupu
    };
    // An 11-character NIP with Polish or empty country goes to PESEL, leaving NIP empty; with
    // another country it stays NIP. For the purchase entry, two leading letters go to NIP_KRAJ
    // (upper-cased, "it" to IT) and the rest loses its leading space. An unknown country leaves
    // the purchase NIP empty.
    const Przypadek przypadki[] = {
        {"POLSKA", "85010112345", "PL", "<NIP></NIP>\r\n<PESEL><![CDATA[85010112345]]></PESEL>\r\n",
         "<NIP_KRAJ></NIP_KRAJ>\r\n<NIP>85010112345</NIP>"},
        {"", "850-101-123-45", "", "<NIP></NIP>\r\n<PESEL><![CDATA[850-101-123-45]]></PESEL>\r\n",
         "<NIP_KRAJ></NIP_KRAJ>\r\n<NIP>850-101-123-45</NIP>"},
        {"NIEMCY", "85010112345", "DE", "<NIP><![CDATA[85010112345]]></NIP>\r\n",
         "<NIP_KRAJ></NIP_KRAJ>\r\n<NIP>85010112345</NIP>"},
        {"Polska", "PL5260250274", "PL", "<NIP><![CDATA[PL5260250274]]></NIP>\r\n",
         "<NIP_KRAJ>PL</NIP_KRAJ>\r\n<NIP>5260250274</NIP>"},
        {"Polska", "PL 123-456-78-90", "PL", "<NIP><![CDATA[PL 123-456-78-90]]></NIP>\r\n",
         "<NIP_KRAJ>PL</NIP_KRAJ>\r\n<NIP>123-456-78-90</NIP>"},
        {"Włochy", "it12345678901", "IT", "<NIP><![CDATA[it12345678901]]></NIP>\r\n",
         "<NIP_KRAJ>IT</NIP_KRAJ>\r\n<NIP>12345678901</NIP>"},
        {"de", "1234567890", "DE", "<NIP><![CDATA[1234567890]]></NIP>\r\n",
         "<NIP_KRAJ></NIP_KRAJ>\r\n<NIP>1234567890</NIP>"},
        {"Atlantyda", "123", "", "<NIP><![CDATA[123]]></NIP>\r\n", "<NIP_KRAJ></NIP_KRAJ>\r\n<NIP></NIP>"},
        {"Polska", "", "PL", "<NIP><![CDATA[]]></NIP>\r\n", "<NIP_KRAJ></NIP_KRAJ>\r\n<NIP></NIP>"},
    };
    for (const auto& p : przypadki) {
        ustaw({"FVZT_decyzja"});
        Dokument d = fakturaZakupu("FVZT", 100);
        d.krajKontrahenta = p.kraj;
        d.NIP = p.NIP;
        const std::string plik = generujJeden(d);
        // FINALNY is Tak only when the NIP is empty, as the last case shows even for Polska.
        const std::string finalny = *p.NIP ? "Nie" : "Tak";
        EXPECT_TRUE(zawiera(plik, std::string("<KRAJ_ISO>") + p.kontrahent + "</KRAJ_ISO>\r\n<FINALNY>" + finalny))
            << p.kraj << " " << p.NIP;
        EXPECT_TRUE(zawiera(plik, std::string("<MIASTO><![CDATA[Warszawa]]></MIASTO>\r\n") + p.nipKontrahenta +
                                      "</ADRES>"))
            << p.kraj << " " << p.NIP;
        // PODMIOT_NIP always carries the NIP exactly as given, with no split or PESEL handling.
        EXPECT_TRUE(zawiera(plik, std::string("<PODMIOT_NIP><![CDATA[") + p.NIP + "]]></PODMIOT_NIP>"));
        EXPECT_TRUE(zawiera(plik, p.podzial)) << p.kraj << " " << p.NIP;
    }
}

// Wiersz bazy kontrahentów liczy się od 21 znaków; krótszy zastępują teksty dokumentu (kontrahent i wpis).
TEST_F(EksportOptimaTest, WierszBazyOd21Znakow) {
    struct Przypadek {
        std::string wierszBazy;
        const char* akronim;
        const char* nazwa;  // UTF-8
        const char* nip;
    };
    // Split on ';', the 21-character row gives akronim "SY" from the third field, name "P" from
    // the fifth and NIP "X" from the twelfth. The 20-character row is ignored, and akronim, name
    // and NIP come from the document.
    const Przypadek przypadki[] = {
        {"7;ALFA;S;k;P;;;;;;;X", "ALFA", "Alfa Sp\xC3\xB3\xC5\x82ka & Syn", "PL 526-025-02-74"},
        {"7;ALFA;SY;k;P;;;;;;;X", "SY", "P", "X"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wierszBazy);
        // Guards the lengths that the cases depend on, so an edited row cannot silently cross the
        // 21-character limit.
        ASSERT_EQ(p.wierszBazy.size(), p.akronim == std::string("SY") ? 21u : 20u);
        ustaw({"FVZT_decyzja"});
        // Changes the contractor base of the fixture directly, so the lookup by key ALFA finds
        // this row.
        bazaKontrahentow->kontrahenci["ALFA"] = p.wierszBazy;
        const std::string plik = generujJeden(fakturaZakupu("FVZT", 100));
        EXPECT_TRUE(zawiera(plik, std::string("<AKRONIM><![CDATA[") + p.akronim + "]]></AKRONIM>"));
        EXPECT_TRUE(zawiera(plik, std::string("<PODMIOT><![CDATA[") + p.akronim + "]]></PODMIOT>\r\n<PODMIOT_NIP><![CDATA[" +
                                      p.nip + "]]></PODMIOT_NIP>\r\n<NAZWA1><![CDATA[" + p.nazwa + "]]></NAZWA1>"));
    }
}

// Pozycja tylko dla netto albo VAT mniejszego albo większego od zera: kwota, która nie jest liczbą, i samo brutto
// pozycji nie dają (korektę samego VAT sprawdza test pominięć w każdym eksporcie).
TEST_F(EksportOptimaTest, PozycjaTylkoDlaNettoLubVatRoznegoOdZera) {
    ustaw({"FVSN_decyzja"});
    Dokument d = dokumentPrzykladowy("FVSN", "FS/9", "20240515", "20240529", "przelew", alfa);
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    // A NaN net with a nonzero gross in the 8% bucket must give no position, and no "nan" may
    // appear in the file.
    d.netto8 = std::numeric_limits<double>::quiet_NaN(), d.brutto8 = 1;
    d.VATOBCA1_stawka = 19;  // stawka obca bez kwoty netto: bez dziesiątej pozycji
    sumyDokumentu(d, 100, 23, 123, 0);
    const std::string plik = generujJeden(d);
    std::size_t pozycje = 0;
    // Counts positions by searching again from one past each hit, so each "<POZYCJA>" is counted
    // once.
    for (std::size_t p = plik.find("<POZYCJA>"); p != std::string::npos; p = plik.find("<POZYCJA>", p + 1)) ++pozycje;
    EXPECT_EQ(pozycje, 1u);
    EXPECT_TRUE(zawiera(plik, "<STAWKA_VAT>23</STAWKA_VAT>"));
    EXPECT_FALSE(zawiera(plik, "nan"));
}

TEST_F(EksportOptimaTest, OSSIDostawaWewnatrzunijna) {
    struct Przypadek {
        const char* opis;
        const char* kraj;
        const char* NIP;
        const char* kodyZLN;
        double stawkaObca;  // netto 100 w stawce obcej
        double netto0;      // VAT0 zawsze 0
        double nettoNP;
        const char* eksport;  // UTF-8
        const char* vatUE;
        const char* nip;       // NIP_KRAJ i NIP
        const char* kodOdbiorcy;  // nullptr: bez wierszy OSS
    };
    // OSS applies with the OSS tag, or with no tag for a consumer (empty NIP) from the EU at a
    // foreign rate other than 1. The recipient country comes from KRAJDOSTAWY[..], or from the
    // contractor's country when that tag is empty. An intra-EU supply needs an EU VAT number of
    // full length plus 0% or NP net. Non-EU NIPs are kept whole in CDATA.
    const Przypadek przypadki[] = {
        {"znacznik OSS", "NIEMCY", "", " OSS", 19, 0, 0, "procedura oss", "Nie",
         "<NIP_KRAJ><![CDATA[DE]]></NIP_KRAJ>\r\n<NIP><![CDATA[]]></NIP>", "DE"},
        {"konsument z Unii przy stawce obcej", "NIEMCY", "", "", 19, 0, 0, "procedura oss", "Nie",
         "<NIP_KRAJ><![CDATA[DE]]></NIP_KRAJ>\r\n<NIP><![CDATA[]]></NIP>", "DE"},
        {"stawka obca równa 1", "NIEMCY", "", "", 1.0, 0, 0, "nie", "Nie", "<NIP_KRAJ></NIP_KRAJ>\r\n<NIP></NIP>",
         nullptr},
        {"kraj dostawy z oznaczenia", "NIEMCY", "", " OSS KRAJDOSTAWY[AT] X", 19, 0, 0, "procedura oss", "Nie",
         "<NIP_KRAJ><![CDATA[DE]]></NIP_KRAJ>", "AT"},
        {"puste oznaczenie kraju dostawy", "NIEMCY", "", " oss krajdostawy[]", 19, 0, 0, "procedura oss", "Nie",
         "<NIP_KRAJ><![CDATA[DE]]></NIP_KRAJ>", "DE"},
        {"NIP w OSS tylko cyframi", "NIEMCY", "DE 123-456", " OSS", 19, 0, 0, "procedura oss", "Nie",
         "<NIP_KRAJ><![CDATA[DE]]></NIP_KRAJ>\r\n<NIP><![CDATA[123456]]></NIP>", "DE"},
        {"firma z Unii, netto 0%", "FRANCJA", "FR12345678901", "", 0, 1000, 0, "wewn\xC4\x85trzunijny", "Tak",
         "<NIP_KRAJ>FR</NIP_KRAJ>\r\n<NIP>12345678901</NIP>", nullptr},
        {"firma z Unii, netto NP", "FR", "FR12345678901", "", 0, 0, 500, "wewn\xC4\x85trzunijny", "Tak",
         "<NIP_KRAJ>FR</NIP_KRAJ>\r\n<NIP>12345678901</NIP>", nullptr},
        {"firma z Unii bez netto 0% i NP", "FRANCJA", "FR12345678901", "", 19, 0, 0, "nie", "Nie",
         "<NIP_KRAJ>FR</NIP_KRAJ>\r\n<NIP>12345678901</NIP>", nullptr},
        {"NIP z 9 znaków", "FRANCJA", "FR1234567", "", 0, 1000, 0, "nie", "Nie",
         "<NIP_KRAJ>FR</NIP_KRAJ>\r\n<NIP>1234567</NIP>", nullptr},
        {"kraj spoza Unii", "NORWEGIA", "NO123456789", "", 0, 1000, 0, "nie", "Nie",
         "<NIP_KRAJ></NIP_KRAJ>\r\n<NIP><![CDATA[NO123456789]]></NIP>", nullptr},
    };
    for (const auto& p : przypadki) {
        ustaw({"FVSWALOBCA_decyzja"});
        Dokument d = dokumentPrzykladowy("FVSWALOBCA", "FS/2", "20240515", "20240529", "przelew",
                                         {"K", "K", "K", "Klient", "", "", "", "", "", p.NIP});
        d.krajKontrahenta = p.kraj;
        d.kodyZLN = p.kodyZLN;
        d.dataSprzedazy = "20240430";
        // The foreign rate is set only when nonzero, so the zero cases have no foreign-rate
        // position at all.
        if (p.stawkaObca != 0) d.nettoOBCA1 = 100, d.VATOBCA1_stawka = p.stawkaObca, d.VATOBCA1_kwota = 19;
        d.netto0 = p.netto0;
        d.nettoNP = p.nettoNP;
        sumyDokumentu(d, 100, 19, 119, 0);
        const std::string plik = generujJeden(d);
        const bool oss = p.kodOdbiorcy != nullptr;
        EXPECT_TRUE(zawiera(plik, std::string("<EKSPORT>") + p.eksport + "</EKSPORT>")) << p.opis;
        // An OSS sale is left out of VAT-7 ("Nie"). Otherwise the period is the month of the sale
        // date 20240430, giving 2024-04.
        EXPECT_TRUE(zawiera(plik, std::string("<DEKLARACJA_VAT7>") + (oss ? "Nie" : "2024-04") +
                                      "</DEKLARACJA_VAT7>\r\n<DEKLARACJA_VATUE>" + p.vatUE))
            << p.opis;
        EXPECT_TRUE(zawiera(plik, p.nip)) << p.opis;
        if (oss)
            EXPECT_TRUE(zawiera(plik, std::string("<DATA_KURSU>2024-05-15</DATA_KURSU>\r\n<PODATEK_W_OSS>Tak"
                                                  "</PODATEK_W_OSS>\r\n<DEKLARACJA_OSS><![CDATA[2024Q2]]>"
                                                  "</DEKLARACJA_OSS>\r\n<KOD_KRAJU_ODBIORCY><![CDATA[") +
                                          p.kodOdbiorcy + "]]></KOD_KRAJU_ODBIORCY>\r\n<POZYCJE>"))
                << p.opis;
        else
            EXPECT_FALSE(zawiera(plik, "OSS>")) << p.opis;
        // A 19.00 rate line appears exactly in the cases with foreign rate 19. Rate 1 and the
        // cases without a foreign rate give none.
        EXPECT_EQ(zawiera(plik, "<STAWKA_VAT>19.00</STAWKA_VAT>"), p.stawkaObca == 19) << p.opis;
    }
}

// Wiersze kontrahenta, kraj z Unii i oznaczenia JPK każdego dokumentu z jego danych, gdy kolejne dokumenty
// przeplatają kontrahentów (także dokument bez klucza), kraje i oznaczenia: nie wiersze ani wyniki poprzedniego.
TEST_F(EksportOptimaTest, KontrahentKrajIOznaczeniaKazdegoDokumentu) {
    ustaw({"FVSN_decyzja"});
    const DaneKontrahenta beta{"BETA", "BETA", "Beta", "Beta SA", "Polna", "7", "2", "31-000", "Kraków",
                               "FR12345678901"};
    const DaneKontrahenta brak{"", "", "", "", "", "", "", "", "", ""};
    struct Przypadek {
        const DaneKontrahenta* kontrahent;
        const char* kraj;
        const char* kody;
        const char* podmiot;
        const char* ulica;  // UTF-8
        const char* nipKraj;
        const char* eksport;
        const char* mpp;
        const char* kodyJpk;
    };
    constexpr const char* BEZ_KODOW = "<KODY_JPK/>";
    constexpr const char* MPP_GTU_01 = "<KODY_JPK>\r\n<KOD_JPK><KOD><![CDATA[MPP]]></KOD></KOD_JPK>\r\n"
                                       "<KOD_JPK><KOD><![CDATA[GTU_01]]></KOD></KOD_JPK>\r\n</KODY_JPK>";
    // Alfa appears before and after beta, and a document without a key sits between them. Each
    // row's street, country prefix, export type and codes must come from its own document. Alfa's
    // PL prefix gives NIP_KRAJ PL with France but an empty one with Norway.
    const Przypadek przypadki[] = {
        {&alfa, "FRANCJA", " MPP GTU_01", "ALFA", "D\xC5\x82uga", "PL", "wewn\xC4\x85trzunijny", "Tak",
         MPP_GTU_01},
        {&beta, "NORWEGIA", "", "BETA", "Polna", "", "nie", "Nie", BEZ_KODOW},
        {&alfa, "FRANCJA", " MPP GTU_01", "ALFA", "D\xC5\x82uga", "PL", "wewn\xC4\x85trzunijny", "Tak",
         MPP_GTU_01},
        {&brak, "", " GTU_02", "", "", "", "nie", "Nie",
         "<KODY_JPK>\r\n<KOD_JPK><KOD><![CDATA[GTU_02]]></KOD></KOD_JPK>\r\n</KODY_JPK>"},
        {&beta, "FRANCJA", "", "BETA", "Polna", "FR", "wewn\xC4\x85trzunijny", "Nie", BEZ_KODOW},
        {&alfa, "NORWEGIA", " MPP GTU_01", "ALFA", "D\xC5\x82uga", "", "nie", "Tak", MPP_GTU_01},
    };
    // The list is cleared and filled with one document per case, in case order, so the i-th sales
    // entry belongs to the i-th case.
    wczytaneDokumenty->clear();
    for (const Przypadek& p : przypadki) {
        Dokument d = dokumentPrzykladowy("FVSN", "FS/1", "20240515", "20240529", "przelew", *p.kontrahent);
        d.krajKontrahenta = p.kraj;
        d.kodyJPKV7 = p.kody;
        d.netto0 = 100;
        sumyDokumentu(d, 100, 0, 100, 0);
        wczytaneDokumenty->dodaj(d);
    }
    const std::string plik = generuj();
    // Search only from the sales section, so purchase entries and contractor records are not
    // counted by index.
    const std::string rejestry = plik.substr(plik.find("<REJESTRY_SPRZEDAZY_VAT>"));
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const Przypadek& p = przypadki[i];
        // The i-th REJESTR_SPRZEDAZY_VAT element of the sales section.
        const std::string rejestr = wartosc(rejestry, "REJESTR_SPRZEDAZY_VAT", i);
        EXPECT_EQ(wartosc(rejestr, "PODMIOT"), std::string("<![CDATA[") + p.podmiot + "]]>") << i;
        EXPECT_EQ(wartosc(rejestr, "ULICA"), std::string("<![CDATA[") + p.ulica + "]]>") << i;
        EXPECT_EQ(wartosc(rejestr, "NIP_KRAJ"), p.nipKraj) << i;
        EXPECT_EQ(wartosc(rejestr, "EKSPORT"), p.eksport) << i;
        EXPECT_TRUE(zawiera(rejestr, std::string("<MPP>") + p.mpp + "</MPP>\r\n" + p.kodyJpk + "\r\n")) << i;
    }
}

// Zestawienie (MZKRFoFVS z faktur fiskalnych, SMRDF z raportów) ma NIP, kraj i oznaczenia ostatniego składnika,
// ale samo nie jest ani dostawą wewnątrzunijną, ani sprzedażą OSS; faktura, z której je wzięło, zostaje nią.
TEST_F(EksportOptimaTest, ZestawienieBezOSSIDostawyWewnatrzunijnej) {
    struct Przypadek {
        const char* rodzaj;
        const char* zestawienie;
        const char* kodyZLN;
        const char* eksportSkladnika;  // UTF-8
    };
    const Przypadek przypadki[] = {
        {"FVSF", "MZKRFoFVS", "", "wewn\xC4\x85trzunijny"},
        {"FVSF", "MZKRFoFVS", " OSS", "procedura oss"},
        {"RDF", "SMRDF", "", "wewn\xC4\x85trzunijny"},
        {"RDF", "SMRDF", " OSS", "procedura oss"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.zestawienie) + p.kodyZLN);
        // Both fiscal types and both aggregates are enabled, so each case yields the component
        // document and its aggregate.
        ustaw({"FVSF_decyzja", "RDF_decyzja", "SMRDF_decyzja", "MZKRFoFVS_decyzja"});
        Dokument d = dokumentPrzykladowy(p.rodzaj, "F/1", "20240515", "20240515", "przelew",
                                         {"K", "K", "K", "Kunde GmbH", "", "", "", "", "", "DE123456789"});
        d.krajKontrahenta = "NIEMCY";
        d.kodyZLN = p.kodyZLN;
        d.netto0 = 50, d.brutto0 = 50;
        sumyDokumentu(d, 50, 0, 50, 0);
        const std::string plik = generujJeden(d);

        // The aggregate is found by its number, and its text runs up to the end of its own entry.
        const std::size_t poczatek = plik.find(std::string("<NUMER><![CDATA[") + p.zestawienie + "]]></NUMER>");
        ASSERT_NE(poczatek, std::string::npos);
        const std::size_t koniec = plik.find("</REJESTR_SPRZEDAZY_VAT>", poczatek);
        const std::string zestawienie = plik.substr(poczatek, koniec - poczatek);
        EXPECT_TRUE(zawiera(zestawienie, "<EKSPORT>nie</EKSPORT>"));
        EXPECT_TRUE(zawiera(zestawienie, "<DEKLARACJA_VAT7>2024-05</DEKLARACJA_VAT7>\r\n"
                                         "<DEKLARACJA_VATUE>Nie</DEKLARACJA_VATUE>"));
        EXPECT_FALSE(zawiera(zestawienie, "OSS>"));
        // The component is searched for only before the aggregate, so the check covers the invoice
        // entry itself and keeps its intra-EU or OSS export type.
        EXPECT_TRUE(zawiera(plik.substr(0, poczatek), std::string("<EKSPORT>") + p.eksportSkladnika + "</EKSPORT>"));
    }
}

TEST_F(EksportOptimaTest, KorektaSprzedazyPoZnakuBrutto) {
    struct Przypadek {
        const char* typ;
        double brutto;
        const char* wiersze;
        const char* kierunek;  // UTF-8
    };
    // KOREKTA follows the sign of gross, not the type: FVSN at -50 gives Tak, KFVSN at +50 gives
    // Nie. The corrected number is filled only for the correction type. KIERUNEK is rozchód for
    // negative and przychód for positive.
    const Przypadek przypadki[] = {
        {"KFVSN", -50, "<KOREKTA>Tak</KOREKTA>\r\n<KOREKTA_NUMER><![CDATA[FS/1]]></KOREKTA_NUMER>", "rozch\xC3\xB3" "d"},
        {"FVSN", -50, "<KOREKTA>Tak</KOREKTA>\r\n<KOREKTA_NUMER></KOREKTA_NUMER>", "rozch\xC3\xB3" "d"},
        {"KFVSN", 50, "<KOREKTA>Nie</KOREKTA>\r\n<KOREKTA_NUMER><![CDATA[FS/1]]></KOREKTA_NUMER>",
         "przych\xC3\xB3" "d"},
    };
    for (const auto& p : przypadki) {
        ustaw({"FVSN_decyzja", "KFVSN_decyzja"});
        Dokument d = dokumentPrzykladowy(p.typ, "KS/1", "20240515", "20240529", "przelew", alfa);
        d.nrDokKorygowanego = "FS/1";
        d.nettoZW = p.brutto, d.bruttoZW = p.brutto;
        sumyDokumentu(d, p.brutto, 0, p.brutto, 0);
        const std::string plik = generujJeden(d);
        EXPECT_TRUE(zawiera(plik, p.wiersze)) << p.typ << " " << p.brutto;
        EXPECT_TRUE(zawiera(plik, std::string("<KIERUNEK>") + p.kierunek + "</KIERUNEK>")) << p.typ << " " << p.brutto;
        // The payment amount is 50.00 in both signs, while NETTO keeps the sign.
        EXPECT_TRUE(zawiera(plik, "<KWOTA_PLAT>50.00</KWOTA_PLAT>"));
        EXPECT_TRUE(zawiera(plik, "<STATUS_VAT>zwolniona</STATUS_VAT>\r\n<NETTO>" +
                                      std::string(p.brutto < 0 ? "-50.00" : "50.00") + "</NETTO>\r\n<VAT>0</VAT>"));
    }
}

// EUR with no exchange rate set: positions stay in PLN (430 and 98.90), the payment uses the
// currency gross of 123, and the PLN payment is 430 × 1.23 = 528.90.
TEST_F(EksportOptimaTest, WalutaZKursemJedenKwotyPozycjiWPLN) {
    ustaw({"FVZWAL_decyzja"});
    Dokument d = fakturaZakupu("FVZWAL", 430);
    d.waluta = "EUR";
    d.netto23_WWalucie = 100, d.VAT23_WWalucie = 23;
    d.sumaBrutto_WWalucie = 123;

    const std::string plik = generujJeden(d);

    EXPECT_TRUE(zawiera(plik, "<WALUTA><![CDATA[EUR]]></WALUTA>\r\n<KURS_WALUTY>NBP</KURS_WALUTY>\r\n"
                              "<NOTOWANIE_WALUTY_ILE>1</NOTOWANIE_WALUTY_ILE>"));
    EXPECT_TRUE(zawiera(plik, "<NETTO>430.00</NETTO>\r\n<VAT>98.90</VAT>"));
    EXPECT_TRUE(zawiera(plik, "<KWOTA_PLAT>123.00</KWOTA_PLAT>\r\n<WALUTA_PLAT><![CDATA[EUR]]></WALUTA_PLAT>"));
    EXPECT_TRUE(zawiera(plik, "<KWOTA_PLN_PLAT>528.90</KWOTA_PLN_PLAT>"));
}

// NIP z oznaczenia PESEL trafia do kontrahenta i reguły NIP faktur fiskalnych, ale wczytany dokument zostaje
// bez NIP-u: drugie generowanie daje ten sam plik. Kontrahent dokumentu wyłączonego rodzaju też jest w pliku.
TEST_F(EksportOptimaTest, NIPZPESELNaKopiachPrzygotowania) {
    ustaw({"FVSF_decyzja", "MZKRFoFVS_decyzja"});
    // Set after ustaw, which forces "0", so the NIP-only rule for fiscal invoices is active.
    ustawienia.FVSF_tylkoNIP = "1";
    Dokument d = dokumentPrzykladowy("FVSF", "FF/1", "20240515", "20240529", "gotówka",
                                     {"KOWALSKI", "KOWALSKI", "Kowalski", "Jan Kowalski", "", "", "", "", "", ""});
    d.kodyZLN = " PESEL85010112345";
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    sumyDokumentu(d, 100, 23, 123, 123);
    // MMW is not enabled: its number must not appear, but its contractor record must.
    Dokument magazyn = dokumentPrzykladowy("MMW", "MM/1", "20240515", "20240515", "",
                                           {"MAG", "MAG", "Magazyn", "Magazyn", "", "", "", "", "", ""});
    sumyDokumentu(magazyn, 10, 0, 10, 0);
    *wczytaneDokumenty = {d, magazyn};

    const std::string pierwszy = generuj();
    // After generation the loaded document still has no NIP. The PESEL-derived NIP lives only on
    // the copies used while preparing the file.
    EXPECT_EQ(wczytaneDokumenty->front().NIP(), "");
    const std::string drugi = generuj();

    // Equal files show that the first run left nothing behind that changes the second.
    EXPECT_EQ(pierwszy, drugi);
    EXPECT_EQ(wczytaneDokumenty->front().NIP(), "");
    EXPECT_TRUE(zawiera(pierwszy, "<NIP></NIP>\r\n<PESEL><![CDATA[85010112345]]></PESEL>"));
    EXPECT_TRUE(zawiera(pierwszy, "<NUMER><![CDATA[FF/1]]></NUMER>")) << "faktura z PESEL przechodzi regułę NIP";
    EXPECT_TRUE(zawiera(pierwszy, "<NUMER><![CDATA[MZKRFoFVS]]></NUMER>"));
    // The FVSF with a PESEL passes the NIP-only rule and is subtracted from the MZKRFoFVS
    // aggregate as net -100.
    EXPECT_TRUE(zawiera(pierwszy, "<NETTO>-100.00</NETTO>")) << "MZKRFoFVS odejmuje fakturę z PESEL";
    EXPECT_TRUE(zawiera(pierwszy, "<AKRONIM><![CDATA[MAG]]></AKRONIM>"));
    EXPECT_FALSE(zawiera(pierwszy, "MM/1"));
}

TEST_F(EksportOptimaTest, BladZapisuIUstawieniaInnejKlasy) {
    ustaw({"FVZT_decyzja"});
    *wczytaneDokumenty = {fakturaZakupu("FVZT", 100)};
    // The input path points into a subfolder that the test never creates, and the test expects the
    // write to fail.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    std::vector<bool> wyniki;
    // Static, because the captureless lambdas below can reach a variable without capturing it only
    // when it has static storage duration.
    static std::vector<bool>* pokazane = nullptr;
    pokazane = &wyniki;
    // The call returns false, and the callback runs once with zapisano false. No message window is
    // added.
    EXPECT_FALSE(EksportOptima::generuj(ustawienia, [](bool zapisano, bool) { pokazane->push_back(zapisano); }));
    EXPECT_EQ(wyniki, std::vector<bool>{false});
    EXPECT_TRUE(op.komunikaty.empty());

    c4_Exp_Ust_FAKT inne;
    // With a settings object of another class, the call returns false and the callback is not run,
    // so the list still holds one entry.
    EXPECT_FALSE(EksportOptima::generuj(inne, [](bool zapisano, bool) { pokazane->push_back(zapisano); }));
    EXPECT_EQ(wyniki.size(), 1u) << "ustawienia innej klasy: nic nie pokazuje";
}

}  // namespace
