/*
 * Checks that Kontrahent reads a semicolon-separated line into twelve named fields and writes the
 * same line back, and that a field holding separators or line breaks cannot split its record.
 */
#include <gtest/gtest.h>

#include "data/kontrahent.h"

namespace {

// A full twelve-field line must fill each field in order and come back unchanged from naLinie.
TEST(Kontrahent, WierszIPola) {
    const Kontrahent pelny = Kontrahent::zLinii("7;K-1;SYM;Krótka;Pełna nazwa;Długa;12a;3;00-950;Łódź;PL;5260250274");
    EXPECT_EQ(pelny.idPodmiotu, "7");
    EXPECT_EQ(pelny.klucz, "K-1");
    EXPECT_EQ(pelny.symbol, "SYM");
    EXPECT_EQ(pelny.nazwaKrotka, "Krótka");
    EXPECT_EQ(pelny.nazwaPelna, "Pełna nazwa");
    EXPECT_EQ(pelny.ulica, "Długa");
    EXPECT_EQ(pelny.nrBudynku, "12a");
    EXPECT_EQ(pelny.nrLokalu, "3");
    EXPECT_EQ(pelny.kodPocztowy, "00-950");
    EXPECT_EQ(pelny.miasto, "Łódź");
    EXPECT_EQ(pelny.kraj, "PL");
    EXPECT_EQ(pelny.NIP, "5260250274");
    EXPECT_EQ(pelny.naLinie(), "7;K-1;SYM;Krótka;Pełna nazwa;Długa;12a;3;00-950;Łódź;PL;5260250274");

    // Krótki wiersz: każde dalsze pole to ostatnie pole wiersza.
    const Kontrahent krotki = Kontrahent::zLinii("7;K;Nazwa");
    EXPECT_EQ(krotki.nazwaPelna, "Nazwa");
    EXPECT_EQ(krotki.NIP, "Nazwa");
    // A default-constructed record still writes all twelve slots, which gives eleven semicolons
    // with nothing between them.
    EXPECT_EQ(Kontrahent{}.naLinie(), ";;;;;;;;;;;");
}

TEST(Kontrahent, PoleNieRozbijaWiersza) {
    Kontrahent k;
    k.idPodmiotu = "1";
    k.klucz = "K";
    // The expected output shows ';' becoming ',' and each of '\r' and '\n' becoming a space, so
    // "A;B\r\nC" is written as "A,B  C".
    k.nazwaPelna = "A;B\r\nC";
    EXPECT_EQ(k.naLinie(), "1;K;;;A,B  C;;;;;;;");
}

}  // namespace
