#include "readers/subiekt/czytnik_subiekt_epp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/zrzut_rejestru.h"
#include "model/lista_dokumentow.h"
#include "platform/cp1250.h"
#include "platform/pliki.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using testy::OczekiwanyDokument;

constexpr unsigned BLAD_ZADANIOWY = 0x00000010 | 0x00002000;         // MB_ICONERROR | MB_TASKMODAL
constexpr unsigned INFORMACJA_ZADANIOWA = 0x00000040 | 0x00002000;   // MB_ICONINFORMATION | MB_TASKMODAL
constexpr unsigned OSTRZEZENIE_ZADANIOWE = 0x00000030 | 0x00002000;  // MB_ICONWARNING | MB_TASKMODAL
// MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL
constexpr unsigned PYTANIE_TAK_NIE = 0x00000004 | 0x00000020 | 0x00000100 | 0x00002000;
constexpr int ODP_TAK = 6;
constexpr int ODP_NIE = 7;

const char* const PYTANIE_O_MNEMONIK =
    "Czy mnemonik faktur sprzedażowych (\"FS\", \"KFS\") ma być integralną cześcią numeru faktury? ";

std::string fikstura(const std::string& nazwa) { return std::string(KATALOG_FIKSTUR) + "/subiekt/" + nazwa; }

// Pełny przebieg jak w poleceniu wczytania: wczytajPlik, a po otwarciu przetworzPlik.
int wczytajJakOknoGlowne() {
    CzytnikSubiektEpp czytnik;
    const int wynik = testy::otworz(czytnik);
    if (wynik == 0) testy::przetworz(czytnik);
    return wynik;
}

void sprawdzKomunikat(const platforma::ZapisKomunikatu& k, const std::string& tekst, const std::string& tytul,
                      unsigned flagi) {
    EXPECT_EQ(k.wlasciciel, nullptr);
    EXPECT_EQ(k.tekst, tekst);
    EXPECT_EQ(k.tytul, tytul);
    EXPECT_EQ(k.flagi, flagi);
}

// Dokumenty pliku dobry.epp w porządku kluczy, numery sprzedaży bez mnemonika (odpowiedź "Nie").
const std::vector<OczekiwanyDokument> dokumentyDobrego = {
    {{{"rodzTrans", "KRJ"}, {"typDok", "FVSWALZEROP"}, {"numerDok", "10/2024"}, {"dataWystawienia", "20240120"},
      {"dataSprzedazy", "20240120"}, {"dataWplywu", "20240120"}, {"terminZaplaty", "20240203"},
      {"formaPlatnosci", "przelew"}, {"kluczKontrahenta", "DEF"}, {"symbolKontrahenta", "DEF"},
      {"nazwaKrótka", "DEF"}, {"nazwaPelnaKontrahenta", "DEF GmbH"}, {"ulicaKontrahenta", "Hauptstr"},
      {"kodPocztowy", "10115"}, {"miastoKontrahenta", "Berlin"}, {"krajKontrahenta", "DE"},
      {"fiskalizacja", "NIE"}, {"waluta", "PLN"}},
     {{"sumaNetto", 200}, {"sumaBrutto", 200}, {"pozostaloDoZaplaty", 200}, {"netto0", 200}, {"brutto0", 200}}},
    {{{"rodzTrans", "KRJ"}, {"typDok", "FVSN"}, {"numerDok", "12/2024"}, {"dataWystawienia", "20240105"},
      {"dataSprzedazy", "20240105"}, {"dataWplywu", "20240106"}, {"terminZaplaty", "20240119"},
      {"formaPlatnosci", "przelew"}, {"kluczKontrahenta", "ABC"}, {"symbolKontrahenta", "ABC"},
      {"nazwaKrótka", "ABC Sp. z o.o."}, {"nazwaPelnaKontrahenta", "ABC  Spółka z o.o."},
      {"ulicaKontrahenta", "ul. Długa"}, {"nrBudynkuKontrahenta", "5/3"}, {"kodPocztowy", "30-001"},
      {"miastoKontrahenta", "Kraków"}, {"krajKontrahenta", "Polska"}, {"NIP", "6750000000"},
      {"fiskalizacja", "NIE"}, {"waluta", "PLN"}},
     {{"sumaNetto", 150}, {"sumaVAT", 27}, {"sumaBrutto", 177}, {"pozostaloDoZaplaty", 177}, {"netto23", 100},
      {"VAT23", 23}, {"brutto23", 123}, {"netto8", 50}, {"VAT8", 4}, {"brutto8", 54}}},
    {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "2/2024"}, {"dataWystawienia", "20240115"},
      {"dataSprzedazy", "20240115"}, {"dataWplywu", "20240115"}, {"terminZaplaty", "20240115"},
      {"formaPlatnosci", "KK"}, {"kluczKontrahenta", "Sprzedaż detaliczna"},
      {"symbolKontrahenta", "Sprzedaż detaliczna"}, {"nazwaKrótka", "Sprzedaż detaliczna"},
      {"nazwaPelnaKontrahenta", "Sprzedaż detaliczna"}, {"krajKontrahenta", "Polska"}, {"fiskalizacja", "TAK"},
      {"kodyJPKV7", " FP FP"}, {"waluta", "PLN"}},
     {{"sumaNetto", 10}, {"sumaVAT", 0.8}, {"sumaBrutto", 10.8}, {"pozostaloDoZaplaty", 10.8}, {"netto8", 10},
      {"VAT8", 0.8}, {"brutto8", 10.8}}},
    // Dwa wiersze tej samej stawki sumują się.
    {{{"rodzTrans", "KRJ"}, {"typDok", "FVZT"}, {"numerDok", "F/100/2024"}, {"dataWystawienia", "20240110"},
      {"dataSprzedazy", "20240109"}, {"dataWplywu", "20240111"}, {"terminZaplaty", "20240110"},
      {"formaPlatnosci", "G"}, {"kluczKontrahenta", "XYZ Hurt"}, {"symbolKontrahenta", "XYZ Hurt"},
      {"nazwaKrótka", "XYZ Hurt"}, {"nazwaPelnaKontrahenta", "XYZ Hurtownia S.A."},
      {"ulicaKontrahenta", "3 Maja"}, {"nrBudynkuKontrahenta", "12"}, {"kodPocztowy", "90-001"},
      {"miastoKontrahenta", "Łódź"}, {"krajKontrahenta", "Polska"}, {"NIP", "7250000000"},
      {"fiskalizacja", "NIE"}, {"waluta", "PLN"}},
     {{"sumaNetto", 150}, {"sumaVAT", 34.5}, {"sumaBrutto", 184.5}, {"zaplaconaKwota", 184.5}, {"netto23", 150},
      {"VAT23", 34.5}, {"brutto23", 184.5}}},
    // Raport dobowy: "23%" pominięty, dwa wiersze "zw" zsumowane.
    {{{"rodzTrans", "KRJ"}, {"typDok", "RDF"}, {"numerDok", "RF/5/2024"}, {"dataWystawienia", "20240131"},
      {"dataSprzedazy", "20240131"}, {"terminZaplaty", "20240131"}, {"formaPlatnosci", "G"},
      {"kluczKontrahenta", "Sprzedaż detaliczna"}, {"symbolKontrahenta", "Sprzedaż detaliczna"},
      {"nazwaKrótka", "Sprzedaż detaliczna"}, {"nazwaPelnaKontrahenta", "Sprzedaż detaliczna"},
      {"fiskalizacja", "TAK"}, {"kodyJPKV7", " RO"}},
     {{"sumaNetto", 150}, {"sumaVAT", 25}, {"sumaBrutto", 175}, {"zaplaconaKwota", 175}, {"netto23", 100},
      {"VAT23", 23}, {"brutto23", 123}, {"netto8", 25}, {"VAT8", 2}, {"brutto8", 27}, {"nettoZW", 25},
      {"bruttoZW", 25}}},
};

TEST(CzytnikSubiektEpp, DobryPlikWPorzadkuKluczyZPodsumowaniemNaKoncu) {
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(fikstura("dobry.epp"));
    s.op.odpowiedz(ODP_NIE);
    EXPECT_EQ(wczytajJakOknoGlowne(), 0);

    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_EQ(testy::sciezkaPlikuWejsciowego, fikstura("dobry.epp"));
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(s.op.wyboryPlikow[0].wlasciciel, nullptr);
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, std::string("EDI++ (*.epp)\0*.epp\0All Files (*.*)\0*.*\0", 40));
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "epp");
    EXPECT_EQ(s.pole.tekst, "dobry-ZLN-20240415");

    ASSERT_EQ(s.lista.size(), dokumentyDobrego.size());
    for (std::size_t i = 0; i < s.lista.size(); ++i) {
        SCOPED_TRACE("dokument " + std::to_string(i));
        testy::sprawdzDokument(s.lista[i], dokumentyDobrego[i], "");
    }

    ASSERT_EQ(s.op.komunikaty.size(), 2u);
    sprawdzKomunikat(s.op.komunikaty[0], PYTANIE_O_MNEMONIK, "UWAGA!", PYTANIE_TAK_NIE);
    sprawdzKomunikat(s.op.komunikaty[1],
                     "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                     "DOKUMENTY KRAJOWE:\r\n"
                     "- faktury zakupu towaru - 1\r\n"
                     "- faktury sprzedaży - zafiskalizowane - 1\r\n"
                     "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
                     "- raporty fiskalne dobowe - 1\r\n"
                     "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
                     "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n",
                     "", INFORMACJA_ZADANIOWA);
}

TEST(CzytnikSubiektEpp, OdpowiedzTakZostawiaMnemonikWNumerze) {
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(fikstura("dobry.epp"));
    s.op.odpowiedz(ODP_TAK);
    ASSERT_EQ(wczytajJakOknoGlowne(), 0);
    std::vector<std::string> numery;
    for (const Dokument& d : testy::rozpakowane(s.lista)) numery.push_back(d.numerDok);
    EXPECT_EQ(numery, (std::vector<std::string>{"FS 10/2024", "FS 12/2024", "FS 2/2024", "F/100/2024", "RF/5/2024"}));
}

TEST(CzytnikSubiektEpp, SekcjeSpecjalneDopisujaZnacznikiDoDokumentow) {
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(fikstura("sekcje_szczegolne.epp"));
    s.op.odpowiedz(ODP_TAK);
    ASSERT_EQ(wczytajJakOknoGlowne(), 0);
    ASSERT_EQ(s.lista.size(), 5u);

    struct Oczekiwane {
        std::string numerDok, typDok, fiskalizacja, kodyJPKV7, kodyZLN;
    };
    const Oczekiwane oczekiwane[] = {
        // Wiersz JPK o 27 polach: bez typu dokumentu; pole 11 to B_SPV_PROWIZJA. "DEU" nie jest krajem dostawy.
        {"FS 10/2024", "FVSWALZEROP", "NIE", "B_SPV_PROWIZJA", ""},
        // MPP i kasa fiskalna: FVSN staje się FVSF; bez wiersza JPK kody zostają z odstępem przed każdym.
        {"FS 12/2024", "FVSF", "TAK", " MPP FP", "KRAJDOSTAWY[DE]"},
        // Wiersz JPK o 28 polach: SW, GTU_01 i typ 1 (RO); kody różne, posortowane, bez odstępu na początku.
        {"FS 2/2024", "FVSF", "TAK", "FP GTU_01 RO SW", ""},
        {"F/100/2024", "FVZT", "NIE", "", ""},
        {"RF/5/2024", "RDF", "TAK", " RO", ""},
    };
    for (std::size_t i = 0; i < std::size(oczekiwane); ++i) {
        SCOPED_TRACE(oczekiwane[i].numerDok);
        EXPECT_EQ(s.lista[i].numerDok(), oczekiwane[i].numerDok);
        EXPECT_EQ(s.lista[i].typDok(), oczekiwane[i].typDok);
        EXPECT_EQ(s.lista[i].fiskalizacja(), oczekiwane[i].fiskalizacja);
        EXPECT_EQ(s.lista[i].kodyJPKV7(), oczekiwane[i].kodyJPKV7);
        EXPECT_EQ(s.lista[i].kodyZLN(), oczekiwane[i].kodyZLN);
    }
}


// Okno złej wersji pliku (Błąd 212).
const char* const TEKST_ZLEJ_WERSJI =
    "Plik ze Subiekta został wygenerowany w nieprawidłowej wersji tj. w wersji \"DLA INNEGO "
    "ODDZIAŁU/CENTRALI\".\r\n\r\nPlik powinien być wygenerowany w wersji \"DLA BIURA RACHUNKOWEGO\".\r\n\r\n"
    "Wróć do Subiekta i ponownie wygeneruj plik w wersji \"DLA BIURA RACHUNKOWEGO\". Z naszej strony "
    "internetowej możesz pobrać instrukcję prawidłowego generowania pliku ze Subiekta. Instrukcja dostępna "
    "jest pod przyciskiem \"Pobierz\" następnie \"Instrukcje obsługi\" \\ \"Instrukcje do formatów "
    "wejściowych\".";

TEST(CzytnikSubiektEpp, ZlaWersjaPliku) {
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(fikstura("zla_wersja.epp"));
    EXPECT_EQ(wczytajJakOknoGlowne(), 1);
    EXPECT_FALSE(testy::plikWczytany);
    EXPECT_TRUE(s.lista.empty());
    // Po odrzuconym pliku bez podsumowania: okno główne zostawia poprzedni rejestr.
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    sprawdzKomunikat(s.op.komunikaty[0], TEKST_ZLEJ_WERSJI, "Błąd 212", OSTRZEZENIE_ZADANIOWE);
}

TEST(CzytnikSubiektEpp, NiesparowanyCudzyslowDajeTrzyOknaNaWierszIOdrzucenie) {
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(fikstura("cudzyslow.epp"));
    EXPECT_EQ(wczytajJakOknoGlowne(), 1);
    EXPECT_FALSE(testy::plikWczytany);
    EXPECT_TRUE(s.lista.empty());
    ASSERT_EQ(s.op.komunikaty.size(), 3u);
    sprawdzKomunikat(s.op.komunikaty[0],
                     "Błędny cudzysłów lub znak końca linii (enter) w danych kontrahenta, które zostaną "
                     "wyświetlone w kolejnym oknie:",
                     "Błąd w pliku!", BLAD_ZADANIOWY);
    // Pierwsze 120 znaków wiersza z nieparzystą liczbą cudzysłowów.
    sprawdzKomunikat(s.op.komunikaty[1],
                     "\"FS\",1,0,1,\"12/2024\",\"\",\"12/2024\",\"\",\"\",\"\",\"\",\"ABC\",\"ABC\",\"ABC "
                     "\"Spółka z o.o.\",Kraków,30-001,ul. Długa 5,6750000000,,,Wa",
                     "Błąd w pliku!", BLAD_ZADANIOWY);
    sprawdzKomunikat(s.op.komunikaty[2], "Popraw dane kontrahenta w programie źródłowym lub w pliku wejściowym.",
                     "Błąd w pliku!", BLAD_ZADANIOWY);
}

TEST(CzytnikSubiektEpp, BledyOtwarciaIStruktury) {
    struct Przypadek {
        const char* opis;
        const char* plik;  // nullptr: brak pliku
        std::string tekst, tytul;
        unsigned flagi;
    };
    const Przypadek przypadki[] = {
        {"brak pliku", nullptr, "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje", "Uwaga!",
         BLAD_ZADANIOWY},
        {"bez [ZAWARTOSC], inny tekst niż plik EDI++", "Faktura;FS 1/2024\r\n[NAGLOWEK]\r\n\"FS\",1,0\r\n",
         "Plik został wczytany, ale ma nieprawidłową strukturę.\r\nPrzekonwertowanie tego pliku jest niemożliwe.",
         "Błąd 211", BLAD_ZADANIOWY},
        {"śmieci binarne", "\x01\x02\xFF\x1A\"\"\x7F[NAGLOWEK]",
         "Plik został wczytany, ale ma nieprawidłową strukturę.\r\nPrzekonwertowanie tego pliku jest niemożliwe.",
         "Błąd 211", BLAD_ZADANIOWY},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(p.plik ? s.plik("a.epp", p.plik) : s.katalog.sciezka("brak.epp"));
        EXPECT_EQ(wczytajJakOknoGlowne(), 1);
        EXPECT_FALSE(testy::plikWczytany);
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        sprawdzKomunikat(s.op.komunikaty[0], p.tekst, p.tytul, p.flagi);
    }
}

// Wiersz nagłówka z 63 pól (brakujące puste), zakończony CR LF.
std::string naglowek(const std::vector<std::pair<unsigned, std::string>>& pola) {
    std::vector<std::string> wartosci(63);
    for (const auto& [n, v] : pola) wartosci[n] = v;
    std::string wiersz;
    for (std::size_t i = 0; i < wartosci.size(); ++i) wiersz += (i ? "," : "") + wartosci[i];
    return wiersz + "\r\n";
}

TEST(CzytnikSubiektEpp, SekcjeKluczeIPowtorzonyKlucz) {
    testy::SrodowiskoCzytnika s;
    const std::string plik =
        "[INFO]\r\n\"1.11\", 0 ,1250\r\n"
        // Krótki nagłówek zaczynający się od "FS" nie jest dokumentem.
        "[NAGLOWEK]\r\n\"FS\",1,0,1,,,\"9/2024\"\r\n[ZAWARTOSC]\r\n"
        // Dwie sekcje o tym samym kluczu: oba dokumenty zostają, z własnymi kwotami, w kolejności pliku.
        "[NAGLOWEK]\r\n" + naglowek({{0, "\"FS\""}, {2, "0"}, {6, "\"1/2024\""}, {11, "\"A\""}, {54, "0"}}) +
        "[ZAWARTOSC]\r\n\"23\",23,10,2.3,12.3\r\n"
        "[NAGLOWEK]\r\n" + naglowek({{0, "\"FS\""}, {2, "0"}, {6, "\"1/2024\""}, {11, "\"B\""}, {54, "0"}}) +
        "[ZAWARTOSC]\r\n\"8\",8,50,4,54\r\n"
        "[NAGLOWEK]\r\n" + naglowek({{0, "\"PRF\""}, {2, "\"PRF/7\""}, {5, "20240131"}, {6, "\"7/2024\""}}) +
        "[ZAWARTOSC]\r\n\"8\",8,100,8,108\r\n"
        // Wiersz znaczników JPK starszego układu (27 pól wartości, bez typu dokumentu): tylko TP.
        "[NAGLOWEK]\r\n\"DOKUMENTYZNACZNIKIJPKVAT\"\r\n[ZAWARTOSC]\r\n"
        "\"FS 1/2024\",0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    s.op.wybierzPlik(s.plik("sekcje.epp", plik));
    s.op.odpowiedz(ODP_TAK);
    ASSERT_EQ(wczytajJakOknoGlowne(), 0);
    ASSERT_EQ(s.lista.size(), 3u);
    EXPECT_EQ(s.lista[0].numerDok(), "FS 1/2024");
    EXPECT_EQ(s.lista[0].kluczKontrahenta(), "A");
    EXPECT_EQ(s.lista[0].netto23(), 10.0);
    EXPECT_EQ(s.lista[0].netto8(), 0.0);
    EXPECT_EQ(s.lista[0].kodyJPKV7(), "TP");
    EXPECT_EQ(s.lista[1].numerDok(), "FS 1/2024");
    EXPECT_EQ(s.lista[1].kluczKontrahenta(), "B");
    EXPECT_EQ(s.lista[1].netto23(), 0.0);
    EXPECT_EQ(s.lista[1].netto8(), 50.0);
    EXPECT_EQ(s.lista[1].kodyJPKV7(), "TP");
    EXPECT_EQ(s.lista[2].typDok(), "RDF");
    EXPECT_EQ(s.lista[2].numerDok(), "PRF/7");
    EXPECT_EQ(s.lista[2].dataWystawienia(), "20240131");
    EXPECT_EQ(s.lista[2].brutto8(), 108.0);
    // Podsumowanie liczy oba dokumenty klucza.
    ASSERT_EQ(s.op.komunikaty.size(), 2u);
    sprawdzKomunikat(s.op.komunikaty[1],
                     "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                     "DOKUMENTY KRAJOWE:\r\n"
                     "- faktury sprzedaży - niezafiskalizowane - 2\r\n"
                     "- raporty fiskalne dobowe - 1\r\n",
                     "", INFORMACJA_ZADANIOWA);
}

// Wiele sekcji i wierszy o tych samych kluczach (więcej, niż sortowanie porządkuje przez wstawianie): dokumenty
// jednego klucza zostają w kolejności pliku, a z wierszy sekcji specjalnej wygrywa ostatni.
TEST(CzytnikSubiektEpp, WielePowtorzonychKluczyWKolejnosciPliku) {
    testy::SrodowiskoCzytnika s;
    constexpr int SEKCJI = 60;
    std::string plik = "[INFO]\r\n\"1.11\", 0 ,1250\r\n";
    for (int i = 0; i < SEKCJI; ++i) {
        const std::string numer = i % 3 == 0 ? "\"2/2024\"" : "\"1/2024\"";
        plik += "[NAGLOWEK]\r\n" +
                naglowek({{0, "\"FS\""}, {2, "0"}, {6, numer}, {11, "\"K" + std::to_string(i) + "\""}, {54, "0"}}) +
                "[ZAWARTOSC]\r\n";
    }
    plik += "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n[ZAWARTOSC]\r\n";
    for (int i = 0; i < SEKCJI; ++i) plik += std::string(i % 2 == 0 ? "\"FS 1/2024\"" : "\"FS 2/2024\"") + ",0\r\n";
    plik += "\"FS 2/2024\",1\r\n";
    s.op.wybierzPlik(s.plik("powtorzenia.epp", plik));
    s.op.odpowiedz(ODP_TAK);
    ASSERT_EQ(wczytajJakOknoGlowne(), 0);
    ASSERT_EQ(s.lista.size(), static_cast<std::size_t>(SEKCJI));

    std::vector<std::string> oczekiwaneKlucze;
    for (const char* numer : {"1/2024", "2/2024"})
        for (int i = 0; i < SEKCJI; ++i)
            if ((i % 3 == 0) == (std::string(numer) == "2/2024")) oczekiwaneKlucze.push_back("K" + std::to_string(i));
    for (std::size_t i = 0; i < s.lista.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.lista[i].kluczKontrahenta(), oczekiwaneKlucze[i]);
        const bool drugi = s.lista[i].numerDok() == "FS 2/2024";
        EXPECT_EQ(s.lista[i].kodyJPKV7(), drugi ? " MPP" : "");
    }
}

// Porządek kluczy bajt po bajcie (bez znaku) także dla kluczy o wspólnych pierwszych 8 bajtach, krótszych
// od 8 bajtów i z literą spoza ASCII; wiersz sekcji specjalnej trafia do swojego klucza.
TEST(CzytnikSubiektEpp, PorzadekKluczyBajtPoBajcie) {
    testy::SrodowiskoCzytnika s;
    std::string plik = "[INFO]\r\n\"1.11\", 0 ,1250\r\n";
    for (const char* numer : {"12345/2024", "Ł1", "12345", "a", "123456", "1234", "12345/2023"})
        plik += "[NAGLOWEK]\r\n" +
                naglowek({{0, "\"FS\""}, {2, "0"}, {6, std::string("\"") + numer + "\""}, {11, "\"K\""}, {54, "0"}}) +
                "[ZAWARTOSC]\r\n";
    plik += "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n[ZAWARTOSC]\r\n\"FS 12345/2023\",1\r\n\"FS Ł1\",1\r\n";
    s.op.wybierzPlik(s.plik("porzadek.epp", plik));
    s.op.odpowiedz(ODP_TAK);
    ASSERT_EQ(wczytajJakOknoGlowne(), 0);
    const std::vector<std::string> numery = {"FS 1234",   "FS 12345", "FS 12345/2023", "FS 12345/2024",
                                             "FS 123456", "FS a",     "FS Ł1"};
    ASSERT_EQ(s.lista.size(), numery.size());
    for (std::size_t i = 0; i < numery.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.lista[i].numerDok(), numery[i]);
        EXPECT_EQ(s.lista[i].kodyJPKV7(), i == 2 || i == 6 ? " MPP" : "");
    }
}

TEST(CzytnikSubiektEpp, WariantPlikuZPola1WierszaInfo) {
    struct Przypadek {
        const char* pole1;
        int wynik;
    };
    const Przypadek przypadki[] = {{"0", 0}, {" 0 ", 0}, {"1", 1}, {"00", 1}, {"", 1}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.pole1);
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("w.epp", std::string("[INFO]\r\n\"1.11\",") + p.pole1 +
                                             ",1250\r\n[NAGLOWEK]\r\nX\r\n[ZAWARTOSC]\r\n"));
        EXPECT_EQ(wczytajJakOknoGlowne(), p.wynik);
        EXPECT_EQ(testy::plikWczytany, p.wynik == 0);
        ASSERT_FALSE(s.op.komunikaty.empty());
        EXPECT_EQ(s.op.komunikaty[0].tytul, p.wynik == 0 ? "UWAGA!" : "Błąd 212");
    }
}

TEST(CzytnikSubiektEpp, PlikZSerwisuOnlineBierzeKluczZPelnejNazwy) {
    // Znacznik "1250,"nazwa"," w dowolnym miejscu pliku, nazwa bez względu na wielkość liter; przesunięcia
    // w polu 0 przesuwają go przez granice bloków szukania.
    struct Przypadek {
        std::string info;
        std::string koniec;  // tekst za sekcją (na końcu pliku)
        bool zSerwisu;
    };
    std::vector<Przypadek> przypadki = {
        {"\"1.0\",0,1250,\"Subiekt GT\",\"x\"", "", false},
        {"\"1.0\",0,1250,\"subiekt123.pl\"", "", false},  // bez przecinka za nazwą
        {"\"1.0\",0,1250,\"subiekt123.plx\",\"x\"", "", false},
        {"\"1.0\",0,1251,\"subiekt123.pl\",\"x\"", "", false},
        // Na samym końcu pliku, bez końca linii (za polami wiersza stawki, więc wiersz jest pełny).
        {"\"1.0\",0,1250,\"Subiekt GT\",\"x\"", "\"23\",23,10,2.3,12.3,1250,\"Subiekt123.PL\",", true},
        {"\"1.0\",0,1250,\"Subiekt GT\",\"x\"", "\"23\",23,10,2.3,12.3,1250,\"Subiekt123.PL\"", false},
    };
    for (std::size_t odstepy = 0; odstepy <= 17; ++odstepy)
        przypadki.push_back({"\"1.0" + std::string(odstepy, ' ') + "\",0,1250,\"SUBIEKT123.PL\",\"x\"", "", true});
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.info + " | " + p.koniec);
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("o.epp", "[INFO]\r\n" + p.info + "\r\n[NAGLOWEK]\r\n" +
                                             naglowek({{0, "\"FS\""}, {2, "0"}, {6, "\"1/2024\""},
                                                       {11, "\"SYM\""}, {13, "\"Pełna nazwa\""}, {54, "0"}}) +
                                             "[ZAWARTOSC]\r\n" + p.koniec));
        ASSERT_EQ(wczytajJakOknoGlowne(), 0);
        ASSERT_EQ(s.lista.size(), 1u);
        EXPECT_EQ(s.lista[0].kluczKontrahenta(), p.zSerwisu ? "Pełna nazwa" : "SYM");
        EXPECT_EQ(s.lista[0].symbolKontrahenta(), "SYM");
    }
}

TEST(CzytnikSubiektEpp, OdpowiedzNieUsuwaMnemonikTylkoZNumerowSprzedazy) {
    testy::SrodowiskoCzytnika s;
    std::string plik = "[INFO]\r\n\"1\",0,1250\r\n";
    const std::pair<const char*, std::vector<std::pair<unsigned, std::string>>> sekcje[] = {
        {"FS 1", {{0, "FS"}, {2, "0"}, {6, "1"}, {54, "0"}}},
        {"KFS 3/2024", {{0, "KFS"}, {2, "0"}, {6, "3/2024"}, {54, "0"}}},
        {"FZ", {{0, "FZ"}, {2, "0"}, {4, "FS 5/2024"}, {6, "5/2024"}, {54, "0"}}},
        {"PA", {{0, "PA"}, {2, "0"}, {6, "FS 7/2024"}, {54, "0"}}},
    };
    for (const auto& [opis, pola] : sekcje) plik += "[NAGLOWEK]\r\n" + naglowek(pola) + "[ZAWARTOSC]\r\n";
    s.op.wybierzPlik(s.plik("n.epp", plik));
    s.op.odpowiedz(ODP_NIE);
    ASSERT_EQ(wczytajJakOknoGlowne(), 0);
    std::vector<std::string> numery;
    for (const Dokument& d : testy::rozpakowane(s.lista)) numery.push_back(d.typDok + ": " + d.numerDok);
    // "PA FS 7/2024" zaczyna się od "PA ", więc zostaje; "FS 1" ma tylko 4 znaki.
    EXPECT_EQ(numery, (std::vector<std::string>{"FVSN: FS 1", "FVZT: FS 5/2024", "KFVSN: 3/2024", "FVSN: PA FS 7/2024"}));
}

TEST(CzytnikSubiektEpp, CzyszczenieTekstuIPolaWCudzyslowie) {
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(s.plik(
        "c.epp", "[INFO]\r\n\"1\",0,1250\r\n[NAGLOWEK]\r\n" +
                     naglowek({{0, "\"FS\""}, {2, "0"}, {6, "\"1/2024\""}, {11, "\"K\""},
                               {12, "\"ABC\r\nDEF, GHI\""}, {13, "\"„Kowalski & Syn” O'Neil; sp.\""},
                               {14, "\"Gdańsk\""}, {54, "0"}}) +
                     "[ZAWARTOSC]\r\n\"23\",23,10,2.3,12.3\r\n"));
    ASSERT_EQ(wczytajJakOknoGlowne(), 0);
    ASSERT_EQ(s.lista.size(), 1u);
    // Przecinek i koniec wiersza w cudzysłowie stają się odstępami, więc pola nie przesuwają się.
    EXPECT_EQ(s.lista[0].nazwaKrotka(), "ABC DEF  GHI");
    EXPECT_EQ(s.lista[0].nazwaPelnaKontrahenta(), "Kowalski   Syn O Neil. sp.");
    EXPECT_EQ(s.lista[0].miastoKontrahenta(), "Gdańsk");
    EXPECT_EQ(s.lista[0].netto23(), 10.0);
}

TEST(CzytnikSubiektEpp, UcieteSekcjeISmieciDajaCzystyWynik) {
    // Sekcje bez końca wiersza, bez zawartości i znaczniki sklejone ze sobą.
    const std::string uciete[] = {
        "[ZAWARTOSC][NAGLOWEK]",
        "[NAGLOWEK][NAGLOWEK][ZAWARTOSC]",
        "[NAGLOWEK]\nFS,1,0,1,,,1/2024,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,[ZAWARTOSC]",
        "[NAGLOWEK]\nDOKUMENTYZNACZNIKIJPKVAT\n[ZAWARTOSC]",
        "[NAGLOWEK]\nINFORMACJEWSTO\n[ZAWARTOSC]\n,,,,\n",
    };
    for (const std::string& tekst : uciete) {
        SCOPED_TRACE(tekst);
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("u.epp", tekst));
        EXPECT_EQ(wczytajJakOknoGlowne(), 0);
        EXPECT_LE(s.lista.size(), 1u);
    }
    // Losowe bajty przeplatane znacznikami sekcji.
    std::uint32_t x = 7;
    for (int proba = 0; proba < 20; ++proba) {
        std::string tekst;
        for (int i = 0; i < 2000; ++i) {
            x = x * 1103515245u + 12345u;
            const unsigned los = x >> 16;
            if (los % 97 == 0) tekst += "[NAGLOWEK]\r\n";
            else if (los % 89 == 0) tekst += "[ZAWARTOSC]\r\n";
            else if (los % 83 == 0) tekst += "FS,";
            else tekst += static_cast<char>(los & 0xFF);
        }
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("s.epp", tekst));
        const int wynik = wczytajJakOknoGlowne();
        EXPECT_TRUE(wynik == 0 || wynik == 1 || wynik == 3 || wynik == 5);
    }
}

// Wynik wczytania pliku: 'W' wczytany cały (dokumentow dokumentów), 'S' samo okno błędu struktury (z wczytajPlik
// albo z przetworzPlik), 'U' samo okno pliku urwanego, 'C' okna cudzysłowu bez pary (trzy na wiersz, odrzucony przy otwarciu).
// Wczytany plik sprawdza jeszcze sprawdzWczytany.
char wynikWczytania(const std::string& tresc, std::size_t dokumentow,
                    const std::function<void(const ListaDokumentow&)>& sprawdzWczytany = {}) {
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(s.plik("s.epp", tresc));
    s.op.odpowiedz(ODP_TAK);
    const int wynik = wczytajJakOknoGlowne();
    // Cudzysłów bez pary: odrzucony oknami "Błąd w pliku!" (po trzy na wiersz).
    if (wynik == 1 && !s.op.komunikaty.empty() && s.op.komunikaty[0].tytul == "Błąd w pliku!") {
        EXPECT_FALSE(testy::plikWczytany);
        EXPECT_EQ(s.op.komunikaty.size() % 3, 0u);
        EXPECT_FALSE(s.op.komunikaty.empty());
        for (const auto& k : s.op.komunikaty) EXPECT_EQ(k.tytul, "Błąd w pliku!");
        return 'C';
    }
    // Błąd struktury widać w wczytajPlik (wynik 1) albo dopiero w sekcjach (wynik 0); urwanie w wczytajPlik
    // (wynik 3, samo okno pliku niekompletnego) albo w sekcjach (wynik 0).
    const bool urwany = s.op.komunikaty.size() == 1 && s.op.komunikaty[0].tekst.starts_with("Plik jest niekompletny");
    EXPECT_TRUE(wynik == 0 || (wynik == 1 && !urwany) || (wynik == 3 && urwany));
    if (s.op.komunikaty.size() == 1 && s.op.komunikaty[0].tytul == "Błąd 211") {
        EXPECT_TRUE(s.lista.empty());
        EXPECT_FALSE(testy::plikWczytany);
        if (urwany) {
            testy::sprawdzOknoUrwanego(s.op.komunikaty[0], "Błąd 211");
            return 'U';
        }
        sprawdzKomunikat(s.op.komunikaty[0],
                         "Plik został wczytany, ale ma nieprawidłową strukturę.\r\n"
                         "Przekonwertowanie tego pliku jest niemożliwe.",
                         "Błąd 211", BLAD_ZADANIOWY);
        return 'S';
    }
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_EQ(s.lista.size(), dokumentow);
    if (sprawdzWczytany && s.lista.size() == dokumentow) sprawdzWczytany(s.lista);
    return 'W';
}

// Plik urwany przed końcem ostatniej sekcji (w wierszu stawki przed jego kwotą brutto, w znaczniku, w nagłówku
// raportu, zaraz za "[NAGLOWEK]", za całym nagłówkiem, w wierszu sekcji specjalnej także tuż za przecinkiem)
// wczytywał dokumenty przed miejscem urwania z normalnym podsumowaniem, bez znaczników z reszty sekcji
// specjalnej; teraz okno pliku niekompletnego, bez pytania o mnemonik i bez podsumowania.
// Urwanie w polu w cudzysłowie dawało trzy okna "Błąd w pliku!" o cudzysłowie w danych kontrahenta z radą poprawienia
// go w programie źródłowym (odrzucony przy otwarciu, potem "Plik nie został wczytany"), a urwanie przed pierwszym "[ZAWARTOSC]"
// okno "Plik został wczytany, ale ma nieprawidłową strukturę" (wynik 1); teraz też samo okno pliku niekompletnego
// (wynik 0, odrzuca przetworzPlik). Obok: cudzysłów bez pary w środku pola ostatniego wiersza bez końca linii to
// dalej błąd danych (okna cudzysłowu), a pusty plik błąd struktury.
// Obok nich pełny plik, którego ostatnia sekcja to znaczniki JPK z pustym polem typu dokumentu (przecinek na końcu
// wiersza): bez końca ostatniej linii był odrzucany jak urwany, teraz wczytuje się jak z końcem linii. Ten sam
// wiersz bywał wcześniej przypadkiem urwania (typ "1" ucięty): bajty są te same, więc puste pole typu, które
// eksport pisze przy zwykłej fakturze, nie może decydować.
TEST(CzytnikSubiektEpp, PlikUrwanyWSekcjiOdrzucony) {
    std::string bajty, specjalne;
    ASSERT_TRUE(pliki::wczytaj(fikstura("dobry.epp"), bajty));
    ASSERT_TRUE(pliki::wczytaj(fikstura("sekcje_szczegolne.epp"), specjalne));
    const std::size_t ostatniNaglowek = bajty.rfind("[NAGLOWEK]");
    const std::size_t ostatniaZawartosc = bajty.rfind("[ZAWARTOSC]");
    // Wiersz znaczników JPK dokumentu FS 2/2024 z pustym polem typu (pole 28) zamiast "1".
    const std::string pustyTyp = specjalne.substr(0, specjalne.find('\r', specjalne.find("\"FS 2/2024\",1,0")) - 1);
    const auto kodyBezTypu = [](const ListaDokumentow& lista) { EXPECT_EQ(lista[2].kodyJPKV7(), "FP GTU_01 SW"); };
    std::string ostatniWierszZCudzyslowem = specjalne.substr(0, specjalne.find_last_not_of("\r\n") + 1);
    ostatniWierszZCudzyslowem.replace(ostatniWierszZCudzyslowem.rfind("\"DEU\""), 5, "\"DE\"U\"");
    const std::size_t pierwszyNaglowek = bajty.find("[NAGLOWEK]");
    const std::size_t pierwszaZawartosc = bajty.find("[ZAWARTOSC]");
    const struct {
        const char* opis;
        std::string tresc;
        char wynik;
    } przypadki[] = {
        {"w kwocie stawki raportu", bajty.substr(0, bajty.rfind(",5.0000,0.0000,5.0000") + 3), 'U'},
        {"w znaczniku \"[ZAWARTOSC]\"", bajty.substr(0, ostatniaZawartosc + 5), 'U'},
        {"w nagłówku raportu", bajty.substr(0, ostatniNaglowek + 18), 'U'},  // "RF",1,
        {"za \"[NAGLOWEK]\" i końcem linii", bajty.substr(0, ostatniNaglowek + 12), 'U'},
        {"za całym nagłówkiem raportu bez zawartości", bajty.substr(0, ostatniaZawartosc), 'U'},
        {"\"FS 2/2024\", bez wartości MPP", specjalne.substr(0, specjalne.find("\"FS 2/2024\",0") + 12), 'U'},
        {"w znacznikach JPK", specjalne.substr(0, specjalne.find("\"FS 10/2024\",0,0") + 20), 'U'},
        {"w wierszu WSTO za przecinkiem", specjalne.substr(0, specjalne.rfind("\"FS 10/2024\",1,2,") + 17), 'U'},
        {"znaczniki JPK z pustym typem, bez końca linii", pustyTyp, 'W'},
        {"znaczniki JPK z pustym typem, z końcem linii", pustyTyp + "\r\n", 'W'},
        {"w cudzysłowie nagłówka raportu", bajty.substr(0, ostatniNaglowek + 22), 'U'},  // "RF",1,"RF
        {"w cudzysłowie klucza wiersza MPP", specjalne.substr(0, specjalne.find("\"FS 2/2024\",0") + 3), 'U'},
        {"za cudzysłowem otwierającym klucz", specjalne.substr(0, specjalne.find("\"FS 2/2024\",0") + 1), 'U'},
        {"cudzysłów w środku pola ostatniego wiersza bez końca linii", ostatniWierszZCudzyslowem, 'C'},
        {"w znaczniku \"[INFO]\"", bajty.substr(0, 3), 'U'},
        {"za wierszem [INFO]", bajty.substr(0, bajty.find("[NAGLOWEK]")), 'U'},
        {"w cudzysłowie wiersza [INFO]", bajty.substr(0, bajty.find("Subiekt")), 'U'},
        {"w pierwszym nagłówku", bajty.substr(0, bajty.find("ABC")), 'U'},
        {"za pierwszym nagłówkiem", bajty.substr(0, bajty.find("[ZAWARTOSC]")), 'U'},
        {"bez [INFO], za pierwszym nagłówkiem", bajty.substr(pierwszyNaglowek, pierwszaZawartosc - pierwszyNaglowek),
         'U'},
        {"pusty plik", "", 'S'},
    };
    for (const auto& p : przypadki) EXPECT_EQ(wynikWczytania(p.tresc, 5, kodyBezTypu), p.wynik) << p.opis;
}

// Każde urwanie pliku (po każdym bajcie) daje jedno z dwojga: samo okno pliku niekompletnego albo wczytanie
// z pytaniem o mnemonik i podsumowaniem. Nigdy okien "Błąd w pliku!" o cudzysłowie ani błędu struktury.
TEST(CzytnikSubiektEpp, KazdeUrwanieJednymOknemAlboWczytane) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(fikstura("sekcje_szczegolne.epp"), bajty));
    std::size_t urwanych = 0, wczytanych = 0;
    for (std::size_t dlugosc = 1; dlugosc < bajty.size(); ++dlugosc) {
        SCOPED_TRACE(dlugosc);
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("u.epp", bajty.substr(0, dlugosc)));
        s.op.odpowiedz(ODP_TAK);
        const int wynik = wczytajJakOknoGlowne();
        EXPECT_TRUE(wynik == 0 || wynik == 3) << wynik;
        if (testy::plikWczytany) {
            ++wczytanych;
            ASSERT_EQ(s.op.komunikaty.size(), 2u);
            sprawdzKomunikat(s.op.komunikaty[0], PYTANIE_O_MNEMONIK, "UWAGA!", PYTANIE_TAK_NIE);
            EXPECT_TRUE(s.op.komunikaty[1].tekst.starts_with("Dokumenty zostały wczytane.")) << s.op.komunikaty[1].tekst;
        } else {
            ++urwanych;
            EXPECT_TRUE(s.lista.empty());
            ASSERT_EQ(s.op.komunikaty.size(), 1u);
            testy::sprawdzOknoUrwanego(s.op.komunikaty[0], "Błąd 211");
        }
    }
    // Wczytane są tylko urwania między całymi wierszami sekcji (nie do odróżnienia od krótszego pliku).
    EXPECT_GT(wczytanych, 0u);
    EXPECT_GT(urwanych, 20 * wczytanych);
}

// Sam CR na końcu pliku (kopia ucięta między CR a LF) zostawał w ostatnim polu: typ dokumentu "1\r" w znacznikach
// JPK gubił "RO", wartość "1\r" wymagalności MPP gubiła "MPP". Teraz CR na końcu kończy wiersz jak CR LF. Obok:
// ten sam wiersz z CR LF i bez końca linii.
TEST(CzytnikSubiektEpp, SamCrNaKoncuKonczyWiersz) {
    std::string specjalne;
    ASSERT_TRUE(pliki::wczytaj(fikstura("sekcje_szczegolne.epp"), specjalne));
    const auto doKoncaWiersza = [&](const std::string& poczatek) {
        return specjalne.substr(0, specjalne.find('\r', specjalne.find(poczatek)));
    };
    const std::string jpk = doKoncaWiersza("\"FS 2/2024\",1,0");
    const std::string mpp = doKoncaWiersza("\"FS 12/2024\",1");
    const struct {
        const char* opis;
        std::string tresc;
        std::size_t numer;
        const char* kodyJPKV7;
    } przypadki[] = {
        {"typ dokumentu w znacznikach JPK przed samym CR", jpk + "\r", 2, "FP GTU_01 RO SW"},
        {"typ dokumentu z CR LF", jpk + "\r\n", 2, "FP GTU_01 RO SW"},
        {"typ dokumentu bez końca linii", jpk, 2, "FP GTU_01 RO SW"},
        {"typ dokumentu przed samym CR i Ctrl-Z", jpk + "\r\x1A", 2, "FP GTU_01 RO SW"},
        {"typ dokumentu z CR LF i Ctrl-Z", jpk + "\r\n\x1A", 2, "FP GTU_01 RO SW"},
        {"wymagalność MPP przed samym CR", mpp + "\r", 1, " MPP"},
        {"wymagalność MPP przed samym CR i zerami", mpp + "\r" + std::string(3, '\0'), 1, " MPP"},
        {"wymagalność MPP bez końca linii", mpp, 1, " MPP"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(wynikWczytania(p.tresc, 5,
                                 [&](const ListaDokumentow& lista) {
                                     EXPECT_EQ(lista[p.numer].kodyJPKV7(), p.kodyJPKV7) << p.opis;
                                 }),
                  'W')
            << p.opis;
    }
}

// Dwa eksporty złączone w jeden plik. Pierwszy urwany (wiersz "[NAGLO[INFO]", pole w cudzysłowie albo wiersz
// [INFO] urwane tuż przed drugim eksportem) wczytywał dokumenty bez znaczników MPP i JPK z urwanej reszty; dwa
// całe eksporty wczytywały się jak jeden, ze znacznikami sekcji specjalnych pierwszego także na dokumencie drugiego
// o tym samym kluczu. Teraz każdy eksport czytany jak osobny plik, który kończy się przed następnym "[INFO]" na końcu
// linii: urwany odrzuca cały plik samym oknem pliku niekompletnego (doklejony w polu w cudzysłowie: oknami
// cudzysłowu), całe wczytują się wszystkie, każdy ze swoimi sekcjami specjalnymi, a podsumowanie mówi o złączonych
// eksportach. Urwanie między całymi sekcjami nie do odróżnienia od krótszego eksportu: wczytuje się.
TEST(CzytnikSubiektEpp, EksportyZlaczoneWJednymPliku) {
    std::string a, b;
    ASSERT_TRUE(pliki::wczytaj(fikstura("sekcje_szczegolne.epp"), a));
    ASSERT_TRUE(pliki::wczytaj(fikstura("trzy_stawki.epp"), b));
    const std::size_t ostatniNaglowekA = a.rfind("[NAGLOWEK]");
    const std::string bezKoncaB = b.substr(0, b.find_last_not_of("\r\n") + 1);
    // Pierwszy eksport do końca wiersza znaczników JPK dokumentu FS 2/2024 (z typem "1"), bez końca linii.
    const std::string aDoJpk = a.substr(0, a.find('\r', a.find("\"FS 2/2024\",1,0")));
    // Pierwszy eksport do całego dokumentu FS 10/2024 (przed raportem i sekcjami specjalnymi).
    const std::string aBezSpecjalnych = a.substr(0, a.find("[NAGLOWEK]\r\n\"RF\""));

    const auto obaCale = [](const ListaDokumentow& lista) {
        const char* const numery[] = {"FS 10/2024", "FS 12/2024", "FS 2/2024", "F/100/2024", "RF/5/2024",
                                      "FS 1/2024",  "FS 2/2024"};
        for (std::size_t i = 0; i < std::size(numery); ++i) EXPECT_EQ(lista[i].numerDok(), numery[i]);
        EXPECT_EQ(lista[1].kodyJPKV7(), " MPP FP");
        EXPECT_EQ(lista[2].kodyJPKV7(), "FP GTU_01 RO SW");
        EXPECT_EQ(lista[6].kodyJPKV7(), "");  // ten sam klucz w drugim eksporcie: bez znaczników pierwszego
        EXPECT_EQ(lista[6].brutto23(), 208.87);
    };
    EXPECT_EQ(wynikWczytania(a + b, 7, obaCale), 'W');
    EXPECT_EQ(wynikWczytania(a + bezKoncaB, 7, obaCale), 'W');
    const auto pierwszyZTypem = [](const ListaDokumentow& lista) {
        EXPECT_EQ(lista[2].kodyJPKV7(), "FP GTU_01 RO SW");
        EXPECT_EQ(lista[6].kodyJPKV7(), "");
    };
    EXPECT_EQ(wynikWczytania(aDoJpk + "\r" + b, 7, pierwszyZTypem), 'W') << "sam CR przed drugim eksportem";
    EXPECT_EQ(wynikWczytania(aBezSpecjalnych + b, 6), 'W') << "urwanie między całymi sekcjami";

    // Eksport zaczyna "[INFO]" na końcu linii poza polem w cudzysłowie, na linii własnej albo doklejone wprost do
    // urwanej linii: pierwszy urwany odrzuca plik jak urwany. "[INFO]" doklejone w polu w cudzysłowie nie zaczyna
    // drugiego eksportu: plik ma cudzysłów bez pary (okna o cudzysłowie), nigdy nie jest wczytany.
    const struct {
        const char* opis;
        std::string tresc;
        char wynik;
    } urwane[] = {
        {"za wierszem [INFO]", a.substr(0, a.find("[NAGLOWEK]")) + b, 'U'},
        {"za nagłówkiem dokumentu", a.substr(0, a.find("[ZAWARTOSC]")) + b, 'U'},
        {"drugi eksport w kwocie brutto", a + b.substr(0, b.rfind("208.8700") + 3), 'U'},
        {"drugi eksport w nagłówku", a + b.substr(0, b.rfind("[ZAWARTOSC]")), 'U'},
        {"drugi eksport w znaczniku \"[INFO]\"", a + "[INF", 'U'},
        {"\"[NAGLO[INFO]\"", a.substr(0, ostatniNaglowekA + 6) + b, 'U'},
        {"w wierszu znaczników JPK za przecinkiem", aDoJpk.substr(0, aDoJpk.size() - 3) + b, 'U'},
        {"w kwocie stawki ostatniego dokumentu przed drugim eksportem",
         aBezSpecjalnych.substr(0, aBezSpecjalnych.rfind(",200.0000,0.0000") + 3) + b, 'U'},
        {"w cudzysłowie klucza", aDoJpk.substr(0, aDoJpk.rfind("\"FS 2/2024\"") + 4) + b, 'C'},
        {"w wierszu [INFO]", a.substr(0, a.find("Apteka")) + b, 'C'},
    };
    for (const auto& p : urwane) EXPECT_EQ(wynikWczytania(p.tresc, 0), p.wynik) << p.opis;

    // Podsumowanie całych eksportów mówi o złączeniu.
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(s.plik("z.epp", a + b));
    s.op.odpowiedz(ODP_TAK);
    EXPECT_EQ(wczytajJakOknoGlowne(), 0);
    ASSERT_EQ(s.op.komunikaty.size(), 2u);
    sprawdzKomunikat(s.op.komunikaty[1],
                     "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                     "DOKUMENTY KRAJOWE:\r\n"
                     "- faktury zakupu towaru - 1\r\n"
                     "- faktury sprzedaży - zafiskalizowane - 2\r\n"
                     "- faktury sprzedaży - niezafiskalizowane - 2\r\n"
                     "- raporty fiskalne dobowe - 1\r\n\r\n"
                     "DOKUMENTY ZAGRANICZNE:\r\n"
                     "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n\r\n"
                     "Eksporty złączone w jednym pliku (wczytane wszystkie): 2\r\n",
                     "", INFORMACJA_ZADANIOWA);

    // Zła wersja drugiego eksportu: okno błędu wersji jak w osobnym pliku.
    std::string zlaWersja = b;
    zlaWersja.replace(zlaWersja.find("\"1.11\",0"), 8, "\"1.11\",1");
    testy::SrodowiskoCzytnika w;
    w.op.wybierzPlik(w.plik("w.epp", a + zlaWersja));
    EXPECT_EQ(wczytajJakOknoGlowne(), 1);
    ASSERT_EQ(w.op.komunikaty.size(), 1u);
    sprawdzKomunikat(w.op.komunikaty[0], TEKST_ZLEJ_WERSJI, "Błąd 212", OSTRZEZENIE_ZADANIOWE);
}

// Sąsiedzi urwania: plik kończący się pełnym wierszem bez końca linii, z Ctrl-Z (koniec pliku DOS) za końcem
// linii albo za samym wierszem i z odstępami za nim wczytuje się cały, jak dotąd (bez okna pliku niekompletnego);
// tak samo plik kończący się pełnym wierszem znaczników JPK (27 pól wartości) bez końca linii.
TEST(CzytnikSubiektEpp, PelnyOstatniWierszBezKoncaLiniiWczytanyCaly) {
    std::string specjalne;
    ASSERT_TRUE(pliki::wczytaj(fikstura("sekcje_szczegolne.epp"), specjalne));
    // Plik ucięty za ostatnim wierszem (bez końca linii): wiersz znaczników dokumentu; z typem dokumentu (pole 28)
    // typ "RO" zostaje.
    const struct {
        const char* wiersz;
        std::size_t numer;
        const char *numerDok, *kodyJPKV7;
    } przypadki[] = {
        {"\"FS 10/2024\",0,0", 0, "FS 10/2024", "B_SPV_PROWIZJA"},
        {"\"FS 2/2024\",1,0", 2, "FS 2/2024", "FP GTU_01 RO SW"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.numerDok);
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("j.epp", specjalne.substr(0, specjalne.find('\r', specjalne.find(p.wiersz)))));
        s.op.odpowiedz(ODP_TAK);
        EXPECT_EQ(wczytajJakOknoGlowne(), 0);
        EXPECT_TRUE(testy::plikWczytany);
        ASSERT_EQ(s.lista.size(), 5u);
        EXPECT_EQ(s.lista[p.numer].numerDok(), p.numerDok);
        EXPECT_EQ(s.lista[p.numer].kodyJPKV7(), p.kodyJPKV7);
    }
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(fikstura("dobry.epp"), bajty));
    const std::string bezKonca = bajty.substr(0, bajty.find_last_not_of("\r\n") + 1);
    for (const std::string& tresc : {bezKonca, bajty + "\x1A", bezKonca + "\x1A", bezKonca + "\r\n  \r\n",
                                     bezKonca + "\r\n"}) {
        SCOPED_TRACE(tresc.substr(tresc.size() - 12));
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("k.epp", tresc));
        s.op.odpowiedz(ODP_NIE);
        EXPECT_EQ(wczytajJakOknoGlowne(), 0);
        EXPECT_TRUE(testy::plikWczytany);
        ASSERT_EQ(s.lista.size(), dokumentyDobrego.size());
        for (std::size_t i = 0; i < dokumentyDobrego.size(); ++i)
            testy::sprawdzDokument(s.lista[i], dokumentyDobrego[i], std::string(s.lista[i].numerDok()));
        ASSERT_EQ(s.op.komunikaty.size(), 2u);
        EXPECT_EQ(s.op.komunikaty[0].tekst, PYTANIE_O_MNEMONIK);
        EXPECT_EQ(s.op.komunikaty[1].tytul, "");
    }
}

// Plik urwany w ostatnim dokumencie między wierszami stawek, zaraz za "[ZAWARTOSC]" albo w kwocie brutto
// ostatniego wiersza wczytywał fakturę z częścią stawek (pierwszy z trzech wierszy, brutto 208.87 jako 2.00).
// Teraz każde urwanie od ostatniego "[NAGLOWEK]" do końca albo jest odrzucone (okno pliku niekompletnego, albo
// cudzysłów bez pary), albo daje dokładnie to, co cały plik: wiersze stawek muszą dać sumy nagłówka.
TEST(CzytnikSubiektEpp, UrwanieWOstatnimDokumencieOdrzuconeAlboBezStraty) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(fikstura("trzy_stawki.epp"), bajty));
    std::string zrzutCalego;
    {
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("c.epp", bajty));
        s.op.odpowiedz(ODP_TAK);
        ASSERT_EQ(wczytajJakOknoGlowne(), 0);
        ASSERT_EQ(s.lista.size(), 2u);
        EXPECT_EQ(s.lista[1].numerDok(), "FS 2/2024");
        EXPECT_EQ(s.lista[1].brutto8(), 108.0);
        EXPECT_EQ(s.lista[1].bruttoZW(), 20.0);
        EXPECT_EQ(s.lista[1].brutto23(), 208.87);
        zrzutCalego = tekstOdczytanychDokumentow(s.lista);
    }

    // Wynik urwania: 'U' okno pliku niekompletnego, 'C' cudzysłów bez pary, 'W' to samo co cały plik.
    const auto wynikUrwania = [&](const std::string& tresc) {
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("u.epp", tresc));
        s.op.odpowiedz(ODP_TAK);
        const int wynik = wczytajJakOknoGlowne();
        if (wynik == 5) return 'C';
        EXPECT_TRUE(wynik == 0 || wynik == 3) << wynik;
        if (!s.op.komunikaty.empty() && s.op.komunikaty[0].tytul == "Błąd 211") {
            EXPECT_EQ(s.op.komunikaty.size(), 1u);
            testy::sprawdzOknoUrwanego(s.op.komunikaty[0], "Błąd 211");
            EXPECT_TRUE(s.lista.empty());
            EXPECT_FALSE(testy::plikWczytany);
            return 'U';
        }
        EXPECT_EQ(tekstOdczytanychDokumentow(s.lista), zrzutCalego);
        return 'W';
    };
    const std::size_t poczatek = bajty.rfind("[NAGLOWEK]");
    for (std::size_t dlugosc = poczatek + 1; dlugosc <= bajty.size(); ++dlugosc) {
        SCOPED_TRACE(bajty.substr(0, dlugosc).substr(dlugosc - std::min<std::size_t>(dlugosc, 16)));
        wynikUrwania(bajty.substr(0, dlugosc));
    }

    const std::size_t wiersz8 = bajty.find("\"8\",8.0000");
    const std::size_t wierszZw = bajty.find("\"zw\",-1.0000");
    const std::size_t wiersz23 = bajty.rfind("\"23\",23.0000");
    const std::size_t brutto = bajty.rfind("208.8700");
    struct Przypadek {
        const char* opis;
        std::string tresc;
        char wynik;
    };
    const Przypadek przypadki[] = {
        {"za \"[ZAWARTOSC]\"", bajty.substr(0, wiersz8), 'U'},
        {"za pierwszym z trzech wierszy", bajty.substr(0, wierszZw), 'U'},
        {"za drugim wierszem", bajty.substr(0, wiersz23), 'U'},
        {"brutto 208.87 jako 2", bajty.substr(0, brutto + 1), 'U'},
        {"brutto 208.87 jako 208.8", bajty.substr(0, brutto + 5), 'U'},
        {"brutto 208.87 bez zer", bajty.substr(0, brutto + 6), 'W'},
        // Brutto korekty urwane przed pierwszą cyfrą: dotąd okno "Nie można odczytać kwoty" przed oknem urwania.
        {"brutto jako sam minus", bajty.substr(0, brutto) + "-", 'U'},
        {"bez końca ostatniej linii", bajty.substr(0, bajty.size() - 2), 'W'},
        {"z Ctrl-Z", bajty + "\x1A", 'W'},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(wynikUrwania(p.tresc), p.wynik) << p.opis;

    // Urwanie dokładnie między całymi sekcjami jest niewykrywalne: zostaje pierwszy dokument.
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(s.plik("m.epp", bajty.substr(0, poczatek)));
    s.op.odpowiedz(ODP_TAK);
    EXPECT_EQ(wczytajJakOknoGlowne(), 0);
    ASSERT_EQ(s.lista.size(), 1u);
    EXPECT_EQ(s.lista[0].numerDok(), "FS 1/2024");
}

// Wiersz stawki usunięty z dokumentu albo raportu przed ostatnią sekcją wczytywał go bez słowa z sumami nagłówka
// większymi od stawek (FS 2/2024 bez wiersza 8%: netto 289.81, w koszykach 189.81). Teraz wiersze stawek każdego
// dokumentu muszą dać sumy nagłówka: w środku pliku różnica to okno błędu struktury i nic na liście, w ostatniej
// sekcji jak dotąd okno pliku urwanego. Wiersze zaokrąglone osobno mogą różnić się od sum o grosz na wiersz; plik
// bez końca ostatniej linii sprawdzany jest tak samo; kwotę brutto urwaną w ostatnim wierszu widać po tym wierszu.
// W środku pliku sprawdzane są też dokument bez wierszy stawek i wiersze dające więcej niż nagłówek (dotąd
// wczytywane bez słowa); poza sprawdzeniem zostaje tylko zestawienie "RF" w układzie dokumentu (tak pisze je
// eksport EDI++ konwertera: w polach sum raportu numer i data dokumentu korygowanego).
TEST(CzytnikSubiektEpp, WierszeStawekKazdegoDokumentuDajaSumyNaglowka) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(fikstura("cztery_sekcje.epp"), bajty));
    const auto wynik = [](const std::string& tresc) { return wynikWczytania(tresc, 4); };
    EXPECT_EQ(wynik(bajty), 'W');

    // Każdy wiersz stawki usunięty po kolei: w środku pliku błąd struktury, także jedyny wiersz pierwszego
    // dokumentu (dokument bez wierszy stawek), w ostatniej sekcji urwanie.
    const std::size_t ostatnia = bajty.rfind("[NAGLOWEK]");
    std::string wyniki;
    for (std::size_t z = bajty.find("[ZAWARTOSC]\r\n"); z != std::string::npos; z = bajty.find("[ZAWARTOSC]", z + 1)) {
        for (std::size_t p = z + 13; bajty.compare(p, 1, "\"") == 0; p = bajty.find("\r\n", p) + 2) {
            const std::size_t koniec = bajty.find("\r\n", p) + 2;
            SCOPED_TRACE(bajty.substr(p, koniec - p));
            wyniki += wynik(bajty.substr(0, p) + bajty.substr(koniec));
        }
        wyniki += z < ostatnia ? " " : "";
    }
    EXPECT_EQ(wyniki, "S SSS SS U");

    // Sumy nagłówka różne od wierszy o grosze: do grosza na wiersz (i pół grosza) dokument się wczytuje.
    const auto zamien = [](std::string tekst, const std::string& co, const std::string& naCo) {
        const std::size_t p = tekst.find(co);
        EXPECT_NE(p, std::string::npos) << co;
        return p == std::string::npos ? tekst : tekst.replace(p, co.size(), naCo);
    };
    const std::string bezKonca = bajty.substr(0, bajty.size() - 2);
    // Ostatni dokument z VAT 4.01 w nagłówku i w wierszu, bez końca ostatniej linii.
    const std::string jedenGrosz = zamien(zamien(bezKonca, "50.0000,4.0000,54.0000,0", "50.0000,4.0100,54.0100,0"),
                                          "50.0000,4.0000,54.0000", "50.0000,4.0100,54.0100");
    struct Przypadek {
        const char* opis;
        std::string tresc;
        char wynik;
    };
    const Przypadek przypadki[] = {
        {"jeden wiersz, netto o grosz więcej", zamien(bajty, "1,0,100.0000,23.0000", "1,0,100.0100,23.0000"), 'W'},
        {"jeden wiersz, VAT o 2 grosze więcej", zamien(bajty, "1,0,100.0000,23.0000", "1,0,100.0000,23.0200"), 'S'},
        {"trzy wiersze, netto o 3 grosze mniej", zamien(bajty, "289.8100", "289.7800"), 'W'},
        {"trzy wiersze, brutto o 3 grosze więcej", zamien(bajty, "336.8700", "336.9000"), 'W'},
        {"trzy wiersze, brutto o 4 grosze więcej", zamien(bajty, "336.8700", "336.9100"), 'S'},
        {"raport, dwa wiersze, VAT o 2 grosze", zamien(bajty, "125.0000,25.0000", "125.0000,25.0200"), 'W'},
        {"raport, dwa wiersze, VAT o 3 grosze", zamien(bajty, "125.0000,25.0000", "125.0000,25.0300"), 'S'},
        {"ostatni dokument, netto o grosz", zamien(bajty, "1,0,50.0000", "1,0,50.0100"), 'W'},
        // Bez końca ostatniej linii sumy sprawdzane tak samo (dotąd do pół grosza, bez grosza na wiersz).
        {"ostatni dokument o grosz, bez końca ostatniej linii", zamien(bezKonca, "1,0,50.0000", "1,0,50.0100"), 'W'},
        {"VAT ostatniego dokumentu o grosz ponad jedyny wiersz, bez końca ostatniej linii",
         zamien(bezKonca, "50.0000,4.0000,54.0000,0", "50.0000,4.0100,54.0100,0"), 'W'},
        // Brutto ostatniego wiersza urwane o cyfrę grosza: sumy nagłówka mieszczą się w groszu na wiersz; że brutto nie
        // jest już sumą netto i VAT wiersza, mówi tylko arytmetyka, którą cały wiersz może nie spełnić, więc plik się
        // wczytuje, a podsumowanie nazywa to brutto do sprawdzenia.
        {"brutto jedynego wiersza 54.01 urwane do 54.0", jedenGrosz.substr(0, jedenGrosz.size() - 3), 'W'},
        {"brutto jedynego wiersza 54.01 bez zer", jedenGrosz.substr(0, jedenGrosz.size() - 2), 'W'},
        {"brutto jedynego wiersza 54.01", jedenGrosz, 'W'},
        {"bez końca ostatniej linii", bezKonca, 'W'},
        {"wiersze dają o 10 zł więcej niż nagłówek", zamien(bajty, "289.8100", "279.8100"), 'S'},
        {"zestawienie RF w układzie dokumentu, w polu 8 data",
         zamien(bajty, "\"FS\",1,0,1,\"2/2024\",\"\",\"2/2024\",\"\",\"\"",
                "\"RF\",1,0,1,\"2/2024\",\"\",\"2/2024\",\"FS 1/2024\",20240102000000"),
         'W'},
        // Za ostatnim dokumentem sekcja specjalna: jego wiersze sprawdzane jak w środku pliku.
        {"ostatni dokument z netto o 10 zł ponad wiersze przed sekcją specjalną",
         zamien(bajty, "1,0,50.0000", "1,0,60.0000") +
             "\r\n[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n\"FS 3/2024\",1\r\n",
         'S'},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(wynik(p.tresc), p.wynik) << p.opis;
}

// Sprawdzenie dokumentu w środku pliku brało tylko brak w wierszach wobec znaku sumy nagłówka: korekta KFS K/1/2024
// z wierszami różnych znaków (23%: -100, 8%: +50, nagłówek netto -50) bez wiersza 8% wczytywała się z koszykami
// -100 bez słowa (ten sam brak w ostatnim dokumencie był urwaniem), korekta z netto nagłówka 0 nie była sprawdzana
// na netto, a dokument bez jedynego wiersza stawki w ogóle. Teraz w środku pliku to samo porównanie w obie strony co
// w ostatnim dokumencie, z groszem na wiersz. Wiersz stawki spoza koszyków ("oo" zakupu F/8/2024) jest wierszem
// dokumentu: wiersze razem dają sumy nagłówka i plik wczytuje się jak dotąd.
TEST(CzytnikSubiektEpp, SumyDokumentuWSrodkuPlikuPorownaneWObieStrony) {
    const auto sekcja = [](const char* mnemonik, const char* numer, const char* netto, const char* vat,
                           const char* brutto, const std::vector<std::string>& wiersze) {
        const std::string n = std::string("\"") + numer + "\"";
        std::string tekst = "[NAGLOWEK]\r\n" +
                            naglowek({{0, std::string("\"") + mnemonik + "\""}, {4, n}, {6, n}, {11, "\"ABC\""},
                                      {21, "20240105000000"}, {27, netto}, {28, vat}, {29, brutto}, {46, "\"PLN\""},
                                      {47, "1.0000"}, {54, "0"}, {59, "\"Polska\""}}) +
                            "\r\n[ZAWARTOSC]\r\n";
        for (const std::string& w : wiersze) tekst += w + "\r\n";
        return tekst + "\r\n";
    };
    const std::string pierwszy =
        sekcja("FS", "1/2024", "100.0000", "23.0000", "123.0000", {"\"23\",23.0000,100.0000,23.0000,123.0000"});
    const std::string ostatni =
        sekcja("FS", "3/2024", "50.0000", "4.0000", "54.0000", {"\"8\",8.0000,50.0000,4.0000,54.0000"});
    const std::string w23 = "\"23\",23.0000,-100.0000,-23.0000,-123.0000";
    const std::string w8 = "\"8\",8.0000,50.0000,4.0000,54.0000";
    const auto korekta = [&](const char* netto, const std::vector<std::string>& wiersze) {
        return sekcja("KFS", "K/1/2024", netto, "-19.0000", "-69.0000", wiersze);
    };
    const auto samVat = [&](const std::vector<std::string>& wiersze) {
        return sekcja("KFS", "K/2/2024", "0.0000", "-23.0000", "-23.0000", wiersze);
    };
    const std::string wZw = "\"zw\",-1.0000,100.0000,0.0000,100.0000";
    const auto zakup = [&](const std::vector<std::string>& wiersze) {
        return sekcja("FZ", "F/8/2024", "10100.0000", "23.0000", "10123.0000", wiersze);
    };
    const std::string wOo = "\"oo\",0.0000,10000.0000,0.0000,10000.0000";
    const std::string z23 = "\"23\",23.0000,100.0000,23.0000,123.0000";
    struct Przypadek {
        const char* opis;
        std::string srodek;  // sekcja między FS 1/2024 i FS 3/2024
        char wSrodku;        // wynik z sekcją w środku pliku
        char naKoncu;        // wynik z sekcją na końcu pliku (za FS 3/2024)
    };
    const Przypadek przypadki[] = {
        {"korekta z wierszami różnych znaków", korekta("-50.0000", {w23, w8}), 'W', 'W'},
        {"korekta bez wiersza 8%", korekta("-50.0000", {w23}), 'S', 'U'},
        {"korekta bez wiersza 23%", korekta("-50.0000", {w8}), 'S', 'U'},
        {"korekta bez wierszy stawek", korekta("-50.0000", {}), 'S', 'U'},
        {"korekta, netto nagłówka o 2 grosze mniej", korekta("-50.0200", {w23, w8}), 'W', 'W'},
        {"korekta, netto nagłówka o 2 grosze więcej", korekta("-49.9800", {w23, w8}), 'W', 'W'},
        {"korekta, netto nagłówka o 3 grosze mniej", korekta("-50.0300", {w23, w8}), 'S', 'U'},
        {"korekta, netto nagłówka o 3 grosze więcej", korekta("-49.9700", {w23, w8}), 'S', 'U'},
        {"korekta z netto 0, wiersze się znoszą", samVat({w23, wZw}), 'W', 'W'},
        {"korekta z netto 0 bez wiersza zw", samVat({w23}), 'S', 'U'},
        {"korekta samego VAT", samVat({"\"23\",23.0000,0.0000,-23.0000,-23.0000"}), 'W', 'W'},
        {"zakup z wierszem oo", zakup({z23, wOo}), 'W', 'W'},
        {"zakup bez wiersza oo", zakup({z23}), 'S', 'U'},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(wynikWczytania(pierwszy + p.srodek + ostatni, 3), p.wSrodku);
        EXPECT_EQ(wynikWczytania(pierwszy + ostatni + p.srodek, 3), p.naKoncu);
    }
}

// Zestawienie "RF" zostaje poza sprawdzeniem w środku pliku tylko w układzie dokumentu (pola 8-10 to tam numer
// i data dokumentu korygowanego, nie sumy); raport dobowy w swoim układzie bez wierszy stawek to błąd struktury.
TEST(CzytnikSubiektEpp, ZestawienieRfWUkladzieDokumentuPozaSprawdzeniemSum) {
    const std::string fs =
        "[NAGLOWEK]\r\n" +
        naglowek({{0, "\"FS\""}, {4, "\"1/2024\""}, {6, "\"1/2024\""}, {27, "100.0000"}, {28, "23.0000"},
                  {29, "123.0000"}, {54, "0"}}) +
        "\r\n[ZAWARTOSC]\r\n\"23\",23.0000,100.0000,23.0000,123.0000\r\n\r\n";
    const std::string rfDokument =
        "[NAGLOWEK]\r\n" +
        naglowek({{0, "\"RF\""}, {4, "\"2/2024\""}, {6, "\"2/2024\""}, {7, "\"FS 1/2024\""}, {8, "20240102000000"},
                  {27, "100.0000"}, {28, "23.0000"}, {29, "123.0000"}, {54, "0"}}) +
        "\r\n[ZAWARTOSC]\r\n";
    const std::string rfRaport =
        "[NAGLOWEK]\r\n\"RF\",1,\"RF/1/2024\",1,\"\",20240131000000,\"1/2024\",\"\",125.0000,25.0000,150.0000,,,,,"
        "\"kasa\"\r\n\r\n[ZAWARTOSC]\r\n";
    const std::string wiersz = "\"23\",23.0000,100.0000,23.0000,123.0000\r\n\r\n";
    EXPECT_EQ(wynikWczytania(fs + rfDokument + wiersz + fs, 3), 'W');
    EXPECT_EQ(wynikWczytania(fs + rfDokument + "\r\n" + fs, 3), 'W');
    EXPECT_EQ(wynikWczytania(fs + rfRaport + "\r\n" + fs, 3), 'S');
    EXPECT_EQ(wynikWczytania(fs + rfRaport + "\"23\",23.0000,100.0000,23.0000,123.0000\r\n"
                                             "\"8\",8.0000,25.0000,2.0000,27.0000\r\n\r\n" + fs,
                             3),
              'W');
}

// Zgubiony wiersz "[NAGLOWEK]" doklejał dokument do poprzedniego (jego stawki dodane do cudzych), a zgubiony
// "[ZAWARTOSC]" zostawiał dokument z sumami nagłówka bez stawek; tak samo w sekcjach specjalnych. Teraz sekcja
// bez "[ZAWARTOSC]" albo z dwiema (także zawartość przed pierwszym nagłówkiem) to okno "Błąd 211" i nic na liście.
TEST(CzytnikSubiektEpp, ZgubionyZnacznikSekcjiToBladStruktury) {
    for (const char* nazwa : {"dobry.epp", "sekcje_szczegolne.epp"}) {
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(fikstura(nazwa), bajty));
        std::size_t przypadkow = 0;
        for (const std::string znacznik : {"[NAGLOWEK]\r\n", "[ZAWARTOSC]\r\n"}) {
            for (std::size_t p = bajty.find(znacznik); p != std::string::npos; p = bajty.find(znacznik, p + 1)) {
                SCOPED_TRACE(std::string(nazwa) + " bez " + znacznik + " na pozycji " + std::to_string(p));
                ++przypadkow;
                testy::SrodowiskoCzytnika s;
                s.op.wybierzPlik(s.plik("z.epp", bajty.substr(0, p) + bajty.substr(p + znacznik.size())));
                EXPECT_EQ(wczytajJakOknoGlowne(), 0);
                EXPECT_FALSE(testy::plikWczytany);
                EXPECT_TRUE(s.lista.empty());
                ASSERT_EQ(s.op.komunikaty.size(), 1u);
                sprawdzKomunikat(s.op.komunikaty[0],
                                 "Plik został wczytany, ale ma nieprawidłową strukturę.\r\n"
                                 "Przekonwertowanie tego pliku jest niemożliwe.",
                                 "Błąd 211", BLAD_ZADANIOWY);
            }
        }
        EXPECT_GE(przypadkow, 10u);
    }
    // Sekcja, której czytnik nie czyta, bez "[ZAWARTOSC]" nie przeszkadza: plik wczytuje się cały.
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(fikstura("dobry.epp"), bajty));
    const std::size_t pierwsza = bajty.find("[NAGLOWEK]");
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(s.plik(
        "k.epp", bajty.substr(0, pierwsza) + "[NAGLOWEK]\r\n\"KONTRAHENCI\"\r\n\r\n" + bajty.substr(pierwsza)));
    s.op.odpowiedz(ODP_NIE);
    EXPECT_EQ(wczytajJakOknoGlowne(), 0);
    EXPECT_TRUE(testy::plikWczytany);
    ASSERT_EQ(s.lista.size(), dokumentyDobrego.size());
    for (std::size_t i = 0; i < dokumentyDobrego.size(); ++i)
        testy::sprawdzDokument(s.lista[i], dokumentyDobrego[i], std::string(s.lista[i].numerDok()));
}

// Wiersz w środku pliku o mniej polach, niż czytnik z niego czyta (stawka urwana za netto, nagłówek bez kraju,
// wiersz sekcji specjalnej bez wartości), wczytywał się bez słowa: brakujące pola puste, a brakujące pola nagłówka
// z wierszy stawek, przy sumach nagłówka. Teraz okno "Błąd 211" i nic na liście, także gdy taki wiersz ma koniec
// linii na końcu pliku. Obok: nagłówek starszej wersji (62 pola, jak pisze eksport EDI++), raport z 12 polami,
// wiersz znaczników JPK z pustym typem dokumentu, wiersz pusty i wiersz z polami nadmiarowymi między stawkami
// oraz krótkie wiersze sekcji nieczytanej wczytują się dokładnie jak cały plik.
TEST(CzytnikSubiektEpp, KrotkiWierszCzytanejSekcjiToBladStruktury) {
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(fikstura("sekcje_szczegolne.epp"), bajty));
    const auto wczytaj = [](const std::string& tresc, testy::SrodowiskoCzytnika& s) {
        s.op.wybierzPlik(s.plik("k.epp", tresc));
        s.op.odpowiedz(ODP_TAK);
        return wczytajJakOknoGlowne();
    };
    std::string zrzutCalego;
    {
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(wczytaj(bajty, s), 0);
        ASSERT_EQ(s.lista.size(), 5u);
        zrzutCalego = tekstOdczytanychDokumentow(s.lista);
    }

    const std::string stawki = "\"23\",23.0000,100.0000,23.0000,123.0000\r\n\"8\",8.0000,50.0000,4.0000,54.0000\r\n";
    const std::string stawkaRaportu = "\"zw\",0.0000,20.0000,0.0000,20.0000\r\n";
    const std::string naglowekRaportu = ",150.0000,25.0000,175.0000,,,,,\"kasa fiskalna numer jeden\"\r\n";
    const std::string fiskalne = "\"FS 12/2024\",1\r\n\r\n[NAGLOWEK]\r\n\"DOKUMENTYZNACZNIKIJPKVAT\"";
    const std::string jpk = "\"FS 10/2024\",0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    const std::string mpp = "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n";
    struct Przypadek {
        const char* opis;
        std::string stary, nowy;  // jedyne wystąpienie stary zamienione na nowy
        bool blad;
    };
    const Przypadek przypadki[] = {
        {"stawka bez VAT i brutto", stawki, "\"23\",23.0000,100.0000\r\n\"8\",8.0000,50.0000,4.0000,54.0000\r\n", true},
        {"stawka bez brutto", stawki, "\"23\",23.0000,100.0000,23.0000\r\n\"8\",8.0000,50.0000,4.0000,54.0000\r\n",
         true},
        {"stawka z samym symbolem", stawki, "\"23\"\r\n\"8\",8.0000,50.0000,4.0000,54.0000\r\n", true},
        {"stawka raportu bez brutto", stawkaRaportu, "\"zw\",0.0000,20.0000,0.0000\r\n", true},
        {"nagłówek dokumentu z 60 polami", ",\"Polska\",\"\",\"\",\"\"\r\n", ",\"Polska\"\r\n", true},
        // Pole 60 bez przecinka za nim sięgało do wiersza stawki: kraj "[ZAWARTOSC] 23".
        {"nagłówek dokumentu z 61 polami", ",\"Polska\",\"\",\"\",\"\"\r\n", ",\"Polska\",\"\"\r\n", true},
        {"nagłówek dokumentu urwany za sumami (30 pól)",
         ",0,0,0,\"przelew\",20240119000000,0.0000,0,0,,,,,,,,,\"PLN\",1.0000,,,,,,,0,,0.0000,,0.0000,"
         "\"Polska\",\"\",\"\",\"\"",
         "", true},
        {"nagłówek raportu z 10 polami", naglowekRaportu, ",150.0000,25.0000\r\n", true},
        // Brutto bez przecinka za nim sięgało do wiersza stawki i czytało się jako 0.
        {"nagłówek raportu z 11 polami", naglowekRaportu, ",150.0000,25.0000,175.0000\r\n", true},
        {"wiersz WYMAGALNOSCMPP bez wartości", "\"FS 12/2024\",1\r\n\"FS 2/2024\",0",
         "\"FS 12/2024\"\r\n\"FS 2/2024\",0", true},
        {"wiersz DOKUMENTYFISKALNEVAT bez wartości", fiskalne, "\"FS 12/2024\"" + fiskalne.substr(14), true},
        {"wiersz znaczników JPK z 26 polami wartości", jpk, jpk.substr(0, jpk.size() - 4) + "\r\n", true},
        {"wiersz znaczników JPK z 3 polami wartości", jpk, "\"FS 10/2024\",0,0,1\r\n", true},
        {"wiersz INFORMACJEWSTO bez kraju", "\"FS 12/2024\",1,2,3,4,\"DE\",6", "\"FS 12/2024\",1,2,3,4", true},
        {"ostatni wiersz pliku krótki, z końcem linii", "\"FS 10/2024\",1,2,3,4,\"DEU\",6\r\n",
         "\"FS 10/2024\",1,2\r\n", true},
        {"nagłówek dokumentu z 62 polami", ",\"Polska\",\"\",\"\",\"\"\r\n", ",\"Polska\",\"\",\"\"\r\n", false},
        {"nagłówek raportu z 12 polami", naglowekRaportu, ",150.0000,25.0000,175.0000,\r\n", false},
        {"wiersz znaczników JPK z 27 polami wartości i pustym typem", jpk, jpk.substr(0, jpk.size() - 2) + ",\r\n",
         false},
        {"wiersz odstępów między stawkami", stawki,
         "\"23\",23.0000,100.0000,23.0000,123.0000\r\n  \t\r\n\"8\",8.0000,50.0000,4.0000,54.0000\r\n", false},
        {"stawka z polami nadmiarowymi", stawki,
         "\"23\",23.0000,100.0000,23.0000,123.0000,100.0000,23.0000,123.0000,0.0000\r\n"
         "\"8\",8.0000,50.0000,4.0000,54.0000\r\n",
         false},
        {"krótkie wiersze sekcji nieczytanej", mpp,
         "[NAGLOWEK]\r\n\"KONTRAHENCI\"\r\n\r\n[ZAWARTOSC]\r\n\"ABC\"\r\n1,2\r\n\r\n" + mpp, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::size_t gdzie = bajty.find(p.stary);
        ASSERT_NE(gdzie, std::string::npos);
        ASSERT_EQ(bajty.find(p.stary, gdzie + 1), std::string::npos);
        std::string tresc = bajty;
        tresc.replace(gdzie, p.stary.size(), p.nowy);
        testy::SrodowiskoCzytnika s;
        EXPECT_EQ(wczytaj(tresc, s), 0);
        if (p.blad) {
            EXPECT_FALSE(testy::plikWczytany);
            EXPECT_TRUE(s.lista.empty());
            ASSERT_EQ(s.op.komunikaty.size(), 1u);
            sprawdzKomunikat(s.op.komunikaty[0],
                             "Plik został wczytany, ale ma nieprawidłową strukturę.\r\n"
                             "Przekonwertowanie tego pliku jest niemożliwe.",
                             "Błąd 211", BLAD_ZADANIOWY);
        } else {
            EXPECT_TRUE(testy::plikWczytany);
            EXPECT_EQ(tekstOdczytanychDokumentow(s.lista), zrzutCalego);
            ASSERT_EQ(s.op.komunikaty.size(), 2u);
            EXPECT_EQ(s.op.komunikaty[0].tekst, PYTANIE_O_MNEMONIK);
            EXPECT_EQ(s.op.komunikaty[1].tytul, "");
        }
    }
}

// Sekcja dokumentu rodzaju, którego czytnik nie wczytuje (zamówienie "ZD", wydanie "WZ"), liczy się w podsumowaniu.
TEST(CzytnikSubiektEpp, DokumentyInnychRodzajowLiczoneWPodsumowaniu) {
    testy::SrodowiskoCzytnika s;
    const std::string sekcja = "[ZAWARTOSC]\r\n\"23\",23.0000,100.0000,23.0000,123.0000\r\n\r\n";
    s.op.wybierzPlik(s.plik(
        "r.epp", "[NAGLOWEK]\r\n" + naglowek({{0, "\"ZD\""}, {6, "\"1/2024\""}, {54, "0"}}) + sekcja +
                     "[NAGLOWEK]\r\n" + naglowek({{0, "\"FZ\""}, {4, "\"F/1\""}, {6, "\"1\""}, {54, "0"}}) + sekcja +
                     "[NAGLOWEK]\r\n" + naglowek({{0, "\"WZ\""}, {6, "\"2/2024\""}, {54, "0"}}) + sekcja +
                     "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n\r\n"));
    s.op.odpowiedz(ODP_NIE);
    EXPECT_EQ(wczytajJakOknoGlowne(), 0);
    ASSERT_EQ(s.lista.size(), 1u);
    ASSERT_EQ(s.op.komunikaty.size(), 2u);
    sprawdzKomunikat(s.op.komunikaty[1],
                     "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                     "DOKUMENTY KRAJOWE:\r\n"
                     "- faktury zakupu towaru - 1\r\n"
                     "\r\nDokumenty pominięte (nieobsługiwany rodzaj dokumentu): 2\r\n",
                     "", INFORMACJA_ZADANIOWA);
}

// Anulowany wybór pliku pokazywał podsumowanie zera dokumentów, choć okno główne zostawia poprzedni rejestr
// (a generowanie pisze jego dokumenty). Teraz bez okna.
TEST(CzytnikSubiektEpp, AnulowanyWyborPlikuBezOkien) {
    testy::SrodowiskoCzytnika s;
    s.op.anulujWyborPliku();
    EXPECT_EQ(wczytajJakOknoGlowne(), 2);
    EXPECT_EQ(testy::sciezkaPlikuWejsciowego, "");
    EXPECT_TRUE(s.op.komunikaty.empty());
}

}  // namespace

namespace {

// Wczytanie pliku z odpowiedzią "Tak" na pytanie o mnemonik: "U" samo okno pliku urwanego; inaczej tekst
// podsumowania (ostatnie okno) i dokumenty (zrzut).
struct WczytanyEpp {
    std::string podsumowanie = "U";
    std::string dokumenty;
};

WczytanyEpp wczytajEpp(const std::string& tresc) {
    testy::SrodowiskoCzytnika s;
    s.op.wybierzPlik(s.plik("e.epp", tresc));
    s.op.odpowiedz(ODP_TAK);
    const int wynik = wczytajJakOknoGlowne();
    EXPECT_TRUE(wynik == 0 || wynik == 3) << wynik;  // urwany: w wczytajPlik albo w sekcjach
    WczytanyEpp w;
    if (!testy::plikWczytany) {
        EXPECT_EQ(s.op.komunikaty.size(), 1u);
        if (!s.op.komunikaty.empty()) testy::sprawdzOknoUrwanego(s.op.komunikaty[0], "Błąd 211");
        EXPECT_TRUE(s.lista.empty());
        return w;
    }
    EXPECT_FALSE(s.op.komunikaty.empty());
    if (!s.op.komunikaty.empty()) w.podsumowanie = s.op.komunikaty.back().tekst;
    w.dokumenty = tekstOdczytanychDokumentow(s.lista);
    return w;
}

std::string bajtyFikstury(const std::string& nazwa) {
    std::string bajty;
    EXPECT_TRUE(pliki::wczytaj(fikstura(nazwa), bajty));
    return bajty;
}

}  // namespace

// Ostatnia linia bez końca linii, pliki całe i ucięte w jednej tabeli: urwana tylko w kształcie, którego nie ma żaden
// cały wiersz (mniej pól, niż czytnik z wiersza czyta, brutto stawki urwane przed groszami, pole w cudzysłowie bez
// zamknięcia); inna może być cała, więc plik się wczytuje, a podsumowanie nazywa dokument, numer pola i wartość
// (dotąd: wiersz znaczników JPK bez typu dokumentu albo wymagalności MPP bez słowa; brutto "208.8" przy całych sumach
// odrzucane arytmetyką wiersza, którą cały wiersz może nie spełnić). Plik cały bez końca ostatniej linii ma te
// same dokumenty co z nim.
TEST(CzytnikSubiektEpp, OstatniaLiniaBezKonca) {
    const std::string URWANY = "U";
    const std::string trzy = bajtyFikstury("trzy_stawki.epp");
    const std::string trzyBezKonca = trzy.substr(0, trzy.size() - 2);
    const std::string specjalne = bajtyFikstury("sekcje_szczegolne.epp");
    const auto doWiersza = [&](const std::string& wiersz, std::size_t dlugosc) {
        return specjalne.substr(0, specjalne.find(wiersz) + dlugosc);
    };
    const std::string wsto = "\"FS 10/2024\",1,2,3,4,\"DEU\",6";
    const std::string jpk = "\"FS 10/2024\",0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    const std::string mpp = "\"FS 12/2024\",1";
    struct Przypadek {
        const char* opis;
        std::string tresc;
        std::string sprawdz;  // za "sprawdź: "; URWANY: plik urwany
    };
    const Przypadek przypadki[] = {
        {"dokument cały", trzyBezKonca, "FS 2/2024, pole 5 = \"208.8700\""},
        {"brutto bez zera", trzyBezKonca.substr(0, trzyBezKonca.size() - 1), "FS 2/2024, pole 5 = \"208.870\""},
        {"brutto przed groszami", trzyBezKonca.substr(0, trzyBezKonca.size() - 4), URWANY},
        {"bez brutto", trzyBezKonca.substr(0, trzyBezKonca.size() - 8), URWANY},
        {"sekcja specjalna WSTO cała", doWiersza(wsto, wsto.size()), "FS 10/2024, pole 7 = \"6\""},
        {"WSTO bez pola za krajem", doWiersza(wsto, wsto.size() - 2), "FS 10/2024, pole 6 = \"DEU\""},
        {"WSTO w cudzysłowie kraju", doWiersza(wsto, wsto.size() - 4), URWANY},
        {"WSTO bez kraju", doWiersza(wsto, wsto.size() - 8), URWANY},
        {"znaczniki JPK bez typu dokumentu", doWiersza(jpk, jpk.size()), "FS 10/2024, pole 28 = \"0\""},
        {"znaczniki JPK za polem 26", doWiersza(jpk, jpk.size() - 2), URWANY},
        {"wymagalność MPP", doWiersza(mpp, mpp.size()), "FS 12/2024, pole 2 = \"1\""},
        {"wymagalność MPP bez wartości", doWiersza(mpp, mpp.size() - 1), URWANY},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const WczytanyEpp w = wczytajEpp(p.tresc);
        if (p.sprawdz == URWANY) {
            EXPECT_EQ(w.podsumowanie, URWANY);
            continue;
        }
        EXPECT_TRUE(w.podsumowanie.ends_with(
            "\r\n\r\nPlik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: " + p.sprawdz + "\r\n"))
            << w.podsumowanie;
    }
    EXPECT_EQ(wczytajEpp(trzyBezKonca).dokumenty, wczytajEpp(trzy).dokumenty);
}

// Znacznik eksportu albo sekcji tylko na linii własnej poza polem w cudzysłowie: kontrahent "Sklep [INFO] Sp. z o.o."
// odrzucał cały plik jako urwany, "Sklep [NAGLOWEK]" ucinał sekcję, a "[INFO]" na własnej linii w polu przez podział
// wiersza dzieliło plik na dwa eksporty. Teraz to zwykły tekst nazwy, a plik wczytuje się jak z inną nazwą.
TEST(CzytnikSubiektEpp, ZnacznikiTylkoNaLiniiWlasnej) {
    const std::string dobry = bajtyFikstury("dobry.epp");
    const std::string nazwa = "\"ABC, Spółka z o.o.\"";
    ASSERT_NE(dobry.find(nazwa), std::string::npos);
    const auto zNazwa = [&](const std::string& nowa) {
        std::string plik = dobry;
        return plik.replace(plik.find(nazwa), nazwa.size(), nowa);
    };
    const WczytanyEpp wzor = wczytajEpp(zNazwa("\"Sklep X Sp. z o.o.\""));
    ASSERT_NE(wzor.podsumowanie, "U");
    for (const char* znacznik : {"[INFO]", "[NAGLOWEK]", "[ZAWARTOSC]"}) {
        SCOPED_TRACE(znacznik);
        for (const std::string& nowa : {"\"Sklep " + std::string(znacznik) + " Sp. z o.o.\"",
                                        "\"Sklep\r\n" + std::string(znacznik) + "\r\nSp. z o.o.\""}) {
            std::string oczekiwane = wzor.dokumenty;
            const WczytanyEpp w = wczytajEpp(zNazwa(nowa));
            EXPECT_EQ(w.podsumowanie, wzor.podsumowanie);
            const std::string zNazwaWDokumencie = "Sklep " + std::string(znacznik) + " Sp. z o.o.";
            for (std::size_t p = oczekiwane.find("Sklep X Sp. z o.o."); p != std::string::npos;
                 p = oczekiwane.find("Sklep X Sp. z o.o.", p + 1))
                oczekiwane.replace(p, 18, zNazwaWDokumencie);
            EXPECT_EQ(w.dokumenty, oczekiwane);
        }
    }
}

// Samo CR kończy wiersz wszędzie (dotąd tylko na końcu pliku: plik z samymi CR był błędem struktury), poza polem
// w cudzysłowie, gdzie jest tekstem jak LF (odstęp w nazwie).
TEST(CzytnikSubiektEpp, SamoCrKonczyWierszWszedzie) {
    const std::string dobry = bajtyFikstury("dobry.epp");
    const WczytanyEpp wzor = wczytajEpp(dobry);
    std::string zCr;
    for (std::size_t i = 0; i < dobry.size(); ++i)
        if (dobry[i] != '\n') zCr += dobry[i];
    EXPECT_EQ(wczytajEpp(zCr).dokumenty, wzor.dokumenty);
    std::string sklejone = dobry;
    sklejone.replace(sklejone.find("\r\n[NAGLOWEK]"), 2, "\r");
    EXPECT_EQ(wczytajEpp(sklejone).dokumenty, wzor.dokumenty);
    std::string wPolu = dobry;
    wPolu.replace(wPolu.find("\"ABC, Spółka z o.o.\""), 20, "\"ABC,\rSpółka z o.o.\"");
    EXPECT_EQ(wczytajEpp(wPolu).dokumenty, wzor.dokumenty);
}

// Eksporty złączone w jednym pliku, drugi zapisany w UTF-8 (z BOM albo bez): każdy w kodowaniu ze swoich bajtów,
// więc drugi czyta się jak osobno (dotąd nazwy drugiego "SpĂłĹ‚ka" bez słowa, bo plik z bajtami Windows-1250
// pierwszego nie był UTF-8). Obok: oba w Windows-1250 i pierwszy w UTF-8.
TEST(CzytnikSubiektEpp, EksportyZlaczoneKazdyWSwoimKodowaniu) {
    const std::string a = bajtyFikstury("dobry.epp");
    const std::string b = bajtyFikstury("trzy_stawki.epp");
    const std::string bUtf8 = platforma::cp1250NaUtf8(b);
    const std::string aUtf8 = platforma::cp1250NaUtf8(a);
    ASSERT_NE(bUtf8, b);
    const WczytanyEpp wzor = wczytajEpp(a + b);
    ASSERT_NE(wzor.podsumowanie, "U");
    for (const std::string& plik :
         {a + bUtf8, a + "\xEF\xBB\xBF" + bUtf8, aUtf8 + b, aUtf8 + "\x1A\xEF\xBB\xBF" + bUtf8}) {
        const WczytanyEpp w = wczytajEpp(plik);
        EXPECT_EQ(w.dokumenty, wzor.dokumenty);
        EXPECT_EQ(w.podsumowanie, wzor.podsumowanie);
    }
}
