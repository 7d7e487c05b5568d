/*
 * Tests conversions between country names, two-letter codes and three-letter codes, the EU
 * membership check, and the building of a VAT number prefixed with a country code. Each test is a
 * table of input and expected output run in a loop, with the input streamed into the failure
 * message.
 */
#include "model/kraje.h"

#include <gtest/gtest.h>

#include <string>

TEST(Kraje, NazwaNaKod) {
    struct Przypadek {
        std::string kraj, kod;
    };
    // A name matches in Polish or English, in any case, with outer spaces trimmed and inner runs
    // of spaces collapsed. An unknown two-letter input comes back exactly as typed ("de", "xx"),
    // while an unknown longer name gives an empty string.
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
    // Codes are trimmed and matched in any case, so " pl " gives Polska. LY gives no name here
    // even though the name LIBYAN ARAB JAMAHIRIYA maps to LY above.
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
    // Three-letter codes are trimmed and matched in any case, and the name comes back in
    // uppercase. CRI gives empty, matching the row noted above as having no three-letter code.
    const Przypadek przypadki[] = {
        {"deu", "NIEMCY"}, {" POL ", "POLSKA"}, {"AFG", ""}, {"", ""}, {"ago", "ANGOLA"},
        {"LVA", "ŁOTWA"},  {"CRI", ""},         {"GRC", "GRECJA"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(kodKraju3NaNazwe(p.kod), p.nazwa) << p.kod;
}

TEST(Kraje, UniaEuropejska) {
    // Uppercase codes are accepted, and names in either case. Lowercase "de", a code with a
    // leading space and the code EL are rejected, as are PL, POLSKA and GB.
    for (const std::string kraj : {"DE", "NIEMCY", "germany", "GR", "Grecja", "IT", "HU", "Węgry"})
        EXPECT_TRUE(czyKrajUE(kraj)) << kraj;
    for (const std::string kraj : {"PL", "POLSKA", "de", "EL", "NORWAY", "", "XYZ", " DE", "GB"})
        EXPECT_FALSE(czyKrajUE(kraj)) << kraj;
}

// Kod kraju przed numerem tylko wtedy, gdy numer nie zaczyna się nim ani przedrostkiem VAT tego kraju ("DE"
// i "DE123456789" dawały "DEDE123456789", "GR" i "EL123456789" "GREL123456789"); numer z kodem zostaje, jak stoi
// w pliku. Bez numeru ("brak", pusty) nic, także bez kodu (dotąd "DEBRAK").
TEST(Kraje, NipZKodemKraju) {
    struct Przypadek {
        const char *numer, *kod, *nip;
    };
    // The prefix check ignores case and trims the code, and GR and EL count as each other.
    // "U12345678" gets AT, but "D123456789" is not DE, so it gets DED. "brak" in any case or with
    // spaces, an empty number and a blank number give empty, but "brak1" is an ordinary number.
    const Przypadek przypadki[] = {
        {"123456789", "DE", "DE123456789"},   {"DE123456789", "DE", "DE123456789"},
        {"de123456789", "DE", "de123456789"}, {"DE123456789", "de", "DE123456789"},
        {"DE 123456789", "DE", "DE 123456789"}, {" DE123456789", "DE", " DE123456789"},
        {"DE123456789", " DE ", "DE123456789"}, {"ATU12345678", "AT", "ATU12345678"},
        {"U12345678", "AT", "ATU12345678"},   {"D123456789", "DE", "DED123456789"},
        {"FR12345678901", "DE", "DEFR12345678901"},
        {"EL123456789", "GR", "EL123456789"}, {"el123456789", "gr", "el123456789"},
        {"123456789", "GR", "GR123456789"},   {"GR123456789", "EL", "GR123456789"},
        {"EL123456789", "DE", "DEEL123456789"},
        {"brak", "DE", ""},                   {" BRAK ", "PL", ""},
        {"Brak", "", ""},                     {"", "DE", ""},
        {"  ", "DE", ""},                     {"brak1", "DE", "DEbrak1"},
        {"123", "", "123"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(nipZKodemKraju(p.numer, p.kod), p.nip) << p.numer << " / " << p.kod;
}
