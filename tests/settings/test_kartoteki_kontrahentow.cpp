// Kartoteki kontrahentów enova365 (CSV) i RaksSQL (XML): mapy z pliku i symbole wczytanych dokumentów.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/kursor_czekania.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_raks.h"
#include "tests/data/srodowisko_danych.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using namespace std::string_literals;
using Mapa = std::map<std::string, std::string>;
using Zbior = std::set<std::uint64_t>;

// Exact text expected when an enova365 CSV is rejected for its header; sprawdzOdrzucenie compares
// it character for character, so any wording change in the loader must be copied here.
const std::string BEZ_KOLUMN_ENOVA =
    "Plik z kartoteką kontrahentów NIE został wczytany.\r\n"
    "W pierwszym wierszu pliku nie ma kolumn \"Kod\" i \"NIP\" kartoteki kontrahentów enova365.";
// Expected when no top-level KONTAKTY element is found. The cases below show that KONTAKTY nested
// in METADANE, an unclosed KONTAKTY and an empty file all give this text.
const std::string BEZ_KONTAKTOW_RAKS =
    "Plik z kartoteką kontrahentów NIE został wczytany.\r\n"
    "W pliku nie ma elementu \"KONTAKTY\" z kontaktami RaksSQL.";

// Each test gets a fresh, empty global document list. op, katalog, plik and zrobNieczytelny come
// from SrodowiskoDanych.
class Kartoteka : public testy::SrodowiskoDanych {
protected:
    // The list must exist before any dokument() call, because that helper dereferences
    // wczytaneDokumenty.
    Kartoteka() { wczytaneDokumenty = new ListaDokumentow(); }
    ~Kartoteka() override { zwolnijListeDokumentow(wczytaneDokumenty); }

    // The default symbol "STARY" marks a document the loader has not touched. Other types are
    // passed to show that symbols are assigned whatever the document type.
    void dokument(const std::string& nip, const std::string& symbol = "STARY", const std::string& typ = "FVZT") {
        Dokument d;
        d.typDok = typ;
        d.NIP = nip;
        d.symbolKontrahenta = symbol;
        wczytaneDokumenty->dodaj(d);
    }
    // Symbols are returned in list order, so expected vectors follow the order of the dokument()
    // calls.
    std::vector<std::string> symbole() const {
        std::vector<std::string> wynik;
        for (const auto& d : *wczytaneDokumenty) wynik.emplace_back(d.symbolKontrahenta());
        return wynik;
    }
    // Plik o podanej treści wybrany w oknie wyboru.
    void wybierz(const std::string& tresc) {
        // Every chosen file has the same name in the test directory, so each call overwrites the
        // previous content.
        const std::string sciezka = katalog.sciezka("kartoteka.txt");
        ASSERT_TRUE(pliki::zapisz(sciezka, tresc));
        // Only queues the answer for the next file dialog; the loader reads the file when
        // wczytajKartotekeKontrahentow opens that dialog.
        op.wybierzPlik(sciezka);
    }
    void wybierzFiksture(const std::string& nazwa) {
        op.wybierzPlik(std::string(KATALOG_FIKSTUR) + "/kartoteki/" + nazwa);
    }
    // Kartoteka odrzucona: wynik 1, jedno okno błędu, symbol dokumentu bez zmian.
    template <class Klasa>
    void sprawdzOdrzucenie(const std::string& tresc, const std::string& komunikat, Klasa& ustawienia) {
        // Messages and documents are cleared first, so one rejection case cannot leak into the
        // next. The single document lets the check prove that a rejected file leaves symbols
        // alone.
        op.komunikaty.clear();
        wczytaneDokumenty->clear();
        dokument("1234567890", "STARY");
        wybierz(tresc);
        EXPECT_EQ(ustawienia.wczytajKartotekeKontrahentow(), 1);
        sprawdzJedenBlad(komunikat);
        EXPECT_EQ(symbole(), std::vector<std::string>{"STARY"});
    }
    // Expects exactly one message box with no owner. The flags are compared as a raw value.
    void sprawdzJedenBlad(const std::string& tekst) {
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, tekst);
        EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
        EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    }
};

// NIPs match after normalisation: "PL 123-456-78-90" and "987-654-32-10" become their digits and
// get K004 and K,002. "brak" and 5555555555 have no entry, so they keep STARY and S5.
TEST_F(Kartoteka, EnovaCsvZPrzecinkamiICudzyslowamiDajeKodyISymbole) {
    for (const char* nip : {"PL 123-456-78-90", "987-654-32-10", "brak", "5555555555"}) dokument(nip);
    // Symbole dostają dokumenty każdego rodzaju.
    testy::zmienDokument(*wczytaneDokumenty, wczytaneDokumenty->size() - 1, [](Dokument& d) {
        d.symbolKontrahenta = "S5";
        d.typDok = "MMP";
    });
    // A second document with an already-known NIP also receives K,002, so one map entry serves
    // many documents.
    dokument("9876543210", "X", "MMW");
    c4_Exp_Ust_ENOVA ustawienia;
    wybierzFiksture("enova_kontrahenci.csv");
    EXPECT_EQ(ustawienia.wczytajKartotekeKontrahentow(), 0);
    // "Alfa, Beta" w cudzysłowach to jedno pole; K004 z tym samym NIP-em zastępuje K001; średnik kodu
    // nie wejdzie do bazy kontrahentów.
    EXPECT_EQ(ustawienia.kodyKontrahentow, (Mapa{{"1234567890", "K004"}, {"9876543210", "K,002"}}));
    EXPECT_EQ(symbole(), (std::vector<std::string>{"K004", "K,002", "STARY", "S5", "K,002"}));
    EXPECT_TRUE(op.komunikaty.empty());
    ASSERT_EQ(op.wyboryPlikow.size(), 1u);
    // The filter holds embedded NUL characters. The std::string literal keeps them; a plain char
    // pointer would stop at the first one.
    EXPECT_EQ(op.wyboryPlikow[0].filtr, "csv (*.csv)\0*.csv\0"s);
    EXPECT_EQ(op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
    EXPECT_EQ(op.wyboryPlikow[0].wlasciciel, nullptr);
    // The wait cursor must be back to the arrow after loading.
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

TEST_F(Kartoteka, EnovaSeparatorNaglowekIPolaWierszy) {
    struct Przypadek {
        const char* opis;
        std::string tresc;
        Mapa kody;
    };
    // The separator is chosen by counting over the whole text; a tie goes to the semicolon. For
    // example, "Kod,Nazwa,NIP\nK;1,Firma;A,12;3" has 4 commas and 3 semicolons, so fields split on
    // commas. Code "K;1" is stored as "K,1", and NIP "12;3" keeps only its digits, "123".
    const Przypadek przypadki[] = {
        {"przykład ze średnikami", "Kod;Nazwa;NIP\nK001;Firma;123-456-78-90\n", {{"1234567890", "K001"}}},
        {"3 średniki i 4 przecinki: przecinek", "Kod,Nazwa,NIP\nK;1,Firma;A,12;3\n", {{"123", "K,1"}}},
        {"po 2 średniki i przecinki: średnik", "Kod;NIP\nK1,2;3,4\n", {{"34", "K1,2"}}},
        {"późniejszy nagłówek i późniejszy wiersz wygrywają", "Kod;NIP;Kod\nA1;111;B1\nA2;111;B2\n",
         {{"111", "B2"}}},
        {"krótki wiersz nie jest nagłówkiem", "abc\nKod;NIP\nK1;111\n", {{"111", "K1"}}},
        {"kolumna za końcem wiersza bierze ostatnie pole", "Nazwa;Kod;NIP\nFirma;K7\n", {{"7", "K7"}}},
        {"średniki w cudzysłowach", "Kod;Nazwa;NIP\n\"K1\";\"A;B\";\"111\"\n", {{"111", "K1"}}},
        {"zera na końcu wiersza", std::string("NIP;Kod\n111;K1\0\0\n", 17), {{"111", "K1"}}},
        {"bez wierszy danych", "Kod;NIP\n", {}},
        {"BOM UTF-8 przed nagłówkiem", "\xEF\xBB\xBFKod;NIP\nK1;111\n", {{"111", "K1"}}},
        {"odstępy wokół nazw nagłówka", "\xEF\xBB\xBF Kod ,Nazwa,  NIP\r\nK1,Firma,111\r\n", {{"111", "K1"}}},
        {"z BOM kod przekodowany z UTF-8", "\xEF\xBB\xBFKod;NIP\n\xC5\x81\xC3\x93" "D\xC5\xB9;111\n",
         {{"111", "ŁÓDŹ"}}},
        {"bez BOM bajty jak w Windows-1250", "Kod;NIP\nŁÓDŹ;111\n", {{"111", "ŁÓDŹ"}}},
    };
    // A new settings object for each case, so kodyKontrahentow starts empty and the expected map
    // is the whole result.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        op.komunikaty.clear();
        c4_Exp_Ust_ENOVA ustawienia;
        wybierz(p.tresc);
        EXPECT_EQ(ustawienia.wczytajKartotekeKontrahentow(), 0);
        EXPECT_EQ(ustawienia.kodyKontrahentow, p.kody);
        EXPECT_TRUE(op.komunikaty.empty());
    }
}

TEST_F(Kartoteka, EnovaBezKolumnKodINipJestOdrzucona) {
    // Rejected: a missing column, an empty file, a column name that is not exactly "Kod", and
    // "Kod" and "NIP" on separate lines (both must be in the same header line).
    for (const std::string tresc : {"Nazwa;NIP\nK1;111\n", "Kod;Nazwa\nK1;111\n", "", "Kody;NIP\nK1;111\n",
                                    "Kod\nNIP\nK1;111\n"}) {
        SCOPED_TRACE(tresc);
        c4_Exp_Ust_ENOVA ustawienia;
        sprawdzOdrzucenie(tresc, BEZ_KOLUMN_ENOVA, ustawienia);
        EXPECT_TRUE(ustawienia.kodyKontrahentow.empty());
    }
}

// Cancelling the dialog returns 2 and an unreadable file returns 1, each with its own text. Both
// loaders share the same messages and cursor handling.
TEST_F(Kartoteka, AnulowanyWyborINieczytelnyPlikObuKartotek) {
    dokument("1234567890", "STARY");
    c4_Exp_Ust_ENOVA enova;
    c4_Exp_Ust_RAKS raks;
    op.anulujWyborPliku();
    EXPECT_EQ(enova.wczytajKartotekeKontrahentow(), 2);
    sprawdzJedenBlad("Plik z kartoteką kontrahentów NIE został wczytany!");
    op.komunikaty.clear();
    op.anulujWyborPliku();
    EXPECT_EQ(raks.wczytajKartotekeKontrahentow(), 2);
    sprawdzJedenBlad("Plik z kartoteką kontrahentów NIE został wczytany!");

    // The same unreadable file is then offered to the enova loader (i == 0) and the RaksSQL loader
    // (i == 1).
    zrobNieczytelny("kartoteka");
    for (int i = 0; i < 2; ++i) {
        op.komunikaty.clear();
        op.wybierzPlik(plik("kartoteka"));
        EXPECT_EQ(i == 0 ? enova.wczytajKartotekeKontrahentow() : raks.wczytajKartotekeKontrahentow(), 1);
        sprawdzJedenBlad("Plik z kartoteką kontrahentów NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
    }
    EXPECT_TRUE(enova.kodyKontrahentow.empty());
    EXPECT_TRUE(raks.kontaKontrahentow.empty());
    EXPECT_EQ(symbole(), std::vector<std::string>{"STARY"});
    // Four dialogs in total: two cancelled, two with the unreadable file. Index 1 is the RaksSQL
    // cancel, which shows the XML filter.
    ASSERT_EQ(op.wyboryPlikow.size(), 4u);
    EXPECT_EQ(op.wyboryPlikow[1].filtr, "xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0"s);
    EXPECT_EQ(op.wyboryPlikow[1].domyslneRozszerzenie, "xml");
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

// Known NIPs take their accounts from the file. A new valid NIP takes the lowest free supplier and
// receiver numbers as five digits, and those numbers then count as taken. The 8-digit and empty
// NIPs get "d:99999 o:99999" and no map entry. "PL2223334445" reuses the account assigned to
// 2223334445 just before.
TEST_F(Kartoteka, RaksKontaZKontaktowINoweNumeryDlaNowychNipow) {
    for (const char* nip : {"123-456-78-90", "1112223344", "5556667788", "2223334445", "PL2223334445", "12345678",
                            "", "3334445556"})
        dokument(nip);
    c4_Exp_Ust_RAKS ustawienia;
    wybierzFiksture("raks_kontakty.xml");
    EXPECT_EQ(ustawienia.wczytajKartotekeKontrahentow(), 0);
    EXPECT_TRUE(op.komunikaty.empty());
    // Kontakty w METADANE się nie liczą; konto jedno- i dwucyfrowe tylko zajmuje numer.
    EXPECT_EQ(symbole(), (std::vector<std::string>{"d:201", "d:00002 o:0034", "d:00001 o:00002", "d:00003 o:00003",
                                                   "d:00003 o:00003", "d:99999 o:99999", "d:99999 o:99999",
                                                   "d:00005 o:00004"}));
    EXPECT_EQ(ustawienia.kontaKontrahentow, (Mapa{
                                                {"1112223344", "d:00002 o:0034"},
                                                {"1234567890", "d:201"},
                                                {"2223334445", "d:00003 o:00003"},
                                                {"3334445556", "d:00005 o:00004"},
                                                {"5556667788", "d:00001 o:00002"},
                                            }));
    // The sets combine numbers read from the file with numbers assigned to new NIPs.
    EXPECT_EQ(ustawienia.numeryKontDostawcow, (Zbior{1, 2, 3, 4, 5, 201}));
    EXPECT_EQ(ustawienia.numeryKontOdbiorcow, (Zbior{1, 2, 3, 4, 12, 34}));
}

TEST_F(Kartoteka, RaksWierszeKontaktowISzczegolnePrzypadki) {
    struct Przypadek {
        const char* opis;
        std::string kontakty;  // zawartość elementu KONTAKTY
        Mapa konta;
        Zbior dostawcy;
        Zbior odbiorcy;
    };
    // Accounts stay as text ("077" stays "077") while the number 77 is taken. When a later row has
    // the same NIP, its map entry wins, but the earlier number stays taken.
    const Przypadek przypadki[] = {
        {"przykład: tylko konto dostawcy", "<WIERSZ NIP=\"123-456-78-90\" KONTO_DOSTAWCY=\"201\"/>",
         {{"1234567890", "d:201"}}, {201}, {}},
        {"tylko konto odbiorcy, bez odstępu na początku", "<WIERSZ NIP=\"111\" KONTO_ODBIORCY=\"077\"/>",
         {{"111", "o:077"}}, {}, {77}},
        {"wiersz bez NIP-u ma pusty klucz", "<WIERSZ KONTO_DOSTAWCY=\"500\"/>", {{"", "d:500"}}, {500}, {}},
        {"średnik i encje znikają", "<WIERSZ NIP=\"1;2&amp;3\" KONTO_DOSTAWCY=\"&quot;9;99&quot;\"/>",
         {{"123", "d:999"}}, {999}, {}},
        {"konto za długie na liczbę 64-bitową nie zajmuje numeru",
         "<WIERSZ NIP=\"5\" KONTO_DOSTAWCY=\"123456789012345678901234\"/>",
         {{"5", "d:123456789012345678901234"}}, {}, {}},
        {"późniejszy wiersz tego samego NIP-u wygrywa",
         "<WIERSZ NIP=\"7\" KONTO_DOSTAWCY=\"100\"/><WIERSZ NIP=\"7\" KONTO_DOSTAWCY=\"200\"/>", {{"7", "d:200"}},
         {100, 200}, {}},
        // Dotąd wartości w apostrofach nie były czytane: wiersz bez kont.
        {"wartości w apostrofach", "<WIERSZ NIP='123-456-78-90' KONTO_DOSTAWCY = '201' KONTO_ODBIORCY='\"077\"'/>",
         {{"1234567890", "d:201 o:077"}}, {201}, {77}},
        // Atrybuty czytane gramatyką XML: "/>" i nazwa atrybutu w wartości nie kończą wiersza i nie są atrybutem
        // (dotąd wiersz kończył się na "/>", a NIP brał się z tekstu nazwy).
        {"'/>' i nazwy atrybutów w wartościach",
         "<WIERSZ NAZWA=\"Kowalski /> Syn NIP=999\" NIP=\"123-456-78-90\" OPIS='a > KONTO_DOSTAWCY=\"7\"' "
         "KONTO_DOSTAWCY=\"201\"/><WIERSZ NIP=\"5\" KONTO_ODBIORCY=\"300\"/>",
         {{"1234567890", "d:201"}, {"5", "o:300"}}, {201}, {300}},
    };
    // Each case is wrapped in EKSPORT and KONTAKTY, so only the rows differ between cases.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        c4_Exp_Ust_RAKS ustawienia;
        wybierz("<EKSPORT><KONTAKTY>" + p.kontakty + "</KONTAKTY></EKSPORT>");
        EXPECT_EQ(ustawienia.wczytajKartotekeKontrahentow(), 0);
        EXPECT_EQ(ustawienia.kontaKontrahentow, p.konta);
        EXPECT_EQ(ustawienia.numeryKontDostawcow, p.dostawcy);
        EXPECT_EQ(ustawienia.numeryKontOdbiorcow, p.odbiorcy);
    }
    EXPECT_TRUE(op.komunikaty.empty());
}

// With supplier numbers 1 to 99999 all taken, the next is 100000 and is written in full, six
// digits. The receiver set is empty, so receivers start at 00001.
TEST_F(Kartoteka, RaksNowyNumerSzesciocyfrowyZapisanyCaly) {
    dokument("1234567890");
    c4_Exp_Ust_RAKS ustawienia;
    for (std::uint64_t n = 1; n <= 99999; ++n) ustawienia.numeryKontDostawcow.insert(n);
    // A self-closing KONTAKTY counts as a present element, so the file is accepted rather than
    // rejected.
    wybierz("<KONTAKTY/>");  // pusta kartoteka: same nowe numery
    EXPECT_EQ(ustawienia.wczytajKartotekeKontrahentow(), 0);
    EXPECT_EQ(symbole(), std::vector<std::string>{"d:100000 o:00001"});
}

// Rows alone are not enough: KONTAKTY must be present, closed and outside METADANE.
TEST_F(Kartoteka, RaksBezElementuKontaktowJestOdrzucona) {
    const std::string bezKontaktow[] = {
        "<DOKUMENTY><WIERSZ NIP=\"1234567890\" KONTO_DOSTAWCY=\"201\"/></DOKUMENTY>",
        "<METADANE><KONTAKTY><WIERSZ NIP=\"1\" KONTO_DOSTAWCY=\"201\"/></KONTAKTY></METADANE>",
        "<KONTAKTY><WIERSZ NIP=\"1\" KONTO_DOSTAWCY=\"201\"/>",
        "",
    };
    for (const std::string& tresc : bezKontaktow) {
        SCOPED_TRACE(tresc);
        c4_Exp_Ust_RAKS ustawienia;
        sprawdzOdrzucenie(tresc, BEZ_KONTAKTOW_RAKS, ustawienia);
        EXPECT_TRUE(ustawienia.kontaKontrahentow.empty());
        EXPECT_TRUE(ustawienia.numeryKontDostawcow.empty());
    }
}

// An unclosed METADANE must not swallow the KONTAKTY that follows. 1234567890 gets d:321, and the
// short NIP "111" gets the placeholder.
TEST_F(Kartoteka, RaksMetadaneBezZamknieciaNicNieUsuwa) {
    dokument("111");
    dokument("1234567890");
    c4_Exp_Ust_RAKS ustawienia;
    wybierz("<METADANE><X/>\n<KONTAKTY><WIERSZ NIP=\"1234567890\" KONTO_DOSTAWCY=\"321\"/></KONTAKTY>");
    EXPECT_EQ(ustawienia.wczytajKartotekeKontrahentow(), 0);
    EXPECT_EQ(symbole(), (std::vector<std::string>{"d:99999 o:99999", "d:321"}));
}

}  // namespace
