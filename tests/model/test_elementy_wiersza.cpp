// Zawartości wielu elementów w jednym przejściu po wierszu: zawsze te same, co osobne szukanie
// widokZawartosciZnacznika, także w wierszach uszkodzonych i złośliwych.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "model/elementy_wiersza.h"
#include "model/znaczniki.h"

namespace {

// Także długie nazwy o wspólnym początku 8 bajtów i tej samej długości, nazwy różne tylko w środku (te same
// pierwsze i ostatnie 8 bajtów), i nazwa za długa na przejście.
const std::string_view nazwy[] = {"K_19",
                                  "K_1",
                                  "a",
                                  "ab",
                                  "Nazwa",
                                  "a/b",
                                  "",
                                  "DATA_WYSTAWIENIA",
                                  "DATA_WYSTAWIENIB",
                                  "DATA_WYSTAWIENIA_X_KOREKTA",
                                  "DATA_WYSTAWIENIA_Y_KOREKTA",
                                  "DATA_WYSTAWIENIA_KOREKTY_DOKUMENTU_SPRZEDAZY_WALUTOWEJ_Z_DNIA_X",
                                  "N_123456789012345678901234567890123456789012345678901234567890123456789"};

TEST(ElementyWiersza, JakOsobneSzukanieDlaKazdejNazwy) {
    const std::string wiersze[] = {
        "<K_19>12.50</K_19><K_1>3</K_1><Nazwa>X</Nazwa>",
        "</K_19><K_19>a</K_19><K_19>b</K_19>",             // zamknięcie przed otwarciem
        "<K_19><K_19>w</K_19></K_19><K_19>z</K_19>",        // zagnieżdżenie
        "<K_19 x=\"1\">a</K_19><K_19>b</K_19>",             // otwarcie z atrybutami
        "<K_19 x=\"1\"/><K_1\t/><K_19\n>c</K_19 ><K_1>d</K_1 x>",  // samozamknięte, odstępy
        "<a<K_1>2</K_1>><ab>3</ab></a>",
        "<K_19>bez zamknięcia",
        "<<<<<K_1>x</K_1",
        "<a/b>q</a/b><a>1</a>",
        "",
    };
    ElementyWiersza elementy(nazwy);
    for (const std::string& w : wiersze) {
        elementy.przeczytaj(w);
        for (std::string_view nazwa : nazwy)
            EXPECT_EQ(elementy.zawartosc(nazwa), widokZawartosciZnacznika(nazwa, w)) << w << " / " << nazwa;
        EXPECT_EQ(elementy.zawartosc("spoza listy"), widokZawartosciZnacznika("spoza listy", w));
    }
}

TEST(ElementyWiersza, LosoweWierszeDajaToSamoCoOsobneSzukanie) {
    // Wiersze z małego alfabetu znaczników: każda kombinacja otwarć, zamknięć i urwanych nawiasów.
    const std::string_view kawalki[] = {"<",     ">",      "/",      "a",     "b",      "<a>",   "</a>",
                                        "<ab>",  "</ab>",  "<K_1>",  "</K_1>", "x",     " ",     "\t",
                                        "<a x>", "<a x/>", "</a >",  "<ab ",  "</K_1 ",
                                        "<DATA_WYSTAWIENIA>", "</DATA_WYSTAWIENIA>", "<DATA_WYSTAWIENIB>",
                                        "</DATA_WYSTAWIENIB >", "<DATA_WYSTAWIENIA_X_KOREKTA>",
                                        "</DATA_WYSTAWIENIA_X_KOREKTA>", "<DATA_WYSTAWIENIA_Y_KOREKTA>",
                                        "</DATA_WYSTAWIENIA_Y_KOREKTA>",
                                        "<DATA_WYSTAWIENIA_KOREKTY_DOKUMENTU_SPRZEDAZY_WALUTOWEJ_Z_DNIA_X>",
                                        "</DATA_WYSTAWIENIA_KOREKTY_DOKUMENTU_SPRZEDAZY_WALUTOWEJ_Z_DNIA_X>",
                                        "<N_123456789012345678901234567890123456789012345678901234567890123456789>",
                                        "</N_123456789012345678901234567890123456789012345678901234567890123456789>",
                                        // zamknięcia zaraz po otwarciu: nazwy spoza listy, dłuższe, urwane
                                        "<c>", "</c>", "<cd>", "</cd>", "</a", "</ab", "</abc>", "</K_19>"};
    std::mt19937 los(2024);
    ElementyWiersza elementy(nazwy);
    for (int proba = 0; proba < 20000; ++proba) {
        std::string w;
        const int dlugosc = static_cast<int>(los() % 24);
        for (int i = 0; i < dlugosc; ++i) w += kawalki[los() % std::size(kawalki)];
        elementy.przeczytaj(w);
        for (std::string_view nazwa : nazwy) {
            ASSERT_EQ(elementy.zawartosc(nazwa), widokZawartosciZnacznika(nazwa, w)) << w << " / " << nazwa;
            // Ta sama nazwa w innym miejscu pamięci (kopia) daje to samo.
            const std::string kopia(nazwa);
            ASSERT_EQ(elementy.zawartosc(kopia), widokZawartosciZnacznika(nazwa, w)) << w << " / " << nazwa;
        }
        ASSERT_EQ(elementy.zawartosc("c"), widokZawartosciZnacznika("c", w)) << w;
    }
}

}  // namespace
