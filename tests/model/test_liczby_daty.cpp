/*
 * Tests number and date helpers: fixed six-decimal formatting, a lenient number reader that keeps
 * only digits, signs and separators, a strict amount reader that knows thousands separators,
 * trailing and U+2212 minus signs and accounting parentheses, rounding, grosz conversion with
 * saturation, the sign of a document, and the reshaping of YYYYMMDD dates and their day numbers.
 * One test checks tekstNaLiczbe bit for bit against a from_chars model over random strings from a
 * fixed seed. The time-zone test changes the process TZ variable and restores it at the end.
 */
#include "model/liczby_daty.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <random>
#include <string>
#include <utility>

TEST(LiczbyDaty, KwotyJakoTekst) {
    struct Przypadek {
        double liczba;
        std::string kropka, przecinek;
    };
    // Always six decimals, rounded, so 1234567.0000004 becomes 1234567.000000. formatujLiczbe and
    // liczbaNaTekst give the same text, and kwotaZPrzecinkiem differs only in using a comma for
    // the point.
    const Przypadek przypadki[] = {
        {12.5, "12.500000", "12,500000"},
        {-0.125, "-0.125000", "-0,125000"},
        {1e7, "10000000.000000", "10000000,000000"},
        {0.0, "0.000000", "0,000000"},
        {-1234.5, "-1234.500000", "-1234,500000"},
        {1234567.0000004, "1234567.000000", "1234567,000000"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(formatujLiczbe(p.liczba), p.kropka);
        EXPECT_EQ(liczbaNaTekst(p.liczba), p.kropka);
        EXPECT_EQ(kwotaZPrzecinkiem(p.liczba), p.przecinek);
    }
}

TEST(LiczbyDaty, LagodnaLiczbaCalkowita) {
    struct Przypadek {
        std::string tekst;
        int wynik;
    };
    // Spaces and points are skipped between digits, so "12.7" gives 127. Reading stops at a sign
    // after the digits ("12-5" gives 12), two leading signs give 0, a sign is found after leading
    // words ("nr -45 zł"), and overflow clamps to INT_MIN or INT_MAX.
    const Przypadek przypadki[] = {
        {"ab", 0},          {"-", 0},          {"", 0},         {"+12", 12},
        {"1 200", 1200},    {"12-5", 12},      {"+-5", 0},      {"12.7", 127},
        {"nr -45 zł", -45}, {"0042", 42},      {"-2147483648", INT_MIN},
        {"12345678901234567890", INT_MAX},     {"-99999999999", INT_MIN},
    };
    for (const auto& p : przypadki) EXPECT_EQ(tekstNaLiczbeCalkowita(p.tekst), p.wynik) << p.tekst;
}

TEST(LiczbyDaty, LagodnaLiczba) {
    struct Przypadek {
        std::string tekst;
        double wynik;
    };
    // A comma is read as a point, so "1.234,56" becomes "1.234.56" and reading stops at the second
    // point, giving 1.234. Letters are dropped, so "1e5" gives 15 and "0x1A" gives "01", which is
    // 1. Out-of-range input gives 0.
    const Przypadek przypadki[] = {
        {"abc", 0.0},           {"PLN 7,5", 7.5},   {"1 234,50 zł", 1234.5}, {"-12,30", -12.3},
        {"1.234,56", 1.234},    {"..5", 0.0},       {"+-5", 0.0},            {"--5", 0.0},
        {".5", 0.5},            {"5.", 5.0},        {"1e5", 15.0},           {"5-3", 5.0},
        {"", 0.0},              {"-", 0.0},         {"+3,25", 3.25},         {"0x1A", 1.0},
        {std::string("1") + std::string(400, '0'), 0.0},  // poza zakresem double
    };
    for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(tekstNaLiczbe(p.tekst), p.wynik) << p.tekst;
    // Tekst bez końcowego NUL: czytamy tylko jego bajty.
    const char bufor[] = {'1', '2', '3', '4', '5'};
    EXPECT_DOUBLE_EQ(tekstNaLiczbe(std::string(bufor, 3)), 123.0);
}

// Każdy zapis (krótki i długi, z wieloma cyframi po kropce, zera, znaki w środku) daje bit w bit to, co
// from_chars na znakach liczby, także znak zera.
TEST(LiczbyDaty, LagodnaLiczbaJakFromChars) {
    // Reference model: keep digits, signs and points, map comma to point, strip one leading sign
    // and give 0 on a second, then call from_chars in fixed format (no exponent) and negate
    // afterwards, so "-0" yields negative zero.
    const auto wzor = [](const std::string& tekst) {
        std::string liczba;
        for (char z : tekst) {
            if ((z >= '0' && z <= '9') || z == '+' || z == '-' || z == '.') liczba += z;
            if (z == ',') liczba += '.';
        }
        const char* p = liczba.data();
        const char* const koniec = p + liczba.size();
        bool ujemna = false;
        if (p != koniec && (*p == '+' || *p == '-')) ujemna = *p++ == '-';
        if (p != koniec && (*p == '+' || *p == '-')) return 0.0;
        double wartosc = 0.0;
        if (std::from_chars(p, koniec, wartosc, std::chars_format::fixed).ec != std::errc()) return 0.0;
        return ujemna ? -wartosc : wartosc;
    };
    const char znaki[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '9', '0', '.', ',', '-', '+', ' ', 'x'};
    // The fixed seed makes every run draw the same strings, so a failing input printed by << can
    // be replayed. Lengths run from 0 to 23.
    std::mt19937 los(11);
    for (int proba = 0; proba < 200000; ++proba) {
        std::string tekst;
        const int dlugosc = static_cast<int>(los() % 24);
        for (int i = 0; i < dlugosc; ++i) tekst += znaki[los() % std::size(znaki)];
        // bit_cast compares bit patterns, so 0.0 and -0.0 count as different where == would treat
        // them as equal. ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(tekstNaLiczbe(tekst)), std::bit_cast<std::uint64_t>(wzor(tekst)))
            << tekst;
    }
    for (const char* tekst : {"0.1", "-0", "-0.00", "999999999999999", "9999999999999999", "0.000000000000001",
                              "123456789012345.6", "1.7976931348623157", "4503599627370497.5", "0.30000000000000004",
                              "+0.5", "-12.50", "7.5.1", "1.5 ", " 1.5", "1.5x2", "-999999999999999", "12.",
                              "10,20", "-0,00", "12,", "+3,25", "1,2,3", "1,2.3", "999999999999999,9",
                              "9999999999999999,5", "0,000000000000001", "-,5"})
        EXPECT_EQ(std::bit_cast<std::uint64_t>(tekstNaLiczbe(tekst)), std::bit_cast<std::uint64_t>(wzor(tekst)))
            << tekst;
}

// Separatory tysięcy tylko przy dwóch cyfrach za ostatnim separatorem i grupach po trzy cyfry; inaczej
// zapis czytany jak tekstNaLiczbe.
TEST(LiczbyDaty, KwotaZSeparatoramiTysiecy) {
    struct Przypadek {
        std::string tekst;
        double wynik;
    };
    // Separators are read as thousands marks only when the last one has exactly two digits after
    // it and every group before it has three. "1.2345,00" breaks the rule with a group of four, so
    // it is read leniently as "1.2345.00", giving 1.2345. A trailing word after the parentheses
    // cancels the negative reading, so "(10,00) zł" gives +10.
    const Przypadek przypadki[] = {
        {"1.250,00", 1250.0},
        {"1,250.00", 1250.0},
        {"1 250,00", 1250.0},
        {"1\xA0" "250,00", 1250.0},
        {"12.345.678,90", 12345678.9},
        {"12 345 678.90", 12345678.9},
        {"-1.250,00", -1250.0},
        {"- 1.250,00", -1250.0},
        {"+1.250,00", 1250.0},
        {"  1.250,00 zł", 1250.0},
        {"PLN 999.999,99", 999999.99},
        {"1.250.00", 1250.0},
        // Zapis spoza reguły: jak tekstNaLiczbe.
        {"1.234", 1.234},
        {"1,5", 1.5},
        {"1250.00", 1250.0},
        {"1.25", 1.25},
        {"-12,30", -12.3},
        {"10,20", 10.2},
        {"+0,5", 0.5},
        {"7,", 7.0},
        {"1234567890123456,5", 1234567890123456.5},
        {"1.2345,00", 1.2345},
        {"1234.567,89", 1234.567},
        {"1.250,0", 1.25},
        {"1.250,000", 1.25},
        {"1.25,00", 1.25},
        {".250,00", 0.25},
        {"1 250 00", 125000.0},
        {"1..250,00", 1.0},
        {"1.250,00-", 1.25},
        {"1-250,00", 1.0},
        {"1.250,00 1.250,00", 1.25},
        {" 1,50 ", 1.5},
        {"12,30 zł", 12.3},
        {"", 0.0},
        {"-", 0.0},
        {"abc", 0.0},
        // Nawias wokół całej kwoty to kwota ujemna (zapis księgowy); znak w nawiasie zostaje.
        {"(10,00)", -10.0},
        {"(10.5)", -10.5},
        {" ( 1.250,00 ) ", -1250.0},
        {"(1,020.00)", -1020.0},
        {"(1 250,00 zł)", -1250.0},
        {"(-5)", -5.0},
        {"(+5)", 5.0},
        {"(0,00)", 0.0},
        {"()", 0.0},
        {"(10,00", 10.0},
        {"10,00)", 10.0},
        {"(10,00) zł", 10.0},
    };
    for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(tekstNaKwote(p.tekst), p.wynik) << p.tekst;
    // Zero w nawiasie bez znaku minus: eksport zapisałby -0 jako "-0.00".
    EXPECT_FALSE(std::signbit(tekstNaKwote("(0,00)")));
}

// Kwota z pola bez zgadywania: liczba (z separatorami tysięcy, znakiem z przodu albo z tyłu, minusem U+2212,
// nawiasem, walutą) albo nie-kwota. Łagodny odczyt dawał przy tych drugich 0 albo cyfry z początku
// ("1e3" 13, "1..250,00" 1, "10,00-" +10).
TEST(LiczbyDaty, KwotaBezZgadywania) {
    struct Przypadek {
        std::string tekst;
        bool kwota;
        double wynik;
    };
    // A blank field is a valid amount of 0. A single separator is decimal, so "1.250" is 1.25. A
    // no-break space, as one byte or as UTF-8, is a group mark. "zł" and "PLN" are accepted but
    // "EUR" is not. Any text that is not an amount returns false and 0.
    const Przypadek przypadki[] = {
        {"", true, 0.0},
        {" \t", true, 0.0},
        {"10,20", true, 10.2},
        {"-12,30", true, -12.3},
        {"+0,5", true, 0.5},
        {"1234.56", true, 1234.56},
        {"7,", true, 7.0},
        {",5", true, 0.5},
        {"1.250", true, 1.25},  // jeden separator jest dziesiętny, jak w tekstNaKwote
        {"1.250,00", true, 1250.0},
        {"1,250.00", true, 1250.0},
        {"1 250,00", true, 1250.0},
        {"1\xA0" "103,00", true, 1103.0},
        {"1\xC2\xA0" "103,00", true, 1103.0},
        {"12.345.678,90", true, 12345678.9},
        {"12 345 678.90", true, 12345678.9},
        {"1.250.00", true, 1250.0},
        {"1.250.000", true, 1250000.0},
        {"1 250", true, 1250.0},
        {"1234567890123456,5", true, 1234567890123456.5},
        {"10,00-", true, -10.0},
        {"1.250,00 -", true, -1250.0},
        {"\xE2\x88\x92" "10,00", true, -10.0},
        {"10,00\xE2\x88\x92", true, -10.0},
        {"- 1.250,00", true, -1250.0},
        {"(10,00)", true, -10.0},
        {"(1 250,00 zł)", true, -1250.0},
        {"(10,00) zł", true, -10.0},
        {"(-5)", true, -5.0},
        {"12,30 zł", true, 12.3},
        {"PLN 999.999,99", true, 999999.99},
        {"abc", false, 0.0},
        {"1e3", false, 0.0},
        {"0x1A", false, 0.0},
        {"1..250,00", false, 0.0},
        {"1-250,00", false, 0.0},
        {"12-5", false, 0.0},
        {"1.250,00 1.250,00", false, 0.0},
        {"1.2345,00", false, 0.0},
        {"1234.567,89", false, 0.0},
        {"1 250 00", false, 0.0},
        {"1,2,3", false, 0.0},
        {"12 5", false, 0.0},
        {"1.250 000,00", false, 0.0},
        {"1&#160,103,00", false, 0.0},  // encja, której czytnik nie rozkodował: nie 1160,10
        {"-", false, 0.0},
        {"()", false, 0.0},
        {"+-5", false, 0.0},
        {"-5-", false, 0.0},
        {"10,00 EUR", false, 0.0},
        {"1" + std::string(400, '0'), false, 0.0},  // poza zakresem double
    };
    for (const auto& p : przypadki) {
        // Seeded with 99 so the test proves the function writes wynik on success and on failure
        // alike, setting 0 for rejected text.
        double wynik = 99.0;
        EXPECT_EQ(odczytajKwote(p.tekst, wynik), p.kwota) << p.tekst;
        EXPECT_DOUBLE_EQ(wynik, p.wynik) << p.tekst;
    }
    // Zero w nawiasie bez znaku minus: eksport zapisałby -0 jako "-0.00".
    double zero = 1.0;
    EXPECT_TRUE(odczytajKwote("(0,00)", zero));
    EXPECT_FALSE(std::signbit(zero));
}

// Pełne złote zapisane kreską za separatorem ("51,-"): zero groszy (dotąd kreska czytana jako minus na końcu,
// -51 bez słowa). Minus za cyframi i znak U+2212 zostają minusem; zapis, w którym kreska nie stoi zaraz za
// separatorem z cyfrą przed nim, jest nazwany jak dotąd.
TEST(LiczbyDaty, KwotaZKreskaZamiastGroszy) {
    struct Przypadek {
        std::string tekst;
        bool kwota;
        double wynik;
    };
    // A dash right after a separator that has a digit before it means zero grosze. ",-" has no
    // digit, so it is rejected. Two dashes, a digit after the dash, or a second separator are
    // rejected as well. U+2212 after the separator is a minus sign, not this dash.
    const Przypadek przypadki[] = {
        {"51,-", true, 51.0},
        {"51,- zł", true, 51.0},
        {"51,-zł", true, 51.0},
        {"51.-", true, 51.0},
        {"-51,-", true, -51.0},
        {"+51,-", true, 51.0},
        {"\xE2\x88\x92" "51,-", true, -51.0},
        {"(51,-)", true, -51.0},
        {"1.234,-", true, 1234.0},
        {"1 234,-", true, 1234.0},
        {"1,234.-", true, 1234.0},
        {"10,00-", true, -10.0},
        {"10-", true, -10.0},
        {"51-", true, -51.0},
        {"10,00\xE2\x88\x92", true, -10.0},
        {"51,\xE2\x88\x92", true, -51.0},  // znak minus, nie kreska
        {",-", false, 0.0},
        {"-,-", false, 0.0},
        {"51,--", false, 0.0},
        {"51,-5", false, 0.0},
        {"51,-,-", false, 0.0},
        {"-51,--", false, 0.0},
        {"1.2345,-", false, 0.0},
    };
    for (const auto& p : przypadki) {
        double wynik = 99.0;
        EXPECT_EQ(odczytajKwote(p.tekst, wynik), p.kwota) << p.tekst;
        EXPECT_DOUBLE_EQ(wynik, p.wynik) << p.tekst;
    }
}

TEST(LiczbyDaty, CyfryIZaokraglanie) {
    // Only the ASCII digits 0 to 9 are kept. An embedded NUL, bytes above 127 and every other
    // character are dropped, and 64 and 65 bytes of digits pass through whole.
    EXPECT_EQ(zostawTylkoCyfry("PL 123-45-67 ab8"), "12345678");
    EXPECT_EQ(zostawTylkoCyfry("brak"), "");
    // Pola krótkie i długie (powyżej 64 bajtów), z cyframi na obu końcach i bajtami spoza ASCII.
    const std::string dlugi = "PL" + std::string(30, '1') + "-\xB9 " + std::string(40, '2') + "x9";
    EXPECT_EQ(zostawTylkoCyfry(dlugi), std::string(30, '1') + std::string(40, '2') + "9");
    EXPECT_EQ(zostawTylkoCyfry(std::string(64, '7')), std::string(64, '7'));
    EXPECT_EQ(zostawTylkoCyfry(std::string(65, '7')), std::string(65, '7'));
    EXPECT_EQ(zostawTylkoCyfry(std::string("0\0" "9", 3)), "09");
    EXPECT_TRUE(czyCyfra('0'));
    EXPECT_TRUE(czyCyfra('9'));
    EXPECT_FALSE(czyCyfra('a'));
    EXPECT_FALSE(czyCyfra('\xB9'));

    // Halves round away from zero (2.5 gives 3, -2.5 gives -3). Negative places round to tens and
    // hundreds, so -2 on 1250 gives 1300.
    EXPECT_EQ(zaokraglij(0, 2.5), 3.0);
    EXPECT_EQ(zaokraglij(0, -2.5), -3.0);
    EXPECT_DOUBLE_EQ(zaokraglij(1, 0.25), 0.3);
    EXPECT_DOUBLE_EQ(zaokraglij(2, 12.3456), 12.35);
    EXPECT_EQ(zaokraglij(2, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(zaokraglij(-2, 1250.0), 1300.0);
    // Kolejność (wartość, miejsca) daje to samo.
    EXPECT_EQ(zaokraglij(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(zaokraglij(12.3456, 2), 12.35);
}

// Kwoty porównywane w groszach: ślady dodawania w double znikają, reszta liczby zostaje.
// Kwoty w oknach komunikatów: przecinek, dwa miejsca, minus tylko przy kwocie różnej od zera, skrajne grosze bez
// przepełnienia.
TEST(LiczbyDaty, GroszeWOknie) {
    // Grosze are shown with at least one zloty digit, a comma and two grosze digits, so -10
    // becomes "-0,10". The text is appended after whatever cel already holds.
    const std::pair<long long, const char*> przypadki[] = {
        {0, "0,00"}, {1, "0,01"}, {-1, "-0,01"}, {-10, "-0,10"}, {24600, "246,00"}, {-123456, "-1234,56"},
        {LLONG_MAX, "92233720368547758,07"}, {LLONG_MIN, "-92233720368547758,08"},
    };
    for (const auto& [grosze, tekst] : przypadki) {
        std::string cel = "kwota ";
        dopiszGroszeWOknie(cel, grosze);
        EXPECT_EQ(cel, std::string("kwota ") + tekst);
    }
}

TEST(LiczbyDaty, KwotaWGroszach) {
    const double suma = 107.29 + 341.41 + 1.30;
    // If the sum were exactly 450, the case below would prove nothing about rounding to grosze.
    ASSERT_NE(suma, 450.0);  // to, przed czym chroni porównanie w groszach
    const double zero = 0.1 + 0.2 - 0.3;
    ASSERT_NE(zero, 0.0);
    constexpr double NIESKONCZONOSC = std::numeric_limits<double>::infinity();
    // Amounts are multiplied by 100 and rounded half away from zero: 0.004 gives 0, and 0.005 and
    // -0.005 give 1 and -1. Beyond the long long range and at infinity the result clamps to
    // LLONG_MAX or LLONG_MIN, and NaN gives 0.
    const std::pair<double, long long> przypadki[] = {
        {suma, 45000},  {450.01, 45001},    {zero, 0},           {-zero, 0},
        {0.004, 0},     {0.005, 1},         {-0.005, -1},        {-12.3, -1230},
        {1e30, LLONG_MAX}, {-1e30, LLONG_MIN}, {NIESKONCZONOSC, LLONG_MAX}, {-NIESKONCZONOSC, LLONG_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [kwota, grosze] : przypadki) EXPECT_EQ(kwotaWGroszach(kwota), grosze) << kwota;
}

// Znak dokumentu: netto, przy netto zero VAT (korekta samego VAT), potem brutto; kwoty w groszach.
TEST(LiczbyDaty, ZnakDokumentu) {
    struct Przypadek {
        double netto, vat, brutto;
        int znak;
    };
    // Netto decides if it rounds to a nonzero grosz, so {-100, 23, -77} is -1. At 0.004 netto, VAT
    // -23 decides. With both at zero grosze brutto decides, and if all three are zero the sign is
    // 0.
    const Przypadek przypadki[] = {
        {100, 23, 123, 1},     {-100, -23, -123, -1}, {-100, 23, -77, -1}, {0, -23, -23, -1},
        {0, 23, 23, 1},        {0.004, -23, -23, -1}, {0, 0, 5, 1},        {0, 0, -5, -1},
        {0.1 + 0.2 - 0.3, 0, 0, 0}, {0, 0, 0, 0},     {0.004, 0.004, 0.004, 0},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(znakDokumentu(p.netto, p.vat, p.brutto), p.znak) << p.netto << " " << p.vat << " " << p.brutto;
}

TEST(LiczbyDaty, FormyDat) {
    EXPECT_EQ(dataZMyslnikami("20240131"), "2024-01-31");
    EXPECT_EQ(dataZKropkami("20240131"), "31.01.2024");
    EXPECT_EQ(dataZUkosnikami("20240131"), "31/01/2024");
    EXPECT_EQ(dataZKropkami("20240131xyz"), "31.01.2024");
    // Characters are not checked: any eight characters are regrouped as 4, 2 and 2, text past the
    // eighth is dropped, and shorter input comes back unchanged.
    EXPECT_EQ(dataZMyslnikami("abcdefgh"), "abcd-ef-gh");
    for (const std::string krotki : {"", "2024013"}) {
        EXPECT_EQ(dataZMyslnikami(krotki), krotki);
        EXPECT_EQ(dataZKropkami(krotki), krotki);
        EXPECT_EQ(dataZUkosnikami(krotki), krotki);
    }
}

// Formy bez przydziału pamięci, na których stoją formy tekstowe i zapisy eksportów wprost do pliku: znaki spoza
// ośmiu pierwszych pominięte, krótsza data bez zmian (ten sam tekst, nie kopia).
TEST(LiczbyDaty, FormyDatBezPrzydzialu) {
    struct Przypadek {
        std::string data;
        char separator;
        std::string_view odRoku, odDnia;
    };
    const Przypadek przypadki[] = {
        {"20240131", '-', "2024-01-31", "31-01-2024"}, {"20240131xyz", '.', "2024.01.31", "31.01.2024"},
        {"abcdefgh", '/', "abcd/ef/gh", "gh/ef/abcd"},  {"2024013", '-', "2024013", "2024013"},
        {"", '-', "", ""},
    };
    for (const Przypadek& p : przypadki) {
        const DataOdRoku odRoku(p.data, p.separator);
        const DataOdDnia odDnia(p.data, p.separator);
        EXPECT_EQ(std::string_view(odRoku), p.odRoku) << p.data;
        EXPECT_EQ(std::string_view(odDnia), p.odDnia) << p.data;
        // For input under eight characters the view points at the input's own bytes, so that
        // string must outlive the DataOdRoku or DataOdDnia object.
        if (p.data.size() < 8) {
            EXPECT_EQ(std::string_view(odRoku).data(), p.data.data()) << p.data;
            EXPECT_EQ(std::string_view(odDnia).data(), p.data.data()) << p.data;
        }
    }
}

TEST(LiczbyDaty, NormalizacjaDaty) {
    struct Przypadek {
        std::string tekst, wynik;
    };
    // Dotted or dashed dates, day first or year first, become YYYYMMDD. Slashed and incomplete
    // dates come back unchanged.
    const Przypadek przypadki[] = {
        {"31.01.2024", "20240131"}, {"31-01-2024", "20240131"}, {"2024-01-31", "20240131"},
        {"2024.01.31", "20240131"}, {"31/01/2024", "31/01/2024"}, {"20240131", "20240131"},
        {"2024-01-3", "2024-01-3"}, {"", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(normalizujDate(p.tekst), p.wynik) << p.tekst;
}

TEST(LiczbyDaty, NumeryDni) {
    struct Przypadek {
        std::string data, numer;
    };
    const Przypadek przypadki[] = {
        {"19700101", "61730"}, {"20240101", "81453"}, {"20240701", "81635"},
        {"18001228", "0"},     {"19691231", "61729"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(dataNaNumerDnia(p.data), p.numer) << p.data;
        // Only five-digit numbers are checked in reverse, because the earliest day gives the
        // single digit "0".
        if (p.numer.size() == 5) {
            EXPECT_EQ(numerDniaNaDate(p.numer), p.data) << p.numer;
        }
    }
    EXPECT_EQ(dataNaNumerDnia(""), "");
    EXPECT_EQ(dataNaNumerDnia("2024010"), "");
    // Miesiąc i dzień spoza zakresu przenoszą się dalej w kalendarzu.
    EXPECT_EQ(dataNaNumerDnia("20240132"), "81484");
    EXPECT_EQ(dataNaNumerDnia("20241301"), "81819");
    EXPECT_EQ(dataNaNumerDnia("20240100"), "81452");
    EXPECT_EQ(dataNaNumerDnia("20240001"), "81422");  // miesiąc 0 to grudzień 2023
    EXPECT_EQ(dataNaNumerDnia("20240131ABC"), "81483");

    // Non-digit input is read like "00000". Empty input and a number of six digits give an empty
    // string.
    EXPECT_EQ(numerDniaNaDate("00000"), "18001228");
    EXPECT_EQ(numerDniaNaDate("abcde"), "18001228");
    EXPECT_EQ(numerDniaNaDate("99999"), "20741011");
    EXPECT_EQ(numerDniaNaDate(""), "");
    EXPECT_EQ(numerDniaNaDate("814530"), "");
}

TEST(LiczbyDaty, NumeryDniNiezalezneOdStrefyCzasowej) {
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const char* poprzednia = std::getenv("TZ");
    const std::string zapamietana = poprzednia ? poprzednia : "";
    for (const char* strefa : {"UTC", "America/New_York", "Pacific/Kiritimati", "Europe/Warsaw"}) {
        setenv("TZ", strefa, 1);
        // tzset makes the C time functions take up the new TZ. Without it the zone would not
        // change between iterations.
        tzset();
        EXPECT_EQ(dataNaNumerDnia("20240101"), "81453") << strefa;
        EXPECT_EQ(dataNaNumerDnia("20240331"), "81543") << strefa;  // dzień zmiany czasu
        EXPECT_EQ(numerDniaNaDate("81453"), "20240101") << strefa;
    }
    // The variable is restored, or removed if it was unset, so later tests run in the original
    // zone.
    if (poprzednia)
        setenv("TZ", zapamietana.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
