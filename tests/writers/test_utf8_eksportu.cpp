// Przejście Windows-1250 -> UTF-8 eksportów bez strat i cięcie tekstu UTF-8 bez rozcinania znaku.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp1250.h"
#include "writers/wspolne/utf8_eksportu.h"

namespace {

TEST(Utf8Eksportu, ZnakiStrony1250) {
    struct Przypadek {
        std::string cp1250;
        const char* utf8;
    };
    const Przypadek przypadki[] = {
        {"A&B <x>", "A&B <x>"},                                            // ASCII bez zmian, także '&'
        {"Łódź Śląsk", "\xc5\x81\xc3\xb3" "d\xc5\xba \xc5\x9al\xc4\x85sk"},  // litery polskie
        {"\x96\x97", "\xe2\x80\x93\xe2\x80\x94"},                          // półpauza i pauza
        {"\x84\x94\x80\x99", "\xe2\x80\x9e\xe2\x80\x9d\xe2\x82\xac\xe2\x84\xa2"},  // „ ” € ™
        {"\xa1\xa2\xb2\xff", "\xcb\x87\xcb\x98\xcb\x9b\xcb\x99"},          // ˇ ˘ ˛ ˙
        {"\xa0\xbd", "\xc2\xa0\xcb\x9d"},                                  // twarda spacja, ˝
        {std::string("\x81\x83\x88\x90\x98", 5), "     "},               // bajty bez znaku
        {"", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(cp1250NaUtf8(p.cp1250), p.utf8) << p.cp1250;
    // Każdy bajt strony: wynik to poprawny UTF-8 o długości 1-3 bajtów.
    // Tekst z odcinkami ASCII i znakami spoza ASCII na przemian daje to samo co znaki osobno.
    std::string wszystkie, poZnaku;
    for (int b = 0; b < 256; ++b) {
        const std::string znak(1, static_cast<char>(b));
        const std::string u = cp1250NaUtf8(znak);
        ASSERT_GE(u.size(), 1u);
        ASSERT_LE(u.size(), 3u);
        wszystkie += znak + "ab" + znak;
        poZnaku += u + "ab" + u;
    }
    EXPECT_TRUE(cp1250NaUtf8(wszystkie) == poZnaku);
}

// Konto RaksSQL liczy znaki symbolu w Windows-1250: każdy bajt strony wraca z przejścia eksportu na siebie
// (bajty bez znaku były odstępem).
TEST(Utf8Eksportu, PowrotNaStrone1250) {
    for (int b = 1; b < 256; ++b) {
        const std::string znak(1, static_cast<char>(b));
        const bool bezZnaku = b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
        EXPECT_EQ(platforma::utf8NaCp1250(cp1250NaUtf8("a" + znak + "b")),
                  "a" + (bezZnaku ? std::string(" ") : znak) + "b")
            << b;
    }
}

TEST(Utf8Eksportu, CieciePoZnakach) {
    const std::string lodz = "\xc5\x81\xc3\xb3" "d\xc5\xba";  // Łódź: 2+2+1+2 bajty
    struct Przypadek {
        std::size_t maks;
        std::size_t dlugosc;
    };
    const Przypadek przypadki[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {5, 5}, {6, 5}, {7, 7}, {50, 7}};
    for (const auto& p : przypadki) EXPECT_EQ(przytnijUtf8(lodz, p.maks).size(), p.dlugosc) << p.maks;
    const std::string euro = "a\xe2\x82\xac";
    EXPECT_EQ(przytnijUtf8(euro, 3), "a");
    EXPECT_EQ(przytnijUtf8(euro, 4), euro);
}

}  // namespace
