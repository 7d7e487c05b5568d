#include "readers/redcart/czytnik_redcart_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/redcart/faktury_wg_numeru.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/sprawdz_wariant_raportu.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/readers/wrogie_wejscia_csv.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

const std::string KATALOG = std::string(KATALOG_FIKSTUR) + "/redcart/";
using Numery = std::vector<std::string>;
// Nagłówek bez pierwszej kolumny (numeru faktury); znaczniki pliku stoją w nim z dwoma odstępami między słowami.
const std::string NAGLOWEK =
    "Numer  zamówienia;Data  zamówienia;Imię  kupującego;Nazwisko  kupującego;Suma netto;"
    "Suma brutto;Cena  netto  produktu\n";

// Podsumowanie: faktury i, gdy są, pominięte wiersze (liczba z numerami).
std::string podsumowanie(int faktur, const std::string& pominieteWiersze = {}) {
    std::string tekst = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                        "- faktury sprzedaży - zafiskalizowane - " +
                        std::to_string(faktur) + "\r\n";
    if (!pominieteWiersze.empty())
        tekst += "\r\nWiersze pominięte (inna liczba pól niż w nagłówku albo brak daty wystawienia): " +
                 pominieteWiersze + "\r\n";
    return tekst;
}

TEST(CzytnikRedCartCsv, FiksturaDwieStawkiNaJednejFakturze) {
    // FV/10 z dwóch pozycji (8% i 23%): teksty z późniejszej, późniejsza data, kwoty zsumowane. Kolejność
    // według numeru w porządku bajtów (FV/10, FV/11, FV/9). Pusta komórka nagłówka nie przesuwa kolumn,
    // BOM nie psuje pierwszej; godzina nie trafia do daty; "ÓŻ" zostaje polskimi literami.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/10"}, {"dataWystawienia", "20240323"},
          {"dataSprzedazy", "20240323"}, {"dataWplywu", "20240323"}, {"terminZaplaty", "20240323"},
          {"formaPlatnosci", "P"}, {"kluczKontrahenta", "JAN KOWALSKI"}, {"nazwaPelnaKontrahenta", "JAN KOWALSKI"},
          {"symbolKontrahenta", "JAN KOWALSKI"}, {"nazwaKrótka", "JAN KOWALSKI"}, {"ulicaKontrahenta", "ul. Długa"},
          {"nrBudynkuKontrahenta", "5"}, {"miastoKontrahenta", "Kraków"}, {"krajKontrahenta", "Polska"},
          {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 110}, {"sumaVAT", 10.3}, {"sumaBrutto", 120.3}, {"zaplaconaKwota", 120.3}, {"netto8", 100},
          {"VAT8", 8}, {"brutto8", 108}, {"netto23", 10}, {"VAT23", 2.3}, {"brutto23", 12.3}}},
        // Proporcja 0,12 / 0,50 nie trafia w żaden koszyk: sumy zostają kwotami wiersza.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/11"}, {"dataWystawienia", "20240323"},
          {"dataSprzedazy", "20240323"}, {"dataWplywu", "20240323"}, {"terminZaplaty", "20240323"},
          {"formaPlatnosci", "P"}, {"kluczKontrahenta", "BIURO PODRÓŻY 123456789"},
          {"nazwaPelnaKontrahenta", "BIURO PODRÓŻY 123456789"}, {"symbolKontrahenta", "BIURO PODRÓŻY 123456789"},
          {"nazwaKrótka", "BIURO PODRÓŻY 123456789"}, {"ulicaKontrahenta", "Leśna"}, {"nrBudynkuKontrahenta", "2"},
          {"miastoKontrahenta", "Łódź"}, {"krajKontrahenta", "Polska"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 0.5}, {"sumaVAT", 0.12}, {"sumaBrutto", 0.62}, {"zaplaconaKwota", 0.62}}},
        // Bez VAT: koszyk ZW; NIP z końca nazwiska; ulica w cudzysłowie przez podział wiersza.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/9"}, {"dataWystawienia", "20240321"},
          {"dataSprzedazy", "20240321"}, {"dataWplywu", "20240321"}, {"terminZaplaty", "20240321"},
          {"formaPlatnosci", "P"}, {"kluczKontrahenta", "ANNA NOWAK HANDEL 5260250274"},
          {"nazwaPelnaKontrahenta", "ANNA NOWAK HANDEL 5260250274"},
          {"symbolKontrahenta", "ANNA NOWAK HANDEL 5260250274"}, {"nazwaKrótka", "ANNA NOWAK HANDEL 5260250274"},
          {"ulicaKontrahenta", "Rynek. Główny"}, {"nrBudynkuKontrahenta", "1"}, {"miastoKontrahenta", "Warszawa"},
          {"krajKontrahenta", "Polska"}, {"NIP", "5260250274"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 50}, {"sumaBrutto", 50}, {"zaplaconaKwota", 50}, {"nettoZW", 50}, {"bruttoZW", 50}}},
    };
    testy::SrodowiskoCzytnika srodowisko;
    testy::sprawdzWczytanyPlik<CzytnikRedCartCsv>(srodowisko, KATALOG + "redcart_dwie_stawki.csv",
                                                  testy::SciezkaCzytnika::zOknaWyboru,
                                                  "redcart_dwie_stawki-ZLN-20240415", dokumenty, podsumowanie(3));
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

TEST(CzytnikRedCartCsv, AnulowanieIBledyOtwarcia) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikRedCartCsv>(std::string("csv (*.csv)\0*.csv\0", 18), "csv", "brak.csv",
                                                          "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

// Składanie w miejscu: dokumenty przed pierwszym nietknięte, po jednym na numer w porządku bajtów,
// pozycje scalone w kolejności pliku.
TEST(CzytnikRedCartCsv, ScalenieWgNumeru) {
    struct Przypadek {
        std::vector<std::string> numery;       // kolejne wiersze; sumaNetto = pozycja + 1
        std::vector<std::string> wynik;        // numery po scaleniu
        std::vector<double> sumy;              // sumaNetto po scaleniu
    };
    const Przypadek przypadki[] = {
        {{"C", "A", "B", "A", "C"}, {"A", "B", "C"}, {6, 3, 6}},
        {{"D", "C", "B", "A"}, {"A", "B", "C", "D"}, {4, 3, 2, 1}},
        {{"B", "A", "A", "A"}, {"A", "B"}, {9, 1}},
        {{"", "x", ""}, {"", "x"}, {4, 2}},
        {{"FV/9", "FV/10"}, {"FV/10", "FV/9"}, {2, 1}},
        {{"\xB9", "a"}, {"a", "\xB9"}, {2, 1}},  // bajty bez znaku: ą (B9) po a
        {{}, {}, {}},
    };
    for (const auto& p : przypadki) {
        Dokument d;
        d.numerDok = "wcześniejszy";
        ListaDokumentow lista{d};
        for (std::size_t i = 0; i < p.numery.size(); ++i) {
            d = Dokument{};
            d.numerDok = p.numery[i];
            d.sumaNetto = static_cast<double>(i + 1);
            d.dataWystawienia = "2024032" + std::to_string(i);
            lista.dodaj(d);
        }
        scalFakturyWgNumeru(lista, 1);
        ASSERT_EQ(lista.size(), p.wynik.size() + 1);
        EXPECT_EQ(lista[0].numerDok(), "wcześniejszy");
        for (std::size_t i = 0; i < p.wynik.size(); ++i) {
            EXPECT_EQ(lista[i + 1].numerDok(), p.wynik[i]);
            EXPECT_EQ(lista[i + 1].sumaNetto(), p.sumy[i]) << p.wynik[i];
        }
    }
}

// Nagłówek: komórki czyszczone z tabulacji i podwójnych odstępów; pusta komórka zajmuje pozycję; bez
// kolumny numeru wszystkie wiersze składają się na jeden dokument.
TEST(CzytnikRedCartCsv, NaglowekIBrakujaceKolumny) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string tekst =
        "Numer  zamówienia;;Imię  kupującego;\tSuma   netto ;Suma brutto;Cena  netto  produktu;Nazwisko  kupującego\n"
        "Z-1;x;Jan;100;123;100;Nowak\n"
        "Z-2;x;Ewa;10;10;10;Nowak\n";
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(srodowisko.plik("n.csv", tekst)), 0);
    const std::vector<std::string> braki = {
        "Brak kolumny z numerem faktury", "Brak kolumny z datą",   "Brak kolumny z miastem",
        "Brak kolumny z ulicą",           "Brak kolumny z numerem domu", "Brak kolumny z krajem",
        "Brak kolumy z formą płatności",  "Brak kolumny z walutą"};
    ASSERT_EQ(srodowisko.op.komunikaty.size(), braki.size() + 1);
    for (std::size_t i = 0; i < braki.size(); ++i)
        testy::sprawdzKomunikat(srodowisko.op.komunikaty[i], braki[i], "UWAGA!", 0u, braki[i]);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty.back(), podsumowanie(1), "", testy::INFORMACJA_ZADANIOWA);
    testy::sprawdzDokumenty(
        srodowisko.lista,
        {{{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"formaPlatnosci", "P"}, {"kluczKontrahenta", "EWA NOWAK"},
           {"nazwaPelnaKontrahenta", "EWA NOWAK"}, {"symbolKontrahenta", "EWA NOWAK"}, {"nazwaKrótka", "EWA NOWAK"},
           {"fiskalizacja", "TAK"}},
          {{"sumaNetto", 110}, {"sumaVAT", 23}, {"sumaBrutto", 133}, {"zaplaconaKwota", 133}, {"netto23", 100},
           {"VAT23", 23}, {"brutto23", 123}, {"nettoZW", 10}, {"bruttoZW", 10}}}});
}

// Cudzysłów otwiera pole tylko na początku pola: cudzysłów w środku nazwiska, a także cudzysłów bez
// zamknięcia, nie skleja wierszy; pole w cudzysłowie ze średnikiem, "" i podziałem wiersza zostaje jednym polem.
TEST(CzytnikRedCartCsv, CudzyslowyNieSklejajaWierszy) {
    for (const auto& p : testy::przypadkiCudzyslowowWNazwach(';')) {
        SCOPED_TRACE(p.opis);
        const std::string imie3 = p.obokPolePrzezPodzial ? "\"Jan \"\"J\"\";\r\nJunior\"" : "Jan";
        const auto wiersz = [](const std::string& numer, const std::string& imie, const std::string& nazwisko) {
            return numer + ";Z;2024-03-22;" + imie + ";" + nazwisko + ";100;123;1\r\n";
        };
        const std::string tekst = "Numer faktury;" + NAGLOWEK + wiersz("R-1", "Jan", "Alfa") +
                                  wiersz("R-2", "Jan", p.nazwa2) + wiersz("R-3", imie3, "Gamma") +
                                  wiersz("R-4", "Jan", p.nazwa4) + wiersz("R-5", "Jan", "Epsilon");
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(srodowisko.plik("c.csv", tekst)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 5u);
        const std::string klucze[] = {"JAN ALFA", "JAN " + p.klucz2,
                                      p.obokPolePrzezPodzial ? "JAN J. JUNIOR GAMMA" : "JAN GAMMA",
                                      "JAN " + p.klucz4, "JAN EPSILON"};
        for (std::size_t i = 0; i < 5; ++i) {
            const Dokument d = (srodowisko.lista[i]).rozpakowany();
            EXPECT_EQ(d.numerDok, "R-" + std::to_string(i + 1));
            EXPECT_EQ(d.kluczKontrahenta, klucze[i]);
            EXPECT_EQ(d.brutto23, 123.0);
        }
    }
}

// Wiersz krótszy o pole z "Pod Lipa na początku pola i dalszy wiersz z Monitor 27" przed separatorem: pole
// w cudzysłowie nie połyka pełnego wiersza między nimi (dotąd trzy faktury zamiast pięciu), a sam krótszy
// wiersz nie jest dokumentem (wiersz 3 w podsumowaniu).
TEST(CzytnikRedCartCsv, KrotszyWierszZCudzyslowemNiePolykaPelnychWierszy) {
    testy::sprawdzWariant<CzytnikRedCartCsv>(KATALOG + "redcart_krotki_wiersz_cudzyslowy.csv",
                                             {{"R-1", "JAN ALFA", "", 300, 24, 324, "P"},
                                              {"R-3", "JAN GAMMA", "", 300, 24, 324, "P"},
                                              {"R-4", "JAN MONITOR 27", "", 300, 24, 324, "P"},
                                              {"R-5", "JAN EPSILON", "", 300, 24, 324, "P"}},
                                             podsumowanie(4, "1 (wiersze: 3)"));
    // Wiersz z Monitor 27" zaraz po krótszym: to samo, trzy dokumenty.
    testy::sprawdzWariant<CzytnikRedCartCsv>(KATALOG + "redcart_krotki_wiersz_przy_zamknieciu.csv",
                                             {{"R-1", "JAN ALFA", "", 300, 24, 324, "P"},
                                              {"R-4", "JAN MONITOR 27", "", 300, 24, 324, "P"},
                                              {"R-5", "JAN EPSILON", "", 300, 24, 324, "P"}},
                                             podsumowanie(3, "1 (wiersze: 3)"));
}

// Sumy z separatorami tysięcy i w nawiasach (ujemne); dotąd "1.250,00" czytało się 1,25, a VAT wychodził
// z obciętych kwot, "(100,00)" zaś +100.
TEST(CzytnikRedCartCsv, KwotyZSeparatoramiTysiecyIWNawiasach) {
    testy::sprawdzWariant<CzytnikRedCartCsv>(KATALOG + "redcart_kwoty.csv",
                                             {{"R-1", "JAN ALFA", "", 1250, 100, 1350, "P"},
                                              {"R-2", "JAN ALFA", "", -100, -8, -108, "P"},
                                              {"R-3", "JAN ALFA", "", 1000, 230, 1230, "P"},
                                              {"R-4", "JAN ALFA", "", 10.5, 0.84, 11.34, "P"}});
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(KATALOG + "redcart_kwoty.csv"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 4u);
    EXPECT_DOUBLE_EQ(srodowisko.lista[0].netto8(), 1250);
    EXPECT_DOUBLE_EQ(srodowisko.lista[1].brutto8(), -108);
}

// Data zamówienia jak w każdym raporcie CSV; nieczytelna data i kwota dają po jednym oknie na fakturę (pozycje
// po kolei), nie na każdą pozycję. Dotąd "2024-4-5 10:15" dawało "202445101". Pozycja z datą nie do odczytania
// nie jest dokumentem (dotąd faktura bez daty): tylko okno daty, bez okna kwoty.
TEST(CzytnikRedCartCsv, DatyJednaRegulaIOknoNaFakture) {
    const std::string tekst = "Numer faktury;" + NAGLOWEK + "R-1;Z;2024-4-5 10:15;Jan;Alfa;100;108;1\n" +
                              "R-2;Z;2024-04-05;Jan;Beta;abc;108;1\n" + "R-2;Z;2024-04-05;Jan;Beta;1e3;12,3;1\n" +
                              "R-3;Z;5/4/2024;Jan;Gamma;100;108;1\n" + "R-4;Z;31.04.2024;Jan;Delta;abc;108;1\n" +
                              "R-4;Z;31.04.2024;Jan;Delta;100;108;1\n" + "R-5;Z;2024-13-01;Jan;Eps;100;108;1\n";
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(srodowisko.plik("d.csv", tekst)), 0);
    ASSERT_EQ(srodowisko.lista.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(srodowisko.lista[i].numerDok(), "R-" + std::to_string(i + 1));
        EXPECT_EQ(srodowisko.lista[i].dataWystawienia(), "20240405") << i;
    }
    EXPECT_DOUBLE_EQ(srodowisko.lista[1].sumaNetto(), 0);
    EXPECT_DOUBLE_EQ(srodowisko.lista[1].sumaBrutto(), 120.3);
    // Najpierw sześć okien brakujących kolumn (ulica, dom, miasto, kraj, płatność, waluta).
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 10u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[6],
                            "Nie można odczytać kwoty\r\nDokument: R-2\r\nKwota w pliku: abc", "Błąd!", 0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[7],
                            "Nie można odczytać daty\r\nDokument: R-4\r\nData w pliku: 31.04.2024", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[8],
                            "Nie można odczytać daty\r\nDokument: R-5\r\nData w pliku: 2024-13-01", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[9], podsumowanie(3, "3 (wiersze: 6, 7, 8)"), "",
                            testy::INFORMACJA_ZADANIOWA);
}

// Plik urwany w ostatnim wierszu (98 % długości, w sumie netto): odrzucony; bez końca ostatniej linii zwykły.
TEST(CzytnikRedCartCsv, PlikUrwanyWOstatnimWierszuOdrzucony) {
    const std::string fikstura = KATALOG + "redcart_kwoty.csv";
    testy::sprawdzPlikUrwany<CzytnikRedCartCsv>(
        fikstura, {testy::dlugoscPliku(fikstura) * 98 / 100, testy::dlugoscDo(fikstura, "10,50;11,34", 3)},
        "Błąd 277");
}

// Końce ostatniego wiersza w jednej tabeli na fiksturę. Brutto ostatniej pozycji ("Gumka;0,50;0,50;0,62") urwane
// przed groszami odrzuca plik; "0,6" i puste mogą być całą pozycją (stawki 19-21 % dla konsumentów z UE nie są
// stawkami czytnika, więc arytmetyka stawek nie decyduje), więc plik się wczytuje, a podsumowanie nazywa brutto.
// Cena netto produktu w ostatniej kolumnie ("…;11,34;Książka;10,50") nie jest kwotą, którą czytnik czyta.
TEST(CzytnikRedCartCsv, KoniecOstatniegoWiersza) {
    const std::string& URWANY = testy::URWANY;
    testy::sprawdzKonceFikstury<CzytnikRedCartCsv>(KATALOG + "redcart_dwie_stawki.csv",
                                                   "FV/11, Suma brutto = \"0,62\"",
                                                   {{"brutto 0,6", 1, "FV/11, Suma brutto = \"0,6\""},
                                                    {"brutto 0,", 2, URWANY},
                                                    {"brutto puste", 4, "FV/11, Suma brutto = \"\""}},
                                                   "Błąd 277");
    testy::sprawdzKonceFikstury<CzytnikRedCartCsv>(KATALOG + "redcart_kwoty.csv",
                                                   "R-4, Cena netto produktu = \"10,50\"",
                                                   {{"cena 10,", 2, "R-4, Cena netto produktu = \"10,\""},
                                                    {"cena pusta", 5, "R-4, Cena netto produktu = \"\""}},
                                                   "Błąd 277");
}

// Wrogie wejścia: okno błędu budowy albo czysty (może częściowy) rejestr.
TEST(CzytnikRedCartCsv, WrogieWejscia) {
    const std::string naglowek = "Numer faktury;" + NAGLOWEK;
    const std::string wiersz1 = "R-1;Z;2024-03-22;Jan;Nowak;100;108;1\n";
    const std::string wiersz2 = "R-2;Z;2024-03-22;Ewa;Nowak;10;12,3;1\n";
    testy::sprawdzWrogieWejscia<CzytnikRedCartCsv>(
        {
            {"pusty plik", "", 1, Numery{}},
            {"znaczniki z jednym odstępem", "Imię kupującego;Numer zamówienia;Cena netto produktu\n", 1, Numery{}},
            {"sam nagłówek", naglowek, 0, Numery{}},
            {"wiersze", naglowek + wiersz2 + wiersz1, 0, Numery{"R-1", "R-2"}},
            {"ucięty wiersz", naglowek + wiersz1 + "R-2;Z;2024", 0, Numery{}, 0, true},
            {"niezamknięty cudzysłów", naglowek + "R-1;\"Z;2024-03-22;Jan\n" + wiersz2, 0, Numery{"R-2"}},
            {"separator tabulacji", "Imię  kupującego\tNumer  zamówienia\tCena  netto  produktu\nR-1\tZ\t1\n", 0,
             Numery{""}, 13},
            {"śmieci bez znaczników", testy::losoweBajty(19, 200000), 1, Numery{}},
            {"śmieci ze znacznikami", naglowek + testy::losoweBajty(20, 200000) + "\n" + wiersz1, 0, std::nullopt},
        },
        "Błąd 277");
}

// Pozycja, która nie jest dokumentem (pole mniej, bez daty, data nie do odczytania), pomija całą swoją fakturę:
// bez niej faktura miałaby zaniżone sumy (dotąd FV/10 wchodziła z sumą dwóch z trzech pozycji). Pominięte
// faktury liczone i nazwane w podsumowaniu, wiersze jak dotąd. Faktura z samych pełnych pozycji składa się jak
// dotąd; suma arkusza nie pomija żadnej faktury.
TEST(CzytnikRedCartCsv, FakturaZPominietaPozycjaPominietaCala) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string tekst = "Numer faktury;" + NAGLOWEK + "FV/10;Z;2024-03-22;Jan;Nowak;100;108;1\n" +
                              "FV/11;Z;2024-03-22;Ewa;Lis;100;108;1\n" + "FV/10;Z;2024-03-22;Jan;Nowak;100\n" +
                              "FV/12;Z;;Jan;Nowak;1;1;1\n" + "FV/10;Z;2024-03-22;Jan;Nowak;10;12,3;1\n" +
                              "FV/11;Z;2024-03-22;Ewa;Lis;10;12,3;1\n" + "FV/12;Z;2024-03-22;Jan;Nowak;10;12,3;1\n" +
                              "FV/13;Z;2024-03-22;Jan;Nowak;10;12,3;1\n" + "FV/13;Z;2024-02-30;Jan;Nowak;10;12,3;1\n" +
                              "Razem;;;;;330;369;\n";
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(srodowisko.plik("u.csv", tekst)), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].numerDok(), "FV/11");
    EXPECT_EQ(srodowisko.lista[0].sumaNetto(), 110.0);
    EXPECT_EQ(srodowisko.lista[0].sumaBrutto(), 120.3);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 8u);  // sześć braków kolumn, data FV/13, podsumowanie
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[6],
                            "Nie można odczytać daty\r\nDokument: FV/13\r\nData w pliku: 2024-02-30", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[7],
                            podsumowanie(1, "4 (wiersze: 4, 5, 10, 11)\r\n"
                                            "Faktury pominięte (pominięty wiersz faktury): 3 (FV/10, FV/12, FV/13)"),
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Numer faktury w dalszej kolumnie: pole więcej przed nią przesuwa go w prawo, pole mniej w lewo. Pomijana jest
// faktura każdego numeru, który może stać w którymś z pól między miejscem kolumny a przesuniętym (pominięta
// i nazwana zamiast zaniżonej bez słowa); z numerem w pierwszej kolumnie tylko ta jedna.
TEST(CzytnikRedCartCsv, NumerPrzesunietyWPominietymWierszu) {
    struct Przypadek {
        const char* opis;
        std::string naglowek;
        std::string wiersze;
        std::vector<std::string> wczytane;
        std::string pominieteFaktury;
    };
    const std::string dalej = "Numer  zamówienia;Imię  kupującego;Numer faktury;Data  zamówienia;"
                              "Nazwisko  kupującego;Suma netto;Suma brutto;Cena  netto  produktu\n";
    const std::string pierwsza = "Numer faktury;" + NAGLOWEK;
    const Przypadek przypadki[] = {
        // Imię "Jan; A" bez cudzysłowu: numerem B może być "A" albo "B", obie faktury pominięte.
        {"pole więcej przed numerem", dalej,
         "Z;Jan;A;2024-03-22;Nowak;1;1;1\nZ;Jan;A;B;2024-03-22;Nowak;1;1;1\nZ;Jan;B;2024-03-22;Nowak;1;1;1\n"
         "Z;Jan;C;2024-03-22;Nowak;1;1;1\n",
         {"C"}, "2 (A, B)"},
        {"pole mniej na końcu", dalej,
         "Z;Jan;A;2024-03-22;Nowak;1;1;1\nZ;Jan;B;2024-03-22;Nowak;1;1\nZ;Jan;B;2024-03-22;Nowak;1;1;1\n"
         "Z;Jan;C;2024-03-22;Nowak;1;1;1\n",
         {"A", "C"}, "1 (B)"},
        {"pole mniej przed numerem", dalej,
         "Z;Jan;A;2024-03-22;Nowak;1;1;1\nZ;B;2024-03-22;Nowak;1;1;1\nZ;Jan;B;2024-03-22;Nowak;1;1;1\n"
         "Z;Jan;C;2024-03-22;Nowak;1;1;1\n",
         {"A", "C"}, "1 (B)"},
        // Numer w pierwszej kolumnie nie przesuwa się: dalsze pola wiersza z polem więcej ("B") faktur nie pomijają.
        {"pole więcej, numer pierwszy", pierwsza,
         "A;Z;2024-03-22;Jan;Nowak;1;1;1\nA;B;2024-03-22;Jan;Nowak;Syn;1;1;1\nB;Z;2024-03-22;Jan;Nowak;1;1;1\n",
         {"B"}, "1 (A)"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(srodowisko.plik("n.csv", p.naglowek + p.wiersze)), 0);
        std::vector<std::string> numery;
        for (const Dokument& d : testy::rozpakowane(srodowisko.lista)) numery.push_back(d.numerDok);
        EXPECT_EQ(numery, p.wczytane);
        ASSERT_EQ(srodowisko.op.komunikaty.size(), 7u);  // sześć braków kolumn i podsumowanie
        testy::sprawdzKomunikat(srodowisko.op.komunikaty[6],
                                podsumowanie(static_cast<int>(p.wczytane.size()),
                                             "1 (wiersze: 3)\r\nFaktury pominięte (pominięty wiersz faktury): " +
                                                 p.pominieteFaktury),
                                "", testy::INFORMACJA_ZADANIOWA);
    }
}

// ';' encji w nazwisku nie rozdziela pól (netto nie czyta pola brutto); '&' staje się odstępem.
TEST(CzytnikRedCartCsv, EncjaNieRozdzielaPol) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string tekst = "Numer faktury;" + NAGLOWEK + "R-1;Z;2024-03-22;Jan;Nowak&amp;Syn;100;123;1\n";
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(srodowisko.plik("e.csv", tekst)), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].kluczKontrahenta(), "JAN NOWAK AMP.SYN");
    EXPECT_EQ(srodowisko.lista[0].sumaNetto(), 100.0);
    EXPECT_EQ(srodowisko.lista[0].sumaBrutto(), 123.0);
}

// Pozycje faktury dołączają do jej pierwszej pozycji w kolejności pliku (sumy, teksty ostatniej), tylko
// w obrębie jednego wczytania: drugie wczytanie tego samego pliku dokłada własne faktury.
TEST(CzytnikRedCartCsv, PozycjeScalaneWObrebieWczytania) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string tekst = "Numer faktury;" + NAGLOWEK + "C;Z1;2024-03-22;Jan;Nowak;1;1;1\n" +
                              "A;Z2;2024-03-22;Jan;Nowak;2;2;2\nB;Z3;2024-03-22;Jan;Nowak;3;3;3\n" +
                              "A;Z4;2024-03-22;Jan;Nowak;4;4;4\nC;Z5;2024-03-22;Ewa;Lis;5;5;5\n";
    const std::string sciezka = srodowisko.plik("p.csv", tekst);
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 6u);
    const std::vector<std::string> numery = {"A", "B", "C", "A", "B", "C"};
    const std::vector<double> sumy = {6, 3, 6, 6, 3, 6};
    for (std::size_t i = 0; i < numery.size(); ++i) {
        EXPECT_EQ(srodowisko.lista[i].numerDok(), numery[i]) << i;
        EXPECT_EQ(srodowisko.lista[i].sumaNetto(), sumy[i]) << i;
    }
    EXPECT_EQ(srodowisko.lista[2].kluczKontrahenta(), "EWA LIS");
}

TEST(CzytnikRedCartCsv, DuzyPlik) {
    testy::sprawdzDuzyPlikBezZnacznikow<CzytnikRedCartCsv>("Błąd 277");
    // 100 MB: 1000 pozycji po 100 KB dla 10 faktur (co dziesiąta ta sama), w odwrotnej kolejności numerów.
    testy::SrodowiskoCzytnika srodowisko;
    const std::string dlugi(100000, 'x');
    std::string duzy = "Numer faktury;" + NAGLOWEK;
    for (int i = 0; i < 1000; ++i)
        duzy += "F" + std::to_string(9 - i % 10) + ";\"" + dlugi + "\";2024-03-22;Jan;Nowak;100;123;1\n";
    const std::string sciezka = srodowisko.plik("duzy.csv", duzy);
    std::string().swap(duzy);
    ASSERT_EQ(srodowisko.wczytaj<CzytnikRedCartCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 10u);
    EXPECT_EQ(srodowisko.lista[0].numerDok(), "F0");
    EXPECT_EQ(srodowisko.lista[9].numerDok(), "F9");
    EXPECT_DOUBLE_EQ(srodowisko.lista[9].brutto23(), 12300.0);
}

}  // namespace
