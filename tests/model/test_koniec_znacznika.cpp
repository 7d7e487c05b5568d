#include "model/koniec_znacznika.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// Otwarcie i zamknięcie elementu szukane gramatyką: każdy przypadek obok sąsiada, który tym elementem nie jest.
TEST(ZnacznikElementu, OtwarcieIZamkniecieGramatykaXml) {
    struct Przypadek {
        const char* tekst;
        const char* znacznik;
        std::size_t pozycja;  // npos: nie ma
        std::size_t za;
    };
    constexpr std::size_t BRAK = std::string_view::npos;
    const Przypadek przypadki[] = {
        {"<a><Deklaracja>x", "<Deklaracja", 3, 15},
        {"<a><Deklaracja >x", "<Deklaracja", 3, 16},
        {"<a><Deklaracja a='>'>x", "<Deklaracja", 3, 21},
        {"<a><Deklaracja\r\n a=\"/>\">x", "<Deklaracja", 3, 24},
        {"<METADANE x='1'>", "<METADANE", 0, 16},
        {"<a><DeklaracjaX>x", "<Deklaracja", BRAK, 0},
        {"<a><Deklaracja/>x", "<Deklaracja", BRAK, 0},
        {"<a><Deklaracja x='1' />x", "<Deklaracja", BRAK, 0},
        // Samozamknięty, potem właściwy; nazwa w wartości samozamkniętego nie jest otwarciem.
        {"<Deklaracja/><Deklaracja>", "<Deklaracja", 13, 25},
        {"<Deklaracja a='<Deklaracja>'/>x", "<Deklaracja", BRAK, 0},
        {"<Deklaracja a='<Deklaracja>'/><Deklaracja>", "<Deklaracja", 30, 42},
        // Otwarcie bez końca: reszta tekstu należy do niego.
        {"<Deklaracja a='x <Deklaracja>", "<Deklaracja", BRAK, 0},
        {"x</Deklaracja>", "</Deklaracja", 1, 14},
        {"x</Deklaracja \r\n>", "</Deklaracja", 1, 17},
        {"x</DeklaracjaX></Deklaracja>", "</Deklaracja", 15, 28},
        {"x</Deklaracja x>", "</Deklaracja", BRAK, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        std::size_t za = 0;
        EXPECT_EQ(znacznikElementu(p.tekst, p.znacznik, 0, za), p.pozycja);
        if (p.pozycja != BRAK) {
            EXPECT_EQ(za, p.za);
        }
    }
}

// Wiele samozamkniętych otwarć tej nazwy przed jednym końcem: każdy bajt oglądany raz.
TEST(ZnacznikElementu, WrogieWejsciaLiniowo) {
    std::string samozamkniete = "<JPK>";
    for (int i = 0; i < 200000; ++i) samozamkniete += "<Deklaracja ";
    samozamkniete += "/></JPK>";
    std::string bezKonca = "<JPK>";
    for (int i = 0; i < 200000; ++i) bezKonca += "<Deklaracja a='";
    const auto start = std::chrono::steady_clock::now();
    std::size_t za = 0;
    EXPECT_EQ(znacznikElementu(samozamkniete, "<Deklaracja", 0, za), std::string_view::npos);
    EXPECT_EQ(znacznikElementu(samozamkniete + "<Deklaracja>", "<Deklaracja", 0, za), samozamkniete.size());
    EXPECT_EQ(znacznikElementu(bezKonca, "<Deklaracja", 0, za), std::string_view::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
