#include "model/podsumowanie.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/sklad_okna.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

// Podstawia listę o dokumentach podanych rodzajów na czas testu.
class ListaTestowa {
public:
    explicit ListaTestowa(const std::vector<std::string>& rodzaje) : poprzednia(wczytaneDokumenty) {
        for (const auto& r : rodzaje) {
            Dokument d;
            d.typDok = r;
            lista.dodaj(d);
        }
        wczytaneDokumenty = &lista;
    }
    ~ListaTestowa() { wczytaneDokumenty = poprzednia; }
    ListaDokumentow lista;

private:
    ListaDokumentow* poprzednia;
};

}  // namespace

TEST(Podsumowanie, DokumentyKrajowe) {
    ListaTestowa lista({"FVZT", "RDF", "FVZT", "MMP", "FVZT", "fvzt", "XXX"});
    EXPECT_EQ(podsumowanieWczytanych(),
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
              "DOKUMENTY KRAJOWE:\r\n"
              "- faktury zakupu towaru - 3\r\n"
              "- raporty fiskalne dobowe - 1\r\n"
              "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 2\r\n");
}

TEST(Podsumowanie, DokumentyZagraniczne) {
    ListaTestowa lista({"FVZWAL", "FVZWAL"});
    EXPECT_EQ(podsumowanieWczytanych(),
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
              "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
              "- faktury zakupu zagraniczne - 2\r\n");
}

TEST(Podsumowanie, WszystkieRodzajeWKolejnosciTablicy) {
    ListaTestowa lista({"KFVZWAL",    "FVZWAL",      "KFVSWALOBCA", "FVSWALOBCA", "KFVSWALZEROP", "FVSWALZEROP",
                        "KFVSWALNP",  "FVSWALNP",    "KFVSWALOPL",  "FVSWALOPL",  "RDF",          "KFVSN",
                        "FVSN",       "KFVSF",       "FVSF",        "KFVZK",      "FVZK",         "KFVZT",
                        "FVZT",       "KFVZT"});
    EXPECT_EQ(podsumowanieWczytanych(),
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
              "DOKUMENTY KRAJOWE:\r\n"
              "- faktury zakupu towaru - 1\r\n"
              "- korekty faktur zakupu towaru - 2\r\n"
              "- faktury zakupu kosztowe - 1\r\n"
              "- korekty faktur zakupu kosztowych - 1\r\n"
              "- faktury sprzedaży - zafiskalizowane - 1\r\n"
              "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n"
              "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
              "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
              "- raporty fiskalne dobowe - 1\r\n"
              "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
              "- faktury sprzedaży zagraniczne opodatkowane w PL - 1\r\n"
              "- korekty faktur sprzedaży zagranicznych opodat. w PL - 1\r\n"
              "- faktury sprzedaży zagraniczne niepodl. opodat. (stawka NP) - 1\r\n"
              "- korkty faktur sprzedaży zagranicznych niepodl. opodat (stawka NP) - 1\r\n"
              "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n"
              "- korkty faktur sprzedaży zagranicznych opodatkowanych stawką 0% - 1\r\n"
              "- faktury sprzedaży zagraniczne opodatkowane obcymi stawkami VAT- 1\r\n"
              "- korkty faktur sprzedaży zagranicznych opodatkowanych obcymi stawkami VAT- 1\r\n"
              "- faktury zakupu zagraniczne - 1\r\n"
              "- korkty faktur zakupu zagranicznych - 1\r\n");
}

// Dokumenty rodzaju, którego żaden eksport nie wybiera, bo czytnik go nie rozpoznał, dają jeden wiersz na końcu;
// rodzaje rozpoznane spoza podsumowania (przesunięcia, korekty raportów dobowych) go nie dają.
TEST(Podsumowanie, DokumentyBezRodzaju) {
    const std::string zero = "Ilość wczytanych poprawnie dokumentów: 0";
    const std::pair<std::vector<std::string>, std::string> przypadki[] = {
        {{}, zero},
        {{"MMP", "MMW", "KRDF", "KRDFoFSF", "SMRDF", "MZKRFoFVS"}, zero},
        {{"MMP", "", "XXX", "-XXX-", "NNN", "fvzt", "MMW"},
         zero + "\r\n\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 5\r\n"},
        {{"", "FVZWAL", ""},
         "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
         "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
         "- faktury zakupu zagraniczne - 1\r\n"
         "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 2\r\n"},
    };
    for (const auto& [rodzaje, tekst] : przypadki) {
        ListaTestowa lista(rodzaje);
        EXPECT_EQ(podsumowanieWczytanych(), tekst);
    }
}

TEST(Podsumowanie, FormyPlatnosci) {
    ListaTestowa lista({"FVZT", "FVZT", "FVZT", "FVZT"});
    const char* formy[] = {"przelew", "gotówka", "przelew", ""};
    for (std::size_t i = 0; i < 4; ++i)
        testy::zmienDokument(lista.lista, i, [&](Dokument& d) { d.formaPlatnosci = formy[i]; });
    EXPECT_EQ(zbierzFormyPlatnosci(), (std::set<std::string>{"", "gotówka", "przelew"}));
    lista.lista.clear();
    EXPECT_TRUE(zbierzFormyPlatnosci().empty());
}

// Pominięte przez czytnik: wiersz na powód, w kolejności pierwszego wystąpienia, w bloku dokumentów bez rodzaju
// albo w nowym bloku; nowe wczytanie zaczyna od zera.
TEST(Podsumowanie, PominieteDokumentyWierszNaPowod) {
    struct Przypadek {
        std::vector<std::string> rodzaje;
        std::string oczekiwany;
    };
    const std::string krajowe = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury zakupu towaru - 1\r\n";
    const std::string powody = "Pominięte (zerowa kwota): 2\r\nPominięte (rodzaj spoza tabeli): 1\r\n";
    const Przypadek przypadki[] = {
        {{"FVZT"}, krajowe + "\r\n" + powody},
        {{"FVZT", "XXX"}, krajowe + "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n" + powody},
        {{}, "Ilość wczytanych poprawnie dokumentów: 0\r\n\r\n" + powody},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista(p.rodzaje);
        wyzerujPominieteDokumenty();
        policzPominietyDokument("Pominięte (zerowa kwota): ");
        policzPominietyDokument("Pominięte (rodzaj spoza tabeli): ");
        policzPominietyDokument("Pominięte (zerowa kwota): ");
        EXPECT_EQ(podsumowanieWczytanych(), p.oczekiwany);
    }
    wyzerujPominieteDokumenty();
    ListaTestowa lista({"FVZT"});
    EXPECT_EQ(podsumowanieWczytanych(), krajowe);
}

// Wiersze pliku, które nie są dokumentami: liczba i w nawiasie numery pierwszych pięciu, dalsze jako "...".
TEST(Podsumowanie, PominieteWierszeZNumerami) {
    struct Przypadek {
        std::vector<std::size_t> wiersze;
        std::string wiersz;
    };
    const Przypadek przypadki[] = {
        {{7}, "Wiersze (próba): 1 (wiersze: 7)\r\n"},
        {{2, 3, 10, 11, 12}, "Wiersze (próba): 5 (wiersze: 2, 3, 10, 11, 12)\r\n"},
        {{2, 3, 10, 11, 12, 40, 41}, "Wiersze (próba): 7 (wiersze: 2, 3, 10, 11, 12, ...)\r\n"},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista({"FVSF"});
        wyzerujPominieteDokumenty();
        policzPominietyDokument("Pominięte (zerowa kwota): ");
        for (std::size_t numer : p.wiersze) policzPominietyWiersz("Wiersze (próba): ", numer);
        EXPECT_EQ(podsumowanieWczytanych(),
                  "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                  "- faktury sprzedaży - zafiskalizowane - 1\r\n\r\nPominięte (zerowa kwota): 1\r\n" +
                      p.wiersz);
    }
    wyzerujPominieteDokumenty();
}

// Dokumenty pominięte z numerem: liczba i w nawiasie pierwsze pięć numerów (każdy najwyżej 60 znaków).
TEST(Podsumowanie, PominieteDokumentyZNumerami) {
    struct Przypadek {
        std::vector<std::string> numery;
        std::string wiersz;
    };
    const Przypadek przypadki[] = {
        {{"FV/10"}, "Faktury (próba): 1 (FV/10)\r\n"},
        {{"A", "B", "C", "D", "E", "F"}, "Faktury (próba): 6 (A, B, C, D, E, ...)\r\n"},
        {{std::string(70, 'x')}, "Faktury (próba): 1 (" + std::string(60, 'x') + ")\r\n"},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista({"FVSF"});
        wyzerujPominieteDokumenty();
        policzPominietyWiersz("Wiersze (próba): ", 4);
        for (const std::string& numer : p.numery) policzPominietyDokument("Faktury (próba): ", numer);
        EXPECT_EQ(podsumowanieWczytanych(),
                  "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                  "- faktury sprzedaży - zafiskalizowane - 1\r\n\r\nWiersze (próba): 1 (wiersze: 4)\r\n" +
                      p.wiersz);
    }
    wyzerujPominieteDokumenty();
}

// Plik z kilkoma eksportami, wczytanymi wszystkimi: wiersz z ich liczbą na końcu bloku pod rodzajami (blok oddzielony
// raz), z opisami pierwszych pięciu (każdy najwyżej 60 znaków), gdy format je ma; eksport bez opisu jako "-". Jeden
// eksport i nowe wczytanie: bez wiersza.
TEST(Podsumowanie, ZlaczoneEksporty) {
    const std::string krajowe = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury zakupu towaru - 1\r\n";
    const std::string etykieta = "Eksporty złączone w jednym pliku (wczytane wszystkie): ";
    struct Przypadek {
        std::vector<std::string> rodzaje;
        bool pominiety;
        std::vector<std::string> opisy;
        std::string oczekiwany;
    };
    const Przypadek przypadki[] = {
        {{"FVZT"}, false, {"", ""}, krajowe + "\r\n" + etykieta + "2\r\n"},
        {{"FVZT"}, false, {"JPK_V7M 2024-03", "", "JPK_V7K 2024-04"},
         krajowe + "\r\n" + etykieta + "3 (JPK_V7M 2024-03, -, JPK_V7K 2024-04)\r\n"},
        {{"FVZT"}, false, {"1", "2", "3", "4", "5", "6"}, krajowe + "\r\n" + etykieta + "6 (1, 2, 3, 4, 5, ...)\r\n"},
        {{"FVZT"}, false, {std::string(70, 'x'), "y"},
         krajowe + "\r\n" + etykieta + "2 (" + std::string(60, 'x') + ", y)\r\n"},
        {{"FVZT", "XXX"}, true, {"", ""},
         krajowe + "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\nPominięte (próba): 1\r\n" +
             etykieta + "2\r\n"},
        {{}, false, {"", ""}, "Ilość wczytanych poprawnie dokumentów: 0\r\n\r\n" + etykieta + "2\r\n"},
        {{"FVZT"}, false, {"JPK_V7M 2024-03"}, krajowe},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista(p.rodzaje);
        wyzerujPominieteDokumenty();
        if (p.pominiety) policzPominietyDokument("Pominięte (próba): ");
        zanotujZlaczoneEksporty(p.opisy);
        EXPECT_EQ(podsumowanieWczytanych(), p.oczekiwany);
    }
    wyzerujPominieteDokumenty();
    ListaTestowa lista({"FVZT"});
    EXPECT_EQ(podsumowanieWczytanych(), krajowe);
}

// Pola w innym kodowaniu niż reszta pliku: wiersz w bloku pod rodzajami z liczbą (także większą od liczby opisów)
// i pierwszymi pięcioma opisami (każdy najwyżej 60 znaków), przed wierszem o deklaracji wbrew treści; 0 pól: nic.
TEST(Podsumowanie, PolaInnegoKodowania) {
    const std::string krajowe = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury zakupu towaru - 1\r\n";
    const std::string etykieta =
        "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: ";
    ListaTestowa lista({"FVZT"});
    wyzerujPominieteDokumenty();
    zanotujPolaInnegoKodowania(1, {"NAZWA: Spółka"});
    EXPECT_EQ(podsumowanieWczytanych(), krajowe + "\r\n" + etykieta + "1 (NAZWA: Spółka)\r\n");
    zanotujPolaInnegoKodowania(9, {"A: a", "B: b", "C: c", "D: d", "E: " + std::string(70, 'e')});
    policzKodowanieWbrewDeklaracji("windows-1250");
    EXPECT_EQ(podsumowanieWczytanych(),
              krajowe + "\r\n" + etykieta + "9 (A: a, B: b, C: c, D: d, E: " + std::string(57, 'e') + ", ...)\r\n" +
                  "\r\nPlik jest zapisany w UTF-8, choć jego deklaracja podaje kodowanie windows-1250: wczytano go jako "
                  "UTF-8.\r\n");
    // Plik wczytany w stronie z deklaracji (znaki UTF-8 i obce bajty): wiersz podaje tę stronę.
    wyzerujPominieteDokumenty();
    zanotujPolaInnegoKodowania(2, {"N: Zak\xC5\x82" "ad"}, "windows-1250");
    EXPECT_EQ(podsumowanieWczytanych(),
              krajowe + "\r\nPola zapisane w innym kodowaniu niż reszta pliku (windows-1250), sprawdź je w programie "
                        "źródłowym: 2 (N: Zak\xC5\x82" "ad, ...)\r\n");
    wyzerujPominieteDokumenty();
    zanotujPolaInnegoKodowania(0, {});
    EXPECT_EQ(podsumowanieWczytanych(), krajowe);
}

// Linia bez końca na końcu pliku: wiersz złożony przez czytnik na końcu bloku pod rodzajami (za polami w innym
// kodowaniu), przed wierszem o deklaracji wbrew treści; najwyżej 300 znaków; nowe wczytanie zaczyna bez niego.
TEST(Podsumowanie, KoniecBezZnakuKoncaWiersza) {
    const std::string krajowe = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury zakupu towaru - 1\r\n";
    ListaTestowa lista({"FVZT"});
    wyzerujPominieteDokumenty();
    zanotujKoniecBezZnakuKoncaWiersza("Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: \"x\"");
    EXPECT_EQ(podsumowanieWczytanych(),
              krajowe + "\r\nPlik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: \"x\"\r\n");
    zanotujPolaInnegoKodowania(1, {"N: a"});
    zanotujZlaczoneEksporty(2);
    policzKodowanieWbrewDeklaracji("windows-1250");
    EXPECT_EQ(podsumowanieWczytanych(),
              krajowe + "\r\nEksporty złączone w jednym pliku (wczytane wszystkie): 2\r\n"
                        "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: "
                        "1 (N: a)\r\n"
                        "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: \"x\"\r\n"
                        "\r\nPlik jest zapisany w UTF-8, choć jego deklaracja podaje kodowanie windows-1250: "
                        "wczytano go jako UTF-8.\r\n");
    wyzerujPominieteDokumenty();
    zanotujKoniecBezZnakuKoncaWiersza(std::string(400, 'x'));
    EXPECT_EQ(podsumowanieWczytanych(), krajowe + "\r\n" + std::string(300, 'x') + "\r\n");
    wyzerujPominieteDokumenty();
    EXPECT_EQ(podsumowanieWczytanych(), krajowe);
}

// Pola nie do odczytania jednego wczytania: okno dla pierwszych trzech, dalsze dokumenty osobnym wierszem na końcu
// bloku pominiętych, z liczbą i pierwszymi pięcioma numerami (każdy najwyżej 60 znaków). Nowe wczytanie zaczyna od
// trzech okien i zera; nieudane oddaje liczniki poprzedniego rejestru (zamienPominieteDokumenty).
TEST(Podsumowanie, DokumentyZPolemBezOkna) {
    const std::string krajowe = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury zakupu towaru - 1\r\n";
    const std::string etykieta =
        "Dalsze dokumenty z datą lub kwotą nie do odczytania (wczytane z pustą datą lub kwotą 0): ";
    struct Przypadek {
        std::vector<std::string> rodzaje;
        bool pominiety;
        std::vector<std::string> numery;
        std::string oczekiwany;
    };
    const Przypadek przypadki[] = {
        {{"FVZT"}, false, {"FV/4"}, krajowe + "\r\n" + etykieta + "1 (FV/4)\r\n"},
        {{"FVZT"}, true, {"A", "B", "C", "D", "E", "F"},
         krajowe + "\r\nPominięte (próba): 1\r\n" + etykieta + "6 (A, B, C, D, E, ...)\r\n"},
        {{"FVZT", "XXX"}, false, {std::string(70, 'x')},
         krajowe + "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n" + etykieta + "1 (" +
             std::string(60, 'x') + ")\r\n"},
        {{}, false, {"FV/4"}, "Ilość wczytanych poprawnie dokumentów: 0\r\n\r\n" + etykieta + "1 (FV/4)\r\n"},
        {{"FVZT"}, false, {}, krajowe},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista(p.rodzaje);
        wyzerujPominieteDokumenty();
        EXPECT_TRUE(oknoPolaNieDoOdczytania());
        EXPECT_TRUE(oknoPolaNieDoOdczytania());
        EXPECT_TRUE(oknoPolaNieDoOdczytania());
        EXPECT_FALSE(oknoPolaNieDoOdczytania());
        if (p.pominiety) policzPominietyDokument("Pominięte (próba): ");
        for (const std::string& numer : p.numery) policzDokumentBezOknaPola(numer);
        EXPECT_EQ(podsumowanieWczytanych(), p.oczekiwany);
    }

    // Rejestr z wyczerpanymi oknami i jednym dokumentem bez okna; nowe wczytanie na czas odłożenia go zaczyna
    // od trzech okien, a nieudane oddaje jego liczniki.
    ListaTestowa lista({"FVZT"});
    wyzerujPominieteDokumenty();
    for (int i = 0; i < 3; ++i) oknoPolaNieDoOdczytania();
    policzDokumentBezOknaPola("FV/1");
    const std::string rejestr = krajowe + "\r\n" + etykieta + "1 (FV/1)\r\n";
    PominieteDokumenty odlozone;
    zamienPominieteDokumenty(odlozone);
    EXPECT_EQ(podsumowanieWczytanych(), krajowe);
    EXPECT_TRUE(oknoPolaNieDoOdczytania());
    policzDokumentBezOknaPola("FV/2");
    zamienPominieteDokumenty(odlozone);
    EXPECT_EQ(podsumowanieWczytanych(), rejestr);
    EXPECT_FALSE(oknoPolaNieDoOdczytania());
    wyzerujPominieteDokumenty();
    EXPECT_EQ(podsumowanieWczytanych(), krajowe);
    EXPECT_TRUE(oknoPolaNieDoOdczytania());
    wyzerujPominieteDokumenty();
}

// Plik w UTF-8 z deklaracją innego kodowania: osobny wiersz na końcu podsumowania, po pustym wierszu, także bez
// dokumentów i za pominiętymi; nowe wczytanie zaczyna bez niego.
TEST(Podsumowanie, KodowanieWbrewDeklaracjiOsobnymWierszem) {
    const std::string krajowe = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury zakupu towaru - 1\r\n";
    const std::string wiersz =
        "\r\nPlik jest zapisany w UTF-8, choć jego deklaracja podaje kodowanie windows-1250: wczytano go jako UTF-8.\r\n";
    struct Przypadek {
        std::vector<std::string> rodzaje;
        bool pominiety;
        std::string oczekiwany;
    };
    const Przypadek przypadki[] = {
        {{"FVZT"}, false, krajowe + wiersz},
        {{}, false, "Ilość wczytanych poprawnie dokumentów: 0\r\n" + wiersz},
        {{"FVZT"}, true, krajowe + "\r\nPominięte (próba): 1\r\n" + wiersz},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista(p.rodzaje);
        wyzerujPominieteDokumenty();
        if (p.pominiety) policzPominietyDokument("Pominięte (próba): ");
        policzKodowanieWbrewDeklaracji("windows-1250");
        EXPECT_EQ(podsumowanieWczytanych(), p.oczekiwany);
    }
    ListaTestowa lista({"FVZT"});
    wyzerujPominieteDokumenty();
    EXPECT_EQ(podsumowanieWczytanych(), krajowe);
}

// Podsumowanie wrogiego pliku: dziesięć powodów pominięcia, każdy z pięcioma numerami po 60 znaków, i pola w innym
// kodowaniu. Okno mieści się na ekranie (40 wierszy po 50 znaków): najpierw znikają numery (za wymienionymi "...",
// jak za numerami ponad pięć), wiersze rodzajów i każdy powód z liczbą zostają. Przy każdym z 19 rodzajów nie
// wystarcza i to: ostatnie rodzaje liczy wiersz "- i inne rodzaje: N".
TEST(Podsumowanie, OknoMiesciSieNaEkranie) {
    const auto policzPowody = [] {
        wyzerujPominieteDokumenty();
        for (int powod = 0; powod < 10; ++powod)
            for (int n = 0; n < 7; ++n)
                policzPominietyDokument("Powód " + std::to_string(powod) + ": ", std::string(60, char('a' + n)));
        zanotujPolaInnegoKodowania(9, std::vector<std::string>(5, std::string(60, 'p')));
    };
    const std::string wstep = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                              "- faktury zakupu towaru - 1\r\n"
                              "- korekty faktur zakupu towaru - 1\r\n"
                              "- faktury zakupu kosztowe - 1\r\n"
                              "- korekty faktur zakupu kosztowych - 1\r\n"
                              "- faktury sprzedaży - zafiskalizowane - 1\r\n"
                              "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n"
                              "- faktury sprzedaży - niezafiskalizowane - 1\r\n";
    const auto powody = [](const std::string& numery) {
        std::string tekst;
        for (int powod = 0; powod < 10; ++powod)
            tekst += "Powód " + std::to_string(powod) + ": 7 (" + numery + ")\r\n";
        return tekst + "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: "
                       "9 (...)\r\n";
    };
    {
        ListaTestowa lista({"FVZT", "KFVZT", "FVZK", "KFVZK", "FVSF", "KFVSF", "FVSN", "KFVSN", "RDF", "XXX"});
        policzPowody();
        const std::string tekst = podsumowanieWczytanych();
        EXPECT_EQ(tekst, wstep +
                             "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
                             "- raporty fiskalne dobowe - 1\r\n\r\n"
                             "Dokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n" +
                             powody(std::string(60, 'a') + ", ..."));
        EXPECT_LE(wierszyNaEkranie(tekst), WIERSZY_NA_EKRANIE) << tekst;
    }
    {
        ListaTestowa lista({"FVZT", "KFVZT", "FVZK", "KFVZK", "FVSF", "KFVSF", "FVSN", "KFVSN", "RDF", "FVSWALOPL",
                            "KFVSWALOPL", "FVSWALNP", "KFVSWALNP", "FVSWALZEROP", "KFVSWALZEROP", "FVSWALOBCA",
                            "KFVSWALOBCA", "FVZWAL", "KFVZWAL"});
        policzPowody();
        const std::string tekst = podsumowanieWczytanych();
        EXPECT_EQ(tekst, wstep +
                             "- i inne rodzaje: 2\r\n\r\n"
                             "DOKUMENTY ZAGRANICZNE:\r\n"
                             "- faktury sprzedaży zagraniczne opodatkowane w PL - 1\r\n"
                             "- korekty faktur sprzedaży zagranicznych opodat. w PL - 1\r\n"
                             "- faktury sprzedaży zagraniczne niepodl. opodat. (stawka NP) - 1\r\n"
                             "- korkty faktur sprzedaży zagranicznych niepodl. opodat (stawka NP) - 1\r\n"
                             "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n"
                             "- i inne rodzaje: 5\r\n\r\n" +
                             powody("..."));
        EXPECT_LE(wierszyNaEkranie(tekst), WIERSZY_NA_EKRANIE) << tekst;
    }
    wyzerujPominieteDokumenty();
}
