/*
 * Exercises CzytnikKSAptekaDbf and its DBF helpers. Most tests build a register table with
 * TabelaDbfTestowa or load a fixture, write it to a temporary file and point the shared input path
 * at it. They then run the reader's open and process steps through SrodowiskoDbf. Each test
 * compares the returned KoniecWczytania, the shared plikWczytany flag, the output name field, the
 * document list and every recorded message box with expected values. Later tests construct
 * TabelaDbf directly to probe header and record-count bounds, and the last test checks the
 * low-level text and number field decoders.
 */
#include "readers/ksapteka/czytnik_ksapteka_dbf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pliki.h"
#include "readers/ksapteka/mapa_kolumn_ksapteka.h"
#include "readers/ksapteka/pole_dbf.h"
#include "readers/ksapteka/tabela_dbf.h"
#include "tests/readers/ksapteka/tabela_dbf_testowa.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using testy::OczekiwanyDokument;
using testy::RekordTestowy;
using testy::TabelaDbfTestowa;

// sprawdzKomunikat compares flag sets as whole values, so one extra or missing bit in a recorded
// message fails the check. BLAD_OK goes with ownerless structure errors, BLAD_OK_ANULUJ with a
// missing required column, and INFORMACJA with the load summary.
constexpr unsigned BLAD_OK = 0x00000000 | 0x00000010 | 0x00002000;         // MB_OK | MB_ICONERROR | MB_TASKMODAL
constexpr unsigned BLAD_OK_ANULUJ = 0x00000001 | 0x00000010 | 0x00002000;  // MB_OKCANCEL | ...
constexpr unsigned INFORMACJA = 0x00000040 | 0x00002000;                   // MB_ICONINFORMATION | MB_TASKMODAL

// Plik wybrany przez polecenie (ścieżka jak od polecenia, I01), kroki czytnika i ich wyniki przyjęte jak w poleceniu.
class SrodowiskoDbf {
public:
    // Writes the bytes as rejestr.dbf in the environment's directory and loads that path; the
    // successful loads below expect an output name beginning with this base name.
    KoniecWczytania wczytaj(const std::string& bajty) { return wczytajSciezke(s.plik("rejestr.dbf", bajty)); }
    KoniecWczytania wczytaj(const TabelaDbfTestowa& tabela) { return wczytaj(tabela.bajty()); }
    // The reader's constructor takes only the window handle, so the path reaches it through this
    // global, which must be set first. Open is checked with EXPECT rather than ASSERT, so
    // processing still runs after a failed open and the returned value reports the outcome.
    KoniecWczytania wczytajSciezke(const std::string& sciezka) {
        testy::sciezkaPlikuWejsciowego = sciezka;
        CzytnikKSAptekaDbf czytnik(okno.uchwyt());
        EXPECT_EQ(s.otworz(czytnik), 0);
        return s.przetworz(czytnik);
    }
    const ListaDokumentow& lista() const { return s.lista; }

    testy::SrodowiskoCzytnika s;
    platforma::KontrolkaPamieci okno;  // okno główne jako właściciel komunikatów
};

// Checks all four recorded fields of one message box. In these tests the owner separates summary
// and missing-column messages (main window) from file-structure errors (nullptr).
void sprawdzKomunikat(const platforma::ZapisKomunikatu& k, platforma::Uchwyt wlasciciel, const std::string& tekst,
                      const std::string& tytul, unsigned flagi) {
    EXPECT_EQ(k.wlasciciel, wlasciciel);
    EXPECT_EQ(k.tekst, tekst);
    EXPECT_EQ(k.tytul, tytul);
    EXPECT_EQ(k.flagi, flagi);
}

// Three records with the middle one flagged deleted: only the two live ones become documents, in
// file order, and the deleted one shows up only in the summary's skipped line.
TEST(CzytnikKSAptekaDbf, RekordyNaDokumentyBezUsunietych) {
    SrodowiskoDbf srodowisko;
    TabelaDbfTestowa tabela;
    tabela.rekordy = {
        {{{"TYPD", "FSV"}, {"FISO", "Z"}, {"NDOK", "FS/1/24"}, {"DTA2", "20240105"}, {"DTA3", "20240104"},
          {"DTA4", "20240119"}, {"FPLT", "got\xA2wka"}, {"NZWK", "Apteka S.A."},
          {"ADRK", "D\x92uga 5 00-950 Warszawa"}, {"NIPK", "5250000000"}, {"P11", "123.00"}, {"P12", "100.00"},
          {"P13", "23.00"}, {"P51", "100,00"}, {"P61", "23.00"}, {"P24", "90"}, {"P25", "80"}, {"P26", "10"}}},
        {{{"TYPD", "FZV"}, {"NDOK", "usuniety"}, {"P11", "1"}}, true},
        {{{"TYPD", "KSV"}, {"NDOK", "K/1"}, {"NDKR", "FS/9/23"}, {"DTA2", "20240201"}, {"DTA4", "20240202"},
          {"NZWK", "\x9C\x92\x61\x64"}, {"ADRK", "Rynek"}, {"P11", "-61.5"}, {"P12", "-50"}, {"P13", "-11.5"},
          {"P53", "-50"}, {"P63", "-11.5"}}},
    };
    // plikWczytany is set on success, and the output name field starts from the input file's base
    // name.
    EXPECT_EQ(srodowisko.wczytaj(tabela), KoniecWczytania::wczytano);
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_EQ(srodowisko.s.pole.tekst, "rejestr-ZLN-20240415");

    // Worked mapping for the first record: DTA2 gives both dataWystawienia and dataWplywu, DTA3
    // gives dataSprzedazy and DTA4 gives terminZaplaty. P11/P12/P13 give gross, net and VAT, and
    // P51 written with a comma still gives netto23 100. P24/P25/P26 give purchase gross, net and
    // VAT (90, 80, 10), and pozostaloDoZaplaty equals gross. The correction takes
    // nrDokKorygowanego from NDKR and dataDokKorygowanego from DTA4, and its P53/P63 land in
    // netto5 and VAT5.
    const std::vector<OczekiwanyDokument> oczekiwane = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FS/1/24"}, {"dataWystawienia", "20240105"},
          {"dataSprzedazy", "20240104"}, {"dataWplywu", "20240105"}, {"terminZaplaty", "20240119"},
          {"formaPlatnosci", "gotówka"}, {"kluczKontrahenta", "APTEKA S.A."}, {"symbolKontrahenta", "APTEKA"},
          {"nazwaKrótka", "APTEKA S.A."}, {"nazwaPelnaKontrahenta", "APTEKA S.A."}, {"ulicaKontrahenta", "Długa"},
          {"nrBudynkuKontrahenta", "5"}, {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"},
          {"krajKontrahenta", "Polska"}, {"NIP", "5250000000"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 100}, {"sumaVAT", 23}, {"sumaBrutto", 123}, {"pozostaloDoZaplaty", 123}, {"netto23", 100},
          {"VAT23", 23}, {"brutto23", 123}, {"sumaNettoZakupu", 80}, {"sumaVATZakupu", 10},
          {"sumaBruttoZakupu", 90}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "K/1"}, {"dataWystawienia", "20240201"},
          {"dataWplywu", "20240201"}, {"terminZaplaty", "20240202"}, {"kluczKontrahenta", "ŁŁAD"},
          {"symbolKontrahenta", "ŁŁAD"}, {"nazwaKrótka", "ŁŁAD"}, {"nazwaPelnaKontrahenta", "ŁŁAD"},
          {"ulicaKontrahenta", "Rynek"}, {"krajKontrahenta", "Polska"}, {"fiskalizacja", "NIE"},
          {"nrDokKorygowanego", "FS/9/23"}, {"dataDokKorygowanego", "20240202"}},
         {{"sumaNetto", -50}, {"sumaVAT", -11.5}, {"sumaBrutto", -61.5}, {"pozostaloDoZaplaty", -61.5},
          {"netto5", -50}, {"VAT5", -11.5}, {"brutto5", -61.5}}},
    };
    // ASSERT stops the test before the loop could index past a shorter list.
    ASSERT_EQ(srodowisko.lista().size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        SCOPED_TRACE("dokument " + std::to_string(i));
        testy::sprawdzDokument(srodowisko.lista()[i], oczekiwane[i], "");
    }

    // Exactly one message is expected: the summary, owned by the main window, counting one
    // fiscalized sale, one non-fiscalized correction and the one deleted record.
    ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
    sprawdzKomunikat(srodowisko.s.op.komunikaty[0], srodowisko.okno.uchwyt(),
                     "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                     "- faktury sprzedaży - zafiskalizowane - 1\r\n"
                     "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
                     "\r\nDokumenty pominięte (usunięte w programie apteki): 1\r\n",
                     "", INFORMACJA);
}

// Plik rejestru z rekordem usuniętym ('*') w środku: wczytują się trzy rekordy żywe, w kolejności pliku, także
// ten zaraz za usuniętym (pola każdego od bajtu za jego własnym znacznikiem); usunięty nie wraca do rejestru.
TEST(CzytnikKSAptekaDbf, PlikZRekordemUsunietymWczytujeTylkoZywe) {
    SrodowiskoDbf srodowisko;
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/ksapteka_dbf/rejestr.dbf", bajty));
    // The first record's deletion flag is at byte 3009, so the second's is at 3009 + 1673 = 4682;
    // this guards the fixture itself before the reader is judged.
    ASSERT_EQ(bajty[3009 + 1673], '*');  // drugi rekord (nagłówek 3009 bajtów, rekord 1673) jest usunięty
    EXPECT_EQ(srodowisko.wczytaj(bajty), KoniecWczytania::wczytano);

    const std::vector<OczekiwanyDokument> oczekiwane = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FS/1/24"}, {"dataWystawienia", "20240105"},
          {"dataSprzedazy", "20240104"}, {"dataWplywu", "20240105"}, {"terminZaplaty", "20240119"},
          {"formaPlatnosci", "gotówka"}, {"kluczKontrahenta", "APTEKA S.A."}, {"symbolKontrahenta", "APTEKA"},
          {"nazwaKrótka", "APTEKA S.A."}, {"nazwaPelnaKontrahenta", "APTEKA S.A."}, {"ulicaKontrahenta", "Długa"},
          {"nrBudynkuKontrahenta", "5"}, {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"},
          {"krajKontrahenta", "Polska"}, {"NIP", "5250000000"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 100}, {"sumaVAT", 23}, {"sumaBrutto", 123}, {"pozostaloDoZaplaty", 123}, {"netto23", 100},
          {"VAT23", 23}, {"brutto23", 123}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "K/1"}, {"dataWystawienia", "20240201"},
          {"dataWplywu", "20240201"}, {"terminZaplaty", "20240202"}, {"kluczKontrahenta", "HURT"},
          {"symbolKontrahenta", "HURT"}, {"nazwaKrótka", "HURT"}, {"nazwaPelnaKontrahenta", "HURT"},
          {"ulicaKontrahenta", "Rynek"}, {"krajKontrahenta", "Polska"}, {"fiskalizacja", "NIE"},
          {"nrDokKorygowanego", "FS/9/23"}, {"dataDokKorygowanego", "20240202"}},
         {{"sumaNetto", -50}, {"sumaVAT", -11.5}, {"sumaBrutto", -61.5}, {"pozostaloDoZaplaty", -61.5},
          {"netto5", -50}, {"VAT5", -11.5}, {"brutto5", -61.5}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "FZ/7"}, {"dataWystawienia", "20240108"},
          {"dataWplywu", "20240108"}, {"kluczKontrahenta", "HURTOWNIA FARMACOL"},
          {"symbolKontrahenta", "HURT. FARMACOL"}, {"nazwaKrótka", "HURT. FARMACOL"},
          {"nazwaPelnaKontrahenta", "HURTOWNIA FARMACOL"}, {"ulicaKontrahenta", "Szopienicka"},
          {"nrBudynkuKontrahenta", "77"}, {"kodPocztowy", "40-431"}, {"miastoKontrahenta", "Katowice"},
          {"krajKontrahenta", "Polska"}, {"NIP", "6340000000"}, {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 100}, {"sumaVAT", 8}, {"sumaBrutto", 108}, {"pozostaloDoZaplaty", 108}, {"netto8", 100},
          {"VAT8", 8}, {"brutto8", 108}}},
    };
    testy::sprawdzDokumenty(srodowisko.lista(), oczekiwane);
    ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
    // The purchase-invoice line comes first in the summary although that document is last in the
    // file, so the summary order is fixed and does not follow file order.
    sprawdzKomunikat(srodowisko.s.op.komunikaty[0], srodowisko.okno.uchwyt(),
                     "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                     "- faktury zakupu towaru - 1\r\n"
                     "- faktury sprzedaży - zafiskalizowane - 1\r\n"
                     "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
                     "\r\nDokumenty pominięte (usunięte w programie apteki): 1\r\n",
                     "", INFORMACJA);
}

TEST(CzytnikKSAptekaDbf, RodzajeDokumentowIKorekty) {
    struct Przypadek {
        const char* typd;
        const char* fiso;
        const char* typDok;
        bool korekta;
    };
    // FISO Z or S marks a sale as fiscalized (FVSF, KFVSF), while empty or ZS does not. Unknown
    // TYPD values, including an empty one, give NNN. The korekta column is true exactly for codes
    // starting with K, even the unknown KXX.
    const Przypadek przypadki[] = {
        {"FZV", "", "FVZT", false},   {"KZV", "", "KFVZT", true},    {"FKV", "Z", "FVZK", false},
        {"KKV", "", "KFVZK", true},   {"FSV", "Z", "FVSF", false},   {"FSV", "S", "FVSF", false},
        {"FSV", "", "FVSN", false},   {"FSV", "ZS", "FVSN", false},  {"KSV", "S", "KFVSF", true},
        {"KSV", "", "KFVSN", true},   {"FZM", "", "MMP", false},     {"FSM", "", "MMW", false},
        {"SBK", "", "RDF", false},    {"KBK", "", "KRDF", true},     {"KRF", "", "KRDFoFSF", true},
        {"XYZ", "", "NNN", false},    {"KXX", "", "NNN", true},      {"", "", "NNN", false},
    };
    SrodowiskoDbf srodowisko;
    TabelaDbfTestowa tabela;
    for (const Przypadek& p : przypadki)
        tabela.rekordy.push_back({{{"TYPD", p.typd}, {"FISO", p.fiso}, {"NDKR", "KOR/1"}, {"DTA4", "20240301"}}});
    ASSERT_EQ(srodowisko.wczytaj(tabela), KoniecWczytania::wczytano);
    ASSERT_EQ(srodowisko.lista().size(), std::size(przypadki));
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const Przypadek& p = przypadki[i];
        SCOPED_TRACE(std::string(p.typd) + "/" + p.fiso);
        // rozpakowany turns the list entry into a plain Dokument so its fields can be compared
        // directly.
        const Dokument d = (srodowisko.lista()[i]).rozpakowany();
        EXPECT_EQ(d.typDok, p.typDok);
        EXPECT_EQ(d.nrDokKorygowanego, p.korekta ? "KOR/1" : "");
        EXPECT_EQ(d.dataDokKorygowanego, p.korekta ? "20240301" : "");
    }
}

TEST(CzytnikKSAptekaDbf, AdresyINazwyKontrahentow) {
    struct Przypadek {
        std::string nzwk, adrk;
        std::string klucz, krotka, symbol, ulica, budynek, kod, miasto;
    };
    // A 255-character name exercises the length limits of key, short name and symbol.
    const std::string dluga(255, 'A');
    // A full address splits into street, building, postal code and city. Without a postal code the
    // last word is still the city, street and number alone leave the city empty, and a single word
    // is the street. Names are upper-cased with double quotes dropped. The symbol keeps the first
    // word (APTEKA, CEFARM) unless the name is abbreviated to HURT. FARM. The long name stays
    // whole in the key but is cut to 250 for the short name and 50 for the symbol.
    const Przypadek przypadki[] = {
        {"Apteka S.A.", "Dluga 5 00-950 Warszawa", "APTEKA S.A.", "APTEKA S.A.", "APTEKA", "Dluga", "5", "00-950",
         "Warszawa"},
        {"\"Cefarm\" Sp. z o.o.", "Dluga 5 Warszawa", "CEFARM SP. Z O.O.", "CEFARM SP. Z O.O.", "CEFARM", "Dluga",
         "5", "", "Warszawa"},
        {"hurtownia farmaceutyczna", "Dluga 5a", "HURTOWNIA FARMACEUTYCZNA", "HURT. FARM.", "HURT. FARM.", "Dluga",
         "5a", "", ""},
        {"", "Rynek", "", "", "", "Rynek", "", "", ""},
        {dluga, "", dluga, dluga.substr(0, 250), dluga.substr(0, 50), "", "", "", ""},
    };
    SrodowiskoDbf srodowisko;
    TabelaDbfTestowa tabela;
    for (const Przypadek& p : przypadki) tabela.rekordy.push_back({{{"NZWK", p.nzwk}, {"ADRK", p.adrk}}});
    ASSERT_EQ(srodowisko.wczytaj(tabela), KoniecWczytania::wczytano);
    ASSERT_EQ(srodowisko.lista().size(), std::size(przypadki));
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const Przypadek& p = przypadki[i];
        SCOPED_TRACE(p.adrk);
        const Dokument d = (srodowisko.lista()[i]).rozpakowany();
        EXPECT_EQ(d.kluczKontrahenta, p.klucz);
        // In every case here the full name equals the upper-cased key.
        EXPECT_EQ(d.nazwaPelnaKontrahenta, p.klucz);
        EXPECT_EQ(d.nazwaKrotka, p.krotka);
        EXPECT_EQ(d.symbolKontrahenta, p.symbol);
        EXPECT_EQ(d.ulicaKontrahenta, p.ulica);
        EXPECT_EQ(d.nrBudynkuKontrahenta, p.budynek);
        EXPECT_EQ(d.kodPocztowy, p.kod);
        EXPECT_EQ(d.miastoKontrahenta, p.miasto);
        // None of these addresses produce a local number.
        EXPECT_EQ(d.nrLokaluKontrahenta, "");
    }
}

TEST(CzytnikKSAptekaDbf, BrakujaceKolumnyNieWymagane) {
    SrodowiskoDbf srodowisko;
    TabelaDbfTestowa tabela;
    // Both columns are optional: the table still loads with them removed.
    tabela.usunPole("P51");
    tabela.usunPole("NIPK");
    tabela.rekordy = {{{{"P61", "23"}}}, {{{"P61", "5"}}}};
    ASSERT_EQ(srodowisko.wczytaj(tabela), KoniecWczytania::wczytano);
    ASSERT_EQ(srodowisko.lista().size(), 2u);
    for (const Dokument& d : testy::rozpakowane(srodowisko.lista())) {
        // A missing NIPK yields the same text odczytajPoleTekstoweDbf returns for a null field
        // pointer. A missing P51 yields netto23 99999999.0, while brutto23 is still net plus VAT,
        // for example 99999999 + 23 in the first record.
        EXPECT_EQ(d.NIP, "nieprawidlowy wskaznik");
        EXPECT_EQ(d.netto23, 99999999.0);
        EXPECT_EQ(d.brutto23, 99999999.0 + d.VAT23);
    }
    // VAT23 comes from P61, so the two records differ here (23 and 5).
    EXPECT_EQ(srodowisko.lista()[0].VAT23(), 23.0);
}

// P13 is required: without it nothing loads, plikWczytany stays false and the output name is
// empty. The message is owned by the main window with OK/Cancel flags, unlike the ownerless
// structure errors below.
TEST(CzytnikKSAptekaDbf, BrakKolumnyWymaganejZostawiaPustaListe) {
    SrodowiskoDbf srodowisko;
    TabelaDbfTestowa tabela;
    tabela.usunPole("P13");
    tabela.rekordy = {{{{"TYPD", "FSV"}}}};
    EXPECT_EQ(srodowisko.wczytaj(tabela), KoniecWczytania::odrzucono);
    EXPECT_FALSE(testy::plikWczytany);
    EXPECT_TRUE(srodowisko.lista().empty());
    EXPECT_EQ(srodowisko.s.wczytanie.nazwaWyjsciowa, "");
    ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
    sprawdzKomunikat(srodowisko.s.op.komunikaty[0], srodowisko.okno.uchwyt(),
                     "Plik wejściowy ma NIEPRAWIDŁOWĄ strukturę lub jest USZKODZONY!", "Błąd wczytania pliku!",
                     BLAD_OK_ANULUJ);
}

// Tabela o dokładnie n polach: TYPK, P01, P61 i wypełniacze.
TabelaDbfTestowa tabelaOPolach(std::size_t n) {
    // TYPK, P01 and P61 are the columns the structure test removes one by one (codes 5490 to
    // 5492). dopelnijDo adds filler columns until there are n, and the single record's TYPK of A
    // is read back in GraniceNaglowkaILiczbyRekordow.
    TabelaDbfTestowa tabela({{"TYPK", 'C', 3}, {"P01", 'N', 10}, {"P61", 'N', 10}});
    tabela.dopelnijDo(n);
    tabela.rekordy = {{{{"TYPK", "A"}}}};
    return tabela;
}

// Zły plik odrzuca tylko ten plik: jego komunikat, bez zapowiedzi zamknięcia programu.
TEST(CzytnikKSAptekaDbf, BledyStrukturyOdrzucajaPlikBezZamykaniaProgramu) {
    struct Przypadek {
        const char* opis;
        std::string bajty;
        std::string tekst;
    };
    std::vector<Przypadek> przypadki;
    // Across these cases 5488 goes with header and field-description problems, and 5489 goes with
    // the record count and a record length of zero.
    const std::string blad5488 = "5488 - Błąd struktury pliku! Plik nie został wczytany!";
    const std::string blad5489 = "5489 - Błąd struktury pliku! Plik nie został wczytany!";
    {
        // The case labels pair header length 1950 with 59 fields and 9663 with 301.
        // GraniceNaglowkaILiczbyRekordow accepts 1951 (60 fields) and 9662 (300 fields), so both
        // field-count limits are bracketed.
        TabelaDbfTestowa t = tabelaOPolach(60);
        t.dlugoscNaglowka = 1950;
        przypadki.push_back({"nagłówek 1950 (59 pól)", t.bajty(), blad5488});
    }
    {
        TabelaDbfTestowa t = tabelaOPolach(301);
        t.dlugoscNaglowka = 9663;
        przypadki.push_back({"nagłówek 9663 (301 pól)", t.bajty(), blad5488});
    }
    {
        TabelaDbfTestowa t = tabelaOPolach(60);
        t.dlugoscNaglowka = 65535;
        przypadki.push_back({"nagłówek 65535", t.bajty(), blad5488});
    }
    // Three bytes are shorter than any header.
    przypadki.push_back({"plik krótszy niż nagłówek", std::string("\x03\x01\x00", 3), blad5488});
    // The header is intact, but the field descriptions stop at byte 1000, short of what 60 fields
    // need.
    przypadki.push_back({"opisy pól ucięte", tabelaOPolach(60).bajty().substr(0, 1000), blad5488});
    {
        TabelaDbfTestowa t = tabelaOPolach(60);
        // One more than the 10,000,000 records the bounds test accepts.
        t.liczbaRekordow = 10000001;
        przypadki.push_back({"10 000 001 rekordów", t.bajty(), blad5489});
        // reset returns to the count computed from the records, so only the record length is wrong
        // in the next two cases.
        t.liczbaRekordow.reset();
        t.dlugoscRekordu = 0;
        przypadki.push_back({"rekord o długości 0", t.bajty(), blad5489});
        // A nonzero length shorter than the fields is reported as 5488, not as 5489 like length
        // zero.
        t.dlugoscRekordu = 10;
        przypadki.push_back({"pola dłuższe niż rekord", t.bajty(), blad5488});
    }
    const std::pair<const char*, const char*> wymagane[] = {{"TYPK", "5490"}, {"P01", "5491"}, {"P61", "5492"}};
    // Each required column removed alone gives its own code; one empty record keeps the rest of
    // the table valid.
    for (const auto& [pole, numer] : wymagane) {
        TabelaDbfTestowa t;
        t.usunPole(pole);
        t.rekordy = {{}};
        przypadki.push_back({pole, t.bajty(), std::string(numer) + " - Błąd struktury pliku! Plik nie został wczytany!"});
    }

    // A fresh environment per case keeps messages and documents from carrying over between cases.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SrodowiskoDbf srodowisko;
        EXPECT_EQ(srodowisko.wczytaj(p.bajty), KoniecWczytania::odrzucono);
        EXPECT_TRUE(srodowisko.lista().empty());
        EXPECT_FALSE(testy::plikWczytany);
        EXPECT_EQ(srodowisko.s.pole.tekst, "");
        ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
        sprawdzKomunikat(srodowisko.s.op.komunikaty[0], nullptr, p.tekst, "UWAGA", BLAD_OK);
        // Tabela odrzucona nie ma ani pól, ani rekordów.
        const TabelaDbf tabela(testy::sciezkaPlikuWejsciowego);
        EXPECT_TRUE(tabela.czyOdrzucona());
        EXPECT_TRUE(tabela.pola().empty());
        EXPECT_EQ(tabela.liczbaRekordow(), 0u);
    }
}

// Miesiąc bez dokumentów: tabela o 0 rekordach to pusty rejestr ze zwykłym podsumowaniem.
TEST(CzytnikKSAptekaDbf, TabelaBezRekordowToPustyRejestr) {
    // A default table with no records loads normally. Only the summary differs: a zero count in
    // place of per-type lines.
    SrodowiskoDbf srodowisko;
    TabelaDbfTestowa tabela;
    ASSERT_EQ(srodowisko.wczytaj(tabela), KoniecWczytania::wczytano);
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_TRUE(srodowisko.lista().empty());
    EXPECT_EQ(srodowisko.s.pole.tekst, "rejestr-ZLN-20240415");
    ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
    sprawdzKomunikat(srodowisko.s.op.komunikaty[0], srodowisko.okno.uchwyt(),
                     "Ilość wczytanych poprawnie dokumentów: 0", "", INFORMACJA);
}

// Plik krótszy, niż deklaruje nagłówek (urwany): nie wczytany wcale, jedno okno w stylu błędów struktury tabeli
// (bez właściciela, ikona błędu, "UWAGA"), lista pusta. Dotąd wczytywały się całe rekordy z pliku po ostrzeżeniu.
TEST(CzytnikKSAptekaDbf, UcietaTabelaOdrzuconaJednymOknem) {
    struct Przypadek {
        const char* opis;
        std::uint32_t zadeklarowane;
        std::optional<std::uint16_t> dlugoscRekordu;
        std::size_t odcieteBajty;
    };
    // Three ways a file ends early: fewer records present than declared, a declared record length
    // of 60000 running past the file end, and the last 100 bytes cut so the second record breaks
    // partway.
    const Przypadek przypadki[] = {
        {"trzy zadeklarowane, dwa w pliku", 3, std::nullopt, 0},
        {"rekord dłuższy niż plik", 1, 60000, 0},
        {"drugi rekord urwany w połowie", 2, std::nullopt, 100},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SrodowiskoDbf srodowisko;
        TabelaDbfTestowa tabela;
        tabela.rekordy = {{{{"TYPD", "FSV"}, {"NDOK", "FS/1"}, {"P11", "1"}}},
                          {{{"TYPD", "FZV"}, {"NDOK", "FZ/2"}, {"P11", "2"}}}};
        tabela.liczbaRekordow = p.zadeklarowane;
        tabela.dlugoscRekordu = p.dlugoscRekordu;
        std::string bajty = tabela.bajty();
        // Zero removes nothing in the first two cases.
        bajty.resize(bajty.size() - p.odcieteBajty);
        // Setting the flag first makes the false check below prove the reader cleared it, not
        // merely that it was never set.
        testy::plikWczytany = true;
        EXPECT_EQ(srodowisko.wczytaj(bajty), KoniecWczytania::odrzucono);
        EXPECT_FALSE(testy::plikWczytany);
        EXPECT_TRUE(srodowisko.lista().empty());
        ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
        // The truncation message has no owner and uses the structure-error title and flags.
        sprawdzKomunikat(srodowisko.s.op.komunikaty[0], nullptr,
                         "Plik jest niekompletny: urywa się przed końcem.\r\n"
                         "Wyeksportuj go ponownie z programu źródłowego.",
                         "UWAGA", BLAD_OK);
    }
    // Ten sam plik w całości wczytuje się zwykle.
    SrodowiskoDbf calosc;
    // The same two records, declared correctly and kept whole, act as the control case.
    TabelaDbfTestowa tabela;
    tabela.rekordy = {{{{"TYPD", "FSV"}, {"NDOK", "FS/1"}, {"P11", "1"}}},
                      {{{"TYPD", "FZV"}, {"NDOK", "FZ/2"}, {"P11", "2"}}}};
    EXPECT_EQ(calosc.wczytaj(tabela), KoniecWczytania::wczytano);
    EXPECT_EQ(calosc.lista().size(), 2u);
}

// Nagłówek z mniejszą liczbą rekordów, niż plik ich niesie (4 z 5), gubił bez słowa ostatni rekord; teraz plik
// jest odrzucony oknem błędu liczby rekordów (5489), jak inne błędy struktury tabeli: nic na liście. Plik z samym
// znacznikiem końca 0x1A albo bez niego, z danymi za znacznikiem końca albo z resztą krótszą od rekordu
// (także z zerami dłuższymi od rekordu) wczytuje się jak dotąd.
TEST(CzytnikKSAptekaDbf, LiczbaRekordowMniejszaNizWPlikuOdrzucona) {
    TabelaDbfTestowa tabela;
    for (int i = 1; i <= 5; ++i)
        tabela.rekordy.push_back({{{"TYPD", "FSV"}, {"NDOK", "FS/" + std::to_string(i)}, {"P11", "1"}}});
    // The computed record length sizes the trailing-padding cases below.
    const std::size_t dlugosc = tabela.wyliczonaDlugoscRekordu();
    const std::string cale = tabela.bajty();
    // Drops only the last byte, the end marker.
    const std::string bezKonca = cale.substr(0, cale.size() - 1);
    tabela.liczbaRekordow = 4;
    const std::string czteryZPieciu = tabela.bajty();
    // Zero declared records with five present is also rejected, unlike the empty table where both
    // counts are zero.
    tabela.liczbaRekordow = 0;
    const std::string zeroZPieciu = tabela.bajty();
    struct Przypadek {
        const char* opis;
        std::string bajty;
        std::size_t dokumenty;  // 0: odrzucony
    };
    // Worked case: bezKonca plus dlugosc − 1 spaces leaves a remainder one byte short of a record,
    // so exactly five documents still load.
    const Przypadek przypadki[] = {
        {"4 z 5 rekordów", czteryZPieciu, 0},
        {"4 z 5 rekordów, bez 0x1A", czteryZPieciu.substr(0, czteryZPieciu.size() - 1), 0},
        {"0 z 5 rekordów", zeroZPieciu, 0},
        {"5 z 5", cale, 5},
        {"5 z 5, bez 0x1A", bezKonca, 5},
        {"dane za znacznikiem końca", cale + std::string(dlugosc, ' '), 5},
        {"reszta krótsza od rekordu", bezKonca + std::string(dlugosc - 1, ' '), 5},
        {"zera dłuższe od rekordu", bezKonca + std::string(dlugosc * 2, '\0'), 5},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SrodowiskoDbf srodowisko;
        // Pre-set so the rejected cases prove the reader cleared the flag.
        testy::plikWczytany = true;
        const KoniecWczytania wynik = srodowisko.wczytaj(p.bajty);
        if (p.dokumenty == 0) {
            EXPECT_EQ(wynik, KoniecWczytania::odrzucono);
            EXPECT_FALSE(testy::plikWczytany);
            EXPECT_TRUE(srodowisko.lista().empty());
            EXPECT_EQ(srodowisko.s.pole.tekst, "");
            ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
            sprawdzKomunikat(srodowisko.s.op.komunikaty[0], nullptr,
                             "5489 - Błąd struktury pliku! Plik nie został wczytany!", "UWAGA", BLAD_OK);
        } else {
            EXPECT_EQ(wynik, KoniecWczytania::wczytano);
            EXPECT_TRUE(testy::plikWczytany);
            ASSERT_EQ(srodowisko.lista().size(), p.dokumenty);
            // A last document of FS/5 shows neither trailing spaces nor zero bytes became a sixth
            // record.
            EXPECT_EQ(srodowisko.lista().back().numerDok(), "FS/5");
            ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
            // An empty title marks the summary box rather than an error.
            EXPECT_EQ(srodowisko.s.op.komunikaty[0].tytul, "");
        }
    }
}

// A missing file uses the title UWAGA! with an exclamation mark, unlike the structure errors'
// UWAGA.
TEST(CzytnikKSAptekaDbf, BrakPlikuOdrzucaPlik) {
    SrodowiskoDbf srodowisko;
    EXPECT_EQ(srodowisko.wczytajSciezke(srodowisko.s.katalog.sciezka("brak.dbf")), KoniecWczytania::odrzucono);
    EXPECT_FALSE(testy::plikWczytany);
    ASSERT_EQ(srodowisko.s.op.komunikaty.size(), 1u);
    sprawdzKomunikat(srodowisko.s.op.komunikaty[0], nullptr, "Nie odnaleziono pliku wejściowego!", "UWAGA!", BLAD_OK);
}

TEST(CzytnikKSAptekaDbf, GraniceNaglowkaILiczbyRekordow) {
    struct Przypadek {
        std::size_t pola;
        std::uint16_t naglowek;
    };
    // These values sit just inside the limits rejected in the structure test: 1951 bytes for 60
    // fields and 9662 for 300.
    for (const Przypadek& p : {Przypadek{60, 1951}, Przypadek{300, 9662}}) {
        SCOPED_TRACE(p.naglowek);
        // TabelaDbf is built here without a reader, and it records no messages on valid input.
        testy::SrodowiskoCzytnika s;
        TabelaDbfTestowa t = tabelaOPolach(p.pola);
        t.dlugoscNaglowka = p.naglowek;
        const std::string sciezka = s.plik("t.dbf", t.bajty());
        TabelaDbf tabela(sciezka);
        EXPECT_FALSE(tabela.czyOdrzucona());
        EXPECT_EQ(tabela.pola().size(), p.pola);
        ASSERT_EQ(tabela.liczbaRekordow(), 1u);
        // Field 0 is TYPK, which tabelaOPolach sets to A in record 0.
        EXPECT_EQ(odczytajPoleTekstoweDbf(&tabela.pola()[0], tabela.rekord(0)), "A");
        EXPECT_TRUE(s.op.komunikaty.empty());
    }
    {
        // 10 000 000 rekordów jednobajtowych (pola o długości 0) mieści się w granicy.
        testy::SrodowiskoCzytnika s;
        // Zero-length fields make each record one byte, the deletion flag alone, so 10,000,000
        // records need only 10,000,000 appended spaces.
        TabelaDbfTestowa t({{"TYPK", 'C', 0}, {"P01", 'N', 0}, {"P61", 'N', 0}});
        t.dopelnijDo(60, 0);
        t.liczbaRekordow = 10000000;
        std::string bajty = t.bajty();
        bajty.pop_back();  // bez 1A
        bajty.append(10000000, ' ');
        TabelaDbf tabela(s.plik("duza.dbf", bajty));
        EXPECT_FALSE(tabela.czyOdrzucona());
        EXPECT_EQ(tabela.liczbaRekordow(), 10000000u);
        // Pola tej tabeli, bez pól tabel wczytanych wcześniej.
        EXPECT_EQ(tabela.pola().size(), 60u);
    }
}

TEST(CzytnikKSAptekaDbf, SmieciNieWywracajaCzytnika) {
    // A fixed seed and a linear congruential step make the same 20 garbage inputs on every run,
    // from 200 to 200 + 19 × 500 = 9700 bytes. Each byte takes bits from above the low 16 of the
    // state.
    std::uint32_t x = 12345;
    for (int proba = 0; proba < 20; ++proba) {
        std::string bajty(200 + proba * 500, '\0');
        for (char& b : bajty) {
            x = x * 1103515245u + 12345u;
            b = static_cast<char>(x >> 16);
        }
        SrodowiskoDbf srodowisko;
        // Every garbage input must end as a clean rejection with no crash.
        EXPECT_EQ(srodowisko.wczytaj(bajty), KoniecWczytania::odrzucono);
    }
}

TEST(PoleDbf, OdczytTekstuILiczby) {
    // Every record string starts with two underscores that never appear in a result, so the field
    // is read after them.
    const PoleDbf pole{"X", 'C', 12, 0, 2};
    struct Tekst {
        std::string rekord, oczekiwany;
    };
    // Text reading trims spaces on both sides and turns ';' into ',' (A;B becomes A,B). A record
    // that ends before the field gives an empty string.
    const Tekst teksty[] = {
        {"__  \x9C\x92" "ad    ", "Łład"},
        {"__\xA5\x86\x8D\x8F\x90\x91\x95\x98\x9E\xA0", "ŃąćĄĘęĆŚśŹ"},
        {"__\xA1\xA2\xA3\xA4\xA6\xA7 A;B", "ŻóÓńźż A,B"},
        {"__ab\xEF\xBE" "cd      ", "abcd"},
        {"__", ""},  // rekord krótszy niż pole
    };
    for (const Tekst& t : teksty) EXPECT_EQ(odczytajPoleTekstoweDbf(&pole, t.rekord), t.oczekiwany);
    // A null field pointer returns this fixed text, the same one a missing column produces in
    // BrakujaceKolumnyNieWymagane.
    EXPECT_EQ(odczytajPoleTekstoweDbf(nullptr, "abc"), "nieprawidlowy wskaznik");

    struct Liczba {
        std::string rekord;
        double oczekiwana;
    };
    // Numbers accept ',' or '.' as the decimal separator and stop at the first character that
    // cannot continue them. So -12.5,7 gives -12.5, 1,5,5 gives 1.5 and +3x gives 3, while text or
    // blanks give 0.
    const Liczba liczby[] = {
        {"__  1234,50    ", 1234.5}, {"__-12.5,7     ", -12.5}, {"__    abc     ", 0.0},
        {"__            ", 0.0},     {"__ +3x        ", 3.0},   {"__1,5,5       ", 1.5},
    };
    for (const Liczba& l : liczby) EXPECT_EQ(odczytajPoleLiczboweDbf(&pole, l.rekord), l.oczekiwana) << l.rekord;
}

}  // namespace
