// Przełącznik ustawień: włączony tylko przy wartości dokładnie "1".
#include <gtest/gtest.h>

#include <string>

#include "settings/c4_exp_ustawienia.h"

namespace {

// Only the exact one-character string "1" counts as on; spaces, CR, leading zeros, words, the
// letter l and an embedded NUL all count as off.
TEST(Przelacznik, WlaczonyTylkoPrzyDokladnieJedynce) {
    struct Przypadek {
        std::string wartosc;
        bool wlaczony;
    };
    const Przypadek przypadki[] = {
        {"1", true},     {"", false},     {"0", false},   {" 1", false},  {"1 ", false},
        {"01", false},   {"11", false},   {"true", false}, {"TAK", false}, {"1\r", false},
        {std::string("1\0", 2), false},   {"l", false},
    };
    // The NUL case needs an explicit length of 2, and the brackets in the message make trailing
    // whitespace visible.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(przelacznikWlaczony(p.wartosc), p.wlaczony) << "[" << p.wartosc << "]";
}

}  // namespace
