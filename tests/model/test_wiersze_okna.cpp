// Okno z wykazem z danych na ekranie 1024 × 768: wiersze zawijane co 50 znaków, najwyżej 40, reszta liczona.
#include "model/wiersze_okna.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WierszeOkna, WierszeZawijaneCo50Znakow) {
    struct Przypadek {
        std::string tekst;
        std::size_t wierszy;
    };
    const Przypadek przypadki[] = {
        {"", 1},
        {std::string(50, 'a'), 1},
        {std::string(51, 'a'), 2},
        {std::string(150, 'a'), 3},
        {"a\r\nb", 2},
        {"a\r\n\r\nb", 3},
        {"a\rb\nc", 3},
        {"a\n\rb", 3},  // LF, potem CR: dwa końce wiersza
        {"a\r\n", 2},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\nb", 3},  // 60 znaków
    };
    for (const auto& p : przypadki) EXPECT_EQ(wierszeWOknie(p.tekst), p.wierszy) << p.tekst;
}

TEST(WierszeOkna, PozycjeDoCzterdziestuWierszyPotemLiczba) {
    const std::string wstep = "Wstęp:";
    const std::string koniec = "\r\n\r\nKoniec.";  // pusty wiersz i "Koniec.": 2 wiersze
    // Wszystkie się mieszczą: bez wiersza "i inne".
    EXPECT_EQ(tekstOknaZWykazem(wstep, {"a", "b"}, koniec), "Wstęp:\r\na\r\nb\r\n\r\nKoniec.");
    EXPECT_EQ(tekstOknaZWykazem(wstep, {}, koniec), "Wstęp:\r\n\r\nKoniec.");

    // Pozycje po jednym wierszu: wstęp 1, pozycje, zakończenie 2, więc 37 pozycji bez "i inne" albo 36 z nim.
    std::vector<std::string> pozycje;
    for (int i = 0; i < 37; ++i) pozycje.push_back("p" + std::to_string(i));
    std::string tekst = tekstOknaZWykazem(wstep, pozycje, koniec);
    EXPECT_EQ(wierszeWOknie(tekst), 40u);
    EXPECT_NE(tekst.find("\r\np36\r\n\r\nKoniec."), std::string::npos);
    pozycje.push_back("p37");
    tekst = tekstOknaZWykazem(wstep, pozycje, koniec);
    EXPECT_EQ(wierszeWOknie(tekst), 40u);
    EXPECT_NE(tekst.find("\r\np35\r\ni inne: 2\r\n\r\nKoniec."), std::string::npos) << tekst;

    // Długie pozycje liczą się zawinięte (120 znaków to 3 wiersze): 1 + 12 × 3 + 1 + 2 = 40, reszta liczona.
    const std::string dluga(120, 'x');
    tekst = tekstOknaZWykazem(wstep, std::vector<std::string>(20, dluga), koniec);
    EXPECT_EQ(wierszeWOknie(tekst), 40u);
    const std::string zakonczenie = "\r\ni inne: 8\r\n\r\nKoniec.";
    EXPECT_EQ(tekst.substr(tekst.size() - zakonczenie.size() - dluga.size()), dluga + zakonczenie);

    // Pierwsza pozycja za długa: kolejność zostaje, krótsze dalsze nie wskakują przed nią.
    EXPECT_EQ(tekstOknaZWykazem(wstep, {std::string(5000, 'x'), "b"}, koniec),
              "Wstęp:\r\ni inne: 2\r\n\r\nKoniec.");
}
