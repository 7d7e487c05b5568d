#include "readers/symfonia_handel/bloki_tekstu.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Lista = std::vector<std::string_view>;

TEST(BlokiTekstu, TresciBlokowONazwie) {
    struct Przypadek {
        std::string tekst;
        Lista bloki;
    };
    const Przypadek przypadki[] = {
        {"A{1}A{2}", {"1", "2"}},
        {"A{x{y}z}B{q}A{}", {"x{y}z", ""}},
        {"A{ A{w} }", {" A{w} "}},  // blok tej nazwy w środku wziętego nie wraca osobno
        {"XA{1}", {"1"}},           // dłuższa nazwa kończąca się nazwą też pasuje
        {"A {1}a{2}", {}},
        {"A{niezamknięty", {}},
        {"A{ A{w} ", {"w"}},        // niezamknięty zewnętrzny: szukanie od znaku za nim
        {"A{ A{ A{w} } ", {" A{w} "}},
        {"}}A{1}}{A{2", {"1"}},
        {"A{{}", {}},
        {"", {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(pobierzBloki(p.tekst, "A"), p.bloki);
    }
    EXPECT_EQ(pobierzBloki("Pozycja dokumentu{1}Pozycja{2}", "Pozycja dokumentu"), (Lista{"1"}));
}

// Dowolne teksty dłuższe od 16 bajtów (klamry w różnych miejscach okien): to samo co szukanie każdego bloku
// wprost, znacznik po znaczniku.
TEST(BlokiTekstu, JakSzukanieWprost) {
    const auto wprost = [](std::string_view tekst) {
        Lista bloki;
        std::size_t szukajOd = 0;
        for (std::size_t p = tekst.find("AB{"); p != std::string_view::npos; p = tekst.find("AB{", szukajOd)) {
            const std::size_t klamra = p + 2;
            const std::size_t zamkniecie = zamkniecieBloku(tekst, klamra);
            if (zamkniecie == std::string_view::npos) {
                szukajOd = p + 1;
                continue;
            }
            bloki.push_back(tekst.substr(klamra + 1, zamkniecie - klamra - 1));
            szukajOd = zamkniecie + 1;
        }
        return bloki;
    };
    const char znaki[] = {'A', 'B', '{', '}', 'x', ' ', '\n', 'A', 'B', '{'};
    std::mt19937 los(3);
    for (int proba = 0; proba < 20000; ++proba) {
        std::string tekst;
        const int dlugosc = static_cast<int>(los() % 90);
        for (int i = 0; i < dlugosc; ++i) tekst += znaki[los() % std::size(znaki)];
        ASSERT_EQ(pobierzBloki(tekst, "AB"), wprost(tekst)) << tekst;
        // Dwie i cztery nazwy jednym przejściem (także nazwa kończąca drugą): jak każda osobno.
        const auto dwie = pobierzBloki(tekst, std::array<std::string_view, 2>{"AB", "B"});
        ASSERT_EQ(dwie[0], pobierzBloki(tekst, "AB")) << tekst;
        ASSERT_EQ(dwie[1], pobierzBloki(tekst, "B")) << tekst;
        const auto cztery = pobierzBloki(tekst, std::array<std::string_view, 4>{"B", "x", "AB", "xAB"});
        ASSERT_EQ(cztery[0], dwie[1]) << tekst;
        ASSERT_EQ(cztery[1], pobierzBloki(tekst, "x")) << tekst;
        ASSERT_EQ(cztery[2], dwie[0]) << tekst;
        ASSERT_EQ(cztery[3], pobierzBloki(tekst, "xAB")) << tekst;
    }
}

TEST(BlokiTekstu, ZamkniecieZZagniezdzeniami) {
    EXPECT_EQ(zamkniecieBloku("x{a{b}c}d", 1), 7u);
    EXPECT_EQ(zamkniecieBloku("x{a{b}c", 1), std::string_view::npos);
    EXPECT_EQ(zamkniecieBloku("{}", 0), 1u);
}

// Wiele niezamkniętych znaczników (każdy z zagnieżdżonym zamkniętym blokiem): czas liniowy, wynik jak
// przy szukaniu od każdego znacznika osobno.
TEST(BlokiTekstu, NiezamknieteZnacznikiLiniowo) {
    std::string tekst;
    for (int i = 0; i < 200000; ++i) tekst += "Dokument{";
    tekst += "Dokument{x}";
    const auto start = std::chrono::steady_clock::now();
    const Lista bloki = pobierzBloki(tekst, "Dokument");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(bloki, (Lista{"x"}));

    std::string klamry(1000000, '{');
    klamry += "Dokument{y}";
    EXPECT_EQ(pobierzBloki(klamry, "Dokument"), (Lista{"y"}));
}

}  // namespace
