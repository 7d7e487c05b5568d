// Eksport E03 (WAPRO XML): dokument krajowy i walutowy bajt w bajt ze wzorca i przez xmllint, numeracja
// dokumentów przez obie listy i kontrahentów według kluczy, typy dokumentów obu list, formy płatności,
// element kontrahenta, teksty wymagające zamian, pusty rejestr i błąd zapisu.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "settings/c4_exp_ust_wapro.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "tests/wspolne/xmllint.h"
#include "writers/wapro/eksport_wapro.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "model/lista_dokumentow.h"

namespace {

using testy::DaneKontrahenta;
using testy::dokumentPrzykladowy;

// Settings keys of the ten foreign-currency document kinds (invoices and corrections);
// wlaczWalutowe switches them all on.
constexpr const char* RODZAJE_WALUTOWE[] = {"FVSWALOPL_decyzja",    "KFVSWALOPL_decyzja",  "FVSWALNP_decyzja",
                                            "KFVSWALNP_decyzja",    "FVSWALZEROP_decyzja", "KFVSWALZEROP_decyzja",
                                            "FVSWALOBCA_decyzja",   "KFVSWALOBCA_decyzja", "FVZWAL_decyzja",
                                            "KFVZWAL_decyzja"};

// Fixture for the WAPRO XML writer: one settings object, helpers that read element values from the
// generated XML, and a fixed clock.
class EksportWapro : public testy::SrodowiskoEksportu {
protected:
    // Fixes the clock, so the export date and time written into the file header are predictable;
    // the empty-register test compares them byte for byte.
    EksportWapro() { op.ustawCzas(2024, 3, 5, 14, 7, 9); }

    std::string plik() { return plikWFolderze("Plik_wyjściowy.xml"); }
    // Sets each currency kind's switch to "1" through a pointer to member, because the keys are
    // given as strings rather than as member names.
    void wlaczWalutowe() {
        for (const char* klucz : RODZAJE_WALUTOWE) ustawienia.*(opis(klucz)) = "1";
    }
    // Maps a settings key to its pointer to member by searching opisUstawien. An unknown key
    // records a non-fatal failure and returns another real member, so the caller still has
    // something valid to assign.
    std::string c4_Exp_Ustawienia::*opis(const std::string& klucz) {
        for (const auto& o : ustawienia.opisUstawien())
            if (klucz == o.klucz) return o.czlon;
        ADD_FAILURE() << klucz;
        return &c4_Exp_Ustawienia::wyborAUTOOBETNIJDANETEKSTOWE;
    }
    // Wszystkie wartości elementu w kolejności pliku, rozdzielone '|'.
    static std::string wartosci(const std::string& xml, const std::string& znacznik) {
        std::string wynik;
        for (std::size_t n = 0;; ++n) {
            const std::string w = wartosc(xml, znacznik, n);
            if (w == "<brak>") return wynik;
            wynik += (n ? "|" : "") + w;
        }
    }
    // The search resumes one byte after each match, so overlapping matches count: "aa" occurs 3
    // times in "aaaa".
    static std::size_t wystapienia(const std::string& tekst, const std::string& fragment) {
        std::size_t n = 0;
        for (std::size_t p = tekst.find(fragment); p != std::string::npos; p = tekst.find(fragment, p + 1)) ++n;
        return n;
    }
    // Sets a gross sum of 1 so that the document is not dropped as one with all amounts zero;
    // WyborDokumentow sets it back to 0 to test that drop.
    static Dokument dokument(const char* rodzaj, const char* numer, const DaneKontrahenta& k) {
        Dokument d = dokumentPrzykladowy(rodzaj, numer, "20240301", "", "", k);
        d.sumaBrutto = 1;
        return d;
    }

    c4_Exp_Ust_WAPRO ustawienia;
};

// Contractor data with every field empty, giving a document without a contractor key.
const DaneKontrahenta bezKontrahenta{"", "", "", "", "", "", "", "", "", ""};

// Dokument krajowy (korekta z MPP i FP, stawki 23, 5 i 0, liczba ujemna z pięcioma cyframi po przecinku)
// i walutowy (kontrahent z Unii z NIP-em, stawka 0 i obca, 23% tylko w walucie), faktura o zerowej sumie
// z kontrahentem w kartotece; KNTR włączony, MZRD nie.
TEST_F(EksportWapro, DokumentKrajowyIWalutowyJakWzorzec) {
    // KNTR export and payment-form mapping are on, but MZRD is off, which the assertions on the
    // two helper CSV files check.
    wlacz(ustawienia, {"FVZT_decyzja", "KFVSN_decyzja", "FVSWALOBCA_decyzja", "eksportujKNTR", "wyborFORMYPLATNOSCI"});
    // Per-kind JPK_V7 codes from the settings; the currency kind is given none.
    ustawienia.KFVSN_JPKV7 = "TP";
    ustawienia.FVSWALOBCA_JPKV7 = "";

    Dokument kor = dokumentPrzykladowy("KFVSN", "KOR/1/2024", "20240101", "", "karta",
                                       {"ALFA", "ALFA", "Alfa & Syn", "Alfa & Syn <Hurt> Sp. z o.o.", "Długa", "5",
                                        "3", "00-950", "Warszawa", "PL-526-025-02-74"});
    kor.dataSprzedazy = "20231231";
    kor.nrDokKorygowanego = "FV/9/2024";
    kor.fiskalizacja = "TAK";
    kor.kodyJPKV7 = " MPP FP";
    // Each domestic rate keeps net + VAT = gross: 23% gives -100 - 23 = -123, and 5% gives -20 - 1
    // = -21.
    kor.netto23 = -100, kor.VAT23 = -23, kor.brutto23 = -123;
    kor.netto5 = -20, kor.VAT5 = -1, kor.brutto5 = -21;
    kor.netto0 = kor.brutto0 = -50;
    // The sums add up the rates: net -100 - 20 - 50 = -170, VAT -23 - 1 = -24, gross -123 - 21 -
    // 50 = -194.
    testy::sumyDokumentu(kor, -170, -24, -194, 0);
    // -12.345 has more decimal places than the four the file writes, so the fixture fixes how it
    // is rounded.
    kor.sumaNettoZakupu = -12.345, kor.sumaBruttoZakupu = -15.18;

    Dokument eksp = dokumentPrzykladowy("FVSWALOBCA", "EX/7/2024", "20240305", "20240319", "Gotówka",
                                        {"BETA", "BETA", "Beta GmbH", "Beta GmbH Berlin", "Hauptstrasse", "10", "",
                                         "10115", "Berlin", "DE123456789"});
    eksp.rodzTrans = "ZAGR";
    eksp.dataSprzedazy = "20240304";
    eksp.krajKontrahenta = "DE";
    eksp.fiskalizacja = "tak";
    eksp.waluta = "EUR";
    // The PLN amounts follow from this rate: 100 EUR × 4.31672 = 431.67, 50 × 4.31672 = 215.84,
    // and 9.5 × 4.31672 = 41.01.
    eksp.kursWaluty = 4.31672;
    eksp.netto23_WWalucie = 10;
    eksp.netto0 = eksp.brutto0 = 431.67, eksp.netto0_WWalucie = 100;
    eksp.nettoOBCA1 = 215.84, eksp.VATOBCA1_kwota = 41.01, eksp.bruttoOBCA1 = 256.85, eksp.VATOBCA1_stawka = 19.0;
    eksp.nettoOBCA1_WWalucie = 50, eksp.VATOBCA1_kwota_WWalucie = 9.5;
    // Totals of the zero rate and the foreign rate: net 431.67 + 215.84 = 647.51, and gross 647.51
    // + 41.01 = 688.52. In the currency, net is 100 + 50 = 150 and gross is 150 + 9.5 = 159.5.
    testy::sumyDokumentu(eksp, 647.51, 41.01, 688.52, 0);
    eksp.sumaNetto_WWalucie = 150, eksp.sumaBrutto_WWalucie = 159.5;
    eksp.sumaNettoZakupu = 99;  // dokument walutowy pisze zera zakupu

    Dokument zero = dokumentPrzykladowy("FVZT", "FZ/0", "20240301", "", "", {"GAMMA", "GAMMA", "Gamma", "Gamma", "",
                                                                          "", "", "", "", "123456"});
    // The country is given as a name rather than a code, and the document keeps default zero
    // amounts; it is the one that the message below reports as not written.
    zero.krajKontrahenta = "Niemcy";

    *wczytaneDokumenty = {eksp, zero, kor};  // walutowy przed krajowym: krajowe i tak idą pierwsze
    // A fingerprint of the register taken before the export, compared at the end to show that
    // generuj does not modify the loaded documents.
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    EXPECT_TRUE(EksportWAPRO::generuj(ustawienia));

    // The output path is the folder, a backslash and the default file name.
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.xml");
    const std::string xml = plik();
    // Compared byte for byte with the stored fixture, so any change in element order, formatting
    // or rounding shows here.
    EXPECT_EQ(xml, fikstura("wapro_eksport/krajowy_i_walutowy.xml"));
    // xmllint reports no errors for the generated file.
    EXPECT_EQ(testy::bledyXmllint(xml), "");
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("wapro_eksport/krajowy_i_walutowy_kntr.csv"));
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("MZRD - mies. zest. rap. dobowych.csv")));
    // Exactly one message is queued: 2 of the 3 documents were written, and the zero-sum FVZT
    // invoice is listed as skipped.
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Do pliku wyjściowego trafiło dokumentów: 2 z 3 wczytanych. Nie trafiły do niego:\r\n"
              "   dokumenty bez żadnej kwoty (wszystkie kwoty zerowe): faktury zakupu towaru (1)");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed) << "eksport tylko czyta dokumenty";
}

// Rejestr przykładowy (pięć dokumentów krajowych, SMRDF i MZKRFoFVS) i dwa walutowe: numery dokumentów
// biegną przez obie listy, kontrahenci mają numery według kluczy (HURT i HURT2 o tych samych danych
// dostają różne), pliki pomocnicze jak u innych eksportów z dwoma kontrahentami walutowymi na końcu KNTR.
TEST_F(EksportWapro, NumeracjaDokumentowIKontrahentowZestawieniaIPlikiPomocnicze) {
    testy::ustawieniaPrzykladowe(ustawienia);
    wlaczWalutowe();
    // The code " EE" in the document together with "SW -EE" in the settings leads to "SW " in the
    // expected RODZAJ_TRANSAKCJI_HANDLOWEJ list below.
    ustawienia.FVSWALNP_JPKV7 = "SW -EE";
    const ListaDokumentow przykladowy = testy::rejestrPrzykladowy();
    testy::bazaPrzykladowa(*bazaKontrahentow);
    Dokument np = dokument("FVSWALNP", "NP/1", {"XEN", "XEN", "Xen", "Xen Ltd", "", "", "", "", "", "GB123"});
    np.kodyJPKV7 = " EE";
    Dokument zak = dokument("KFVZWAL", "KZ/1", {"YAK", "YAK", "Yak", "Yak AS", "", "", "", "", "", ""});
    zak.krajKontrahenta = "NO";
    // The input order is currency, sample, currency; the file still lists the seven domestic
    // documents first and NP/1 and KZ/1 last.
    wczytaneDokumenty->clear();
    wczytaneDokumenty->dodaj(np);
    for (const ZwartyDokument d : przykladowy) wczytaneDokumenty->dodaj(d.rozpakowany());
    wczytaneDokumenty->dodaj(zak);

    ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
    const std::string xml = plik();
    EXPECT_EQ(testy::bledyXmllint(xml), "");
    // 9 = five sample documents + the SMRDF and MZKRFoFVS statements + the two currency documents.
    EXPECT_EQ(wartosc(xml, "LICZBA_DOKUMENTOW"), "9");
    EXPECT_EQ(wartosci(xml, "NUMER"),
              "FZ/1/2024|KOR/2/2024|FV 2024/03/000123/SKLEP-01|RD/1/2024|K/7|SMRDF|MZKRFoFVS|NP/1|KZ/1");
    EXPECT_EQ(wartosci(xml, "NR_DOKM"), wartosci(xml, "NUMER"));
    EXPECT_EQ(wartosci(xml, "TYP_DOKUMENTU"), "FZ|FVk|FV|PR|FZ|PR|PRk|FV|FZk");
    EXPECT_EQ(wartosci(xml, "CZY_DOKUMENT_KOREKTY"), "0|1|0|0|0|0|1|0|1");
    EXPECT_EQ(wartosci(xml, "ZAKUP_SPRZEDAZ"), "z|s|s|s|z|s|s|s|z");
    // WYROZNIK runs 1 to 9 and ID_DOKUMENTU_ORYG runs 10001 to 10009 across both lists, in file
    // order.
    EXPECT_EQ(wartosci(xml, "WYROZNIK"), "1|2|3|4|5|6|7|8|9");
    EXPECT_EQ(wartosci(xml, "ID_DOKUMENTU_ORYG"), "10001|10002|10003|10004|10005|10006|10007|10008|10009");
    // Klucze: ALFA 1, BETA 2, HURT 3, HURT2 4, Sprzedaż detaliczna 5, XEN 6, YAK 7.
    EXPECT_EQ(wartosci(xml, "ID_PLATNIKA"), "3|1|2|5|4|5|5|6|7");
    EXPECT_EQ(wartosci(xml, "ID_OPERATORA"), wartosci(xml, "ID_PLATNIKA"));
    // Everything from the contractor catalog onwards, so the id and NAZWA values read below come
    // only from contractor entries and not from documents.
    const std::string kartoteka = xml.substr(xml.find("<KARTOTEKA_KONTRAHENTOW>"));
    EXPECT_EQ(wartosci(kartoteka, "ID_KONTRAHENTA"), "1|2|3|4|5|6|7");
    EXPECT_EQ(wartosci(kartoteka, "NAZWA"), "Alfa|Beta|Hurtownia|Hurtownia|Sprzedaż detaliczna|Xen|Yak");
    // HURT and HURT2 have identical data and get the same KOD_KONTRAHENTA, even though their
    // ID_KONTRAHENTA values differ (3 and 4).
    EXPECT_EQ(wartosc(kartoteka, "KOD_KONTRAHENTA", 2), wartosc(kartoteka, "KOD_KONTRAHENTA", 3));
    // Zestawienia: SMRDF obu raportów, MZKRFoFVS faktury BETA (faktura bez NIP-u odpada regułą NIP).
    EXPECT_EQ(wartosc(xml, "BRUTTO_SPRZEDAZY", 5), "1348.0000");
    EXPECT_EQ(wartosc(xml, "BRUTTO_SPRZEDAZY", 6), "-246.0000");
    EXPECT_EQ(wartosc(xml, "NETTO_SPRZEDAZY", 6), "-200.0000");
    // These seven values plus the two self-closing elements counted below account for all nine
    // documents.
    EXPECT_EQ(wartosci(xml, "RODZAJ_TRANSAKCJI_HANDLOWEJ"),
              "IMP MK |GTU_12 | MPP |RO |RO | MPP |SW ");  // lista żetonów przycina oznaczenia
    EXPECT_EQ(wystapienia(xml, "<RODZAJ_TRANSAKCJI_HANDLOWEJ/>"), 2u);  // K/7 i KZ/1
    // The sample KNTR fixture with the two currency contractors appended; XEN, which has no
    // country, gets "Polska", and YAK keeps "NO".
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
              fikstura("rejestr_przykladowy/kntr.csv") + "XEN;Xen;Xen Ltd;;;;;;Polska;GB123;\r\nYAK;Yak;Yak AS;;;;;;NO;;\r\n");
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"), fikstura("rejestr_przykladowy/mzrd.csv"));
}

TEST_F(EksportWapro, TypyDokumentowKrajowych) {
    struct Przypadek {
        const char* rodzaj;
        const char* typ;
        const char* korekta;
        const char* zakup;
    };
    // Corrections get the suffix "k" and the correction flag 1; purchase kinds (FVZ…) are marked
    // "z", and sales and the daily report are marked "s".
    const Przypadek przypadki[] = {
        {"FVZT", "FZ", "0", "z"}, {"KFVZT", "FZk", "1", "z"}, {"FVZK", "FZ", "0", "z"}, {"KFVZK", "FZk", "1", "z"},
        {"FVSF", "FV", "0", "s"}, {"KFVSF", "FVk", "1", "s"}, {"FVSN", "FV", "0", "s"}, {"KFVSN", "FVk", "1", "s"},
        {"RDF", "PR", "0", "s"},
    };
    wlacz(ustawienia, {"FVZT_decyzja", "KFVZT_decyzja", "FVZK_decyzja", "KFVZK_decyzja", "FVSF_decyzja",
                       "KFVSF_decyzja", "FVSN_decyzja", "KFVSN_decyzja", "RDF_decyzja"});
    // Each document's number is its kind, so the element at index i can be matched to row i.
    for (const auto& p : przypadki)
        wczytaneDokumenty->dodaj(dokument(p.rodzaj, p.rodzaj, {"K", "K", "K", "K", "", "", "", "", "", ""}));
    ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
    const std::string xml = plik();
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        SCOPED_TRACE(przypadki[i].rodzaj);
        EXPECT_EQ(wartosc(xml, "NUMER", i), przypadki[i].rodzaj);
        EXPECT_EQ(wartosc(xml, "TYP_DOKUMENTU", i), przypadki[i].typ);
        EXPECT_EQ(wartosc(xml, "CZY_DOKUMENT_KOREKTY", i), przypadki[i].korekta);
        EXPECT_EQ(wartosc(xml, "ZAKUP_SPRZEDAZ", i), przypadki[i].zakup);
        // Every domestic document is written in PLN and with the EU flag 0.
        EXPECT_EQ(wartosc(xml, "SYM_WAL", i), "PLN");
        EXPECT_EQ(wartosc(xml, "POTWIERDZONY_UE", i), "0");
    }
    // Raport dobowy ma kontrahenta detalicznego: klucz K ma numer 1, "Sprzedaż detaliczna" 2.
    EXPECT_EQ(wartosci(xml, "ID_PLATNIKA"), "1|1|1|1|1|1|1|1|2");
}

// O liście decyduje rodzaj: rodzaj walutowy z walutą PLN też jest dokumentem walutowym.
TEST_F(EksportWapro, TypyDokumentowWalutowych) {
    struct Przypadek {
        const char* rodzaj;
        const char* waluta;
        const char* kraj;
        const char* NIP;
        const char* typ;
        const char* symbolWaluty;
        const char* ue;
        const char* korekta;
        const char* zakup;
    };
    // Worked rows: FVSWALOPL with EUR gives FW, and with an empty currency gives FV and PLN.
    // FVSWALZEROP with DE and "DE123456789" gives FUE and EU flag 1, while the same NIP without
    // the prefix gives FV and 0. KFVSWALZEROP with the country name "Niemcy" gives FUEk and 1.
    const Przypadek przypadki[] = {
        {"FVSWALOPL", "EUR", "DE", "", "FW", "EUR", "0", "0", "s"},
        {"FVSWALOPL", "", "DE", "", "FV", "PLN", "0", "0", "s"},
        {"KFVSWALOPL", "PLN", "", "", "FVk", "PLN", "0", "1", "s"},
        {"KFVSWALOPL", "USD", "US", "", "FWk", "USD", "0", "1", "s"},
        {"FVSWALNP", "EUR", "DE", "DE123456789", "FV", "EUR", "1", "0", "s"},
        {"KFVSWALNP", "EUR", "", "", "FVk", "EUR", "0", "1", "s"},
        {"FVSWALZEROP", "EUR", "DE", "DE123456789", "FUE", "EUR", "1", "0", "s"},
        {"FVSWALZEROP", "EUR", "DE", "123456789", "FV", "EUR", "0", "0", "s"},
        {"FVSWALZEROP", "USD", "US", "12345678901", "FV", "USD", "0", "0", "s"},
        {"KFVSWALZEROP", "EUR", "Niemcy", "1234567890", "FUEk", "EUR", "1", "1", "s"},
        {"FVSWALOBCA", "NOK", "NO", "1234567890", "FW", "NOK", "0", "0", "s"},
        {"KFVSWALOBCA", "USD", "US", "", "FWk", "USD", "0", "1", "s"},
        {"FVZWAL", "EUR", "FR", "FR12345678901", "FZUE", "EUR", "1", "0", "z"},
        {"FVZWAL", "EUR", "", "", "FZ", "EUR", "0", "0", "z"},
        {"KFVZWAL", "NOK", "NO", "NO123456789", "FZk", "NOK", "0", "1", "z"},
    };
    // wlacz is given no domestic keys; the currency kinds are then switched on by wlaczWalutowe.
    wlacz(ustawienia, {});
    wlaczWalutowe();
    for (const auto& p : przypadki) {
        Dokument d = dokument(p.rodzaj, p.rodzaj, {"K", "K", "K", "K", "", "", "", "", "", p.NIP});
        d.waluta = p.waluta;
        d.krajKontrahenta = p.kraj;
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
    const std::string xml = plik();
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const Przypadek& p = przypadki[i];
        SCOPED_TRACE(std::string(p.rodzaj) + " " + p.waluta + " " + p.kraj + " " + p.NIP);
        EXPECT_EQ(wartosc(xml, "NUMER", i), p.rodzaj);
        EXPECT_EQ(wartosc(xml, "TYP_DOKUMENTU", i), p.typ);
        EXPECT_EQ(wartosc(xml, "SYM_WAL", i), p.symbolWaluty);
        EXPECT_EQ(wartosc(xml, "POTWIERDZONY_UE", i), p.ue);
        EXPECT_EQ(wartosc(xml, "CZY_DOKUMENT_KOREKTY", i), p.korekta);
        EXPECT_EQ(wartosc(xml, "ZAKUP_SPRZEDAZ", i), p.zakup);
        // None of these documents sets a rate, and every row expects 1.0000.
        EXPECT_EQ(wartosc(xml, "KURS_WALUTY", i), "1.0000");
    }
}

// Korekta ma własny przełącznik: wyłączona nie trafia do pliku, choć faktura tego rodzaju tak;
// rodzaje spoza wyboru (MMP, MMW) nigdy; dokument o zerowej sumie nie, ale jego kontrahent tak.
TEST_F(EksportWapro, WyborDokumentowWedlugWlasnychPrzelacznikow) {
    // The corrections KFVSWALZEROP and KFVSWALOBCA are not switched on, and MMP and MMW are, yet
    // of A to F only A and C are expected in the file.
    wlacz(ustawienia, {"FVSWALZEROP_decyzja", "FVSWALOBCA_decyzja", "MMP_decyzja", "MMW_decyzja", "FVZT_decyzja"});
    const DaneKontrahenta k{"K", "K", "K", "K", "", "", "", "", "", ""};
    // A zero-sum document is left out of the documents but its contractor "Zerowy" still appears
    // in the catalog, which the NAZWA list checks.
    Dokument zero = dokument("FVZT", "ZERO", {"ZERO", "Z", "Zerowy", "Z", "", "", "", "", "", ""});
    zero.sumaBrutto = 0;
    *wczytaneDokumenty = {dokument("FVSWALZEROP", "A", k), dokument("KFVSWALZEROP", "B", k),
                          dokument("FVSWALOBCA", "C", k),  dokument("KFVSWALOBCA", "D", k),
                          dokument("MMP", "E", k),         dokument("MMW", "F", k), zero};
    ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
    const std::string xml = plik();
    EXPECT_EQ(wartosci(xml, "NUMER"), "A|C");
    EXPECT_EQ(wartosc(xml, "LICZBA_DOKUMENTOW"), "2");
    EXPECT_EQ(wartosci(xml, "NAZWA"), "K|Sprzedaż detaliczna|Zerowy");
}

TEST_F(EksportWapro, FormaPlatnosci) {
    struct Przypadek {
        const char* forma;
        const char* przelacznik;
        const char* nazwa;
        const char* id;
    };
    // With the switch at "1", forms map to WAPRO names and ids, e.g. "kk" gives karta kredytowa
    // (2) and "raty" gives sprzedaż ratalna (10). At "0", the cash forms listed map to gotówka (1)
    // and "karta" maps to przelew (3). An unknown or empty form gives przelew (3) in both rows
    // where the switch is "1".
    const Przypadek przypadki[] = {
        {"karta", "1", "karta kredytowa", "2"},
        {"karta", "0", "przelew", "3"},
        {"Gotówka", "1", "gotówka", "1"},
        {"Gotówka", "0", "gotówka", "1"},
        {"g", "0", "gotówka", "1"},
        {"kredyt gotówkowy", "1", "kredyt gotówkowy", "8"},
        {"kredyt gotówkowy", "0", "gotówka", "1"},
        {"p", "1", "przelew", "3"},
        {"kk", "1", "karta kredytowa", "2"},
        {"za pobraniem", "1", "pobranie", "4"},
        {"zaliczenie", "1", "zaliczenie pocztowe", "5"},
        {"przedpłata", "1", "przedpłata", "6"},
        {"czek", "1", "czek", "7"},
        {"akredytywa", "1", "akredytywa", "9"},
        {"raty", "1", "sprzedaż ratalna", "10"},
        {"przekaz", "1", "przekaz pocztowy", "11"},
        {"barter", "1", "barter", "12"},
        {"kompensata", "1", "przelew", "3"},
        {"", "1", "przelew", "3"},
    };
    wlacz(ustawienia, {"FVSN_decyzja"});
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.forma) + " " + p.przelacznik);
        // The switch changes per row, and each generuj overwrites the same output file, so every
        // row reads only its own document.
        ustawienia.wyborFORMYPLATNOSCI = p.przelacznik;
        Dokument d = dokument("FVSN", "F", bezKontrahenta);
        d.formaPlatnosci = p.forma;
        *wczytaneDokumenty = {d};
        ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
        const std::string xml = plik();
        EXPECT_EQ(wartosc(xml, "FORMA_PLATNOSCI"), p.nazwa);
        EXPECT_EQ(wartosc(xml, "ID_FORMY_PLAT"), p.id);
    }
}

// Numer kontrahenta, forma płatności i numery dni dat każdego dokumentu z jego danych, gdy kolejne dokumenty
// przeplatają kontrahentów (także dokument bez klucza), formy i daty: nie wyniki poprzedniego. Zakup bierze
// datę wpływu, sprzedaż datę wystawienia.
TEST_F(EksportWapro, KontrahentFormaIDatyKazdegoDokumentu) {
    const DaneKontrahenta alfa{"ALFA", "ALFA", "Alfa", "Alfa SA", "", "", "", "", "", ""};
    const DaneKontrahenta beta{"BETA", "BETA", "Beta", "Beta SA", "", "", "", "", "", ""};
    struct Przypadek {
        const char* rodzaj;
        const DaneKontrahenta* kontrahent;
        const char* forma;
        const char* wystawienie;
        const char* sprzedaz;
        const char* wplyw;
        const char* termin;
    };
    // Rows alternate contractors, forms and dates, and the fourth has no key, so a value carried
    // over from the previous document would show up.
    const Przypadek przypadki[] = {
        {"FVZT", &alfa, "karta", "20240301", "20240302", "20240305", "20240315"},
        {"FVSN", &beta, "gotówka", "20240402", "20240402", "20240305", "20240302"},
        {"FVZT", &alfa, "karta", "20240301", "20240302", "20240305", "20240315"},
        {"FVSN", &bezKontrahenta, "czek", "20240301", "20240302", "20240305", ""},
        {"FVZT", &beta, "karta", "20240402", "20240301", "20240402", "20240315"},
    };
    wlacz(ustawienia, {"FVSN_decyzja", "FVZT_decyzja"});
    ustawienia.wyborFORMYPLATNOSCI = "1";
    wczytaneDokumenty->clear();
    for (const Przypadek& p : przypadki) {
        Dokument d = dokument(p.rodzaj, "F", *p.kontrahent);
        d.formaPlatnosci = p.forma;
        d.dataWystawienia = p.wystawienie;
        d.dataSprzedazy = p.sprzedaz;
        d.dataWplywu = p.wplyw;
        d.terminZaplaty = p.termin;
        // A net amount besides the gross sum of 1 set by the dokument helper.
        d.netto23 = 100;
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
    const std::string xml = plik();
    // Everything before the contractor catalog, so ID_KONTRAHENTA is read only from documents.
    const std::string dokumenty = xml.substr(0, xml.find("<KARTOTEKA_KONTRAHENTOW>"));
    // alfa gets 1 and beta 2 in order of first appearance; the document without a key gets an
    // empty id.
    EXPECT_EQ(wartosci(dokumenty, "ID_KONTRAHENTA"), "1|2|1||2");
    EXPECT_EQ(wartosci(dokumenty, "ID_PLATNIKA"), "1|2|1||2");
    EXPECT_EQ(wartosci(dokumenty, "FORMA_PLATNOSCI"), "karta kredytowa|gotówka|karta kredytowa|czek|karta kredytowa");
    EXPECT_EQ(wartosci(dokumenty, "ID_FORMY_PLAT"), "2|1|2|7|2");
    // 81513 to 1 marca 2024.
    EXPECT_EQ(wartosci(dokumenty, "DATA_WYSTAWIENIA"), "81513|81545|81513|81513|81545");
    EXPECT_EQ(wartosci(dokumenty, "DATA_SPRZEDAZY"), "81514|81545|81514|81514|81513");
    // Sales take DATA_WPLYWU from the issue date (row 2 gives 81545, not the 81517 of its receipt
    // date); purchases take their receipt date.
    EXPECT_EQ(wartosci(dokumenty, "DATA_WPLYWU"), "81517|81545|81517|81513|81545");
    // The VAT date equals the sale date in every row.
    EXPECT_EQ(wartosci(dokumenty, "DATA_VAT"), "81514|81545|81514|81514|81513");
    // The second row's due date, the 2nd of March, comes before its issue date and is still
    // written as 81514; an empty due date gives an empty element.
    EXPECT_EQ(wartosci(dokumenty, "TERMIN_PLATNOSCI"), "81527|81514|81527||81527");
}

// Kody JPK_V7 rozdzielone dowolnym znakiem spoza kodu; całe kody, nie fragmenty.
TEST_F(EksportWapro, ParagonIPodzielonaPlatnoscZKodowJpk) {
    struct Przypadek {
        const char* kody;
        const char* paragon;  // FAKTURA_DO_PARAGONU
        const char* mpp;      // PODLEGA_PP i PP
    };
    // Worked rows: "GTU_01,fp" sets the receipt flag, so lowercase counts. "FPX" and "MPP_X" do
    // not count as FP or MPP, and "-FP" does not set the receipt flag either.
    const Przypadek przypadki[] = {
        {" FP MPP", "1", "1"},  {"FP;MPP", "1", "1"},          {"MPP,GTU_01", "0", "1"},
        {"GTU_01,fp", "1", "0"}, {" B_MPV_PROWIZJA FPX", "0", "0"}, {"-FP;MPP_X", "0", "0"},
    };
    wlacz(ustawienia, {"FVSN_decyzja"});
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kody);
        Dokument d = dokument("FVSN", "F", bezKontrahenta);
        d.kodyJPKV7 = p.kody;
        *wczytaneDokumenty = {d};
        ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
        const std::string xml = plik();
        EXPECT_EQ(wartosc(xml, "FAKTURA_DO_PARAGONU"), p.paragon);
        EXPECT_EQ(wartosc(xml, "PODLEGA_PP"), p.mpp);
        EXPECT_EQ(wartosc(xml, "PP"), p.mpp);
    }
}

TEST_F(EksportWapro, ElementKontrahenta) {
    // wiersz is a contractor row split on ';': 7; key; S; name; full name; street; house; flat;
    // postcode; city; country; NIP; id. NAZWA comes from the fourth field and ID_KONTRAHENTA from
    // the last.
    struct Przypadek {
        std::string wiersz;
        const char* id;
        const char* kod;  // nullptr: nie sprawdzany
        std::string nazwa;
        const char* ulica;
        const char* adres;
        const char* kraj;
    };
    // 45 A + '&' + 14 B = 60 characters; the expected NAZWA keeps the first 50 (45 A, '&', BBBB)
    // and only then escapes '&', so the entity does not count toward the limit.
    const std::string dlugaNazwa = std::string(45, 'A') + "&" + std::string(14, 'B');
    // Country mapping shown here: "NIEMCY" gives DE, "Polska", "X" and empty give PL, "Atlantyda"
    // gives empty, and "de" stays "de". ADRES is cut to 50 characters in the K9 row.
    const Przypadek przypadki[] = {
        {"7;K1;S;Nowak;Jan Nowak;Długa;5;3;00-001;Kraków;DE;PL-526-025-02-46;12", "12", "317702246", "Nowak",
         "Długa 5/3", "00-001 Kraków, Długa 5/3", "DE"},
        {"7;K2;S;Nowak;Jan Nowak;Długa;5;;;;de;123456;13", "13", "317702", "Nowak", "Długa 5", "Długa 5", "de"},
        {"7;K3;S;Nowak;N;;;;;;NIEMCY;1234567;14", "14", "107996567", "Nowak", "", "", "DE"},
        {"7;K4;S;Nowak;N;;;;;;Polska;;15", "15", "107996", "Nowak", "", "", "PL"},
        {"7;K5;S;Nowak;N;;;;;;Atlantyda;;16", "16", "107996", "Nowak", "", "", ""},
        {"7;K6;S;Nowak;N;;;;;;X;;17", "17", "107996", "Nowak", "", "", "PL"},
        {"7;K7;S;Nowak;N;;;;;;;;18", "18", "107996", "Nowak", "", "", "PL"},
        {"7;K8;S;" + dlugaNazwa + ";N;Polna;1;;;;;;19", "19", "339919", std::string(45, 'A') + "&amp;BBBB",
         "Polna 1", "Polna 1", "PL"},
        {"7;K9;S;N;N;Aleja Niepodległości Rzeczypospolitej Polskiej;100;2;00-950;Warszawa;PL;;20", "20", nullptr,
         "N", "Aleja Niepodległości Rzeczypospolitej Polskiej 100",
         "00-950 Warszawa, Aleja Niepodległości Rzeczypospol", "PL"},
        {"", "", "031999", "", "", "", "PL"},
        // Części adresu łączone jednym odstępem tylko między niepustymi, przycięte (baza z dawnych wczytań).
        {"7;K10;S;N;N;;;;00-001;Kraków;PL;;21", "21", nullptr, "N", "", "00-001 Kraków", "PL"},
        {"7;K11;S;N;N; Polna ; 2 ;;; Kraków;PL;;22", "22", nullptr, "N", "Polna 2", "Kraków, Polna 2", "PL"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wiersz);
        // A fresh stream per row, so wartosc reads only this contractor's element.
        StrumienWyjsciowy strumien;
        // The return value is 0 for every row, including the empty one.
        EXPECT_EQ(EksportWAPRO::zapiszKontrahentaWAPRO(strumien, p.wiersz), 0);
        const std::string& xml = strumien.tresc();
        EXPECT_EQ(wartosc(xml, "ID_KONTRAHENTA"), p.id);
        if (p.kod) {
            EXPECT_EQ(wartosc(xml, "KOD_KONTRAHENTA"), p.kod);
        }
        EXPECT_EQ(wartosc(xml, "NAZWA"), p.nazwa);
        EXPECT_EQ(wartosc(xml, "ULICA_LOKAL"), p.ulica);
        EXPECT_EQ(wartosc(xml, "ADRES"), p.adres);
        EXPECT_EQ(wartosc(xml, "SYMBOL_KRAJU_KONTRAHENTA"), p.kraj);
    }
    // Cięcia NIP (30), kodu pocztowego (20), miasta (50) i nazwy pełnej (200) przed zamianami.
    const std::string NIP = std::string(29, '1') + "&9", kod = std::string(19, '0') + "<9", miasto(60, 'M');
    const std::string nazwaPelna = std::string(199, 'P') + ">Q";
    StrumienWyjsciowy strumien;
    EksportWAPRO::zapiszKontrahentaWAPRO(strumien, "7;K;S;N;" + nazwaPelna + ";;;;" + kod + ";" + miasto + ";PL;" +
                                                       NIP + ";1");
    const std::string& xml = strumien.tresc();
    EXPECT_EQ(wartosc(xml, "NIP"), std::string(29, '1') + "&amp;");
    EXPECT_EQ(wartosc(xml, "KOD_POCZTOWY"), std::string(19, '0') + "&lt;");
    EXPECT_EQ(wartosc(xml, "MIEJSCOWOSC"), std::string(50, 'M'));
    EXPECT_EQ(wartosc(xml, "NAZWA_PELNA"), std::string(199, 'P') + "&gt;");
    // The NIP is cut to 30 characters before digits are taken, so the trailing 9 never reaches the
    // code and its last three characters are "111".
    EXPECT_EQ(wartosc(xml, "KOD_KONTRAHENTA").substr(6), "111") << "cyfry NIP z jego pierwszych 30 znaków";
}

// Dokument bez klucza kontrahenta: puste identyfikatory, a kartoteka bez pustego elementu; numer
// korygowanego w jednym wierszu ze znacznikami; stawka obca, która nie jest liczbą dodatnią, daje kod 0;
// blok stawki obcej z samym VAT jest, z netto, które nie jest liczbą (i bez VAT), go nie ma.
TEST_F(EksportWapro, PustyKluczNumerKorygowanegoIKodStawkiObcej) {
    wlacz(ustawienia, {"FVSN_decyzja", "FVSWALOBCA_decyzja"});
    Dokument bezKlucza = dokument("FVSN", "BK/1", bezKontrahenta);
    bezKlucza.nrDokKorygowanego = "FV/1";
    *wczytaneDokumenty = {bezKlucza};
    // A quiet NaN used both as a foreign rate and as a foreign net amount.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Stawka {
        double stawka;
        const char* kod;
    };
    // The rate becomes an integer code: 21.5 gives 21, and 0.5, -5 and NaN give 0. 1e30 gives
    // 4294967295, the largest 32-bit unsigned value.
    const Stawka stawki[] = {{19.0, "19"}, {21.5, "21"}, {0.5, "0"}, {-5.0, "0"}, {nan, "0"}, {1e30, "4294967295"}};
    for (const Stawka& s : stawki) {
        Dokument d = dokument("FVSWALOBCA", "OBCA", {"K", "K", "K", "K", "", "", "", "", "", ""});
        d.nettoOBCA1 = 100, d.VATOBCA1_kwota = 19, d.VATOBCA1_stawka = s.stawka;
        wczytaneDokumenty->dodaj(d);
    }
    // bezNetto has VAT but no net amount and still gets a block (NETTO 0.0000). nettoNaN has a NaN
    // net and VAT 0 and gets none, so KOD_VAT lists the six rates plus one 19.
    Dokument bezNetto = dokument("FVSWALOBCA", "BEZ", {"K", "K", "K", "K", "", "", "", "", "", ""});
    bezNetto.VATOBCA1_kwota = 19, bezNetto.VATOBCA1_stawka = 19;
    Dokument nettoNaN = bezNetto;
    nettoNaN.nettoOBCA1 = nan, nettoNaN.VATOBCA1_kwota = 0;
    wczytaneDokumenty->dodaj(bezNetto);
    wczytaneDokumenty->dodaj(nettoNaN);

    ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
    const std::string xml = plik();
    EXPECT_EQ(testy::bledyXmllint(xml), "");
    // The correction number is written on one line with its tags; documents without one get the
    // empty pair.
    EXPECT_NE(xml.find("<NR_DOK_ORYG>FV/1</NR_DOK_ORYG>\r\n"), std::string::npos);
    EXPECT_NE(xml.find("<NR_DOK_ORYG></NR_DOK_ORYG>\r\n"), std::string::npos);
    // The document without a key writes all three contractor ids empty and on consecutive lines.
    EXPECT_NE(xml.find("<ID_KONTRAHENTA></ID_KONTRAHENTA>\r\n<ID_PLATNIKA></ID_PLATNIKA>\r\n"
                       "<ID_OPERATORA></ID_OPERATORA>\r\n"),
              std::string::npos);
    EXPECT_EQ(wystapienia(xml, "<KONTRAHENT>"), 2u) << "K i sprzedaż detaliczna, bez pustego";
    EXPECT_EQ(wartosci(xml.substr(xml.find("<KARTOTEKA_KONTRAHENTOW>")), "NAZWA"), "K|Sprzedaż detaliczna");
    EXPECT_EQ(wartosci(xml, "KOD_VAT"), "19|21|0|0|0|4294967295|19") << "blok samego VAT, bez bloku przy NaN";
    EXPECT_NE(xml.find("<KOD_VAT>19</KOD_VAT>\r\n<NETTO>0.0000</NETTO><VAT>19.0000</VAT>\r\n"), std::string::npos);
    EXPECT_NE(xml.find("<KOD_VAT>19</KOD_VAT>\r\n<NETTO>100.0000</NETTO><VAT>19.0000</VAT>\r\n"
                       "<NETTO_WALUTA>0.0000</NETTO_WALUTA>\r\n"),
              std::string::npos);
}

// Teksty z dokumentu i bazy ze znakami XML, złamaniami wierszy, znakami sterującymi i bajtami spoza
// Windows-1250: plik zostaje poprawnym XML, wiersze się nie łamią.
TEST_F(EksportWapro, TekstyZamienianeIPlikPoprawny) {
    wlacz(ustawienia, {"FVSN_decyzja", "FVSWALOPL_decyzja"});
    ustawienia.FVSN_JPKV7 = "X<Y>";
    // One text holding XML special characters, "]]>", CRLF, the control byte 0x01 and byte 0x81,
    // placed in every field below to show that each writer path escapes or replaces it.
    const std::string zly = "A&B<C>D\"E'F\r\nG\x01H\x81I]]>";
    const DaneKontrahenta k{zly.c_str(), zly.c_str(), zly.c_str(), zly.c_str(), zly.c_str(),
                            zly.c_str(), zly.c_str(), zly.c_str(), zly.c_str(), zly.c_str()};
    Dokument d = dokument("FVSN", zly.c_str(), k);
    d.nrDokKorygowanego = d.formaPlatnosci = d.kodyJPKV7 = d.krajKontrahenta = zly;
    // MPP is appended so the split-payment elements are written, which makes PP_NIP, which must
    // stay empty, present in the file.
    d.kodyJPKV7 += " MPP";
    d.dataWystawienia = "2024<0>1";
    // A currency copy of d with the bad text as its currency; the domestic d and zBazy come first,
    // so its SYM_WAL is at index 2.
    Dokument w = d;
    w.typDok = "FVSWALOPL";
    w.waluta = zly;
    Dokument zBazy = dokument("FVSN", "B", {"B&", "B&", "", "", "", "", "", "", "", ""});
    *wczytaneDokumenty = {d, w, zBazy};
    // A base row for key B& whose name "<b>" and CRLF full name are written for zBazy in place of
    // the document's own data.
    bazaKontrahentow->kontrahenci["B&"] = "7;B&;S;<b>;\r\n;&;;;;;;;";

    ASSERT_TRUE(EksportWAPRO::generuj(ustawienia));
    const std::string xml = plik();
    EXPECT_EQ(testy::bledyXmllint(xml), "");
    // & < > are escaped, quotes are kept, CR LF becomes two spaces, 0x01 and 0x81 each become one
    // space, and "]]>" keeps only its ">" escaped.
    EXPECT_EQ(wartosc(xml, "NUMER"), "A&amp;B&lt;C&gt;D\"E'F  G H I]]&gt;");
    EXPECT_EQ(wartosc(xml, "SYM_WAL", 2), "A&amp;B&lt;C&gt;D\"E'F  G H I]]&gt;");
    EXPECT_EQ(wartosc(xml, "PP_NIP"), "");
    EXPECT_NE(xml.find("<NAZWA>&lt;b&gt;</NAZWA>\r\n"), std::string::npos);
    EXPECT_NE(xml.find("<NAZWA_PELNA>  </NAZWA_PELNA>\r\n"), std::string::npos);
    // Every LF must follow a CR; the file starts with the XML declaration, so p - 1 is never
    // before the start.
    for (std::size_t p = xml.find('\n'); p != std::string::npos; p = xml.find('\n', p + 1))
        ASSERT_EQ(xml[p - 1], '\r') << "samo LF w pozycji " << p;
    EXPECT_EQ(wystapienia(xml, "\r\n"), wystapienia(xml, "\n"));
}

TEST_F(EksportWapro, BezDokumentowStaleWierszeIBladZapisu) {
    wlacz(ustawienia, {});
    // The name "rejestr" gives rejestr.xml. With no documents, the file still holds the header
    // with a count of 0, empty document lists and the retail contractor.
    EXPECT_TRUE(EksportWAPRO::generuj(ustawienia, nullptr, "rejestr"));
    EXPECT_EQ(plikWFolderze("rejestr.xml"),
              "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<MAGIK_EKSPORT>\r\n<INFO_EKSPORTU>\r\n"
              "<WERSJA_MAGIKA>4.2.0</WERSJA_MAGIKA>\r\n<NAZWA_PROGRAMU>WAPRO MAG</NAZWA_PROGRAMU>\r\n"
              "<WERSJA_PROGRAMU>8.60.0</WERSJA_PROGRAMU>\r\n<DATA_EKSPORTU>05-03-2024</DATA_EKSPORTU>\r\n"
              "<GODZINA_EKSPORTU>14:07:09</GODZINA_EKSPORTU>\r\n<LICZBA_DOKUMENTOW>0</LICZBA_DOKUMENTOW>\r\n"
              "</INFO_EKSPORTU>\r\n<DOKUMENTY>\r\n</DOKUMENTY>\r\n<KARTOTEKA_KONTRAHENTOW>\r\n<KONTRAHENT>\r\n"
              "<ID_KONTRAHENTA>1</ID_KONTRAHENTA>\r\n<KOD_KONTRAHENTA>121440</KOD_KONTRAHENTA>\r\n"
              "<NAZWA>Sprzedaż detaliczna</NAZWA>\r\n<NIP></NIP>\r\n<PESEL/>\r\n"
              "<RODZAJ_EWIDENCJI>1</RODZAJ_EWIDENCJI>\r\n<VAT_CZYNNY>1</VAT_CZYNNY>\r\n"
              "<KOD_POCZTOWY></KOD_POCZTOWY>\r\n<MIEJSCOWOSC></MIEJSCOWOSC>\r\n<ULICA_LOKAL></ULICA_LOKAL>\r\n"
              "<NAZWA_PELNA>Sprzedaż detaliczna</NAZWA_PELNA>\r\n<ADRES></ADRES>\r\n"
              "<SYMBOL_KRAJU_KONTRAHENTA>PL</SYMBOL_KRAJU_KONTRAHENTA>\r\n"
              "<NAZWA_KLASYFIKACJI>Ogólna</NAZWA_KLASYFIKACJI>\r\n<NAZWA_GRUPY>Ogólna</NAZWA_GRUPY>\r\n"
              "<ODBIORCA>1</ODBIORCA>\r\n<DOSTAWCA>1</DOSTAWCA>\r\n<ID_KLASYFIKACJI>1</ID_KLASYFIKACJI>\r\n"
              "<ID_GRUPY>1</ID_GRUPY>\r\n<CZY_KONTRAHENT_UE>0</CZY_KONTRAHENT_UE>\r\n<RAKS_KOD_KONTRAHENTA/>\r\n"
              "<ID_KONTRAHENTA_JST>0</ID_KONTRAHENTA_JST>\r\n</KONTRAHENT>\r\n</KARTOTEKA_KONTRAHENTOW>\r\n"
              "<KARTOTEKA_PRACOWNIKOW>\r\n</KARTOTEKA_PRACOWNIKOW>\r\n<KARTOTEKA_ARTYKULOW>\r\n"
              "</KARTOTEKA_ARTYKULOW>\r\n</MAGIK_EKSPORT>\r\n");
    // No KNTR file is written in this test.
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));

    // The input path points into a folder that does not exist. The output goes beside it as
    // brak\rejestr.xml, the write fails, and generuj returns false without queuing a message.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    EXPECT_FALSE(EksportWAPRO::generuj(ustawienia, nullptr, "rejestr"));
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\brak\\rejestr.xml");
    EXPECT_TRUE(op.komunikaty.empty());
}

}  // namespace
