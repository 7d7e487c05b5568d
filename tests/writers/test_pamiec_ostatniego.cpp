// Pamięć ostatniego wyniku: liczy od nowa dokładnie przy zmianie wartości klucza (także tekstu zmienionego
// w tym samym miejscu pamięci i jednej części klucza złożonego), nie przy tej samej wartości w innym miejscu.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "writers/wspolne/pamiec_ostatniego.h"

namespace {

TEST(PamiecOstatniego, LiczyPrzyZmianieWartosciKlucza) {
    PamiecOstatniego<std::string, std::tuple<std::string, bool>> pamiec;
    int obliczen = 0;
    std::string forma;  // jeden obiekt: zmienia się treść, nie adres
    bool zaplacony = false;
    const auto wynik = [&] {
        return pamiec(std::tie(forma, zaplacony), [&](const auto&) {
            ++obliczen;
            return forma + (zaplacony ? "+" : "-");
        });
    };
    struct Krok {
        const char* forma;
        bool zaplacony;
        const char* wynik;
        int obliczen;
    };
    const std::vector<Krok> kroki = {
        {"", false, "-", 1},           // pierwszy klucz, także pusty
        {"", false, "-", 1},
        {"przelew", false, "przelew-", 2},
        {"przelew", true, "przelew+", 3},   // zmiana tylko drugiej części
        {"przelew", true, "przelew+", 3},
        {"gotówka", true, "gotówka+", 4},   // ten sam obiekt tekstu z inną treścią
        {"przelew", true, "przelew+", 5},   // powrót do wcześniejszego: tylko ostatni się liczy
    };
    for (const Krok& k : kroki) {
        forma = k.forma;
        zaplacony = k.zaplacony;
        EXPECT_EQ(wynik(), k.wynik) << k.forma << " " << k.zaplacony;
        EXPECT_EQ(obliczen, k.obliczen) << k.forma << " " << k.zaplacony;
    }
}

TEST(PamiecOstatniego, TekstPorownywanyWartosciaIKluczZapamietanyZWynikiem) {
    PamiecOstatniego<std::size_t> pamiec;
    int obliczen = 0;
    const auto dlugosc = [&](std::string_view t) {
        ++obliczen;
        if (t == "błąd") throw std::runtime_error("błąd");
        return t.size();
    };
    const std::string pierwszy = "20240131", drugi = "20240131";  // ta sama treść w dwóch miejscach
    EXPECT_EQ(pamiec(std::string_view(pierwszy), dlugosc), 8u);
    EXPECT_EQ(pamiec(std::string_view(drugi), dlugosc), 8u);
    EXPECT_EQ(obliczen, 1);
    // Wyjątek z obliczenia: klucz nie zostaje zapamiętany bez wyniku, następne wywołanie liczy od nowa.
    EXPECT_THROW(pamiec(std::string_view("błąd"), dlugosc), std::runtime_error);
    EXPECT_EQ(pamiec(std::string_view(pierwszy), dlugosc), 8u);
    EXPECT_EQ(obliczen, 2);
    EXPECT_THROW(pamiec(std::string_view("błąd"), dlugosc), std::runtime_error);
    EXPECT_EQ(obliczen, 3);
}

TEST(OstatniKlucz, InnyPrzyPierwszymIZmienionymKluczu) {
    OstatniKlucz<std::size_t> numer;
    EXPECT_TRUE(numer.inny(std::size_t{0}));  // pierwszy, choć równy wartości domyślnej
    numer.zapamietaj(std::size_t{0});
    EXPECT_FALSE(numer.inny(std::size_t{0}));
    EXPECT_TRUE(numer.inny(std::size_t{3}));
    EXPECT_FALSE(numer.inny(std::size_t{0}));  // samo pytanie niczego nie zapamiętuje
}

}  // namespace
