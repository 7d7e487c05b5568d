#include "platform/szukanie_bajtow.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

struct ZestawBajtow {
    const char* opis;
    std::string specjalne;
    std::vector<szukanie::ZwykleBajty::Para> pary;
};

// Pozycja, na której przejście musi stanąć: bajt specjalny, a bajt pary tylko przed jednym ze swoich
// drugich bajtów albo na ostatnim miejscu przed końcem.
bool stop(const ZestawBajtow& z, const std::string& t, std::size_t i, std::size_t koniec) {
    if (z.specjalne.find(t[i]) == std::string::npos) return false;
    for (const szukanie::ZwykleBajty::Para& p : z.pary) {
        if (p.pierwszy != t[i]) continue;
        if (i + 1 >= koniec) return true;
        for (int k = 0; k < p.ileDrugich; ++k)
            if (t[i + 1] == p.drugie[k]) return true;
        return false;
    }
    return true;
}

}  // namespace

// Każdy początek i koniec losowych tekstów: pierwsze zatrzymanie takie jak bajt po bajcie, także przy
// zatrzymaniu w ostatnich bajtach (za blokiem 16 bajtów) i przy zestawach za dużych na bloki.
TEST(ZwykleBajty, ZatrzymanieJakBajtPoBajcie) {
    std::string wszystkieWysokie;
    for (int b = 0x80; b <= 0xFF; ++b) wszystkieWysokie += static_cast<char>(b);
    std::string wiele;  // 20 rozdzielonych bajtów: za dużo przedziałów na bloki
    for (char b = 'A'; b < 'A' + 40; b += 2) wiele += b;
    const ZestawBajtow zestawy[] = {
        {"pusty", "", {}},
        {"pojedyncze", ";\"&\n\x84\x94", {}},
        {"przedział", "\xC2\xC3\xC4\xC5", {}},
        {"wysokie", wszystkieWysokie, {}},
        {"pary", "; t<\r\xC5", {{' ', {'x', 'X'}, 2}, {'t', {'n'}, 1}, {'<', {'!'}, 1}, {'\r', {'\n'}, 1}}},
        {"wiele", wiele, {}},
        {"wiele z parą", wiele + " ", {{' ', {'x', 'y', 'z'}, 3}}},
        // Jak tabele czytników XML: bajty sterujące i spoza ASCII w bloku jednym porównaniem, siedem par.
        {"spoza ASCII i pary",
         "\n\"&;\x84\x94\xC3\xC4\xC5 tTnN\r\xE2",
         {{' ', {'x', 'X', 't'}, 3},
          {'t', {'n'}, 1},
          {'T', {'N'}, 1},
          {'n', {'s'}, 1},
          {'N', {'S'}, 1},
          {'\r', {'\n'}, 1},
          {'\xE2', {'\x80', '\x82'}, 2}}},
    };
    const std::string alfabet = std::string("abtnxX <!;\"&\r\n\x84\x94\xC5\x82\xFF") + wiele + "sSTN\t\x80\xE2\xC3";
    std::mt19937 los(37);
    for (const ZestawBajtow& z : zestawy) {
        std::array<bool, 256> specjalny{};
        for (char b : z.specjalne) specjalny[static_cast<unsigned char>(b)] = true;
        const szukanie::ZwykleBajty zwykle(specjalny, z.pary);
        for (int proba = 0; proba < 200; ++proba) {
            std::string t(static_cast<std::size_t>(los() % 70), '\0');
            // Część tekstów prawie bez bajtów specjalnych: długie przeskoki blokami.
            const bool rzadkie = proba % 2 == 0;
            for (char& c : t) c = rzadkie && los() % 8 != 0 ? 'a' : alfabet[los() % alfabet.size()];
            for (std::size_t koniec = 0; koniec <= t.size(); ++koniec) {
                for (std::size_t i = 0; i <= koniec; ++i) {
                    std::size_t oczekiwany = i;
                    while (oczekiwany < koniec && !stop(z, t, oczekiwany, koniec)) ++oczekiwany;
                    ASSERT_EQ(zwykle.pomin(t.data(), i, koniec), oczekiwany) << z.opis << " " << i << " " << koniec;
                }
                // Z pamięcią bloku: pytania o rosnące pozycje, jak w przejściu czyszczącym (od zatrzymania
                // albo kilka bajtów dalej, w tym samym bloku albo za nim).
                szukanie::ZwykleBajty::Blok blok;
                for (std::size_t i = 0; i <= koniec;) {
                    std::size_t oczekiwany = i;
                    while (oczekiwany < koniec && !stop(z, t, oczekiwany, koniec)) ++oczekiwany;
                    ASSERT_EQ(zwykle.pomin(t.data(), i, koniec, blok), oczekiwany)
                        << z.opis << " z blokiem " << i << " " << koniec;
                    i = oczekiwany + 1 + los() % 4;
                }
            }
        }
    }
}
