/*
 * Tests podsumowanieWczytanych, which builds the CRLF-separated summary of one load from a
 * ListaDokumentow and a LicznikiWczytania, and also tests zbierzFormyPlatnosci. ListaTestowa pairs
 * a list of documents that have only typDok set with fresh counters, so each case starts from zero
 * and fills the counters through their own methods. The expected strings fix the order of the
 * blocks. The header comes first, then the domestic and foreign kinds in table order, then the
 * unrecognized count, skip reasons, merged exports, fields in another encoding and the
 * missing-newline line, and last the encoding-mismatch line. A final test fixes how the text is
 * shortened to fit the screen.
 */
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

// Lista o dokumentach podanych rodzajów i liczniki jednego wczytania.
class ListaTestowa {
public:
    // Every kind string becomes one Dokument with only typDok set; all other fields keep their
    // defaults.
    explicit ListaTestowa(const std::vector<std::string>& rodzaje) {
        for (const auto& r : rodzaje) {
            Dokument d;
            d.typDok = r;
            lista.dodaj(d);
        }
    }
    // Each call passes the current list and counters, so changes made between calls show up in the
    // next summary.
    std::string podsumowanie() const { return podsumowanieWczytanych(lista, liczniki); }

    ListaDokumentow lista;
    // Default-constructed counters, so every ListaTestowa begins a load with nothing counted.
    LicznikiWczytania liczniki;
};

}  // namespace

TEST(Podsumowanie, DokumentyKrajowe) {
    // From 7 documents, 3 FVZT and 1 RDF are listed, and "fvzt" and "XXX" count as unrecognized
    // (2), so case matters. MMP is recognized but neither listed nor counted.
    ListaTestowa lista({"FVZT", "RDF", "FVZT", "MMP", "FVZT", "fvzt", "XXX"});
    EXPECT_EQ(lista.podsumowanie(),
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
              "DOKUMENTY KRAJOWE:\r\n"
              "- faktury zakupu towaru - 3\r\n"
              "- raporty fiskalne dobowe - 1\r\n"
              "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 2\r\n");
}

TEST(Podsumowanie, DokumentyZagraniczne) {
    // With no domestic documents the domestic heading is left out, and the foreign block still
    // opens with its own blank line.
    ListaTestowa lista({"FVZWAL", "FVZWAL"});
    EXPECT_EQ(lista.podsumowanie(),
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
              "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
              "- faktury zakupu zagraniczne - 2\r\n");
}

TEST(Podsumowanie, WszystkieRodzajeWKolejnosciTablicy) {
    // The input order is shuffled and KFVZT appears twice (count 2). The output follows a fixed
    // table order, not the input order.
    ListaTestowa lista({"KFVZWAL",    "FVZWAL",      "KFVSWALOBCA", "FVSWALOBCA", "KFVSWALZEROP", "FVSWALZEROP",
                        "KFVSWALNP",  "FVSWALNP",    "KFVSWALOPL",  "FVSWALOPL",  "RDF",          "KFVSN",
                        "FVSN",       "KFVSF",       "FVSF",        "KFVZK",      "FVZK",         "KFVZT",
                        "FVZT",       "KFVZT"});
    EXPECT_EQ(lista.podsumowanie(),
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
    // The header used when no document is listed, whatever the unrecognized count.
    const std::string zero = "Ilość wczytanych poprawnie dokumentów: 0";
    // Case 2 holds only kinds that are recognized but not summarized, so it gives the zero header
    // with no unrecognized line. Case 3 drops MMP and MMW and counts the other 5, including the
    // empty string. Case 4 lists FVZWAL and counts 2 empty kinds.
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
        EXPECT_EQ(lista.podsumowanie(), tekst);
    }
}

TEST(Podsumowanie, FormyPlatnosci) {
    ListaTestowa lista({"FVZT", "FVZT", "FVZT", "FVZT"});
    // The empty string counts as a form of payment and is collected with the rest.
    const char* formy[] = {"przelew", "gotówka", "przelew", ""};
    for (std::size_t i = 0; i < 4; ++i)
        testy::zmienDokument(lista.lista, i, [&](Dokument& d) { d.formaPlatnosci = formy[i]; });
    // Four documents give three distinct forms, because the duplicate "przelew" collapses in the
    // set.
    EXPECT_EQ(zbierzFormyPlatnosci(lista.lista), (std::set<std::string>{"", "gotówka", "przelew"}));
    lista.lista.clear();
    // A cleared list gives an empty set.
    EXPECT_TRUE(zbierzFormyPlatnosci(lista.lista).empty());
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
    // Reasons appear in order of first use with their counts: the zero-amount reason is counted
    // twice (calls 402 and 404) but keeps its first place.
    const std::string powody = "Pominięte (zerowa kwota): 2\r\nPominięte (rodzaj spoza tabeli): 1\r\n";
    // With no unrecognized line the reasons open the block after a blank line. With one, they
    // follow it in the same block. With no documents, they follow the zero header after a blank
    // line.
    const Przypadek przypadki[] = {
        {{"FVZT"}, krajowe + "\r\n" + powody},
        {{"FVZT", "XXX"}, krajowe + "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n" + powody},
        {{}, "Ilość wczytanych poprawnie dokumentów: 0\r\n\r\n" + powody},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista(p.rodzaje);
        lista.liczniki.policzPominietyDokument("Pominięte (zerowa kwota): ");
        lista.liczniki.policzPominietyDokument("Pominięte (rodzaj spoza tabeli): ");
        lista.liczniki.policzPominietyDokument("Pominięte (zerowa kwota): ");
        EXPECT_EQ(lista.podsumowanie(), p.oczekiwany);
    }
    // A new ListaTestowa has new counters, so no reason lines are carried over.
    ListaTestowa lista({"FVZT"});
    EXPECT_EQ(lista.podsumowanie(), krajowe);
}

// Wiersze pliku, które nie są dokumentami: liczba i w nawiasie numery pierwszych pięciu, dalsze jako "...".
TEST(Podsumowanie, PominieteWierszeZNumerami) {
    struct Przypadek {
        std::vector<std::size_t> wiersze;
        std::string wiersz;
    };
    // Up to five row numbers are shown. With 7 rows the count is 7, the first five are listed and
    // the rest become "...".
    const Przypadek przypadki[] = {
        {{7}, "Wiersze (próba): 1 (wiersze: 7)\r\n"},
        {{2, 3, 10, 11, 12}, "Wiersze (próba): 5 (wiersze: 2, 3, 10, 11, 12)\r\n"},
        {{2, 3, 10, 11, 12, 40, 41}, "Wiersze (próba): 7 (wiersze: 2, 3, 10, 11, 12, ...)\r\n"},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista({"FVSF"});
        // One skipped document first, so the rows line follows it in the same block without
        // another blank line.
        lista.liczniki.policzPominietyDokument("Pominięte (zerowa kwota): ");
        for (std::size_t numer : p.wiersze) lista.liczniki.policzPominietyWiersz("Wiersze (próba): ", numer);
        EXPECT_EQ(lista.podsumowanie(),
                  "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                  "- faktury sprzedaży - zafiskalizowane - 1\r\n\r\nPominięte (zerowa kwota): 1\r\n" +
                      p.wiersz);
    }
}

// Dokumenty pominięte z numerem: liczba i w nawiasie pierwsze pięć numerów (każdy najwyżej 60 znaków).
TEST(Podsumowanie, PominieteDokumentyZNumerami) {
    struct Przypadek {
        std::vector<std::string> numery;
        std::string wiersz;
    };
    // A sixth number becomes "...", and a 70-character number is cut to its first 60 characters.
    const Przypadek przypadki[] = {
        {{"FV/10"}, "Faktury (próba): 1 (FV/10)\r\n"},
        {{"A", "B", "C", "D", "E", "F"}, "Faktury (próba): 6 (A, B, C, D, E, ...)\r\n"},
        {{std::string(70, 'x')}, "Faktury (próba): 1 (" + std::string(60, 'x') + ")\r\n"},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista({"FVSF"});
        // The rows line is counted first and appears before the document line, in order of first
        // use.
        lista.liczniki.policzPominietyWiersz("Wiersze (próba): ", 4);
        for (const std::string& numer : p.numery) lista.liczniki.policzPominietyDokument("Faktury (próba): ", numer);
        EXPECT_EQ(lista.podsumowanie(),
                  "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                  "- faktury sprzedaży - zafiskalizowane - 1\r\n\r\nWiersze (próba): 1 (wiersze: 4)\r\n" +
                      p.wiersz);
    }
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
        if (p.pominiety) lista.liczniki.policzPominietyDokument("Pominięte (próba): ");
        lista.liczniki.zanotujZlaczoneEksporty(p.opisy);
        EXPECT_EQ(lista.podsumowanie(), p.oczekiwany);
    }
    ListaTestowa lista({"FVZT"});
    // Fresh counters after the cases above give only the kinds block.
    EXPECT_EQ(lista.podsumowanie(), krajowe);
}

// Pola w innym kodowaniu niż reszta pliku: wiersz w bloku pod rodzajami z liczbą (także większą od liczby opisów)
// i pierwszymi pięcioma opisami (każdy najwyżej 60 znaków), przed wierszem o deklaracji wbrew treści; 0 pól: nic.
TEST(Podsumowanie, PolaInnegoKodowania) {
    const std::string krajowe = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury zakupu towaru - 1\r\n";
    const std::string etykieta =
        "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: ";
    ListaTestowa lista({"FVZT"});
    // One field with one description gives the count and that description in parentheses.
    lista.liczniki.zanotujPolaInnegoKodowania(1, {"NAZWA: Spółka"});
    EXPECT_EQ(lista.podsumowanie(), krajowe + "\r\n" + etykieta + "1 (NAZWA: Spółka)\r\n");
    // The count 9 exceeds the five descriptions given, so "..." follows them. "E: " plus 70
    // characters is cut to 60 in total, which is "E: " and 57 e's.
    lista.liczniki.zanotujPolaInnegoKodowania(9, {"A: a", "B: b", "C: c", "D: d", "E: " + std::string(70, 'e')});
    // The mismatch line comes after the fields line, separated from it by a blank line.
    lista.liczniki.policzKodowanieWbrewDeklaracji("windows-1250");
    EXPECT_EQ(lista.podsumowanie(),
              krajowe + "\r\n" + etykieta + "9 (A: a, B: b, C: c, D: d, E: " + std::string(57, 'e') + ", ...)\r\n" +
                  "\r\nPlik jest zapisany w UTF-8, choć jego deklaracja podaje kodowanie windows-1250: wczytano go jako "
                  "UTF-8.\r\n");
    // Plik wczytany w stronie z deklaracji (znaki UTF-8 i obce bajty): wiersz podaje tę stronę.
    lista.liczniki = LicznikiWczytania();
    // The third argument is the encoding named in the label in place of UTF-8. The count 2 with
    // one description adds "...".
    lista.liczniki.zanotujPolaInnegoKodowania(2, {"N: Zak\xC5\x82" "ad"}, "windows-1250");
    EXPECT_EQ(lista.podsumowanie(),
              krajowe + "\r\nPola zapisane w innym kodowaniu niż reszta pliku (windows-1250), sprawdź je w programie "
                        "źródłowym: 2 (N: Zak\xC5\x82" "ad, ...)\r\n");
    lista.liczniki = LicznikiWczytania();
    // Zero fields give no line, even though the method was called.
    lista.liczniki.zanotujPolaInnegoKodowania(0, {});
    EXPECT_EQ(lista.podsumowanie(), krajowe);
}

// Linia bez końca na końcu pliku: wiersz złożony przez czytnik na końcu bloku pod rodzajami (za polami w innym
// kodowaniu), przed wierszem o deklaracji wbrew treści; najwyżej 300 znaków; nowe wczytanie zaczyna bez niego.
TEST(Podsumowanie, KoniecBezZnakuKoncaWiersza) {
    const std::string krajowe = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                                "DOKUMENTY KRAJOWE:\r\n- faktury zakupu towaru - 1\r\n";
    ListaTestowa lista({"FVZT"});
    // The caller provides the whole line; the summary prints it unchanged in the block.
    lista.liczniki.zanotujKoniecBezZnakuKoncaWiersza(
        "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: \"x\"");
    EXPECT_EQ(lista.podsumowanie(),
              krajowe + "\r\nPlik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: \"x\"\r\n");
    lista.liczniki.zanotujPolaInnegoKodowania(1, {"N: a"});
    // The count-only form gives the exports line without parentheses. The order is exports,
    // fields, missing-newline line, then a blank line and the mismatch line.
    lista.liczniki.zanotujZlaczoneEksporty(2);
    lista.liczniki.policzKodowanieWbrewDeklaracji("windows-1250");
    EXPECT_EQ(lista.podsumowanie(),
              krajowe + "\r\nEksporty złączone w jednym pliku (wczytane wszystkie): 2\r\n"
                        "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: "
                        "1 (N: a)\r\n"
                        "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: \"x\"\r\n"
                        "\r\nPlik jest zapisany w UTF-8, choć jego deklaracja podaje kodowanie windows-1250: "
                        "wczytano go jako UTF-8.\r\n");
    lista.liczniki = LicznikiWczytania();
    // Text longer than 300 characters is cut to its first 300.
    lista.liczniki.zanotujKoniecBezZnakuKoncaWiersza(std::string(400, 'x'));
    EXPECT_EQ(lista.podsumowanie(), krajowe + "\r\n" + std::string(300, 'x') + "\r\n");
    // Assigning fresh counters drops the line.
    lista.liczniki = LicznikiWczytania();
    EXPECT_EQ(lista.podsumowanie(), krajowe);
}

// Pola nie do odczytania jednego wczytania: okno dla pierwszych trzech, dalsze dokumenty osobnym wierszem na końcu
// bloku pominiętych, z liczbą i pierwszymi pięcioma numerami (każdy najwyżej 60 znaków). Każde wczytanie ma swoje
// liczniki: nowe zaczyna od trzech okien i zera.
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
        // Each counters object grants three windows: the first three calls return true and the
        // fourth returns false.
        EXPECT_TRUE(lista.liczniki.oknoPolaNieDoOdczytania());
        EXPECT_TRUE(lista.liczniki.oknoPolaNieDoOdczytania());
        EXPECT_TRUE(lista.liczniki.oknoPolaNieDoOdczytania());
        EXPECT_FALSE(lista.liczniki.oknoPolaNieDoOdczytania());
        if (p.pominiety) lista.liczniki.policzPominietyDokument("Pominięte (próba): ");
        // Each document without a window adds one to the count, and its number is kept for the
        // list of the first five.
        for (const std::string& numer : p.numery) lista.liczniki.policzDokumentBezOknaPola(numer);
        EXPECT_EQ(lista.podsumowanie(), p.oczekiwany);
    }

    // Wczytanie z wyczerpanymi oknami i jednym dokumentem bez okna nie odbiera okien następnemu, które zaczyna
    // od trzech okien i zera, a następne nie zmienia jego liczników.
    ListaTestowa rejestr({"FVZT"});
    // rejestr uses up its three windows. nowe has its own counters, so it still gets a window, and
    // its FV/2 never appears in rejestr's summary.
    for (int i = 0; i < 3; ++i) rejestr.liczniki.oknoPolaNieDoOdczytania();
    rejestr.liczniki.policzDokumentBezOknaPola("FV/1");
    ListaTestowa nowe({"FVZT"});
    EXPECT_EQ(nowe.podsumowanie(), krajowe);
    EXPECT_TRUE(nowe.liczniki.oknoPolaNieDoOdczytania());
    nowe.liczniki.policzDokumentBezOknaPola("FV/2");
    EXPECT_EQ(rejestr.podsumowanie(), krajowe + "\r\n" + etykieta + "1 (FV/1)\r\n");
    // rejestr's windows stay used up after nowe's calls.
    EXPECT_FALSE(rejestr.liczniki.oknoPolaNieDoOdczytania());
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
    // The mismatch line brings its own leading blank line, so after the zero header or after the
    // reasons there is exactly one blank line.
    const Przypadek przypadki[] = {
        {{"FVZT"}, false, krajowe + wiersz},
        {{}, false, "Ilość wczytanych poprawnie dokumentów: 0\r\n" + wiersz},
        {{"FVZT"}, true, krajowe + "\r\nPominięte (próba): 1\r\n" + wiersz},
    };
    for (const auto& p : przypadki) {
        ListaTestowa lista(p.rodzaje);
        if (p.pominiety) lista.liczniki.policzPominietyDokument("Pominięte (próba): ");
        lista.liczniki.policzKodowanieWbrewDeklaracji("windows-1250");
        EXPECT_EQ(lista.podsumowanie(), p.oczekiwany);
    }
    // A new load starts without the mismatch line.
    ListaTestowa lista({"FVZT"});
    EXPECT_EQ(lista.podsumowanie(), krajowe);
}

// Podsumowanie wrogiego pliku: dziesięć powodów pominięcia, każdy z pięcioma numerami po 60 znaków, i pola w innym
// kodowaniu. Okno mieści się na ekranie (40 wierszy po 50 znaków): najpierw znikają numery (za wymienionymi "...",
// jak za numerami ponad pięć), wiersze rodzajów i każdy powód z liczbą zostają. Przy każdym z 19 rodzajów nie
// wystarcza i to: ostatnie rodzaje liczy wiersz "- i inne rodzaje: N".
TEST(Podsumowanie, OknoMiesciSieNaEkranie) {
    // Ten reasons, each counted 7 times with a 60-character number, would list 5 × 60 characters
    // per reason without trimming.
    const auto policzPowody = [](LicznikiWczytania& liczniki) {
        for (int powod = 0; powod < 10; ++powod)
            for (int n = 0; n < 7; ++n)
                liczniki.policzPominietyDokument("Powód " + std::to_string(powod) + ": ",
                                                 std::string(60, char('a' + n)));
        // The count 9 with five 60-character descriptions, whose parentheses are expected to
        // shrink to "(...)".
        liczniki.zanotujPolaInnegoKodowania(9, std::vector<std::string>(5, std::string(60, 'p')));
    };
    // The first seven domestic lines are shared by both cases; what follows them differs.
    const std::string wstep = "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
                              "- faktury zakupu towaru - 1\r\n"
                              "- korekty faktur zakupu towaru - 1\r\n"
                              "- faktury zakupu kosztowe - 1\r\n"
                              "- korekty faktur zakupu kosztowych - 1\r\n"
                              "- faktury sprzedaży - zafiskalizowane - 1\r\n"
                              "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n"
                              "- faktury sprzedaży - niezafiskalizowane - 1\r\n";
    // Builds the expected reason block: every reason keeps its count 7, and the fields line keeps
    // its count 9 with only "...".
    const auto powody = [](const std::string& numery) {
        std::string tekst;
        for (int powod = 0; powod < 10; ++powod)
            tekst += "Powód " + std::to_string(powod) + ": 7 (" + numery + ")\r\n";
        return tekst + "Pola zapisane w innym kodowaniu niż reszta pliku (UTF-8), sprawdź je w programie źródłowym: "
                       "9 (...)\r\n";
    };
    {
        // All nine domestic kinds plus one unrecognized kind, and no foreign kinds.
        ListaTestowa lista({"FVZT", "KFVZT", "FVZK", "KFVZK", "FVSF", "KFVSF", "FVSN", "KFVSN", "RDF", "XXX"});
        policzPowody(lista.liczniki);
        const std::string tekst = lista.podsumowanie();
        EXPECT_EQ(tekst, wstep +
                             "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
                             "- raporty fiskalne dobowe - 1\r\n\r\n"
                             "Dokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n" +
                             powody(std::string(60, 'a') + ", ..."));
        // The line count of the text on screen, measured by wierszyNaEkranie, must not exceed
        // WIERSZY_NA_EKRANIE.
        EXPECT_LE(wierszyNaEkranie(tekst), WIERSZY_NA_EKRANIE) << tekst;
    }
    {
        // All 19 kinds, one document each, so dropping the numbers alone is not enough to fit.
        ListaTestowa lista({"FVZT", "KFVZT", "FVZK", "KFVZK", "FVSF", "KFVSF", "FVSN", "KFVSN", "RDF", "FVSWALOPL",
                            "KFVSWALOPL", "FVSWALNP", "KFVSWALNP", "FVSWALZEROP", "KFVSWALZEROP", "FVSWALOBCA",
                            "KFVSWALOBCA", "FVZWAL", "KFVZWAL"});
        policzPowody(lista.liczniki);
        const std::string tekst = lista.podsumowanie();
        // Each block shows its first lines and a count for the rest. The domestic block hides 2 of
        // its 9 kinds and the foreign block hides 5 of its 10, and every reason loses all of its
        // numbers.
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
}
