/*
 * Tests usunFormePrawna, which applies numbered text replacements over a chosen range of steps,
 * and zlozNazwyKontrahenta, which builds the full name, symbol and short name. The tests go from
 * single steps, through the whole sequence and the named range constants with the switch that
 * skips the FARM steps, to composing all three names, with and without OdmianaNazwKontrahenta.
 */
#include "readers/wspolne/forma_prawna.h"

#include <gtest/gtest.h>

namespace {

TEST(FormaPrawna, KazdyKrokOsobno) {
    // One step: its number, the text it looks for, and what replaces it.
    struct Krok {
        int numer;
        std::string szukany;
        std::string zamiennik;
    };
    // Steps 1–20 shorten words, 21 and 32 collapse a double space, 22 drops quotes, and 23–31
    // delete abbreviated forms entirely. Step 28 repeats step 26.
    const Krok kroki[] = {
        {1, "SPÓŁKA AKCYJNA", "S.A."},   {2, "SPOŁKA AKCYJNA", "S.A."},   {3, "SPÓLKA AKCYJNA", "S.A."},
        {4, "SPOLKA AKCYJNA", "S.A."},   {5, "SPÓŁKA", "SP."},            {6, "SPOŁKA", "SP."},
        {7, "SPÓLKA", "SP."},            {8, "SPOLKA", "SP."},            {9, "Z OGRANICZONĄ", "Z O."},
        {10, "Z OGRANICZONA", "Z O."},   {11, "Z OGRANICZOĄ", "Z O."},    {12, "ODPOWIEDZIALNOŚCIĄ", "O."},
        {13, "ODPOWIEDZIALNOSCIĄ", "O."}, {14, "ODPOWIEDZIALNOŚCIA", "O."}, {15, "ODPOWIEDZIALNOSCIA", "O."},
        {16, "FARMACJI", "FARM."},       {17, "FARMACEUTYCZNA", "FARM."}, {18, "FARMACEUTYCZNE", "FARM."},
        {19, "HURTOWNIA", "HURT."},      {20, "HURTOWNIE", "HURT."},      {21, "  ", " "},
        {22, "\"", ""},                  {23, "SP. Z O.O.", ""},          {24, "SP. Z O. O.", ""},
        {25, "SP.Z O.O.", ""},           {26, "SP.Z OO", ""},             {27, "SP. ZOO", ""},
        {28, "SP.Z OO", ""},             {29, "SP Z O.O.", ""},           {30, "S.A.", ""},
        {31, "S. A.", ""},               {32, "  ", " "},
    };
    // Doubling the search text as "<a|a>" and running only range k..k checks that every occurrence
    // is replaced and that the step touches nothing else. For example, step 22 turns "<\"|\">"
    // into "<|>".
    for (const auto& k : kroki) {
        // Każde wystąpienie, od lewej.
        EXPECT_EQ(usunFormePrawna("<" + k.szukany + "|" + k.szukany + ">", k.numer, k.numer),
                  "<" + k.zamiennik + "|" + k.zamiennik + ">")
            << "krok " << k.numer;
    }
}

TEST(FormaPrawna, CalyCiagKrokow) {
    struct Przypadek {
        std::string nazwa;
        std::string wynik;
    };
    // Worked trace for the first row: step 5 gives "SP.", step 9 gives "Z O.", and step 12 gives
    // "O.". Together they form "SP. Z O.O.", which step 23 removes, leaving "APTEKA POD LIPAMI "
    // with its trailing space.
    const Przypadek przypadki[] = {
        {"APTEKA POD LIPAMI SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ", "APTEKA POD LIPAMI "},
        {"PRZEDSIĘBIORSTWO SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ", "PRZEDSIĘBIORSTWO "},
        {"HURTOWNIA FARMACEUTYCZNA S.A.", "HURT. FARM. "},
        {"ALFA SPÓŁKA AKCYJNA", "ALFA "},
        {"ALFA SPÓŁKA JAWNA", "ALFA SP. JAWNA"},          // samo "SP." zostaje
        {"\"BETA\"  SP. Z O.O.  ", "BETA "},              // cudzysłów, odstępy, skrót
        {"GAMMA SP.Z OOSP.Z OO", "GAMMA "},               // krok 28 powtarza 26
        {"DELTA   S. A.", "DELTA "},                     // trzy odstępy: krok 21 zostawia dwa, 32 jeden
        {"spółka z o.o.", "spółka z o.o."},               // kroki dopasowują tylko wielkie litery
    };
    for (const auto& p : przypadki) EXPECT_EQ(usunFormePrawna(p.nazwa), p.wynik) << p.nazwa;
}

TEST(FormaPrawna, ZakresyKrokowIBezFarm) {
    const std::string nazwa = "HURTOWNIA FARMACEUTYCZNA ALFA SPÓŁKA AKCYJNA";
    // Running up to KROK_OSTATNI_SKRACANIA only shortens words, so "S.A." survives. Running from
    // KROK_PIERWSZY_USUWANIA on the shortened text then deletes it, and the two halves chained
    // give the full result.
    const std::string krotka = usunFormePrawna(nazwa, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA);
    EXPECT_EQ(krotka, "HURT. FARM. ALFA S.A.");
    EXPECT_EQ(usunFormePrawna(krotka, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI), "HURT. FARM. ALFA ");
    // Passing false skips the FARM steps: FARMACEUTYCZNA stays, while HURTOWNIA is still
    // shortened. The next line shows that the numeric range 1–32 behaves the same way.
    EXPECT_EQ(usunFormePrawna(nazwa, KROK_PIERWSZY, KROK_OSTATNI, false), "HURT. FARMACEUTYCZNA ALFA ");
    EXPECT_EQ(usunFormePrawna("FARMACJI FARMACEUTYCZNE", 1, 32, false), "FARMACJI FARMACEUTYCZNE");
}

// The full name is trimmed and uppercased. The symbol must not come out shorter than two
// characters before the steps run, so " x " yields the substitute. The short name gets the
// substitute after the steps, which is why "s.a." ends with an empty symbol but a substitute short
// name.
TEST(FormaPrawna, SkladStandardowy) {
    struct Przypadek {
        std::string nazwa;
        std::string pelna, symbol, krotka;
    };
    const Przypadek przypadki[] = {
        {"  apteka pod lipami spółka z ograniczoną odpowiedzialnością ",
         "APTEKA POD LIPAMI SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ", "APTEKA POD LIPAMI", "APTEKA POD LIPAMI"},
        {"Hurtownia Farmaceutyczna S.A.", "HURTOWNIA FARMACEUTYCZNA S.A.", "HURT. FARM.", "HURT. FARM."},
        {"", "", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA"},
        {" x ", "X", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA"},
        // Sama forma prawna: symbol pusty, nazwa krótka zastępcza.
        {"s.a.", "S.A.", "", "SPRZEDAŻ DETALICZNA"},
        {"Jan Kowalski", "JAN KOWALSKI", "JAN KOWALSKI", "JAN KOWALSKI"},
    };
    for (const auto& p : przypadki) {
        const NazwyKontrahenta nazwy = zlozNazwyKontrahenta(p.nazwa);
        EXPECT_EQ(nazwy.pelna, p.pelna) << p.nazwa;
        EXPECT_EQ(nazwy.symbol, p.symbol) << p.nazwa;
        EXPECT_EQ(nazwy.krotka, p.krotka) << p.nazwa;
    }
}

// The first row turns off the FARM steps and keeps FARMACEUTYCZNA. The other rows also apply the
// substitute to the full name, so " x " and "" give "SPRZEDAŻ DETALICZNA" in all three names.
TEST(FormaPrawna, OdmianySkladu) {
    struct Przypadek {
        std::string nazwa;
        OdmianaNazwKontrahenta odmiana;
        std::string pelna, symbol, krotka;
    };
    const Przypadek przypadki[] = {
        {"Hurtownia Farmaceutyczna sp. z o.o.", {false, false}, "HURTOWNIA FARMACEUTYCZNA SP. Z O.O.",
         "HURT. FARMACEUTYCZNA", "HURT. FARMACEUTYCZNA"},
        {" x ", {true, true}, "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA"},
        {"", {false, true}, "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA", "SPRZEDAŻ DETALICZNA"},
    };
    for (const auto& p : przypadki) {
        const NazwyKontrahenta nazwy = zlozNazwyKontrahenta(p.nazwa, p.odmiana);
        EXPECT_EQ(nazwy.pelna, p.pelna) << p.nazwa;
        EXPECT_EQ(nazwy.symbol, p.symbol) << p.nazwa;
        EXPECT_EQ(nazwy.krotka, p.krotka) << p.nazwa;
    }
}

}  // namespace
