// Porównanie kontrahentów i strona okna porównania bez okien: komórki to kontrolki w pamięci.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "app/okno_porownania_kontrahentow.h"
#include "app/porownanie_kontrahentow.h"
#include "data/baza_kontrahentow.h"
#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/sklad_okna.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ust_fakt.h"
#include "settings/rodzaje_dokumentow.h"
#include "tests/settings/srodowisko_ustawien.h"

namespace {

using platforma::KontrolkaPamieci;

// Teksty kontrahenta w dokumencie w kolejności pól wiersza wymiany (klucz ... NIP).
std::string Dokument::*const POLA[] = {
    &Dokument::kluczKontrahenta,     &Dokument::symbolKontrahenta, &Dokument::nazwaKrotka,
    &Dokument::nazwaPelnaKontrahenta, &Dokument::ulicaKontrahenta, &Dokument::nrBudynkuKontrahenta,
    &Dokument::nrLokaluKontrahenta,  &Dokument::kodPocztowy,       &Dokument::miastoKontrahenta,
    &Dokument::krajKontrahenta,      &Dokument::NIP,
};

const std::string LINIA_K1 = "7;K1;SB1;Alfa;Alfa Baza SA;Polna;1;;00-001;Warszawa;PL;1234567890";

class Porownanie : public testy::SrodowiskoUstawien {
protected:
    Porownanie() {
        wczytaneDokumenty = new ListaDokumentow();
        ustawieniaEksportu = std::make_unique<c4_Exp_Ust_FAKT>();
        for (const auto& rodzaj : RODZAJE_DOKUMENTOW) (*ustawieniaEksportu).*(rodzaj.decyzja) = "1";
        for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g) {
            komorkiPorownania[g].znacznik = znaczniki[g].uchwyt();
            for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
                komorkiPorownania[g].gorne[c] = gorne[g][c].uchwyt();
                komorkiPorownania[g].dolne[c] = dolne[g][c].uchwyt();
            }
        }
        oknoPorownania = &udawaneOkno;
    }
    ~Porownanie() override {
        porownanieKontrahentow.reset();
        zwolnijListeDokumentow(wczytaneDokumenty);
        komorkiPorownania = KomorkiPorownania{};
        oknoPorownania = nullptr;
    }

    void baza(const std::string& tekst) {
        zapiszJawny("BazaKontrahentow.zln", tekst);
        zwolnijBazeKontrahentow();
        bazaKontrahentow = new BazaKontrahentow("7");
    }
    void dodaj(const std::string& typDok, const std::vector<std::string>& pola) {
        Dokument dokument;
        dokument.typDok = typDok;
        for (std::size_t i = 0; i < pola.size(); ++i) dokument.*POLA[i] = pola[i];
        wczytaneDokumenty->dodaj(dokument);
    }
    PorownanieKontrahentow& zbuduj() {
        porownanieKontrahentow = std::make_unique<PorownanieKontrahentow>();
        return *porownanieKontrahentow;
    }
    // Kolumny liczone od 1, jak w oknie.
    KontrolkaPamieci& dolna(int g, int kolumna) { return dolne[g][kolumna - 1]; }
    KontrolkaPamieci& gorna(int g, int kolumna) { return gorne[g][kolumna - 1]; }
    std::vector<std::string> teksty(KontrolkaPamieci (&rzad)[KOLUMNY_POROWNANIA]) {
        std::vector<std::string> wynik;
        for (auto& k : rzad) wynik.push_back(k.tekst);
        return wynik;
    }
    std::string wBazie(const std::string& klucz) {
        const auto wpis = bazaKontrahentow->kontrahenci.find(klucz);
        return wpis == bazaKontrahentow->kontrahenci.end() ? "<brak>" : wpis->second;
    }

    // Okno o tekście górnego wiersza, który nie trafi do bazy, z tymi wierszami kontrahentów.
    void sprawdzGorneNieDoBazy(const platforma::ZapisKomunikatu& komunikat,
                               const std::string& kontrahenci) {
        EXPECT_EQ(komunikat.tekst,
                  "Zmiany wpisane w górnym wierszu (dane z dokumentów) nie trafią do bazy kontrahentów:\r\n" +
                      kontrahenci +
                      "\r\n\r\nPoprawki danych kontrahenta wpisz w dolnym wierszu (dane z bazy kontrahentów).");
        EXPECT_EQ(komunikat.tytul, "UWAGA!");
        EXPECT_EQ(komunikat.flagi, 0x2030u);  // OK, ostrzeżenie, modalne zadania
        EXPECT_EQ(komunikat.wlasciciel, oknoPorownania);
    }

    KontrolkaPamieci znaczniki[WIERSZE_STRONY_POROWNANIA];
    KontrolkaPamieci gorne[WIERSZE_STRONY_POROWNANIA][KOLUMNY_POROWNANIA];
    KontrolkaPamieci dolne[WIERSZE_STRONY_POROWNANIA][KOLUMNY_POROWNANIA];
    int udawaneOkno = 0;
};

// Rejestr z przykładu: duplikat, ten sam klucz z inną ulicą, klucz-przedrostek, klucz od "Ł", brak nazwy.
class PorownanieRejestru : public Porownanie {
protected:
    PorownanieRejestru() {
        baza(LINIA_K1 + "\n7;Z1;SZ;Eps;Epsilon Baza;;;;;;;\n8;K2;X;X;Obcy;;;;;;;\n");
        dodaj("FVZT", {"K2", "", "", "Beta"});
        dodaj("FVZT", {"K1", "S1", "Alfa", "Alfa SA", "Polna"});
        dodaj("FVSN", {"K1", "S1", "Alfa", "Alfa SA", "Polna"});
        dodaj("FVZT", {"K1", "S1", "Alfa", "Alfa SA", "Leśna"});
        dodaj("FVZT", {"K10", "", "", "Gamma"});
        dodaj("FVZT", {"Łąka", "", "", "Delta"});
        dodaj("FVZT", {"Z1", "", "", "Epsilon"});
        dodaj("FVZT", {"K3", "S3", "Bez", ""});
    }
};

TEST_F(PorownanieRejestru, ParujeKontrahentowZBazaWPorzadkuBajtow) {
    const auto& p = zbuduj();
    // Po "7;" porządek bajtów: ';' (0x3B) stoi za '0', więc K10 przed K1; "Ł" (0xA3) za "Z".
    EXPECT_EQ(p.wierszeWymiany, (std::vector<std::string>{
                                    "7;K10;;;Gamma;;;;;;;;",
                                    "7;K1;S1;Alfa;Alfa SA;Leśna;;;;;;;",
                                    "7;K1;S1;Alfa;Alfa SA;Polna;;;;;;;",
                                    "7;K2;;;Beta;;;;;;;;",
                                    "7;Z1;;;Epsilon;;;;;;;;",
                                    "7;Łąka;;;Delta;;;;;;;;",
                                }));
    EXPECT_EQ(p.wierszeBazy, (std::vector<std::string>{
                                 ";;;;;;;;;;;",
                                 LINIA_K1,
                                 LINIA_K1,
                                 ";;;;;;;;;;;",  // K2 ma tylko inny podmiot
                                 "7;Z1;SZ;Eps;Epsilon Baza;;;;;;;",
                                 ";;;;;;;;;;;",
                             }));
    EXPECT_EQ(p.ostatniWiersz, 5);
    EXPECT_EQ(p.widoczneWiersze, (std::array<int, 10>{0, 1, 2, 3, 4, 5, -1, -1, -1, -1}));
}

struct PrzypadekRodzaju {
    const char* typDok;
    const char* rodzajDecyzji;  // której decyzji dotyczy wartość
    const char* decyzja;
    const char* tylkoNip;
    const char* nip;
    bool wchodzi;
};

TEST_F(Porownanie, DokumentyWchodzaWedlugDecyzjiSwojegoRodzaju) {
    const PrzypadekRodzaju przypadki[] = {
        {"FVZT", "FVZT", "1", "0", "", true},
        {"FVZT", "FVZT", "", "0", "", false},
        {"FVZT", "FVZT", "01", "0", "", false},
        {"fvzt", "FVZT", "1", "0", "", false},
        {"KFVZK", "KFVZK", "1", "0", "", true},
        {"RDF", "RDF", "1", "0", "", true},
        {"FVSWALOBCA", "FVSWALOBCA", "1", "0", "", true},
        {"KFVZWAL", "KFVZWAL", "1", "0", "", true},
        {"KFVZWAL", "KFVZWAL", "0", "0", "", false},
        {"MMP", "MMP", "1", "0", "", false},
        {"MMW", "MMW", "1", "0", "", false},
        {"SMRDF", "SMRDF", "1", "0", "", false},
        {"XXX", "FVZT", "1", "0", "", false},
        {"FVSF", "FVSF", "1", "1", "123456789", false},
        {"FVSF", "FVSF", "1", "1", "123-456-78-90", true},
        {"KFVSF", "KFVSF", "1", "1", "PL12345678", true},
        {"KFVSF", "KFVSF", "1", "1", "", false},
        {"FVSF", "FVSF", "1", "0", "123456789", true},
        {"FVSN", "FVSN", "1", "1", "", true},  // tylko FVSF i KFVSF patrzą na NIP
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.typDok) + " decyzja " + p.decyzja + " tylkoNIP " + p.tylkoNip + " NIP " + p.nip);
        for (const auto& rodzaj : RODZAJE_DOKUMENTOW)
            (*ustawieniaEksportu).*(rodzaj.decyzja) = rodzaj.nazwa == p.rodzajDecyzji ? p.decyzja : "";
        ustawieniaEksportu->FVSF_tylkoNIP = p.tylkoNip;
        wczytaneDokumenty->clear();
        Dokument dokument;
        dokument.typDok = p.typDok;
        dokument.kluczKontrahenta = "K";
        dokument.nazwaPelnaKontrahenta = "Firma";
        dokument.NIP = p.nip;
        wczytaneDokumenty->dodaj(dokument);
        EXPECT_EQ(zbuduj().wierszeWymiany.size(), p.wchodzi ? 1u : 0u);
    }
}

TEST_F(Porownanie, StronaSchodziDoOstatniegoWierszaIWracaDoPierwszego) {
    baza("");
    for (int i = 0; i < 15; ++i) dodaj("FVZT", {(i < 10 ? "K0" : "K") + std::to_string(i), "", "", "Firma"});
    const auto& p = zbuduj();
    ASSERT_EQ(p.ostatniWiersz, 14);
    using Strona = std::array<int, 10>;
    EXPECT_EQ(p.widoczneWiersze, (Strona{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    przewinPorownanieWDol(10);
    EXPECT_EQ(p.widoczneWiersze, (Strona{10, 11, 12, 13, 14, -1, -1, -1, -1, -1}));
    przewinPorownanieWDol(10);
    EXPECT_EQ(p.widoczneWiersze, (Strona{14, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    przewinPorownanieWGore(10);
    EXPECT_EQ(p.widoczneWiersze, (Strona{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    przewinPorownanieWGore(1);
    przewinPorownanieWGore(10);
    EXPECT_EQ(p.widoczneWiersze, (Strona{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Dowolnie długi skok paska nie przepełnia liczby.
    przewinPorownanieWDol(INT_MAX);
    EXPECT_EQ(p.widoczneWiersze[0], 14);
    przewinPorownanieWGore(INT_MAX);
    EXPECT_EQ(p.widoczneWiersze[0], 0);
}

TEST_F(Porownanie, BezWierszyStronaPustaIZatwierdzenieNicNieZmienia) {
    baza(LINIA_K1 + "\n");
    dodaj("MMP", {"K1", "", "", "Alfa"});
    dodaj("FVZT", {"K2", "S", "", ""});
    const auto& p = zbuduj();
    EXPECT_EQ(p.ostatniWiersz, -1);
    const std::array<int, 10> pusta{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(p.widoczneWiersze, pusta);
    przesunStronePorownania(1);
    przesunStronePorownania(-10);
    EXPECT_EQ(p.widoczneWiersze, pusta);
    for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g) EXPECT_EQ(znaczniki[g].tekst, "");
    zakonczPorownanie();
    EXPECT_EQ(bazaKontrahentow->kontrahenci.size(), 1u);
    EXPECT_EQ(wBazie("K1"), LINIA_K1);
}

TEST_F(PorownanieRejestru, StronaPokazujeWierszeWymianyIBazy) {
    zbuduj();
    pokazStronePorownania();
    EXPECT_EQ(znaczniki[0].tekst, "1");
    EXPECT_EQ(teksty(gorne[0]), (std::vector<std::string>{"", "", "Gamma", "", "", "", "", "", "", ""}));
    EXPECT_EQ(teksty(dolne[0]), std::vector<std::string>(10, ""));
    EXPECT_EQ(znaczniki[2].tekst, "3");
    EXPECT_EQ(teksty(gorne[2]), (std::vector<std::string>{"S1", "Alfa", "Alfa SA", "Polna", "", "", "", "", "", ""}));
    EXPECT_EQ(teksty(dolne[2]), (std::vector<std::string>{"SB1", "Alfa", "Alfa Baza SA", "Polna", "1", "", "00-001",
                                                          "Warszawa", "PL", "1234567890"}));
    EXPECT_EQ(znaczniki[5].tekst, "6");
    for (int g = 6; g < WIERSZE_STRONY_POROWNANIA; ++g) {
        EXPECT_EQ(znaczniki[g].tekst, "");
        EXPECT_EQ(teksty(gorne[g]), std::vector<std::string>(10, ""));
        EXPECT_EQ(teksty(dolne[g]), std::vector<std::string>(10, ""));
    }
}

TEST_F(PorownanieRejestru, OdczytStronyIZatwierdzenieDajaBazeJakZostawilOperator) {
    const auto& p = zbuduj();
    pokazStronePorownania();
    dolna(0, 1).tekst = "NOWY";  // K10: baza go nie zna, operator wpisał tylko symbol
    przesunStronePorownania(1);
    EXPECT_EQ(p.wierszeBazy[0], "7;K10;NOWY;;Gamma;;;;;;;");
    EXPECT_EQ(p.wierszeBazy[3], "7;K2;;;;;;;;;;");  // pokazany, nietknięty, baza go nie zna
    EXPECT_EQ(p.wierszeBazy[5], "7;Łąka;;;;;;;;;;");
    EXPECT_EQ(p.wierszeBazy[2], LINIA_K1);  // puste pole bazy bierze tekst dokumentu (tu też pusty)
    EXPECT_EQ(znaczniki[0].tekst, "2");
    EXPECT_EQ(p.widoczneWiersze[0], 1);

    zakonczPorownanie();
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(bazaKontrahentow->kontrahenci,
              (std::map<std::string, std::string, std::less<>>{{"K1", LINIA_K1},
                                                  {"K10", "7;K10;NOWY;;Gamma;;;;;;;"},
                                                  {"Z1", "7;Z1;SZ;Eps;Epsilon Baza;;;;;;;"}}));
    EXPECT_EQ(bazaKontrahentow->linieInnychPodmiotow, std::vector<std::string>{"8;K2;X;X;Obcy;;;;;;;"});
}

TEST_F(Porownanie, OdczytKomorkiCzysciSrednikiIKonceWierszyAGornaKomorkaLiczySieTylkoNadPustaDolna) {
    baza("7;K5;S5;Kr;Firma Baza;Ulica;;;;;;\n");
    dodaj("FVZT", {"K5", "", "", "Firma", "Dok ulica"});
    const auto& p = zbuduj();
    pokazStronePorownania();
    dolna(0, 3).tekst = "Firma; Nowa";
    dolna(0, 8).tekst = "Kra\r\nków";
    gorna(0, 4).tekst = "Zmieniona";  // pod nią dolna ma tekst: do bazy nie idzie, zostaje w górnej
    gorna(0, 6).tekst = "12";         // pod nią dolna pusta: trafia do bazy
    przesunStronePorownania(1);
    EXPECT_EQ(p.wierszeBazy[0], "7;K5;S5;Kr;Firma, Nowa;Ulica;;12;;Kra  ków;;");
    EXPECT_EQ(p.wierszeWymiany[0], "7;K5;;;Firma;Zmieniona;;12;;;;;");
    EXPECT_EQ(gorna(0, 4).tekst, "Zmieniona");
    EXPECT_EQ(dolna(0, 4).tekst, "Ulica");
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "W polu tekstowym wykryto niedozwolony znak: średnik \";\".\r\n"
              "Zostanie on automatycznie zamieniony na znak przecinka \",\"");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
    sprawdzGorneNieDoBazy(op.komunikaty[1], "\"K5\": Ulica");
    EXPECT_EQ(dolna(0, 6).tekst, "12") << "strona pokazana na nowo z wiersza bazy";
}

// Zmiana górnej komórki (EN_CHANGE): dolna pusta w wierszu z danymi bazy pokazuje od razu to, co odczyt
// strony weźmie do bazy, i śledzi górną, póki operator sam jej nie zmieni; pełna dolna i wiersz bez danych
// bazy zostają, jak są.
TEST_F(Porownanie, GornaKomorkaNadPustaDolnaPokazujeSieWDolnejOdRazu) {
    baza("7;K5;S5;;Firma Baza;Ulica;;;;;;\n");
    dodaj("FVZT", {"K5", "", "", "Firma", "Dok ulica"});
    dodaj("FVZT", {"K6", "", "", "Szósta"});
    const auto& p = zbuduj();
    pokazStronePorownania();
    auto zmien = [](KontrolkaPamieci& komorka, const char* tekst) {
        komorka.tekst = tekst;
        zmienionoKomorkePorownania(komorka.uchwyt());
    };
    zmien(gorna(0, 6), "1");  // lokal
    EXPECT_EQ(dolna(0, 6).tekst, "1");
    zmien(gorna(0, 6), "1;2");
    EXPECT_EQ(dolna(0, 6).tekst, "1;2");
    zmien(gorna(0, 7), "00-950");  // kod
    zmien(dolna(0, 7), "00-951");  // operator poprawia dolną sam: dalej nie śledzi górnej
    zmien(gorna(0, 7), "00-952");
    EXPECT_EQ(dolna(0, 7).tekst, "00-951");
    zmien(gorna(0, 4), "Nowa");  // dolna "Ulica"
    EXPECT_EQ(dolna(0, 4).tekst, "Ulica");
    zmien(gorna(1, 1), "S6");  // K6: baza go nie zna, dolne puste
    EXPECT_EQ(teksty(dolne[1]), std::vector<std::string>(10, ""));
    zmien(gorna(2, 1), "X");  // grupa bez wiersza
    EXPECT_EQ(dolna(2, 1).tekst, "");

    przesunStronePorownania(1);
    EXPECT_EQ(p.widoczneWiersze[0], 1);
    przesunStronePorownania(-1);
    // Średnik z górnej idzie do bazy przez dolną: jeden komunikat, w obu wierszach przecinek. Górne nad pełnymi
    // dolnymi (ulica, kod poprawiony w dolnej) i górna K6 bez danych w dolnych nie trafią do bazy: okno raz,
    // przy pierwszej zmianie strony.
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "W polu tekstowym wykryto niedozwolony znak: średnik \";\".\r\n"
              "Zostanie on automatycznie zamieniony na znak przecinka \",\"");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    sprawdzGorneNieDoBazy(op.komunikaty[1], "\"K5\": Ulica, Kod\r\n\"K6\": Symbol");
    EXPECT_EQ(p.wierszeBazy[0], "7;K5;S5;;Firma Baza;Ulica;;1,2;00-951;;;");
    EXPECT_EQ(p.wierszeWymiany[0], "7;K5;;;Firma;Nowa;;1,2;00-952;;;;");
    EXPECT_EQ(p.wierszeBazy[1], "7;K6;;;;;;;;;;");
    EXPECT_EQ(p.wierszeWymiany[1], "7;K6;S6;;Szósta;;;;;;;;");
    EXPECT_EQ(teksty(gorne[0]), (std::vector<std::string>{"", "", "Firma", "Nowa", "", "1,2", "00-952", "", "", ""}));
    EXPECT_EQ(teksty(dolne[0]),
              (std::vector<std::string>{"S5", "", "Firma Baza", "Ulica", "", "1,2", "00-951", "", "", ""}));
    EXPECT_EQ(teksty(gorne[1]), (std::vector<std::string>{"S6", "", "Szósta", "", "", "", "", "", "", ""}));
    EXPECT_EQ(teksty(dolne[1]), std::vector<std::string>(10, ""));

    // Po pokazaniu strony pełna już dolna nie śledzi górnej; pusta znów pokazuje jej tekst.
    zmien(gorna(0, 6), "Inna");
    EXPECT_EQ(dolna(0, 6).tekst, "1,2");
    zmien(gorna(0, 2), "Kr");
    EXPECT_EQ(dolna(0, 2).tekst, "Kr");
}

// Tekst wpisany w górnym wierszu trafia do bazy tylko przez pustą dolną komórkę wiersza z danymi w dolnych; inny
// wymienia przy zamknięciu jedno okno: klucz i kolumny. Tekst równy dolnej albo wpisany z powrotem to nie zmiana.
TEST_F(Porownanie, GornyWierszBezDrogiDoBazyWymienionyPrzyZamknieciu) {
    baza("7;K5;S5;;Firma Baza;Ulica;;;;;;\n");
    dodaj("FVZT", {"K5", "", "", "Firma", "Dok ulica"});
    dodaj("FVZT", {"K6", "", "", "Szósta"});
    dodaj("FVZT", {"K7", "", "", "Siódma"});
    zbuduj();
    pokazStronePorownania();
    gorna(0, 1).tekst = "S5";        // równy dolnej: trafia do bazy i tak
    gorna(0, 4).tekst = "Nowa";      // nad dolną "Ulica"
    gorna(0, 6).tekst = "12";        // nad pustą dolną wiersza z danymi: trafia do bazy
    gorna(1, 3).tekst = "Szósta Sp. z o.o.";  // K6: bazy nie ma, dolne puste
    gorna(1, 10).tekst = "5260250274";
    gorna(2, 2).tekst = "X";
    gorna(2, 2).tekst = "";          // K7: z powrotem to, co okno pokazało
    zakonczPorownanie();
    ASSERT_EQ(op.komunikaty.size(), 1u);
    sprawdzGorneNieDoBazy(op.komunikaty[0], "\"K5\": Ulica\r\n\"K6\": Nazwa długa, NIP");
    EXPECT_EQ(wBazie("K5"), "7;K5;S5;;Firma Baza;Ulica;;12;;;;");
    EXPECT_EQ(wBazie("K6"), "<brak>");
    EXPECT_EQ(wBazie("K7"), "<brak>");
}

// Przy zmianie strony okno wymienia wpisy raz: wracają na ekran z wierszem wymiany, więc przy następnym odczycie
// to już tekst pokazany. Poprawka wpisana potem w dolnym wierszu trafia do bazy bez okna.
TEST_F(Porownanie, GornyWierszBezDrogiDoBazyRazPrzyZmianieStrony) {
    baza("");
    dodaj("FVZT", {"K6", "", "", "Szósta"});
    dodaj("FVZT", {"K7", "", "", "Siódma"});
    const auto& p = zbuduj();
    pokazStronePorownania();
    gorna(0, 1).tekst = "S6";
    przesunStronePorownania(1);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    sprawdzGorneNieDoBazy(op.komunikaty[0], "\"K6\": Symbol");
    EXPECT_EQ(p.wierszeBazy[0], "7;K6;;;;;;;;;;");
    przesunStronePorownania(-1);
    EXPECT_EQ(gorna(0, 1).tekst, "S6");
    EXPECT_EQ(op.komunikaty.size(), 1u);
    dolna(0, 1).tekst = "S6";
    zakonczPorownanie();
    EXPECT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(wBazie("K6"), "7;K6;S6;;Szósta;;;;;;;");
}

// Okno zbudowane z danych mieści się na ekranie także przy kluczach z wieloma wierszami: najwyżej 40 wierszy po 50
// znaków, reszta kontrahentów liczona.
TEST_F(Porownanie, OknoGornegoWierszaMiesciSieNaEkranie) {
    baza("");
    for (int i = 0; i < WIERSZE_STRONY_POROWNANIA; ++i)
        dodaj("FVZT", {"K" + std::to_string(i) + "\r\n\r\n\r\n", "", "", "Firma"});
    zbuduj();
    pokazStronePorownania();
    for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g) gorna(g, 1).tekst = "S";
    zakonczPorownanie();
    ASSERT_EQ(op.komunikaty.size(), 1u);
    const std::string& tekst = op.komunikaty[0].tekst;
    EXPECT_LE(wierszyNaEkranie(tekst), WIERSZY_NA_EKRANIE);
    // Wstęp 2 wiersze, kontrahent 4, "i inne" 1, zakończenie 3 (pusty wiersz i dwa zawinięte): 8 kontrahentów.
    EXPECT_NE(tekst.find("\r\n\"K7\r\n\r\n\r\n\": Symbol\r\ni inne: 2\r\n\r\nPoprawki"), std::string::npos) << tekst;
}

TEST_F(PorownanieRejestru, WyczyszczenieWszystkichPolBazyUsuwaKontrahentaTylkoPoPytaniu) {
    const auto& p = zbuduj();
    pokazStronePorownania();
    auto wyczysc = [&] {
        for (auto& komorka : dolne[4]) komorka.tekst.clear();  // Z1, który baza ma
    };
    wyczysc();
    op.odpowiedz(platforma::ODP_NIE);
    przesunStronePorownania(-1);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Wszystkie pola kontrahenta \"Z1\" w bazie kontrahentów są puste.\r\n"
              "Czy usunąć tego kontrahenta z bazy kontrahentów?");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2134u);  // Tak/Nie, "Nie" domyślne, ostrzeżenie, modalne zadania
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoPorownania);
    EXPECT_EQ(p.wierszeBazy[4], "7;Z1;SZ;Eps;Epsilon Baza;;;;;;;");
    EXPECT_EQ(dolna(4, 1).tekst, "SZ") << "po odmowie komórki wracają";

    wyczysc();
    op.odpowiedz(platforma::ODP_TAK);
    zakonczPorownanie();
    EXPECT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(wBazie("Z1"), "<brak>");
    EXPECT_EQ(wBazie("K1"), LINIA_K1);
}

TEST_F(PorownanieRejestru, PoprawkaWierszaNieGiniePodInnymWierszemTegoSamegoKontrahenta) {
    const auto& p = zbuduj();
    pokazStronePorownania();
    dolna(1, 1).tekst = "POPR";  // K1 z ulicą Leśna; wiersz z ulicą Polna (dalej w porządku) nietknięty
    const std::string poprawiony = "7;K1;POPR;Alfa;Alfa Baza SA;Polna;1;;00-001;Warszawa;PL;1234567890";
    przesunStronePorownania(1);
    EXPECT_EQ(p.wierszeBazy[1], poprawiony);
    EXPECT_EQ(p.wierszeBazy[2], poprawiony);
    EXPECT_EQ(dolna(1, 1).tekst, "POPR") << "drugi wiersz kontrahenta pokazuje poprawkę";
    zakonczPorownanie();
    EXPECT_EQ(wBazie("K1"), poprawiony);
}

// Zamknięcie okna zapisuje plik bazy od razu, nie dopiero przy końcu programu: poprawka przetrwa awarię.
TEST_F(PorownanieRejestru, ZamkniecieZapisujePlikBazyZPoprawka) {
    zbuduj();
    pokazStronePorownania();
    dolna(0, 1).tekst = "NOWY";  // K10
    dolna(4, 3).tekst = "Apteka Dwa";  // Z1 z bazy
    zakonczPorownanie();
    EXPECT_EQ(jawny("BazaKontrahentow.zln"),
              LINIA_K1 + "\n7;K10;NOWY;;Gamma;;;;;;;\n7;Z1;SZ;Eps;Apteka Dwa;;;;;;;\n8;K2;X;X;Obcy;;;;;;;\n");
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(katalog.sciezka("BazaKontrahentow.zln"))));
    EXPECT_TRUE(op.komunikaty.empty());
}

// Plik bazy, którego nie dało się przeczytać, zostaje nietknięty także przy zamknięciu okna.
TEST_F(Porownanie, ZamkniecieNieNadpisujeNieczytelnegoPlikuBazy) {
    zwolnijBazeKontrahentow();
    zrobNieczytelny("BazaKontrahentow.zln");
    bazaKontrahentow = new BazaKontrahentow("7");
    ASSERT_EQ(op.komunikaty.size(), 1u);  // błąd odczytu, raz
    dodaj("FVZT", {"K1", "", "", "Alfa"});
    zbuduj();
    pokazStronePorownania();
    dolna(0, 1).tekst = "S1";
    zakonczPorownanie();
    EXPECT_EQ(wBazie("K1"), "7;K1;S1;;Alfa;;;;;;;");
    EXPECT_TRUE(std::filesystem::is_directory(katalog.sciezkaSystemowa() + "/BazaKontrahentow.zln"));
    EXPECT_EQ(op.komunikaty.size(), 1u);
}

TEST_F(Porownanie, ZatwierdzenieZapisujeNiepokazaneWierszeINieRuszaPustegoKlucza) {
    baza("7;K05;S05;;Piąty;;;;;;;\n7;K11;S11;;Jedenasty;;;;;;;\n7;;PK;;Pusty klucz;;;;;;;\n");
    for (int i = 0; i < 12; ++i) dodaj("FVZT", {(i < 10 ? "K0" : "K") + std::to_string(i), "", "", "Firma"});
    const auto& p = zbuduj();
    pokazStronePorownania();
    zakonczPorownanie();  // wiersze 10 i 11 nigdy nie były na ekranie
    EXPECT_EQ(p.wierszeBazy[10], ";;;;;;;;;;;");
    EXPECT_EQ(bazaKontrahentow->kontrahenci, (std::map<std::string, std::string, std::less<>>{
                                                 {"", "7;;PK;;Pusty klucz;;;;;;;"},
                                                 {"K05", "7;K05;S05;;Piąty;;;;;;;"},
                                                 {"K11", "7;K11;S11;;Jedenasty;;;;;;;"},
                                             }));
}

TEST(UkladOknaPorownania, KolumnyPrzySzerokosci1000) {
    const UkladKolumnPorownania uklad = ukladKolumnPorownania(1000);
    EXPECT_EQ(uklad.szerokosc, (std::array<int, 11>{24, 98, 131, 247, 123, 41, 24, 41, 82, 65, 82}));
    EXPECT_EQ(uklad.poczatek, (std::array<int, 11>{9, 33, 131, 262, 509, 632, 673, 697, 738, 820, 885}));
}

TEST_F(Porownanie, RozmiarOtwieranegoOknaZUstawienOgolnych) {
    struct Przypadek {
        unsigned szerokosc, wysokosc;
        int oczekiwanaSzerokosc, oczekiwanaWysokosc;
    };
    const Przypadek przypadki[] = {
        {300, 200, 1000, 750}, {3000, 2000, 1000, 750}, {301, 201, 301, 201}, {2999, 1999, 2999, 1999},
    };
    for (const auto& p : przypadki) {
        ustawieniaOgolne->rozmiarOknaPorownania = {p.szerokosc, p.wysokosc};
        const RozmiarOkna rozmiar = rozmiarOtwieranegoOknaPorownania();
        EXPECT_EQ(rozmiar.szerokosc, p.oczekiwanaSzerokosc) << p.szerokosc;
        EXPECT_EQ(rozmiar.wysokosc, p.oczekiwanaWysokosc) << p.wysokosc;
    }
    zapamietajRozmiarOknaPorownania(0, 500);  // okno bez wymiaru niczego nie zmienia
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.szerokosc, 2999u);
    zapamietajRozmiarOknaPorownania(1200, 800);
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.szerokosc, 1200u);
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.wysokosc, 800u);
}

}  // namespace
