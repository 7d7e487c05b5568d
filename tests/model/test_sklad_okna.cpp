// Tekst okna złożony z danych mieści się na ekranie: 40 wierszy po 50 znaków. Stałe części zostają, listy tracą
// pozycje od końca (najpierw najdłuższa z tych, które tracą pierwsze), a za wymienionymi stoi liczba pozostałych.
#include "model/sklad_okna.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WierszyNaEkranie, KazdyWierszLamanyCo50Znakow) {
    struct Przypadek {
        std::string tekst;
        std::size_t wierszy;
    };
    const Przypadek przypadki[] = {
        {"", 1},
        {"a", 1},
        {std::string(50, 'a'), 1},
        {std::string(51, 'a'), 2},
        {std::string(150, 'a'), 3},
        {"a\r\nb", 2},
        {"a\r\n", 2},            // pusty wiersz za ostatnim końcem wiersza też zajmuje miejsce
        {"a\r\n\r\nb", 3},
        {"a\nb", 2},             // sam LF też kończy wiersz
        {"a\rb", 2},             // i samo CR
        {"a\n\rb", 3},          // LF CR to dwa końce
        {std::string(51, 'a').append("\r\n").append(100, 'b'), 4},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(wierszyNaEkranie(p.tekst), p.wierszy) << p.tekst;
}

TEST(SkladOkna, BezZmianGdySieMiesci) {
    SkladOkna okno;
    okno.tekst("Wstęp.");
    okno.lista({.przedLiczba = "\r\n   i inne: ", .juzPominietych = 2});
    okno.pozycja("\r\n   A");
    okno.pozycja("\r\n   B");
    okno.tekst("\r\nKoniec.");
    EXPECT_EQ(okno.zloz(), "Wstęp.\r\n   A\r\n   B\r\n   i inne: 2\r\nKoniec.");
}

// Dwie listy po 30 pozycji: najpierw traci pozycje ta, której pozycje zajmują więcej wierszy, potem obie po
// kolei; stałe części zostają, a liczba pominiętych obejmuje wagi pozycji.
TEST(SkladOkna, ListyTracaPozycjeOdKoncaAzSieZmiesci) {
    SkladOkna okno;
    okno.tekst("Wstęp");
    okno.lista({.przedLiczba = "\r\n   i inne krótkie: "});
    for (int i = 0; i < 30; ++i) okno.pozycja("\r\n   k" + std::to_string(i));
    okno.tekst("\r\nŚrodek");
    okno.lista({.przedLiczba = "\r\n   i inne długie: ", .poLiczbie = " (razem)"});
    for (int i = 0; i < 30; ++i) okno.pozycja("\r\n   " + std::string(60, 'd') + std::to_string(i), 2);
    okno.tekst("\r\nKoniec");
    const std::string tekst = okno.zloz();
    EXPECT_LE(wierszyNaEkranie(tekst), WIERSZY_NA_EKRANIE);
    EXPECT_EQ(tekst.substr(0, 5), "Wstęp");
    EXPECT_NE(tekst.find("\r\nŚrodek"), std::string::npos);
    EXPECT_EQ(tekst.substr(tekst.size() - 8), "\r\nKoniec");
    // Długie pozycje zajmują po dwa wiersze, krótkie po jednym: długich zostaje mniej.
    const auto wymienione = [&](const std::string& przedrostek) {
        std::size_t n = 0;
        for (std::size_t p = tekst.find(przedrostek); p != std::string::npos; p = tekst.find(przedrostek, p + 1)) ++n;
        return n;
    };
    const std::size_t krotkich = wymienione("\r\n   k"), dlugich = wymienione("\r\n   dd");
    EXPECT_GT(krotkich, dlugich);
    EXPECT_NE(tekst.find("\r\n   i inne krótkie: " + std::to_string(30 - krotkich) + "\r\nŚrodek"), std::string::npos)
        << tekst;
    EXPECT_NE(tekst.find("\r\n   i inne długie: " + std::to_string(2 * (30 - dlugich)) + " (razem)\r\nKoniec"),
              std::string::npos)
        << tekst;
}

// Lista o większej kolejności traci pozycje dopiero wtedy, gdy pozostałe nie mają już czego stracić; lista, której
// okno nie wymienia żadnej pozycji, ma tekst bez pozycji (bez przecinka przed "i inne").
TEST(SkladOkna, KolejnoscITekstBezPozycji) {
    SkladOkna okno;
    okno.lista({.przedLiczba = "\r\n- i inne rodzaje: ", .poLiczbie = "", .kolejnosc = 1});
    for (int i = 0; i < 38; ++i) okno.pozycja("\r\n- rodzaj " + std::to_string(i));
    okno.tekst("\r\nNumery: ");
    okno.lista({.przedLiczba = ", i inne", .zLiczba = false, .bezPozycji = "i inne"});
    for (int i = 0; i < 20; ++i) okno.pozycja((i ? ", " : "") + std::string(40, 'n'));
    const std::string tekst = okno.zloz();
    EXPECT_LE(wierszyNaEkranie(tekst), WIERSZY_NA_EKRANIE);
    EXPECT_NE(tekst.find("\r\n- rodzaj 37\r\nNumery: i inne"), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find("i inne rodzaje"), std::string::npos);
}

// Okno z jednym wykazem pozycji po kolei (okno porównania kontrahentów).
TEST(SkladOkna, WykazDoCzterdziestuWierszyPotemLiczba) {
    const std::string wstep = "Wstęp:";
    const std::string koniec = "\r\n\r\nKoniec.";  // pusty wiersz i "Koniec.": 2 wiersze
    // Wszystkie się mieszczą: bez wiersza "i inne".
    EXPECT_EQ(tekstOknaZWykazem(wstep, {"a", "b"}, koniec), "Wstęp:\r\na\r\nb\r\n\r\nKoniec.");
    EXPECT_EQ(tekstOknaZWykazem(wstep, {}, koniec), "Wstęp:\r\n\r\nKoniec.");

    // Pozycje po jednym wierszu: wstęp 1, pozycje, zakończenie 2, więc 37 pozycji bez "i inne" albo 36 z nim.
    std::vector<std::string> pozycje;
    for (int i = 0; i < 37; ++i) pozycje.push_back("p" + std::to_string(i));
    std::string tekst = tekstOknaZWykazem(wstep, pozycje, koniec);
    EXPECT_EQ(wierszyNaEkranie(tekst), 40u);
    EXPECT_NE(tekst.find("\r\np36\r\n\r\nKoniec."), std::string::npos);
    pozycje.push_back("p37");
    tekst = tekstOknaZWykazem(wstep, pozycje, koniec);
    EXPECT_EQ(wierszyNaEkranie(tekst), 40u);
    EXPECT_NE(tekst.find("\r\np35\r\ni inne: 2\r\n\r\nKoniec."), std::string::npos) << tekst;

    // Długie pozycje liczą się zawinięte (120 znaków to 3 wiersze): 1 + 12 × 3 + 1 + 2 = 40, reszta liczona.
    const std::string dluga(120, 'x');
    tekst = tekstOknaZWykazem(wstep, std::vector<std::string>(20, dluga), koniec);
    EXPECT_EQ(wierszyNaEkranie(tekst), 40u);
    const std::string zakonczenie = "\r\ni inne: 8\r\n\r\nKoniec.";
    EXPECT_EQ(tekst.substr(tekst.size() - zakonczenie.size() - dluga.size()), dluga + zakonczenie);

    // Pierwsza pozycja za długa: kolejność zostaje, krótsze dalsze nie wskakują przed nią.
    EXPECT_EQ(tekstOknaZWykazem(wstep, {std::string(5000, 'x'), "b"}, koniec),
              "Wstęp:\r\ni inne: 2\r\n\r\nKoniec.");
}

}  // namespace
