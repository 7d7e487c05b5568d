#include "model/znaczniki.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using Lista = std::vector<std::string>;

namespace {

// Widoki dają te same teksty co kopie i wskazują na sam tekst źródłowy.
void sprawdzWidoki(std::string_view pierwszy, const WidokiElementow& wszystkie, const std::string& tekst,
                   const std::string& oczekiwanyPierwszy, const Lista& oczekiwane) {
    EXPECT_EQ(pierwszy, oczekiwanyPierwszy) << tekst;
    EXPECT_EQ(Lista(wszystkie.begin(), wszystkie.end()), oczekiwane) << tekst;
    for (std::string_view w : wszystkie) {
        EXPECT_GE(w.data(), tekst.data()) << tekst;
        EXPECT_LE(w.data() + w.size(), tekst.data() + tekst.size()) << tekst;
    }
}

}  // namespace

TEST(Znaczniki, ZawartoscDokladna) {
    struct Przypadek {
        std::string tekst, pierwsza;
        Lista wszystkie;
    };
    const Przypadek przypadki[] = {
        {"<a><a>y</a></a>", "<a>y</a>", {"<a>y</a>"}},
        {"<a>1</a><a>2</a>", "1", {"1", "2"}},
        {"<b>1</b>", "", {}},
        // Otwarcie z atrybutami jest otwarciem: jego zamknięcie nie odcina dalszych elementów.
        {"<a x='1'>1</a>", "1", {"1"}},
        {"<a>1</a><a typ=\"FS\">2</a><a>3</a><a>4</a>", "1", {"1", "2", "3", "4"}},
        {"<a\tx='1'\n>1</a><a\r\n>2</a>", "1", {"1", "2"}},
        {"<a x='1'><a>w</a></a><a>3</a>", "<a>w</a>", {"<a>w</a>", "3"}},
        // Samozamknięte (z atrybutami albo bez) nic nie zmieniają; zamknięcie z odstępem przed '>' zamyka.
        {"<a/><a x='1'/><a x='/'>1</a ><a>2</a\n>", "1", {"1", "2"}},
        // Nie otwarcia i nie zamknięcia: dłuższa nazwa, coś innego niż odstęp za nazwą zamknięcia, brak '>'.
        {"<ab x='1'>1</ab><a>2</a x><a>3</a>", "", {}},
        {"<a>1</a><a x='1'", "1", {"1"}},
        {"<a>1</a><b><a>2</a></b>", "1", {"1", "2"}},
        {"</a><a>1</a>", "", {}},                       // zamknięcie przed otwarciem
        {"<a></a>", "", {""}},
        {"<a>niezamknięty", "", {}},
        {"<a>1</a><a>2", "1", {"1"}},
        {"<x-a>1</x-a><p:a>2</p:a>ba>", "", {}},
        {"<aa>1</aa><a>2</a>", "2", {"2"}},
        {"<a><!-- &amp; --></a>", "<!-- &amp; -->", {"<!-- &amp; -->"}},
        {"", "", {}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(pobierzZawartoscZnacznika("a", p.tekst), p.pierwsza) << p.tekst;
        EXPECT_EQ(pobierzZawartosciZnacznika("a", p.tekst), p.wszystkie) << p.tekst;
        sprawdzWidoki(widokZawartosciZnacznika("a", p.tekst), widokiZawartosciZnacznika("a", p.tekst), p.tekst,
                      p.pierwsza, p.wszystkie);
    }
}

TEST(Znaczniki, ZawartoscZAtrybutami) {
    struct Przypadek {
        std::string tekst, pierwsza;
        Lista wszystkie;
    };
    const Przypadek przypadki[] = {
        {"<LINE no='1'>A</LINE>", "A", {"A"}},
        {"<LINES><LINE>A</LINE></LINES>", "<LINE>A</LINE>", {"<LINE>A</LINE>"}},
        {"<LINE a='1'>A</LINE><LINE>B</LINE>", "A", {"A", "B"}},
        // Samozamknięty to pusty element: nie zostawia głębokości, więc nie połyka dalszych.
        {"<LINE/><LINE>A</LINE>", "", {"", "A"}},
        {"<LINE>A</LINE><LINE Height='0'/><LINE>B</LINE>", "A", {"A", "", "B"}},
        {"<LINE>A<LINE/>B</LINE>", "A<LINE/>B", {"A<LINE/>B"}},  // zagnieżdżony nie jest osobnym
        {"<LINE", "", {}},
        {"<LINE</LINE>", "", {}},
        // Znacznik kończy się na '>' poza wartościami atrybutów (dotąd '>' i "/>" w wartości kończyły go: treść
        // zaczynała się w wartości albo element stawał się pusty).
        {"<LINE x='>'>A</LINE>", "A", {"A"}},
        {"<LINE x=\"a/>\" y = 'b'>A</LINE><LINE z=\"/>\"/>", "A", {"A", ""}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(pobierzZawartoscZnacznikaZAtrybutami("LINE", p.tekst), p.pierwsza) << p.tekst;
        EXPECT_EQ(pobierzZawartosciZnacznikaZAtrybutami("LINE", p.tekst), p.wszystkie) << p.tekst;
        sprawdzWidoki(widokZawartosciZnacznikaZAtrybutami("LINE", p.tekst),
                      widokiZawartosciZnacznikaZAtrybutami("LINE", p.tekst), p.tekst, p.pierwsza, p.wszystkie);
    }
}

TEST(Znaczniki, TekstyMiedzy) {
    EXPECT_EQ(pobierzTekstyMiedzy("[", "]", "[a][b]c[]"), (Lista{"a", "b"}));
    EXPECT_EQ(pobierzTekstyMiedzy("<x>", "</x>", "<x>1<x>2</x>"), (Lista{"1<x>2", "2"}));
    EXPECT_EQ(pobierzTekstyMiedzy("[", "]", "[a"), Lista{});
    EXPECT_EQ(pobierzTekstyMiedzy("xmlns:", "=", "<r xmlns:tns=\"u\" xmlns:etd=\"v\">"), (Lista{"tns", "etd"}));
    EXPECT_EQ(pobierzTekstyMiedzy("[INFO]", "[NAGLOWEK]", "[INFO]\r\n\"EDI++\",0\r\n[NAGLOWEK]x[INFO]"),
              (Lista{"\r\n\"EDI++\",0\r\n"}));
    EXPECT_EQ(pobierzTekstyMiedzy("", "]", "a]"), Lista{});
}

TEST(Znaczniki, ZlosliweWejscieKonczySieLiniowo) {
    // Wiele otwarć bez '>' i wiele początków bez końca: jedno przejście, bez zawieszenia.
    const std::string otwarcia(2'000'000, '<');
    std::string bezNawiasow;
    for (int i = 0; i < 300'000; ++i) bezNawiasow += "<LINE";
    EXPECT_EQ(pobierzZawartoscZnacznikaZAtrybutami("LINE", bezNawiasow), "");
    EXPECT_TRUE(pobierzTekstyMiedzy("<", ">", otwarcia).empty());
    std::string niezamkniete;
    for (int i = 0; i < 300'000; ++i) niezamkniete += "<a>";
    EXPECT_TRUE(pobierzZawartosciZnacznika("a", niezamkniete).empty());
}

// Wiersze całego pliku: tablica widoków przeskakuje na duży blok (od 16 384 widoków) i dalej rośnie; każdy
// element na swoim miejscu, także tuż przy przeskoku i na końcu.
TEST(Znaczniki, WieleElementowWKolejnosci) {
    std::string tekst = "<r>";
    constexpr int LICZBA = 300000;
    for (int i = 0; i < LICZBA; ++i) tekst += "<w>" + std::to_string(i) + "</w><x>-</x>";
    tekst += "</r>";
    for (const WidokiElementow& widoki :
         {widokiZawartosciZnacznika("w", tekst), widokiZawartosciZnacznikaZAtrybutami("w", tekst)}) {
        ASSERT_EQ(widoki.size(), static_cast<std::size_t>(LICZBA));
        for (int i = 0; i < LICZBA; ++i) ASSERT_EQ(widoki[i], std::to_string(i));
    }
}
