// Pamięć nazw i adresów czytników raportów CSV: powtórzona nazwa (adres) daje te same pola co składanie od nowa.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/cp1250.h"
#include "readers/bolt/czytnik_bolt_csv.h"
#include "readers/freenow/czytnik_freenow_csv.h"
#include "readers/wspolne/adres_odbiorcy.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/przyciecie_adresow.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

// Nazwy odbiorców w UTF-8 i ich postać po przekodowaniu (ta trafia do wpiszNazwyKontrahenta).
struct Nazwa {
    std::string utf8;
    std::string cp1250;
};

// Pusta nazwa, forma prawna, krótka (symbol krótszy niż trzy znaki), odstępy na końcach, polskie litery,
// nazwy różniące się jednym znakiem i wielkością liter; nazwy wracające po wielu innych.
std::vector<Nazwa> nazwyOdbiorcow() {
    std::vector<Nazwa> nazwy = {
        {"", ""},
        {"Apteka Pod Lipami Sp. z o.o.", "Apteka Pod Lipami Sp. z o.o."},
        {"Apteka Pod Lipami Sp. z o.o. ", "Apteka Pod Lipami Sp. z o.o. "},
        {"apteka pod lipami sp. z o.o.", "apteka pod lipami sp. z o.o."},
        {"Ab S.A.", "Ab S.A."},
        {"X", "X"},
        {"\xC5\xBB\x61\x62\x6B\x61 Sp\xC3\xB3\xC5\x82ka Akcyjna", "\xAF" "abka Sp\xF3\xB3ka Akcyjna"},
    };
    for (int i = 0; i < 150; ++i) {
        const std::string n = "Firma " + std::to_string(i % 97) + " Sp. z o.o.";
        nazwy.push_back({n, n});
    }
    return nazwy;
}

using PoleTekstowe = std::string Dokument::*;

// Pola każdego wiersza listy jak we wzorze: świeży dokument wypełniony od nowa tekstem z pliku.
template <typename Wypelnij>
void sprawdzPola(const ListaDokumentow& lista, const std::vector<std::string>& oczekiwane, Wypelnij wypelnij,
                 std::initializer_list<PoleTekstowe> pola) {
    ASSERT_EQ(lista.size(), oczekiwane.size());
    for (std::size_t i = 0; i < lista.size(); ++i) {
        SCOPED_TRACE("wiersz " + std::to_string(i + 1) + ": " + oczekiwane[i]);
        Dokument wzor = utworzDokument();
        wypelnij(wzor, oczekiwane[i]);
        for (const PoleTekstowe pole : pola) EXPECT_EQ(lista[i].tekst(pole), wzor.*pole);
    }
}

void sprawdzNazwy(const ListaDokumentow& lista, const std::vector<std::string>& oczekiwane) {
    sprawdzPola(lista, oczekiwane, [](Dokument& d, const std::string& nazwa) { wpiszNazwyKontrahenta(d, nazwa); },
                {&Dokument::kluczKontrahenta, &Dokument::nazwaPelnaKontrahenta, &Dokument::nazwaKrotka,
                 &Dokument::symbolKontrahenta});
}

TEST(PamiecNazwRaportuCsv, BoltPowtorzoneNazwyJakSkladaneOdNowa) {
    testy::SrodowiskoCzytnika srodowisko;
    std::string tekst = "Numer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;"
                        "NIP odbiorcy;Cena netto;VAT;Cena brutto;Metoda p\xC5\x82" "atno\xC5\x9B" "ci\n";
    std::vector<std::string> oczekiwane;
    const std::vector<Nazwa> nazwy = nazwyOdbiorcow();
    // Każda nazwa trzy razy: zaraz po sobie i po przejściu całej listy.
    for (int runda = 0; runda < 3; ++runda) {
        for (std::size_t i = 0; i < nazwy.size(); ++i) {
            tekst += "FV/" + std::to_string(runda) + "/" + std::to_string(i) +
                     ";15.04.2024 10:10;15.04.2024;Jan Nowak;Nowak Transport;" + nazwy[i].utf8 +
                     ";D\xC5\x82uga 5/12 00-950 Warszawa;;100,00;8,00;108,00;Karta\n";
            oczekiwane.push_back(nazwy[i].cp1250);
        }
    }
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(srodowisko.plik("bolt.csv", tekst)), 0);
    sprawdzNazwy(srodowisko.lista, oczekiwane);
}

TEST(PamiecNazwRaportuCsv, FreeNowNazwaZFirmyAlboOsoby) {
    testy::SrodowiskoCzytnika srodowisko;
    std::string tekst = "Invoice Number,Issue Date,First Name,Last Name,Passenger Company Name,Passenger Address,"
                        "Net Amount,Tax Amount,Gross Amount\n";
    // Firma traci cyfry i łączniki (po przycięciu, więc odstęp przed NIP-em zostaje); osoba to imię i nazwisko.
    const char* firmy[] = {"ACME SP. Z O.O. 5260310001", "ACME SP. Z O.O. 5260310002", "", "ACME SP. Z O.O.", "",
                           "A-CME SP. Z O.O. 1"};
    const char* oczekiwaneFirmy[] = {"ACME SP. Z O.O. ", "ACME SP. Z O.O. ", "Anna Nowak", "ACME SP. Z O.O.",
                                     "Anna Nowak", "ACME SP. Z O.O. "};
    std::vector<std::string> oczekiwane;
    for (int i = 0; i < 12; ++i) {
        tekst += "FN-" + std::to_string(i) + ",Mon 01-Apr-2024 10:10,Anna,Nowak," + firmy[i % 6] +
                 ",\"D\xC5\x82uga 1/12, 80-100 Gda\xC5\x84sk\",10.00,0.80,10.80\n";
        oczekiwane.push_back(oczekiwaneFirmy[i % 6]);
    }
    ASSERT_EQ(srodowisko.wczytaj<CzytnikFreeNowCsv>(srodowisko.plik("freenow.csv", tekst)), 0);
    sprawdzNazwy(srodowisko.lista, oczekiwane);
}

// Adresy po przekodowaniu: bez przecinka, z przecinkiem, z "ul.", z lokalem i bez, podwójne odstępy, pusty,
// sam kod z miastem i adresy różniące się jednym znakiem.
const std::vector<std::string>& adresyOdbiorcow() {
    static const std::vector<std::string> adresy = {
        "D\xB3uga 5/12 00-950 Warszawa", "D\xB3uga 5/12, 00-950 Warszawa", "ul. D\xB3uga 5 00-950 Warszawa",
        "D\xB3uga  5/12  00-950 Warszawa", "", "00-950 Warszawa", "D\xB3uga 5/13 00-950 Warszawa",
        "Kwiatowa 1 80-100 Gda\xF1sk", "Bez kodu 7",
    };
    return adresy;
}

TEST(PamiecAdresowRaportuCsv, BoltPowtorzoneAdresyJakRozdzielaneOdNowa) {
    testy::SrodowiskoCzytnika srodowisko;
    std::string tekst = "Numer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;"
                        "NIP odbiorcy;Cena netto;VAT;Cena brutto;Metoda p\xC5\x82" "atno\xC5\x9B" "ci\n";
    std::vector<std::string> oczekiwane;
    for (int runda = 0; runda < 3; ++runda) {
        for (const std::string& adres : adresyOdbiorcow()) {
            tekst += "FV/" + std::to_string(oczekiwane.size()) + ";15.04.2024 10:10;15.04.2024;Jan Nowak;Nowak;Alfa;" +
                     platforma::cp1250NaUtf8(adres) + ";;100,00;8,00;108,00;Karta\n";
            oczekiwane.push_back(adres);
        }
    }
    ASSERT_EQ(srodowisko.wczytaj<CzytnikBoltCsv>(srodowisko.plik("bolt.csv", tekst)), 0);
    // Wzór jak po wczytaniu: części adresu przycięte na końcu.
    sprawdzPola(srodowisko.lista, oczekiwane,
                [](Dokument& d, const std::string& adres) {
                    rozdzielAdresOdbiorcy(adres, d);
                    ListaDokumentow jeden{d};
                    przytnijCzesciAdresow(jeden);
                    jeden.front().rozpakuj(d);
                },
                {&Dokument::ulicaKontrahenta, &Dokument::nrBudynkuKontrahenta, &Dokument::nrLokaluKontrahenta,
                 &Dokument::kodPocztowy, &Dokument::miastoKontrahenta});
}

}  // namespace
