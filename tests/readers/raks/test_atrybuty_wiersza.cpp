/*
 * Checks AtrybutyWiersza, which answers attribute lookups for one row against a sorted list of
 * names. It is compared with pobierzWartoscAtrybutu on random rows, and on one hand-made row whose
 * own attributes must win over those of a nested row.
 */
#include "readers/raks/atrybuty_wiersza.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "model/wiersze_xml.h"

namespace {

// Pairs where one name begins another (A and AB, NUMER_FS and NUMER_FS_DO_PA) catch a lookup that
// stops at a matching prefix.
constexpr std::string_view nazwy[] = {"A", "AB", "A_B", "NUMER_FS", "NUMER_FS_DO_PA"};  // posortowane

// Odczyt z jednego przejścia daje dokładnie to, co pobierzWartoscAtrybutu, dla dowolnych sklejeń nazw,
// odstępów, '=', cudzysłowów i znaków, także nazw spoza listy.
TEST(AtrybutyWiersza, JakPobierzWartoscAtrybutu) {
    const std::string_view kawalki[] = {
        "A", "AB", "A_B", "NUMER_FS", "_DO_PA", "B", " ", "\t", "\n", "=", "\"", "x", "<", "/", ">", "IERSZ ",
    };
    const std::string_view pytania[] = {"A", "AB", "A_B", "NUMER_FS", "NUMER_FS_DO_PA", "B", "X", ""};
    std::mt19937 los(2024);
    for (int proba = 0; proba < 20000; ++proba) {
        std::string wiersz;
        // Between 0 and 29 pieces, so the empty row is compared too; the fixed seed makes any
        // failing row repeatable.
        const int ile = static_cast<int>(los() % 30);
        for (int k = 0; k < ile; ++k) wiersz += kawalki[los() % std::size(kawalki)];
        const AtrybutyWiersza atrybuty(nazwy, wiersz);
        for (std::string_view nazwa : pytania)
            ASSERT_EQ(atrybuty(nazwa), pobierzWartoscAtrybutu(wiersz, nazwa)) << "[" << wiersz << "] " << nazwa;
    }
}

TEST(AtrybutyWiersza, WlasneAtrybutyPrzedZagniezdzonymi) {
    const std::string wiersz =
        "IERSZ NUMER_FS_DO_PA=\"12\" NUMER_FS = \"7\" A=\"\"><X><WIERSZ AB=\"z\" A=\"9\"/></X></WI";
    const AtrybutyWiersza atrybuty(nazwy, wiersz);
    EXPECT_EQ(atrybuty("NUMER_FS"), "7");
    EXPECT_EQ(atrybuty("NUMER_FS_DO_PA"), "12");
    EXPECT_EQ(atrybuty("A"), "");
    EXPECT_EQ(atrybuty("AB"), "z");  // brak we własnych: z pierwszego zagnieżdżonego
    EXPECT_EQ(atrybuty("A_B"), "");
}

}  // namespace
