/*
 * Tests the contractor base file. BazaKontrahentow splits its decrypted semicolon-separated rows
 * by field 0, the subject id. Rows of its own subject go into a map keyed by field 1, and other
 * subjects' rows are kept word for word. The tests also cover how zapisz and the destructor write
 * both groups back, and how read and write failures are reported. Files are prepared with
 * zapiszJawny and checked with jawny from SrodowiskoDanych, which also supplies the working folder
 * and the message operator.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/baza_kontrahentow.h"
#include "tests/data/srodowisko_danych.h"

namespace {

using Linie = std::vector<std::string>;
using Mapa = std::map<std::string, std::string, std::less<>>;

class BazaKontrahentowTest : public testy::SrodowiskoDanych {};

TEST_F(BazaKontrahentowTest, OdczytIZapisJednegoPodmiotuZachowujeInne) {
    zapiszJawny("BazaKontrahentow.zln",
                "2;KZ;SZ;Zet;Zet pelna;Ulica;1;2;00-001;Miasto;PL;5260001111\n"
                "1;KA;SA;Inny;Inny pelny;;;;;;;\n"
                "\n"
                "2;KA;SA1;A;Stara nazwa;;;;;;;\n"
                "3;KB;SB;Bez pelnej;;;;;;;;\n"
                "2;KA;SA2;A;Nowa nazwa;;;;;;;\n"
                "2;KC;SC;Bez pelnej;;;;;;;;\n"
                "2;KD\n"
                "1;KX;SX;Krótka;Pełna ŁÓDŹ;;;;;;;\r\n");
    // The base is opened for subject "2"; its path is the working folder, a backslash and the file
    // name.
    BazaKontrahentow baza("2");
    EXPECT_EQ(baza.sciezkaPliku, katalogRoboczy + "\\BazaKontrahentow.zln");
    // Późniejszy wiersz o tym samym kluczu wygrywa; wiersz bez pełnej nazwy odpada. Krótki "2;KD" ma
    // w każdym dalszym polu swoje ostatnie pole, więc "pełną nazwę" ma i zostaje.
    EXPECT_EQ(baza.kontrahenci, (Mapa{{"KA", "2;KA;SA2;A;Nowa nazwa;;;;;;;"},
                                      {"KD", "2;KD"},
                                      {"KZ", "2;KZ;SZ;Zet;Zet pelna;Ulica;1;2;00-001;Miasto;PL;5260001111"}}));
    // Cudze wiersze dosłownie, także bez pełnej nazwy i z CR.
    EXPECT_EQ(baza.linieInnychPodmiotow, (Linie{"1;KA;SA;Inny;Inny pelny;;;;;;;", "3;KB;SB;Bez pelnej;;;;;;;;",
                                                "1;KX;SX;Krótka;Pełna ŁÓDŹ;;;;;;;\r"}));
    // Here zapisz returns false on success. The map is written in key order, followed by other
    // subjects' rows in file order. The blank input line is dropped, and the row that kept its CR
    // is written ending in "\r\n".
    EXPECT_FALSE(baza.zapisz());
    EXPECT_EQ(jawny("BazaKontrahentow.zln"),
              "2;KA;SA2;A;Nowa nazwa;;;;;;;\n"
              "2;KD\n"
              "2;KZ;SZ;Zet;Zet pelna;Ulica;1;2;00-001;Miasto;PL;5260001111\n"
              "1;KA;SA;Inny;Inny pelny;;;;;;;\n"
              "3;KB;SB;Bez pelnej;;;;;;;;\n"
              "1;KX;SX;Krótka;Pełna ŁÓDŹ;;;;;;;\r\n");
}

// Own rows and other subjects' rows are written as two groups, and an empty group becomes one
// empty line, so a base with neither is saved as "\n\n".
TEST_F(BazaKontrahentowTest, PustaGrupaToJedenPustyWiersz) {
    struct Przypadek {
        const char* opis;
        std::string id;
        std::string plik;
        std::string poZapisie;
        std::size_t wMapie;
        std::size_t innych;
    };
    const Przypadek przypadki[] = {
        {"brak pliku", "1", "", "\n\n", 0, 0},
        {"tylko ten podmiot", "1", "1;K;S;N;Pelna;;;;;;;\n", "1;K;S;N;Pelna;;;;;;;\n\n", 1, 0},
        {"tylko inne podmioty", "1", "2;K;S;N;Pelna;;;;;;;\n", "\n2;K;S;N;Pelna;;;;;;;\n", 0, 1},
        // Bez podmiotu mapa jest pusta, nawet dla wierszy z pustym polem 0.
        {"puste id", "", ";K;S;N;Pelna;;;;;;;\n2;K;S;N;;;;;;;;\n", "\n;K;S;N;Pelna;;;;;;;\n2;K;S;N;;;;;;;;\n", 0, 2},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        if (p.plik.empty())
            przywrocCzytelny("BazaKontrahentow.zln");  // usuwa ewentualny plik z poprzedniego przypadku
        else
            zapiszJawny("BazaKontrahentow.zln", p.plik);
        {
            // The inner scope makes the destructor save before the file is read back.
            BazaKontrahentow baza(p.id);
            if (p.id.empty()) {
                EXPECT_TRUE(baza.kontrahenci.empty());
            }
        }  // destruktor zapisuje
        EXPECT_EQ(jawny("BazaKontrahentow.zln"), p.poZapisie);
        // Loading the saved file again gives the same counts, so the empty group lines are not
        // taken as rows.
        BazaKontrahentow ponownie(p.id);
        EXPECT_EQ(ponownie.kontrahenci.size(), p.wMapie);
        EXPECT_EQ(ponownie.linieInnychPodmiotow.size(), p.innych);
    }
}

TEST_F(BazaKontrahentowTest, UsuwanieKontrahentowBezNazwyIPodmiotu) {
    zapiszJawny("BazaKontrahentow.zln", "5;A;S;N;Pelna;;;;;;;\n5;B;S;N;Druga;;;;;;;\n6;A;S;N;Pelna;;;;;;;\n");
    bazaKontrahentow = new BazaKontrahentow("5");
    // "C" has an empty fifth field, while "D" is an empty row; the test expects only "C" to be
    // removed.
    bazaKontrahentow->kontrahenci["C"] = "5;C;S;N;;;;;;;;";
    bazaKontrahentow->kontrahenci["D"] = "";
    usunKontrahentowBezNazwy();
    EXPECT_EQ(bazaKontrahentow->kontrahenci,
              (Mapa{{"A", "5;A;S;N;Pelna;;;;;;;"}, {"B", "5;B;S;N;Druga;;;;;;;"}, {"D", ""}}));

    // Subject 6 owned the only other-subject row, and removing it leaves this subject's map
    // untouched. Removing subject 5 then empties the map.
    bazaKontrahentow->usunKontrahentowPodmiotu("6");
    EXPECT_TRUE(bazaKontrahentow->linieInnychPodmiotow.empty());
    EXPECT_EQ(bazaKontrahentow->kontrahenci.size(), 3u);
    bazaKontrahentow->usunKontrahentowPodmiotu("5");
    EXPECT_TRUE(bazaKontrahentow->kontrahenci.empty());
    // Releasing the base saves it and clears the global pointer; with both groups empty the file
    // becomes "\n\n".
    zwolnijBazeKontrahentow();
    EXPECT_EQ(bazaKontrahentow, nullptr);
    EXPECT_EQ(jawny("BazaKontrahentow.zln"), "\n\n");
}

TEST_F(BazaKontrahentowTest, ZapisPoNieudanymOdczycieNieKasujeKontrahentow) {
    // A folder in place of the file makes the read fail. Exactly one error message is expected,
    // saying the file will not be written.
    zrobNieczytelny("BazaKontrahentow.zln");
    bazaKontrahentow = new BazaKontrahentow("1");
    EXPECT_TRUE(bazaKontrahentow->kontrahenci.empty());
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie można odczytać pliku danych:\r\n" + plik("BazaKontrahentow.zln") +
                                          "\r\nProgram nie będzie zapisywał tego pliku, aby nie utracić jego "
                                          "zawartości.");
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku danych");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x10u | 0x2000u);

    // Plik znów czytelny (np. zwolniony przez inny program): zapis przy zamykaniu nie może go wyczyścić.
    przywrocCzytelny("BazaKontrahentow.zln");
    zapiszJawny("BazaKontrahentow.zln", "1;K;S;N;Pelna;;;;;;;\n2;K;S;N;Pelna;;;;;;;\n");
    // After a failed read, zapisz refuses and returns true. The file written meanwhile keeps its
    // contents, and the release does not show a second message.
    EXPECT_TRUE(bazaKontrahentow->zapisz());
    zwolnijBazeKontrahentow();
    EXPECT_EQ(jawny("BazaKontrahentow.zln"), "1;K;S;N;Pelna;;;;;;;\n2;K;S;N;Pelna;;;;;;;\n");
    EXPECT_EQ(op.komunikaty.size(), 1u);
}

TEST_F(BazaKontrahentowTest, NieudanyZapisZglaszanyRaz) {
    // Pointing the working folder at a missing subfolder makes every write fail.
    katalogRoboczy += "\\nie ma takiego folderu";
    {
        BazaKontrahentow baza("1");
        baza.kontrahenci["K"] = "1;K;S;N;Pelna;;;;;;;";
        EXPECT_TRUE(baza.zapisz());
    }  // destruktor próbuje jeszcze raz
    // Both the explicit zapisz and the destructor's attempt fail, yet only one message is shown.
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie można zapisać pliku danych:\r\n" + katalogRoboczy +
                                          "\\BazaKontrahentow.zln\r\nWprowadzone zmiany nie zostały zapisane.");
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku danych");
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
}

TEST_F(BazaKontrahentowTest, ObceBajtyNieSzkodza) {
    std::string obce;
    // 20000 fixed pseudo-random bytes. They must survive a load, save and reload with an identical
    // map and other-row list.
    for (int i = 0; i < 20000; ++i) obce += static_cast<char>((i * 97 + i / 13) & 0xFF);
    ASSERT_TRUE(pliki::zapisz(plik("BazaKontrahentow.zln"), obce));
    BazaKontrahentow baza("1");
    EXPECT_FALSE(baza.zapisz());
    BazaKontrahentow ponownie("1");
    EXPECT_EQ(ponownie.linieInnychPodmiotow, baza.linieInnychPodmiotow);
    EXPECT_EQ(ponownie.kontrahenci, baza.kontrahenci);
}

}  // namespace
