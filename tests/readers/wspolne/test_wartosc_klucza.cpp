#include "readers/wspolne/wartosc_klucza.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
