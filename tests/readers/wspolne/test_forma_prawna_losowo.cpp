// Wybór kroków form prawnych po bajtach tekstu nie może pominąć kroku, który by coś zamienił: wynik na losowych
// nazwach porównany z wykonaniem każdego kroku po kolei.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "model/tekst.h"
#include "readers/wspolne/forma_prawna.h"

namespace {

// The reference copy of the step texts is indexed by step number minus one, with the same pairs as
// the single-step table in the step-by-step test.
const std::pair<const char*, const char*> kroki[KROK_OSTATNI] = {
    {"SPÓŁKA AKCYJNA", "S.A."}, {"SPOŁKA AKCYJNA", "S.A."}, {"SPÓLKA AKCYJNA", "S.A."},
    {"SPOLKA AKCYJNA", "S.A."}, {"SPÓŁKA", "SP."},          {"SPOŁKA", "SP."},
    {"SPÓLKA", "SP."},          {"SPOLKA", "SP."},          {"Z OGRANICZONĄ", "Z O."},
    {"Z OGRANICZONA", "Z O."},  {"Z OGRANICZOĄ", "Z O."},   {"ODPOWIEDZIALNOŚCIĄ", "O."},
    {"ODPOWIEDZIALNOSCIĄ", "O."}, {"ODPOWIEDZIALNOŚCIA", "O."}, {"ODPOWIEDZIALNOSCIA", "O."},
    {"FARMACJI", "FARM."},      {"FARMACEUTYCZNA", "FARM."}, {"FARMACEUTYCZNE", "FARM."},
    {"HURTOWNIA", "HURT."},     {"HURTOWNIE", "HURT."},     {"  ", " "},
    {"\"", ""},                 {"SP. Z O.O.", ""},         {"SP. Z O. O.", ""},
    {"SP.Z O.O.", ""},          {"SP.Z OO", ""},            {"SP. ZOO", ""},
    {"SP.Z OO", ""},            {"SP Z O.O.", ""},          {"S.A.", ""},
    {"S. A.", ""},              {"  ", " "},
};

// Reference implementation: every step in the range runs over the whole text in order, each seeing
// the previous step's output. Steps 16–18 are skipped when zFarm is false.
std::string kazdyKrok(std::string tekst, int od, int doKroku, bool zFarm) {
    for (int k = od; k <= doKroku; ++k) {
        if (!zFarm && k >= 16 && k <= 18) continue;
        zamienWszystkieWMiejscu(tekst, kroki[k - 1].first, kroki[k - 1].second);
    }
    return tekst;
}

// Nazwy z kawałków form (całych i uciętych, także małymi literami), odstępów, cudzysłowów i kropek.
std::string losowaNazwa(std::mt19937& los) {
    // Pieces include cut forms such as "FARMACEUTYCZN" + "A" and "ODPOWIEDZIALNO" + "ŚCIĄ", so
    // some matches appear only across piece boundaries. Lowercase and other letters are included
    // as near misses that must not match.
    static const char* const kawalki[] = {
        "SPÓŁKA", " AKCYJNA", "SPOŁKA", "SPÓLKA", "SPOLKA", " Z OGRANICZONĄ", " Z OGRANICZONA", "Z OGRANICZOĄ",
        " ODPOWIEDZIALNOŚCIĄ", "ODPOWIEDZIALNOSCIA", "FARMACJI", "FARMACEUTYCZN", "A", "E", "HURTOWNI", "SP.",
        "SP", " Z O.O.", " Z O. O.", "Z OO", " ZOO", "S.A.", "S. A.", "S.", " ", "  ", "\"", ".", "O", "Z",
        "spółka", "Łódź", "ą", "1", "APTEKA", "ODPOWIEDZIALNO", "ŚCIĄ", "SCI", "Ą", "Ó", "Ł",
    };
    constexpr std::size_t liczba = sizeof kawalki / sizeof kawalki[0];
    std::string nazwa;
    // Between 0 and 9 pieces per name, so empty names also come up.
    const int ile = static_cast<int>(los() % 10);
    for (int i = 0; i < ile; ++i) nazwa += kawalki[los() % liczba];
    return nazwa;
}

TEST(FormaPrawnaLosowo, TenSamWynikCoKazdyKrokPoKolei) {
    // Fixed seeds (37 here, 38 below) repeat the same names on every run, so a failing name can be
    // reproduced.
    std::mt19937 los(37);
    // Three ranges are checked: the whole sequence, the shortening half and the removal half.
    const std::pair<int, int> zakresy[] = {{KROK_PIERWSZY, KROK_OSTATNI},
                                           {KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA},
                                           {KROK_PIERWSZY_USUWANIA, KROK_OSTATNI}};
    // Each name is compared for all three ranges, with and without the FARM steps. ASSERT stops at
    // the first mismatch and prints the name, range and switch.
    for (int n = 0; n < 100000; ++n) {
        const std::string nazwa = losowaNazwa(los);
        for (const auto& [od, doKroku] : zakresy)
            for (const bool zFarm : {true, false})
                ASSERT_EQ(usunFormePrawna(nazwa, od, doKroku, zFarm), kazdyKrok(nazwa, od, doKroku, zFarm))
                    << "[" << nazwa << "] " << od << "-" << doKroku << " " << zFarm;
    }
}

// Skład nazw (pełna, symbol, krótka) porównany ze składem krok po kroku na kopiach tekstu; nazwy także
// dłuższe niż bufor na stosie, puste, jednoznakowe i z odstępami na końcach.
NazwyKontrahenta zlozPoKolei(const std::string& nazwa, OdmianaNazwKontrahenta odmiana) {
    const auto zastepcza = [](std::string& t) {
        if (t.size() < 2) t = "SPRZEDAŻ DETALICZNA";
    };
    NazwyKontrahenta wynik;
    wynik.pelna = nazwa;
    usunSpacjeZKoncow(wynik.pelna);
    zamienNaWielkieLitery(wynik.pelna);
    // The substitute for the full name is applied only when the variant asks for it. The symbol
    // below always gets the substitute before the steps run.
    if (odmiana.zastepczaPelna) zastepcza(wynik.pelna);
    wynik.symbol = wynik.pelna;
    zastepcza(wynik.symbol);
    wynik.symbol = kazdyKrok(wynik.symbol, KROK_PIERWSZY, KROK_OSTATNI, odmiana.zKrokamiFarm);
    usunSpacjeZKoncow(wynik.symbol);
    wynik.krotka = wynik.symbol;
    // The short name gets the substitute after the steps, so a name made only of a legal form,
    // such as "S.A.", ends with an empty symbol but a substitute short name.
    zastepcza(wynik.krotka);
    usunSpacjeZKoncow(wynik.krotka);
    // Uppercasing again should change nothing; the byte test at the end of this file checks that
    // uppercasing twice equals uppercasing once.
    zamienNaWielkieLitery(wynik.krotka);
    return wynik;
}

TEST(FormaPrawnaLosowo, SkladNazwJakKrokPoKroku) {
    std::mt19937 los(38);
    for (int n = 0; n < 30000; ++n) {
        std::string nazwa = losowaNazwa(los);
        // Every seventh name is wrapped in spaces to exercise trimming at both ends.
        if (n % 7 == 0) nazwa = " " + nazwa + "  ";
        // Every eleventh name is grown to at least 300 bytes by appending more random names.
        if (n % 11 == 0)
            while (nazwa.size() < 300) nazwa += losowaNazwa(los) + "x";
        // Every thirteenth name is cut to n % 3 bytes, for example n = 26 gives 2 and n = 39 gives
        // 0. At n = 0 all three changes apply and the name ends up empty.
        if (n % 13 == 0) nazwa = nazwa.substr(0, n % 3);
        for (const bool zFarm : {true, false})
            for (const bool zastepczaPelna : {false, true}) {
                const OdmianaNazwKontrahenta odmiana{zFarm, zastepczaPelna};
                const NazwyKontrahenta oczekiwane = zlozPoKolei(nazwa, odmiana);
                const NazwyKontrahenta nazwy = zlozNazwyKontrahenta(nazwa, odmiana);
                ASSERT_EQ(nazwy.pelna, oczekiwane.pelna) << "[" << nazwa << "]";
                ASSERT_EQ(nazwy.symbol, oczekiwane.symbol) << "[" << nazwa << "]";
                ASSERT_EQ(nazwy.krotka, oczekiwane.krotka) << "[" << nazwa << "]";
            }
    }
}

}  // namespace

namespace {

// Krótka nazwa powstaje z symbolu bez ponownej zamiany na wielkie litery: wielka litera musi zostać wielką.
TEST(FormaPrawnaLosowo, WielkieLiteryZostajaWielkimi) {
    // All 256 byte values are checked, each as a one-byte string.
    for (int bajt = 0; bajt < 256; ++bajt) {
        std::string raz(1, static_cast<char>(bajt));
        zamienNaWielkieLitery(raz);
        std::string dwa = raz;
        zamienNaWielkieLitery(dwa);
        EXPECT_EQ(dwa, raz) << bajt;
    }
}

}  // namespace
