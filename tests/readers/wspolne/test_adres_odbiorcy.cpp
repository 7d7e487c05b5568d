#include "readers/wspolne/adres_odbiorcy.h"

#include <gtest/gtest.h>

#include "model/dokument.h"

namespace {

TEST(AdresOdbiorcy, RozdzielenieNaPola) {
    struct Przypadek {
        std::string adres;
        std::string ulica, budynek, lokal, kod, miasto;
    };
    const Przypadek przypadki[] = {
        {"Długa 5/12 00-950 Warszawa", "Długa", "5", "12", "00-950", "Warszawa"},
        {"  Długa 5/12, 00-950 Warszawa ", "Długa", "5", "12", "00-950", "Warszawa"},
        // "ul." usunięte na końcu, bez ponownego przycięcia.
        {"ul. Długa 5, 00-950 Warszawa", " Długa", "5", "", "00-950", "Warszawa"},
        {"UL. Długa 5, 00-950 Warszawa", "Długa", "5", "", "00-950", "Warszawa"},
        {"Rynek, 31-042 Kraków", "", "Rynek", "", "31-042", "Kraków"},
        {"Rynek", "Rynek", "", "", "", ""},
        {"ul. Rynek", " Rynek", "", "", "", ""},
        {"", "", "", "", "", ""},
        // Kod na samym początku: przecinek nie jest wstawiany.
        {" 00-950 Warszawa", "00-950 Warszawa", "", "", "", ""},
        // Mniej niż pięć cyfr kodu zostaje jak jest; '/' na końcu numeru nie wydziela lokalu.
        {"Polna 3/, 123 Gdańsk", "Polna", "3/", "", "123", "Gdańsk"},
        {"Polna 3/4/5, 12-345-67 Gdańsk", "Polna", "3", "45", "12-345", "- Gdańsk"},
        {"Polna  7   a,  Gdańsk", "Polna", "7 a", "", "", "Gdańsk"},
        {"Polna 7,", "Polna", "7", "", "", ""},
        {",", "", "", "", "", ""},
    };
    for (const auto& p : przypadki) {
        Dokument d;
        rozdzielAdresOdbiorcy(p.adres, d);
        EXPECT_EQ(d.ulicaKontrahenta, p.ulica) << p.adres;
        EXPECT_EQ(d.nrBudynkuKontrahenta, p.budynek) << p.adres;
        EXPECT_EQ(d.nrLokaluKontrahenta, p.lokal) << p.adres;
        EXPECT_EQ(d.kodPocztowy, p.kod) << p.adres;
        EXPECT_EQ(d.miastoKontrahenta, p.miasto) << p.adres;
    }
}

// Bez przycięcia na początku adres z pustą ulicą (" " przed kodem) dostaje przecinek przed kodem.
TEST(AdresOdbiorcy, BezPrzycieciaNaPoczatku) {
    Dokument d;
    rozdzielAdresOdbiorcy("   00-950 Warszawa", d, false);
    EXPECT_EQ(d.ulicaKontrahenta, "");
    EXPECT_EQ(d.nrBudynkuKontrahenta, "");
    EXPECT_EQ(d.kodPocztowy, "00-950");
    EXPECT_EQ(d.miastoKontrahenta, "Warszawa");
}

}  // namespace
