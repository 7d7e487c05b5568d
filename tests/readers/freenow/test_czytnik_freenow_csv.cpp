#include "readers/freenow/czytnik_freenow_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pliki.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/readers/sprawdz_wariant_raportu.h"
#include "tests/readers/wrogie_wejscia_csv.h"

namespace {

constexpr unsigned BLAD_BEZ_ZADANIOWEGO = 0x00000010;
const std::string KATALOG = std::string(KATALOG_FIKSTUR) + "/freenow/";

// Podsumowanie: faktury i wiersz pominiętych wierszy z ich liczbą i numerami.
std::string podsumowanie(std::size_t faktur, const std::string& pominieteWiersze) {
    return "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
           "- faktury sprzedaży - zafiskalizowane - " +
           std::to_string(faktur) +
           "\r\n\r\nWiersze pominięte (inna liczba pól niż w nagłówku albo brak daty wystawienia): " +
           pominieteWiersze + "\r\n";
}

TEST(CzytnikFreeNowCsv, PrzecinekBomCrLf) {
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikFreeNowCsv>(KATALOG + "freenow_przecinek_bom_crlf.csv"), 0);
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_EQ(srodowisko.pole.tekst, "freenow_przecinek_bom_crlf-ZLN-20240415");
    // FN-002 z datą nie do odczytania nie jest dokumentem; jego pola sprawdzone niżej z czytelną datą.
    ASSERT_EQ(srodowisko.lista.size(), 2u);
    const testy::OczekiwanyDokument oczekiwane[] = {
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FN-001"}, {"dataWystawienia", "20240415"},
          {"dataSprzedazy", "20240415"}, {"dataWplywu", "20240415"}, {"terminZaplaty", "20240415"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "ACME SP. Z O.O."},
          {"nazwaPelnaKontrahenta", "ACME SP. Z O.O."}, {"symbolKontrahenta", "ACME"}, {"nazwaKrótka", "ACME"},
          {"ulicaKontrahenta", "Długa"}, {"nrBudynkuKontrahenta", "5"}, {"nrLokaluKontrahenta", "12."},
          {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"}, {"krajKontrahenta", "Polska"},
          {"NIP", "1234567890"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 100}, {"sumaVAT", 8}, {"sumaBrutto", 108}, {"zaplaconaKwota", 108}, {"netto8", 100},
          {"VAT8", 8}, {"brutto8", 108}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FN-002"}, {"dataWystawienia", "20240416"},
          {"dataSprzedazy", "20240416"}, {"dataWplywu", "20240416"}, {"terminZaplaty", "20240416"},
          {"formaPlatnosci", "G"},
          {"kluczKontrahenta", "ALFA BETA"}, {"nazwaPelnaKontrahenta", "ALFA BETA"},
          {"symbolKontrahenta", "ALFA BETA"}, {"nazwaKrótka", "ALFA BETA"}, {"krajKontrahenta", "Polska"},
          {"fiskalizacja", "NIE"}},
         {{"sumaNetto", 50}, {"sumaBrutto", 50}, {"zaplaconaKwota", 50}, {"nettoNP", 50}, {"bruttoNP", 50}}},
        // Data bez dwóch odstępów, ale jednoznaczna: czytana jak w innych raportach.
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FN-003"}, {"dataWystawienia", "20240415"},
          {"dataSprzedazy", "20240415"}, {"dataWplywu", "20240415"}, {"terminZaplaty", "20240415"},
          {"formaPlatnosci", "G"},
          {"kluczKontrahenta", "FIRMA TEST"}, {"nazwaPelnaKontrahenta", "FIRMA TEST"},
          {"symbolKontrahenta", "FIRMA TEST"}, {"nazwaKrótka", "FIRMA TEST"}, {"ulicaKontrahenta", "Rynek 1"},
          {"krajKontrahenta", "Polska"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 10}, {"sumaVAT", 2.3}, {"sumaBrutto", 12.3}, {"zaplaconaKwota", 12.3}, {"netto23", 10},
          {"VAT23", 2.3}, {"brutto23", 12.3}}},
    };
    testy::sprawdzDokument(srodowisko.lista[0], oczekiwane[0], "wiersz 1");
    testy::sprawdzDokument(srodowisko.lista[1], oczekiwane[2], "wiersz 3");

    // Data, której nie da się odczytać (słowo "Apr" między odstępami): okno bez trybu zadaniowego z numerem
    // dokumentu, potem podsumowanie z tym wierszem.
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 2u);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                            "Nie można odczytać daty\r\nDokument: FN-002\r\nData w pliku: 15 Apr 2024", "Błąd!",
                            BLAD_BEZ_ZADANIOWEGO);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty[1], podsumowanie(2, "1 (wiersze: 3)"), "",
                            testy::INFORMACJA_ZADANIOWA);

    // Ten sam plik z czytelną datą FN-002: adres "nie podano", koszyk NP, bez fiskalizacji.
    testy::SrodowiskoCzytnika czytelna;
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(KATALOG + "freenow_przecinek_bom_crlf.csv", bajty));
    bajty.replace(bajty.find("15 Apr 2024"), 11, "16.04.2024");
    ASSERT_EQ(czytelna.wczytaj<CzytnikFreeNowCsv>(czytelna.plik("c.csv", bajty)), 0);
    ASSERT_EQ(czytelna.lista.size(), 3u);
    testy::sprawdzDokument(czytelna.lista[1], oczekiwane[1], "wiersz 2");
}

TEST(CzytnikFreeNowCsv, SrednikBezKolumnyFirmyIDaty) {
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikFreeNowCsv>(KATALOG + "freenow_srednik_bez_firmy.csv"), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    testy::sprawdzDokument(
        srodowisko.lista[0],
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FN-010"}, {"formaPlatnosci", "G"},
          {"kluczKontrahenta", "ANNA ZIELIŃSKA"}, {"nazwaPelnaKontrahenta", "ANNA ZIELIŃSKA"},
          {"symbolKontrahenta", "ANNA ZIELIŃSKA"}, {"nazwaKrótka", "ANNA ZIELIŃSKA"}, {"ulicaKontrahenta", "Polna"},
          {"nrBudynkuKontrahenta", "3"}, {"kodPocztowy", "11-222"}, {"miastoKontrahenta", "Gdańsk"},
          {"krajKontrahenta", "Polska"}, {"fiskalizacja", "TAK"}},
         {{"sumaNetto", 20}, {"sumaVAT", 4.6}, {"sumaBrutto", 24.6}, {"zaplaconaKwota", 24.6}, {"netto23", 20},
          {"VAT23", 4.6}, {"brutto23", 24.6}}},
        "FN-010");
    std::vector<std::string> teksty;
    for (const auto& k : srodowisko.op.komunikaty) {
        if (k.tytul != "UWAGA!") continue;
        EXPECT_EQ(k.flagi, 0u);
        EXPECT_EQ(k.wlasciciel, nullptr);
        teksty.push_back(k.tekst);
    }
    EXPECT_EQ(teksty, (std::vector<std::string>{"Brak kolumny z nazwą odbiorcy", "Brak kolumny z datą wystawienia",
                                                "Brak kolumy z nr NIP"}));
    EXPECT_EQ(srodowisko.op.komunikaty.size(), 4u);
}

// BOM na początku pliku znika, więc pierwsza kolumna nagłówka jest rozpoznana jak w pliku bez niego (bez okna
// braku kolumny, nazwa i NIP z komórki firmy); ten sam znak dalej w pliku, niewidoczny, też znika.
TEST(CzytnikFreeNowCsv, BomTylkoZPoczatkuPliku) {
    const std::string tresc =
        "Passenger Company Name;First Name;Last Name;Invoice Number;Issue Date;Net Amount;Tax Amount;"
        "Gross Amount;Passenger Address\n"
        "ACME 1234567890;Jan;Nowak;FN\xEF\xBB\xBF" "1;Mon 15-Apr-2024 10:30;100;8;108;Rynek 1\n";
    for (const std::string& poczatek : {std::string("\xEF\xBB\xBF"), std::string()}) {
        SCOPED_TRACE(poczatek.empty() ? "bez BOM" : "z BOM");
        testy::SrodowiskoCzytnika srodowisko;
        ASSERT_EQ(srodowisko.wczytaj<CzytnikFreeNowCsv>(srodowisko.plik("bom.csv", poczatek + tresc)), 0);
        ASSERT_EQ(srodowisko.lista.size(), 1u);
        const Dokument d = (srodowisko.lista[0]).rozpakowany();
        EXPECT_EQ(d.kluczKontrahenta, "ACME");
        EXPECT_EQ(d.NIP, "1234567890");
        EXPECT_EQ(d.numerDok, "FN1");
        EXPECT_EQ(d.dataWystawienia, "20240415");
        EXPECT_EQ(d.sumaBrutto, 108.0);
        ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);  // samo podsumowanie
        testy::sprawdzKomunikat(srodowisko.op.komunikaty[0],
                                "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury sprzedaży - zafiskalizowane - 1\r\n",
                                "", testy::INFORMACJA_ZADANIOWA);
    }
}

TEST(CzytnikFreeNowCsv, DatyNazwyINip) {
    struct Przypadek {
        std::string data;
        std::string firma;
        std::string oczekiwanaData;
        bool oknoDaty;
        std::string nazwa;
        std::string nip;
    };
    // Drugie słowo (skróty miesięcy na numery) czytane jak każda data raportu: dzień albo rok pierwszy, dzień
    // i miesiąc jedną lub dwiema cyframi; bez takiego słowa całe pole jak w innych raportach ("2024-04-15").
    // Pole, którego nie da się odczytać żadnym sposobem, daje okno, a wiersz nie jest dokumentem (dotąd
    // "Mon 1-Apr-2024 Dec" dawało "02414210", "15 Apr 2024" pustą datę bez okna, a okno dokument bez daty).
    // Okno tylko dla pierwszych trzech takich wierszy, reszta w podsumowaniu. Wiersz z pustym polem daty też nie
    // jest dokumentem, bez okna.
    const Przypadek przypadki[] = {
        {"Mon 15-Apr-2024 10:30", "", "20240415", false, "JAN NOWAK", ""},
        {"Fri 01-Dec-2023 8:05", "", "20231201", false, "JAN NOWAK", ""},
        {"Tue 05.May.2024 x", "", "20240505", false, "JAN NOWAK", ""},
        {"Mon 1-Apr-2024 Dec", "", "20240401", false, "JAN NOWAK", ""},
        {"Mon 2024-04-15 10:30", "", "20240415", false, "JAN NOWAK", ""},
        {"Mon 15/04/2024 10:30", "", "20240415", false, "JAN NOWAK", ""},
        {"15 Apr 2024", "", "", true, "JAN NOWAK", ""},
        {"2024-04-15", "", "20240415", false, "JAN NOWAK", ""},
        {"15.04.2024", "", "20240415", false, "JAN NOWAK", ""},
        {"2024-4-5 14:20", "", "20240405", false, "JAN NOWAK", ""},
        {"2024-04-31", "", "", true, "JAN NOWAK", ""},
        {"15-Apr-2024", "", "", true, "JAN NOWAK", ""},
        {"a b", "", "", true, "JAN NOWAK", ""},
        {"x 15-04-2024", "", "", true, "JAN NOWAK", ""},  // jeden odstęp
        {"x  15-04-2024", "", "", true, "JAN NOWAK", ""},  // puste drugie słowo
        {"x 15-04-2024 ", "", "20240415", false, "JAN NOWAK", ""},
        // Skróty miesięcy tylko wielką i dwiema małymi literami, każdy na swoje miejsce.
        {"Mon 15-AprMay-2024 x", "", "", true, "JAN NOWAK", ""},
        {"Mon 15-apr-2024 10:30", "", "", true, "JAN NOWAK", ""},
        {"Mon 15-APR-2024 10:30", "", "", true, "JAN NOWAK", ""},
        {"Mon 31-Apr-2024 10:30", "", "", true, "JAN NOWAK", ""},
        {"x 15-04-2024 Ja", "", "20240415", false, "JAN NOWAK", ""},
        {"x 15-04-2024 y", "Beta 5213017228", "20240415", false, "BETA", "5213017228"},
        {"x 15-04-2024 y", "Beta 521301722", "20240415", false, "BETA", ""},  // za mało cyfr
        // Bez odstępu: cała komórka; nazwa bez cyfr pusta.
        {"x 15-04-2024 y", "5213017228", "20240415", false, "", "5213017228"},
        {"x 15-04-2024 y", "A-B 12-34", "20240415", false, "AB", ""},
        {"x 15-04-2024 y", "Krótka", "20240415", false, "KRÓTKA", ""},  // do 9 znaków: bez NIP
    };
    std::string plik = "Invoice Number;Issue Date;First Name;Last Name;Passenger Company Name;Gross Amount\n";
    for (std::size_t i = 0; i < std::size(przypadki); ++i)
        plik += "Nr-" + std::to_string(i) + ";" + przypadki[i].data + ";Jan;Nowak;" + przypadki[i].firma + ";1\n";
    plik += "Nr-bez-daty;;Jan;Nowak;;1\n";
    testy::SrodowiskoCzytnika srodowisko;
    ASSERT_EQ(srodowisko.wczytaj<CzytnikFreeNowCsv>(srodowisko.plik("daty.csv", plik)), 0);
    std::vector<std::string> oczekiwaneOkna;
    std::string pominiete;  // numery wierszy (nagłówek to wiersz 1)
    std::size_t liczbaPominietych = 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const auto& p = przypadki[i];
        if (p.oknoDaty) {
            if (++liczbaPominietych <= 5) pominiete += (pominiete.empty() ? "" : ", ") + std::to_string(i + 2);
            std::string data = p.data;
            while (!data.empty() && data.back() == ' ') data.pop_back();
            if (oczekiwaneOkna.size() < 3)
                oczekiwaneOkna.push_back("Nie można odczytać daty\r\nDokument: Nr-" + std::to_string(i) +
                                         "\r\nData w pliku: " + data);
            continue;
        }
        ASSERT_LT(n, srodowisko.lista.size());
        const Dokument d = (srodowisko.lista[n++]).rozpakowany();
        EXPECT_EQ(d.numerDok, "Nr-" + std::to_string(i));
        EXPECT_EQ(d.dataWystawienia, p.oczekiwanaData) << p.data;
        EXPECT_EQ(d.terminZaplaty, p.oczekiwanaData) << p.data;
        EXPECT_EQ(d.nazwaPelnaKontrahenta, p.nazwa) << p.firma;
        EXPECT_EQ(d.NIP, p.nip) << p.firma;
    }
    EXPECT_EQ(srodowisko.lista.size(), n);
    ASSERT_EQ(liczbaPominietych, 10u);
    // Najpierw trzy okna brakujących kolumn (netto, VAT, adres), na końcu podsumowanie.
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 3 + oczekiwaneOkna.size() + 1);
    for (std::size_t i = 0; i < oczekiwaneOkna.size(); ++i)
        testy::sprawdzKomunikat(srodowisko.op.komunikaty[3 + i], oczekiwaneOkna[i], "Błąd!", BLAD_BEZ_ZADANIOWEGO);
    testy::sprawdzKomunikat(srodowisko.op.komunikaty.back(),
                            podsumowanie(n, std::to_string(liczbaPominietych + 1) + " (wiersze: " + pominiete +
                                                ", ...)"),
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Cudzysłów w środku pola jest zwykłym znakiem: dwa takie w jednym wierszu nie sklejają pól między nimi;
// pole w cudzysłowie obok zostaje jednym polem.
TEST(CzytnikFreeNowCsv, CudzyslowWSrodkuPolaNieSklejaPol) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sciezka = srodowisko.plik(
        "c.csv", "Invoice Number,Issue Date,First Name,Last Name,Passenger Company Name,Gross Amount\n"
                 "Nr-1,Mon 15-Apr-2024 10:30,Bar \"Pod Lipa,Ekran 12\" sklep,,\"1,5\"\n");
    ASSERT_EQ(srodowisko.wczytaj<CzytnikFreeNowCsv>(sciezka), 0);
    ASSERT_EQ(srodowisko.lista.size(), 1u);
    const Dokument d = (srodowisko.lista[0]).rozpakowany();
    EXPECT_EQ(d.numerDok, "Nr-1");
    EXPECT_EQ(d.kluczKontrahenta, "BAR POD LIPA EKRAN 12 SKLEP");
    EXPECT_EQ(d.sumaBrutto, 1.5);
}

void sprawdzWariant(const std::string& fikstura, const std::vector<testy::PolaWariantu>& oczekiwane) {
    testy::sprawdzWariant<CzytnikFreeNowCsv>(KATALOG + fikstura, oczekiwane);
}

// Nienazwana kolumna nagłówka zajmuje pozycję jak pole wiersza (firma nie czyta pola pod pustą komórką,
// kwoty nie czytają adresu); wiersz kończący się po polu VAT nie jest dokumentem (dotąd brutto 0).
TEST(CzytnikFreeNowCsv, PustaKomorkaNaglowkaIKrotkiWiersz) {
    testy::sprawdzWariant<CzytnikFreeNowCsv>(KATALOG + "freenow_pusta_kolumna_krotki_wiersz.csv",
                                             {{"FN-001", "ACME SP. Z O.O.", "5213017228", 100, 8, 108}},
                                             podsumowanie(1, "1 (wiersze: 3)"));
}

// Plik ze średnikami: cudzysłowy cali w środku pól nie sklejają pól, ';' encji nie rozdziela pól
// (kwoty nie czytają NIP-u), "R&D" przed separatorem nie jest encją.
TEST(CzytnikFreeNowCsv, CudzyslowyCaliIEncjeWPlikuZeSrednikami) {
    sprawdzWariant("freenow_srednik_cudzyslowy_encje.csv", {{"FN-010", "SERWIS EKRAN", "", 100, 8, 108},
                                                            {"FN-011", "A AMP.B", "5260250274", 50, 11.5, 61.5},
                                                            {"FN-012", "R D", "", 10, 2.3, 12.3}});
}

// Kwoty z separatorami tysięcy czytane w całości w obu rodzajach pliku; w pliku z przecinkami kwota
// z przecinkiem stoi w cudzysłowie (jego ',' staje się '.', więc "1,250.00" przychodzi jako 1.250.00).
TEST(CzytnikFreeNowCsv, KwotyZSeparatoramiTysiecy) {
    sprawdzWariant("freenow_srednik_tysiace.csv", {{"FN-030", "JAN KOWALSKI", "", 1250, 287.5, 1537.5},
                                                   {"FN-031", "JAN KOWALSKI", "", 1250, 100, 1350},
                                                   {"FN-032", "JAN KOWALSKI", "", -1250, -287.5, -1537.5},
                                                   {"FN-033", "JAN KOWALSKI", "", 1.5, 0, 1.234}});
    sprawdzWariant("freenow_przecinek_tysiace.csv", {{"FN-020", "JAN KOWALSKI", "", 1250, 287.5, 1537.5},
                                                     {"FN-021", "JAN KOWALSKI", "", 1250, 287.5, 1537.5},
                                                     {"FN-022", "JAN KOWALSKI", "", 1.5, 0, 1.5}});
}

// Kwota w nawiasach jest ujemna (dotąd "(100,00)" czytało się +100); zwykła jak dotąd.
TEST(CzytnikFreeNowCsv, KwotyWNawiasachUjemne) {
    sprawdzWariant("freenow_kwoty_w_nawiasach.csv", {{"FN-040", "JAN KOWALSKI", "", -100, -8, -108},
                                                     {"FN-041", "JAN KOWALSKI", "", -1250, -287.5, -1537.5},
                                                     {"FN-042", "JAN KOWALSKI", "", 10, 0.8, 10.8}});
}

// Plik urwany w ostatnim wierszu (98 % długości, w kwocie netto): odrzucony; bez końca ostatniej linii zwykły.
TEST(CzytnikFreeNowCsv, PlikUrwanyWOstatnimWierszuOdrzucony) {
    const std::string fikstura = KATALOG + "freenow_kwoty_w_nawiasach.csv";
    testy::sprawdzPlikUrwany<CzytnikFreeNowCsv>(
        fikstura, {testy::dlugoscPliku(fikstura) * 98 / 100, testy::dlugoscDo(fikstura, "10,00;0,80", 2)},
        "Błąd 217");
}

// Ostatni wiersz ("…;10,00;0,80;10,80") cały i ucięty w jednej tabeli: brutto urwane przed groszami i wiersz
// o mniej polach odrzucają plik; inne cięcie może być całym wierszem (wczytany, brutto do sprawdzenia w
// podsumowaniu; dotąd "1" i puste odrzucane arytmetyką).
TEST(CzytnikFreeNowCsv, KoniecOstatniegoWiersza) {
    const std::string& URWANY = testy::URWANY;
    testy::sprawdzKonceFikstury<CzytnikFreeNowCsv>(KATALOG + "freenow_kwoty_w_nawiasach.csv",
                                                   "FN-042, Gross Amount = \"10,80\"",
                                                   {{"brutto 10,8", 1, "FN-042, Gross Amount = \"10,8\""},
                                                    {"brutto 10,", 2, URWANY},
                                                    {"brutto 1", 4, "FN-042, Gross Amount = \"1\""},
                                                    {"brutto puste", 5, "FN-042, Gross Amount = \"\""},
                                                    {"w kwocie VAT", 7, URWANY}},
                                                   "Błąd 217");
}

TEST(CzytnikFreeNowCsv, DowolneBajty) {
    const std::string smieci = testy::losoweBajty(18, 200000);
    const std::string znaczniki = "First Name,Invoice Number,Gross Amount";
    struct Przypadek {
        std::string opis;
        std::string bajty;
        int wynik;
    };
    const Przypadek przypadki[] = {
        {"pusty plik", "", 1},
        {"dwa z trzech znaczników", "First Name,Invoice Number\nA,B\n", 1},
        {"śmieci bez znaczników", smieci, 1},
        {"śmieci ze znacznikami", znaczniki + "\n" + smieci, 0},
        {"niezamknięty cudzysłów", znaczniki + ",Issue Date\n\"A,B,C\n", 0},
        {"sam nagłówek", znaczniki, 0},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        EXPECT_EQ(srodowisko.wczytaj<CzytnikFreeNowCsv>(srodowisko.plik("x.csv", p.bajty)), p.wynik) << p.opis;
        if (p.wynik == 1) {
            ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u) << p.opis;
            testy::sprawdzKomunikat(srodowisko.op.komunikaty[0], "Plik ma nieprawidłową strukturę!", "Błąd 217",
                                    testy::BLAD_ZADANIOWY, p.opis);
            EXPECT_FALSE(testy::plikWczytany);
        }
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka) << p.opis;
    }
}

TEST(CzytnikFreeNowCsv, AnulowanieIBladOtwarcia) {
    testy::sprawdzAnulowanieIBrakPliku<CzytnikFreeNowCsv>(
        std::string("csv (*.csv)\0*.csv\0", 18), "csv", "brak.csv",
        "Plik NIE został wczytany.\r\nNazwa pliku może zawierać nietypowe znaki, plik może "
        "być uszkodony lub nie istnieje");
}

}  // namespace
