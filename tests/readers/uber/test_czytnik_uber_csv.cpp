#include "readers/uber/czytnik_uber_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readers/uber/slowa_zawierajace.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/sprawdz_wariant_raportu.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/readers/wrogie_wejscia_csv.h"

namespace {

const std::string KATALOG = std::string(KATALOG_FIKSTUR) + "/uber/";
using Numery = std::vector<std::string>;
const std::string NAGLOWEK =
    "invoice_number,issue_date,trip_date,firstname,lastname,biz_name,c_nip,address1,address2,postal_code,city,"
    "country,net_value,vat_rate,vat_value,gross_value\n";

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

TEST(CzytnikUberCsv, FiksturaZCyrylica) {
    // Cyrylica zapisana łacinką ("Эдуард" to EDUARD, "Жуков" to ŻUKOW), polskie litery zostają; data bez
    // pory dnia i myślników; stawka jako ułamek, procent i "23%"; pole adresu w cudzysłowie z przecinkiem
    // i podziałem wiersza; BOM nie psuje pierwszej kolumny.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "UBR-2024-0001"}, {"dataWystawienia", "20240322"},
          {"dataSprzedazy", "20240322"}, {"dataWplywu", "20240322"}, {"terminZaplaty", "20240322"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "EDUARD PETROW"}, {"nazwaPelnaKontrahenta", "EDUARD PETROW"},
          {"symbolKontrahenta", "EDUARD PETROW"}, {"nazwaKrótka", "EDUARD PETROW"},
          {"ulicaKontrahenta", "Marszałkowska"}, {"nrBudynkuKontrahenta", "10"}, {"nrLokaluKontrahenta", "2"},
          {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"}, {"krajKontrahenta", "POLSKA"},
          {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 18.52}, {"sumaVAT", 1.48}, {"sumaBrutto", 20}, {"zaplaconaKwota", 20}, {"netto8", 18.52},
          {"VAT8", 1.48}, {"brutto8", 20}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "UBR-2024-0002"}, {"dataWystawienia", "20240323"},
          {"dataSprzedazy", "20240323"}, {"dataWplywu", "20240323"}, {"terminZaplaty", "20240323"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "BIURO PODRÓŻY WSPÓŁPRACA SP. Z O.O."},
          {"nazwaPelnaKontrahenta", "BIURO PODRÓŻY WSPÓŁPRACA SP. Z O.O."},
          {"symbolKontrahenta", "BIURO PODRÓŻY WSPÓŁPRACA"}, {"nazwaKrótka", "BIURO PODRÓŻY WSPÓŁPRACA"},
          {"krajKontrahenta", "POLSKA"}, {"NIP", "5260250274"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 100}, {"sumaVAT", 8}, {"sumaBrutto", 108}, {"zaplaconaKwota", 108}, {"netto8", 100},
          {"VAT8", 8}, {"brutto8", 108}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "UBR-2024-0003"}, {"dataWystawienia", "20240324"},
          {"dataSprzedazy", "20240324"}, {"dataWplywu", "20240324"}, {"terminZaplaty", "20240324"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "ANNA NOWAK SYN"}, {"nazwaPelnaKontrahenta", "ANNA NOWAK SYN"},
          {"symbolKontrahenta", "ANNA NOWAK SYN"}, {"nazwaKrótka", "ANNA NOWAK SYN"},
          {"ulicaKontrahenta", "Rynek Główny"}, {"nrBudynkuKontrahenta", "1. lok. 4"}, {"kodPocztowy", "31-042"},
          {"miastoKontrahenta", "Kraków"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 10}, {"sumaVAT", 2.3}, {"sumaBrutto", 12.3}, {"zaplaconaKwota", 12.3}, {"netto23", 10},
          {"VAT23", 2.3}, {"brutto23", 12.3}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "UBR-2024-0004"}, {"dataWystawienia", "20240325"},
          {"dataSprzedazy", "20240325"}, {"dataWplywu", "20240325"}, {"terminZaplaty", "20240325"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "OLEG ŻUKOW"}, {"nazwaPelnaKontrahenta", "OLEG ŻUKOW"},
          {"symbolKontrahenta", "OLEG ŻUKOW"}, {"nazwaKrótka", "OLEG ŻUKOW"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 50}, {"sumaBrutto", 50}, {"zaplaconaKwota", 50}, {"nettoNP", 50}, {"bruttoNP", 50}}},
    };
    testy::SrodowiskoCzytnika srodowisko;
    testy::sprawdzWczytanyPlik<CzytnikUberCsv>(srodowisko, KATALOG + "uber_cyrylica.csv",
                                               testy::SciezkaCzytnika::zOknaWyboru, "uber_cyrylica-ZLN-20240415",
                                               dokumenty, podsumowanie(4));
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

TEST(CzytnikUberCsv, AnulowanieIBledyOtwarcia) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikUberCsv>(
        std::string("csv (*.csv)\0*.csv\0", 18), "csv", "brak.csv",
        "Plik NIE został wczytany.\r\nNazwa pliku może zawierać nietypowe znaki, plik może być uszkodony lub nie "
        "istnieje");
}

// Stawka zapisana jako ułamek albo procent trafia do tego samego koszyka; 0 to NP; inna stawka żadnego.
TEST(CzytnikUberCsv, KoszykStawki) {
    struct Przypadek {
        std::string stawka;
        std::string koszyk;
    };
    const Przypadek przypadki[] = {
        {"0.08", "8"}, {"\"0,08\"", "8"}, {"8", "8"},    {"8.00", "8"},  {"8%", "8"},    {"0.0800001", "8"},
        {"0.07", "7"}, {"7", "7"},        {"0.05", "5"}, {"5", "5"},     {"0.03", "3"},  {"3", "3"},
        {"0.23", "23"}, {"23", "23"},     {"0", "NP"},   {"", "NP"},     {"0.15", ""},   {"22", ""},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        const std::string tekst = NAGLOWEK + "A-1,2024-03-22,2024-03-22,Jan,Nowak,,,,,,,,100," + p.stawka + ",8,108\n";
        ASSERT_EQ(srodowisko.wczytaj<CzytnikUberCsv>(srodowisko.plik("s.csv", tekst)), 0) << p.stawka;
        ASSERT_EQ(srodowisko.lista.size(), 1u) << p.stawka;
        const Dokument d = (srodowisko.lista[0]).rozpakowany();
        const std::pair<const char*, double> netto[] = {{"8", d.netto8},   {"7", d.netto7},   {"5", d.netto5},
                                                        {"3", d.netto3},   {"NP", d.nettoNP}, {"23", d.netto23},
                                                        {"0", d.netto0},   {"22", d.netto22}, {"ZW", d.nettoZW}};
        for (const auto& [koszyk, wartosc] : netto)
            EXPECT_EQ(wartosc, p.koszyk == koszyk ? 100.0 : 0.0) << p.stawka << " koszyk " << koszyk;
        EXPECT_EQ(d.sumaBrutto, 108.0) << p.stawka;
    }
}

// Komórka nagłówka należy do pierwszej kolumny, której nazwę zawiera (bez względu na wielkość liter);
// puste komórki zajmują pozycję; bez kolumny stawki kwoty idą do 23%. Znaczniki budowy są wrażliwe na
// wielkość liter: "invoice_number" stoi tu w wierszu danych.
TEST(CzytnikUberCsv, NaglowekIBrakujaceKolumny) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string tekst =
        "INVOICE_NUMBER_FULL;;Issue_Date;trip_date;driver_firstname_lastname;net_value;gross_value\n"
        "N-1;x;2024-03-22;invoice_number issue_date;Jan;10;12,3\n";
    srodowisko.op.wybierzPlik(srodowisko.plik("n.csv", tekst));
    CzytnikUberCsv czytnik;
    ASSERT_EQ(testy::otworz(czytnik), 0);
    testy::przetworz(czytnik);
    EXPECT_EQ(czytnik.indeksKolumny(CzytnikUberCsv::NUMER), 0);
    EXPECT_EQ(czytnik.indeksKolumny(CzytnikUberCsv::DATA), 2);
    EXPECT_EQ(czytnik.indeksKolumny(CzytnikUberCsv::IMIE), 4);
    EXPECT_EQ(czytnik.indeksKolumny(CzytnikUberCsv::NAZWISKO), -1);
    const std::vector<std::string> braki = {
        "Brak kolumny: nazwisko kontrahenta", "Brak kolumny: nazwy firmy", "Brak kolumny: stawka VAT",
        "Brak kolumny: kwota VAT", "Brak kolumy: nr NIP", "Brak kolumny: adres1 kontrahenta",
        "Brak kolumny: adres2 kontrahenta", "Brak kolumny: kod pocztowy", "Brak kolumny: miasto kontrahenta",
        "Brak kolumny: kraj kontrahenta"};
    ASSERT_EQ(srodowisko.op.komunikaty.size(), braki.size() + 1);
    for (std::size_t i = 0; i < braki.size(); ++i)
        testy::sprawdzKomunikat(srodowisko.op.komunikaty[i], braki[i], "UWAGA!", 0u, braki[i]);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    testy::sprawdzDokument(
        srodowisko.lista[0],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "N-1"}, {"dataWystawienia", "20240322"},
          {"dataSprzedazy", "20240322"}, {"dataWplywu", "20240322"}, {"terminZaplaty", "20240322"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "JAN"}, {"nazwaPelnaKontrahenta", "JAN"},
          {"symbolKontrahenta", "JAN"}, {"nazwaKrótka", "JAN"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 10}, {"sumaBrutto", 12.3}, {"zaplaconaKwota", 12.3}, {"netto23", 10}, {"brutto23", 12.3}}},
        "N-1");
}

// Nazwa: firma do 2 znaków zastąpiona imieniem i nazwiskiem; bez niczego symbol "SPRZEDAŻ DETALICZNA".
TEST(CzytnikUberCsv, NazwaKontrahenta) {
    struct Przypadek {
        std::string imie, nazwisko, firma;
        std::string klucz, symbol;
    };
    const Przypadek przypadki[] = {
        {"Jan", "Kowalski", "", "JAN KOWALSKI", "JAN KOWALSKI"},
        {" Jan ", "Kowalski", "AB", "JAN KOWALSKI", "JAN KOWALSKI"},
        {"", "", "", "", "SPRZEDAŻ DETALICZNA"},
        {"Jan", "Nowak", "Przewozy Nowak Sp. z o.o.", "PRZEWOZY NOWAK SP. Z O.O.", "PRZEWOZY NOWAK"},
        {"", "", "XY S.A.", "XY S.A.", "XY"},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        const std::string tekst = NAGLOWEK + "A-1,2024-03-22,," + p.imie + "," + p.nazwisko + "," + p.firma +
                                  ",,,,,,,100,0.08,8,108\n";
        ASSERT_EQ(srodowisko.wczytaj<CzytnikUberCsv>(srodowisko.plik("n.csv", tekst)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 1u);
        EXPECT_EQ(srodowisko.lista[0].kluczKontrahenta(), p.klucz) << p.firma;
        EXPECT_EQ(srodowisko.lista[0].nazwaPelnaKontrahenta(), p.klucz) << p.firma;
        EXPECT_EQ(srodowisko.lista[0].symbolKontrahenta(), p.symbol) << p.firma;
    }
}

// Adres z czterech pól; wypełniacze "default_" znikają.
TEST(CzytnikUberCsv, Adres) {
    struct Przypadek {
        std::string adres1, adres2, kod, miasto;
        std::string ulica, budynek, lokal, kodPocztowy, miejscowosc;
    };
    const Przypadek przypadki[] = {
        {"Marszałkowska 10/2", "", "00-950", "Warszawa", "Marszałkowska", "10", "2", "00-950", "Warszawa"},
        {"ul. Marszałkowska 10/2", "", "00-950", "Warszawa", "Marszałkowska", "10", "2", "00-950", "Warszawa"},
        {"Długa 5", "", "", "Warszawa", "Długa 5 Warszawa", "", "", "", ""},
        {"default_address", "", "default_postal", "default_city", "", "", "", "", ""},
        {"ul. default_street 12", "", "00-950", "Warszawa", "", "12", "", "00-950", "Warszawa"},
        {"", "", "31-042", "Kraków", "", "", "", "31-042", "Kraków"},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        const std::string tekst = NAGLOWEK + "A-1,2024-03-22,,Jan,Nowak,,," + p.adres1 + "," + p.adres2 + "," + p.kod +
                                  "," + p.miasto + ",POL,100,0.08,8,108\n";
        ASSERT_EQ(srodowisko.wczytaj<CzytnikUberCsv>(srodowisko.plik("a.csv", tekst)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 1u);
        const Dokument d = (srodowisko.lista[0]).rozpakowany();
        EXPECT_EQ(d.ulicaKontrahenta, p.ulica) << p.adres1;
        EXPECT_EQ(d.nrBudynkuKontrahenta, p.budynek) << p.adres1;
        EXPECT_EQ(d.nrLokaluKontrahenta, p.lokal) << p.adres1;
        EXPECT_EQ(d.kodPocztowy, p.kodPocztowy) << p.adres1;
        EXPECT_EQ(d.miastoKontrahenta, p.miejscowosc) << p.adres1;
    }
}

TEST(CzytnikUberCsv, UsunSlowaZawierajace) {
    struct Przypadek {
        std::string tekst, wynik;
    };
    const Przypadek przypadki[] = {
        {"ul. default_street 12", "ul. 12"}, {"DEFAULT_CITY", ""}, {"  ", "  "}, {"", ""}, {" a  b ", "a b"},
        // Bez fragmentu: ';' też rozdziela słowa, tabulacja nie; tekst z samych odstępów i ';' zostaje.
        {"a;b", "a b"}, {" ;x; y;", "x y"}, {";;", ";;"}, {"\tA ", "\tA"}, {"Marsza\xB3kowska", "Marsza\xB3kowska"},
        {"default", "default"}, {"a default_x;b", "a b"},
    };
    for (auto p : przypadki) {
        usunSlowaZawierajace(p.tekst, "default_");
        EXPECT_EQ(p.tekst, p.wynik);
    }
}

// Cudzysłów otwiera pole tylko na początku pola: cudzysłów w środku nazwy, a także cudzysłów bez zamknięcia,
// nie skleja wierszy; pole w cudzysłowie z przecinkiem, "" i podziałem wiersza zostaje jednym polem.
TEST(CzytnikUberCsv, CudzyslowyNieSklejajaWierszy) {
    for (const auto& p : testy::przypadkiCudzyslowowWNazwach(',')) {
        SCOPED_TRACE(p.opis);
        const std::string adres3 = p.obokPolePrzezPodzial ? "\"Rynek \"\"Stary\"\",\r\n5\"" : "";
        const auto wiersz = [](const std::string& numer, const std::string& firma, const std::string& adres) {
            return numer + ",2024-03-22,,,," + firma + ",," + adres + ",,,,,10,0.23,2.3,12.3\r\n";
        };
        const std::string tekst = NAGLOWEK + wiersz("U-1", "Alfa", "") + wiersz("U-2", p.nazwa2, "") +
                                  wiersz("U-3", "Gamma", adres3) + wiersz("U-4", p.nazwa4, "") +
                                  wiersz("U-5", "Epsilon", "");
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikUberCsv>(srodowisko.plik("c.csv", tekst)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 5u);
        const std::string klucze[] = {"ALFA", p.klucz2, "GAMMA", p.klucz4, "EPSILON"};
        for (std::size_t i = 0; i < 5; ++i) {
            const Dokument d = (srodowisko.lista[i]).rozpakowany();
            EXPECT_EQ(d.numerDok, "U-" + std::to_string(i + 1));
            EXPECT_EQ(d.kluczKontrahenta, klucze[i]);
            EXPECT_EQ(d.brutto23, 12.3);
        }
        EXPECT_EQ(srodowisko.lista[2].ulicaKontrahenta(), p.obokPolePrzezPodzial ? "Rynek Stary. 5" : "");
    }
}

// Wiersz krótszy o pole z "Pod Lipa na początku pola i dalszy wiersz z Monitor 27" przed separatorem: pole
// w cudzysłowie nie połyka pełnego wiersza między nimi (dotąd trzy dokumenty 900/72/972 zamiast pięciu), a sam
// krótszy wiersz nie jest dokumentem (wiersz 3 w podsumowaniu).
TEST(CzytnikUberCsv, KrotszyWierszZCudzyslowemNiePolykaPelnychWierszy) {
    testy::sprawdzWariant<CzytnikUberCsv>(KATALOG + "uber_krotki_wiersz_cudzyslowy.csv",
                                          {{"U-1", "ALFA", "", 300, 24, 324, "G"},
                                           {"U-3", "GAMMA", "", 300, 24, 324, "G"},
                                           {"U-4", "MONITOR 27", "", 300, 24, 324, "G"},
                                           {"U-5", "EPSILON", "", 300, 24, 324, "G"}},
                                          podsumowanie(4, "1 (wiersze: 3)"));
    // Ten sam wiersz z Monitor 27" zaraz po krótszym: pole z "Pod Lipa miałoby w sobie resztę wiersza U-2 i początek
    // U-4, separatorów na pełny wiersz, więc cudzysłów jest zwykłym znakiem (dotąd U-4 znikał w kontrahencie U-2).
    testy::sprawdzWariant<CzytnikUberCsv>(KATALOG + "uber_krotki_wiersz_przy_zamknieciu.csv",
                                          {{"U-1", "ALFA", "", 300, 24, 324, "G"},
                                           {"U-4", "MONITOR 27", "", 300, 24, 324, "G"},
                                           {"U-5", "EPSILON", "", 300, 24, 324, "G"}},
                                          podsumowanie(3, "1 (wiersze: 3)"));
}

// Wiersz o innej liczbie pól niż nagłówek nie jest dokumentem: "Alfa, Beta" bez cudzysłowu (pole więcej,
// kwoty przesunięte) i wiersz z polem adresu mniej (brutto 55.20 ginęło: kolumna brutto wypadała za ostatnim
// polem), a także suma bez daty wystawienia. Obok zostają: "Alfa, Beta" w cudzysłowie, adres w cudzysłowie
// przez dwie linie (jeden wiersz pliku) i ostatni wiersz bez końca linii, który podsumowanie nazywa.
TEST(CzytnikUberCsv, WierszeNieBedaceDokumentami) {
    const std::string tekst = NAGLOWEK +
                              "U-1,2024-03-22,,Jan,Nowak,\"Alfa, Beta\",,\"Rynek 1,\r\nlok. 2\",,00-950,Warszawa,POL,"
                              "51.11,0.08,4.09,55.20\r\n"
                              "U-2,2024-03-22,,Jan,Nowak,Alfa, Beta,,Rynek 1,,00-950,Warszawa,POL,"
                              "51.11,0.08,4.09,55.20\r\n"
                              "U-3,2024-03-22,,Jan,Nowak,Gamma,,,00-950,Warszawa,POL,51.11,0.08,4.09,55.20\r\n"
                              "Razem,,,,,,,,,,,,102.22,,8.18,110.40\r\n"
                              "U-4,2024-03-23,,Ewa,Lis,,,,,,,POL,10,0.08,0.8,10.8";
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikUberCsv>(srodowisko.plik("w.csv", tekst)), 0);
    ASSERT_EQ(srodowisko.lista.size(), 2u);
    EXPECT_EQ(srodowisko.lista[0].numerDok(), "U-1");
    EXPECT_EQ(srodowisko.lista[0].kluczKontrahenta(), "ALFA. BETA");
    EXPECT_EQ(srodowisko.lista[0].ulicaKontrahenta(), "Rynek");
    EXPECT_EQ(srodowisko.lista[0].sumaBrutto(), 55.2);
    EXPECT_EQ(srodowisko.lista[1].numerDok(), "U-4");
    EXPECT_EQ(srodowisko.lista[1].sumaBrutto(), 10.8);
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            podsumowanie(2, "3 (wiersze: 3, 4, 5)") +
                                "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: U-4, "
                                "gross_value = \"10.8\"\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Kwoty z separatorami tysięcy ("1,020.00" w cudzysłowie, "1 250.00") i w nawiasach (ujemne) jak w raportach
// Bolt i FreeNow; dotąd "1,020.00" czytało się 1,02, a "(18.52)" +18,52.
TEST(CzytnikUberCsv, KwotyZSeparatoramiTysiecyIWNawiasach) {
    testy::sprawdzWariant<CzytnikUberCsv>(KATALOG + "uber_kwoty.csv",
                                          {{"U-1", "ALFA", "", 1020, 81.6, 1101.6, "G"},
                                           {"U-2", "ALFA", "", -18.52, -1.48, -20, "G"},
                                           {"U-3", "ALFA", "", 1250, 287.5, 1537.5, "G"},
                                           {"U-4", "ALFA", "", -1020, -81.6, -1101.6, "G"},
                                           {"U-5", "ALFA", "", 18.52, 1.48, 20, "G"}});
}

// Data wystawienia: rok albo dzień pierwszy, jedna lub dwie cyfry dnia i miesiąca, z porą dnia; inna daje
// okno z numerem, a wiersz, jak wiersz bez daty, nie jest dokumentem (dotąd "2024-4-5 14:20" dawało
// "2024451", a "2024-02-30" dokument bez dat).
TEST(CzytnikUberCsv, DatyJednaRegulaIOknoZNumerem) {
    const std::pair<const char*, const char*> daty[] = {
        {"2024-4-5 14:20", "20240405"}, {"2024/04/05 10:00:00", "20240405"}, {"05.04.2024", "20240405"},
        {"2024-03-22 14:22:10", "20240322"}, {"2024-02-30 10:00", ""}, {"", ""}, {"22/03/24", ""},
    };
    std::string tekst = NAGLOWEK;
    for (std::size_t i = 0; i < std::size(daty); ++i)
        tekst += "U-" + std::to_string(i) + "," + daty[i].first + ",,Jan,Nowak,,,,,,,POL,10,0.08,0.8,10.8\n";
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikUberCsv>(srodowisko.plik("d.csv", tekst)), 0);
    // U-4, U-5 i U-6 nie są dokumentami (wiersze 6, 7, 8).
    ASSERT_EQ(srodowisko.lista.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(srodowisko.lista[n].numerDok(), "U-" + std::to_string(n));
        EXPECT_EQ(srodowisko.lista[n].dataWystawienia(), daty[n].second) << daty[n].first;
        EXPECT_EQ(srodowisko.lista[n].terminZaplaty(), daty[n].second) << daty[n].first;
    }
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 3u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Nie można odczytać daty\r\nDokument: U-4\r\nData w pliku: 2024-02-30 10:00", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[1],
                            "Nie można odczytać daty\r\nDokument: U-6\r\nData w pliku: 22/03/24", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[2], podsumowanie(4, "3 (wiersze: 6, 7, 8)"), "",
                            testy::INFORMACJA_ZADANIOWA);
}

// Plik urwany w ostatnim wierszu (98 % długości, w polu kwoty): odrzucony; bez końca ostatniej linii zwykły.
TEST(CzytnikUberCsv, PlikUrwanyWOstatnimWierszuOdrzucony) {
    const std::string fikstura = KATALOG + "uber_kwoty.csv";
    testy::sprawdzPlikUrwany<CzytnikUberCsv>(
        fikstura, {testy::dlugoscPliku(fikstura) * 98 / 100, testy::dlugoscDo(fikstura, "18.52,0.08", 3)},
        "Błąd 242");
}

// Ostatni wiersz ("…,18.52,0.08,1.48,20.00") cały i ucięty w jednej tabeli: brutto urwane przed groszami ("20.")
// i wiersz o mniej polach odrzucają plik; "2" i puste mogą być całym wierszem, więc plik się wczytuje, a
// podsumowanie nazywa brutto do sprawdzenia.
TEST(CzytnikUberCsv, KoniecOstatniegoWiersza) {
    const std::string& URWANY = testy::URWANY;
    testy::sprawdzKonceFikstury<CzytnikUberCsv>(KATALOG + "uber_kwoty.csv", "U-5, gross_value = \"20.00\"",
                                                {{"brutto 20.0", 1, "U-5, gross_value = \"20.0\""},
                                                 {"brutto 20.", 2, URWANY},
                                                 {"brutto 2", 4, "U-5, gross_value = \"2\""},
                                                 {"brutto puste", 5, "U-5, gross_value = \"\""},
                                                 {"w kwocie VAT", 7, URWANY}},
                                                "Błąd 242");
}

// Wrogie wejścia: okno błędu budowy albo czysty (może częściowy) rejestr.
TEST(CzytnikUberCsv, WrogieWejscia) {
    const std::string wiersz1 = "U-1,2024-03-22,,Jan,Nowak,,,,,,,,100,0.08,8,108\n";
    const std::string wiersz2 = "U-2,2024-03-22,,Ewa,Nowak,,,,,,,,10,0.23,2.3,12.3\n";
    testy::sprawdzWrogieWejscia<CzytnikUberCsv>(
        {
            {"pusty plik", "", 1, Numery{}},
            {"sam BOM", "\xEF\xBB\xBF", 1, Numery{}},
            {"brak znacznika", "invoice_number,issue_date\nA,1\n", 1, Numery{}},
            {"znaczniki wielkimi literami", "INVOICE_NUMBER,ISSUE_DATE,TRIP_DATE\n", 1, Numery{}},
            {"sam nagłówek", NAGLOWEK, 0, Numery{}, 1},
            {"wiersze", NAGLOWEK + wiersz1 + wiersz2, 0, Numery{"U-1", "U-2"}, 1},
            {"ucięty wiersz", NAGLOWEK + wiersz1 + "U-2,2024-03-22,,Ewa", 0, Numery{}, 0, true},
            {"separator tabulacji", "invoice_number\tissue_date\ttrip_date\nU-1\t2024\t2024\n", 0,
             Numery{"U-1\t2024\t2024"}, 15},
            // Pierwszy wiersz ma trzy pola: nie jest dokumentem (bez okna daty "Jan").
            {"niezamknięty cudzysłów", NAGLOWEK + "U-1,\"Jan,x\n" + wiersz2, 0, Numery{"U-2"}, 1},
            {"śmieci bez znaczników", testy::losoweBajty(15, 200000), 1, Numery{}},
            {"śmieci ze znacznikami", NAGLOWEK + testy::losoweBajty(16, 200000) + "\n" + wiersz2, 0, std::nullopt},
        },
        "Błąd 242");
}

TEST(CzytnikUberCsv, DuzyPlik) {
    testy::sprawdzDuzyPlikBezZnacznikow<CzytnikUberCsv>("Błąd 242");
    // 100 MB: nagłówek i 1000 wierszy po 100 KB z polami w cudzysłowach; ostatnie pole wiersza to brutto.
    testy::SrodowiskoCzytnika srodowisko;
    std::string wiersz = "U,2024-03-22,,Jan,Nowak,\"";
    while (wiersz.size() < 100000) wiersz += "a,b;c\nd ";
    wiersz += "\",,,,,,,100,0.08,8,108\n";
    std::string duzy = NAGLOWEK;
    for (int i = 0; i < 1000; ++i) duzy += wiersz;
    const std::string sciezka = srodowisko.plik("duzy.csv", duzy);
    std::string().swap(duzy);
    ASSERT_EQ(srodowisko.wczytaj<CzytnikUberCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1000u);
    EXPECT_EQ(srodowisko.lista[999].brutto8(), 108.0);
    EXPECT_EQ(srodowisko.op.komunikaty.size(), 1u);
}

}  // namespace
