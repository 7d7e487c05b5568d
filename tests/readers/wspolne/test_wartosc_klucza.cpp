#include "readers/wspolne/wartosc_klucza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/tekst.h"

namespace {

TEST(WartoscKlucza, PierwszeWystapienieKluczaZRownaSie) {
    const std::string tekst = "NETTO-23=100\nNETTO=250\nKWOTA VAT=5\nPUSTY=\n KLUCZ =x \nOSTATNI=koniec";
    struct Przypadek {
        std::string klucz;
        std::string wartosc;
    };
    const Przypadek przypadki[] = {
        {"NETTO", "250"}, {"NETTO-23", "100"}, {"BRUTTO", ""},    {"VAT", "5"},  // wewnątrz dłuższego klucza
        {"PUSTY", ""},    {"KLUCZ ", "x "},    {"KLUCZ", ""},     {"OSTATNI", "koniec"},
        {"netto", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(wartoscKlucza(tekst, p.klucz), p.wartosc) << p.klucz;
    EXPECT_EQ(wartoscKlucza("", "A"), "");
    EXPECT_EQ(wartoscKlucza("A=", "A"), "");
}

// Klucz tylko na początku linii (po odstępach i tabulatorach): dłuższy klucz przed nim go nie zasłania.
TEST(WartoscKlucza, TylkoNaPoczatkuLinii) {
    const std::string tekst = "wkwota =120\nkwota =480\n\t dozaplaty =7\nx nazwa =A\nid=1\nid =2\nkurs\n";
    const std::pair<std::string, std::string> przypadki[] = {
        {"kwota ", "480"}, {"wkwota ", "120"}, {"dozaplaty ", "7"}, {"nazwa ", ""}, {"id ", "2"}, {"kurs ", ""},
    };
    for (const auto& [klucz, wynik] : przypadki) EXPECT_EQ(wartoscKluczaLinii(tekst, klucz), wynik) << klucz;
    EXPECT_EQ(wartoscKluczaLinii("kwota =1", "kwota "), "1");
    EXPECT_EQ(wartoscKluczaLinii(" \t", "kwota "), "");
    // Wszystkie wartości klucza na początku linii, po kolei.
    EXPECT_EQ(wartosciKluczaLinii("id =1\nx id =2\n id =\nid=4\n\tid =5", "id "),
              (std::vector<std::string>{"1", "", "5"}));
    EXPECT_TRUE(wartosciKluczaLinii(tekst, "brak ").empty());
}

// Klucze z pozycji '=' zebranych raz dają to samo co przeszukiwanie całego tekstu: klucz w wartości
// i wewnątrz dłuższego klucza, kilka '=' w linii, wartość na końcu tekstu bez LF, '=' na początku i końcu.
TEST(WartoscKlucza, KluczeTekstuJakPrzeszukiwanie) {
    const std::string tekst = "[Dokument 1]\nOPIS=VAT=7 i NETTO=9\nXNETTO=1\nNETTO=2\n=start\nMPP=TAK\n"
                              "Gtu-05=Takze\nŁÓDŹ=tak\nwew=nie\nWEW=tAk\nPUSTY=\nOSTATNI=koniec=";
    const KluczeTekstu klucze(tekst);
    for (const char* klucz : {"VAT", "NETTO", "XNETTO", "OPIS", "", "MPP", "PUSTY", "OSTATNI", "BRAK", "tak\nPUSTY",
                              "[Dokument 1]\nOPIS"})
        EXPECT_EQ(klucze.wartosc(klucz), wartoscKlucza(tekst, klucz)) << klucz;
    EXPECT_EQ(klucze.wartosc("NETTO"), "9");
    EXPECT_EQ(klucze.wartosc("OSTATNI"), "koniec=");
    // Flagi bez względu na wielkość liter, także polskich; zawężenie do wartości nic nie zmienia.
    struct Flaga {
        const char* klucz;
        const char* wartosc;
        bool jest;
    };
    const Flaga flagi[] = {
        {"MPP", "tak", true},   {"mpp", "TAK", true}, {"GTU-05", "tak", true}, {"łódź", "TAK", true},
        {"WEW", "tak", true},   {"EW", "tak", true},  {"NETTO", "tak", false}, {"", "tak", true},
        {"OSTATNI", "koniec=", true}, {"OSTATNI", "koniec==", false}, {"PUSTY", "", true},
    };
    for (const Flaga& f : flagi) {
        const std::string wzor = std::string(f.klucz) + "=" + f.wartosc;
        EXPECT_EQ(zawieraTekst(tekst, wzor), f.jest) << wzor;
        EXPECT_EQ(klucze.zawieraBezWielkosciLiter(f.klucz, f.wartosc), f.jest) << wzor;
        EXPECT_EQ(klucze.zWartoscia(f.wartosc).zawieraBezWielkosciLiter(f.klucz, f.wartosc), f.jest) << wzor;
    }
}

}  // namespace
