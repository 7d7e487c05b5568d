/*
 * Checks czyszczenie::oczysc, which returns a new string, and czyszczenie::oczyscWMiejscu, which
 * rewrites its argument, against shared rule tables. Fixed cases pin down the expected outputs,
 * and seeded random texts require both functions to agree. A plain byte-by-byte reference also
 * checks them: the first matching rule applies, otherwise the byte is copied. Only bytes before
 * koniec reach the output.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "readers/xml/czyszczenie_tekstu.h"

namespace {

using namespace std::string_view_literals;
using czyszczenie::Akcja;
using czyszczenie::Regula;

// Rule order matters because the first match wins. In these cases '\x01' in a pattern stands for
// any byte ("ns2:" is removed by "ns\x01:").
const Regula reguly[] = {
    {"\x96"sv, "-"sv},
    {" xmln"sv, ""sv, Akcja::doNawiasu},
    {"<![CD"sv, ""sv, Akcja::zamien, 9},
    {"ns\x01:"sv, ""sv},
    {"&quot\x01"sv, ""sv},
    {","sv, ""sv, Akcja::miedzyCyframi},
    {"&"sv, " "sv},
    {"\r\n"sv, ""sv},
};

TEST(CzyszczenieTekstu, RegulyIKoniec) {
    struct Przypadek {
        std::string wejscie;
        std::size_t koniec;
        std::string wynik;
    };
    // Cases "a&quot;" (koniec 2 gives "a") and "ab xmln>c" (koniec 3 gives "ab") show that a
    // pattern starting before koniec still matches bytes past it. The comma rule keeps ',' only
    // between digits: "1,5" stays, while "a,b", "1, " and " ,2" lose it.
    const Przypadek przypadki[] = {
        {"a\x96" "b", 3, "a-b"},
        {"<a xmlns=1 b=2>c", 16, "<a>c"},
        {"<![CDATA[x]]>", 13, "x]]>"},
        {"<ns2:a>", 7, "<a>"},
        {"1,5 a,b 1, ,2", 13, "1,5 ab 1 2"},
        {"a&b", 3, "a b"},
        {"abc", 2, "ab"},
        {"a&quot;", 2, "a"},
        {"ab xmln>c", 3, "ab"},
        // Tekst jest już w Windows-1250: reguły widzą każdy bajt, także litery C2..C5.
        {"\xC5&b\xB3", 4, "\xC5 b\xB3"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        EXPECT_EQ(czyszczenie::oczysc(p.wejscie, reguly, p.koniec), p.wynik);
        std::string wMiejscu = p.wejscie;
        czyszczenie::oczyscWMiejscu(wMiejscu, reguly, p.koniec);
        EXPECT_EQ(wMiejscu, p.wynik);
    }
}

// Czyszczenie w miejscu daje to samo co do nowego tekstu, dla dowolnych sklejeń wzorców i bajtów.
TEST(CzyszczenieTekstu, WMiejscuJakDoNowegoTekstu) {
    // Pieces include pattern fragments ("ns" apart from ":", lone "\r") and high bytes, so random
    // joins produce partial, split and overlapping matches.
    const std::string_view kawalki[] = {
        "\x96", " xmln", "<![CD", "ns", ":", "&quot", "&", ",", "1", "a", ">", "\r", "\n",
        "\xC3", "\xC5", "\xB3", "\xC2", "\xE2", " ", "\x01", "\x84", "\xF0\x9F", "\x80",
    };
    // A fixed seed makes any failure reproducible. 3000 texts of 0..39 pieces, with koniec drawn
    // from 0..size.
    std::mt19937 losowe(12345);
    for (int proba = 0; proba < 3000; ++proba) {
        std::string tekst;
        const int ile = static_cast<int>(losowe() % 40);
        for (int k = 0; k < ile; ++k) tekst += kawalki[losowe() % std::size(kawalki)];
        const std::size_t koniec = tekst.empty() ? 0 : losowe() % (tekst.size() + 1);
        const std::string nowy = czyszczenie::oczysc(tekst, reguly, koniec);
        std::string wMiejscu = tekst;
        czyszczenie::oczyscWMiejscu(wMiejscu, reguly, koniec);
        ASSERT_EQ(wMiejscu, nowy) << tekst;
        // Every replacement in reguly is no longer than its pattern, so the output cannot exceed
        // koniec.
        EXPECT_LE(nowy.size(), koniec);
    }
}

// Pole tekstu z encjami "&lt;" i "&gt;", które czyszczenie zostawia: '<' i '>' zamiast nich, reszta bez zmian
// (także niepełne encje i "&amp;").
TEST(CzyszczenieTekstu, TekstBezEncjiNawiasow) {
    // Only complete "&lt;" and "&gt;" are decoded. "&amp;lt;" stays, since its '&' starts "&amp;".
    EXPECT_EQ(czyszczenie::tekstBezEncjiNawiasow("A &lt; B &lt;&lt;C&gt;&gt; &l &lt &g &gt &amp;lt;"),
              "A < B <<C>> &l &lt &g &gt &amp;lt;");
    EXPECT_EQ(czyszczenie::tekstBezEncjiNawiasow(""), "");
}

// Zwykłe odcinki każdej długości (0..80) między zmianami, przesunięte o różne odległości w miejscu, i wzorce
// tuż przed końcem tekstu: wynik jak z prostego przejścia bajt po bajcie (pierwsza pasująca reguła, inaczej
// bajt bez zmian).
TEST(CzyszczenieTekstu, OdcinkiJakBajtPoBajcie) {
    // "&amp;" maps to itself and the '\x01' pattern uses a wildcard. Truncated prefixes in zmiany
    // ("tn", "&quo", "<![CDATA") must fall through to plain bytes.
    const Regula regulyZamiany[] = {
        {"tns:"sv, ""sv}, {"\r\n"sv, ""sv}, {"&amp;"sv, "&amp;"sv}, {"\""sv, ""sv},
        {"x\x01y"sv, "Z"sv}, {"&quot\x01"sv, ""sv}, {"<![CDATA["sv, "["sv},
    };
    const auto bajtPoBajcie = [&](const std::string& t) {
        std::string wynik;
        for (std::size_t i = 0; i < t.size();) {
            const Regula* trafiona = nullptr;
            for (const Regula& r : regulyZamiany) {
                // Checks the length first so the comparison never reads past the end; i < t.size()
                // keeps the subtraction from underflowing.
                bool pasuje = r.wzor.size() <= t.size() - i;
                for (std::size_t k = 0; pasuje && k < r.wzor.size(); ++k)
                    pasuje = r.wzor[k] == czyszczenie::DOWOLNY || r.wzor[k] == t[i + k];
                if (pasuje) {
                    trafiona = &r;
                    break;
                }
            }
            if (trafiona == nullptr) {
                wynik += t[i++];
                continue;
            }
            wynik += trafiona->zamiana;
            i += trafiona->wzor.size();
        }
        return wynik;
    };
    const std::string_view zmiany[] = {"tns:", "\r\n", "&amp;", "\"", "xqy", "tn", "\r", "x", "&quot;", "&quo", "&",
                                       "<![CDATA[", "<![CDATA"};
    std::mt19937 losowe(37);
    for (int proba = 0; proba < 3000; ++proba) {
        std::string tekst;
        const int ile = static_cast<int>(losowe() % 12);
        for (int k = 0; k < ile; ++k) {
            tekst += zmiany[losowe() % std::size(zmiany)];
            // Filler letters 'a'..'h' start no pattern, so runs of 0..80 bytes test copying plain
            // stretches of every length between changes.
            const std::size_t dlugosc = losowe() % 81;
            for (std::size_t j = 0; j < dlugosc; ++j) tekst += static_cast<char>('a' + losowe() % 8);
        }
        const std::string oczekiwany = bajtPoBajcie(tekst);
        ASSERT_EQ(czyszczenie::oczysc(tekst, regulyZamiany, tekst.size()), oczekiwany) << tekst;
        std::string wMiejscu = tekst;
        czyszczenie::oczyscWMiejscu(wMiejscu, regulyZamiany, wMiejscu.size());
        ASSERT_EQ(wMiejscu, oczekiwany) << tekst;
    }
}

}  // namespace
