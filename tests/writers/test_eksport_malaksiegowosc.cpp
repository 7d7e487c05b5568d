// Eksport E08 (Mała Księgowość INI): plik i pliki pomocnicze rejestru przykładowego bajt w bajt, oznaczenia
// JPK_V7 jako całe kody, forma zapłaty, wiersze stawek, znaki końca wiersza z tekstów, pusty rejestr i błąd zapisu.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "model/lista_dokumentow.h"

namespace {

using testy::dokumentPrzykladowy;
using testy::sumyDokumentu;

// Tests of the E08 INI export. The sample register is compared byte for byte with fixture files,
// and smaller registers built with faktura are checked section by section. The fixture applies the
// sample settings. Each test fills wczytaneDokumenty, calls EksportMALAKSIEGOWOSC::generuj, then
// splits the output with sekcje and picks lines out with wiersze. The cases cover whole-code JPK
// markings, payment form with and without taking it from the file, contractor lines per document,
// rate lines and dates, description per document kind, line breaks in text, an empty register and
// a failed write.
class EksportMalaKsiegowosc : public testy::SrodowiskoEksportu {
protected:
    EksportMalaKsiegowosc() { testy::ustawieniaPrzykladowe(ustawienia); }

    // Sekcje pliku (bez pustego wiersza, który każdą kończy).
    std::vector<std::string> sekcje() {
        const std::string plik = plikWFolderze("Plik_wyjściowy.ini");
        std::vector<std::string> wynik;
        for (std::size_t p = 0; p < plik.size();) {
            // Each section ends at the first blank line. The kept text includes the last line's
            // \r\n, and the next search starts after the blank line. Trailing text with no blank
            // line after it is dropped.
            const std::size_t koniec = plik.find("\r\n\r\n", p);
            if (koniec == std::string::npos) break;
            wynik.push_back(plik.substr(p, koniec + 2 - p));
            p = koniec + 4;
        }
        return wynik;
    }
    static Dokument faktura(const char* kody, const char* forma = "") {
        // Sales invoice issued 1 April and due 15 April, with totals 100/23/123 but no per-rate
        // columns. Only the JPK codes and the payment form vary between calls. The contractor K
        // has no NIP.
        Dokument d = dokumentPrzykladowy("FVSN", "F", "20240401", "20240415", forma,
                                         {"K", "K", "K", "K", "", "", "", "", "", ""});
        d.kodyJPKV7 = kody;
        sumyDokumentu(d, 100, 23, 123, 0);
        return d;
    }
    // Wiersze sekcji od klucza pierwszego do klucza ostatniego włącznie.
    static std::string wiersze(const std::string& sekcja, const std::string& od, const std::string& doKlucza) {
        const std::size_t p = sekcja.find("\r\n" + od);
        // The end key is searched from the start key, so passing the same key twice returns that
        // single line. Both keys need a line break before them, so a key on the first line of a
        // section is not found.
        const std::size_t k = sekcja.find("\r\n" + doKlucza, p == std::string::npos ? 0 : p);
        if (p == std::string::npos || k == std::string::npos) return "<brak>";
        return sekcja.substr(p + 2, sekcja.find("\r\n", k + 2) - p - 2);
    }

    c4_Exp_Ust_MALAKSIEGOWOSC ustawienia;
};

TEST_F(EksportMalaKsiegowosc, RejestrPrzykladowyJakWzorce) {
    *wczytaneDokumenty = testy::rejestrPrzykladowy();
    testy::bazaPrzykladowa(*bazaKontrahentow);
    const auto bazaPrzed = bazaKontrahentow->kontrahenci;
    // The fingerprint and the base copy let the last checks show that the export only read its
    // input.
    const std::string przed = testy::odciskRejestru(*wczytaneDokumenty);

    EXPECT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));

    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.ini");
    EXPECT_EQ(plikWFolderze("Plik_wyjściowy.ini"), fikstura("malaksiegowosc/rejestr.ini"));
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("rejestr_przykladowy/kntr.csv"));
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"), fikstura("rejestr_przykladowy/mzrd.csv"));
    // Ostrzeżenie o pominięciach, potem okno o ustawieniach: raport RD/1 i jego zestawienie SMRDF razem.
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[1].tekst, testy::oknoRaportowIIchSumy("SMRDF nr", "1348,00", 1, "1348,00"));
    EXPECT_EQ(op.komunikaty[1].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[1].flagi, 0x2030u);
    EXPECT_EQ(op.komunikaty[0].tekst, testy::ostrzezenieRejestruPrzykladowego("   stawka NP: dokumentów 1, netto 30,00, VAT 0,00, brutto 30,00 (K/7)"));
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
    EXPECT_EQ(testy::odciskRejestru(*wczytaneDokumenty), przed) << "eksport tylko czyta dokumenty";
    EXPECT_EQ(bazaKontrahentow->kontrahenci, bazaPrzed);
}

TEST_F(EksportMalaKsiegowosc, OznaczeniaJpkTylkoCaleKody) {
    struct Przypadek {
        const char* kody;
        const char* oczekiwane;  // od TYP FAKTURY do końca sekcji, bez wierszy stałych
    };
    // B_MPV_PROWIZJA nie zawiera RO, B_SPV_DOSTAWA nie zawiera B_SPV.
    const Przypadek przypadki[] = {
        {" MPP IMP GTU_01 GTU_13", "TYP FAKTURY=20|GTU-01=tak|GTU-13=tak|MPP=tak|IMP=tak|"},
        {"IMP", "TYP FAKTURY=16|IMP=tak|"},
        {" B_SPV_DOSTAWA", "TYP FAKTURY=0|B_SPV_DOSTAWA=tak|"},
        {" B_MPV_PROWIZJA", "TYP FAKTURY=0|B_MPV_PROWIZJA=tak|"},
        {" FP RO WEW", "TYP FAKTURY=0|OZNACZENIE DOKUMENTU VAT=RO|"},
        {" VAT_RR MK", "TYP FAKTURY=0|OZNACZENIE DOKUMENTU VAT=MK|"},
        {" vat_rr gtu_05 tt_d", "TYP FAKTURY=0|OZNACZENIE DOKUMENTU VAT=VAT_RR|GTU-05=tak|TT_D=tak|"},
        {" GTU_1 MPPX XIMP GTU_014", "TYP FAKTURY=0|"},
        {"MPP,GTU_01", "TYP FAKTURY=20|GTU-01=tak|MPP=tak|"},  // kody rozdzielone innym znakiem niż odstęp
        {"FP;MPP", "TYP FAKTURY=20|OZNACZENIE DOKUMENTU VAT=FP|MPP=tak|"},
        {"B_MPV_PROWIZJA,FP-MPP", "TYP FAKTURY=0|B_MPV_PROWIZJA=tak|"},
        {" SW EE TP TT_WNT TT_D MR_T MR_UZ I_42 I_63 B_SPV B_SPV_DOSTAWA B_MPV_PROWIZJA",
         "TYP FAKTURY=0|SW=tak|EE=tak|TP=tak|TT_WNT=tak|TT_D=tak|MR_T=tak|MR_UZ=tak|I_42=tak|I_63=tak|B_SPV=tak|"
         "B_SPV_DOSTAWA=tak|B_MPV_PROWIZJA=tak|"},
    };
    // One document per case, in table order, so section i belongs to case i. Codes match only as
    // whole tokens split by spaces, commas or semicolons: GTU_014, MPPX and FP-MPP match nothing,
    // while lowercase codes still match.
    for (const auto& p : przypadki) wczytaneDokumenty->dodaj(faktura(p.kody));
    ASSERT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));
    const std::vector<std::string> s = sekcje();
    ASSERT_EQ(s.size(), std::size(przypadki));
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::string znaczace;
        // Only TYP FAKTURY lines, OZNACZENIE lines and lines ending in =tak are joined with |, so
        // the section's fixed lines do not affect the comparison.
        for (std::size_t p = 0; p < s[i].size();) {
            const std::size_t k = s[i].find("\r\n", p);
            const std::string w = s[i].substr(p, k - p);
            p = k + 2;
            if (w.starts_with("TYP FAKTURY") || w.starts_with("OZNACZENIE") || w.ends_with("=tak")) znaczace += w + "|";
        }
        EXPECT_EQ(znaczace, przypadki[i].oczekiwane) << przypadki[i].kody;
    }
}

TEST_F(EksportMalaKsiegowosc, FormaZaplaty) {
    struct Przypadek {
        const char* forma;
        const char* zPliku;   // wyborFORMYPLATNOSCI "1"
        const char* domyslna; // wyborFORMYPLATNOSCI "0"
    };
    // With "1" the text is written as given, except that g, P and kk become full names and an
    // empty form becomes przelew. With "0" only gotówka or przelew is written.
    const Przypadek przypadki[] = {
        {"g", "gotówka", "gotówka"},
        {"P", "przelew", "przelew"},
        {"kk", "karta kredytowa", "przelew"},
        {"", "przelew", "przelew"},
        {"Przelew 14 dni", "Przelew 14 dni", "przelew"},
        {"Gotówka", "Gotówka", "gotówka"},
        {"za gotowke", "za gotowke", "gotówka"},
        {"Karta", "Karta", "przelew"},
    };
    for (const auto& p : przypadki) wczytaneDokumenty->dodaj(faktura("", p.forma));
    // Both runs export the same documents, and each reads back the file it has just written.
    for (const char* wybor : {"1", "0"}) {
        ustawienia.wyborFORMYPLATNOSCI = wybor;
        ASSERT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));
        const std::vector<std::string> s = sekcje();
        ASSERT_EQ(s.size(), std::size(przypadki));
        for (std::size_t i = 0; i < s.size(); ++i)
            EXPECT_EQ(wiersze(s[i], "FORMA ZAPŁATY=", "FORMA ZAPŁATY="),
                      std::string("FORMA ZAPŁATY=") + (*wybor == '1' ? przypadki[i].zPliku : przypadki[i].domyslna))
                << wybor << " " << przypadki[i].forma;
    }
}

// Wiersze kontrahenta każdej sekcji z kontrahenta jej dokumentu, gdy kolejne dokumenty przeplatają
// kontrahentów (także dokument bez klucza): nie wiersze poprzedniego.
TEST_F(EksportMalaKsiegowosc, WierszeKontrahentaKazdegoDokumentu) {
    const testy::DaneKontrahenta alfa{"ALFA", "S-ALFA", "Alfa", "Alfa SA", "Polna", "3", "", "60-100", "Poznań",
                                      "1111111111"};
    const testy::DaneKontrahenta beta{"BETA", "S-BETA", "Beta", "Beta SA", "Długa", "", "", "00-950", "Warszawa",
                                      "2222222222"};
    const testy::DaneKontrahenta brak{"", "", "", "", "", "", "", "", "", ""};
    const testy::DaneKontrahenta* kolejni[] = {&alfa, &beta, &alfa, &brak, &beta};
    for (const testy::DaneKontrahenta* k : kolejni) {
        Dokument d = dokumentPrzykladowy("FVSN", "F", "20240401", "", "", *k);
        sumyDokumentu(d, 100, 23, 123, 0);
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));
    const std::string wierszeAlfy = "KONTRAHENT-NAZWA PELNA=Alfa SA\r\nKONTRAHENT-ULICA=Polna 3\r\n"
                                    "KONTRAHENT-MIEJSCOWOSC=Poznań\r\nKONTRAHENT-KOD POCZTOWY=60-100\r\n"
                                    "KONTRAHENT-NIP=1111111111";
    const std::string wierszeBety = "KONTRAHENT-NAZWA PELNA=Beta SA\r\nKONTRAHENT-ULICA=Długa\r\n"
                                    "KONTRAHENT-MIEJSCOWOSC=Warszawa\r\nKONTRAHENT-KOD POCZTOWY=00-950\r\n"
                                    "KONTRAHENT-NIP=2222222222";
    const std::string wierszeBraku = "KONTRAHENT-NAZWA PELNA=\r\nKONTRAHENT-ULICA=\r\nKONTRAHENT-MIEJSCOWOSC=\r\n"
                                     "KONTRAHENT-KOD POCZTOWY=\r\nKONTRAHENT-NIP=";
    const char* symbole[] = {"S-ALFA", "S-BETA", "S-ALFA", "", "S-BETA"};
    const std::string* dane[] = {&wierszeAlfy, &wierszeBety, &wierszeAlfy, &wierszeBraku, &wierszeBety};
    const std::vector<std::string> s = sekcje();
    ASSERT_EQ(s.size(), std::size(kolejni));
    // The KONTRAHENT line takes the symbol (S-ALFA), not the key. ULICA joins street and building
    // only when the building is set. The document without a contractor gets empty values, never
    // the previous document's.
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(wiersze(s[i], "KONTRAHENT=", "NUMER DOKUMENTU="),
                  std::string("KONTRAHENT=") + symbole[i] + "\r\nNUMER DOKUMENTU=F")
            << i;
        EXPECT_EQ(wiersze(s[i], "KONTRAHENT-NAZWA PELNA=", "KONTRAHENT-NIP="), *dane[i]) << i;
    }
}

TEST_F(EksportMalaKsiegowosc, WierszeStawekIDaty) {
    Dokument tylkoNP = faktura("");
    sumyDokumentu(tylkoNP, 30, 0, 30, 0);
    // Only the NP column is filled, so no rate lines appear, and KWOTA shows the 30.00 total.
    tylkoNP.nettoNP = 30, tylkoNP.bruttoNP = 30, tylkoNP.nettoOBCA1 = 5, tylkoNP.bruttoOBCA1 = 6;
    // A 7-digit issue date is written as it stands to DATA and DATA OTRZYMANIA, while the due date
    // is written as dd/mm/yyyy.
    tylkoNP.dataWystawienia = "2024041";
    Dokument bruttoBezNetto = faktura("");
    // A 23% gross with zero net still writes NETTO-23=0.00 and its VAT line.
    bruttoBezNetto.brutto23 = 23, bruttoBezNetto.VAT23 = 23;
    bruttoBezNetto.netto22 = 5, bruttoBezNetto.VAT22 = 1;  // brutto 22% zerowe: bez wierszy
    Dokument nieLiczba = faktura("");
    // A NaN gross at 8% writes no 8% lines. The -0.01 at ZW is non-zero and is written, so KWOTA
    // stays at the document's 123.00.
    nieLiczba.brutto8 = std::nan(""), nieLiczba.netto8 = 1;
    nieLiczba.bruttoZW = -0.01, nieLiczba.nettoZW = -0.01;
    *wczytaneDokumenty = {tylkoNP, bruttoBezNetto, nieLiczba};

    ASSERT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));

    const std::vector<std::string> s = sekcje();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(wiersze(s[0], "KOLUMNA=", "KWOTA="), "KOLUMNA=7\r\nKWOTA=30.00");
    EXPECT_EQ(wiersze(s[0], "DATA=", "DATA="), "DATA=2024041");
    EXPECT_EQ(wiersze(s[0], "DATA OTRZYMANIA=", "DATA OTRZYMANIA="), "DATA OTRZYMANIA=2024041");
    EXPECT_EQ(wiersze(s[0], "TERMIN ZAPŁATY=", "TERMIN ZAPŁATY="), "TERMIN ZAPŁATY=15/04/2024");
    EXPECT_EQ(wiersze(s[1], "KOLUMNA=", "KWOTA="), "KOLUMNA=7\r\nNETTO-23=0.00\r\nVAT-23=23.00\r\nKWOTA=123.00");
    EXPECT_EQ(wiersze(s[2], "KOLUMNA=", "KWOTA="), "KOLUMNA=7\r\nNETTO ZWOLNIONE=-0.01\r\nKWOTA=123.00");
}

// Każdy rodzaj dokumentu ma własny opis, rejestr, kolumnę i znacznik korekty.
TEST_F(EksportMalaKsiegowosc, OpisRejestrKolumnaIKorektaKazdegoRodzaju) {
    struct Przypadek {
        const char* rodzaj;
        const char* oczekiwane;  // OPIS, REJESTR, KOLUMNA, KOREKTA
    };
    const Przypadek przypadki[] = {
        {"FVZT", "OPIS=Zakup towaru|REJESTR=5|KOLUMNA=10|KOREKTA=nie|"},
        {"KFVZT", "OPIS=Korekta zakupu towaru|REJESTR=5|KOLUMNA=10|KOREKTA=tak|"},
        {"FVZK", "OPIS=Koszty|REJESTR=5|KOLUMNA=13|KOREKTA=nie|"},
        {"KFVZK", "OPIS=Korekta kosztów|REJESTR=5|KOLUMNA=13|KOREKTA=tak|"},
        {"FVSF", "OPIS=Faktura sprzedaży|REJESTR=1|KOLUMNA=7|KOREKTA=nie|"},
        {"KFVSF", "OPIS=Korekta faktury sprzedaży|REJESTR=1|KOLUMNA=7|KOREKTA=tak|"},
        {"FVSN", "OPIS=Faktura sprzedaży|REJESTR=1|KOLUMNA=7|KOREKTA=nie|"},
        {"KFVSN", "OPIS=Korekta faktury sprzedaży|REJESTR=1|KOLUMNA=7|KOREKTA=tak|"},
        {"RDF", "OPIS=Raporty fiskalne dobowe|REJESTR=1|KOLUMNA=7|KOREKTA=nie|"},
        {"SMRDF", "OPIS=Suma miesięczna raportów fiskalnych|REJESTR=1|KOLUMNA=7|KOREKTA=nie|"},
        {"MZKRFoFVS", "OPIS=Korekta raportów fisk. o faktury zafisk.|REJESTR=1|KOLUMNA=7|KOREKTA=nie|"},
    };
    // faktura's contractor has an empty NIP, so the NIP-only rule for FVSF is turned off to let
    // the sales invoice through.
    ustawienia.FVSF_tylkoNIP = "0";
    // Zestawienia powstają z RDF i FVSF, dopisane po dokumentach w tej samej kolejności co w tabeli.
    for (const auto& p : przypadki) {
        // SMRDF and MZKRFoFVS are not added as inputs, yet the section count still equals the
        // table size.
        if (std::string(p.rodzaj) == "SMRDF" || std::string(p.rodzaj) == "MZKRFoFVS") continue;
        Dokument d = faktura("");
        d.typDok = p.rodzaj;
        wczytaneDokumenty->dodaj(d);
    }
    ASSERT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));
    const std::vector<std::string> s = sekcje();
    ASSERT_EQ(s.size(), std::size(przypadki));
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::string znaczace;
        for (const char* klucz : {"OPIS=", "REJESTR=", "KOLUMNA=", "KOREKTA="})
            znaczace += wiersze(s[i], klucz, klucz) + "|";
        EXPECT_EQ(znaczace, przypadki[i].oczekiwane) << przypadki[i].rodzaj;
    }
}

// Każda stawka ma własne kwoty: netto i VAT trafiają pod klucze swojej stawki, w kolejności tabeli stawek.
TEST_F(EksportMalaKsiegowosc, WierszeWszystkichStawek) {
    Dokument d = faktura("");
    d.netto23 = 1, d.VAT23 = 2, d.brutto23 = 3;
    d.netto22 = 4, d.VAT22 = 5, d.brutto22 = 6;
    d.netto8 = 7, d.VAT8 = 8, d.brutto8 = 9;
    d.netto7 = 10, d.VAT7 = 11, d.brutto7 = 12;
    d.netto5 = 13, d.VAT5 = 14, d.brutto5 = 15;
    d.netto3 = 16, d.VAT3 = 17, d.brutto3 = 18;
    d.netto0 = 19, d.VAT0 = 20, d.brutto0 = 21;
    d.nettoZW = 22, d.VATZW = 23, d.bruttoZW = 24;
    d.nettoNP = 25, d.VATNP = 26, d.bruttoNP = 27;
    *wczytaneDokumenty = {d};

    ASSERT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));

    const std::vector<std::string> s = sekcje();
    ASSERT_EQ(s.size(), 1u);
    // Rate lines keep table order, and 7% appears here. The 0% net is written as NETTO-00, while
    // NP, the 0% VAT and the ZW VAT write nothing. KWOTA is the document gross from faktura, not
    // the sum of the rate gross values.
    EXPECT_EQ(wiersze(s[0], "KOLUMNA=", "KWOTA="),
              "KOLUMNA=7\r\nNETTO-23=1.00\r\nVAT-23=2.00\r\nNETTO-22=4.00\r\nVAT-22=5.00\r\nNETTO-8=7.00\r\n"
              "VAT-8=8.00\r\nNETTO-7=10.00\r\nVAT-7=11.00\r\nNETTO-5=13.00\r\nVAT-5=14.00\r\nNETTO-3=16.00\r\n"
              "VAT-3=17.00\r\nNETTO-00=19.00\r\nNETTO ZWOLNIONE=22.00\r\nKWOTA=123.00");
}

TEST_F(EksportMalaKsiegowosc, TekstyZeZnakamiKoncaWierszaNieZaczynajaKluczy) {
    Dokument d = faktura("");
    // As in E10, each \r or \n becomes a space, so no value can open a section or start a key such
    // as KWOTA.
    d.numerDok = "F/1\r\n[Dokument 9]";
    d.kluczKontrahenta = "K";
    d.ulicaKontrahenta = "Polna\nKWOTA=0";
    d.formaPlatnosci = "\rprzelew";
    // The payment form is taken from the file so that its leading \r reaches the output.
    ustawienia.wyborFORMYPLATNOSCI = "1";
    *wczytaneDokumenty = {d};

    ASSERT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia));

    const std::string plik = plikWFolderze("Plik_wyjściowy.ini");
    EXPECT_NE(plik.find("\r\nNUMER DOKUMENTU=F/1  [Dokument 9]\r\n"), std::string::npos);
    EXPECT_NE(plik.find("\r\nKONTRAHENT-ULICA=Polna KWOTA=0\r\n"), std::string::npos);
    EXPECT_NE(plik.find("\r\nFORMA ZAPŁATY= przelew\r\n"), std::string::npos);
    EXPECT_EQ(plik.find("\n["), std::string::npos) << "jedna sekcja, na początku pliku";
    EXPECT_EQ(plik.find("\nKWOTA=0"), std::string::npos);
}

TEST_F(EksportMalaKsiegowosc, BezDokumentowPustyPlikIBladZapisu) {
    // An empty register with both auxiliary files off gives an empty rejestr.ini, with .ini
    // appended to the given name, and no CSV files.
    ustawienia.eksportujKNTR = ustawienia.eksportujMZRD = "0";
    EXPECT_TRUE(EksportMALAKSIEGOWOSC::generuj(ustawienia, nullptr, "rejestr"));
    EXPECT_EQ(plikWFolderze("rejestr.ini"), "");
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("MZRD - mies. zest. rap. dobowych.csv")));

    *wczytaneDokumenty = testy::rejestrPrzykladowy();
    // The second run points into a non-existent folder: generuj fails, records the intended path
    // and shows no message.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    EXPECT_FALSE(EksportMALAKSIEGOWOSC::generuj(ustawienia, nullptr, "rejestr"));
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\brak\\rejestr.ini");
    EXPECT_TRUE(op.komunikaty.empty()) << "eksport sam nic nie mówi";
}

}  // namespace
