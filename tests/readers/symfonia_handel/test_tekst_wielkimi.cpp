#include "readers/symfonia_handel/tekst_wielkimi.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/tekst.h"

namespace {

// To samo co zawieraTekst dla fragmentów wielkimi literami, dla dowolnych tekstów (także z literami
// Windows-1250 spoza ASCII).
TEST(TekstWielkimi, JakZawieraTekst) {
    const char znaki[] = {'a', 'A', 'n', 'N', 'u', 'U', ' ', '=', '\xB9', '\xA5', '\xF3', '\xD3', 'z', 'Z'};
    const std::string fragmenty[] = {"ANULOWANY ", "ANA", "A", "AN", "ZA", "NU", "GOT"};
    std::mt19937 los(77);
    for (int proba = 0; proba < 20000; ++proba) {
        std::string tekst;
        const int dlugosc = static_cast<int>(los() % 80);  // także ponad 16 znaków okna
        for (int i = 0; i < dlugosc; ++i) tekst += znaki[los() % std::size(znaki)];
        for (const std::string& fragment : fragmenty)
            ASSERT_EQ(zawieraWielkimi(tekst, fragment), zawieraTekst(tekst, fragment)) << tekst << " / " << fragment;
    }
    EXPECT_TRUE(zawieraWielkimi("", ""));
    EXPECT_TRUE(zawieraWielkimi("x anulowany =1", "ANULOWANY "));
}

}  // namespace
