// Konwersja jednej sekcji EDI++ na Dokument (sekcja już po oczyszczeniu: bez cudzysłowów).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "readers/subiekt/czytnik_subiekt_epp.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

using testy::OczekiwanyDokument;

// Nagłówek z 63 pól (brakujące puste), potem "[ZAWARTOSC]" i wiersze stawek.
std::string sekcja(const std::map<unsigned, std::string>& pola, const std::vector<std::string>& wiersze) {
    // Builds the header as exactly 63 comma-joined fields, then a blank line, the "[ZAWARTOSC]"
    // marker and one line per rate row. For example, {0:"FS", 2:"0"} gives "FS,,0" followed by 60
    // more commas. Keys of 63 or above are silently dropped.
    std::string tekst;
    // A comma goes before every field but the first, so the header always has 62 commas, whichever
    // fields are set.
    for (unsigned i = 0; i < 63; ++i) {
        if (i > 0) tekst += ',';
        const auto it = pola.find(i);
        if (it != pola.end()) tekst += it->second;
    }
    tekst += "\n\n[ZAWARTOSC]\n";
    for (const std::string& wiersz : wiersze) tekst += wiersz + "\n";
    return tekst;
}

// One table-driven case: opis labels the trace and the check, pola is the header map, wiersze are
// the rows after the marker, and oczekiwany lists the expected texts and amounts.
struct Przypadek {
    const char* opis;
    std::map<unsigned, std::string> pola;
    std::vector<std::string> wiersze;
    OczekiwanyDokument oczekiwany;
};

// Wspólne pola przypadków: kontrahent K1, data wystawienia, rodzaj transakcji krajowy.
std::map<unsigned, std::string> pola(std::map<unsigned, std::string> wlasne) {
    // Defaults shared by every case: counterparty K1 in field 11, issue timestamp in field 21, and
    // "0" in fields 2 and 54. Entries from wlasne are assigned afterwards, so they override these,
    // as {54, "23"} does in the OSS case.
    std::map<unsigned, std::string> wynik = {{2, "0"}, {11, "K1"}, {21, "20240301120000"}, {54, "0"}};
    for (const auto& [n, v] : wlasne) wynik[n] = v;
    return wynik;
}

// Expected texts that follow from the defaults: K1 in all four name fields and Polska as country
// when fields 59/60 are empty. Both dates are the field-21 timestamp cut to 8 digits.
const std::vector<std::pair<std::string, std::string>> tekstyK1 = {
    {"kluczKontrahenta", "K1"}, {"symbolKontrahenta", "K1"}, {"nazwaKrótka", "K1"},
    {"nazwaPelnaKontrahenta", "K1"}, {"krajKontrahenta", "Polska"}, {"dataWystawienia", "20240301"},
    {"dataSprzedazy", "20240301"},
};

// Prepends the K1 texts so each case lists only its own expectations. The Niemcy and US cases
// cannot use it because krajKontrahenta differs, so they spell out the full list.
OczekiwanyDokument zK1(std::vector<std::pair<std::string, std::string>> teksty,
                       std::vector<std::pair<std::string, double>> kwoty) {
    teksty.insert(teksty.begin(), tekstyK1.begin(), tekstyK1.end());
    return {teksty, kwoty};
}

// Worked values for the first case: 100/23/123 EUR at rate 4.5 give 450/103.5/553.5 PLN. For the
// 99.5% case, 122.385 paid of 123 EUR is expected as the full 492 PLN paid with no PLN remainder,
// while 123 - 122.385 stays outstanding in EUR. With two 23% rows, 100+50 EUR net sums to 150 EUR,
// which is 600 PLN at rate 4.
const Przypadek przypadki[] = {
    {"EUR od brutto po kursie 4,5",
     pola({{0, "FS"}, {6, "7/2024"}, {25, "0"}, {46, "EUR"}, {47, "4.5000"}}),
     {"23,23.0000,100.0000,23.0000,123.0000"},
     zK1({{"rodzTrans", "KRJ"}, {"typDok", "FVSWALOPL"}, {"numerDok", "FS 7/2024"}, {"formaPlatnosci", "G"},
          {"fiskalizacja", "NIE"}, {"waluta", "EUR"}, {"kodyZLN", "OD_BRUTTO"}},
         {{"kursWaluty", 4.5}, {"netto23_WWalucie", 100}, {"VAT23_WWalucie", 23}, {"brutto23_WWalucie", 123},
          {"brutto23", 553.5}, {"VAT23", 103.5}, {"netto23", 450}, {"sumaNetto_WWalucie", 100},
          {"sumaVAT_WWalucie", 23}, {"sumaBrutto_WWalucie", 123}, {"pozostaloDoZaplaty_WWalucie", 123},
          {"sumaNetto", 450}, {"sumaVAT", 103.5}, {"sumaBrutto", 553.5}, {"pozostaloDoZaplaty", 553.5}})},
    {"EUR po kursie dokładnie 1 jak PLN: sumy z nagłówka",
     pola({{0, "FS"}, {6, "8/2024"}, {27, "10"}, {28, "2.3"}, {29, "12.3"}, {46, "EUR"}, {47, "1.0000"}}),
     {"23,23.0000,10.0000,2.3000,12.3000"},
     zK1({{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FS 8/2024"}, {"formaPlatnosci", "P"},
          {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
         {{"netto23", 10}, {"VAT23", 2.3}, {"brutto23", 12.3}, {"sumaNetto", 10}, {"sumaVAT", 2.3},
          {"sumaBrutto", 12.3}, {"pozostaloDoZaplaty", 12.3}})},
    {"zapłata 99,5% brutto w walucie to zapłata całości",
     pola({{0, "FS"}, {6, "9/2024"}, {25, "1"}, {35, "122.385"}, {46, "EUR"}, {47, "4"}}),
     {"23,23.0000,100.0000,23.0000,123.0000"},
     zK1({{"rodzTrans", "KRJ"}, {"typDok", "FVSWALOPL"}, {"numerDok", "FS 9/2024"}, {"formaPlatnosci", "P"},
          {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
         {{"kursWaluty", 4}, {"netto23_WWalucie", 100}, {"VAT23_WWalucie", 23}, {"brutto23_WWalucie", 123},
          {"netto23", 400}, {"VAT23", 92}, {"brutto23", 492}, {"sumaNetto_WWalucie", 100},
          {"sumaVAT_WWalucie", 23}, {"sumaBrutto_WWalucie", 123}, {"zaplaconaKwota_WWalucie", 122.385},
          {"pozostaloDoZaplaty_WWalucie", 123 - 122.385}, {"sumaNetto", 400}, {"sumaVAT", 92}, {"sumaBrutto", 492},
          {"zaplaconaKwota", 492}})},
    {"EUR od netto: dwa wiersze 23% sumowane w koszyku i w sumach z koszyków",
     pola({{0, "FS"}, {6, "14/2024"}, {25, "1"}, {46, "EUR"}, {47, "4"}}),
     {"23,23.0000,100.0000,23.0000,123.0000", "23%,23.0000,50.0000,11.5000,61.5000"},
     zK1({{"rodzTrans", "KRJ"}, {"typDok", "FVSWALOPL"}, {"numerDok", "FS 14/2024"}, {"formaPlatnosci", "G"},
          {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
         {{"kursWaluty", 4}, {"netto23_WWalucie", 150}, {"VAT23_WWalucie", 34.5}, {"brutto23_WWalucie", 184.5},
          {"netto23", 600}, {"VAT23", 138}, {"brutto23", 738}, {"sumaNetto_WWalucie", 150},
          {"sumaVAT_WWalucie", 34.5}, {"sumaBrutto_WWalucie", 184.5}, {"pozostaloDoZaplaty_WWalucie", 184.5},
          {"sumaNetto", 600}, {"sumaVAT", 138}, {"sumaBrutto", 738}, {"pozostaloDoZaplaty", 738}})},
    {"OSS: rodzaj transakcji 23, wiersze stawek obcych sumowane",
     pola({{0, "FS"}, {6, "11/2024"}, {27, "150"}, {28, "29.5"}, {29, "179.5"}, {46, "PLN"}, {47, "1"},
           {54, "23"}}),
     {"19,19.0000,100.0000,19.0000,119.0000", "21%,21.0000,50.0000,10.5000,60.5000"},
     zK1({{"rodzTrans", "ZAGR"}, {"typDok", "FVSWALOBCA"}, {"numerDok", "FS 11/2024"}, {"formaPlatnosci", "P"},
          {"fiskalizacja", "NIE"}, {"waluta", "PLN"}, {"kodyZLN", "OSS"}},
         {{"nettoOBCA1", 150}, {"VATOBCA1_kwota", 29.5}, {"bruttoOBCA1", 179.5}, {"VATOBCA1_stawka", 21},
          {"sumaNetto", 150}, {"sumaVAT", 29.5}, {"sumaBrutto", 179.5}, {"pozostaloDoZaplaty", 179.5}})},
    {"sprzedaż w EUR do kraju UE bez NIP: stawka obca ze stawki kraju i rodzaj OSS bez znacznika",
     pola({{0, "FS"}, {6, "13/2024"}, {25, "1"}, {46, "EUR"}, {47, "4"}, {60, "Niemcy"}}),
     {"19,19.0000,100.0000,19.0000,119.0000"},
     {{{"kluczKontrahenta", "K1"}, {"symbolKontrahenta", "K1"}, {"nazwaKrótka", "K1"},
       {"nazwaPelnaKontrahenta", "K1"}, {"krajKontrahenta", "Niemcy"}, {"dataWystawienia", "20240301"},
       {"dataSprzedazy", "20240301"}, {"rodzTrans", "ZAGR"}, {"typDok", "FVSWALOBCA"}, {"numerDok", "FS 13/2024"},
       {"formaPlatnosci", "G"}, {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
      {{"kursWaluty", 4}, {"nettoOBCA1_WWalucie", 100}, {"VATOBCA1_kwota_WWalucie", 19},
       {"bruttoOBCA1_WWalucie", 119}, {"VATOBCA1_stawka_WWalucie", 19}, {"VATOBCA1_stawka", 19},
       {"VATOBCA1_kwota", 76}, {"nettoOBCA1", 400}, {"bruttoOBCA1", 476}, {"sumaNetto_WWalucie", 100},
       {"sumaVAT_WWalucie", 19}, {"sumaBrutto_WWalucie", 119}, {"pozostaloDoZaplaty_WWalucie", 119},
       {"sumaNetto", 400}, {"sumaVAT", 76}, {"sumaBrutto", 476}, {"pozostaloDoZaplaty", 476}}}},
    {"paragon z ujemnym brutto to korekta z numerem z pola 9",
     pola({{0, "PA"}, {6, "4/2024"}, {7, "X"}, {8, "20240201"}, {9, "PA 3/2024"}, {27, "-10"}, {29, "-10"},
           {35, "-10"}}),
     {"ZW,0.0000,-10.0000,0.0000,-10.0000"},
     zK1({{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "PA 4/2024"}, {"formaPlatnosci", "G"},
          {"fiskalizacja", "NIE"}, {"nrDokKorygowanego", "PA 3/2024"}, {"dataDokKorygowanego", "20240201"}},
         {{"kursWaluty", 0}, {"nettoZW", -10}, {"bruttoZW", -10}, {"sumaNetto", -10}, {"sumaBrutto", -10}, {"zaplaconaKwota", -10}})},
    {"paragon dodatni: numer korygowanego wyczyszczony",
     pola({{0, "PA"}, {6, "5/2024"}, {7, "X"}, {8, "20240201"}, {29, "10"}}), {},
     zK1({{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "PA 5/2024"}, {"formaPlatnosci", "P"},
          {"fiskalizacja", "NIE"}},
         {{"kursWaluty", 0}, {"sumaBrutto", 10}, {"pozostaloDoZaplaty", 10}})},
    {"zakup w USD od dostawcy z US: do zapłaty zostaje netto",
     pola({{0, "FZ"}, {4, "INV-1"}, {25, "1"}, {35, "50"}, {46, "USD"}, {47, "4"}, {60, "US"}}),
     {"23,23.0000,100.0000,23.0000,123.0000"},
     {{{"kluczKontrahenta", "K1"}, {"symbolKontrahenta", "K1"}, {"nazwaKrótka", "K1"},
       {"nazwaPelnaKontrahenta", "K1"}, {"krajKontrahenta", "US"}, {"dataWystawienia", "20240301"},
       {"dataSprzedazy", "20240301"}, {"rodzTrans", "KRJ"}, {"typDok", "FVZWAL"}, {"numerDok", "INV-1"},
       {"formaPlatnosci", "P"}, {"fiskalizacja", "NIE"}, {"waluta", "USD"}},
      {{"kursWaluty", 4}, {"netto23_WWalucie", 100}, {"VAT23_WWalucie", 23}, {"brutto23_WWalucie", 123},
       {"netto23", 400}, {"VAT23", 92}, {"brutto23", 492}, {"sumaNetto_WWalucie", 100}, {"sumaVAT_WWalucie", 23},
       {"sumaBrutto_WWalucie", 123}, {"zaplaconaKwota_WWalucie", 50}, {"pozostaloDoZaplaty_WWalucie", 50},
       {"sumaNetto", 400}, {"sumaVAT", 92}, {"sumaBrutto", 492}, {"zaplaconaKwota", 200},
       {"pozostaloDoZaplaty", 200}}}},
    {"sprzedaż walutowa bez kwot: bez rodzaju i numeru",
     pola({{0, "FS"}, {6, "12/2024"}, {46, "EUR"}, {47, "4"}}), {"23,23.0000,0.0000,0.0000,0.0000"},
     zK1({{"rodzTrans", "KRJ"}, {"numerDok", "BRAK NUMERU!"}, {"formaPlatnosci", "G"}, {"fiskalizacja", "NIE"},
          {"waluta", "EUR"}, {"dataSprzedazy", "20240301"}},
         {{"kursWaluty", 4}})},
};

// Runs every case in przypadki against its own expected document.
TEST(DokumentSubiektEpp, SekcjaNaDokument) {
    // The counters and the environment are created once and shared by all cases, so counts
    // accumulate across the loop.
    LicznikiWczytania liczniki;
    testy::SrodowiskoCzytnika s;
    for (const Przypadek& p : przypadki) {
        // Failures inside sprawdzDokument are tagged with the case description.
        SCOPED_TRACE(p.opis);
        // A new reader is built per case, so nothing read by one case is visible to the next.
        CzytnikSubiektEpp czytnik;
        testy::sprawdzDokument(czytnik.odczytajDokument(sekcja(p.pola, p.wiersze), liczniki), p.oczekiwany, p.opis);
    }
}

// Checks the street/building split and the counterparty and date rules on purchase documents built
// from defaults.
TEST(DokumentSubiektEpp, KontrahentAdresIDaty) {
    LicznikiWczytania liczniki;
    testy::SrodowiskoCzytnika s;
    CzytnikSubiektEpp czytnik;
    struct Adres {
        // Address field 16 as given, then the expected street and building number.
        std::string ulica, oczekiwanaUlica, numer;
    };
    // Ulica bez odstępów na końcach (dotąd "ul. Długa " z "5/3" dawało w eksporcie "ul. Długa  5/3").
    const Adres adresy[] = {
        {"ul. Długa 5/3", "ul. Długa", "5/3"}, {"3 Maja 12", "3 Maja", "12"}, {"Polna", "Polna", ""}, {"A1", "A1", ""},
        {"ul. Długa  5", "ul. Długa", "5"},    {"Polna ", "Polna", ""},        {" Rynek 1", "Rynek", "1"},
    };
    // Each address is read as an FZ document with only field 16 added and no rate rows.
    for (const Adres& a : adresy) {
        SCOPED_TRACE(a.ulica);
        const Dokument d = czytnik.odczytajDokument(sekcja(pola({{0, "FZ"}, {16, a.ulica}}), {}), liczniki);
        EXPECT_EQ(d.ulicaKontrahenta, a.oczekiwanaUlica);
        EXPECT_EQ(d.nrBudynkuKontrahenta, a.numer);
    }
    // Symbol "***" bierze nazwę krótką; pola 59/60 dają kraj; data z godziną zostaje przycięta do 8 cyfr.
    const Dokument d = czytnik.odczytajDokument(
        sekcja(pola({{0, "FZ"}, {11, "***"}, {12, "ABC"}, {22, "20240302235959"}, {59, "Niemcy"}}), {}), liczniki);
    EXPECT_EQ(d.symbolKontrahenta, "ABC");
    EXPECT_EQ(d.kluczKontrahenta, "ABC");
    EXPECT_EQ(d.nazwaPelnaKontrahenta, "***");
    EXPECT_EQ(d.krajKontrahenta, "Niemcy");
    EXPECT_EQ(d.dataSprzedazy, "20240302");
}

// Payment form chosen from the header fields. A named form in field 33 is kept, and "KK" is kept
// despite field 56. "P" with field 58 set becomes "Raty". With no form, field 29 = 10 and field 35
// = 9 give "P".
TEST(DokumentSubiektEpp, FormaPlatnosciZKwot) {
    LicznikiWczytania liczniki;
    testy::SrodowiskoCzytnika s;
    CzytnikSubiektEpp czytnik;
    struct Forma {
        std::map<unsigned, std::string> pola;
        std::string forma;
    };
    const Forma formy[] = {
        {{{33, "przelew"}}, "przelew"}, {{{33, "KK"}, {56, "5"}}, "KK"}, {{{33, "P"}, {58, "5"}}, "Raty"},
        {{{33, "G"}, {29, "10"}, {35, "10"}}, "G"}, {{{29, "10"}, {35, "9"}}, "P"},
    };
    for (const Forma& f : formy) {
        auto p = pola(f.pola);
        // Set after pola() so every case is read as a purchase document.
        p[0] = "FZ";
        // Only formaPlatnosci is checked; the reader and counters are reused across the rows.
        EXPECT_EQ(czytnik.odczytajDokument(sekcja(p, {}), liczniki).formaPlatnosci, f.forma);
    }
}

// An unrecognised mnemonic in field 0 yields type "XXX" and exactly one message. Unlike the FS and
// PA cases, the number carries no type prefix.
TEST(DokumentSubiektEpp, NieznanyMnemonikToXXXZKomunikatem) {
    LicznikiWczytania liczniki;
    testy::SrodowiskoCzytnika s;
    CzytnikSubiektEpp czytnik;
    const Dokument d = czytnik.odczytajDokument(sekcja(pola({{0, "ZZ"}, {6, "1/2024"}}), {}), liczniki);
    EXPECT_EQ(d.typDok, "XXX");
    EXPECT_EQ(d.numerDok, "1/2024");
    // Messages land in the environment's operator, so creating s before reading is what lets them
    // be counted here.
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    EXPECT_EQ(s.op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(s.op.komunikaty[0].tekst, "Nie rozpoznano typu dokumentu!");
    EXPECT_EQ(s.op.komunikaty[0].tytul, "Błąd rozpoznawania dokumentu");
    // Flags are expected as the bitwise OR of these two constants.
    EXPECT_EQ(s.op.komunikaty[0].flagi, 0x00000040u | 0x00002000u);
}

// With field 2 set to "1", an FS becomes fiscal type FVSF with fiskalizacja "TAK".
TEST(DokumentSubiektEpp, FakturaFiskalnaMaFPDwaRazy) {
    LicznikiWczytania liczniki;
    testy::SrodowiskoCzytnika s;
    CzytnikSubiektEpp czytnik;
    const Dokument d = czytnik.odczytajDokument(sekcja(pola({{0, "FS"}, {2, "1"}, {6, "3/2024"}}), {}), liczniki);
    EXPECT_EQ(d.typDok, "FVSF");
    EXPECT_EQ(d.fiskalizacja, "TAK");
    EXPECT_EQ(d.numerDok, "FS 3/2024");
    // The JPK codes are expected with a leading space and FP listed twice, exactly as the reader
    // produces them.
    EXPECT_EQ(d.kodyJPKV7, " FP FP");
}

}  // namespace
