// Pamięć wyników pod kluczami: każdy klucz ma swój wynik także na przemian z innymi i po wyczyszczeniu pełnej;
// klucz to treść tekstu, podana jako std::string (eksporty) albo widok na tekst pliku (czytniki).
#include "model/pamiec_kluczy.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(PamiecKluczy, WynikKazdegoKluczaNaPrzemianIPoWyczyszczeniu) {
    PamiecKluczy<std::string, 3> pamiec;
    int obliczen = 0;
    std::string klucz;  // jeden obiekt: zmienia się treść, nie adres
    const auto wynik = [&] {
        return pamiec(klucz, [&](const std::string& k) {
            ++obliczen;
            return "<" + k + ">";
        });
    };
    struct Krok {
        const char* klucz;
        int obliczen;
    };
    const std::vector<Krok> kroki = {
        {"A", 1}, {"B", 2}, {"A", 2}, {"B", 2}, {"", 3}, {"A", 3},  // na przemian, także pusty klucz
        {"C", 4},                                                   // czwarty: pamięć od pustej
        {"C", 4}, {"A", 5}, {"B", 6}, {"C", 6}, {"A", 6},
    };
    for (const Krok& k : kroki) {
        klucz = k.klucz;
        EXPECT_EQ(wynik(), std::string("<") + k.klucz + ">") << k.klucz;
        EXPECT_EQ(obliczen, k.obliczen) << k.klucz;
    }
}

// Widok na środek tekstu pliku: klucz to tylko jego bajty (nie reszta tekstu ani adres), ten sam wynik co dla
// tej samej treści podanej jako std::string; obliczenie dostaje treść klucza.
TEST(PamiecKluczy, WidokITekstTejSamejTresciToJedenKlucz) {
    PamiecKluczy<std::size_t> pamiec;
    std::vector<std::string> policzone;
    const auto dlugosc = [&](std::string_view k) {
        policzone.emplace_back(k);
        return k.size();
    };
    const std::string plik = "<Nazwa>APTEKA</Nazwa><Nazwa>APTEKA NOWA</Nazwa>";
    const std::string_view widok = std::string_view(plik).substr(7, 6);
    const std::string_view dluzszy = std::string_view(plik).substr(28, 11);
    EXPECT_EQ(pamiec(widok, dlugosc), 6u);
    EXPECT_EQ(pamiec(std::string("APTEKA"), dlugosc), 6u);
    EXPECT_EQ(pamiec(dluzszy, dlugosc), 11u);
    EXPECT_EQ(pamiec(dluzszy.substr(0, 6), dlugosc), 6u);
    EXPECT_EQ(pamiec(std::string_view("APTEKA\0", 7), dlugosc), 7u);  // bajt zero należy do klucza
    EXPECT_EQ(policzone, (std::vector<std::string>{"APTEKA", "APTEKA NOWA", std::string("APTEKA\0", 7)}));
}

}  // namespace
