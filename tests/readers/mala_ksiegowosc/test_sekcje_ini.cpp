#include "readers/mala_ksiegowosc/sekcje_ini.h"

#include <gtest/gtest.h>

namespace {

TEST(SekcjeIni, WartoscKlucza) {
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

TEST(SekcjeIni, PodzialNaSekcje) {
    const std::string tekst = "naglowek\n[Dokument 1]\nA=1\n[Dokument 2]\n[Dokument 3]\nB=2";
    EXPECT_EQ(podzielNaSekcje(tekst, "[Dokument "),
              (std::vector<std::string>{"[Dokument 1]\nA=1\n", "[Dokument 2]\n", "[Dokument 3]\nB=2"}));
    EXPECT_TRUE(podzielNaSekcje("bez sekcji", "[Dokument ").empty());
    EXPECT_TRUE(podzielNaSekcje(tekst, "").empty());
    // Znacznik nakładający się na siebie: kolejny szukany od pozycji + 1.
    EXPECT_EQ(podzielNaSekcje("aaa", "aa"), (std::vector<std::string>{"a", "aa"}));
}

}  // namespace
