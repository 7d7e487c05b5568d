#include "readers/subiekt/sekcja_epp.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Pola całego tekstu sekcji (także dłuższej niż 16 bajtów, z przecinkami na granicach okien i na końcu):
// pole n to tekst między przecinkami n-1 i n, numer za ostatnim daje ostatnie pole.
TEST(SekcjaEpp, PolaJakPodzialNaPrzecinkach) {
    const char znaki[] = {',', ',', 'a', 'b', ' ', '\n', '"', '1'};
    std::mt19937 los(21);
    for (int proba = 0; proba < 5000; ++proba) {
        std::string tekst;
        const int dlugosc = static_cast<int>(los() % 80);
        for (int i = 0; i < dlugosc; ++i) tekst += znaki[los() % std::size(znaki)];
        std::vector<std::string> pola(1);
        for (char z : tekst) {
            if (z == ',')
                pola.emplace_back();
            else
                pola.back() += z;
        }
        const SekcjaEpp sekcja(tekst);
        for (unsigned n = 0; n < pola.size() + 3; ++n)
            ASSERT_EQ(sekcja.pole(n), pola[std::min<std::size_t>(n, pola.size() - 1)]) << tekst << " / " << n;
    }
}

}  // namespace
