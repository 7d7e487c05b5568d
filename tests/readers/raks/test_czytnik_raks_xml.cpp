/*
 * Tests CzytnikRaksXml whole and piece by piece. A fixture file goes through the shared helpers
 * and is checked document by document, together with its summary window. zWiersza feeds single
 * rows straight to odczytajDokument to probe document kind, dates, rate buckets, corrections,
 * payments, counterparty names, whole-name attribute lookup and GTU codes, while przygotujTekst is
 * tested alone on raw text. The remaining tests cover cancel and a missing file, files lacking a
 * structure marker, a file with only the markers, and hostile input that must end in one error
 * window or a partial register within the time limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/wiersze_xml.h"
#include "readers/raks/czytnik_raks_xml.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

// The least text that passes the structure check: EXPORT with ID and its PROGRAM value, and a
// WIERSZ with ID. Its row sits in section X and yields no document, as the marker-only test shows
// with an empty list. Tests append "</EXPORT>"; without it the file counts as truncated.
const char* const ZNACZNIKI = "<EXPORT ID=\"1\" PROGRAM=\"RAKS_R3\"><X><WIERSZ ID=\"0\"/></X>";

// Jeden wiersz (tekst "<WIERSZ ...>...</WIERSZ>") przez odczytajDokument; artykuły jak w sekcji ARTYKULY.
Dokument zWiersza(const std::string& xml, const std::string& artykuly = "") {
    // A fresh reader and counters for each call; the counters are thrown away, so only the
    // returned Dokument is checked.
    LicznikiWczytania liczniki;
    CzytnikRaksXml czytnik;
    // Article rows are added before the document is read, because the GTU codes of its items are
    // looked up by article ID during the read.
    for (std::string_view w : pobierzWiersze(artykuly)) czytnik.dodajArtykul(w);
    const auto wiersze = pobierzWiersze(xml);
    Dokument d;
    // Only top-level rows are split out, so the rate, payment and item rows nested in a document
    // stay inside it. A count other than one fails the expectation, and with no row an empty
    // Dokument is returned.
    EXPECT_EQ(wiersze.size(), 1u) << xml;
    if (!wiersze.empty()) czytnik.odczytajDokument(d, wiersze[0], liczniki);
    return d;
}

TEST(CzytnikRaksXml, EksportZMetadanymiArtykulamiKorektamiIRaportem) {
    // Document sums come from each document's own attributes, rate buckets from its rate rows, and
    // paid amounts only for cash. In the second document two rate-23 rows add up to 200/46/246,
    // and the remaining amount is 354 − 123.5 = 230.5. The unknown kind has no gross, so its
    // remaining amount is 0 − 5 = −5. The double space in the fourth key is where the removed
    // ampersand entity stood.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        // Zakupy przed sprzedażą, choć w pliku stoją po niej; wiersz samozamknięty bez stawek.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "123/03/2024"}, {"dataWystawienia", "20240301"},
          {"dataSprzedazy", "20240304"}, {"terminZaplaty", "20240315"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "HURTOWNIA ZDROWIE SP. Z O.O."},
          {"nazwaPelnaKontrahenta", "HURTOWNIA ZDROWIE SP. Z O.O."}, {"symbolKontrahenta", "HURT. ZDROWIE"},
          {"nazwaKrótka", "HURTOWNIA ZDROWIE SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"ulicaKontrahenta", "Długa"}, {"nrBudynkuKontrahenta", "5"}, {"nrLokaluKontrahenta", "2"},
          {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"}, {"krajKontrahenta", "Polska"},
          {"NIP", "526-025-09-95"}, {"fiskalizacja", "NIE"}, {"kodyJPKV7", "MPP"}},
         {{"sumaNetto", 100}, {"sumaVAT", 23}, {"sumaBrutto", 123}, {"pozostaloDoZaplaty", 123}}},
        // Dwa wiersze stawki 23 sumują się; "zw" nie trafia do koszyka; gotówka liczy płatności.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "FZ/2/2024"}, {"dataWystawienia", "20240305"},
          {"dataSprzedazy", "20240305"}, {"terminZaplaty", "20240319"}, {"formaPlatnosci", "G"},
          {"kluczKontrahenta", "ABC SP. Z O.O."}, {"nazwaPelnaKontrahenta", "ABC SP. Z O.O."},
          {"symbolKontrahenta", "Abc Sp. z o.o."}, {"nazwaKrótka", "ABC SP. Z O.O."},
          {"ulicaKontrahenta", "Krótka"}, {"NIP", "7010002233"}, {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 300}, {"sumaVAT", 54}, {"sumaBrutto", 354}, {"zaplaconaKwota", 123.5},
          {"pozostaloDoZaplaty", 230.5}, {"netto23", 200}, {"VAT23", 46}, {"brutto23", 246}, {"netto8", 100},
          {"VAT8", 8}, {"brutto8", 108}}},
        // Korekta: wiersze po minus wiersze przed, koszyk po koszyku.
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVZT"}, {"numerDok", "K/5/2024"}, {"dataWystawienia", "20240310"},
          {"dataSprzedazy", "20240311"}, {"terminZaplaty", "20240311"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "HURTOWNIA LEKÓW S.A."}, {"nazwaPelnaKontrahenta", "HURTOWNIA LEKÓW S.A."},
          {"symbolKontrahenta", ""}, {"nazwaKrótka", "S.A."}, {"NIP", "5260250995"}, {"fiskalizacja", "NIE"},
          {"nrDokKorygowanego", "123/03/2024"}},
         {{"sumaNetto", -20}, {"sumaVAT", -4.5}, {"sumaBrutto", -24.5}, {"pozostaloDoZaplaty", -24.5},
          {"netto23", -20}, {"VAT23", -4.5}, {"brutto23", -24.5}, {"nettoZW", -10}, {"bruttoZW", -10},
          {"netto0", 5}, {"brutto0", 5}}},
        // Nazwa dokumentu małymi literami; "&amp;" i średniki znikają, "&lt;" i "&gt;" są znakami; kraj obcy
        // zostaje krajowym.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FS/7/2024"}, {"dataWystawienia", "20240320"},
          {"dataSprzedazy", "20240319"}, {"terminZaplaty", "20240403"}, {"formaPlatnosci", "przelew"},
          {"kluczKontrahenta", "KOWALSKI  SYN HANDEL <HURT>"},
          {"nazwaPelnaKontrahenta", "KOWALSKI  SYN HANDEL <HURT>"}, {"symbolKontrahenta", "Kowalski"},
          {"nazwaKrótka", "KOWALSKI"}, {"ulicaKontrahenta", "Hauptstraße"}, {"nrBudynkuKontrahenta", "1"},
          {"kodPocztowy", "10115"}, {"miastoKontrahenta", "Berlin"}, {"krajKontrahenta", "Niemcy"},
          {"NIP", "DE123456789"}, {"fiskalizacja", "TAK"}, {"nrDokKorygowanego", "7"},
          {"kodyJPKV7", "MPP TP GTU_02 GTU_01 FP"}},
         {{"sumaNetto", 200}, {"sumaVAT", 46}, {"sumaBrutto", 246}, {"pozostaloDoZaplaty", 246}, {"netto23", 200},
          {"VAT23", 46}, {"brutto23", 246}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FS/8/2024"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 10}, {"sumaVAT", 0.5}, {"sumaBrutto", 10.5}, {"pozostaloDoZaplaty", 10.5}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "KFS/1/2024"}, {"dataWystawienia", "20240325"},
          {"dataSprzedazy", "20240325"}, {"terminZaplaty", "20240325"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "JAN NOWAK"}, {"nazwaPelnaKontrahenta", "JAN NOWAK"}, {"symbolKontrahenta", "Nowak"},
          {"nazwaKrótka", "NOWAK"}, {"fiskalizacja", "NIE"}, {"nrDokKorygowanego", "FS/7/2024"}},
         {{"sumaNetto", -50}, {"sumaVAT", -11.5}, {"sumaBrutto", -61.5}, {"pozostaloDoZaplaty", -61.5},
          {"netto23", -50}, {"VAT23", -11.5}, {"brutto23", -61.5}}},
        // Rodzaj nieznany: teksty i płatności, bez kwot.
        {{{"rodzTrans", "KRJ"}, {"typDok", "XXX"}, {"numerDok", "PA/1/2024"}, {"formaPlatnosci", "G"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"fiskalizacja", "NIE"}},
         {{"zaplaconaKwota", 5}, {"pozostaloDoZaplaty", -5}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "RDF"}, {"numerDok", "RD/31/2024"}, {"dataWystawienia", "20240331"},
          {"dataSprzedazy", "20240331"}, {"terminZaplaty", "20240331"}, {"formaPlatnosci", "G"},
          {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
          {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 120}, {"sumaVAT", 9}, {"sumaBrutto", 129}, {"pozostaloDoZaplaty", 129}, {"netto8", 100},
          {"VAT8", 8}, {"brutto8", 108}, {"netto5", 20}, {"VAT5", 1}, {"brutto5", 21}}},
    };
    // Created here rather than inside the helper, so the dialog records can still be read after
    // the helper returns.
    testy::SrodowiskoCzytnika s;
    // The expected output name is the file name with its extension dropped, plus a fixed suffix.
    // The summary has one count line per recognised kind under the domestic heading. After an
    // empty line it reports the unknown-kind document, which still appears in the list above.
    testy::sprawdzWczytanyPlik<CzytnikRaksXml>(
        s, std::string(KATALOG_FIKSTUR) + "/raks/raks_eksport.xml", testy::SciezkaCzytnika::zOknaWyboru,
        "raks_eksport-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury zakupu towaru - 2\r\n"
        "- korekty faktur zakupu towaru - 1\r\n"
        "- faktury sprzedaży - zafiskalizowane - 1\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
        "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
        "- raporty fiskalne dobowe - 1\r\n"
        "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n");
    // Exactly one file dialog, because this path was handed to the reader through the dialog.
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    // Description and pattern pairs separated by NUL bytes. The explicit length 38 counts every
    // char through the NUL after the last pattern; a plain const char* constructor would stop at
    // the first NUL.
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
}

// The same filter and default extension as the main test, with a path that does not exist; the
// helper checks both the cancelled dialog and the failed open.
TEST(CzytnikRaksXml, AnulowanieIPlikKtoregoNieMa) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikRaksXml>(
        std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38), "xml", "nie_ma.xml",
        "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

TEST(CzytnikRaksXml, BrakZnacznikaDajeBlad211) {
    // Each case lacks one thing the check needs: any text, the PROGRAM attribute, an ID on WIERSZ,
    // the EXPORT name, or the PROGRAM value in its exact letter case. In the last two, every
    // marker word stands inside or after METADANE. przygotujTekst removes a METADANE block before
    // the search, and an unclosed one takes everything after it.
    const std::string przypadki[] = {
        "",
        "<EXPORT ID=\"1\"><WIERSZ ID=\"1\"/></EXPORT>",
        "<EXPORT ID=\"1\" PROGRAM=\"RAKS_R3\"><WIERSZ NR=\"1\"/></EXPORT>",
        "<EKSPORT ID=\"1\" PROGRAM=\"RAKS_R3\"><WIERSZ ID=\"1\"/></EKSPORT>",
        "<EXPORT ID=\"1\" PROGRAM=\"raks_r3\"><WIERSZ ID=\"1\"/></EXPORT>",
        // Znaczniki tylko w opisie pliku, który znika przed szukaniem.
        "<METADANE>RAKS_R3 WIERSZ ID EXPORT ID</METADANE>",
        "RAKS_R3 <METADANE> WIERSZ ID EXPORT ID",
    };
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikRaksXml>(tresc, "Plik ma nieprawidłową strukturę!", "Błąd 211");
}

TEST(CzytnikRaksXml, SameZnacznikiDajaPodsumowanieZZeremINazwe) {
    testy::SrodowiskoCzytnika s;
    // The markers closed by "</EXPORT>" make a complete file with no document: result 0, an empty
    // list, and the short summary with a zero count instead of the per-kind one.
    ASSERT_EQ(s.wczytaj<CzytnikRaksXml>(s.plik("pusty.eksport.xml", std::string(ZNACZNIKI) + "</EXPORT>")), 0);
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_TRUE(s.lista.empty());
    // The name has two dots, and only ".xml" is dropped before the suffix.
    EXPECT_EQ(s.pole.tekst, "pusty.eksport-ZLN-20240415");
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(s.op.komunikaty[0], "Ilość wczytanych poprawnie dokumentów: 0", "",
                            testy::INFORMACJA_ZADANIOWA);
}

TEST(CzytnikRaksXml, CzyszczenieTekstuIOpisPliku) {
    // Worked cases. "&quot;" is dropped in any letter case, and so is a bare "&quot" with nothing
    // after it. "&amp;" is dropped only in all-lower or all-upper case, so "&Amp;" just loses its
    // semicolon. CR LF becomes LF while a lone CR stays, so "\r\r\n" gives "\r\n". Only the first
    // closed METADANE block is removed, and a stray closing tag before it stays.
    const std::pair<std::string, std::string> przypadki[] = {
        {"A&quot;B&QUOT;C", "ABC"},
        {"A&amp;B&AMP;C&Amp;D", "ABC&AmpD"},
        // Apostrof i '>' znakami; "&lt;" zostaje do wartości atrybutu ('<' udawałby znacznik).
        {"A&lt;B & C&gt; O&apos;Neil", "A&lt;B & C> O'Neil"},
        {"N=\"x;y\"", "N=\"xy\""},
        {"\x84x\x94", "x"},
        {"a\r\nb\rc\r\r\nd", "a\nb\rc\r\nd"},
        {"\xC5\x82\xB3", "\xC5\x82\xB3"},  // bajty zostają jak są, bez przekodowania
        {"&quot", ""},
        {"a<METADANE><FAKTURY_ZAKUPU><WIERSZ/></METADANE>b<METADANE>c</METADANE>", "ab<METADANE>c</METADANE>"},
        {"a<METADANE>b", "a"},
        {"a</METADANE><METADANE>b</METADANE>c", "a</METADANE>c"},
        // Wartości w apostrofach jak w cudzysłowach: apostrof z encji nie zamyka wartości, cudzysłów znika.
        {"<WIERSZ N='O&apos;Neil \"Lipa\"' S='1;2'/>", "<WIERSZ N=\"O'Neil Lipa\" S=\"12\"/>"},
        {"<WIERSZ N=\"O&apos;Neil &quot;Lipa&quot;\" S=\"1;2\"/>", "<WIERSZ N=\"O'Neil Lipa\" S=\"12\"/>"},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        SCOPED_TRACE(wejscie);
        std::string tekst = wejscie;
        // Called on the class, it rewrites the string in place, so each case starts from a fresh
        // copy of its input.
        CzytnikRaksXml::przygotujTekst(tekst);
        EXPECT_EQ(tekst, wynik);
    }
}

TEST(CzytnikRaksXml, RodzajIFiskalizacjaZNazwyDokumentu) {
    struct Przypadek {
        const char* atrybuty;
        const char* typDok;
        const char* fiskalizacja;
    };
    // Names match whole and in any letter case, so a leading space gives XXX. Fiscalisation is TAK
    // only for the exact value "True"; with "TRUE", "False" or no value, a sales invoice becomes
    // FVSN or KFVSN. The flag is still reported for purchases and unknown kinds, whose type does
    // not change with it, and every case is domestic (KRJ).
    const Przypadek przypadki[] = {
        {"NAZWA_DOKUMENTU=\"faktura vat\" ZAFISKALIZOWANY=\"True\"", "FVSF", "TAK"},
        {"NAZWA_DOKUMENTU=\"Faktura VAT\" ZAFISKALIZOWANY=\"TRUE\"", "FVSN", "NIE"},
        {"NAZWA_DOKUMENTU=\"Faktura VAT\"", "FVSN", "NIE"},
        {"NAZWA_DOKUMENTU=\"Korekta faktury VAT\" ZAFISKALIZOWANY=\"True\"", "KFVSF", "TAK"},
        {"NAZWA_DOKUMENTU=\"KOREKTA FAKTURY VAT\" ZAFISKALIZOWANY=\"False\"", "KFVSN", "NIE"},
        {"NAZWA_DOKUMENTU=\"Faktura zakupu\" ZAFISKALIZOWANY=\"True\"", "FVZT", "TAK"},
        {"NAZWA_DOKUMENTU=\"korekta zakupu\"", "KFVZT", "NIE"},
        {"NAZWA_DOKUMENTU=\"raport dobowy sprzedaży\"", "RDF", "NIE"},
        {"NAZWA_DOKUMENTU=\" Faktura VAT\"", "XXX", "NIE"},
        {"NAZWA_DOKUMENTU=\"Paragon\" ZAFISKALIZOWANY=\"True\"", "XXX", "TAK"},
        {"", "XXX", "NIE"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.atrybuty);
        const Dokument d = zWiersza(std::string("<WIERSZ ID=\"1\" ") + p.atrybuty + "/>");
        EXPECT_EQ(d.typDok, p.typDok);
        EXPECT_EQ(d.fiskalizacja, p.fiskalizacja);
        EXPECT_EQ(d.rodzTrans, "KRJ");
    }
}

// Atrybut szukany po całej nazwie: nazwa, która zaczyna dłuższą nazwę stojącą wcześniej, nie trafia w nią.
TEST(CzytnikRaksXml, AtrybutPoCalejNazwie) {
    // Each wanted name has a longer decoy before it that begins with it. A prefix match would give
    // 12, an empty date, the wrong name and 9 instead of 7, the date, DOBRY and 5. Dates come out
    // as eight digits and the full name upper-cased. FP appears here as in
    // KodyGtuArtykulowPozycji, where NUMER_FS_DO_PA is also set.
    const Dokument d = zWiersza(
        "<WIERSZ ID=\"1\" NAZWA_DOKUMENTU=\"Faktura zakupu\" NUMER_FS_DO_PA=\"12\" NUMER_FS=\"7\" "
        "DATA_WYSTAWIENIA_FV_DOSTAWCY=\"\" DATA_WYSTAWIENIA=\"2024-03-05\" NAZWA_PELNA_DOSTAWCY_X=\"Zły\" "
        "NAZWA_PELNA_DOSTAWCY=\"Dobry\" WARTOSC_NETTO_ZAKUPU_PLN_PRZED=\"9\" WARTOSC_NETTO_ZAKUPU_PLN=\"5\"/>");
    EXPECT_EQ(d.nrDokKorygowanego, "7");
    EXPECT_EQ(d.dataWystawienia, "20240305");
    EXPECT_EQ(d.kluczKontrahenta, "DOBRY");
    EXPECT_DOUBLE_EQ(d.sumaNetto, 5.0);
    EXPECT_EQ(d.kodyJPKV7, "FP");
}

// Data z pierwszego atrybutu, który ją ma; atrybut, który nie jest dniem ("2024", "12", "202"), idzie do
// okna, a data przychodzi z następnego (dotąd "05.03.2024" dawało rok 0503, a "202" zostawało datą).
TEST(CzytnikRaksXml, DatyZKolejnychAtrybutow) {
    struct Przypadek {
        const char* atrybuty;
        const char* wystawienia;
        const char* sprzedazy;
        const char* zaplaty;
        const char* nieczytelna;  // tekst pola w oknie; nullptr: bez okna
    };
    // As the cases show, an unreadable DATA_WYSTAWIENIA_FV_DOSTAWCY falls back to
    // DATA_KOREKTY_DOSTAWCY, and an unreadable DATA_ZAPLATY to DATA_PLATNOSCI. An unreadable
    // DATA_SPRZEDAZY leaves the sale date equal to the issue date. Both YYYY-MM-DD and day-first
    // DD.MM.YYYY give eight digits, a time part is cut off, and a day that does not exist, like
    // February 30, is unreadable. In the third case only "2024" gets a window, and dataWplywu
    // stays empty throughout.
    const Przypadek przypadki[] = {
        // Data z godziną: osiem cyfr daty, nie czternaście.
        {"DATA_WYSTAWIENIA_FV_DOSTAWCY=\"2024-03-01 10:22:33\"", "20240301", "20240301", "", nullptr},
        {"DATA_WYSTAWIENIA_FV_DOSTAWCY=\"2024\" DATA_KOREKTY_DOSTAWCY=\"05.03.2024\"", "20240305", "20240305", "",
         "2024"},
        {"DATA_WYSTAWIENIA_FV_DOSTAWCY=\"2024\" DATA_WYSTAWIENIA=\"202\"", "", "", "", "2024"},
        {"DATA_WYSTAWIENIA_FV_DOSTAWCY=\"2024-03-01\"", "20240301", "20240301", "", nullptr},
        {"DATA_SPRZEDAZY=\"12\" DATA_WYSTAWIENIA=\"2024-03-07\"", "20240307", "20240307", "20240307", "12"},
        {"DATA_ZAPLATY=\"1234\" DATA_PLATNOSCI=\"2024-04-01\" DATA_WYSTAWIENIA=\"2024-03-07\"", "20240307",
         "20240307", "20240401", "1234"},
        {"DATA_ZAPLATY=\"2024-04-09T00:00:00\"", "", "", "20240409", nullptr},
        {"DATA_WYSTAWIENIA=\"bez daty\"", "", "", "", "bez daty"},
        {"DATA_WYSTAWIENIA=\"2024-02-30\"", "", "", "", "2024-02-30"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.atrybuty);
        // Created before the row is read; the windows raised while reading are expected to land in
        // this operator.
        platforma::OperatorSkryptowy op;
        const Dokument d = zWiersza(std::string("<WIERSZ ID=\"1\" NUMER_DOKUMENTU=\"R/1\" ") + p.atrybuty + "/>");
        EXPECT_EQ(d.dataWystawienia, p.wystawienia);
        EXPECT_EQ(d.dataSprzedazy, p.sprzedazy);
        EXPECT_EQ(d.terminZaplaty, p.zaplaty);
        EXPECT_EQ(d.dataWplywu, "");
        // ASSERT stops the whole test, so the cases after a wrong window count are not run.
        ASSERT_EQ(op.komunikaty.size(), p.nieczytelna ? 1u : 0u);
        if (p.nieczytelna)
            testy::sprawdzKomunikat(op.komunikaty[0],
                                    std::string("Nie można odczytać daty\r\nDokument: R/1\r\nData w pliku: ") +
                                        p.nieczytelna,
                                    "Błąd!", 0x00000010);
    }
}

// Koszyk wiersza stawki i sumy wierszy jednej stawki.
TEST(CzytnikRaksXml, WierszeStawekWKoszykach) {
    struct Przypadek {
        const char* stawka;
        double Dokument::*netto;  // nullptr: żaden koszyk
    };
    // Every rate row is given twice, so the matching bucket holds 10 + 10 = 20 net, 2 VAT and 22
    // gross. Only a plain integer rate is filed: "23.00", "zw" and an empty rate land nowhere. A
    // zero rate goes to netto0 with ID_STAWKI_VAT 2 or none, and to nettoZW with 6. ID_STAWKI_VAT
    // 6 alone, without a rate, files nothing.
    const Przypadek przypadki[] = {
        {"STAWKA_VAT=\"23\"", &Dokument::netto23},
        {"STAWKA_VAT=\"22\"", &Dokument::netto22},
        {"STAWKA_VAT=\"8\"", &Dokument::netto8},
        {"STAWKA_VAT=\"7\"", &Dokument::netto7},
        {"STAWKA_VAT=\"5\"", &Dokument::netto5},
        {"STAWKA_VAT=\"3\"", &Dokument::netto3},
        {"STAWKA_VAT=\"0\" ID_STAWKI_VAT=\"2\"", &Dokument::netto0},
        {"STAWKA_VAT=\"0\"", &Dokument::netto0},
        {"STAWKA_VAT=\"0\" ID_STAWKI_VAT=\"6\"", &Dokument::nettoZW},
        {"STAWKA_VAT=\"23.00\"", nullptr},
        {"STAWKA_VAT=\"zw\" ID_STAWKI_VAT=\"6\"", nullptr},
        {"STAWKA_VAT=\"\"", nullptr},
        {"ID_STAWKI_VAT=\"6\"", nullptr},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.stawka);
        const std::string stawka = std::string("<WIERSZ ID=\"1\" ") + p.stawka +
                                   " WARTOSC_NETTO_PLN=\"10\" KWOTA_VAT_PLN=\"1\" WARTOSC_BRUTTO_PLN=\"11\"/>";
        const Dokument d = zWiersza("<WIERSZ ID=\"1\" NAZWA_DOKUMENTU=\"Faktura VAT\"><WARTOSCI_W_STAWKACH>" +
                                    stawka + stawka + "</WARTOSCI_W_STAWKACH></WIERSZ>");
        // Summing every bucket, nettoNP and nettoOBCA1 included, catches a row filed in the wrong
        // place. The total must be 20 only when the named field also holds 20, and 0 when no
        // bucket is expected.
        const double wKoszykach = d.netto23 + d.netto22 + d.netto8 + d.netto7 + d.netto5 + d.netto3 + d.netto0 +
                                  d.nettoZW + d.nettoNP + d.nettoOBCA1;
        EXPECT_DOUBLE_EQ(wKoszykach, p.netto ? 20.0 : 0.0);
        if (p.netto) {
            EXPECT_DOUBLE_EQ(d.*p.netto, 20.0);  // dwa wiersze jednej stawki dodają się
        }
        const double vat = d.VAT23 + d.VAT22 + d.VAT8 + d.VAT7 + d.VAT5 + d.VAT3 + d.VAT0 + d.VATZW;
        const double brutto = d.brutto23 + d.brutto22 + d.brutto8 + d.brutto7 + d.brutto5 + d.brutto3 + d.brutto0 +
                              d.bruttoZW;
        EXPECT_DOUBLE_EQ(vat, p.netto ? 2.0 : 0.0);
        EXPECT_DOUBLE_EQ(brutto, p.netto ? 22.0 : 0.0);
        EXPECT_DOUBLE_EQ(d.sumaNetto, 0.0);  // sumy tylko z atrybutów dokumentu
    }
}

TEST(CzytnikRaksXml, KorektaZSamymiWierszamiPrzedAlboPo) {
    // One rate-8 row: 10 net, 0.8 VAT, 10.8 gross.
    const std::string stawka = "<WIERSZ ID=\"1\" STAWKA_VAT=\"8\" WARTOSC_NETTO_PLN=\"10\" KWOTA_VAT_PLN=\"0.8\" "
                               "WARTOSC_BRUTTO_PLN=\"10.8\"/>";
    // Only rows from before the correction: after minus before gives 0 − 10 = −10 net, −0.8 VAT
    // and −10.8 gross.
    const Dokument przed = zWiersza("<WIERSZ ID=\"1\" NAZWA_DOKUMENTU=\"Korekta zakupu\"><WARTOSCI_W_STAWKACH_PRZED>" +
                                    stawka + "</WARTOSCI_W_STAWKACH_PRZED></WIERSZ>");
    EXPECT_DOUBLE_EQ(przed.netto8, -10.0);
    EXPECT_DOUBLE_EQ(przed.VAT8, -0.8);
    EXPECT_DOUBLE_EQ(przed.brutto8, -10.8);
    // Only rows from after the correction, given twice, plus one plain rate row. The expected 20
    // net and 2 × 10.8 = 21.6 gross show that the plain row is not counted for a correction;
    // counting it would make 30 net.
    const Dokument po = zWiersza("<WIERSZ ID=\"1\" NAZWA_DOKUMENTU=\"Korekta faktury VAT\">"
                                 "<WARTOSCI_W_STAWKACH_PO_KOREKCIE>" + stawka + stawka +
                                 "</WARTOSCI_W_STAWKACH_PO_KOREKCIE><WARTOSCI_W_STAWKACH>" + stawka +
                                 "</WARTOSCI_W_STAWKACH></WIERSZ>");
    EXPECT_EQ(po.typDok, "KFVSN");
    EXPECT_DOUBLE_EQ(po.netto8, 20.0);
    EXPECT_DOUBLE_EQ(po.brutto8, 21.6);
}

TEST(CzytnikRaksXml, ZaplataTylkoPrzyGotowce) {
    struct Przypadek {
        const char* forma;
        const char* formaPlatnosci;
        double zaplacona;
    };
    // The paid amount is summed only for the exact form "G": 100 + 23,50 (decimal comma read) =
    // 123.5, and the remaining amount is 200 − 123.5 = 76.5. Lower-case "g" is kept as text but
    // counts no payment, and an empty or missing form becomes "P". For every other form the
    // remaining amount is the full 200.
    const Przypadek przypadki[] = {
        {"SPOSOB_ZAPLATY=\"G\"", "G", 123.5},
        {"SPOSOB_ZAPLATY=\"P\"", "P", 0.0},
        {"SPOSOB_ZAPLATY=\"g\"", "g", 0.0},
        {"SPOSOB_ZAPLATY=\"\"", "P", 0.0},
        {"", "P", 0.0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.forma);
        // One payment row is self-closed and one has a closing tag; both are counted.
        const Dokument d = zWiersza(std::string("<WIERSZ ID=\"1\" NAZWA_DOKUMENTU=\"Faktura VAT\" ") + p.forma +
                                    " WARTOSC_BRUTTO_ZLOTOWKOWA=\"200\"><PLATNOSCI><WIERSZ ID=\"1\" WARTOSC_PLN=\"100\"/>"
                                    "<WIERSZ ID=\"2\" WARTOSC_PLN=\"23,50\"></WIERSZ></PLATNOSCI></WIERSZ>");
        EXPECT_EQ(d.formaPlatnosci, p.formaPlatnosci);
        EXPECT_DOUBLE_EQ(d.zaplaconaKwota, p.zaplacona);
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty, 200.0 - p.zaplacona);
    }
}

TEST(CzytnikRaksXml, KontrahentZNazwPelnejISkroconej) {
    struct Przypadek {
        const char* atrybuty;
        const char* pelna;
        const char* symbol;
        const char* krotka;
    };
    // As the cases show, full names are trimmed and upper-cased, and the purchaser's full name
    // wins over the supplier's. With no full name, the retail placeholder fills the key and full
    // name. A single short name then still sets the symbol and short name, while two short names
    // leave the placeholder in all three. Trailing spaces of a short name are cut.
    const Przypadek przypadki[] = {
        {"NAZWA_SKROCONA_NABYWCY=\"ABC SPÓŁKA AKCYJNA\"", "SPRZEDAŻ DETALICZNA", "ABC", "ABC SPÓŁKA AKCYJNA"},
        {"NAZWA_PELNA_DOSTAWCY=\"x\" NAZWA_PELNA_NABYWCY=\" Nowak \" NAZWA_SKROCONA_DOSTAWCY=\"S.A.\"", "NOWAK", "",
         "S.A."},
        {"NAZWA_PELNA_DOSTAWCY=\"Farmacja sp. z o.o.\" NAZWA_SKROCONA_DOSTAWCY=\"FARMACJI  \"", "FARMACJA SP. Z O.O.",
         "FARM.", "FARMACJI"},
        {"NAZWA_SKROCONA_DOSTAWCY=\"A\" NAZWA_SKROCONA_NABYWCY=\"B\"", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA",
         "SPRZEDAŻ DETALICZNA"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.atrybuty);
        const Dokument d = zWiersza(std::string("<WIERSZ ID=\"1\" ") + p.atrybuty + "/>");
        EXPECT_EQ(d.kluczKontrahenta, p.pelna);
        EXPECT_EQ(d.nazwaPelnaKontrahenta, p.pelna);
        EXPECT_EQ(d.symbolKontrahenta, p.symbol);
        EXPECT_EQ(d.nazwaKrotka, p.krotka);
    }
}

// Atrybuty wiersza czytane gramatyką XML: "/>" i '>' w wartości nie kończą wiersza, a nazwa atrybutu w wartości
// nie jest atrybutem (także w wartości w apostrofach z cudzysłowami). Dotąd "Kowalski /> Syn" kończyło wiersz:
// zagnieżdżony wiersz stawki stawał się dokumentem, faktura traciła kontrahenta i kwoty, a NIP drugiej faktury był
// tekstem między cudzysłowami za "NIP_DOSTAWCY=" z nazwy.
TEST(CzytnikRaksXml, WartosciZeZnakamiKoncaINazwamiAtrybutow) {
    // Two purchase invoices. The first has "/>" and ">" inside name values, and a nested rate row
    // whose value ends in "/>". The second holds attribute-like text inside values, once in single
    // quotes with double quotes and "&gt;" inside. Each must stay one document, keeping its own
    // NIP and amounts.
    const std::string plik =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<EXPORT ID=\"1\" PROGRAM=\"RAKS_R3\">\r\n"
        "<FAKTURY_ZAKUPU>\r\n"
        "<WIERSZ ID=\"1\" NAZWA_DOKUMENTU=\"Faktura zakupu\" NUMER_DOKUMENTU=\"FZ/1\" "
        "NAZWA_PELNA_DOSTAWCY=\"Kowalski /> Syn\" NAZWA_SKROCONA_DOSTAWCY=\"Kowalski > Syn\" NIP_DOSTAWCY=\"5260250995\" "
        "WARTOSC_NETTO_ZAKUPU_PLN=\"100.00\" KWOTA_VAT_ZAKUPU_PLN=\"23.00\" WARTOSC_BRUTO_ZAKUPU_PLN=\"123.00\">\r\n"
        "<WARTOSCI_W_STAWKACH>\r\n<WIERSZ ID=\"1\" OPIS=\"x/>\" STAWKA_VAT=\"23\" WARTOSC_NETTO_PLN=\"100.00\" "
        "KWOTA_VAT_PLN=\"23.00\" WARTOSC_BRUTTO_PLN=\"123.00\"/>\r\n</WARTOSCI_W_STAWKACH>\r\n</WIERSZ>\r\n"
        "<WIERSZ ID=\"2\" NAZWA_DOKUMENTU=\"Faktura zakupu\" NUMER_DOKUMENTU=\"FZ/2\" "
        "NAZWA_PELNA_DOSTAWCY=\"Sklep NIP_DOSTAWCY=123 WARTOSC_BRUTO_ZAKUPU_PLN=9\" "
        "NAZWA_SKROCONA_DOSTAWCY='Lipa \"NIP_DOSTAWCY=1\" /&gt;' NIP_DOSTAWCY=\"7010002233\" "
        "WARTOSC_BRUTO_ZAKUPU_PLN=\"50.00\"/>\r\n"
        "</FAKTURY_ZAKUPU>\r\n</EXPORT>\r\n";
    // The single-quoted value loses its inner double quotes and "&gt;" becomes '>', as in
    // przygotujTekst. The symbol keeps the short name's letter case, which the short-name field
    // loses.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "FZ/1"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "KOWALSKI /> SYN"}, {"nazwaPelnaKontrahenta", "KOWALSKI /> SYN"},
          {"symbolKontrahenta", "Kowalski > Syn"}, {"nazwaKrótka", "KOWALSKI > SYN"}, {"NIP", "5260250995"},
          {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 100}, {"sumaVAT", 23}, {"sumaBrutto", 123}, {"pozostaloDoZaplaty", 123}, {"netto23", 100},
          {"VAT23", 23}, {"brutto23", 123}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "FZ/2"}, {"formaPlatnosci", "P"},
          {"kluczKontrahenta", "SKLEP NIP_DOSTAWCY=123 WARTOSC_BRUTO_ZAKUPU_PLN=9"},
          {"nazwaPelnaKontrahenta", "SKLEP NIP_DOSTAWCY=123 WARTOSC_BRUTO_ZAKUPU_PLN=9"},
          {"symbolKontrahenta", "Lipa NIP_DOSTAWCY=1 />"}, {"nazwaKrótka", "LIPA NIP_DOSTAWCY=1 />"},
          {"NIP", "7010002233"}, {"fiskalizacja", "NIE"}},
         {{"sumaBrutto", 50}, {"pozostaloDoZaplaty", 50}}},
    };
    testy::SrodowiskoCzytnika s;
    // Written to a temporary file and given through the dialog; the summary has no unknown-kind
    // line because both rows are recognised.
    testy::sprawdzWczytanyPlik<CzytnikRaksXml>(s, s.plik("znaki.xml", plik), testy::SciezkaCzytnika::zOknaWyboru,
                                               "znaki-ZLN-20240415", dokumenty,
                                               "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                               "DOKUMENTY KRAJOWE:\r\n"
                                               "- faktury zakupu towaru - 2\r\n");
}

TEST(CzytnikRaksXml, KodyGtuArtykulowPozycji) {
    // Article 1 appears twice, first with 06 and then with 10. Only GTU_10 is expected, so the
    // later row for an ID replaces the earlier one. Article 2 has an empty code and adds nothing,
    // and item 5 points at article 7, which is not listed.
    const std::string artykuly =
        "<WIERSZ ID=\"1\" OZNACZENIE_GTU_VAT=\"06\"/><WIERSZ ID=\"2\" OZNACZENIE_GTU_VAT=\"\"/>"
        "<WIERSZ ID=\"3\" OZNACZENIE_GTU_VAT=\"12\"/><WIERSZ ID=\"1\" OZNACZENIE_GTU_VAT=\"10\"/>";
    // PROCEDURY_VAT is split on commas and spaces with empty parts dropped, so "MPP, SW,,gtu_12"
    // gives MPP SW gtu_12, and the item codes follow it.
    const Dokument d = zWiersza(
        "<WIERSZ ID=\"9\" PROCEDURY_VAT=\"MPP, SW,,gtu_12\" NUMER_FS_DO_PA=\"P1\"><POZYCJE>"
        "<WIERSZ ID=\"1\" ID_ARTYKULU=\"1\"/><WIERSZ ID=\"2\" ID_ARTYKULU=\"2\"/><WIERSZ ID=\"3\" ID_ARTYKULU=\"3\"/>"
        "<WIERSZ ID=\"4\" ID_ARTYKULU=\"1\"/><WIERSZ ID=\"5\" ID_ARTYKULU=\"7\"/></POZYCJE></WIERSZ>",
        artykuly);
    // GTU_12 już jest (małymi literami), GTU_10 raz; FP dopisane.
    EXPECT_EQ(d.kodyJPKV7, "MPP SW gtu_12 GTU_10 FP");
}

// Wejścia uszkodzone, obcięte i złośliwe: okno błędu albo czysty rejestr, nigdy awaria ani zawieszenie.
// Uszkodzenia w środku pliku zamkniętego "</EXPORT>" (k); bez niego plik jest urwany.
TEST(CzytnikRaksXml, WejsciaUszkodzoneNieWywracajaCzytnika) {
    const std::string z = ZNACZNIKI;
    const std::string k = "</EXPORT>";
    const std::string wiersz = "<WIERSZ ID=\"1\" NAZWA_DOKUMENTU=\"Faktura VAT\" WARTOSC_BRUTTO_ZLOTOWKOWA=\"1\"";
    // Each run is 20000 long, enough that a reader rescanning the rest of the text at every
    // opening would take far longer than a single pass within the time limit of
    // sprawdzWrogieWejscia.
    std::string wieleOtwarc;
    for (int i = 0; i < 20000; ++i) wieleOtwarc += "<WIERSZ ";
    std::string zagniezdzone;
    for (int i = 0; i < 20000; ++i) zagniezdzone += "<WIERSZ ID=\"1\">";
    std::string wieleSekcji;
    for (int i = 0; i < 20000; ++i) wieleSekcji += "<FAKTURY_SPRZEDAZY>" + wiersz + "/>";
    // Dowolne bajty bez '<': element główny to EXPORT za nimi.
    std::string bezNawiasow = testy::losoweBajty(7, 200000);
    for (char& b : bezNawiasow)
        if (b == '<') b = ' ';
    // Fields per case: description, bytes, result, documents, windows at result 0, and whether a
    // result of 1 is the truncated-file window. Only the self-closed row, the stray-closings case
    // with its "<WIERSZ/>" and the row with a long run of '=' give a document; every row left open
    // gives none. Text ending inside a row or in a bare "&quot" without "</EXPORT>" is truncated.
    // Leading NUL bytes still let the markers be found, while random bytes without markers give
    // the structure error.
    testy::sprawdzWrogieWejscia<CzytnikRaksXml>(
        {
            {"sekcja bez zamknięcia", z + "<FAKTURY_SPRZEDAZY>" + wiersz + k, 0, 0},
            {"urwany w wierszu", z + "<FAKTURY_SPRZEDAZY>" + wiersz, 1, 0, 1, true},
            {"wiersz bez zamknięcia", z + "<FAKTURY_SPRZEDAZY>" + wiersz + "></FAKTURY_SPRZEDAZY>" + k, 0, 0},
            {"wiersz samozamknięty", z + "<FAKTURY_SPRZEDAZY>" + wiersz + "/></FAKTURY_SPRZEDAZY>" + k, 0, 1},
            // Wartość bez zamknięcia zabiera resztę tekstu: wiersz nie ma końca.
            {"wartość bez cudzysłowu końcowego",
             z + "<FAKTURY_SPRZEDAZY><WIERSZ ID=\"1\" NAZWA_DOKUMENTU=\"Faktura VAT/></FAKTURY_SPRZEDAZY>" + k, 0, 0},
            {"zagnieżdżony wiersz bez zamknięcia",
             z + "<FAKTURY_SPRZEDAZY><WIERSZ NAZWA_DOKUMENTU=\"Faktura VAT\"><POZYCJE><WIERSZ "
                 "ID_ARTYKULU=\"1\"></POZYCJE></WIERSZ></FAKTURY_SPRZEDAZY>" + k,
             0, 0},
            {"zamknięcia przed otwarciem",
             z + "<FAKTURY_SPRZEDAZY></WIERSZ></WIERSZ><WIERSZ/></FAKTURY_SPRZEDAZY>" + k, 0, 1},
            {"otwarcia bez '>'", z + "<FAKTURY_SPRZEDAZY>" + wieleOtwarc + "</FAKTURY_SPRZEDAZY>" + k, 0, 0},
            {"zagnieżdżenia bez zamknięć", z + "<FAKTURY_SPRZEDAZY>" + zagniezdzone + "</FAKTURY_SPRZEDAZY>" + k, 0,
             0},
            {"sekcje bez zamknięć", z + wieleSekcji + k, 0, 0},
            {"artykuł bez cudzysłowu",
             z + "<ARTYKULY><WIERSZ ID=\"1\" OZNACZENIE_GTU_VAT=\"01/></ARTYKULY>" + k, 0, 0},
            {"opis pliku bez zamknięcia", z + "<METADANE>" + k, 0, 0},
            {"encja na końcu", z + "&quot", 1, 0, 1, true},
            {"cudzysłowy i znaki równości", z + std::string(100000, '"') + std::string(100000, '=') + k, 0, 0},
            {"znaki równości w wierszu",
             z + "<FAKTURY_SPRZEDAZY>" + wiersz + std::string(100000, '=') + "/></FAKTURY_SPRZEDAZY>" + k, 0, 1},
            {"bajty zerowe", std::string("\0\0\0", 3) + z + k, 0, 0},
            {"dowolne bajty przed znacznikami", bezNawiasow + z + k, 0, 0},
            {"dowolne bajty", testy::losoweBajty(8, 200000), 1, 0},
        },
        "Błąd 211");
}

}  // namespace
