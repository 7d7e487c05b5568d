// Zapis stałoprzecinkowy kwot: skrót dla zwykłych kwot musi dawać bajt w bajt to, co std::to_chars.
#include "model/liczby_daty.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Reference output: std::to_chars in fixed format with the given number of places; the returned
// ptr marks the end of the written text.
std::string wzorzec(double liczba, int miejsca) {
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, liczba, std::chars_format::fixed, miejsca);
    return std::string(bufor, wynik.ptr);
}

// zapiszStaloprzecinkowo returns the end of what it wrote, so the string spans the buffer up to
// that pointer.
std::string zapis(double liczba, int miejsca) {
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    return std::string(bufor, zapiszStaloprzecinkowo(bufor, liczba, miejsca));
}

// Checks 0 to 6 places for the value and its negation. ASSERT stops at the first mismatch, and
// hexfloat prints the exact bits of the failing value.
void sprawdzWszystkieMiejsca(double liczba) {
    for (int miejsca = 0; miejsca <= 6; ++miejsca) {
        ASSERT_EQ(zapis(liczba, miejsca), wzorzec(liczba, miejsca)) << std::hexfloat << liczba << " " << miejsca;
        ASSERT_EQ(zapis(-liczba, miejsca), wzorzec(-liczba, miejsca)) << std::hexfloat << -liczba << " " << miejsca;
    }
}

}  // namespace

TEST(ZapisKwot, WartosciSzczegolneIGranice) {
    std::vector<double> liczby = {0.0, 0.5, 1.5, 2.5, 0.125, 0.375, 9.5, 99.5, 999.995, 0.005, 0.015, 0.045,
                                  1e-7, 5e-7, 4.9e-7, 5.1e-7, 0.0000005, 0.49, 0.51, 1.0, 9.0, 10.0, 99.0,
                                  100.0, 12345.675, 1234567.8949999, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e300,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // Wokół progu skrótu (2^40 po przemnożeniu) i wokół potęg dziesięciu przy każdej liczbie miejsc.
    for (int miejsca = 0; miejsca <= 6; ++miejsca) {
        // The shortcut threshold is 2^40 after scaling, so in input terms it sits at 2^40 /
        // 10^places. For 2 places that is 2^40 / 100, about 1.1e10.
        const double skala = std::pow(10.0, miejsca);
        for (double granica : {0x1p40 / skala, 0x1p53 / skala}) {
            double x = granica;
            // Step 8 doubles down, then collect 16 consecutive doubles, so the values below, at
            // and above each boundary are all covered.
            for (int i = 0; i < 8; ++i) x = std::nextafter(x, 0.0);
            for (int i = 0; i < 16; ++i, x = std::nextafter(x, INFINITY)) liczby.push_back(x);
        }
    }
    // Powers of ten from 1 to 1e18, each with its neighbouring doubles and values half a unit
    // below at 0, 2 and 6 places.
    for (double potega = 1.0; potega < 1e19; potega *= 10.0)
        for (double x : {potega, std::nextafter(potega, 0.0), std::nextafter(potega, INFINITY), potega - 0.5,
                         potega - 0.005, potega - 0.0000005})
            liczby.push_back(x);
    for (double x : liczby) sprawdzWszystkieMiejsca(x);
    EXPECT_EQ(zapis(-0.0, 2), "-0.00");
    // -0.001 rounds to zero but keeps its minus sign, as to_chars does.
    EXPECT_EQ(zapis(-0.001, 2), "-0.00");
    // 0.125 is exact in binary, so at 2 places it is a true tie and goes to the even digit.
    EXPECT_EQ(zapis(0.125, 2), "0.12");  // połówka: do parzystej, jak to_chars
    EXPECT_EQ(zapis(1234.5, 6), "1234.500000");
    EXPECT_EQ(zapis(100.0, 0), "100");
}

TEST(ZapisKwot, LosoweKwotyIBityJakToChars) {
    // The fixed seed makes every run produce the same values.
    std::mt19937_64 los(20261215);
    // Kwoty w groszach i w częściach tysięcznych (takie, jakie niosą rejestry), także z resztą dodawania.
    for (int i = 0; i < 200000; ++i) {
        const auto grosze = static_cast<std::int64_t>(los() % 100000000000ULL);
        sprawdzWszystkieMiejsca(static_cast<double>(grosze) / 100.0);
        // Adding 0.1 + 0.2 leaves an inexact binary remainder, as summed register amounts do.
        sprawdzWszystkieMiejsca(static_cast<double>(grosze % 10000000) / 1000.0 + 0.1 + 0.2);
    }
    // Połówki przy każdej liczbie miejsc: k + 0,5 jednostki ostatniego miejsca.
    for (int i = 0; i < 20000; ++i) {
        // (k + 0.5) / scale puts an exact half in the last printed place. For example, k = 7 with
        // scale 100 gives 0.075.
        const auto k = static_cast<double>(los() % 1000000);
        for (double skala : {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6}) sprawdzWszystkieMiejsca((k + 0.5) / skala);
    }
    // Dowolne bity double: wszystkie rzędy wielkości, także nieskończoności i NaN.
    for (int i = 0; i < 200000; ++i) sprawdzWszystkieMiejsca(std::bit_cast<double>(los()));
    // Wykładniki w pobliżu zakresu skrótu.
    std::uniform_real_distribution<double> wykladnik(-8.0, 14.0);
    // 10 raised to a uniform exponent in [-8, 14) spreads magnitudes around the shortcut range.
    for (int i = 0; i < 200000; ++i) sprawdzWszystkieMiejsca(std::pow(10.0, wykladnik(los)));
}

TEST(ZapisKwot, KwotaZPrzecinkiemJakZapisZKropka) {
    for (double x : {0.0, -0.0, 12.5, -0.125, 1e300, 1234567.0000004, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        // Expected text is to_chars with 6 places and the dot turned into a comma. Infinity and
        // NaN contain no dot, so they stay unchanged.
        std::string oczekiwany = wzorzec(x, 6);
        if (const auto kropka = oczekiwany.find('.'); kropka != std::string::npos) oczekiwany[kropka] = ',';
        EXPECT_EQ(kwotaZPrzecinkiem(x), oczekiwany) << x;
    }
    std::mt19937_64 los(1215);
    for (int i = 0; i < 100000; ++i) {
        // Odd i uses arbitrary bit patterns; even i uses cent amounts below 1e8.
        const double x = i % 2 ? std::bit_cast<double>(los()) : static_cast<double>(los() % 10000000000) / 100.0;
        std::string oczekiwany = wzorzec(x, 6);
        if (const auto kropka = oczekiwany.find('.'); kropka != std::string::npos) oczekiwany[kropka] = ',';
        ASSERT_EQ(kwotaZPrzecinkiem(x), oczekiwany) << std::hexfloat << x;
    }
}
