#include "readers/transsped/czytnik_transsped_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pliki.h"
#include "readers/transsped/rekordy_transsped.h"
#include "readers/wspolne/wiersze_csv.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/readers/wrogie_wejscia_csv.h"

namespace {

const std::string KATALOG = std::string(KATALOG_FIKSTUR) + "/transsped/";
using Numery = std::vector<std::string>;

const char* const KOLUMNY[] = {
    "PlatnikNazwa", "PlatnikAdres", "PlatnikKod", "PlatnikMiasto", "PlatnikNIP", "PlatnikKraj", "Nr",
    "DataWystawieniaTekst", "TerminZaplatyTekst", "DataSprzedazyTekst", "WalutaTekst", "KursWyceny", "Unijna",
    "PodstawaVATZW_Waluta", "PodstawaVATNP_Waluta", "PodstawaVAT0_Waluta", "PodstawaVAT3_Waluta",
    "PodstawaVAT7_Waluta", "PodstawaVAT22_Waluta", "WartoscNetto_Waluta", "WartoscNetto_WalutaLista",
    "WartoscVAT_Waluta", "WartoscVAT_WalutaLista", "WartoscVAT3_Waluta", "WartoscVAT7_Waluta",
    "WartoscVAT22_Waluta", "WartoscBrutto_Waluta", "WartoscBrutto_WalutaLista", "WartoscBrutto_Waluta_Zaokraglenie",
    "WartoscBrutto_WalutaLista_Zaokraglenie", "PodstawaVATZW_PLN", "PodstawaVATNP_PLN", "PodstawaVAT0_PLN",
    "PodstawaVAT3_PLN", "PodstawaVAT7_PLN", "PodstawaVAT22_PLN", "WartoscNetto_PLN", "WartoscNetto_PLNLista",
    "WartoscVAT_PLN", "WartoscVAT_PLNLista", "WartoscVAT3_PLN", "WartoscVAT7_PLN", "WartoscVAT22_PLN",
    "WartoscBrutto_PLN", "WartoscBrutto_PLNLista", "WartoscNetto_EUR", "WartoscNetto_EURLista", "WartoscVAT_EUR",
    "WartoscVAT_EURLista", "WartoscBrutto_EUR", "WartoscBrutto_EURLista", "ZaplaconoWaluta", "DoZaplatyWaluta",
};

std::string naglowek(char separator = ';') {
    std::string tekst;
    for (const char* k : KOLUMNY) {
        if (!tekst.empty()) tekst += separator;
        tekst += k;
    }
    return tekst;
}

// Rekord 53 pól: pola podane (numer kolumny, wartość), reszta pusta; data wystawienia (kolumna 7), gdy nie
// jest podana, to 2024-03-22 (wiersz bez niej nie jest dokumentem).
std::string rekord(std::vector<std::pair<int, std::string>> pola, char separator = ';') {
    bool data = false;
    for (const auto& pole : pola) data = data || pole.first == 7;
    if (!data) pola.emplace_back(7, "2024-03-22");
    std::string tekst;
    for (int k = 0; k < 53; ++k) {
        if (k > 0) tekst += separator;
        for (const auto& [numer, wartosc] : pola)
            if (numer == k) tekst += wartosc;
    }
    return tekst;
}

const std::string WIERSZE_POMINIETE =
    "Wiersze pominięte (inna liczba pól niż w nagłówku albo brak daty wystawienia): ";

const std::string PODSUMOWANIE_FIKSTURY =
    "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
    "- faktury sprzedaży - niezafiskalizowane - 2\r\n\r\nDOKUMENTY ZAGRANICZNE:\r\n"
    "- faktury sprzedaży zagraniczne niepodl. opodat. (stawka NP) - 1\r\n"
    "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n"
    // Fikstury kończą się, jak eksport, bez końca ostatniej linii.
    "\r\nPlik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: FV 4, DoZaplatyWaluta = \"\"\r\n";

// Dokumenty obu fikstur (średnik w Windows-1250, przecinek w UTF-8 z BOM): te same dane, te same pola.
const std::vector<testy::OczekiwanyDokument> DOKUMENTY_FIKSTURY = {
    // Krajowa w złotych, dwie stawki ("7" to koszyk 8%, "22" to 23%); kwoty w walucie nieczytane; wpłata
    // w walucie oznacza zapłatę całości.
    {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FV 1/03/2024"}, {"dataWystawienia", "20240322"},
      {"dataSprzedazy", "20240321"}, {"dataWplywu", "20240322"}, {"terminZaplaty", "20240405"},
      {"formaPlatnosci", "P"},
      {"kluczKontrahenta", "PRZEDSIĘBIORSTWO HANDLOWE SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
      {"nazwaPelnaKontrahenta", "PRZEDSIĘBIORSTWO HANDLOWE SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
      {"symbolKontrahenta", "PRZEDSIĘBIORSTWO HANDLOWE"}, {"nazwaKrótka", "PRZEDSIĘBIORSTWO HANDLOWE"},
      {"ulicaKontrahenta", "ul. Długa 5/12"}, {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"},
      {"krajKontrahenta", "Polska"}, {"NIP", "5260250274"}, {"fiskalizacja", "NIE"}, {"waluta", "PLN"}},
     {{"sumaNetto", 300}, {"sumaVAT", 39}, {"sumaBrutto", 339}, {"zaplaconaKwota", 339}, {"netto23", 100},
      {"VAT23", 23}, {"brutto23", 123}, {"netto8", 200}, {"VAT8", 16}, {"brutto8", 216}}},
    // Euro do Niemiec, 0%: adres w cudzysłowie z podziałem wiersza i separatorem jest jednym polem; data
    // dzień-miesiąc-rok przestawiona.
    {{{"rodzTrans", "ZAGR"}, {"typDok", "FVSWALZEROP"}, {"numerDok", "FV 2/03/2024 EXP"},
      {"dataWystawienia", "20240322"}, {"dataSprzedazy", "20240322"}, {"dataWplywu", "20240322"},
      {"terminZaplaty", "20240421"}, {"formaPlatnosci", "P"}, {"kluczKontrahenta", "SPEDITION MÜLLER GMBH"},
      {"nazwaPelnaKontrahenta", "SPEDITION MÜLLER GMBH"}, {"symbolKontrahenta", "SPEDITION MÜLLER GMBH"},
      {"nazwaKrótka", "SPEDITION MÜLLER GMBH"}, {"ulicaKontrahenta", "Hauptstraße 1. Hof 2"},
      {"kodPocztowy", "10115"}, {"miastoKontrahenta", "Berlin"}, {"krajKontrahenta", "Niemcy"}, {"NIP", "123456789"},
      {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
     {{"kursWaluty", 4.3}, {"sumaNetto", 4300}, {"sumaBrutto", 4300}, {"pozostaloDoZaplaty", 4300},
      {"netto0", 4300}, {"brutto0", 4300}, {"sumaNetto_WWalucie", 1000}, {"sumaBrutto_WWalucie", 1000},
      {"pozostaloDoZaplaty_WWalucie", 1000}, {"netto0_WWalucie", 1000}, {"brutto0_WWalucie", 1000}}},
    // Złotówki do "DE": z wiersza "FVSWALOPL", przekodowanie po NP daje "FVSWALNP"; pusty kurs to 0;
    // nazwa po usunięciu formy ma 2 znaki.
    {{{"rodzTrans", "ZAGR"}, {"typDok", "FVSWALNP"}, {"numerDok", "FV 3/03/2024"}, {"dataWystawienia", "20240323"},
      {"dataWplywu", "20240323"}, {"formaPlatnosci", "P"}, {"kluczKontrahenta", "AB SP. Z O.O."},
      {"nazwaPelnaKontrahenta", "AB SP. Z O.O."}, {"symbolKontrahenta", "AB"}, {"nazwaKrótka", "AB"},
      {"krajKontrahenta", "DE"}, {"fiskalizacja", "NIE"}, {"waluta", "PLN"}},
     {{"kursWaluty", 0}, {"sumaNetto", 100}, {"sumaBrutto", 100}, {"zaplaconaKwota", 100}, {"nettoNP", 100},
      {"bruttoNP", 100}}},
    // Ostatni rekord z pustymi kolumnami wpłat (bez końca linii za nim, jak w eksporcie).
    {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "FV 4"}, {"dataWystawienia", "20240324"},
      {"dataWplywu", "20240324"}, {"formaPlatnosci", "P"}, {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"},
      {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"}, {"fiskalizacja", "NIE"}},
     {{"sumaNetto", 100}, {"sumaVAT", 23}, {"sumaBrutto", 123}, {"pozostaloDoZaplaty", 123}, {"netto23", 100},
      {"VAT23", 23}, {"brutto23", 123}}},
};

TEST(CzytnikTransspedCsv, FiksturySrednikIPrzecinekZBom) {
    const std::pair<const char*, const char*> pliki[] = {
        {"transsped_srednik.csv", "transsped_srednik-ZLN-20240415"},
        {"transsped_przecinek_bom.csv", "transsped_przecinek_bom-ZLN-20240415"},
    };
    for (const auto& [plik, nazwa] : pliki) {
        SCOPED_TRACE(plik);
        testy::SrodowiskoCzytnika srodowisko;
        testy::sprawdzWczytanyPlik<CzytnikTransspedCsv>(srodowisko, KATALOG + plik, testy::SciezkaCzytnika::zOknaWyboru,
                                                        nazwa, DOKUMENTY_FIKSTURY, PODSUMOWANIE_FIKSTURY);
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    }
}

// Adres w cudzysłowie przez dwie linie z separatorem także za podziałem ("Hauptstraße 1,\r\n Hof 2, Eingang B"):
// linia zamknięcia z resztą rekordu (i kwotami "1000,00" w cudzysłowach) wyglądała na pełny rekord, więc pole
// się rozpadało: FV 2 dostawał numer "DE123456789" bez dat i kwoty 0/4300/0, FV 3 rodzaj KRJ FVSN i 0/100/0,
// a dwa okna dat. Teraz to jedno pole, cztery dokumenty jak w fiksturze, tylko podsumowanie.
TEST(CzytnikTransspedCsv, AdresPrzezDwieLinieZSeparatoremZaPodzialem) {
    for (const auto& [plik, separator] : {std::pair{"transsped_srednik.csv", ';'}, {"transsped_przecinek_bom.csv", ','}}) {
        SCOPED_TRACE(plik);
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(KATALOG + plik, bajty));
        const std::size_t hof = bajty.find(" Hof 2\"");
        ASSERT_NE(hof, std::string::npos);
        bajty.insert(hof + 6, std::string(1, separator) + " Eingang B");
        std::vector<testy::OczekiwanyDokument> dokumenty = DOKUMENTY_FIKSTURY;
        for (auto& [nazwa, wartosc] : dokumenty[1].teksty)
            if (nazwa == "ulicaKontrahenta") wartosc = "Hauptstraße 1. Hof 2. Eingang B";
        testy::SrodowiskoCzytnika srodowisko;
        testy::sprawdzWczytanyPlik<CzytnikTransspedCsv>(srodowisko, srodowisko.plik("adres.csv", bajty),
                                                        testy::SciezkaCzytnika::zOknaWyboru, "adres-ZLN-20240415",
                                                        dokumenty, PODSUMOWANIE_FIKSTURY);
    }
}

// Ostatni rekord krótszy od nagłówka (bez ośmiu pustych kolumn wpłat), za którym stoi koniec linii: plik
// nie jest urwany (urwany może być tylko ostatni wiersz bez końca linii), ale rekord o innej liczbie pól nie
// jest dokumentem: trzy dokumenty i wiersz 5 w podsumowaniu (dotąd czwarty dokument z pustymi wpłatami).
// Tak samo z zerami dopełniającymi plik za końcem linii.
TEST(CzytnikTransspedCsv, KrotkiOstatniRekordZKoncemLiniiPominiety) {
    const std::vector<testy::OczekiwanyDokument> trzy(DOKUMENTY_FIKSTURY.begin(), DOKUMENTY_FIKSTURY.begin() + 3);
    const std::string podsumowanie =
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 1\r\n\r\nDOKUMENTY ZAGRANICZNE:\r\n"
        "- faktury sprzedaży zagraniczne niepodl. opodat. (stawka NP) - 1\r\n"
        "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n\r\n" +
        WIERSZE_POMINIETE + "1 (wiersze: 5)\r\n";
    for (const char* plik : {"transsped_srednik.csv", "transsped_przecinek_bom.csv"}) {
        SCOPED_TRACE(plik);
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(KATALOG + plik, bajty));
        ASSERT_EQ(bajty.substr(bajty.size() - 8), std::string(8, bajty[bajty.size() - 1]));
        const std::string krotki = bajty.substr(0, bajty.size() - 8);
        for (const std::string& koniec :
             std::vector<std::string>{"\r\n", "\n", "\r\n\r\n", "\r", "\r\n" + std::string(512, '\0')}) {
            testy::SrodowiskoCzytnika srodowisko;
            testy::sprawdzWczytanyPlik<CzytnikTransspedCsv>(srodowisko, srodowisko.plik("krotki.csv", krotki + koniec),
                                                            testy::SciezkaCzytnika::zOknaWyboru,
                                                            "krotki-ZLN-20240415", trzy, podsumowanie);
        }
    }
}

// Fikstura urwana w ostatnim rekordzie (za kwotą brutto, bez kolumn wpłat; dotąd wczytywał się z pustymi
// wpłatami) albo w połowie kwoty: plik odrzucony jednym oknem, nic na liście. Urwanie tuż za całym rekordem
// (koniec pliku bez końca linii) to zwykły plik.
TEST(CzytnikTransspedCsv, PlikUrwanyWOstatnimRekordzieOdrzucony) {
    for (const char* plik : {"transsped_srednik.csv", "transsped_przecinek_bom.csv"}) {
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(KATALOG + plik, bajty));
        const std::size_t koniecRekordu = bajty.size() - 8;  // bez ośmiu pustych kolumn wpłat
        const std::size_t wKwocie = bajty.rfind("123") + 2;  // "12" z "123,00"
        for (const std::size_t dlugosc : {koniecRekordu, wKwocie, bajty.size() * 98 / 100}) {
            SCOPED_TRACE(std::string(plik) + " do " + std::to_string(dlugosc));
            testy::SrodowiskoCzytnika srodowisko;
            ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(srodowisko.plik("u.csv", bajty.substr(0, dlugosc))), 0);
            testy::sprawdzOdrzucenieUrwanego(srodowisko, "Błąd 243");
        }
        testy::SrodowiskoCzytnika zKoncemLinii;
        ASSERT_EQ(zKoncemLinii.wczytaj<CzytnikTransspedCsv>(zKoncemLinii.plik("k.csv", bajty + "\r\n")), 0);
        EXPECT_TRUE(testy::plikWczytany);
        EXPECT_EQ(zKoncemLinii.lista.size(), 4u);
    }
}

// Ostatni rekord kończy kolumna DoZaplatyWaluta ("…;51,25;52,25"), której czytnik nie czyta: ucięta niczego
// w dokumencie nie zmienia, plik wczytuje się, a podsumowanie nazywa tę kwotę; urwana przed groszami albo rekord
// o mniej polach odrzuca plik; samo CR na końcu pliku też kończy rekord.
TEST(CzytnikTransspedCsv, KoniecOstatniegoRekordu) {
    const std::string& URWANY = testy::URWANY;
    testy::sprawdzKonceFikstury<CzytnikTransspedCsv>(KATALOG + "transsped_kolumny.csv",
                                                     "FV 6/2024, DoZaplatyWaluta = \"52,25\"",
                                                     {{"do zapłaty 52,2", 1, "FV 6/2024, DoZaplatyWaluta = \"52,2\""},
                                                      {"do zapłaty 52,", 2, URWANY},
                                                      {"do zapłaty puste", 5, "FV 6/2024, DoZaplatyWaluta = \"\""},
                                                      {"w kwocie zapłaconej", 8, URWANY}},
                                                     "Błąd 243");
}

// Kwoty z separatorami tysięcy i w nawiasach (ujemne), w pliku ze średnikami i w cudzysłowach w pliku
// z przecinkami; dotąd "1.103,00" czytało się 1,10, a "(100,00)" +100.
TEST(CzytnikTransspedCsv, KwotyZSeparatoramiTysiecyIWNawiasach) {
    for (const char separator : {';', ','}) {
        SCOPED_TRACE(separator);
        const auto kwota = [separator](const char* k) { return separator == ',' ? "\"" + std::string(k) + "\"" : k; };
        const auto wiersz = [&](const char* nr, const char* netto, const char* vat, const char* brutto) {
            return rekord({{6, nr}, {35, kwota(netto)}, {37, kwota(netto)}, {42, kwota(vat)}, {39, kwota(vat)},
                           {44, kwota(brutto)}, {51, kwota(netto)}},
                          separator) +
                   "\n";
        };
        const std::string tekst = naglowek(separator) + "\n" + wiersz("T-1", "1.103,00", "253,69", "1.356,69") +
                                  wiersz("T-2", "(100,00)", "(23,00)", "(123,00)") +
                                  wiersz("T-3", "1 000,50", "230,12", "1 230,62") +
                                  wiersz("T-4", "10,5", "2,3", "12,8");
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(srodowisko.plik("k.csv", tekst)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 4u);
        const double oczekiwane[][3] = {{1103, 253.69, 1356.69}, {-100, -23, -123}, {1000.5, 230.12, 1230.62},
                                        {10.5, 2.3, 12.8}};
        for (std::size_t i = 0; i < 4; ++i) {
            const Dokument d = (srodowisko.lista[i]).rozpakowany();
            SCOPED_TRACE(d.numerDok);
            EXPECT_DOUBLE_EQ(d.sumaNetto, oczekiwane[i][0]);
            EXPECT_DOUBLE_EQ(d.netto23, oczekiwane[i][0]);
            EXPECT_DOUBLE_EQ(d.sumaVAT, oczekiwane[i][1]);
            EXPECT_DOUBLE_EQ(d.VAT23, oczekiwane[i][1]);
            EXPECT_DOUBLE_EQ(d.sumaBrutto, oczekiwane[i][2]);
            EXPECT_DOUBLE_EQ(d.zaplaconaKwota_WWalucie, oczekiwane[i][0]);
        }
        ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);  // tylko podsumowanie
    }
}

// Daty wystawienia, sprzedaży i terminu: rok albo dzień pierwszy, jedna lub dwie cyfry; dokument z datą nie
// do odczytania dostaje jedno okno (z pierwszym takim polem) i pustą tę datę. Dotąd "5.4.2024" dawało "542024".
// Rekord z datą wystawienia nie do odczytania dostaje okno o niej i nie jest dokumentem (dotąd dokument bez
// daty wystawienia); data sprzedaży albo termin nie do odczytania dokumentu nie wykluczają.
TEST(CzytnikTransspedCsv, DatyJednaRegulaIJednoOknoNaDokument) {
    const std::string tekst = naglowek() + "\n" +
                              rekord({{6, "T-1"}, {7, "2024-3-22"}, {8, "5.4.2024"}, {9, "2024/03/21"}}) + "\n" +
                              rekord({{6, "T-2"}, {7, "22.03.2024"}, {8, "x"}, {9, "31.02.2024"}}) + "\n" +
                              rekord({{6, "T-3"}, {7, "2024-03-22 08:00"}}) + "\n" +
                              rekord({{6, "T-4"}, {7, "2024-02-30"}, {8, "x"}, {44, "abc"}}) + "\n";
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(srodowisko.plik("d.csv", tekst)), 0);
    ASSERT_EQ(srodowisko.lista.size(), 3u);
    const char* const daty[][4] = {{"20240322", "20240321", "20240322", "20240405"},
                                   {"20240322", "", "20240322", ""},
                                   {"20240322", "", "20240322", ""}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Dokument d = (srodowisko.lista[i]).rozpakowany();
        SCOPED_TRACE(d.numerDok);
        EXPECT_EQ(d.numerDok, "T-" + std::to_string(i + 1));
        EXPECT_EQ(d.dataWystawienia, daty[i][0]);
        EXPECT_EQ(d.dataSprzedazy, daty[i][1]);
        EXPECT_EQ(d.dataWplywu, daty[i][2]);
        EXPECT_EQ(d.terminZaplaty, daty[i][3]);
    }
    // T-4: tylko okno daty wystawienia (kwota dokumentu, którego nie będzie, bez okna).
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 3u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Nie można odczytać daty\r\nDokument: T-2\r\nData w pliku: 31.02.2024", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[1],
                            "Nie można odczytać daty\r\nDokument: T-4\r\nData w pliku: 2024-02-30", "Błąd!",
                            0x00000010);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[2],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                            "- faktury sprzedaży - niezafiskalizowane - 3\r\n\r\n"
                            "Wiersze pominięte (inna liczba pól niż w nagłówku albo brak daty wystawienia): "
                            "1 (wiersze: 5)\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

TEST(CzytnikTransspedCsv, AnulowanieIBledyOtwarcia) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikTransspedCsv>(
        std::string("csv (*.csv)\0*.csv\0", 18), "csv", "brak.csv",
        "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

// Przełamanie tekstu na rekordy po liczbie pól nagłówka.
TEST(CzytnikTransspedCsv, PrzelamanieRekordow) {
    struct Przypadek {
        const char* opis;
        std::string tekst;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"podział wiersza w rekordzie znika", "a;b;c\n1;2\n;3\n4;5;6\n", "a;b;c\n1;2;3\n4;5;6\n"},
        {"CR usunięte", "a;b\r\n1;2\r\n", "a;b\n1;2\n"},
        // Rekord o innej liczbie pól zostaje w swojej linii (odrzuca go potem czytnik): nie skleja się z następnym.
        {"nadmiarowe pole zostaje w rekordzie", "a;b\n1;2;3\n4;5\n", "a;b\n1;2;3\n4;5\n"},
        {"rekord krótszy nie łączy się z pełnym", "a;b;c\n1;2\n4;5;6\n7;8;9\n", "a;b;c\n1;2\n4;5;6\n7;8;9\n"},
        {"rekord krótszy na końcu bez LF", "a;b;c\n4;5;6\n1;2\n", "a;b;c\n4;5;6\n1;2"},
        {"rekord krótszy przed pełnym z adresem przez dwie linie", "a;b;c;d\n1;2\n4;\"x\ny\";6;7\n",
         "a;b;c;d\n1;2\n4;\"xy\";6;7\n"},
        {"linie puste i z odstępów zostają osobno", "a;b\n\n1;2\n\r\n \n\n3;4\n", "a;b\n\n1;2\n\n \n\n3;4\n"},
        {"separator na końcu nagłówka", "a;b;\n1;2\n3;4;\n", "a;b;\n1;2\n3;4;\n"},
        {"przecinki, gdy jest ich co najmniej tyle", "a,b;c\n1\n,2;3\n", "a,b;c\n1,2;3\n"},
        {"linia tytułowa: k = 1 z przecinkiem", "Lista\n1;2,3\n", "Lista\n1;2,3\n"},
        {"w cudzysłowie nic się nie liczy, LF znika", "a;b;c\n\"x;\ny\";2;3\n4;5;6", "a;b;c\n\"x;y\";2;3\n4;5;6"},
        {"cudzysłów w nagłówku nie liczy separatora", "\"a;b\";c\n1;2\n", "\"a;b\";c\n1;2\n"},
        // Cudzysłów, który pola nie otwiera, znika (podział linii i tak usuwa każdy cudzysłów).
        {"cudzysłów bez pary znika", "a;b\n\"1;2\n3;4\n", "a;b\n1;2\n3;4\n"},
        {"cudzysłowy w środku pól niczego nie otwierają", "a;b\n1;Bar \"Pod\n2;x\n3;12\" s\n",
         "a;b\n1;Bar Pod\n2;x\n3;12 s\n"},
        {"otwarcie bez zamknięcia nie połyka rekordów", "a;b\n\"Pod;1\n\"x;y\";2\n", "a;b\nPod;1\n\"x;y\";2\n"},
        {"zamknięcie przez podział bez separatora za nim", "A,B,C,D\n1,\"stray\n2,x\"y,4\n",
         "A,B,C,D\n1,stray2,xy,4\n"},
        // Pole przez podział wiersza tylko z rekordu niepełnego na końcu linii otwarcia (licząc cudzysłów jak
        // zwykły znak); rekord pełny kończy się na swoim LF.
        {"rekord pełny na linii otwarcia", "a;b\n\"x;\ny\";2\n3;4\n", "a;b\nx;\ny;2\n3;4\n"},
        {"cudzysłów bez pary i dalszy przed separatorem",
         "Nr;Imie;Nazwisko;Brutto\nR-2;Jan;\"Pod Lipa;10\nR-3;Ewa;Gamma;20\nR-4;Jan;Monitor 27\";30\nR-5;Ala;Beta;40\n",
         "Nr;Imie;Nazwisko;Brutto\nR-2;Jan;Pod Lipa;10\nR-3;Ewa;Gamma;20\nR-4;Jan;Monitor 27;30\nR-5;Ala;Beta;40\n"},
        {"\"\" w polu i CR LF", "a;b;c\r\n\"x \"\";\r\n y\";2;3\r\n", "a;b;c\n\"x \"\"; y\";2;3\n"},
        {"pole po LF w środku rekordu", "a;b;c;d\n1;\n\"x;\ny\";3;4\n", "a;b;c;d\n1;\"x;y\";3;4\n"},
        {"pusty tekst", "", ""},
    };
    for (const auto& p : przypadki) {
        std::string tekst = p.tekst;
        przelamRekordy(tekst);
        EXPECT_EQ(tekst, p.wynik) << p.opis;
    }
}

// Zwykłe bajty przepisywane blokami: CR, LF w rekordzie, separator i cudzysłów na każdej pozycji bloku.
TEST(CzytnikTransspedCsv, PrzelamanieNaKazdejPozycjiBloku) {
    for (std::size_t przed = 0; przed < 40; ++przed) {
        const std::string a(przed, 'a');
        std::string tekst = "x;y;z\r\n" + a + ";" + a + "\r\n;\"" + a + "\"\n" + a + "\"b;c;" + a;
        przelamRekordy(tekst);
        EXPECT_EQ(tekst, "x;y;z\n" + a + ";" + a + ";\"" + a + "\"\n" + a + "b;c;" + a) << przed;
    }
}

// Po przełamaniu podział linii i usuwanie cudzysłowów (jak w czytniku) widzą te same pola: cudzysłów
// odrzucony przy przełamaniu nie paruje się potem z innym przez sklejone linie i nie połyka separatorów.
TEST(CzytnikTransspedCsv, PrzelamaniePolaJakPodzialLinii) {
    struct Przypadek {
        std::string tekst;
        std::vector<std::string> wiersze;
    };
    const Przypadek przypadki[] = {
        {"A,B,C,D\n1,\"stray\n2,x\"y,4\n5,6,7,8\n", {"A,B,C,D", "1,stray2,xy,4", "5,6,7,8"}},
        {"A;B;C;D\n1;\"Nowak; Jan\n\";x\"y;4\n5;\"a\n\";7;8\n", {"A;B;C;D", "1;Nowak. Jan;xy;4", "5;a;7;8"}},
    };
    for (const Przypadek& p : przypadki) {
        std::string tekst = p.tekst;
        const char separator = czySeparatorPrzecinek(tekst) ? ',' : ';';
        przelamRekordy(tekst);
        std::vector<std::string> wiersze;
        std::size_t pozycja = 0;
        std::string_view linia;
        while (nastepnaLiniaCsv(tekst, separator, 4, pozycja, linia)) {
            wiersze.emplace_back(linia);
            przygotujLinieCsv(wiersze.back(), separator, '.');
        }
        EXPECT_EQ(wiersze, p.wiersze) << p.tekst;
    }
}

// Cudzysłów otwiera pole tylko na początku pola: cudzysłów w środku nazwy, a także cudzysłów bez zamknięcia,
// nie skleja rekordów; pole w cudzysłowie z separatorem, "" i podziałem wiersza zostaje jednym polem.
TEST(CzytnikTransspedCsv, CudzyslowyNieSklejajaRekordow) {
    for (const auto& p : testy::przypadkiCudzyslowowWNazwach(';')) {
        SCOPED_TRACE(p.opis);
        const std::string adres3 = p.obokPolePrzezPodzial ? "\"ul. \"\"Zielona\"\";\r\n5\"" : "";
        const std::string tekst = naglowek() + "\r\n" + rekord({{0, "Alfa"}, {6, "R1"}, {44, "1"}}) + "\r\n" +
                                  rekord({{0, p.nazwa2}, {6, "R2"}, {44, "2"}}) + "\r\n" +
                                  rekord({{0, "Gamma"}, {1, adres3}, {6, "R3"}, {44, "3"}}) + "\r\n" +
                                  rekord({{0, p.nazwa4}, {6, "R4"}, {44, "4"}}) + "\r\n" +
                                  rekord({{0, "Epsilon"}, {6, "R5"}, {44, "5"}}) + "\r\n";
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(srodowisko.plik("c.csv", tekst)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 5u);
        const std::string klucze[] = {"ALFA", p.klucz2, "GAMMA", p.klucz4, "EPSILON"};
        for (std::size_t i = 0; i < 5; ++i) {
            const Dokument d = (srodowisko.lista[i]).rozpakowany();
            EXPECT_EQ(d.numerDok, "R" + std::to_string(i + 1));
            EXPECT_EQ(d.kluczKontrahenta, klucze[i]);
            EXPECT_EQ(d.sumaBrutto, static_cast<double>(i + 1));
        }
        EXPECT_EQ(srodowisko.lista[2].ulicaKontrahenta(), p.obokPolePrzezPodzial ? "ul. Zielona.5" : "");
    }
}

// Plik z BOM UTF-8 albo poprawny UTF-8 z literami (zapisany ponownie przez Notatnik) jest w UTF-8 (fikstura
// z przecinkami wyżej); plik z bajtami, które nie są poprawnym UTF-8, to tekst Windows-1250.
TEST(CzytnikTransspedCsv, KodowanieWedlugBomIBajtow) {
    struct Przypadek {
        std::string bajty;
        std::string miasto;
    };
    const Przypadek przypadki[] = {
        {"\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA", "Łódź"},
        {"\xA3\xF3\x64\x9F", "Łódź"},
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "Łódź"},
        {"\xE2\x80\x9E\xC5\x81\xC3\xB3\x64\xC5\xBA\xE2\x80\x9D", "„Łódź”"},
    };
    for (const auto& p : przypadki) {
        const bool bom = p.bajty.starts_with("\xEF\xBB\xBF");
        const std::string tekst = (bom ? "\xEF\xBB\xBF" : "") + naglowek() + "\n" +
                                  rekord({{3, p.bajty.substr(bom ? 3 : 0)}, {6, "R1"}}) + "\n";
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(srodowisko.plik("k.csv", tekst)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 1u);
        EXPECT_EQ(srodowisko.lista[0].miastoKontrahenta(), p.miasto);
        EXPECT_EQ(srodowisko.lista[0].numerDok(), "R1");
        // Pierwsza kolumna znaleziona: tylko podsumowanie.
        ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
        testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                                "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                                "- faktury sprzedaży - niezafiskalizowane - 1\r\n",
                                "", testy::INFORMACJA_ZADANIOWA);
    }
}

// Każda czytana kolumna ma w wierszu inną wartość (kolumna k: k,25), więc kolumna czytana do złego pola
// albo z sąsiedniej kolumny wychodzi na jaw; kolumny nieczytane też mają swoje wartości.
TEST(CzytnikTransspedCsv, FiksturaKazdaKolumnaInnaWartosc) {
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(KATALOG + "transsped_kolumny.csv"), 0);
    // Waluta i kraj obce: z wiersza NP w walucie daje "FVSWALNP", przekodowanie po netto0 w złotych
    // "FVSWALZEROP". Brutto koszyka to netto + VAT; wpłata w walucie: zapłata całej kwoty w złotych.
    testy::sprawdzDokumenty(
        srodowisko.lista,
        {{{{"rodzTrans", "ZAGR"}, {"typDok", "FVSWALZEROP"}, {"numerDok", "FV 6/2024"},
           {"dataWystawienia", "20240307"}, {"terminZaplaty", "20240308"}, {"dataSprzedazy", "20240309"},
           {"dataWplywu", "20240307"}, {"formaPlatnosci", "P"}, {"kluczKontrahenta", "KOLUMNY TEST GMBH"},
           {"nazwaPelnaKontrahenta", "KOLUMNY TEST GMBH"}, {"symbolKontrahenta", "KOLUMNY TEST GMBH"},
           {"nazwaKrótka", "KOLUMNY TEST GMBH"}, {"ulicaKontrahenta", "Adres 1"}, {"kodPocztowy", "K-2"},
           {"miastoKontrahenta", "Miasto 3"}, {"NIP", "444"}, {"krajKontrahenta", "Niemcy"},
           {"fiskalizacja", "NIE"}, {"waluta", "EUR"}},
          {{"kursWaluty", 4.11},
           {"nettoZW_WWalucie", 13.25}, {"bruttoZW_WWalucie", 13.25},
           {"nettoNP_WWalucie", 14.25}, {"bruttoNP_WWalucie", 14.25},
           {"netto0_WWalucie", 15.25}, {"brutto0_WWalucie", 15.25},
           {"netto3_WWalucie", 16.25}, {"VAT3_WWalucie", 23.25}, {"brutto3_WWalucie", 39.5},
           {"netto8_WWalucie", 17.25}, {"VAT8_WWalucie", 24.25}, {"brutto8_WWalucie", 41.5},
           {"netto23_WWalucie", 18.25}, {"VAT23_WWalucie", 25.25}, {"brutto23_WWalucie", 43.5},
           {"sumaNetto_WWalucie", 19.25}, {"sumaVAT_WWalucie", 21.25}, {"sumaBrutto_WWalucie", 28.25},
           {"nettoZW", 30.25}, {"bruttoZW", 30.25},
           {"nettoNP", 31.25}, {"bruttoNP", 31.25},
           {"netto0", 32.25}, {"brutto0", 32.25},
           {"netto3", 33.25}, {"VAT3", 40.25}, {"brutto3", 73.5},
           {"netto8", 34.25}, {"VAT8", 41.25}, {"brutto8", 75.5},
           {"netto23", 35.25}, {"VAT23", 42.25}, {"brutto23", 77.5},
           {"sumaNetto", 37.25}, {"sumaVAT", 39.25}, {"sumaBrutto", 44.25},
           {"zaplaconaKwota_WWalucie", 51.25}, {"zaplaconaKwota", 44.25},
           {"pozostaloDoZaplaty_WWalucie", -23}}}});
    // Wszystkie kolumny znalezione: tylko podsumowanie.
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                            "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
                            "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Nagłówek: puste komórki zajmują pozycję, komórka musi równać się nazwie; brak każdej kolumny (oprócz
// Unijna) ma swoje okno, w kolejności kolumn.
TEST(CzytnikTransspedCsv, NaglowekIBrakujaceKolumny) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string tekst =
        "PlatnikKod;;PlatnikNazwa; Nr;WartoscNetto_Waluta;WartoscBrutto_WalutaLista_Zaokraglenie;platniknip\n"
        "00-001;x;Alfa;7;1;2;3\n";
    ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(srodowisko.plik("n.csv", tekst)), 0);
    std::vector<std::string> oczekiwane;
    for (const char* k : KOLUMNY) {
        const std::string nazwa = k;
        if (nazwa == "PlatnikKod" || nazwa == "PlatnikNazwa" || nazwa == "WartoscNetto_Waluta" ||
            nazwa == "WartoscBrutto_WalutaLista_Zaokraglenie" || nazwa == "Unijna")
            continue;
        oczekiwane.push_back("Brak kolumny: " + nazwa);
    }
    ASSERT_EQ(srodowisko.op.komunikaty.size(), oczekiwane.size() + 1);
    for (std::size_t i = 0; i < oczekiwane.size(); ++i)
        testy::sprawdzKomunikat(srodowisko.op.komunikaty[i], oczekiwane[i], "UWAGA!", 0u, oczekiwane[i]);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    EXPECT_EQ(srodowisko.lista[0].nazwaPelnaKontrahenta(), "ALFA");
    EXPECT_EQ(srodowisko.lista[0].kodPocztowy(), "00-001");
    EXPECT_EQ(srodowisko.lista[0].numerDok(), "");
    EXPECT_EQ(srodowisko.lista[0].kursWaluty(), 1.0);
}

// Wrogie wejścia: okno błędu budowy albo czysty (może częściowy) rejestr, nigdy awaria ani zawieszenie.
TEST(CzytnikTransspedCsv, WrogieWejscia) {
    const std::string nag = naglowek();
    const std::string r1 = rekord({{6, "R1"}, {35, "100"}, {42, "23"}, {44, "123"}});
    const std::string r2 = rekord({{6, "R2"}, {33, "10"}, {40, "0,3"}, {44, "10,3"}});
    testy::sprawdzWrogieWejscia<CzytnikTransspedCsv>(
        {
            {"pusty plik", "", 1, Numery{}},
            {"brak znacznika", "PlatnikKod;WartoscNetto_Waluta\nx;y\n", 1, Numery{}},
            {"znaczniki małymi literami",
             "platnikkod;wartoscnetto_waluta;wartoscbrutto_walutalista_zaokraglenie\n", 1, Numery{}},
            {"sam nagłówek", nag + "\r\n", 0, Numery{}, 1},
            {"rekordy", nag + "\n" + r1 + "\n" + r2 + "\n", 0, Numery{"R1", "R2"}, 1},
            {"ucięty w połowie rekordu", nag + "\n" + r1 + "\n" + r2.substr(0, 20), 0, Numery{}, 0, true},
            {"separator tabulacji",
             "PlatnikKod\tWartoscNetto_Waluta\tWartoscBrutto_WalutaLista_Zaokraglenie\nAbc\tBcd\n", 0, Numery{""}, 53},
            {"niezamknięty cudzysłów", nag + "\n" + rekord({{0, "\"Alfa"}, {6, "R1"}}) + "\n" + r2 + "\n", 0,
             Numery{"R1", "R2"}, 1},
            {"śmieci bez znaczników", testy::losoweBajty(17, 200000), 1, Numery{}},
            // Śmieci nie przesuwają liczenia pól rekordu za nimi: ten nie jest już urwany.
            {"śmieci ze znacznikami", nag + "\n" + testy::losoweBajty(18, 200000) + "\n" + r1, 0, std::nullopt},
        },
        "Błąd 243");
}

// Rekord o innej liczbie pól (nazwa "Alfa; Beta" bez cudzysłowu, rekord bez ośmiu kolumn wpłat w środku
// pliku) i suma bez daty nie są dokumentami, a sąsiednie rekordy wczytują się całe: dotąd rekord z polem więcej
// był dokumentem bez numeru i daty wystawienia, z brutto 0, a krótszy sklejał się z każdym dalszym (dalsze
// dokumenty bez numerów, kwoty w innych polach, ostatni rekord urwany). Adres w cudzysłowie przez dwie linie
// zostaje jednym polem.
TEST(CzytnikTransspedCsv, RekordyNieBedaceDokumentami) {
    const std::string pelny = rekord({{0, "Gamma"}, {6, "R3"}, {44, "3"}, {51, "0,00"}});
    const std::string tekst =
        naglowek() + "\r\n" + rekord({{0, "Alfa"}, {1, "\"Długa 1\r\nlok. 2\""}, {6, "R1"}, {44, "1"}}) + "\r\n" +
        rekord({{0, "Alfa; Beta"}, {6, "R2"}, {44, "2"}, {51, "0,00"}}) + "\r\n" + pelny + "\r\n" +
        pelny.substr(0, pelny.size() - 8) + "\r\n" + rekord({{0, "Delta"}, {6, "R4"}, {44, "4"}}) + "\r\n" +
        rekord({{0, "Razem"}, {7, ""}, {44, "10"}}) + "\r\n" + rekord({{0, "Epsilon"}, {6, "R5"}, {44, "5"}});
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(srodowisko.plik("r.csv", tekst)), 0);
    const std::vector<std::pair<std::string, std::string>> oczekiwane = {
        {"R1", "ALFA"}, {"R3", "GAMMA"}, {"R4", "DELTA"}, {"R5", "EPSILON"}};
    ASSERT_EQ(srodowisko.lista.size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        const Dokument d = (srodowisko.lista[i]).rozpakowany();
        EXPECT_EQ(d.numerDok, oczekiwane[i].first);
        EXPECT_EQ(d.kluczKontrahenta, oczekiwane[i].second);
        EXPECT_EQ(d.sumaBrutto, std::stod(d.numerDok.substr(1)));
    }
    EXPECT_EQ(srodowisko.lista[0].ulicaKontrahenta(), "Długa 1lok. 2");
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                            "- faktury sprzedaży - niezafiskalizowane - 4\r\n\r\n" +
                                WIERSZE_POMINIETE + "3 (wiersze: 3, 5, 7)\r\n" +
                                "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: R5, "
                                "DoZaplatyWaluta = \"\"\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Zera dopełniające plik (także z końcami linii między nimi) i linie puste nie są rekordami: bez słowa, tyle
// dokumentów, ile rekordów (dotąd dwie puste faktury więcej).
TEST(CzytnikTransspedCsv, ZeraIPusteLinieBezDokumentow) {
    const std::string tekst = naglowek() + "\r\n" + rekord({{6, "R1"}, {44, "1"}}) + "\r\n\r\n" +
                              rekord({{6, "R2"}, {44, "2"}}) + "\r\n" + std::string(300, '\0') + "\r\n" +
                              std::string(300, '\0');
    testy::SrodowiskoCzytnika srodowisko;
    testy::sprawdzWczytanyPlik<CzytnikTransspedCsv>(
        srodowisko, srodowisko.plik("zera.csv", tekst), testy::SciezkaCzytnika::zOknaWyboru, "zera-ZLN-20240415",
        {{{{"numerDok", "R1"}, {"dataWystawienia", "20240322"}, {"dataWplywu", "20240322"}, {"rodzTrans", "KRJ"},
           {"typDok", "FVSN"}, {"formaPlatnosci", "P"}, {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"},
           {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"}, {"fiskalizacja", "NIE"}},
          {{"kursWaluty", 0}, {"sumaBrutto", 1}, {"pozostaloDoZaplaty", 1}}},
         {{{"numerDok", "R2"}, {"dataWystawienia", "20240322"}, {"dataWplywu", "20240322"}, {"rodzTrans", "KRJ"},
           {"typDok", "FVSN"}, {"formaPlatnosci", "P"}, {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"},
           {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"}, {"fiskalizacja", "NIE"}},
          {{"kursWaluty", 0}, {"sumaBrutto", 2}, {"pozostaloDoZaplaty", 2}}}},
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - niezafiskalizowane - 2\r\n");
}

TEST(CzytnikTransspedCsv, DuzePliki) {
    testy::sprawdzDuzyPlikBezZnacznikow<CzytnikTransspedCsv>("Błąd 243");
    // 100 MB rekordów z długimi polami i jednym cudzysłowem na końcu: czas liniowy, komplet dokumentów.
    {
        testy::SrodowiskoCzytnika srodowisko;
        std::string dlugi(100000, 'x');
        std::string duzy = naglowek() + "\n";
        const std::string r = rekord({{0, dlugi}, {6, "R"}, {44, "1,5"}});
        for (int i = 0; i < 1000; ++i) duzy += r + "\n";
        duzy += "\"";
        const std::string sciezka = srodowisko.plik("duzy.csv", duzy);
        std::string().swap(duzy);
        ASSERT_EQ(srodowisko.wczytaj<CzytnikTransspedCsv>(sciezka), 0);
        ASSERT_EQ(srodowisko.lista.size(), 1000u);
        EXPECT_EQ(srodowisko.lista[999].sumaBrutto(), 1.5);
        EXPECT_EQ(srodowisko.op.komunikaty.size(), 1u);
    }
}

}  // namespace
