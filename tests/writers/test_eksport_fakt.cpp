// Eksport E10 (Fakt): pełny plik i pliki pomocnicze małego rejestru porównane bajt w bajt ze wzorcami,
// sekcje dokumentów, nazwa pliku, reguły wyboru i błąd zapisu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "settings/c4_exp_ust_fakt.h"
#include "tests/writers/srodowisko_eksportu.h"
#include "writers/fakt/eksport_fakt.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using testy::SrodowiskoEksportu;

// Tests of the E10 export: the output for a whole register is compared byte for byte with fixture
// files, and further cases cover file naming, which documents are selected or summed into
// statements, the contractor and daily-report CSV files, and single sections written through
// EksportFAKT::ZapisDokumentow. Kontrahent holds the contractor fields that dokument copies into
// each built document, and sumy fills in its totals. EksportFakt enables document kinds on the
// shared SrodowiskoEksportu environment, whose folder, input path, contractor base and message
// list the tests read after generating. SekcjaFakt writes a single document to an in-memory stream
// and reads keys out of the resulting text.
struct Kontrahent {
    const char* klucz;
    const char* nazwaPelna;
    const char* ulica;
    const char* budynek;
    const char* lokal;
    const char* kod;
    const char* miasto;
    const char* NIP;
};

// Builds a document with transaction kind KRJ and the given type, number, three dates and payment
// form. The contractor key is copied into the key, symbol and short-name fields alike.
Dokument dokument(const char* typ, const char* numer, const char* wystawienie, const char* sprzedaz,
                  const char* wplyw, const char* forma, const Kontrahent& k) {
    Dokument d = utworzDokument();
    d.rodzTrans = "KRJ";
    d.typDok = typ;
    d.numerDok = numer;
    d.dataWystawienia = wystawienie;
    d.dataSprzedazy = sprzedaz;
    d.dataWplywu = wplyw;
    d.formaPlatnosci = forma;
    d.kluczKontrahenta = k.klucz;
    d.symbolKontrahenta = k.klucz;
    d.nazwaKrotka = k.klucz;
    d.nazwaPelnaKontrahenta = k.nazwaPelna;
    d.ulicaKontrahenta = k.ulica;
    d.nrBudynkuKontrahenta = k.budynek;
    d.nrLokaluKontrahenta = k.lokal;
    d.kodPocztowy = k.kod;
    d.miastoKontrahenta = k.miasto;
    // The country is set only when key, full name and street are all non-empty. delta, brak and
    // contractors without a street therefore get an empty country.
    d.krajKontrahenta = *k.klucz && *k.nazwaPelna && *k.ulica ? "Polska" : "";
    d.NIP = k.NIP;
    return d;
}

// Sets only the document totals and the paid amount. Per-rate columns must be set separately, so a
// document can carry totals with no rate rows.
void sumy(Dokument& d, double netto, double vat, double brutto, double zaplacono) {
    d.sumaNetto = netto;
    d.sumaVAT = vat;
    d.sumaBrutto = brutto;
    d.zaplaconaKwota = zaplacono;
}

// Rejestr wzorcowy (wzorce w tests/fixtures/fakt/rejestr*.{imp,csv}).
ListaDokumentow rejestrWzorcowy() {
    ListaDokumentow lista;
    const Kontrahent alfa{"ALFA", "Alfa Sp. z o.o.", "Długa", "7", "5", "00-950", "Warszawa", "5260250274"};
    const Kontrahent beta{"BETA", "Przedsiębiorstwo Produkcyjno-Handlowe BETA Jan Kowalski i Wspólnicy",
                          "Polna", "12", "", "60-100", "Poznań", "7811767696"};
    const Kontrahent delta{"DELTA", "Delta", "", "", "", "", "", ""};
    const Kontrahent brak{"", "", "", "", "", "", "", ""};
    const Kontrahent gamma{"GAMMA", "Gamma S.A.", "Leśna", "3", "", "30-001", "Kraków", ""};
    const Kontrahent mm{"MMKEY", "Magazyn", "Składowa", "1", "", "00-001", "Warszawa", ""};

    // Two rates, 23% and 8%, whose columns add up to the 200/31/231 totals; fully paid in cash.
    Dokument a = dokument("FVSF", "FV/1/04/2024", "20240415", "20240414", "20240415", "gotówka", alfa);
    a.kodyJPKV7 = " MPP GTU_12 TP";
    sumy(a, 200, 31, 231, 231);
    a.netto23 = 100, a.VAT23 = 23, a.brutto23 = 123;
    a.netto8 = 100, a.VAT8 = 8, a.brutto8 = 108;
    lista.dodaj(a);

    // Unpaid purchase: paid 0, so the whole gross of 54.54 is still to pay.
    Dokument b = dokument("FVZK", "Z/77", "20240405", "20240404", "20240410", "przelew", beta);
    sumy(b, 50.5, 4.04, 54.54, 0);
    b.pozostaloDoZaplaty = 54.54;
    b.netto8 = 50.5, b.VAT8 = 4.04, b.brutto8 = 54.54;
    lista.dodaj(b);

    // Correction with negative amounts at 5% and payment form k.
    Dokument c = dokument("KFVSN", "KOR/3", "20240420", "20240419", "20240420", "k", delta);
    c.kodyJPKV7 = " GTU_01";
    sumy(c, -10, -0.5, -10.5, -10.5);
    c.netto5 = -10, c.VAT5 = -0.5, c.brutto5 = -10.5;
    lista.dodaj(c);

    // Daily report with no contractor; only this document carries a purchase net value (800).
    Dokument d = dokument("RDF", "RD/15", "20240415", "20240415", "20240415", "G", brak);
    sumy(d, 1000, 230, 1230, 1230);
    d.netto23 = 1000, d.VAT23 = 230, d.brutto23 = 1230;
    d.sumaNettoZakupu = 800;
    lista.dodaj(d);

    Dokument e = dokument("RDF", "RD/16", "20240416", "20240416", "20240416", "G", brak);
    e.kodyJPKV7 = " MPP";
    lista.dodaj(e);  // zerowy: bez sekcji, ale w MZRD i w SMRDF

    // MMP is not among the decision keys that EksportFakt enables.
    Dokument g = dokument("MMP", "MM/1", "20240401", "20240401", "20240401", "", mm);
    sumy(g, 10, 0, 10, 0);
    lista.dodaj(g);

    Dokument h = dokument("FVSN", "FS/9", "20240418", "20240418", "20240418", "", gamma);
    sumy(h, 100, 22, 122, 0);
    h.netto22 = 100, h.VAT22 = 22, h.brutto22 = 122;  // stawka 22%: bez sekcji pozycji
    lista.dodaj(h);
    return lista;
}

class EksportFakt : public SrodowiskoEksportu {
protected:
    EksportFakt() {
        // Enables purchase, sales and report kinds, the two statement kinds and both auxiliary
        // files. The JPK markings for FVSF and both report kinds are then set to FP and RO, and
        // the fixture files are compared with these values in place.
        wlacz(ustawienia, {"FVZT_decyzja", "KFVZT_decyzja", "FVZK_decyzja", "KFVZK_decyzja", "FVSF_decyzja",
                           "KFVSF_decyzja", "FVSN_decyzja", "KFVSN_decyzja", "RDF_decyzja", "SMRDF_decyzja",
                           "MZKRFoFVS_decyzja", "eksportujKNTR", "eksportujMZRD"});
        ustawienia.FVSF_JPKV7 = "FP";
        ustawienia.RDF_JPKV7 = "RO";
        ustawienia.SMRDF_JPKV7 = "RO";
    }
    c4_Exp_Ust_FAKT ustawienia;
};

TEST_F(EksportFakt, RejestrDajePlikImpIPlikiPomocniczeJakWzorce) {
    *wczytaneDokumenty = rejestrWzorcowy();
    // Krótki wiersz bazy (5 znaków) jest pomijany, pełny zastępuje dane dokumentu w KNTR.
    bazaKontrahentow->kontrahenci["ALFA"] = "7;ALF";
    bazaKontrahentow->kontrahenci["GAMMA"] =
        "7;GAMMA;GAMMA-S;Gamma;Gamma Spółka Akcyjna;Leśna;3;1;30-001;Kraków;Polska;6770065406";
    // The contractor base and a fingerprint of the documents are copied before the export, so the
    // last two checks show that the export left both unchanged.
    const auto bazaPrzed = bazaKontrahentow->kontrahenci;
    const std::string przed = odcisk(*wczytaneDokumenty);

    // Constructing EksportFAKT runs the export; the checks below only read its results.
    const EksportFAKT eksport(ustawienia);

    EXPECT_TRUE(eksport.czyZapisano());
    // The output path is the input folder, a backslash and the default name.
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\Plik_wyjściowy.imp");
    EXPECT_EQ(plikWFolderze("Plik_wyjściowy.imp"), fikstura("fakt/rejestr.imp"));
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"), fikstura("fakt/rejestr_kntr.csv"));
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"), fikstura("fakt/rejestr_mzrd.csv"));
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(odcisk(*wczytaneDokumenty), przed) << "eksport pracuje na kopiach";
    EXPECT_EQ(bazaKontrahentow->kontrahenci, bazaPrzed);
}

// Eksport pisze pod nazwą, którą dostał (pole nazwy czyta i czyści okno główne), w folderze pliku wejściowego;
// pusta nazwa: nazwa domyślna. Tekstu pola nazwy eksport nie czyta i o nazwie nic nie mówi.
TEST_F(EksportFakt, NazwaPlikuPodanaWFolderzePlikuWejsciowego) {
    struct Przypadek {
        const char* nazwa;
        const char* plik;
    };
    // The name is used verbatim: a comma is kept, and a name that already ends in .imp still gets
    // the extension appended.
    const Przypadek przypadki[] = {
        {"", "Plik_wyjściowy.imp"},
        {"Raport,kwiecień", "Raport,kwiecień.imp"},
        {"Bolt kwiecień.imp", "Bolt kwiecień.imp.imp"},
    };
    // A memory-backed control is registered as the name field, and its text differs from every
    // case name. A pass therefore shows the export ignored the field. Afterwards the field is
    // unregistered and its text is checked as untouched.
    platforma::KontrolkaPamieci pole;
    pole.tekst = "\"Pole\";nazwy";
    poleNazwyPlikuWyjsciowego = pole.uchwyt();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Messages are cleared for each case, so each run's silence is checked on its own.
        op.komunikaty.clear();
        EXPECT_TRUE(EksportFAKT::generuj(ustawienia, nullptr, p.nazwa));
        EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\" + p.plik);
        EXPECT_EQ(plikWFolderze(p.plik), "") << "pusty rejestr daje pusty plik";
        EXPECT_TRUE(op.komunikaty.empty());
    }
    poleNazwyPlikuWyjsciowego = nullptr;
    EXPECT_EQ(pole.tekst, "\"Pole\";nazwy");
}

TEST_F(EksportFakt, PustyRejestrDajeNaglowkiIWierszDetaliczny) {
    // With no documents the main file is empty. KNTR still gets its header and the retail-sale
    // row, and MZRD gets only its header.
    EXPECT_TRUE(EksportFAKT::generuj(ustawienia));
    EXPECT_EQ(plikWFolderze("Plik_wyjściowy.imp"), "");
    EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
              "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
              "Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\n");
    EXPECT_EQ(plikWFolderze("MZRD - mies. zest. rap. dobowych.csv"),
              "numer;data;netto23;netto8;netto5;netto0;nettoZW;vat23;vat8;vat5;vat0;vatZW;brutto23;brutto8;"
              "brutto5;brutto0;bruttoZW;sumaNetto;sumaVAT;sumaBrutto;zapłacono;do zapłaty;koszt zakupu\r\n");
}

TEST_F(EksportFakt, PlikiPomocniczeTylkoPrzyWlaczonychPrzelacznikach) {
    // Both "0" and the empty string count as off: neither auxiliary file is created.
    ustawienia.eksportujKNTR = "0";
    ustawienia.eksportujMZRD = "";
    *wczytaneDokumenty = rejestrWzorcowy();
    EXPECT_TRUE(EksportFAKT::generuj(ustawienia));
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("MZRD - mies. zest. rap. dobowych.csv")));
}

// Numery dokumentów w kolejności sekcji pliku.
std::vector<std::string> numery(const std::string& plik) {
    std::vector<std::string> wynik;
    // Scans for each "\r\nnumer=" marker; 8 is its length, so the value starts right after it and
    // runs to the next carriage return. A numer= line at the very start of the file has no line
    // break before it and is not collected.
    for (std::size_t p = plik.find("\r\nnumer="); p != std::string::npos; p = plik.find("\r\nnumer=", p + 1)) {
        const std::size_t poczatek = p + 8;
        wynik.push_back(plik.substr(poczatek, plik.find('\r', poczatek) - poczatek));
    }
    return wynik;
}

TEST_F(EksportFakt, RegulaNIPWyboruIZestawieniaFiskalizowanych) {
    // With FVSF_tylkoNIP on, only F10, whose NIP has 10 digits, is written; the 9-digit one is
    // absent from both the file and the contractor map. The statement that follows has, as the
    // second entry of the first selected list, a gross of -12.3.
    ustawienia.FVSF_tylkoNIP = "1";
    const Kontrahent k9{"K9", "Dziewięć", "", "", "", "", "", "123456789"};
    const Kontrahent k10{"K10", "Dziesięć", "", "", "", "", "", "1234567890"};
    Dokument f9 = dokument("FVSF", "F9", "20240401", "20240401", "20240401", "", k9);
    sumy(f9, 100, 23, 123, 123);
    Dokument f10 = dokument("FVSF", "F10", "20240402", "20240402", "20240402", "", k10);
    sumy(f10, 10, 2.3, 12.3, 12.3);
    *wczytaneDokumenty = {f9, f10};

    EksportFAKT eksport(ustawienia);

    EXPECT_EQ(numery(plikWFolderze("Plik_wyjściowy.imp")), (std::vector<std::string>{"F10", "MZKRFoFVS nr"}));
    const auto& lista = eksport.dane.wybraneDokumenty()[0];
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1].d.sumaBrutto(), -12.3) << "odjęta tylko faktura z 10-znakowym NIP";
    EXPECT_EQ(eksport.dane.mapaKontrahentow.count("K9"), 0u);
    EXPECT_EQ(eksport.dane.mapaKontrahentow.count("K10"), 1u);
}

TEST_F(EksportFakt, BezRaportowPojedynczychZestawienieRaportowIWierszDetaliczny) {
    // With single reports and the invoice-correction statement switched off, only the monthly sum
    // SMRDF nr reaches the file, and the contractor map holds just the retail-sale entry.
    ustawienia.RDF_decyzja = "0";
    ustawienia.MZKRFoFVS_decyzja = "0";
    const Kontrahent brak{"", "", "", "", "", "", "", ""};
    Dokument r1 = dokument("RDF", "R1", "20240401", "20240401", "20240401", "G", brak);
    sumy(r1, 100, 23, 123, 123);
    Dokument r2 = dokument("RDF", "R2", "20240402", "20240402", "20240402", "G", brak);
    sumy(r2, 0, 0, 0, 0);
    *wczytaneDokumenty = {r1, r2};

    EksportFAKT eksport(ustawienia);

    EXPECT_EQ(numery(plikWFolderze("Plik_wyjściowy.imp")), (std::vector<std::string>{"SMRDF nr"}));
    ASSERT_EQ(eksport.dane.mapaKontrahentow.size(), 1u);
    EXPECT_EQ(eksport.dane.mapaKontrahentow.begin()->second,
              "7;Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;");
    // MZRD wymienia oba raporty, także zerowy i wyłączony z pliku.
    const std::string mzrd = plikWFolderze("MZRD - mies. zest. rap. dobowych.csv");
    // The leading line break anchors each search to the start of an MZRD row, which begins with
    // number and date.
    EXPECT_NE(mzrd.find("\r\nR1;20240401;"), std::string::npos);
    EXPECT_NE(mzrd.find("\r\nR2;20240402;"), std::string::npos);
}

TEST_F(EksportFakt, WierszBazyOdSzesciuZnakowWKNTR) {
    // Wiersz bazy krótszy niż 12 pól powtarza ostatnie pole w brakujących kolumnach.
    struct Przypadek {
        const char* wierszBazy;
        const char* wierszKNTR;
    };
    // "7;K;SS" is 6 characters long, and its last field SS fills every remaining column. "7;K;S"
    // is 5 characters and is skipped, so KNTR falls back to the document's own symbol DOK and
    // names N.
    const Przypadek przypadki[] = {
        {"7;K;SS", "SS;SS;SS;SS;SS;SS;SS;SS;SS;SS;"},
        {"7;K;S", "DOK;N;N;;;;;;;;"},
    };
    const Kontrahent k{"K", "N", "", "", "", "", "", ""};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wierszBazy);
        Dokument d = dokument("FVSN", "F1", "20240401", "20240401", "20240401", "", k);
        d.symbolKontrahenta = "DOK";
        d.nazwaKrotka = "N";
        sumy(d, 1, 0, 1, 0);
        *wczytaneDokumenty = {d};
        // The same key K is overwritten in each case, so each run sees only its own base row.
        bazaKontrahentow->kontrahenci["K"] = p.wierszBazy;
        EXPECT_TRUE(EksportFAKT::generuj(ustawienia));
        EXPECT_EQ(plikWFolderze("KNTR - dane kontrahentów.csv"),
                  "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n" +
                      std::string(p.wierszKNTR) +
                      "\r\nSprzedaż detaliczna;Sprzedaż detaliczna;Sprzedaż detaliczna;;;;;;;;\r\n");
    }
}

TEST_F(EksportFakt, ZnakiKoncaWierszaZWejsciaNieRozbijajaPlikow) {
    // Each \r or \n in the input becomes one space, so \r\n turns into two spaces and no value can
    // start a new key or a [faktura] section.
    const Kontrahent k{"K\r\nX", "Nazwa\r\n[faktura]", "Ulica\nnumer=1", "2", "", "", "Miasto\r", ""};
    Dokument d = dokument("FVSN", "FV\n1", "20240401", "20240401", "20240401", "", k);
    sumy(d, 100, 23, 123, 0);
    *wczytaneDokumenty = {d};

    EXPECT_TRUE(EksportFAKT::generuj(ustawienia));

    const std::string imp = plikWFolderze("Plik_wyjściowy.imp");
    EXPECT_NE(imp.find("\r\nkontrahent1=Nazwa  [faktura]\r\n"), std::string::npos);
    EXPECT_NE(imp.find("\r\nkontrahentAdres1=Miasto \r\n"), std::string::npos);
    EXPECT_NE(imp.find("\r\nkontrahentAdres2=Ulica numer=1 2\r\n"), std::string::npos);
    EXPECT_NE(imp.find("\r\nnumer=FV 1\r\n"), std::string::npos);
    EXPECT_EQ(imp.find("\n[faktura]"), std::string::npos) << "jedyna sekcja dokumentu zaczyna plik";
    const std::string kntr = plikWFolderze("KNTR - dane kontrahentów.csv");
    // KNTR gets the same replacement, including in the key K\r\nX, which is used as both symbol
    // and short name.
    EXPECT_NE(kntr.find("\r\nK  X;K  X;Nazwa  [faktura];Ulica numer=1;2;;;Miasto ;Polska;;\r\n"), std::string::npos);
}

// Adres w dwóch wierszach: kod z miastem i ulica z numerami, części łączone jednym odstępem tylko między niepustymi
// (dotąd "kontrahentAdres2= Rynek" dla wsi i wiersze z samym odstępem bez adresu).
TEST_F(EksportFakt, AdresJednymOdstepemMiedzyNiepustymiCzesciami) {
    // K1 shows the flat joined to the building by a slash. K2 has a building but no street, K3 a
    // postcode but no city, and K4 nothing: each line keeps only its non-empty parts, and K4 still
    // writes both keys with empty values.
    const struct {
        Kontrahent k;
        const char* wiersze;
    } przypadki[] = {
        {{"K1", "N", "Długa", "5", "3", "00-950", "Warszawa", ""},
         "\r\nkontrahentAdres1=00-950 Warszawa\r\nkontrahentAdres2=Długa 5/3\r\n"},
        {{"K2", "N", "", "Rynek", "", "", "Wola", ""}, "\r\nkontrahentAdres1=Wola\r\nkontrahentAdres2=Rynek\r\n"},
        {{"K3", "N", "Polna", "", "", "00-950", "", ""}, "\r\nkontrahentAdres1=00-950\r\nkontrahentAdres2=Polna\r\n"},
        {{"K4", "N", "", "", "", "", "", ""}, "\r\nkontrahentAdres1=\r\nkontrahentAdres2=\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.k.klucz);
        Dokument d = dokument("FVSN", "FV1", "20240401", "20240401", "20240401", "", p.k);
        sumy(d, 100, 23, 123, 0);
        *wczytaneDokumenty = {d};
        ASSERT_TRUE(EksportFAKT::generuj(ustawienia));
        const std::string imp = plikWFolderze("Plik_wyjściowy.imp");
        EXPECT_NE(imp.find(p.wiersze), std::string::npos) << imp;
    }
}

TEST_F(EksportFakt, NieutworzonyPlikDajeNiepowodzenie) {
    // The input path points into a folder that does not exist, so the output file cannot be
    // created there. generuj returns false and still records the path it tried.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\brak\\raport.csv";
    EXPECT_FALSE(EksportFAKT::generuj(ustawienia));
    EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\brak\\Plik_wyjściowy.imp");
    EXPECT_TRUE(op.komunikaty.empty()) << "eksport sam nic nie mówi";
}

// Sekcje dokumentów: jeden dokument, wynik sekcji z samego strumienia.
class SekcjaFakt : public ::testing::Test {
protected:
    // Writes one document through ZapisDokumentow into a StrumienWyjsciowy and returns the
    // buffered text, with no file or environment involved. The document is passed through
    // testy::spakowany, and its JPK codes are passed separately.
    std::string sprzedaz(Dokument d) {
        StrumienWyjsciowy plik;
        EksportFAKT::ZapisDokumentow(plik).zapiszFaktureSprzedazyFAKT(testy::spakowany(d), d.kodyJPKV7);
        return plik.tresc();
    }
    std::string zakup(Dokument d) {
        StrumienWyjsciowy plik;
        EksportFAKT::ZapisDokumentow(plik).zapiszFaktureZakupuFAKT(testy::spakowany(d), d.kodyJPKV7);
        return plik.tresc();
    }
    static std::string wartosc(const std::string& sekcja, const std::string& klucz) {
        // Only the first key= line that follows a line break is found, so a key on the very first
        // line reads as <brak>, and a repeated key such as vat yields its first value; 3 skips the
        // \r\n and the equals sign.
        const std::size_t p = sekcja.find("\r\n" + klucz + "=");
        if (p == std::string::npos) return "<brak>";
        const std::size_t poczatek = p + klucz.size() + 3;
        return sekcja.substr(poczatek, sekcja.find("\r\n", poczatek) - poczatek);
    }
};

TEST_F(SekcjaFakt, FormaPlatnosci) {
    // Sales and purchase sections must give the same payment type for each form. przelew gotowkowy
    // yields the same type as gotówka, and G alone differs from GK.
    const std::pair<const char*, const char*> przypadki[] = {
        {"gotówka", "1"}, {"G", "1"}, {"przelew gotowkowy", "1"}, {"k", "5"}, {"Karta", "5"},
        {"przelew", "2"}, {"", "2"},  {"GK", "2"},
    };
    for (const auto& [forma, typ] : przypadki) {
        Dokument d = utworzDokument();
        d.formaPlatnosci = forma;
        EXPECT_EQ(wartosc(sprzedaz(d), "typ_platn"), typ) << forma;
        EXPECT_EQ(wartosc(zakup(d), "typ_platn"), typ) << forma;
    }
}

TEST_F(SekcjaFakt, PodzialNazwyKontrahenta) {
    // size() counts bytes, so each Polish letter counts as two here; the string is exactly 50
    // bytes.
    const std::string piecdziesiat = "Spółdzielnia Mleczarska Okręgowa w Łowiczu Oddział";
    ASSERT_EQ(piecdziesiat.size(), 50u);
    const std::string bezOdstepu(60, 'X');
    struct Przypadek {
        std::string nazwa, pierwsza, druga;
    };
    // 50 bytes fit on kontrahent1 unchanged, while one more byte moves the last word to
    // kontrahent2 and leaves the trailing space on the first line. A run with no space breaks at
    // 49 bytes, and kontrahent2 keeps at most 50 bytes, so the 120 Bs are cut to 50.
    const Przypadek przypadki[] = {
        {piecdziesiat, piecdziesiat, ""},
        {piecdziesiat + "x", "Spółdzielnia Mleczarska Okręgowa w Łowiczu ", "Oddziałx"},
        {bezOdstepu, std::string(49, 'X'), std::string(11, 'X')},
        {"A " + std::string(120, 'B'), "A ", std::string(50, 'B')},
    };
    for (const auto& p : przypadki) {
        Dokument d = utworzDokument();
        d.nazwaPelnaKontrahenta = p.nazwa;
        const std::string s = sprzedaz(d);
        // The line lengths are compared first, so a failure shows the split point before the full
        // text.
        EXPECT_EQ(wartosc(s, "kontrahent1").size(), p.pierwsza.size()) << p.nazwa;
        EXPECT_EQ(s.substr(0, s.find("\r\nkontrahentTyp")),
                  "[faktura]\r\nkontrahent1=" + p.pierwsza + "\r\nkontrahent2=" + p.druga);
    }
}

TEST_F(SekcjaFakt, OznaczeniaJpkPrzezZawieranie) {
    struct Przypadek {
        const char* kody;
        const char* mpp;
        const char* grupy;
        const char* tp;
    };
    // Markings are found by substring search and regardless of case. GTU_12 sets the twelfth of
    // the 13 grupy_jpk digits, and MPP sets both split_payment and proc_mpp.
    const Przypadek przypadki[] = {
        {" MPP GTU_12 TP", "1", "0000000000010", "1"},
        {"gtu_01 gtu_13", "0", "1000000000001", "0"},
        {"", "0", "0000000000000", "0"},
        {"GTU_01 GTU_02 GTU_03 GTU_04 GTU_05 GTU_06 GTU_07 GTU_08 GTU_09 GTU_10 GTU_11 GTU_12 GTU_13", "0",
         "1111111111111", "0"},
    };
    for (const auto& p : przypadki) {
        Dokument d = utworzDokument();
        d.kodyJPKV7 = p.kody;
        const std::string s = zakup(d);
        EXPECT_EQ(wartosc(s, "split_payment"), p.mpp) << p.kody;
        EXPECT_EQ(wartosc(s, "proc_mpp"), p.mpp) << p.kody;
        EXPECT_EQ(wartosc(s, "grupy_jpk"), p.grupy) << p.kody;
        EXPECT_EQ(wartosc(s, "podmioty_powiazane"), p.tp) << p.kody;
    }
}

TEST_F(SekcjaFakt, PozycjaKazdejStawkiZTabeli) {
    struct Przypadek {
        const char* opis;
        double Dokument::*netto;
        double Dokument::*vat;
        double Dokument::*brutto;
        const char* towar;
        const char* stawka;
    };
    const Przypadek przypadki[] = {
        {"23%", &Dokument::netto23, &Dokument::VAT23, &Dokument::brutto23, "towar_23", "6"},
        {"8%", &Dokument::netto8, &Dokument::VAT8, &Dokument::brutto8, "towar_8", "4"},
        {"5%", &Dokument::netto5, &Dokument::VAT5, &Dokument::brutto5, "towar_5", "8"},
        {"3%", &Dokument::netto3, &Dokument::VAT3, &Dokument::brutto3, "towar_3", "11"},
        {"0%", &Dokument::netto0, &Dokument::VAT0, &Dokument::brutto0, "towar_0", "2"},
        {"ZW", &Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW, "towar_ZW", "0"},
        {"NP", &Dokument::nettoNP, &Dokument::VATNP, &Dokument::bruttoNP, "towar_NP", "10"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Dokument d = utworzDokument();
        // Member pointers let one loop fill each rate alone. The values 40.25 and 1.5 show
        // two-decimal formatting, and vatodlicz repeats vat in purchase rows.
        d.*(p.netto) = 40.25;
        d.*(p.vat) = 1.5;
        d.*(p.brutto) = 41.75;
        d.netto7 = 9, d.VAT7 = 9, d.brutto7 = 9;  // 7% nigdy nie daje pozycji
        const std::string s = zakup(d);
        // The purchase row has no dataVat key and uses kolKpir=2, unlike the sales row in the next
        // test.
        EXPECT_NE(s.find("\r\ntyp_dok_jpk=0\r\n[faktura_zak-linia1]\r\ntowar1=" + std::string(p.towar) +
                         "\r\ntowarBezewid=1\r\nilosc=1.0000\r\ncena=40.25\r\nvat=1.50\r\nvatodlicz=1.50\r\n"
                         "typOdlVat=1\r\nstawkaVat=" + p.stawka + "\r\nkolKpir=2\r\n\r\n"),
                  std::string::npos);
    }
}

// Dokument ze wszystkimi stawkami: sekcja pozycji na każdą stawkę tabeli, numerowane od 1 w kolejności
// tabeli; 22%, 7% i stawka obca bez sekcji, nagłówek z sumami dokumentu.
TEST_F(SekcjaFakt, SekcjaNaKazdaNiezerowaStawke) {
    Dokument d = utworzDokument();
    d.sumaNetto = 900, d.sumaVAT = 68, d.sumaBrutto = 968;
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    d.netto22 = 100, d.VAT22 = 22, d.brutto22 = 122;
    d.netto8 = 100, d.VAT8 = 8, d.brutto8 = 108;
    d.netto7 = 100, d.VAT7 = 7, d.brutto7 = 107;
    d.netto5 = 100, d.VAT5 = 5, d.brutto5 = 105;
    d.netto3 = 100, d.VAT3 = 3, d.brutto3 = 103;
    d.netto0 = 100, d.brutto0 = 100;
    d.nettoZW = 100, d.bruttoZW = 100;
    d.nettoNP = 100, d.bruttoNP = 100;
    const std::string s = sprzedaz(d);
    EXPECT_EQ(wartosc(s, "netto"), "900.00");
    EXPECT_EQ(wartosc(s, "vat"), "68.00") << "pierwszy klucz vat to suma dokumentu";
    const auto pozycja = [](int numer, const char* towar, const char* cena, const char* vat, const char* stawka) {
        return "[faktura-linia" + std::to_string(numer) + "]\r\ntowar1=towar_" + towar +
               "\r\ntowarBezewid=1\r\nilosc=1.0000\r\ncena=" + cena + "\r\nvat=" + vat + "\r\nstawkaVat=" + stawka +
               "\r\ndataVat=0\r\nkolKpir=0\r\n";
    };
    const std::string pozycje = pozycja(1, "23", "100.00", "23.00", "6") + pozycja(2, "8", "100.00", "8.00", "4") +
                                pozycja(3, "5", "100.00", "5.00", "8") + pozycja(4, "3", "100.00", "3.00", "11") +
                                pozycja(5, "0", "100.00", "0.00", "2") + pozycja(6, "ZW", "100.00", "0.00", "0") +
                                pozycja(7, "NP", "100.00", "0.00", "10");
    // 15 is the length of "typ_dok_jpk=3\r\n", so the rest of the section must be exactly the
    // seven rate rows and the blank line that ends it.
    EXPECT_EQ(s.substr(s.find("typ_dok_jpk=3\r\n") + 15), pozycje + "\r\n");

    Dokument tylko22i7 = utworzDokument();
    tylko22i7.brutto22 = 122, tylko22i7.brutto7 = 107, tylko22i7.bruttoOBCA1 = 119;
    const std::string bezPozycji = sprzedaz(tylko22i7);
    EXPECT_EQ(bezPozycji.find("linia"), std::string::npos);
    // 17 is the length of the expected tail, so the section ends directly after typ_dok_jpk and
    // its blank line.
    EXPECT_EQ(bezPozycji.substr(bezPozycji.size() - 17), "typ_dok_jpk=3\r\n\r\n");
}

}  // namespace
