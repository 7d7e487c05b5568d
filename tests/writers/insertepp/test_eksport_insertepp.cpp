// Eksport E01 (EDI++ dla Rewizora i Rachmistrza): małe rejestry porównane bajt w bajt ze wzorcami
// (tests/fixtures/insertepp), pola nagłówków z tabel przypadków, sekcje zamykające, plik KNTR,
// rejestr wczytany nietknięty, błąd zapisu i odczyt pliku z powrotem czytnikiem EDI++.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "readers/subiekt/czytnik_subiekt_epp.h"
#include "settings/c4_exp_ust_fakt.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "tests/writers/rejestr_przykladowy.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/fakt/eksport_fakt.h"
#include "writers/insertepp/eksport_insertepp.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using testy::SrodowiskoEksportu;

// Every sample starts as a domestic KRJ document from utworzDokument. Dates are YYYYMMDD strings,
// and an empty sale date is allowed.
Dokument dokument(const char* typ, const char* numer, const char* wystawienie, const char* sprzedaz) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    d.typDok = typ;
    d.numerDok = numer;
    d.dataWystawienia = wystawienie;
    d.dataSprzedazy = sprzedaz;
    return d;
}

// The key is also used as the contractor symbol; callers pass empty strings for parts a document
// lacks.
void kontrahent(Dokument& d, const char* klucz, const char* krotka, const char* pelna, const char* ulica,
                const char* budynek, const char* lokal, const char* kod, const char* miasto, const char* kraj,
                const char* NIP) {
    d.kluczKontrahenta = klucz;
    d.symbolKontrahenta = klucz;
    d.nazwaKrotka = krotka;
    d.nazwaPelnaKontrahenta = pelna;
    d.ulicaKontrahenta = ulica;
    d.nrBudynkuKontrahenta = budynek;
    d.nrLokaluKontrahenta = lokal;
    d.kodPocztowy = kod;
    d.miastoKontrahenta = miasto;
    d.krajKontrahenta = kraj;
    d.NIP = NIP;
}

// Sets only the totals. Each sample fills its rate buckets separately and keeps the totals equal
// to their sum.
void sumy(Dokument& d, double netto, double vat, double brutto, double zaplacono) {
    d.sumaNetto = netto;
    d.sumaVAT = vat;
    d.sumaBrutto = brutto;
    d.zaplaconaKwota = zaplacono;
}

// Totals are the sum of two buckets: net 100 + 100 = 200, VAT 23 + 8 = 31, gross 123 + 108 = 231.
// The codes " MPP GTU_12" give MPP 1 and JPK flags 13 and 26 in later tests.
Dokument fakturaZakupu() {
    Dokument d = dokument("FVZT", "FZ/12/2024", "20240402", "20240401");
    d.dataWplywu = "20240405";
    d.terminZaplaty = "20240416";
    d.formaPlatnosci = "przelew";
    kontrahent(d, "ALFA", "Alfa", "Alfa Sp. z o.o.", "Długa", "7", "5", "00-950", "Warszawa", "Polska", "5260250274");
    d.kodyJPKV7 = " MPP GTU_12";
    sumy(d, 200, 31, 231, 0);
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    d.netto8 = 100, d.VAT8 = 8, d.brutto8 = 108;
    return d;
}

// Negative correction with an empty sale date. The comma in the short name and the quotes in the
// full name exercise quoting in EDI++ fields.
Dokument korektaSprzedazy() {
    Dokument d = dokument("KFVSN", "KOR/3/2024", "20240320", "");
    d.formaPlatnosci = "kk";
    kontrahent(d, "LIPA", "Pod Lipą, s.c.", "Sklep \"Pod Lipą\" s.c.", "Rynek", "1", "", "30-001", "Kraków", "PL", "");
    d.fiskalizacja = "NIE";
    d.nrDokKorygowanego = "FS/1/2024";
    d.dataDokKorygowanego = "20240301123000";  // data z czasem, jak ją zostawia czytnik EDI++
    d.kodyJPKV7 = " B_MPV_PROWIZJA";
    sumy(d, -10, -0.5, -10.5, -10.5);
    d.netto5 = -10, d.VAT5 = -0.5, d.brutto5 = -10.5;
    return d;
}

// Fiscal sale whose 0% and exempt buckets (50 + 30) make the total 80 with no VAT. The key BETA
// matches the contractor base row that some tests add.
Dokument fakturaFiskalna() {
    Dokument d = dokument("FVSF", "FV/7/2024", "20240410", "20240409");
    d.dataWplywu = "20240410";
    d.terminZaplaty = "20240410";
    d.formaPlatnosci = "G";
    kontrahent(d, "BETA", "Beta", "Beta", "", "", "", "", "Poznań", "", "1234567890");
    d.fiskalizacja = "TAK";
    d.kodyJPKV7 = " GTU_01 TP";
    sumy(d, 80, 0, 80, 80);
    d.netto0 = 50, d.brutto0 = 50;
    d.nettoZW = 30, d.bruttoZW = 30;
    return d;
}

// Daily report whose net 150 is the 23% bucket 100 plus the NP bucket 50.
Dokument raportDobowy() {
    Dokument d = dokument("RDF", "R/15", "20240415", "20240415");
    d.formaPlatnosci = "G";
    kontrahent(d, "Sprzedaż detaliczna", "Sprzedaż detaliczna", "Sprzedaż detaliczna", "", "", "", "", "", "", "");
    d.fiskalizacja = "TAK";
    sumy(d, 150, 23, 173, 173);
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    d.nettoNP = 50, d.bruttoNP = 50;
    return d;
}

// Currency sale whose PLN amounts are the euro amounts times the rate: 100 × 4.3 = 430.
Dokument sprzedazWEuro() {
    Dokument d = dokument("FVSWALZEROP", "FE/3/2024", "20240412", "20240411");
    d.rodzTrans = "ZAGR";
    d.terminZaplaty = "20240426";
    d.formaPlatnosci = "przelew";
    kontrahent(d, "MUELLER", "Müller GmbH", "Müller & Söhne GmbH", "Berliner Str.", "7", "", "10115", "Berlin",
               "Niemcy", "DE123456789");
    d.fiskalizacja = "NIE";
    d.waluta = "EUR";
    d.kursWaluty = 4.3;
    sumy(d, 430, 0, 430, 0);
    d.netto0 = 430, d.brutto0 = 430;
    d.sumaNetto_WWalucie = 100, d.sumaBrutto_WWalucie = 100;
    d.netto0_WWalucie = 100, d.brutto0_WWalucie = 100;
    return d;
}

// Wiersze tekstu bez CR LF.
std::vector<std::string> wiersze(const std::string& tekst) {
    std::vector<std::string> wynik;
    std::size_t poczatek = 0;
    // Splits only on CR LF, so a lone CR or LF stays inside a line. A text ending in CR LF gives
    // no final empty line, while a blank line inside gives an empty string.
    for (std::size_t p = tekst.find("\r\n"); p != std::string::npos; p = tekst.find("\r\n", poczatek)) {
        wynik.push_back(tekst.substr(poczatek, p - poczatek));
        poczatek = p + 2;
    }
    // Text after the last CR LF still becomes a line.
    if (poczatek < tekst.size()) wynik.push_back(tekst.substr(poczatek));
    return wynik;
}

// Pola wiersza EDI++ (przecinek w cudzysłowie nie dzieli, cudzysłowy zostają).
std::vector<std::string> pola(const std::string& wiersz) {
    // Starts with one empty field, so an empty line yields one empty field rather than none.
    std::vector<std::string> wynik(1);
    bool wCudzyslowie = false;
    for (const char z : wiersz) {
        // A doubled quote toggles the state twice and leaves it unchanged, so escaped quotes
        // inside a quoted value don't end it.
        if (z == '"') wCudzyslowie = !wCudzyslowie;
        if (z == ',' && !wCudzyslowie)
            wynik.emplace_back();
        else
            wynik.back() += z;
    }
    return wynik;
}

// Wiersze sekcji zamykającej (między "[ZAWARTOSC]" a pustym wierszem).
std::vector<std::string> sekcja(const std::string& plik, const std::string& nazwa) {
    const auto w = wiersze(plik);
    // A section reads [NAGLOWEK], its quoted name, a blank line, [ZAWARTOSC], then rows until the
    // next blank line. The bound i + 3 keeps all four header lines in range, and rows start at i +
    // 4.
    for (std::size_t i = 0; i + 3 < w.size(); ++i) {
        if (w[i] != "[NAGLOWEK]" || w[i + 1] != "\"" + nazwa + "\"") continue;
        std::vector<std::string> wynik;
        for (std::size_t j = i + 4; j < w.size() && !w[j].empty(); ++j) wynik.push_back(w[j]);
        return wynik;
    }
    // A missing section is reported as a failure. A present section with no rows returns an empty
    // vector without failing.
    ADD_FAILURE() << "brak sekcji " << nazwa;
    return {};
}

// Fixture for the EDI++ export. ustawienia starts from each setting's default plus the
// document-code map, and the clock is fixed so the [INFO] timestamp repeats.
class EksportInsertEpp : public SrodowiskoEksportu {
protected:
    EksportInsertEpp() {
        // Wartości domyślne klasy ustawień i mapa kodów dokumentów EDI++.
        for (const auto& opis : ustawienia.opisUstawien())
            if (opis.domyslna) ustawienia.*(opis.czlon) = opis.domyslna;
        // Maps each register kind to its EDI++ code; several kinds share one, e.g. FVZT, FVZK and
        // FVZWAL all become FZ. A kind missing from the map gets no document in the file, as
        // BezKodowDokumentowNicNieJestZapisane shows.
        ustawienia.kodyDokumentowEpp = {
            {"FVZT", "FZ"},        {"KFVZT", "KFZ"},       {"FVZK", "FZ"},          {"KFVZK", "KFZ"},
            {"FVSF", "FS"},        {"KFVSF", "KFS"},       {"FVSN", "FS"},          {"KFVSN", "KFS"},
            {"MMP", "PW"},         {"MMW", "RW"},          {"RDF", "RF"},           {"SMRDF", "RF"},
            {"MZKRFoFVS", "RF"},   {"FVSWALOPL", "FS"},    {"KFVSWALOPL", "KFS"},   {"FVSWALNP", "FS"},
            {"KFVSWALNP", "KFS"},  {"FVSWALZEROP", "FS"},  {"KFVSWALZEROP", "KFS"}, {"FVSWALOBCA", "FS"},
            {"KFVSWALOBCA", "KFS"}, {"FVZWAL", "FZ"},      {"KFVZWAL", "KFZ"},
        };
        // This fixed clock appears in the [INFO] row of PustyRejestrDajeRamy as 20240415123045.
        op.ustawCzas(2024, 4, 15, 12, 30, 45);
    }

    // Sets every setting whose key is in klucze; a key that matches no setting is ignored without
    // failing.
    void ustaw(const std::vector<const char*>& klucze, const char* wartosc) {
        for (const auto& opis : ustawienia.opisUstawien())
            for (const char* klucz : klucze)
                if (std::string(opis.klucz) == klucz) ustawienia.*(opis.czlon) = wartosc;
    }

    // Generuje plik i zwraca jego bajty (plik musi być zapisany w całości).
    std::string generuj() {
        // The output path is built from the test folder with a backslash separator, and the file
        // is then read back whole.
        EXPECT_TRUE(EksportInsertEPP::generuj(ustawienia));
        EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.epp");
        return plikWFolderze("Plik_wyjściowy.epp");
    }
    // Pola nagłówka pierwszego dokumentu pliku jednego dokumentu.
    std::vector<std::string> naglowek(const Dokument& d) {
        *wczytaneDokumenty = {d};
        const auto w = wiersze(generuj());
        EXPECT_GT(w.size(), 4u);
        EXPECT_EQ(w[3], "[NAGLOWEK]");
        // Returns no fields when the file is too short, so callers' size assertions fail instead
        // of indexing past the end.
        return w.size() > 4 ? pola(w[4]) : std::vector<std::string>();
    }
    // Wiersze stawek pierwszego dokumentu.
    std::vector<std::string> stawki(const Dokument& d) {
        *wczytaneDokumenty = {d};
        const auto w = wiersze(generuj());
        std::vector<std::string> wynik;
        for (std::size_t i = 7; i < w.size() && !w[i].empty(); ++i) wynik.push_back(w[i]);
        return wynik;
    }

    // Settings passed to EksportInsertEPP::generuj; tests change them directly or through ustaw.
    c4_Exp_Ust_InsertEPP ustawienia;
};

// Pliki jednego zachowania: rejestr, ustawienia i wzorzec.
TEST_F(EksportInsertEpp, PlikiJakWzorce) {
    // Each case pairs a register, the settings switched on for it, the expected file and the
    // expected dialog text.
    struct Przypadek {
        const char* wzorzec;
        std::vector<Dokument> rejestr;
        std::vector<const char*> wlaczone;
        std::string okno;  // pusty: bez okna
    };
    // Raport dobowy i zestawienie SMRDF razem: ta sama sprzedaż dwa razy, co mówi okno o ustawieniach.
    const Przypadek przypadki[] = {
        {"fvzt.epp", {fakturaZakupu()}, {}, ""},
        {"kfvsn.epp", {korektaSprzedazy()}, {}, ""},
        {"fvsf.epp", {fakturaFiskalna()}, {}, ""},
        {"rdf.epp", {raportDobowy()}, {"SMRDF_decyzja"}, testy::oknoRaportowIIchSumy("SMRDF", "173,00", 1, "173,00")},
        {"fvswalzerop.epp", {sprzedazWEuro()}, {"FVSWALZEROP_decyzja"}, ""},
    };
    // The base row for BETA applies to the fiscal invoice case, whose contractor key is BETA.
    bazaKontrahentow->kontrahenci["BETA"] =
        "7;BETA;BETA-S;Beta, sklep;Beta Spółka Jawna;Polna;12;;60-100;Poznań;DE;1234567890";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wzorzec);
        // Settings switched on here are reset to "0" at the end of the loop, so the next case
        // doesn't inherit them.
        ustaw(p.wlaczone, "1");
        wczytaneDokumenty->clear();
        for (const Dokument& d : p.rejestr) wczytaneDokumenty->dodaj(d);
        // A fingerprint taken before generating and compared after shows the export leaves the
        // loaded register unchanged.
        const std::string przed = odcisk(*wczytaneDokumenty);

        // Byte-for-byte comparison with the fixture file of the same name.
        EXPECT_EQ(generuj(), fikstura(std::string("insertepp/") + p.wzorzec));
        EXPECT_EQ(odcisk(*wczytaneDokumenty), przed) << "eksport pracuje na kopiach";
        if (p.okno.empty()) {
            EXPECT_TRUE(op.komunikaty.empty());
        } else {
            // Only the rdf case expects a dialog: exactly one, with this title, these flags and no
            // owner window.
            ASSERT_EQ(op.komunikaty.size(), 1u);
            EXPECT_EQ(op.komunikaty[0].tekst, p.okno);
            EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
            EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
            EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
        }
        // Recorded dialogs are cleared so the next case starts with none.
        op.komunikaty.clear();
        ustaw(p.wlaczone, "0");
    }
}

// Four documents: two purchases from ALFA, the fiscal sale to BETA and the daily report, with KNTR
// and the MZKRFoFVS summary switched on.
TEST_F(EksportInsertEpp, PlikKontrahentowZWierszyFaktur) {
    ustawienia.eksportujKNTR = "1";
    ustawienia.MZKRFoFVS_decyzja = "1";
    bazaKontrahentow->kontrahenci["BETA"] =
        "7;BETA;BETA-S;Beta, sklep;Beta Spółka Jawna;Polna;12;;60-100;Poznań;DE;1234567890";
    Dokument druga = fakturaZakupu();
    druga.numerDok = "FZ/13/2024";
    *wczytaneDokumenty = {fakturaZakupu(), fakturaFiskalna(), druga, raportDobowy()};

    const std::string plik = generuj();

    // The KNTR file must match its fixture byte for byte.
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("insertepp/kntr.csv"));
    // Dwie faktury jednego kontrahenta: jeden wiersz; pusty wiersz zestawienia bez wiersza sekcji.
    const auto kontrahenci = sekcja(plik, "KONTRAHENCI");
    ASSERT_EQ(kontrahenci.size(), 2u);
    // The second row shows BETA-S, the symbol field of the base row, not the document key BETA.
    EXPECT_EQ(pola(kontrahenci[0])[1], "\"ALFA\"");
    EXPECT_EQ(pola(kontrahenci[1])[1], "\"BETA-S\"");
    // Zestawienie MZKRFoFVS: kod RF z mapy, ujemne sumy, siedem pustych pól kontrahenta.
    std::vector<std::string> zestawienie;
    for (const auto& wiersz : wiersze(plik))
        if (pola(wiersz).size() == 62 && pola(wiersz)[4] == "\"MZKRFoFVS\"") zestawienie = pola(wiersz);
    ASSERT_EQ(zestawienie.size(), 62u);
    // Its document code comes from the map entry MZKRFoFVS to RF.
    EXPECT_EQ(zestawienie[0], "\"RF\"");
    EXPECT_EQ(zestawienie[11] + zestawienie[12] + zestawienie[13] + zestawienie[14] + zestawienie[15] +
                  zestawienie[16] + zestawienie[17],
              "");
    EXPECT_EQ(zestawienie[18], "\"MZKRFoFVSF\"");
    // The negated 80 of the fiscal invoice, the only FVSF in the register.
    EXPECT_EQ(zestawienie[29], "-80.0000");
    // Country name empty and country code PL.
    EXPECT_EQ(zestawienie[59] + zestawienie[60], "\"\"\"PL\"");
}

// With an empty register the file is only [INFO] and the five closing sections with no rows. Here
// the info row is followed by two blank lines. The MZRD file holds only its header row.
TEST_F(EksportInsertEpp, PustyRejestrDajeRamy) {
    ustawienia.eksportujMZRD = "1";
    EXPECT_EQ(generuj(),
              "[INFO]\r\n"
              "\"1.09\",0,1250,\"Subiekt GT\",\"Zelanor\",\"Zelanor\",\"Zelanor\",\"Warszawa\",\"00-001\",\"Warszawa\","
              "\"111-111-11-11\",\"MAG\",\"Główny\",\"Magazyn główny\",\"1\",1,,,\"Zelanor\",20240415123045,"
              "\"Polska\",\"PL\",,0\r\n"
              "\r\n"
              "\r\n"
              "[NAGLOWEK]\r\n\"KONTRAHENCI\"\r\n\r\n[ZAWARTOSC]\r\n\r\n"
              "[NAGLOWEK]\r\n\"DATYZAKONCZENIA\"\r\n\r\n[ZAWARTOSC]\r\n\r\n"
              "[NAGLOWEK]\r\n\"DOKUMENTYFISKALNEVAT\"\r\n\r\n[ZAWARTOSC]\r\n\r\n"
              "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n\r\n"
              "[NAGLOWEK]\r\n\"DOKUMENTYZNACZNIKIJPKVAT\"\r\n\r\n[ZAWARTOSC]\r\n\r\n");
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"),
              "numer;data;netto23;netto8;netto5;netto0;nettoZW;vat23;vat8;vat5;vat0;vatZW;brutto23;brutto8;"
              "brutto5;brutto0;bruttoZW;sumaNetto;sumaVAT;sumaBrutto;zapłacono;do zapłaty;koszt zakupu\r\n");
    // No KNTR file, because eksportujKNTR stays at its default.
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));
}

TEST_F(EksportInsertEpp, BezKodowDokumentowNicNieJestZapisane) {
    // With the map empty no kind has an EDI++ code, so no document or section row is written.
    ustawienia.kodyDokumentowEpp.clear();
    Dokument pusta = fakturaZakupu();
    pusta.dataSprzedazy = "";
    pusta.dataWystawienia = "";
    *wczytaneDokumenty = {fakturaZakupu(), raportDobowy(), pusta};
    const auto w = wiersze(generuj());
    // Daty okresu z listy krajowej mimo braku sekcji; pusta data sortuje się pierwsza.
    ASSERT_GT(w.size(), 5u);
    // Fields 17 and 18 of the info row span the period. The document with empty dates sorts first
    // and gives only the time part "000000", and the report's date gives the end.
    EXPECT_EQ(pola(w[1])[16], "000000");
    EXPECT_EQ(pola(w[1])[17], "20240415000000");
    EXPECT_EQ(w[3], "");
    EXPECT_EQ(w[4], "[NAGLOWEK]");
    EXPECT_EQ(w[5], "\"KONTRAHENCI\"");
    // Three lines for [INFO], its row and a blank, one more blank, then five sections of five
    // lines each ([NAGLOWEK], name, blank, [ZAWARTOSC], blank): 29 lines.
    EXPECT_EQ(w.size(), 3u + 1u + 5u * 5u);
}

TEST_F(EksportInsertEpp, LicznikZakupowPrzezObieListy) {
    ustawienia.FVZWAL_decyzja = "1";
    Dokument walutowa = fakturaZakupu();
    walutowa.typDok = "FVZWAL";
    walutowa.numerDok = "W/1";
    walutowa.waluta = "EUR";
    Dokument sprzedaz = fakturaFiskalna();
    Dokument zakup2 = fakturaZakupu();
    zakup2.typDok = "FVZK";
    zakup2.numerDok = "FZ/2";
    Dokument zakup3 = fakturaZakupu();
    zakup3.typDok = "KFVZT";
    zakup3.numerDok = "KFZ/3";
    *wczytaneDokumenty = {walutowa, fakturaZakupu(), sprzedaz, zakup2, zakup3};
    // The bracketed counter numbers purchases only, across both lists with the domestic list
    // first. So the currency purchase W/1, first in the register, gets [4], and the sale gets no
    // counter.
    EXPECT_EQ(sekcja(generuj(), "DATYZAKONCZENIA"),
              (std::vector<std::string>{"\"FZ FZ/12/2024 [1]\",20240401000000", "\"FS FV/7/2024\",20240409000000",
                                        "\"FZ FZ/2 [2]\",20240401000000", "\"KFZ KFZ/3 [3]\",20240401000000",
                                        "\"FZ W/1 [4]\",20240401000000"}));
}

TEST_F(EksportInsertEpp, NumerIDatyKorekty) {
    // Its 34 characters exceed both the 20 and the 30 limit, so both cuts show in one case.
    const std::string numer35 = "NUMER-0123456789-0123456789-ABCDEF";  // 34
    struct Przypadek {
        const char* typ;
        std::string numer;
        const char* korygowany;
        const char* dataKorygowanego;
        std::string pole5, pole7, pole8, pole9;
    };
    // Fields 5 and 7 hold the number, cut to 20 and to 30 characters (purchases add " [1]"). On
    // the domestic list a correction puts its own number in field 8 whatever the corrected number
    // is. A corrected date too short like "2024" gives an empty quoted field 9, and an invoice
    // without a corrected number leaves fields 8 and 9 without text.
    const Przypadek przypadki[] = {
        {"KFVSN", "K/1", "", "20240301", "\"K/1\"", "\"K/1\"", "\"K/1\"", "\"20240301000000\""},
        {"KFVSN", "K/1", "X", "2024", "\"K/1\"", "\"K/1\"", "\"K/1\"", "\"\""},
        {"FVSN", "F/1", "", "20240301", "\"F/1\"", "\"F/1\"", "", ""},
        {"FVSN", "F/1", "FV/0", "20240301000000", "\"F/1\"", "\"F/1\"", "\"FV/0\"", "\"20240301000000\""},
        {"FVZT", numer35 + "X", "", "", "\"" + numer35.substr(0, 20) + "\"", "\"" + numer35.substr(0, 30) + " [1]\"",
         "", ""},
        // Lista walutowa: własny numer tylko w korekcie zakupu; korekta sprzedaży bez numeru ma pola puste.
        {"KFVSWALOPL", "K/2", "", "20240301", "\"K/2\"", "\"K/2\"", "", ""},
        {"KFVSWALNP", "K/2", "FE/1", "20240301", "\"K/2\"", "\"K/2\"", "\"FE/1\"", "\"20240301000000\""},
        {"KFVZWAL", "K/3", "", "20240301", "\"K/3\"", "\"K/3 [1]\"", "\"K/3\"", "\"20240301000000\""},
        // Numer na granicy 20 znaków pola 5; cudzysłów i koniec wiersza w numerze.
        {"FVZT", "ABCDEFGHIJKLMNOPQRST", "", "", "\"ABCDEFGHIJKLMNOPQRST\"", "\"ABCDEFGHIJKLMNOPQRST [1]\"", "", ""},
        {"FVZT", "ABCDEFGHIJKLMNOPQRSTU", "", "", "\"ABCDEFGHIJKLMNOPQRST\"", "\"ABCDEFGHIJKLMNOPQRSTU [1]\"", "", ""},
        {"FVSN", "ABCDEFGHIJKLMNOPQRS\"", "", "", "\"ABCDEFGHIJKLMNOPQRS\"\"\"", "\"ABCDEFGHIJKLMNOPQRS\"\"\"", "", ""},
        {"FVZT", "A\"B\r\nC", "", "", "\"A\"\"B  C\"", "\"A\"\"B  C [1]\"", "", ""},
    };
    // The currency corrections must be switched on, or their documents would not be written.
    ustaw({"KFVSWALOPL_decyzja", "KFVSWALNP_decyzja", "KFVZWAL_decyzja"}, "1");
    // The limits count characters before quote doubling: a 20-character number ending in a quote
    // is kept whole, then written with that quote doubled. CR LF becomes two spaces.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.numer + " " + p.korygowany);
        // Each case starts from the purchase invoice and changes only the kind, number and
        // correction data.
        Dokument d = fakturaZakupu();
        d.typDok = p.typ;
        d.numerDok = p.numer;
        d.nrDokKorygowanego = p.korygowany;
        d.dataDokKorygowanego = p.dataKorygowanego;
        const auto f = naglowek(d);
        ASSERT_EQ(f.size(), 62u);
        EXPECT_EQ(f[4], p.pole5);
        EXPECT_EQ(f[6], p.pole7);
        EXPECT_EQ(f[7], p.pole8);
        EXPECT_EQ(f[8], p.pole9);
    }
}

// Nazwa dokumentu w sekcjach zamykających: kod rodzaju, odstęp i numer do 30 znaków (zakup z licznikiem),
// cudzysłów podwojony także w kodzie, koniec wiersza jako odstęp.
TEST_F(EksportInsertEpp, NazwaDokumentuWSekcjachZamykajacych) {
    struct Przypadek {
        const char* typ;
        const char* kod;
        std::string numer;
        std::string nazwa;
    };
    // The 30-character cut comes before the quote is doubled and before " [1]" is added. For
    // example, the 35-character sale number keeps 30 characters ending "X\"Z1234", and only then
    // is its quote doubled.
    const Przypadek przypadki[] = {
        {"FVZT", "FZ", "ABCDEFGHIJKLMNOPQRST", "\"FZ ABCDEFGHIJKLMNOPQRST [1]\""},
        {"FVZT", "FZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "\"FZ ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 [1]\""},
        {"FVSN", "FS", "ABCDEFGHIJKLMNOPQRSTUVWX\"Z123456789", "\"FS ABCDEFGHIJKLMNOPQRSTUVWX\"\"Z1234\""},
        {"FVZT", "FZ", "A\"B\r\nC", "\"FZ A\"\"B  C [1]\""},
        {"FVSN", "F\"S\n", "F/1", "\"F\"\"S  F/1\""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.numer);
        // The map entry is changed per case and not restored; later cases set the same keys again.
        // The last case puts a quote and an LF into the code itself.
        ustawienia.kodyDokumentowEpp[p.typ] = p.kod;
        Dokument d = fakturaZakupu();
        d.typDok = p.typ;
        d.numerDok = p.numer;
        *wczytaneDokumenty = {d};
        const std::string plik = generuj();
        EXPECT_EQ(sekcja(plik, "DATYZAKONCZENIA"), std::vector<std::string>{p.nazwa + ",20240401000000"});
        // The 0 and 1 after the name hold for both kinds here, since each case keeps the purchase
        // invoice's other fields and its " MPP GTU_12" codes.
        EXPECT_EQ(sekcja(plik, "DOKUMENTYFISKALNEVAT"), std::vector<std::string>{p.nazwa + ",0"});
        EXPECT_EQ(sekcja(plik, "WYMAGALNOSCMPP"), std::vector<std::string>{p.nazwa + ",1"});
    }
}

// Pusta data sprzedaży: dokument krajowy dostaje datę wystawienia (także w dacie okresu [INFO]),
// walutowy zostaje z pustą datą, czyli samym czasem 000000.
TEST_F(EksportInsertEpp, PustaDataSprzedazyTylkoNaLiscieKrajowej) {
    // The currency kind must be switched on for the euro sale to be written.
    ustawienia.FVSWALZEROP_decyzja = "1";
    Dokument krajowy = fakturaZakupu();
    krajowy.dataSprzedazy = "";
    Dokument walutowy = sprzedazWEuro();
    walutowy.dataSprzedazy = "";
    *wczytaneDokumenty = {walutowy, krajowy};
    const std::string plik = generuj();
    const auto w = wiersze(plik);
    ASSERT_GT(w.size(), 4u);
    // Period start and end both equal the domestic issue date; the currency document's empty date
    // does not enter the period.
    const auto info = pola(w[1]);
    ASSERT_EQ(info.size(), 24u);
    EXPECT_EQ(info[16], "20240402000000");
    EXPECT_EQ(info[17], "20240402000000");
    std::vector<std::string> pola23;
    for (const auto& wiersz : w)
        if (const auto f = pola(wiersz); f.size() == 62) pola23.push_back(f[22]);
    EXPECT_EQ(pola23, (std::vector<std::string>{"20240402000000", "000000"}));
    EXPECT_EQ(sekcja(plik, "DATYZAKONCZENIA"),
              (std::vector<std::string>{"\"FZ FZ/12/2024 [1]\",20240402000000", "\"FS FE/3/2024\",000000"}));
    // Index 1 is the domestic document in the register, still holding its empty sale date.
    EXPECT_EQ((*wczytaneDokumenty)[1].dataSprzedazy(), "") << "uzupełnienie na kopii";
}

TEST_F(EksportInsertEpp, FlagaFiskalna) {
    struct Przypadek {
        const char* typ;
        const char* fiskalizacja;
        const char* kody;
        const char* FVSF_JPKV7;
        const char* naglowek;
        const char* wiersz;
    };
    // Each case gives kind, fiscal status, codes and FVSF_JPKV7, then the expected header field 3
    // and fiscal-section value. "-FP" or "-fp" clears the flag for FVSF and KFVSF but not for
    // FVSN. A lowercase " fp" code counts while " FPX" does not. The currency rows show the header
    // and section values can differ.
    const Przypadek przypadki[] = {
        {"FVSF", "TAK", "", "-FP", "0", "0"},
        {"KFVSF", "TAK", " FP", "MPP -fp", "0", "0"},
        {"FVSF", "NIE", "", "", "1", "1"},
        {"FVSN", "TAK", "", "-FP", "1", "1"},
        {"FVSN", "NIE", " fp", "", "1", "1"},
        {"FVSN", "NIE", " FPX", "", "0", "0"},
        // Dokument walutowy: nagłówek bez ustawienia, wiersz z ustawieniem.
        {"FVSWALNP", "TAK", "", "-FP", "1", "0"},
        {"FVSWALNP", "NIE", " FP", "", "1", "1"},
        {"FVSWALNP", "NIE", "", "", "0", "0"},
    };
    // Switched on once, so every currency case is written.
    ustawienia.FVSWALNP_decyzja = "1";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.typ) + p.fiskalizacja + p.kody + p.FVSF_JPKV7);
        // The setting is reassigned in every case, so no case depends on the previous one.
        ustawienia.FVSF_JPKV7 = p.FVSF_JPKV7;
        Dokument d = fakturaFiskalna();
        d.typDok = p.typ;
        d.fiskalizacja = p.fiskalizacja;
        d.kodyJPKV7 = p.kody;
        *wczytaneDokumenty = {d};
        const std::string plik = generuj();
        const auto w = wiersze(plik);
        ASSERT_GT(w.size(), 4u);
        EXPECT_EQ(pola(w[4])[2], p.naglowek);
        const auto fiskalne = sekcja(plik, "DOKUMENTYFISKALNEVAT");
        ASSERT_EQ(fiskalne.size(), 1u);
        EXPECT_EQ(pola(fiskalne[0])[1], p.wiersz);
    }
}

// Ustawienie FVSF_JPKV7 czytane jednakowo przez wyłączenie FP i przez listę żetonów: "-FP" po przecinku
// (pole ustawień zamienia ';' na ',') zeruje flagę fiskalną i zdejmuje FP z oznaczeń, MPP dopisuje.
TEST_F(EksportInsertEpp, WylaczenieFPTakJakListaZetonow) {
    struct Przypadek {
        const char* FVSF_JPKV7;
        const char* fiskalny;
        char typJpk;
        char mpp;
    };
    // The last character of the JPK row is the document type: '3' while FP stays, '0' once "-FP"
    // removes it. MPP in the setting puts 1 in the MPP section, even though the document's codes
    // hold only FP.
    const Przypadek przypadki[] = {
        {"MPP -FP", "0", '0', '1'},
        {"MPP,-FP", "0", '0', '1'},
        {"MPP;-FP", "0", '0', '1'},
        {"MPP,FP", "1", '3', '1'},
        {"", "1", '3', '0'},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.FVSF_JPKV7);
        ustawienia.FVSF_JPKV7 = p.FVSF_JPKV7;
        Dokument d = fakturaFiskalna();
        d.kodyJPKV7 = " FP";
        *wczytaneDokumenty = {d};
        const std::string plik = generuj();
        // Header field 3 and the fiscal-section value must agree.
        EXPECT_EQ(pola(wiersze(plik)[4])[2], p.fiskalny);
        EXPECT_EQ(sekcja(plik, "DOKUMENTYFISKALNEVAT"),
                  std::vector<std::string>{std::string("\"FS FV/7/2024\",") + p.fiskalny});
        const auto znaczniki = sekcja(plik, "DOKUMENTYZNACZNIKIJPKVAT");
        ASSERT_EQ(znaczniki.size(), 1u);
        EXPECT_EQ(znaczniki[0].back(), p.typJpk);
        EXPECT_EQ(sekcja(plik, "WYMAGALNOSCMPP"),
                  std::vector<std::string>{std::string("\"FS FV/7/2024\",") + p.mpp});
    }
}

TEST_F(EksportInsertEpp, FormaPlatnosci) {
    struct Przypadek {
        const char* wybor;
        const char* forma;
        const char* pole34;
        const char* pole56;
        const char* pole57;
    };
    // With wybor "1" single-letter and empty forms are normalised (g to Gotówka, P and empty to
    // Przelew), and other text is kept. Only card forms (kk, karta płatnicza) fill field 56 and
    // put the paid amount into field 57. With "0" every form becomes Gotówka or Przelew.
    const Przypadek przypadki[] = {
        {"1", "g", "\"Gotówka\"", "", "0.0000"},
        {"1", "P", "\"Przelew\"", "", "0.0000"},
        {"1", "", "\"Przelew\"", "", "0.0000"},
        {"1", "kk", "\"kk\"", "\"kk\"", "12.5000"},
        {"1", "karta płatnicza", "\"karta płatnicza\"", "\"karta płatnicza\"", "12.5000"},
        {"1", "przelew 14 dni", "\"przelew 14 dni\"", "", "0.0000"},
        {"0", "kk", "\"Przelew\"", "", "0.0000"},
        {"0", "gotówka", "\"Gotówka\"", "", "0.0000"},
        {"0", "G", "\"Gotówka\"", "", "0.0000"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.wybor) + " " + p.forma);
        ustawienia.wyborFORMYPLATNOSCI = p.wybor;
        Dokument d = fakturaZakupu();
        d.formaPlatnosci = p.forma;
        // The paid amount is the same in every case, so field 57 shows it only where the form
        // counts as a card.
        d.zaplaconaKwota = 12.5;
        const auto f = naglowek(d);
        ASSERT_EQ(f.size(), 62u);
        EXPECT_EQ(f[33], p.pole34);
        EXPECT_EQ(f[55], p.pole56);
        EXPECT_EQ(f[56], p.pole57);
    }
}

// Rodzaj, oznaczenia JPK, forma płatności i kraj liczone raz i pamiętane pod swoim tekstem: dokumenty na
// przemian (A, B, A, B) mają każdy swoje pola, nie poprzedniego dokumentu.
TEST_F(EksportInsertEpp, DokumentyNaPrzemianMajaKazdySwojePola) {
    // With wybor "0" each form maps to Gotówka or Przelew, so a value carried over from the
    // previous document would show.
    ustawienia.wyborFORMYPLATNOSCI = "0";
    Dokument a = fakturaZakupu();  // FVZT, przelew, " MPP GTU_12", Polska
    Dokument b = fakturaZakupu();
    b.typDok = "FVSN";
    b.formaPlatnosci = "gotówka";
    b.kodyJPKV7 = " TP";
    b.krajKontrahenta = "DE";
    // Copies with new numbers make the register A, B, A, B, so each kind, form, codes and country
    // text recurs in alternation.
    Dokument a2 = a, b2 = b;
    a2.numerDok = "FZ/13/2024";
    b2.numerDok = "FS/14/2024";
    *wczytaneDokumenty = {a, b, a2, b2};
    const std::string plik = generuj();

    struct Oczekiwane {
        const char* kategoria;  // pole 19
        const char* forma;      // pole 34
        const char* kraj;       // pola 60, 61
        const char* mpp;
        std::vector<std::size_t> znaczniki;  // numery flag równych 1 (od 1)
    };
    // A's codes MPP and GTU_12 set flags 13 and 26; B's TP sets flag 3.
    const Oczekiwane A{"\"FZ-T\"", "\"Przelew\"", "\"Polska\"\"PL\"", "1", {13, 26}};
    const Oczekiwane B{"\"FSN\"", "\"Gotówka\"", "\"Niemcy\"\"DE\"", "0", {3}};
    const Oczekiwane oczekiwane[] = {A, B, A, B};

    std::vector<std::vector<std::string>> naglowki;
    const auto w = wiersze(plik);
    // A document header is told apart from a section header by its 62 fields; a section name row
    // splits into one field.
    for (std::size_t i = 0; i + 1 < w.size(); ++i)
        if (w[i] == "[NAGLOWEK]" && pola(w[i + 1]).size() == 62) naglowki.push_back(pola(w[i + 1]));
    const auto mpp = sekcja(plik, "WYMAGALNOSCMPP");
    const auto znaczniki = sekcja(plik, "DOKUMENTYZNACZNIKIJPKVAT");
    ASSERT_EQ(naglowki.size(), 4u);
    ASSERT_EQ(mpp.size(), 4u);
    ASSERT_EQ(znaczniki.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Oczekiwane& o = oczekiwane[i];
        EXPECT_EQ(naglowki[i][18], o.kategoria);
        EXPECT_EQ(naglowki[i][33], o.forma);
        EXPECT_EQ(naglowki[i][59] + naglowki[i][60], o.kraj);
        EXPECT_EQ(pola(mpp[i])[1], o.mpp);
        const auto flagi = pola(znaczniki[i]);
        // Each JPK row is the name, 27 flags and the type character: 29 fields.
        ASSERT_EQ(flagi.size(), 29u);
        for (std::size_t f = 1; f <= 27; ++f) {
            const bool jest = std::find(o.znaczniki.begin(), o.znaczniki.end(), f) != o.znaczniki.end();
            EXPECT_EQ(flagi[f], jest ? "1" : "0") << "flaga " << f;
        }
    }
}

TEST_F(EksportInsertEpp, KontrahentZBazyAlboZDokumentu) {
    struct Przypadek {
        const char* opis;
        std::string wierszBazy;
        const char* kraj;
        std::vector<std::string> pola12do18;
        const char* miejsce;
        const char* nazwaKraju;
        const char* kodKraju;
    };
    // Without a base row the contractor fields come from the document, with street, building and
    // flat joined as "Długa 7/5". A usable base row replaces them and its city is cut to 30
    // characters, also in field 21. The country name comes out empty with code PL instead of the
    // document's Polska.
    const Przypadek przypadki[] = {
        {"bez bazy", "", "Polska",
         {"\"ALFA\"", "\"Alfa\"", "\"Alfa Sp. z o.o.\"", "\"Warszawa\"", "\"00-950\"", "\"Długa 7/5\"",
          "\"5260250274\""},
         "\"Warszawa\"", "\"Polska\"", "\"PL\""},
        {"wiersz bazy 20 znaków pomijany", "7;ALFA;A;B;C;D;E;F;G", "DE",
         {"\"ALFA\"", "\"Alfa\"", "\"Alfa Sp. z o.o.\"", "\"Warszawa\"", "\"00-950\"", "\"Długa 7/5\"",
          "\"5260250274\""},
         "\"Warszawa\"", "\"Niemcy\"", "\"DE\""},
        {"wiersz bazy", "7;ALFA;AL;Alfa, hurt;Alfa Hurt;Długa;5;;00-951;Warszawa-Wola Centrum Miasta Stołecznego;XX;1",
         "Polska",
         {"\"AL\"", "\"Alfa, hurt\"", "\"Alfa Hurt\"", "\"Warszawa-Wola Centrum Miasta S\"", "\"00-951\"",
          "\"Długa 5\"", "\"1\""},
         "\"Warszawa-Wola Centrum Miasta S\"", "\"\"", "\"PL\""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A non-empty base row must have at least 20 characters. This keeps every case at or above
        // the length of the second case, whose 20-character row is still ignored.
        ASSERT_TRUE(p.wierszBazy.empty() || p.wierszBazy.size() >= 20);
        // The base is cleared per case, so a row from one case cannot reach the next.
        bazaKontrahentow->kontrahenci.clear();
        if (!p.wierszBazy.empty()) bazaKontrahentow->kontrahenci["ALFA"] = p.wierszBazy;
        Dokument d = fakturaZakupu();
        d.krajKontrahenta = p.kraj;
        const auto f = naglowek(d);
        ASSERT_EQ(f.size(), 62u);
        EXPECT_EQ(std::vector<std::string>(f.begin() + 11, f.begin() + 18), p.pola12do18);
        EXPECT_EQ(f[20], p.miejsce);
        EXPECT_EQ(f[59], p.nazwaKraju);
        EXPECT_EQ(f[60], p.kodKraju);
    }
}

TEST_F(EksportInsertEpp, SekcjaKontrahentowKrajIUnia) {
    struct Przypadek {
        const char* kraj;
        const char* NIP;
        const char* nazwa;
        const char* kod;
        const char* unia;
    };
    // Field 30 is 1 only for an EU country with a NIP, and an unknown name gets code PL. Names
    // over 20 characters are cut, but the code is looked up from the full name, so an unknown long
    // name gets PL although its cut form matches a known one.
    const Przypadek przypadki[] = {
        {"Niemcy", "DE1", "\"Niemcy\"", "\"DE\"", "1"},
        {"Niemcy", "", "\"Niemcy\"", "\"DE\"", "0"},
        {"DE", "DE1", "\"Niemcy\"", "\"DE\"", "1"},
        {"", "1", "\"\"", "\"PL\"", "0"},
        {"Norwegia", "1", "\"Norwegia\"", "\"NO\"", "0"},
        {"Atlantyda", "1", "\"Atlantyda\"", "\"PL\"", "0"},
        // Nazwa dłuższa niż 20 znaków: zapisana ucięta, kod z całej nazwy (także nazwy z kodu).
        {"Zjednoczone Emiraty Arabskie", "1", "\"Zjednoczone Emiraty \"", "\"AE\"", "0"},
        {"AE", "1", "\"Zjednoczone Emiraty \"", "\"AE\"", "0"},
        {"Zjednoczone Emiraty Atlantydy", "1", "\"Zjednoczone Emiraty \"", "\"PL\"", "0"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kraj);
        Dokument d = fakturaZakupu();
        d.krajKontrahenta = p.kraj;
        d.NIP = p.NIP;
        *wczytaneDokumenty = {d};
        const std::string plik = generuj();
        const auto kontrahenci = sekcja(plik, "KONTRAHENCI");
        ASSERT_EQ(kontrahenci.size(), 1u);
        const auto f = pola(kontrahenci[0]);
        // The contractor row has 31 fields, the last repeating the country code.
        ASSERT_EQ(f.size(), 31u);
        EXPECT_EQ(f[27], p.nazwa);
        EXPECT_EQ(f[28], p.kod);
        EXPECT_EQ(f[29], p.unia);
        EXPECT_EQ(f[30], p.kod);
        // Pola 60 i 61 nagłówka faktury jak pola 28 i 29 sekcji.
        const auto naglowek = pola(wiersze(plik)[4]);
        ASSERT_EQ(naglowek.size(), 62u);
        EXPECT_EQ(naglowek[59], p.nazwa);
        EXPECT_EQ(naglowek[60], p.kod);
    }
}

// Wiersz kontrahenta dzielony na ';' (sekcja KONTRAHENCI, KNTR): ';' z tekstów dokumentu (czytnik KS-Apteka
// zostawia go w nazwach) nie przesuwa pól; w wierszu znika jak przecinek, nagłówek faktury pisze tekst jak jest.
TEST_F(EksportInsertEpp, SrednikWTekstachKontrahentaNiePrzesuwaPol) {
    ustawienia.eksportujKNTR = "1";
    Dokument d = fakturaZakupu();
    d.typDok = "FVSN";
    // Semicolons go into the key, full name, city, country and NIP; the short name carries a comma
    // instead.
    kontrahent(d, "AL;FA", "Al,fa", "A;B", "Długa", "7", "5", "00-950", "Kra;ków", "Nie;mcy", "DE;1");
    *wczytaneDokumenty = {d};
    const std::string plik = generuj();

    // In KNTR each semicolon and the comma are dropped, so all eight fields stay in place.
    // "Nie;mcy" still resolves to Niemcy with code DE.
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), "ALFA;Alfa;AB;Kraków;00-950;Długa 7/5;Niemcy;DE1\r\n");
    const auto kontrahenci = sekcja(plik, "KONTRAHENCI");
    ASSERT_EQ(kontrahenci.size(), 1u);
    // The section row drops them the same way; the EU flag 1 shows the cleaned NIP and country
    // were used.
    EXPECT_EQ(kontrahenci[0],
              "0,\"ALFA\",\"Alfa\",\"AB\",\"Kraków\",\"00-950\",\"Długa 7/5\",\"DE1\",,,,,,,,,,,,,,,,,,,,"
              "\"Niemcy\",\"DE\",1,\"DE\"");
    const auto f = pola(wiersze(plik)[4]);
    ASSERT_EQ(f.size(), 62u);
    // The invoice header keeps the texts as they are, since its fields are quoted.
    EXPECT_EQ(std::vector<std::string>(f.begin() + 11, f.begin() + 18),
              (std::vector<std::string>{"\"AL;FA\"", "\"Alfa\"", "\"A;B\"", "\"Kra;ków\"", "\"00-950\"",
                                        "\"Długa 7/5\"", "\"DE;1\""}));
    EXPECT_EQ(f[59] + f[60], "\"Niemcy\"\"DE\"");
}

TEST_F(EksportInsertEpp, ZnacznikiJpkJakoCaleKody) {
    struct Przypadek {
        const char* kody;
        std::string flagi;  // 27 znaków
        char typ;
        char mpp;
    };
    // Flags are set only for whole codes, matched in any letter case, with any non-code character
    // as separator. The last field is the type character, e.g. '3' for "MPP,GTU_01;FP".
    const Przypadek przypadki[] = {
        // "RO" nie siedzi w "B_MPV_PROWIZJA", "B_SPV" nie w "B_SPV_DOSTAWA".
        {" B_MPV_PROWIZJA", "000000000001000000000000000", '0', '0'},
        {" B_SPV_DOSTAWA", "000000000010000000000000000", '0', '0'},
        {" B_SPV_PROWIZJA b_spv", "000000000101000000000000000", '0', '0'},
        {"SW EE TP TT_WNT TT_D MR_T MR_UZ I_42 I_63 MPP IMP", "111111111000110000000000000", '0', '1'},
        {" GTU_01 GTU_13 gtu_07", "000000000000001000001000001", '0', '0'},
        {" WEW FP", "000000000000000000000000000", '2', '0'},
        {" VAT_RR MK", "000000000000000000000000000", '4', '0'},
        {" VAT_RR", "000000000000000000000000000", '5', '0'},
        {" MPPX IMPORT", "000000000000000000000000000", '0', '0'},
        {"MPP,GTU_01;FP", "000000000000101000000000000", '3', '1'},  // kody rozdzielone innym znakiem
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kody);
        Dokument d = fakturaZakupu();
        d.kodyJPKV7 = p.kody;
        *wczytaneDokumenty = {d};
        const std::string plik = generuj();
        const auto znaczniki = sekcja(plik, "DOKUMENTYZNACZNIKIJPKVAT");
        ASSERT_EQ(znaczniki.size(), 1u);
        const auto f = pola(znaczniki[0]);
        ASSERT_EQ(f.size(), 29u);
        std::string flagi;
        for (std::size_t i = 1; i <= 27; ++i) flagi += f[i];
        EXPECT_EQ(flagi, p.flagi);
        EXPECT_EQ(f[28], std::string(1, p.typ));
        const auto mpp = sekcja(plik, "WYMAGALNOSCMPP");
        ASSERT_EQ(mpp.size(), 1u);
        // The MPP section follows the same whole-code rule: " MPPX" gives 0.
        EXPECT_EQ(mpp[0], std::string("\"FZ FZ/12/2024 [1]\",") + p.mpp);
    }
}

TEST_F(EksportInsertEpp, DokumentWalutowyRodzajTransakcjiIStawkaZerowa) {
    struct Przypadek {
        const char* opis;
        const char* typ;
        const char* waluta;
        const char* kraj;
        const char* NIP;
        const char* kodyZLN;
        const char* rodzaj;
        const char* stawka;
        const char* unia;
    };
    // Expected values are kind field 55, header EU flag 62 and the start of the first rate row. EU
    // buyers with a NIP get "ue", non-EU buyers "ex", and a buyer without a NIP gets "0". PLN or
    // no currency also gives "0" with PLN amounts. OSS counts only as a whole code, and FVSWALOPL
    // always gives 12.
    const Przypadek przypadki[] = {
        {"Niemcy z NIP", "FVSWALZEROP", "EUR", "Niemcy", "DE1", "", "2", "\"ue\",-3.0000,100.0000", "1"},
        {"Niemcy bez NIP", "FVSWALZEROP", "EUR", "Niemcy", "", "", "0", "\"0\",0.0000,100.0000", "1"},
        {"Norwegia z NIP", "FVSWALZEROP", "EUR", "Norwegia", "NO1", "", "1", "\"ex\",-2.0000,100.0000", "0"},
        {"nazwa ponad 20 znaków", "FVSWALZEROP", "EUR", "Zjednoczone Emiraty Arabskie", "AE1", "", "1",
         "\"ex\",-2.0000,100.0000", "0"},
        {"kod kraju z nazwą ponad 20 znaków", "FVSWALZEROP", "EUR", "AE", "AE1", "", "1", "\"ex\",-2.0000,100.0000",
         "0"},
        {"w PLN", "FVSWALZEROP", "PLN", "Niemcy", "DE1", "", "2", "\"0\",0.0000,430.0000", "1"},
        {"bez waluty", "FVSWALZEROP", "", "DE", "DE1", "", "2", "\"0\",0.0000,430.0000", "1"},
        {"OSS", "FVSWALZEROP", "EUR", "Niemcy", "DE1", " OSS", "23", "\"ue\",-3.0000,100.0000", "1"},
        {"OSS tylko jako cały znacznik", "FVSWALZEROP", "EUR", "Niemcy", "DE1", " BOSS", "2", "\"ue\",-3.0000,100.0000",
         "1"},
        {"OPL zawsze 12", "FVSWALOPL", "EUR", "Norwegia", "NO1", " OSS", "12", "\"ex\",-2.0000,100.0000", "0"},
        {"stawka obca", "KFVSWALOBCA", "EUR", "", "", "", "23", "\"0\",0.0000,100.0000", "0"},
    };
    // Same lookup as ustaw, switching on the three kinds the cases use.
    for (const char* klucz : {"FVSWALZEROP_decyzja", "FVSWALOPL_decyzja", "KFVSWALOBCA_decyzja"})
        for (const auto& opis : ustawienia.opisUstawien())
            if (std::string(opis.klucz) == klucz) ustawienia.*(opis.czlon) = "1";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts from the euro sale with 100 EUR and 430 PLN amounts.
        Dokument d = sprzedazWEuro();
        d.typDok = p.typ;
        d.waluta = p.waluta;
        d.krajKontrahenta = p.kraj;
        d.NIP = p.NIP;
        d.kodyZLN = p.kodyZLN;
        *wczytaneDokumenty = {d};
        const auto w = wiersze(generuj());
        ASSERT_GT(w.size(), 7u);
        const auto f = pola(w[4]);
        ASSERT_EQ(f.size(), 62u);
        EXPECT_EQ(f[54], p.rodzaj);
        EXPECT_EQ(f[61], p.unia);
        EXPECT_EQ(w[7].substr(0, std::string(p.stawka).size()), p.stawka);
        // EUR documents carry EUR, rate 4.3 and 100 in field 30; any other currency gives PLN,
        // rate 1 and 430.
        const bool wWalucie = std::string(p.waluta) == "EUR";
        EXPECT_EQ(f[46], wWalucie ? "\"EUR\"" : "\"PLN\"");
        EXPECT_EQ(f[47], wWalucie ? "4.3000" : "1.0000");
        EXPECT_EQ(f[29], wWalucie ? "100.0000" : "430.0000");
    }
}

TEST_F(EksportInsertEpp, WierszeStawek) {
    ustawienia.FVSWALOBCA_decyzja = "1";
    Dokument krajowy = fakturaZakupu();
    // Zeroing the 23% and 8% buckets leaves only the buckets set below.
    krajowy.netto23 = krajowy.VAT23 = krajowy.brutto23 = 0;
    krajowy.netto8 = krajowy.VAT8 = krajowy.brutto8 = 0;
    krajowy.netto22 = 100, krajowy.VAT22 = 22, krajowy.brutto22 = 122;  // 22%: bez wiersza
    krajowy.nettoOBCA1 = 5, krajowy.bruttoOBCA1 = 5;                    // stawka obca: bez wiersza
    krajowy.nettoNP = 7, krajowy.bruttoNP = 7;
    krajowy.netto3 = 1, krajowy.VAT3 = 0.03, krajowy.brutto3 = 1.03;
    // NaN is not zero, so a 7% row is written; only its start is checked.
    krajowy.brutto7 = std::numeric_limits<double>::quiet_NaN();  // nie liczba: wiersz jest
    // Ten zero columns follow the amounts in each rate row.
    const std::string zeraKrajowe = ",0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000";
    const auto k = stawki(krajowy);
    // Three rows in the order 7%, 3%, NP. The 22% and foreign buckets set above write no row on a
    // domestic document.
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0].substr(0, 9), "\"7\",7.000");
    EXPECT_EQ(k[1], "\"3\",3.0000,1.0000,0.0300,1.0300,1.0000,0.0300,1.0300" + zeraKrajowe);
    // The NP row is written with the label "npo" and the value -4.
    EXPECT_EQ(k[2], "\"npo\",-4.0000,7.0000,0.0000,7.0000,7.0000,0.0000,7.0000" + zeraKrajowe);

    Dokument obca = sprzedazWEuro();
    obca.typDok = "FVSWALOBCA";
    // Zeroing the 0% buckets leaves the foreign-rate, 22% and NP buckets.
    obca.netto0 = obca.brutto0 = obca.netto0_WWalucie = obca.brutto0_WWalucie = 0;
    obca.VATOBCA1_stawka = 21;
    obca.VATOBCA1_stawka_WWalucie = 19;  // procent zawsze z pola PLN
    obca.nettoOBCA1 = 430, obca.VATOBCA1_kwota = 90.3, obca.bruttoOBCA1 = 520.3;
    obca.nettoOBCA1_WWalucie = 100, obca.VATOBCA1_kwota_WWalucie = 21, obca.bruttoOBCA1_WWalucie = 121;
    obca.brutto22 = 1, obca.netto22_WWalucie = 2, obca.brutto22_WWalucie = 3;
    obca.bruttoNP_WWalucie = 50;  // brutto w PLN zerowe: bez wiersza
    const auto o = stawki(obca);
    ASSERT_EQ(o.size(), 2u);
    // Rows are chosen by the PLN gross (1 for 22%, 0 for NP) but filled with currency amounts,
    // here 2 net and 3 gross.
    EXPECT_EQ(o[0], "\"22\",22.0000,2.0000,0.0000,3.0000,2.0000,0.0000,3.0000" + zeraKrajowe);
    // The foreign row's label and percent come from the PLN rate 21, written with four decimals,
    // not from the currency-side 19.
    EXPECT_EQ(o[1], "\"21.0000\",21.0000,100.0000,21.0000,121.0000,100.0000,21.0000,121.0000" + zeraKrajowe);
}

TEST_F(EksportInsertEpp, RaportDobowyBezKontrahentaIBezMpp) {
    Dokument r = raportDobowy();
    // The codes hold MPP and GTU_01, yet the report gets neither an MPP row nor any JPK flag.
    r.kodyJPKV7 = " MPP GTU_01";
    r.netto23 = r.VAT23 = r.brutto23 = 0;
    // Rates other than NP write no row in a report.
    r.brutto3 = 5, r.brutto22 = 5, r.bruttoOBCA1 = 5;  // w raporcie bez wierszy
    ustawienia.eksportujKNTR = "1";
    ustawienia.RDF_JPKV7 = "";
    *wczytaneDokumenty = {r};
    const std::string plik = generuj();
    const auto w = wiersze(plik);
    ASSERT_GT(w.size(), 9u);
    // The NP bucket becomes a "ue" row with -3 and net and gross 50, followed by zero columns.
    EXPECT_EQ(w[7], "\"ue\",-3.0000,50.0000,0.0000,50.0000,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(w[8], "");
    EXPECT_TRUE(sekcja(plik, "KONTRAHENCI").empty());
    EXPECT_TRUE(sekcja(plik, "WYMAGALNOSCMPP").empty());
    EXPECT_EQ(sekcja(plik, "DOKUMENTYZNACZNIKIJPKVAT"),
              (std::vector<std::string>{"\"RF R/15\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}));
    // KNTR is created but empty, because the report has no contractor row.
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), "");
}

TEST_F(EksportInsertEpp, TekstyZWejsciaNieRozbijajaPliku) {
    Dokument d = fakturaZakupu();
    // The texts below hold quotes, CR LF, a "[NAGLOWEK]" after a line end, a comma with LF, a NUL
    // and a 0xff byte before MPP; the amounts include infinity and 1e300.
    d.nazwaPelnaKontrahenta = "Firma \"X\"\r\n[NAGLOWEK]";
    d.numerDok = "F\"1\"";
    d.miastoKontrahenta = "Łódź,\nBałuty";
    d.kodyJPKV7 = std::string("\0\xff MPP", 6);
    // Daty stoją bez cudzysłowu: cudzysłów, przecinek i koniec wiersza z tekstu daty nie mogą rozbić pól.
    d.dataSprzedazy = "2024,04\"01";
    d.terminZaplaty = "2024\r\n0\"16";
    d.sumaNetto = std::numeric_limits<double>::infinity();
    d.sumaVAT = 1e300;
    *wczytaneDokumenty = {d};
    const std::string plik = generuj();
    const auto w = wiersze(plik);
    ASSERT_GT(w.size(), 5u);
    const auto f = pola(w[4]);
    ASSERT_EQ(f.size(), 62u);
    // Quotes are doubled inside the quoted field.
    EXPECT_EQ(f[4], "\"F\"\"1\"\"\"");
    EXPECT_EQ(f[13], "\"Firma \"\"X\"\"  [NAGLOWEK]\"");
    // The comma and LF in the city leave a single space.
    EXPECT_EQ(f[14], "\"Łódź Bałuty\"");
    // Unquoted dates have commas and line ends turned into spaces and lose everything from the
    // quote on; the time 000000 is then appended.
    EXPECT_EQ(f[22], "2024 04 000000");
    // Infinity is printed as inf.
    EXPECT_EQ(f[27], "inf");
    EXPECT_EQ(f[34], "2024  0 000000");
    EXPECT_EQ(sekcja(plik, "DATYZAKONCZENIA"),
              (std::vector<std::string>{"\"FZ F\"\"1\"\" [1]\",2024 04 000000"}));
    std::size_t naglowki = 0;
    for (const auto& wiersz : w) naglowki += wiersz == "[NAGLOWEK]";
    // Six [NAGLOWEK] lines: the single document header plus five sections. So the "[NAGLOWEK]"
    // text inside the name never starts a line.
    EXPECT_EQ(naglowki, 6u);
}

// Numer z końcem wiersza w każdej z czterech sekcji zamykających: wiersz zostaje jednym wierszem.
TEST_F(EksportInsertEpp, KoniecWierszaWNumerzeWSekcjachZamykajacych) {
    Dokument d = fakturaZakupu();
    // CR and LF in the number each become a space: "FZ\r\n1\n" gives "FZ  1 ".
    d.numerDok = "FZ\r\n1\n";
    Dokument r = raportDobowy();
    r.numerDok = "R\r15";
    ustawienia.RDF_JPKV7 = "";
    *wczytaneDokumenty = {d, r};
    const std::string plik = generuj();
    EXPECT_EQ(sekcja(plik, "DATYZAKONCZENIA"),
              (std::vector<std::string>{"\"FZ FZ  1  [1]\",20240401000000", "\"RF R 15\",20240415000000"}));
    // The report counts as fiscal (1), and without MPP it has no row in the MPP section.
    EXPECT_EQ(sekcja(plik, "DOKUMENTYFISKALNEVAT"),
              (std::vector<std::string>{"\"FZ FZ  1  [1]\",0", "\"RF R 15\",1"}));
    EXPECT_EQ(sekcja(plik, "WYMAGALNOSCMPP"), (std::vector<std::string>{"\"FZ FZ  1  [1]\",1"}));
    EXPECT_EQ(sekcja(plik, "DOKUMENTYZNACZNIKIJPKVAT"),
              (std::vector<std::string>{
                  "\"FZ FZ  1  [1]\",0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0",
                  "\"RF R 15\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}));
}

TEST_F(EksportInsertEpp, DrugieGenerowanieIInnyFormatWidzaRejestrJakWczytany) {
    ustawienia.eksportujKNTR = "1";
    *wczytaneDokumenty = {korektaSprzedazy()};
    // A second run on the same register must give identical bytes, which holds only if the first
    // run left the register as loaded.
    const std::string pierwszy = generuj();
    // The short name still has its comma after the EDI++ export.
    EXPECT_EQ((*wczytaneDokumenty)[0].nazwaKrotka(), "Pod Lipą, s.c.");
    EXPECT_EQ(generuj(), pierwszy);
    // Fakt z tego samego rejestru dostaje nazwę krótką z przecinkiem.
    c4_Exp_Ust_FAKT fakt;
    wlacz(fakt, {"KFVSN_decyzja", "eksportujKNTR"});
    EXPECT_TRUE(EksportFAKT::generuj(fakt));
    EXPECT_NE(plikWFolderze("KNTR - dane kontrahentów.csv").find("\r\nLIPA;Pod Lipą, s.c.;"), std::string::npos);
}

TEST_F(EksportInsertEpp, NieutworzonyPlikDajeNiepowodzenie) {
    // The input path points into a folder that does not exist, and the output path is derived next
    // to it, so the file cannot be created.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    *wczytaneDokumenty = {fakturaZakupu()};
    EXPECT_FALSE(EksportInsertEPP::generuj(ustawienia));
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\brak\\Plik_wyjściowy.epp");
    EXPECT_TRUE(op.komunikaty.empty()) << "eksport sam nic nie mówi";
}

TEST_F(EksportInsertEpp, UstawieniaInnejKlasyDajaKomunikat) {
    c4_Exp_Ust_FAKT fakt;
    // A settings object of another class is rejected before any file is written.
    EXPECT_FALSE(EksportInsertEPP::generuj(fakt));
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Nieprawidłowy wskaźnik inpwsk_ustawienInsertEPP");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);  // MB_ICONERROR | MB_TASKMODAL
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("Plik_wyjściowy.epp")));
}

}  // namespace

namespace {

// Plik E01 przeczytany z powrotem czytnikiem EDI++ (wejście I02): dokumenty w porządku kluczy czytnika.
TEST_F(EksportInsertEpp, OdczytCzytnikiemEdi) {
    // Switched on so the euro sale is written and read back.
    ustawienia.FVSWALZEROP_decyzja = "1";
    *wczytaneDokumenty = {fakturaZakupu(), korektaSprzedazy(), fakturaFiskalna(), raportDobowy(), sprzedazWEuro()};
    generuj();

    // The register is freed and replaced by an empty list, so it holds only what the reader loads.
    zwolnijListeDokumentow(wczytaneDokumenty);
    wczytaneDokumenty = new ListaDokumentow();
    // Answers queued for the reader's file choice and for its question.
    op.wybierzPlik(katalog.folder() + "\\Plik_wyjściowy.epp");
    op.odpowiedz(7);  // mnemonik FS/KFS poza numerem
    {
        CzytnikSubiektEpp czytnik;
        Wczytanie wczytanie(*wczytaneDokumenty);
        ASSERT_EQ(czytnik.wczytajPlik(wczytanie), OtwarciePliku::otwarto);
        ASSERT_EQ(czytnik.przetworzPlik(wczytanie), KoniecWczytania::wczytano);
    }
    // Co wraca: rodzaj, numer, daty, kontrahent, NIP, kwoty, waluta i kurs, oznaczenia JPK_V7 (prowizja pod
    // nazwą czytnika), numer i data korekty (data z czasem). Nie wraca: cudzysłów i "&" z nazw (czytnik je
    // usuwa), kraj jako nazwa (wraca kod), forma karty (czyta się jako "G"), kwota NP raportu (wiersz "ue").
    std::vector<std::string> odczytane;
    // rozpakowane yields documents in the reader's key order, which puts the euro sale first and
    // the report last.
    for (const Dokument& d : testy::rozpakowane(*wczytaneDokumenty))
        odczytane.push_back(d.typDok + "|" + d.numerDok + "|" + d.dataWystawienia + "|" + d.dataSprzedazy + "|" +
                            d.kluczKontrahenta + "|" + d.nazwaPelnaKontrahenta + "|" + d.NIP + "|" +
                            d.krajKontrahenta + "|" + formatujLiczbe(d.sumaNetto) + "|" + formatujLiczbe(d.sumaVAT) +
                            "|" + formatujLiczbe(d.sumaBrutto) + "|" + formatujLiczbe(d.nettoNP) + "|" + d.waluta +
                            "|" + formatujLiczbe(d.kursWaluty) + "|" + d.kodyJPKV7 + "|" + d.nrDokKorygowanego +
                            "|" + d.dataDokKorygowanego);
    EXPECT_EQ(odczytane,
              (std::vector<std::string>{
                  "FVSWALZEROP|FE/3/2024|20240412|20240411|MUELLER|Müller   Söhne GmbH|DE123456789|DE|430.000000|"
                  "0.000000|430.000000|0.000000|EUR|4.300000|||",
                  "FVSF|FV/7/2024|20240410|20240409|BETA|Beta|1234567890|PL|80.000000|0.000000|80.000000|0.000000|"
                  "PLN|1.000000|FP GTU_01 TP||",
                  "FVZT|FZ/12/2024|20240402|20240401|ALFA|Alfa Sp. z o.o.|5260250274|PL|200.000000|31.000000|"
                  "231.000000|0.000000|PLN|1.000000|GTU_12 MPP||",
                  "KFVSN|KOR/3/2024|20240320|20240320|LIPA|Sklep Pod Lipą s.c.||PL|-10.000000|-0.500000|-10.500000|"
                  "0.000000|PLN|1.000000|B_SPV_PROWIZJA|FS/1/2024|20240301000000",
                  "RDF|R/15|20240415|20240415|Sprzedaż detaliczna|Sprzedaż detaliczna|||150.000000|23.000000|"
                  "173.000000|0.000000||1.000000| RO||",
              }));
    // Index 3 is the correction in that order; its card form "kk" comes back as "G".
    const Dokument korekta = ((*wczytaneDokumenty)[3]).rozpakowany();
    EXPECT_EQ(korekta.formaPlatnosci, "G");

    // Korekta przeczytana z pliku (data z czasem) zapisana jeszcze raz: data korygowanego ma czternaście cyfr.
    *wczytaneDokumenty = {korekta};
    // The read-back correction alone is exported again. Its corrected date, already fourteen
    // digits, must not get a second time part.
    const auto f = pola(wiersze(generuj())[4]);
    ASSERT_EQ(f.size(), 62u);
    EXPECT_EQ(f[8], "\"20240301000000\"");
}

}  // namespace
