// Okno form płatności (przycisk 149): nazwy form każdego okna, pomijanie powtórzeń i ostrzeżenie bez dokumentów.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/sklad_okna.h"
#include "platform/operator_skryptowy.h"
#include "settings/formy_platnosci.h"

namespace {

struct Przypadek {
    const char* okno;
    const OknoFormPlatnosci* formy;
    std::set<std::string> wczytane;
    const char* wypisane;  // tekst po nagłówku "Formy płatności w pliku wejściowym:\r\n\r\n"
};

TEST(FormyPlatnosci, TekstOknaKazdegoFormatu) {
    const std::string uwagaOptimy = "\r\nUWAGA!\r\nOptima wymaga skonfigurowania takich samych form płatności";
    const Przypadek przypadki[] = {
        // Kody G, P, KK dokładnie (wielkość liter ma znaczenie), reszta pod własnym tekstem; pusta forma
        // i nazwa już wypisana pomijane.
        {"E01", &formyPlatnosciInsertEPP, {"", "G", "Gotówka", "P", "przelew 14 dni"},
         "Gotówka\r\nPrzelew\r\nprzelew 14 dni\r\n"},
        // Nazwy porównywane w całości: "PRZELEW" i "pliku" nie znikają przez podobny tekst wyżej.
        {"E01", &formyPlatnosciInsertEPP, {"P", "PRZELEW", "pliku", "KK", "g"},
         "Karta kredytowa\r\nPrzelew\r\nPRZELEW\r\ng\r\npliku\r\n"},
        {"E02", &formyPlatnosciOptima, {"G", "KK", "P", "p"}, "gotówka\r\nkarta kredytowa\r\nprzelew\r\np\r\n"},
        {"E05", &formyPlatnosciSYMFONIAFK, {"P", "G", "przelew", "KK", ""},
         "\r\ngotówka\r\nkarta kredytowa\r\nprzelew\r\nprzelew\r\n"},
        {"E08, E10", &formyPlatnosciMALAKSIEGOWOSCiFAKT, {"", "G", "Gotówka", "g", "gotówka"},
         "\r\nGotówka\r\nGotówka\r\ng\r\ngotówka\r\n"},
        // Słowa kluczowe w formie zamienionej na wielkie litery, pierwsza pasująca reguła.
        {"E03", &formyPlatnosciWAPRO, {"g", "kredyt gotówkowy", "gotówka lub przelew", "P", "PRZELEW 7", "", "kompensata"},
         "przelew\r\ngotówka\r\nkredyt gotówkowy\r\n"},
        {"E03", &formyPlatnosciWAPRO, {"karta", "pobranie", "zaliczenie", "przedpłata", "czek", "akredytywa", "raty",
                                       "przekaz", "barter"},
         "akredytywa\r\nbarter\r\nczek\r\nkarta kredytowa\r\npobranie\r\nprzedpłata\r\nprzekaz pocztowy\r\n"
         "sprzedaż ratalna\r\nzaliczenie pocztowe\r\n"},
        {"E04", &formyPlatnosciENOVA, {"G", "Gotówka", "P", "", "przelew bankowy", "KK", "karta płatnicza"},
         "przelew\r\ngotówka\r\nkarta kredytowa\r\n"},
        {"E04", &formyPlatnosciENOVA, {"za pobraniem", "zaliczenie pocztowe", "zaliczenie", "split payment", "MPP",
                                       "kredyt kupiecki", "kompensata", "gotówka kartą", "czek"},
         "płatność podzielona\r\nczek\r\ngotówka\r\nprzelew\r\nkredyt\r\npobranie\r\nzaliczenie\r\n"
         "przekaz pocztowy\r\n"},
        // "karta" daje nazwę zawierającą słowo "kredyt", a "kredyt" i tak ma swoją linię.
        {"E04", &formyPlatnosciENOVA, {"karta", "kredyt"}, "karta kredytowa\r\nkredyt\r\n"},
        {"E06", &formyPlatnosciRAKS, {"G", "gotówka", "GOTÓWKA", "przelew 14 dni", "karta płatnicza"},
         "Gotówka\r\nKarta kredytowa\r\nPrzelew\r\n"},
        {"E06", &formyPlatnosciRAKS, {"pobranie przy odbiorze", "przekaz pocztowy", "przedpłata", "kompensata", ""},
         "Przelew\r\nPłatność przy odbiorze\r\nPrzedpłata\r\nZaliczenie pocztowe\r\n"},
        {"E07", &formyPlatnosciRAMZES, {"czek", "przekaz", "zaliczenie pocztowe", "pobranie", "przedpłata",
                                        "kompensata"},
         "Czek\r\nKompensata\r\nPrzelew\r\nPrzekaz pocztowy\r\nZaliczenie pocztowe\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.okno) + ": " + p.wypisane);
        std::string oczekiwany = std::string("Formy płatności w pliku wejściowym:\r\n\r\n") + p.wypisane;
        if (p.formy == &formyPlatnosciOptima) oczekiwany += uwagaOptimy;
        EXPECT_EQ(tekstFormPlatnosci(*p.formy, p.wczytane), oczekiwany);
    }
    // Optima dopisuje uwagę także wtedy, gdy nic nie wypisała.
    EXPECT_EQ(tekstFormPlatnosci(formyPlatnosciOptima, {""}), "Formy płatności w pliku wejściowym:\r\n\r\n" + uwagaOptimy);

    // Form wpisanych w programie źródłowym może być wiele: okno mieści się na ekranie (40 wierszy po 50 znaków),
    // dalsze formy liczone, uwaga Optimy zostaje. Nagłówek 2 wiersze, uwaga 4 (pusty wiersz, "UWAGA!" i zdanie
    // dłuższe niż 50 znaków), "i inne" 1: zostają 33 formy.
    std::set<std::string> wiele;
    for (int i = 100; i < 160; ++i) wiele.insert("przelew " + std::to_string(i) + " dni");
    std::string oczekiwany = "Formy płatności w pliku wejściowym:\r\n\r\n";
    for (int i = 100; i < 133; ++i) oczekiwany += "przelew " + std::to_string(i) + " dni\r\n";
    oczekiwany += "i inne: 27\r\n" + uwagaOptimy;
    EXPECT_EQ(tekstFormPlatnosci(formyPlatnosciOptima, wiele), oczekiwany);
    EXPECT_EQ(wierszyNaEkranie(oczekiwany), 40u);
}

class PokazFormPlatnosci : public ::testing::Test {
protected:
    ~PokazFormPlatnosci() override { zwolnijListeDokumentow(wczytaneDokumenty); }
    void dodajDokument(const std::string& forma) {
        Dokument d = utworzDokument();
        d.formaPlatnosci = forma;
        wczytaneDokumenty->dodaj(d);
    }
    platforma::OperatorSkryptowy op;
    int wlasciciel = 0;
};

TEST_F(PokazFormPlatnosci, BezDokumentowOstrzezenieZDokumentamiLista) {
    ASSERT_EQ(wczytaneDokumenty, nullptr);
    pokazFormyPlatnosci(&wlasciciel, formyPlatnosciInsertEPP);  // jeszcze bez listy
    wczytaneDokumenty = new ListaDokumentow();
    pokazFormyPlatnosci(&wlasciciel, formyPlatnosciInsertEPP);  // lista pusta
    ASSERT_EQ(op.komunikaty.size(), 2u);
    for (const auto& k : op.komunikaty) {
        EXPECT_EQ(k.wlasciciel, &wlasciciel);
        EXPECT_EQ(k.tekst, "Najpierw wczytaj plik wejściowy");
        EXPECT_EQ(k.tytul, "Uwaga!");
        EXPECT_EQ(k.flagi, platforma::KOM_OK | platforma::KOM_IKONA_OSTRZEZENIE);
    }

    op.komunikaty.clear();
    dodajDokument("P");
    dodajDokument("G");
    dodajDokument("P");
    pokazFormyPlatnosci(&wlasciciel, formyPlatnosciWAPRO);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, &wlasciciel);
    EXPECT_EQ(op.komunikaty[0].tekst, "Formy płatności w pliku wejściowym:\r\n\r\ngotówka\r\nprzelew\r\n");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, platforma::KOM_OK | platforma::KOM_IKONA_INFORMACJA);
}

// Forma zapłaty eksportów: kody G/P/KK przy formach z pliku (inne bez zmian), bez nich gotówka albo przelew.
TEST(FormyPlatnosci, FormaZaplatyEksportow) {
    struct Forma {
        const char* forma;
        const char* zPliku;
        const char* bezPliku;
        bool gotowkowa;
    };
    const Forma przypadki[] = {
        {"G", "gotówka", "gotówka", true},
        {"g", "gotówka", "gotówka", true},
        {"Gotówka", "Gotówka", "gotówka", true},
        {"za gotowke", "za gotowke", "gotówka", true},
        {"P", "przelew", "przelew", false},
        {"", "przelew", "przelew", false},
        {"KK", "karta kredytowa", "przelew", false},
        {"kk", "karta kredytowa", "przelew", false},
        {"Karta", "Karta", "przelew", false},
        {"GG", "GG", "przelew", false},
    };
    for (const Forma& f : przypadki) {
        EXPECT_EQ(formaZaplaty(f.forma, true), f.zPliku) << f.forma;
        EXPECT_EQ(formaZaplaty(f.forma, false), f.bezPliku) << f.forma;
        EXPECT_EQ(formaGotowkowa(f.forma), f.gotowkowa) << f.forma;
    }
}

}  // namespace
