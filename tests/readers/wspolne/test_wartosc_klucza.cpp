#include "readers/wspolne/wartosc_klucza.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
