/*
 * Tests for the CzytnikVertoXml reader, which turns Verto XML exports into a document list.
 * Whole-file checks go through testy::SrodowiskoCzytnika, which records file dialogs and messages
 * in s.op and collects documents in s.lista. The fixture file is also loaded along the file-dialog
 * path. Per-document checks call the reader's static parsers for sales invoices, sales corrections
 * and purchases directly on the inner content of one "dio" element, skipping file opening and
 * grouping. The final tests cover text cleaning, grosz-level zero checks, grouping order and
 * hostile input.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "readers/verto/czytnik_verto_xml.h"
#include "readers/xml/encje_xml.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

// Wraps elements in a "rejestr" root after the empty documentInternalNumber and documentDate
// markers, so the whole-file load passes its structure check.
std::string plikVerto(const std::string& elementy) {
    return "<rejestr><documentInternalNumber/><documentDate/>" + elementy + "</rejestr>";
}

// Loads the text as "verto.xml" through a fresh environment and records a test failure unless the
// load returns 0. The list is still returned, so later checks run either way.
ListaDokumentow wczytaj(const std::string& tresc) {
    testy::SrodowiskoCzytnika s;
    EXPECT_EQ(s.wczytaj<CzytnikVertoXml>(s.plik("verto.xml", tresc)), 0);
    return s.lista;
}

// Produces one "typDok numerDok" string per document of the unpacked list, in list order, so the
// grouping tests can compare type and number sequences.
std::vector<std::string> rodzaje(const ListaDokumentow& lista) {
    std::vector<std::string> wynik;
    for (const Dokument& d : testy::rozpakowane(lista)) wynik.push_back(d.typDok + " " + d.numerDok);
    return wynik;
}

// Parses the text as the content of one sales "dio" into a document from utworzDokument; the load
// counters are local and thrown away.
Dokument sprzedaz(const std::string& dio) {
    LicznikiWczytania liczniki;
    Dokument d = utworzDokument();
    CzytnikVertoXml::odczytajFaktureSprzedazy(dio, d, liczniki);
    return d;
}

// Same as sprzedaz, but through the sales-correction parser.
Dokument korekta(const std::string& dio) {
    LicznikiWczytania liczniki;
    Dokument d = utworzDokument();
    CzytnikVertoXml::odczytajKorekteSprzedazy(dio, d, liczniki);
    return d;
}

// Same as sprzedaz, but through the purchase parser.
Dokument zakup(const std::string& dio) {
    LicznikiWczytania liczniki;
    Dokument d = utworzDokument();
    CzytnikVertoXml::odczytajDokumentZakupu(dio, d, liczniki);
    return d;
}

// Builds one vatSummary element with code, net, VAT and gross; the values go in verbatim, so
// callers can pass codes with spaces or negative amounts.
std::string podsumowanie(const std::string& kod, const std::string& netto, const std::string& vat,
                         const std::string& brutto) {
    return "<vatSummary><code>" + kod + "</code><netValue>" + netto + "</netValue><vatValue>" + vat +
           "</vatValue><grossValue>" + brutto + "</grossValue></vatSummary>";
}

// BOM, prefiks "tns:", deklaracje przestrzeni nazw; w pliku zakup, sprzedaż, korekta, zakup w EUR,
// sprzedaż w EUR i korekta zakupu (pominięta). Na liście sprzedaż, korekty, zakupy.
TEST(CzytnikVertoXml, PlikZeSprzedazaKorektaIZakupami) {
    // Expected documents in list order: sales first, then corrections, then purchases. The EUR
    // sale at rate 4 gives netto23 400 = 100 × 4. The EUR purchase gives netto8 80.4 = 20.1 × 4,
    // VAT8 6.4 = 1.6 × 4 and nettoNP 200 = 50 × 4, so sumaNetto is 280.4. The first sale's gross
    // of 173 is 123 plus the 50 exempt.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FV/1/2024"}, {"dataWystawienia", "20240402"},
          {"dataSprzedazy", "20240401"}, {"dataWplywu", "20240402"}, {"terminZaplaty", "20240416"},
          {"formaPlatnosci", "przelew"},
          {"kluczKontrahenta", "PRZEDSIĘBIORSTWO HANDLOWE & USŁUGOWE SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"nazwaPelnaKontrahenta", "PRZEDSIĘBIORSTWO HANDLOWE & USŁUGOWE SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"symbolKontrahenta", "K001"}, {"nazwaKrótka", "PRZEDSIĘBIORSTWO HANDLOWE & USŁUGOWE"},
          {"ulicaKontrahenta", "DŁUGA"}, {"nrBudynkuKontrahenta", "12A"}, {"nrLokaluKontrahenta", "3B"},
          {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Poznań"}, {"krajKontrahenta", "PL"},
          {"NIP", "7792345678"}, {"fiskalizacja", "NIE"}},
         {{"netto23", 100}, {"VAT23", 23}, {"brutto23", 123}, {"nettoZW", 50}, {"bruttoZW", 50}, {"sumaNetto", 150},
          {"sumaVAT", 23}, {"sumaBrutto", 173}, {"pozostaloDoZaplaty", 173}}},
        {{{"rodzTrans", "ZAGR"}, {"typDok", "FVSWALOPL"}, {"numerDok", "FV/2/2024"}, {"dataWystawienia", "20240403"},
          {"dataSprzedazy", "20240403"}, {"dataWplywu", "20240403"}, {"terminZaplaty", "20240417"},
          {"formaPlatnosci", "przelew"}, {"kluczKontrahenta", "BERLIN HANDEL GMBH"},
          {"nazwaPelnaKontrahenta", "BERLIN HANDEL GMBH"}, {"symbolKontrahenta", "K002"},
          {"nazwaKrótka", "BERLIN HANDEL GMBH"}, {"ulicaKontrahenta", "Hauptstraße 5"}, {"kodPocztowy", "10115"},
          {"miastoKontrahenta", "Berlin"}, {"krajKontrahenta", "DE"}, {"NIP", "DE123456789"},
          {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
         {{"kursWaluty", 4}, {"netto23", 400}, {"VAT23", 92}, {"brutto23", 492}, {"sumaNetto", 400}, {"sumaVAT", 92},
          {"sumaBrutto", 492}, {"pozostaloDoZaplaty", 492}, {"netto23_WWalucie", 100}, {"VAT23_WWalucie", 23},
          {"brutto23_WWalucie", 123}, {"sumaNetto_WWalucie", 100}, {"sumaVAT_WWalucie", 23},
          {"sumaBrutto_WWalucie", 123}, {"pozostaloDoZaplaty_WWalucie", 123}}},
        // Pozycja ze stawką 23 (procent zamiast ułamka) bez flag podsumowań: pominięta.
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSF"}, {"numerDok", "KOR/1/2024"}, {"dataWystawienia", "20240405"},
          {"dataSprzedazy", "20240405"}, {"dataWplywu", "20240405"}, {"terminZaplaty", "20240419"},
          {"formaPlatnosci", "gotówka"}, {"kluczKontrahenta", "JAN KOWALSKI"},
          {"nazwaPelnaKontrahenta", "JAN KOWALSKI"}, {"symbolKontrahenta", "K003"}, {"nazwaKrótka", "JAN KOWALSKI"},
          {"ulicaKontrahenta", "ul. Polna"}, {"nrBudynkuKontrahenta", "12"}, {"nrLokaluKontrahenta", "3"},
          {"kodPocztowy", "61-001"}, {"miastoKontrahenta", "Poznań"}, {"krajKontrahenta", "PL"},
          {"fiskalizacja", "TAK"}, {"nrDokKorygowanego", "FV/1/2024"}, {"dataDokKorygowanego", "20240402"}},
         {{"netto23", -100}, {"VAT23", -23}, {"brutto23", -123}, {"sumaNetto", -100}, {"sumaVAT", -23},
          {"sumaBrutto", -123}, {"pozostaloDoZaplaty", -123}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVZK"}, {"numerDok", "FZ/77/2024"}, {"dataWystawienia", "20240404"},
          {"dataSprzedazy", "20240404"}, {"dataWplywu", "20240404"}, {"terminZaplaty", "20240418"},
          {"formaPlatnosci", "przelew"}, {"kluczKontrahenta", "HURTOWNIA FARMACEUTYCZNA CEFARM S.A."},
          {"nazwaPelnaKontrahenta", "HURTOWNIA FARMACEUTYCZNA CEFARM S.A."},
          {"symbolKontrahenta", "HURT. FARMACEUTYCZNA CEFARM"}, {"nazwaKrótka", "HURT. FARMACEUTYCZNA CEFARM"},
          {"ulicaKontrahenta", "Polna"}, {"nrBudynkuKontrahenta", "12 4"}, {"kodPocztowy", "60-100"},
          {"miastoKontrahenta", "Poznań"}, {"krajKontrahenta", "PL"}, {"NIP", "7781234567"}, {"fiskalizacja", "NIE"}},
         {{"netto23", 100}, {"VAT23", 23}, {"brutto23", 123}, {"netto0", 20}, {"brutto0", 20}, {"sumaNetto", 120},
          {"sumaVAT", 23}, {"sumaBrutto", 143}, {"pozostaloDoZaplaty", 143}}},
        // Pozycje w EUR: VAT 8% każdej pozycji do groszy (0,80 + 0,80), NP bez VAT; do zapłaty netto.
        {{{"rodzTrans", "ZAGR"}, {"typDok", "FVZWAL"}, {"numerDok", "INV-2024-55"}, {"dataWystawienia", "20240406"},
          {"dataSprzedazy", "20240405"}, {"dataWplywu", "20240406"}, {"terminZaplaty", "20240506"},
          {"formaPlatnosci", "przelew"}, {"kluczKontrahenta", "LIEFERANT GMBH"},
          {"nazwaPelnaKontrahenta", "LIEFERANT GMBH"}, {"symbolKontrahenta", "LIEFERANT GMBH"},
          {"nazwaKrótka", "LIEFERANT GMBH"}, {"ulicaKontrahenta", "Industriestraße 1"}, {"kodPocztowy", "80331"},
          {"miastoKontrahenta", "München"}, {"krajKontrahenta", "DE"}, {"NIP", "DE987654321"},
          {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
         {{"kursWaluty", 4}, {"netto8", 80.4}, {"VAT8", 6.4}, {"brutto8", 86.8}, {"nettoNP", 200}, {"bruttoNP", 200},
          {"sumaNetto", 280.4}, {"sumaVAT", 6.4}, {"sumaBrutto", 286.8}, {"pozostaloDoZaplaty", 280.4},
          {"netto8_WWalucie", 20.1}, {"VAT8_WWalucie", 1.6}, {"brutto8_WWalucie", 21.7}, {"nettoNP_WWalucie", 50},
          {"bruttoNP_WWalucie", 50}, {"sumaNetto_WWalucie", 70.1}, {"sumaVAT_WWalucie", 1.6},
          {"sumaBrutto_WWalucie", 71.7}, {"pozostaloDoZaplaty_WWalucie", 70.1}}},
    };
    // The fixture is read from KATALOG_FIKSTUR through the file-dialog path, and the whole summary
    // message is compared, including the count of skipped purchase corrections.
    testy::SrodowiskoCzytnika s;
    testy::sprawdzWczytanyPlik<CzytnikVertoXml>(
        s, std::string(KATALOG_FIKSTUR) + "/verto/verto.xml", testy::SciezkaCzytnika::zOknaWyboru,
        "verto-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury zakupu kosztowe - 1\r\n"
        "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
        "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne opodatkowane w PL - 1\r\n"
        "- faktury zakupu zagraniczne - 1\r\n"
        "\r\n"
        "Dokumenty pominięte (korekty zakupu): 1\r\n");
    // Exactly one file dialog must have been opened for this load.
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    // The length 38 is needed because the filter holds NUL separators: 12 + 6 + 16 + 4 covers the
    // four parts with their NULs, including the final one. Built from a plain C string, it would
    // stop at the first NUL.
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
}

// Each case must fail with the structure message and title "Błąd 347": the empty file, a file
// missing one marker, a file whose first marker name differs only in letter case, and a file with
// both markers but no root.
TEST(CzytnikVertoXml, BrakZnacznikaDajeBlad347) {
    const std::string przypadki[] = {
        "",
        "<dio><documentDate>1</documentDate></dio>",
        "<dio><documentInternalNumber>1</documentInternalNumber></dio>",
        "<documentInternalNumber>1</documentInternalNumber><documentDate>1</documentDate>",
        "<DIO><documentinternalnumber/><documentDate/></DIO>",
    };
    // sprawdzBladBudowy runs the reader on each text and checks both the message body and the
    // title.
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikVertoXml>(tresc, "Plik ma nieprawidłową strukturę!\r\n", "Błąd 347");
}

// Covers cancelling the file dialog and choosing a path that does not exist; the filter and
// default extension must match the main test.
TEST(CzytnikVertoXml, AnulowanieINieistniejacyPlik) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikVertoXml>(
        std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38), "xml", "nie_ma.xml",
        "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

// Cases pair raw text with the expected output of oczyscTekst. Tag prefixes are dropped in either
// case. When xmlns is present, the whole attribute list goes, and with no closing bracket it is
// cut to the end. Quotes around attribute values are removed. CRLF and lone LF are removed, but a
// lone CR is kept. Semicolons, double quotes, the two high bytes and a bare ampersand are removed,
// as are trailing NULs.
TEST(CzytnikVertoXml, Czyszczenie) {
    const std::pair<std::string, std::string> tekstyPliku[] = {
        // Tekst jest już w Windows-1250 (przekodowany przy otwarciu).
        {"Poznań Ň €\xA0÷°", "Poznań Ň €\xA0÷°"},
        {"<tns:dio xmlns:tns=\"u\" id=\"1\">", "<dio>"},
        {"<dio id=\"1\">", "<dio id=1>"},
        {"<TNS:a> xmlns bez nawiasu", "<a>"},
        {"a\r\nb\nc\rd;e\"f\x84g\x94h&i", "abc\rdefghi"},
        {std::string("a\0\0", 3), "a"},
    };
    // The input is streamed on failure, so the failing case shows in the output.
    for (const auto& [wejscie, wynik] : tekstyPliku) EXPECT_EQ(CzytnikVertoXml::oczyscTekst(wejscie), wynik) << wejscie;

    // Encje: zdekodowane w wartości elementu, nie usunięte.
    const std::pair<std::string, std::string> wartosci[] = {
        {"A&amp;B", "A&B"}, {"A&AMP;B", "A&B"}, {"A&lt;B&gt;", "A<B>"}, {"O&apos;N", "O'N"},
        {"A&quot;B", "AB"},
    };
    // Entities inside element text are decoded without regard to case. &quot; yields nothing,
    // because quote characters are removed.
    for (const auto& [zawartosc, tekst] : wartosci)
        EXPECT_EQ(tekstElementuXml(CzytnikVertoXml::oczyscTekst("<x>" + zawartosc + "</x>"), "x"), tekst) << zawartosc;
}

// Droga kwot i rodzaj faktury sprzedaży po walucie i kursie.
TEST(CzytnikVertoXml, FakturaSprzedazyWalutaIKurs) {
    // One row per sales text: the expected transaction kind, currency, document type and rate,
    // plus PLN and currency amounts for the 23% basket and the totals.
    struct Przypadek {
        std::string dio;
        const char* rodzTrans;
        const char* waluta;
        const char* typDok;
        double kurs, netto23, brutto23, brutto23WWalucie, sumaBrutto, sumaBruttoWWalucie;
    };
    // The same 23% summary (100 net, 23 VAT, 123 gross) is reused, so each row differs only in its
    // currency and rate elements.
    const std::string suma23 = podsumowanie("23 %", "100", "23", "123");
    const std::string eur4 = "<currency>EUR</currency><currencyRate>4</currencyRate>";
    // PLN, or no currency, keeps the rate but leaves amounts unconverted and KRJ. "4,0" is read as
    // 4, giving 400 and 492 in PLN and 123 in EUR. EUR at rate 1.0 and EUR without a rate leave
    // the type empty and nothing in the currency fields. A lowercase "pln" is treated as foreign.
    // For foreign rows, ZW gives FVSWALNP, 0% gives FVSWALZEROP and NP an empty type, with the
    // total of 4 = 1 × 4.
    const Przypadek przypadki[] = {
        {"<currency>PLN</currency><currencyRate>4.5</currencyRate>" + suma23, "KRJ", "", "FVSF", 4.5, 100, 123, 0,
         123, 0},
        {"<currencyRate>4.5</currencyRate>" + suma23, "KRJ", "", "FVSF", 4.5, 100, 123, 0, 123, 0},
        {"<currency>EUR</currency><currencyRate>4,0</currencyRate>" + suma23, "ZAGR", "EUR", "FVSWALOPL", 4, 400,
         492, 123, 492, 123},
        {"<currency>EUR</currency><currencyRate>1.0</currencyRate>" + suma23, "ZAGR", "EUR", "", 1, 100, 123, 0, 123,
         0},
        {"<currency>EUR</currency>" + suma23, "ZAGR", "EUR", "", 0, 0, 0, 0, 0, 0},
        {"<currency>pln</currency><currencyRate>2</currencyRate>" + suma23, "ZAGR", "pln", "FVSWALOPL", 2, 200, 246,
         123, 246, 123},
        {eur4 + podsumowanie("NP", "1", "0", "1"), "ZAGR", "EUR", "", 4, 0, 0, 0, 4, 1},
        {eur4 + podsumowanie("ZW", "1", "0", "1"), "ZAGR", "EUR", "FVSWALNP", 4, 0, 0, 0, 4, 1},
        {eur4 + podsumowanie("0%", "1", "0", "1"), "ZAGR", "EUR", "FVSWALZEROP", 4, 0, 0, 0, 4, 1},
    };
    // SCOPED_TRACE labels each failure with the input text, since all rows share one loop.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.dio);
        const Dokument d = sprzedaz(p.dio);
        EXPECT_EQ(d.rodzTrans, p.rodzTrans);
        EXPECT_EQ(d.waluta, p.waluta);
        EXPECT_EQ(d.typDok, p.typDok);
        EXPECT_DOUBLE_EQ(d.kursWaluty, p.kurs);
        EXPECT_DOUBLE_EQ(d.netto23, p.netto23);
        EXPECT_DOUBLE_EQ(d.brutto23, p.brutto23);
        EXPECT_DOUBLE_EQ(d.brutto23_WWalucie, p.brutto23WWalucie);
        EXPECT_DOUBLE_EQ(d.sumaBrutto, p.sumaBrutto);
        // For every sales row, the amount left to pay equals the gross total, in PLN and in
        // currency.
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty, p.sumaBrutto);
        EXPECT_DOUBLE_EQ(d.sumaBrutto_WWalucie, p.sumaBruttoWWalucie);
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty_WWalucie, p.sumaBruttoWWalucie);
    }
}

// Kody podsumowań: dokładne stawki, potem słowa NP i ZW gdziekolwiek; reszta pominięta.
TEST(CzytnikVertoXml, KodyStawekPodsumowan) {
    // Pointer-to-member fields let one loop check a different net basket per code.
    struct Przypadek {
        const char* kod;
        double Dokument::*netto;  // nullptr: pominięte
    };
    // Exact rate codes are accepted with surrounding spaces ("  8 % "). ZW and NP are recognised
    // in forms such as "Z.W.", "zwolniony" and "nie podlega". A bare "23" without a percent sign,
    // or an empty code, puts nothing anywhere.
    const Przypadek przypadki[] = {
        {"23%", &Dokument::netto23}, {"22%", &Dokument::netto22}, {" 8 % ", &Dokument::netto8},
        {"7%", &Dokument::netto7},   {"5%", &Dokument::netto5},   {"3%", &Dokument::netto3},
        {"0%", &Dokument::netto0},   {"zw", &Dokument::nettoZW},  {"Z.W.", &Dokument::nettoZW},
        {"zwolniony", &Dokument::nettoZW}, {"np", &Dokument::nettoNP}, {"N.P.", &Dokument::nettoNP},
        {"nie podlega", &Dokument::nettoNP}, {"23", nullptr}, {"", nullptr},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kod);
        // Two identical summaries of 10 net are added together, so a recognised code yields 20 in
        // its basket and in sumaNetto.
        const Dokument d = sprzedaz(podsumowanie(p.kod, "10", "1", "11") + podsumowanie(p.kod, "10", "1", "11"));
        EXPECT_DOUBLE_EQ(d.sumaNetto, p.netto ? 20.0 : 0.0);
        if (p.netto) {
            EXPECT_DOUBLE_EQ(d.*p.netto, 20.0);
        }
    }
}

TEST(CzytnikVertoXml, KontrahentDatyIFiskalizacjaSprzedazy) {
    // One row per street case: street text, house number element and the three expected address
    // fields.
    struct Ulica {
        const char* ulica;
        const char* numerDomu;
        const char* wynik[3];  // ulica, budynek, lokal
    };
    // An uppercase "UL. " prefix is stripped but a lowercase "ul. " is kept. A slash splits
    // building and flat, and with no slash the house number element becomes the building. For
    // "Długa 5/2/1" with "B", the parts after the first slash join into flat "21" and the building
    // becomes "5 B".
    const Ulica ulice[] = {
        {"UL. DŁUGA 12A/3B", "", {"DŁUGA", "12A", "3B"}},
        {"ul. Długa 12/3", "", {"ul. Długa", "12", "3"}},
        {"Długa 5", "", {"Długa 5", "", ""}},
        {"Długa 5", "7", {"Długa 5", "7", ""}},
        {"Długa 5/2/1", "B", {"Długa", "5 B", "21"}},
        {"", "", {"", "", ""}},
    };
    for (const Ulica& u : ulice) {
        const Dokument d = sprzedaz(std::string("<customerStreet>") + u.ulica +
                                    "</customerStreet><customerHouseNumber>" + u.numerDomu + "</customerHouseNumber>");
        EXPECT_EQ(d.ulicaKontrahenta, u.wynik[0]) << u.ulica;
        EXPECT_EQ(d.nrBudynkuKontrahenta, u.wynik[1]) << u.ulica;
        EXPECT_EQ(d.nrLokaluKontrahenta, u.wynik[2]) << u.ulica;
    }

    // A full name of one character after trimming is replaced by "SPRZEDAŻ DETALICZNA" in the key,
    // full name and short name, while the symbol still comes from customerNumber.
    const Dokument jedenZnak = sprzedaz("<customerFullName> a </customerFullName><customerNumber>K9</customerNumber>");
    EXPECT_EQ(jedenZnak.kluczKontrahenta, "SPRZEDAŻ DETALICZNA");
    EXPECT_EQ(jedenZnak.nazwaPelnaKontrahenta, "SPRZEDAŻ DETALICZNA");
    EXPECT_EQ(jedenZnak.nazwaKrotka, "SPRZEDAŻ DETALICZNA");
    EXPECT_EQ(jedenZnak.symbolKontrahenta, "K9");
    // The full name is uppercased with spaces reduced as shown. The short name also turns
    // "HURTOWNIA" into "HURT." and drops quotes and "S.A.".
    const Dokument farmacja = sprzedaz("<customerFullName>Hurtownia  Farmacji   \"Zdrowie\" s.a.</customerFullName>");
    EXPECT_EQ(farmacja.nazwaPelnaKontrahenta, "HURTOWNIA FARMACJI  \"ZDROWIE\" S.A.");
    EXPECT_EQ(farmacja.nazwaKrotka, "HURT. FARMACJI ZDROWIE");

    // An ISO timestamp gives the issue date from its date part only. Sale and receipt dates fall
    // back to the issue date when no separate elements are present.
    const Dokument daty = sprzedaz("<documentDate>2024-04-02T10:20:30</documentDate><dueDate>2024/4/9</dueDate>");
    EXPECT_EQ(daty.dataWystawienia, "20240402");
    EXPECT_EQ(daty.dataSprzedazy, "20240402");
    EXPECT_EQ(daty.dataWplywu, "20240402");
    EXPECT_EQ(daty.terminZaplaty, "20240409");  // rok pierwszy, dotąd same cyfry "202449"

    // Fiscal flag and document type are checked together, because they come from different
    // elements.
    struct Fiskalizacja {
        const char* elementy;
        const char* fiskalizacja;
        const char* typDok;
    };
    // isBaseOnReceipt true gives TAK unless fiscalStatus says "Niefiskalny"; only that status
    // gives type FVSN. A "tak" status with isBaseOnReceipt False gives NIE. "zafiskalizowany"
    // gives TAK, and an empty or unknown status gives NIE with type FVSF.
    const Fiskalizacja przypadki[] = {
        {"", "NIE", "FVSF"},
        {"<isBaseOnReceipt>true</isBaseOnReceipt>", "TAK", "FVSF"},
        {"<isBaseOnReceipt>False</isBaseOnReceipt><fiscalStatus>tak</fiscalStatus>", "NIE", "FVSF"},
        {"<fiscalStatus>Niefiskalny</fiscalStatus><isBaseOnReceipt>true</isBaseOnReceipt>", "NIE", "FVSN"},
        {"<fiscalStatus>zafiskalizowany</fiscalStatus>", "TAK", "FVSF"},
        {"<fiscalStatus>inny</fiscalStatus>", "NIE", "FVSF"},
    };
    for (const Fiskalizacja& f : przypadki) {
        const Dokument d = sprzedaz(f.elementy);
        EXPECT_EQ(d.fiskalizacja, f.fiskalizacja) << f.elementy;
        EXPECT_EQ(d.typDok, f.typDok) << f.elementy;
    }
}

// Korekta: kwoty z różnic pozycji, stawka spoza listy według flag podsumowań, kontrahent z miejsca dostawy.
TEST(CzytnikVertoXml, KorektaSprzedazy) {
    // Each row lists summary codes that act only as flags, the item's "vat" element, and the
    // basket expected to hold the item's gross.
    struct Przypadek {
        std::vector<std::string> kody;  // kody podsumowań
        std::string vat;                // element "vat" pozycji albo nic
        double Dokument::*brutto;       // nullptr: pozycja pominięta
    };
    // A fraction such as 0.23 picks its basket, but "23" is skipped. With ZW flags and no "vat",
    // the item goes to the 0 basket. A rate off the list (0.19) goes to 0 when a "0%" flag is
    // present, even next to ZW. It goes to NP or ZW when those flags are given, and is skipped for
    // a spaced "0 %" alone.
    const Przypadek przypadki[] = {
        {{"23%"}, "<vat>0.23</vat>", &Dokument::brutto23},
        {{"23%"}, "<vat>23</vat>", nullptr},
        {{"ZW"}, "", &Dokument::brutto0},
        {{"0%", "ZW"}, "<vat>0.19</vat>", &Dokument::brutto0},
        {{"0 %"}, "<vat>0.19</vat>", nullptr},
        {{"NP"}, "<vat>0.19</vat>", &Dokument::bruttoNP},
        {{"zwolnione"}, "<vat>0.19</vat>", &Dokument::bruttoZW},
        {{}, "<vat>0.08</vat>", &Dokument::brutto8},
        {{}, "<vat>0.22</vat>", &Dokument::brutto22},
        {{}, "<vat>0.07</vat>", &Dokument::brutto7},
        {{}, "<vat>0.05</vat>", &Dokument::brutto5},
        {{}, "<vat>0.03</vat>", &Dokument::brutto3},
    };
    for (const Przypadek& p : przypadki) {
        // An empty saleDate and an empty documentSrcNumber are always present, so each text looks
        // like a correction.
        std::string dio = "<saleDate/><documentSrcNumber></documentSrcNumber>";
        // The summaries carry only a code, without amounts, so any sum comes from the item
        // differences.
        for (const std::string& kod : p.kody) dio += "<vatSummary><code>" + kod + "</code></vatSummary>";
        dio += "<saleDocumentItem>" + p.vat +
               "<netValueDifference>-100</netValueDifference><vatQuotaDifference>-23</vatQuotaDifference>"
               "<grossValueDifference>-123</grossValueDifference></saleDocumentItem>";
        SCOPED_TRACE(dio);
        const Dokument d = korekta(dio);
        // A skipped item leaves both totals at zero rather than partial values.
        EXPECT_DOUBLE_EQ(d.sumaBrutto, p.brutto ? -123.0 : 0.0);
        EXPECT_DOUBLE_EQ(d.sumaNetto, p.brutto ? -100.0 : 0.0);
        if (p.brutto) {
            EXPECT_DOUBLE_EQ(d.*p.brutto, -123.0);
        }
        EXPECT_EQ(d.typDok, "KFVSF");
    }

    // W EUR do koszyka w walucie; bez miejsca dostawy sprzedaż detaliczna; odwołanie zawsze wypełnione.
    const Dokument w = korekta(
        "<currencyCode>EUR</currencyCode><currencyRate>4</currencyRate><fiscalStatus>nie</fiscalStatus>"
        "<documentSrcNumber>FV/9</documentSrcNumber><documentSrcDate>2024-03-01T00:00</documentSrcDate>"
        "<currency>PLN</currency><saleDocumentItem><vat>0.23</vat><netValueDifference>-100</netValueDifference>"
        "<vatQuotaDifference>-23</vatQuotaDifference><grossValueDifference>-123</grossValueDifference>"
        "</saleDocumentItem>");
    // currencyCode EUR wins over the later currency PLN element. At rate 4 the -23 VAT difference
    // becomes -92 PLN and the -123 gross becomes -492 left to pay. The source date comes from the
    // date part of the timestamp, and the status "nie" gives NIE.
    EXPECT_EQ(w.rodzTrans, "ZAGR");
    EXPECT_EQ(w.waluta, "EUR");
    EXPECT_EQ(w.typDok, "KFVSWALOPL");
    EXPECT_DOUBLE_EQ(w.brutto23_WWalucie, -123.0);
    EXPECT_DOUBLE_EQ(w.VAT23, -92.0);
    EXPECT_DOUBLE_EQ(w.netto23, -400.0);
    EXPECT_DOUBLE_EQ(w.sumaBrutto_WWalucie, -123.0);
    EXPECT_DOUBLE_EQ(w.pozostaloDoZaplaty, -492.0);
    EXPECT_EQ(w.nrDokKorygowanego, "FV/9");
    EXPECT_EQ(w.dataDokKorygowanego, "20240301");
    EXPECT_EQ(w.kluczKontrahenta, "SPRZEDAŻ DETALICZNA");
    EXPECT_EQ(w.nazwaKrotka, "SPRZEDAŻ DETALICZNA");
    EXPECT_EQ(w.symbolKontrahenta, "");
    EXPECT_EQ(w.ulicaKontrahenta, "");
    EXPECT_EQ(w.fiskalizacja, "NIE");
}

TEST(CzytnikVertoXml, DokumentZakupu) {
    // The customer's shortcutName supplies key and symbol, and its street is combined with
    // flatNumber.
    const std::string klient = "<customer><shortcutName>Polna sp. z o.o.</shortcutName><street>Polna 12</street>"
                               "<flatNumber>4</flatNumber><countryCode>PL</countryCode></customer>";
    // The same 23% item is used twice: once alongside a summary and once alone.
    const std::string pozycja23 = "<purchaseItem><vatRateCode>23%</vatRateCode><netValueAfterAllowance>100"
                                  "</netValueAfterAllowance><vatValueAfterAllowance>23</vatValueAfterAllowance>"
                                  "<grossValueAfterAllowance>123</grossValueAfterAllowance></purchaseItem>";
    // Podsumowania z brutto: pozycji nie czyta się; bez nich pozycje; ZW i NP w kraju do koszyka 0.
    const Dokument zPodsumowan = zakup(podsumowanie("8%", "10", "0.8", "10.8") + pozycja23 + klient);
    // A summary with a gross amount makes the parser ignore items, so the total is 10.8 and the
    // 23% basket stays empty. With no documentDefinition the type is FVZT. The symbol is the first
    // word of the uppercased name, and "Polna 12" with flat 4 becomes street "Polna" and building
    // "12 4".
    EXPECT_DOUBLE_EQ(zPodsumowan.sumaBrutto, 10.8);
    EXPECT_DOUBLE_EQ(zPodsumowan.netto23, 0.0);
    EXPECT_EQ(zPodsumowan.typDok, "FVZT");
    EXPECT_EQ(zPodsumowan.kluczKontrahenta, "POLNA SP. Z O.O.");
    EXPECT_EQ(zPodsumowan.symbolKontrahenta, "POLNA");
    EXPECT_EQ(zPodsumowan.ulicaKontrahenta, "Polna");
    EXPECT_EQ(zPodsumowan.nrBudynkuKontrahenta, "12 4");
    EXPECT_EQ(zPodsumowan.nrLokaluKontrahenta, "");
    EXPECT_EQ(zPodsumowan.fiskalizacja, "NIE");
    const Dokument zPozycji = zakup(pozycja23 +
                                    "<purchaseItem><vatRateCode>Z W</vatRateCode><netValueAfterAllowance>5"
                                    "</netValueAfterAllowance><grossValueAfterAllowance>5</grossValueAfterAllowance>"
                                    "</purchaseItem><purchaseItem><vatRateCode>np</vatRateCode>"
                                    "<grossValueAfterAllowance>7</grossValueAfterAllowance></purchaseItem>"
                                    "<purchaseItem><vatRateCode>19%</vatRateCode><grossValueAfterAllowance>9"
                                    "</grossValueAfterAllowance></purchaseItem>"
                                    "<documentDefinition><code>zakup koszty</code></documentDefinition>");
    // Without summaries the items count. "Z W" (5) and "np" (7) share the 0 basket, 12 = 5 + 7, in
    // a domestic purchase. The 19% item is dropped, so the gross total is 123 + 12 = 135. The
    // documentDefinition code "zakup koszty" makes it FVZK.
    EXPECT_DOUBLE_EQ(zPozycji.netto23, 100.0);
    EXPECT_DOUBLE_EQ(zPozycji.brutto23, 123.0);
    EXPECT_DOUBLE_EQ(zPozycji.brutto0, 12.0);
    EXPECT_DOUBLE_EQ(zPozycji.sumaBrutto, 135.0);
    EXPECT_DOUBLE_EQ(zPozycji.pozostaloDoZaplaty, 135.0);
    EXPECT_EQ(zPozycji.typDok, "FVZK");

    // W walucie: VAT stawek listy z netto, ZW z pozycji; do zapłaty netto od kontrahenta spoza Polski.
    struct Przypadek {
        std::string pozycja;
        const char* kraj;
        double Dokument::*bruttoWWalucie;
        double nettoWWalucie, vatWWalucie, vatPln, bruttoPln;
        bool doZaplatyNetto;
    };
    // Each row has one item under EUR at rate 4. List rates take VAT from net (23% of 100 = 23, so
    // 92 PLN and 492 gross). ZW keeps the item's own VAT (5, so 20 PLN). 0% forces VAT to 0 even
    // when the item gives 5. Net is left to pay for the "DE" and "POLAND" rows; gross is left for
    // " pl ", "POLSKA" and an empty country.
    const Przypadek przypadki[] = {
        {"<vatRateCode>23%</vatRateCode><netValueAfterAllowance>100</netValueAfterAllowance>", "DE",
         &Dokument::brutto23_WWalucie, 100, 23, 92, 492, true},
        {"<vatRateCode>ZW</vatRateCode><netValueAfterAllowance>100</netValueAfterAllowance>"
         "<vatValueAfterAllowance>0</vatValueAfterAllowance>",
         "POLAND", &Dokument::bruttoZW_WWalucie, 100, 0, 0, 400, true},
        {"<vatRateCode>zw</vatRateCode><netValueAfterAllowance>100</netValueAfterAllowance>"
         "<vatValueAfterAllowance>5</vatValueAfterAllowance>",
         " pl ", &Dokument::bruttoZW_WWalucie, 100, 5, 20, 420, false},
        {"<vatRateCode>0%</vatRateCode><netValueAfterAllowance>100</netValueAfterAllowance>"
         "<vatValueAfterAllowance>5</vatValueAfterAllowance>",
         "POLSKA", &Dokument::brutto0_WWalucie, 100, 0, 0, 400, false},
        {"<vatRateCode>5%</vatRateCode><netValueAfterAllowance>100</netValueAfterAllowance>", "",
         &Dokument::brutto5_WWalucie, 100, 5, 20, 420, false},
        {"<vatRateCode>22%</vatRateCode><netValueAfterAllowance>100</netValueAfterAllowance>", "",
         &Dokument::brutto22_WWalucie, 100, 22, 88, 488, false},
        {"<vatRateCode>7%</vatRateCode><netValueAfterAllowance>100</netValueAfterAllowance>", "",
         &Dokument::brutto7_WWalucie, 100, 7, 28, 428, false},
        {"<vatRateCode>3%</vatRateCode><netValueAfterAllowance>100</netValueAfterAllowance>", "",
         &Dokument::brutto3_WWalucie, 100, 3, 12, 412, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pozycja + " " + p.kraj);
        // The currency code is nested under currency and the rate comes from "rate", unlike the
        // sales elements.
        const Dokument d = zakup("<currency><code>EUR</code></currency><rate>4</rate><purchaseItem>" + p.pozycja +
                                 "</purchaseItem><customer><countryCode>" + p.kraj + "</countryCode></customer>");
        EXPECT_EQ(d.typDok, "FVZWAL");
        EXPECT_DOUBLE_EQ(d.*p.bruttoWWalucie, p.nettoWWalucie + p.vatWWalucie);
        EXPECT_DOUBLE_EQ(d.sumaNetto_WWalucie, p.nettoWWalucie);
        EXPECT_DOUBLE_EQ(d.sumaVAT_WWalucie, p.vatWWalucie);
        EXPECT_DOUBLE_EQ(d.sumaVAT, p.vatPln);
        EXPECT_DOUBLE_EQ(d.sumaBrutto, p.bruttoPln);
        // Net in PLN is derived from gross minus VAT; for the 23% row, 492 − 92 = 400.
        EXPECT_DOUBLE_EQ(d.sumaNetto, p.bruttoPln - p.vatPln);
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty, p.doZaplatyNetto ? d.sumaNetto : d.sumaBrutto);
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty_WWalucie,
                         p.doZaplatyNetto ? d.sumaNetto_WWalucie : d.sumaBrutto_WWalucie);
    }

    // Kod pocztowy, miasto, kraj i NIP z pierwszego wystąpienia w całym elemencie, nie tylko u klienta.
    const Dokument adres = zakup("<seller><postCode>00-001</postCode><tin>1</tin></seller><customer><postCode>60-100"
                                 "</postCode><locality>Poznań</locality><tin>2</tin></customer>");
    // Seller and customer both carry a post code and a tax number, and the first one in the text
    // wins (00-001 and 1). The city exists only under the customer.
    EXPECT_EQ(adres.kodPocztowy, "00-001");
    EXPECT_EQ(adres.miastoKontrahenta, "Poznań");
    EXPECT_EQ(adres.NIP, "1");
}

// Kwoty porównywane z zerem w groszach: 0.10 + 0.20 - 0.30 w double to nie dokładnie zero.
TEST(CzytnikVertoXml, KwotyPorownywaneWGroszach) {
    // In double, 0.10 + 0.20 − 0.30 leaves a tiny nonzero residue, so a reader that compares raw
    // doubles with zero would treat the 23% basket as nonempty.
    const std::string znoszaceSie = podsumowanie("23%", "0.10", "0", "0.10") +
                                    podsumowanie("23%", "0.20", "0", "0.20") +
                                    podsumowanie("23%", "-0.30", "0", "-0.30");
    // Zakup: podsumowania bez brutto w groszach, więc pozycje dochodzą.
    const Dokument z = zakup(znoszaceSie + "<purchaseItem><vatRateCode>8%</vatRateCode><netValueAfterAllowance>100"
                                           "</netValueAfterAllowance><vatValueAfterAllowance>8</vatValueAfterAllowance>"
                                           "<grossValueAfterAllowance>108</grossValueAfterAllowance></purchaseItem>");
    // The summaries sum to zero grosze of gross, so they are treated as empty and the 8% item is
    // used instead.
    EXPECT_DOUBLE_EQ(z.brutto8, 108.0);
    // A tolerance is used here because the total may still carry the summaries' floating-point
    // residue.
    EXPECT_NEAR(z.sumaBrutto, 108.0, 1e-9);
    // Sprzedaż w EUR: koszyk 23% w walucie to zero groszy, więc rodzaj wybiera koszyk ZW.
    const Dokument s = sprzedaz("<currency>EUR</currency><currencyRate>4</currencyRate>" + znoszaceSie +
                                podsumowanie("ZW", "10", "0", "10"));
    // In EUR the 23% basket in currency rounds to zero grosze, so the type is chosen from the ZW
    // basket, giving FVSWALNP.
    EXPECT_EQ(s.typDok, "FVSWALNP");
}

// Podział elementów "dio" na grupy po nazwach w treści i kolejność grup na liście.
TEST(CzytnikVertoXml, GrupyElementow) {
    // A sale needs saleDate plus saleDocumentItem; a correction adds documentSrcNumber.
    const std::string sprzedaz1 = "<dio><documentNumber>S1</documentNumber><saleDate/><saleDocumentItem/></dio>";
    const std::string korekta1 =
        "<dio><documentNumber>K1</documentNumber><saleDate/><saleDocumentItem/><documentSrcNumber/></dio>";
    const std::string zakup1 = "<dio><documentNumber>Z1</documentNumber><purchasePlace/><purchaseItem/></dio>";
    // A purchase (purchasePlace plus purchaseItem) that also carries numerDokumentuKorygowanego is
    // counted as a skipped purchase correction.
    const std::string pominiety =
        "<dio><documentNumber>P1</documentNumber><purchasePlace/><purchaseItem/><numerDokumentuKorygowanego/></dio>";
    // Sale and purchase markers together produce two documents from one element, one in each
    // group.
    const std::string obie = "<dio><documentNumber>O1</documentNumber><saleDate/><saleDocumentItem/><purchasePlace/>"
                             "<purchaseItem/></dio>";
    const std::string zAtrybutem = "<dio nr=\"1\"><documentNumber>A1</documentNumber><saleDate/><saleDocumentItem/>"
                                   "</dio>";
    const std::string zNamespace = "<dio xmlns=\"u\" nr=\"1\"><documentNumber>N1</documentNumber><saleDate/>"
                                   "<saleDocumentItem/></dio>";
    // Only a document number, no group markers: it is counted under unknown document kind.
    const std::string nic = "<dio><documentNumber>X1</documentNumber></dio>";
    // Element z atrybutem bez deklaracji przestrzeni nazw jest wczytany jak każdy inny. Korekta zakupu i element
    // bez żadnej grupy nie dają dokumentu: podsumowanie je liczy (O1 to dwa dokumenty, nic pominiętego).
    testy::SrodowiskoCzytnika s;
    // The file order is purchase, correction, skipped, sales, and so on. The expected list below
    // is sorted into sales, then corrections, then purchases, keeping file order inside each
    // group.
    ASSERT_EQ(s.wczytaj<CzytnikVertoXml>(s.plik("v.xml", plikVerto(zakup1 + korekta1 + pominiety + sprzedaz1 +
                                                                   zAtrybutem + obie + zNamespace + nic))),
              0);
    EXPECT_EQ(rodzaje(s.lista), (std::vector<std::string>{"FVSF S1", "FVSF A1", "FVSF O1", "FVSF N1", "KFVSF K1",
                                                          "FVZT Z1", "FVZT O1"}));
    // Exactly one message is shown, the summary, with an empty title and the informational kind.
    // Its counts include O1 once as a sale and once as a purchase.
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(s.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                            "DOKUMENTY KRAJOWE:\r\n"
                            "- faktury zakupu towaru - 2\r\n"
                            "- faktury sprzedaży - zafiskalizowane - 4\r\n"
                            "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n"
                            "\r\n"
                            "Dokumenty pominięte (korekty zakupu): 1\r\n"
                            "Dokumenty pominięte (nieznany rodzaj dokumentu): 1\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
    // Drugi z czterech dokumentów z atrybutem: wczytane wszystkie cztery (dawniej tylko pierwszy).
    std::string cztery;
    // Only S2 carries an attribute; the test checks that it does not stop the elements around it
    // from loading.
    for (const char* numer : {"S1", "S2", "S3", "S4"})
        cztery += std::string(numer == std::string("S2") ? "<dio typ=\"FS\">" : "<dio>") + "<documentNumber>" +
                  numer + "</documentNumber><saleDate/><saleDocumentItem/></dio>";
    // The next check is a purchase from CZ with net -10, expected as correction type KFVZWAL,
    // chosen by the sign of net.
    EXPECT_EQ(rodzaje(wczytaj(plikVerto(cztery))),
              (std::vector<std::string>{"FVSF S1", "FVSF S2", "FVSF S3", "FVSF S4"}));
    // Zagraniczny zakup zmienia rodzaj po znaku netto.
    EXPECT_EQ(rodzaje(wczytaj(plikVerto(
                  "<dio><documentNumber>Z2</documentNumber><purchasePlace/><purchaseItem><vatRateCode>23%</vatRateCode>"
                  "<netValueAfterAllowance>-10</netValueAfterAllowance></purchaseItem><countryCode>CZ</countryCode>"
                  "</dio>"))),
              std::vector<std::string>{"KFVZWAL Z2"});
}

// Dowolne bajty i uszkodzona budowa: okno błędu 347 albo wczytane to, co się dało; nigdy wywrotka ani
// zawieszenie, także na dużym wejściu.
TEST(CzytnikVertoXml, WrogieWejscieNieWywracaCzytnika) {
    // The two required markers open most hostile texts, so they pass the structure check and reach
    // the parsing code.
    const std::string znaczniki = "<documentInternalNumber/><documentDate/>";
    std::string otwarcia = znaczniki;
    // 100000 repetitions of three opening tags never closed, to expose deep nesting or quadratic
    // scans.
    for (int i = 0; i < 100000; ++i) otwarcia += "<dio><vatSummary><saleDate>";
    // A single sale element in EUR collects 100000 summaries.
    std::string wielePodsumowan = znaczniki + "<dio><saleDate/><saleDocumentItem/><currency>EUR</currency>"
                                              "<currencyRate>4</currencyRate>";
    for (int i = 0; i < 100000; ++i) wielePodsumowan += podsumowanie("23%", "1", "0.23", "1.23");
    wielePodsumowan += "</dio>";
    // 10000 elements each carry both sale and purchase markers, so each yields two documents.
    std::string wieleDokumentow = znaczniki;
    for (int i = 0; i < 10000; ++i)
        wieleDokumentow += "<dio><saleDate/><saleDocumentItem/><purchasePlace/><purchaseItem/></dio>";
    struct Przypadek {
        const char* opis;
        std::string tresc;
        // Only the truncated case sets urwany, which expects the truncated-file window instead of
        // the structure message.
        bool urwany = false;
    };
    // The truncated text keeps its first 60 characters: the root and both markers take 49, "<dio>"
    // brings it to 54, and the cut falls inside the following "<saleDate/>".
    const Przypadek przypadki[] = {
        {"pusty", ""},
        {"ucięty", plikVerto("<dio><saleDate/><saleDocumentItem/></dio>").substr(0, 60), true},
        {"niezamknięty dio", znaczniki + "<dio><saleDate/><saleDocumentItem/>"},
        {"źle zagnieżdżony", znaczniki + "<dio><customer></dio></customer><dio><saleDate></dio>"},
        {"xmlns bez nawiasu", znaczniki + "<dio xmlns=" + std::string(100000, 'x')},
        {"śmieci", testy::losoweBajty(347, 200000)},
        {"śmieci ze znacznikami", znaczniki + "<dio>" + testy::losoweBajty(14, 200000) + "</dio>"},
        {"100000 otwarć bez zamknięć", otwarcia},
        {"100000 podsumowań", wielePodsumowan},
        {"10000 dokumentów sprzedaży i zakupu", wieleDokumentow},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika s;
        // Timing starts just before the load, so only the reader's own work is measured.
        const auto start = std::chrono::steady_clock::now();
        const int wynik = s.wczytaj<CzytnikVertoXml>(s.plik("wrogi.xml", p.tresc));
        // Granica z dużym zapasem (także pod sanitizerami): łapie zawieszenie i koszt kwadratowy.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
        // The reader must return 0 or 1; any other value fails the case.
        EXPECT_TRUE(wynik == 0 || wynik == 1);
        // Every case, success or failure, must produce exactly one message.
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        if (p.urwany) {
            EXPECT_EQ(wynik, 1);
            testy::sprawdzOknoUrwanego(s.op.komunikaty[0], "Błąd 347");
            EXPECT_TRUE(s.lista.empty());
        } else if (wynik == 1) {
            // Any other failure must show the structure message with title "Błąd 347" and leave
            // the list empty.
            testy::sprawdzKomunikat(s.op.komunikaty[0], "Plik ma nieprawidłową strukturę!\r\n", "Błąd 347",
                                    testy::BLAD_ZADANIOWY);
            EXPECT_TRUE(s.lista.empty());
        } else {
            // A successful load shows a message with an empty title.
            EXPECT_EQ(s.op.komunikaty[0].tytul, "");
        }
    }
}

}  // namespace
