#include "readers/wspolne/wiersze_csv.h"

#include <gtest/gtest.h>

#include <vector>

#include "readers/wspolne/pola_wiersza.h"

namespace {

TEST(WierszeCsv, SeparatorPrzecinekTylkoGdyPrzewaza) {
    EXPECT_FALSE(czySeparatorPrzecinek(""));
    EXPECT_FALSE(czySeparatorPrzecinek("a,b;c"));
    EXPECT_FALSE(czySeparatorPrzecinek("a;b;c,d"));
    EXPECT_TRUE(czySeparatorPrzecinek("a,b,c;d"));
}

TEST(WierszeCsv, LinieDoLfOstatniaBezLf) {
    const std::string tekst = "ab\n\ncd\r\nef";
    std::vector<std::string> linie;
    std::size_t pozycja = 0;
    std::string_view linia;
    while (nastepnaLinia(tekst, pozycja, linia)) linie.emplace_back(linia);
    EXPECT_EQ(linie, (std::vector<std::string>{"ab", "", "cd\r", "ef"}));
    pozycja = 0;
    EXPECT_FALSE(nastepnaLinia("", pozycja, linia));
}

// Podział wiersza w parze cudzysłowów nie kończy linii; cudzysłów bez pary dalej w tekście nie otwiera pola.
TEST(WierszeCsv, LinieZPolamiPrzezPodzialWiersza) {
    struct Przypadek {
        std::string tekst;
        std::vector<std::string> linie;
    };
    const Przypadek przypadki[] = {
        {"a;\"Długa 5\nlok. 2\";c\nd;e", {"a;\"Długa 5\nlok. 2\";c", "d;e"}},
        {"\"x\"\"\n\"\"y\"\nz", {"\"x\"\"\n\"\"y\"", "z"}},  // "" w polu: para zamyka i otwiera
        {"a;\"b\nc;d\ne", {"a;\"b", "c;d", "e"}},                // jedyny cudzysłów: zwykły znak
        {"\"a\nb\"", {"\"a\nb\""}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"\"\"\n\"", {"\"\"", "\""}},
    };
    for (const auto& p : przypadki) {
        std::vector<std::string> linie;
        std::size_t pozycja = 0;
        std::string_view linia;
        while (nastepnaLiniaCsv(p.tekst, p.tekst.rfind('"'), pozycja, linia)) linie.emplace_back(linia);
        EXPECT_EQ(linie, p.linie) << p.tekst;
    }
}

TEST(WierszeCsv, PolaWCudzyslowach) {
    struct Przypadek {
        std::string linia;
        char zamiennik;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"x,\"Alfa, Beta; taxi\",12", '.', "x,Alfa. Beta. taxi,12"},
        {"x;\"A;B\";\"1,50\"", ' ', "x;A B;1.50"},
        {"\"a\rb\",c", '.', "a b,c"},
        // Cudzysłów bez pary kończy szukanie; znika jak każdy inny.
        {"\"a,b\",\"c,d", '.', "a.b,c,d"},
        {"bez,cudzyslowow", '.', "bez,cudzyslowow"},
        {std::string("a,b\0\0", 5), '.', "a,b"},
    };
    for (auto p : przypadki) {
        przygotujLinieCsv(p.linia, p.zamiennik);
        EXPECT_EQ(p.linia, p.wynik);
    }
}

TEST(WierszeCsv, LiniaCalaWCudzyslowie) {
    struct Przypadek {
        std::string linia;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"\"Jan,\"\"Alfa, Beta\"\",10\"\"\"", "Jan,\"Alfa, Beta\",10\""},
        {"\"a,b\",\"c\"", "\"a,b\",\"c\""},  // koniec to jeden cudzysłów: bez zmian
        {"a,\"b\"\"\"", "a,\"b\"\"\""},      // pierwszy znak nie jest cudzysłowem
    };
    for (auto p : przypadki) {
        rozwinLinieWCudzyslowie(p.linia);
        EXPECT_EQ(p.linia, p.wynik);
    }
}

TEST(WierszeCsv, PolaWierszaJakPoleZaOstatnimSeparatorem) {
    const PolaWiersza abc("a;b;c", ';');
    EXPECT_EQ(abc.pole(0), "a");
    EXPECT_EQ(abc.pole(1), "b");
    EXPECT_EQ(abc.pole(2), "c");
    EXPECT_EQ(abc.pole(7), "c");
    EXPECT_EQ(abc.poleKolumny(-1), "");
    const PolaWiersza pusteNaKoncu("a;b;", ';');
    EXPECT_EQ(pusteNaKoncu.pole(2), "");
    EXPECT_EQ(pusteNaKoncu.pole(3), "");
    const PolaWiersza bezSeparatora("abc", ',');
    EXPECT_EQ(bezSeparatora.pole(0), "abc");
    EXPECT_EQ(bezSeparatora.pole(5), "abc");
    const PolaWiersza przecinki("a,,b;c", ',');
    EXPECT_EQ(przecinki.pole(1), "");
    EXPECT_EQ(przecinki.pole(2), "b;c");
}

// Wiersz krótszy niż nagłówek: brakujące pola są puste, nie powtarzają ostatniego pola.
TEST(WierszeCsv, PolaWierszaBrakujacePuste) {
    const PolaWiersza krotki("a;12,50", ';', true);
    EXPECT_EQ(krotki.pole(0), "a");
    EXPECT_EQ(krotki.pole(1), "12,50");
    EXPECT_EQ(krotki.pole(2), "");
    EXPECT_EQ(krotki.pole(40), "");
    EXPECT_EQ(krotki.poleKolumny(-1), "");
    EXPECT_EQ(PolaWiersza("abc", ';', true).pole(1), "");
}

}  // namespace
