#include "model/kraje.h"

#include <gtest/gtest.h>

#include <string>

TEST(Kraje, NazwaNaKod) {
    struct Przypadek {
        std::string kraj, kod;
    };
    const Przypadek przypadki[] = {
        {"Niemcy", "DE"},
        {"germany", "DE"},
        {"  the  netherlands ", "NL"},
        {"THE    NETHERLANDS", "NL"},
        {"Deutschland", ""},
        {"de", "de"},
        {"xx", "xx"},
        {"", ""},
        {"polska", "PL"},
        {"Poland", "PL"},
        {"Macedonia Północna", "MK"},
        {"bośnia i hercegowina", "BA"},
        {"Wielka Brytania", "GB"},
        {"united kingdom", "GB"},
        {"Angola", ""},           // wiersz bez zamiany nazwy na kod
        {"Kongo", ""},
        {"Kostaryka", "CR"},      // wiersz bez alfa-3, ale rozpoznawany po nazwie
        {"Korea, Republic of", "KR"},
        {"LIBYAN ARAB JAMAHIRIYA", "LY"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(nazwaKrajuNaKod(p.kraj), p.kod) << p.kraj;
}

TEST(Kraje, KodNaNazwe) {
    struct Przypadek {
        std::string kod, nazwa;
    };
    const Przypadek przypadki[] = {
        {" pl ", "Polska"},
        {"DE", "Niemcy"},
        {"ba", "Bośnia i Hercegowina"},
        {"KR", "Korea Południowa"},
        {"AE", "Zjednoczone Emiraty Arabskie"},
        {"LV", "Łotwa"},
        {"SK", "Słowacja"},
        {"HU", "Węgry"},
        {"XX", ""},
        {"AO", ""},   // Angola: bez zamiany kodu na nazwę
        {"LY", ""},
        {"", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(kodKrajuNaNazwe(p.kod), p.nazwa) << p.kod;
}

TEST(Kraje, Kod3NaNazwe) {
    struct Przypadek {
        std::string kod, nazwa;
    };
    const Przypadek przypadki[] = {
        {"deu", "NIEMCY"}, {" POL ", "POLSKA"}, {"AFG", ""}, {"", ""}, {"ago", "ANGOLA"},
        {"LVA", "ŁOTWA"},  {"CRI", ""},         {"GRC", "GRECJA"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(kodKraju3NaNazwe(p.kod), p.nazwa) << p.kod;
}

TEST(Kraje, UniaEuropejska) {
    for (const std::string kraj : {"DE", "NIEMCY", "germany", "GR", "Grecja", "IT", "HU", "Węgry"})
        EXPECT_TRUE(czyKrajUE(kraj)) << kraj;
    for (const std::string kraj : {"PL", "POLSKA", "de", "EL", "NORWAY", "", "XYZ", " DE", "GB"})
        EXPECT_FALSE(czyKrajUE(kraj)) << kraj;
}
