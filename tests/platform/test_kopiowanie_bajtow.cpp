#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kopiowanie_bajtow.h"

// Każda długość każdej gałęzi (słowa 4 i 8 bajtów, bloki 16, memmove ponad 64) osobno i w miejscu, z celem
// przed źródłem (przesuwanie tekstu w lewo): wynik jak memmove, bajty poza [0, n) celu nietknięte.
TEST(KopiowanieBajtow, KopiaWPrzodJakMemmove) {
    std::string wzor(200, '\0');
    for (std::size_t i = 0; i < wzor.size(); ++i) wzor[i] = static_cast<char>('A' + i % 53);
    for (std::size_t n = 0; n <= 80; ++n) {
        for (std::size_t przesuniecie = 0; przesuniecie <= 20; ++przesuniecie) {
            SCOPED_TRACE("n=" + std::to_string(n) + " przesuniecie=" + std::to_string(przesuniecie));
            std::string wMiejscu = wzor, oczekiwany = wzor;
            kopiowanie::kopiujWPrzod(wMiejscu.data() + 10, wMiejscu.data() + 10 + przesuniecie, n);
            std::memmove(oczekiwany.data() + 10, oczekiwany.data() + 10 + przesuniecie, n);
            EXPECT_EQ(wMiejscu, oczekiwany);
        }
        std::string cel(100, '#');
        kopiowanie::kopiujWPrzod(cel.data() + 5, wzor.data(), n);
        EXPECT_EQ(cel.substr(0, 5), "#####");
        EXPECT_EQ(cel.substr(5, n), wzor.substr(0, n));
        EXPECT_EQ(cel.substr(5 + n), std::string(95 - n, '#'));
    }
}
