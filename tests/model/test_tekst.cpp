/*
 * Tests for the byte-string helpers used on Windows-1250 text: integer formatting, a six-digit
 * numeric code, in-place and copying uppercasing, delimited-field extraction, trimming, character
 * removal, replace-all, word-boundary splitting, case-insensitive search and counting, splitting
 * into lists, and unique sorting. Most tests are tables of cases run in a loop, and each in-place
 * helper is compared with its copying or single-field counterpart so the two stay consistent.
 */
#include "model/tekst.h"

#include <gtest/gtest.h>

// The minimum int is written as -2147483647 - 1 because the literal 2147483648 does not fit in
// int, so negating it would give a wider type.
TEST(Tekst, LiczbyCalkowiteNaTekst) {
    EXPECT_EQ(liczbaCalkowitaNaTekst(0), "0");
    EXPECT_EQ(liczbaCalkowitaNaTekst(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(liczbaBezZnakuNaTekst(4294967295u), "4294967295");
    EXPECT_EQ(liczba64BezZnakuNaTekst(18446744073709551615ull), "18446744073709551615");
}

TEST(Tekst, KodLiczbowy) {
    struct Przypadek {
        std::string tekst;
        std::string kod;
    };
    const Przypadek przypadki[] = {
        {"", "999999"},
        {"A", "104399"},  // 65*3 + 65 = 260 -> 5219 -> 104399
        // 195+396+603+816+65 = 2075 -> 41519 -> 830399, potem + 'C' (67)
        {"ABCD", "830466"},
        // 0xB9 jako -71: -213 - 71 = -284, czyli 4294967012 bez znaku -> ostatnie 6 cyfr
        {"\xB9", "967012"},
    };
    // Every expected code is exactly six digits, including the one for empty input; the streamed
    // input names the failing case.
    for (const auto& p : przypadki) EXPECT_EQ(wyliczKodLiczbowy(p.tekst), p.kod) << p.tekst;
}

TEST(Tekst, WielkieLitery) {
    std::string t = "abcxyz ąćęłńóśźżáâäăčçďđéůýëěíîĺľňôöőŕřšşťţúüűž ß\xFF" "123";
    // The in-place call returns 0 here, and 'ß', the byte 0xFF and the digits come through
    // unchanged.
    EXPECT_EQ(zamienNaWielkieLitery(t), 0);
    EXPECT_EQ(t, "ABCXYZ ĄĆĘŁŃÓŚŹŻÁÂÄĂČÇĎĐÉŮÝËĚÍÎĹĽŇÔÖŐŔŘŠŞŤŢÚÜŰŽ ß\xFF" "123");
    // Wielkie litery i pozostałe bajty bez zmian.
    std::string wszystkie;
    for (int b = 0; b < 256; ++b) wszystkie += static_cast<char>(b);
    std::string kopia = wszystkie;
    zamienNaWielkieLitery(kopia);
    int zmienione = 0;
    for (int b = 0; b < 256; ++b) zmienione += kopia[b] != wszystkie[b];
    // Across all 256 byte values exactly 66 change: the 26 ASCII lowercase letters plus 40 high
    // bytes, so no other byte may be touched.
    EXPECT_EQ(zmienione, 26 + 40);
    // The copying variant must give the same bytes as the in-place one.
    EXPECT_EQ(wielkimiLiterami(wszystkie), kopia);
    // Każdy bajt na każdej pozycji względem bloków 16 bajtów (także w końcówce) zmienia się tak samo jak sam.
    for (int b = 0; b < 256; ++b) {
        std::string sam(1, static_cast<char>(b));
        zamienNaWielkieLitery(sam);
        for (std::size_t pozycja = 0; pozycja < 40; ++pozycja) {
            // Offsets 0 to 39 put the tested byte at every position across three 16-byte blocks,
            // and the 0 to 6 trailing bytes of 0xE6 (expected to become 0xC6) vary how long the
            // leftover tail after the last full block is.
            std::string tekst = std::string(pozycja, 'q') + static_cast<char>(b) + std::string(pozycja % 7, '\xE6');
            zamienNaWielkieLitery(tekst);
            ASSERT_EQ(tekst, std::string(pozycja, 'Q') + sam + std::string(pozycja % 7, '\xC6')) << b << " " << pozycja;
        }
    }
}

TEST(Tekst, PolaRozdzielane) {
    struct Przypadek {
        std::string tekst;
        unsigned n;
        std::string pole;
    };
    const Przypadek przypadki[] = {
        {"a;b;c", 0, "a"}, {"a;b;c", 1, "b"}, {"a;b;c", 2, "c"}, {"a;b;c", 3, "c"}, {"a;b;c", 4000000000u, "c"},
        {"a;b;", 2, ""},   {"a;b;", 7, ""},   {"abc", 0, "abc"}, {"abc", 5, "abc"}, {"", 3, ""},
        {";", 0, ""},      {" a ;\"b\"", 1, "\"b\""},
    };
    // An index past the last field clamps to the last field (even 4000000000), a trailing
    // separator yields an empty last field, and neither spaces nor quotes are stripped.
    for (const auto& p : przypadki) EXPECT_EQ(pobierzPoleSrednik(p.tekst, p.n), p.pole) << p.tekst << " " << p.n;
    // With the comma variant a semicolon is an ordinary character, so "b;c" stays one field.
    EXPECT_EQ(pobierzPolePrzecinek("a,b;c,d", 1), "b;c");
    EXPECT_EQ(pobierzPolePrzecinek("a,b;c,d", 9), "d");
    // Wszystkie pola jednym przejściem: każde jak pojedyncze (także numery poza zakresem).
    for (const auto& p : przypadki) {
        // Six slots exceed the at most three fields of any case, so the one-pass split must fill
        // the extra slots the same way single-field lookup clamps them.
        std::string_view pola[6];
        widokiPol(p.tekst, ';', pola);
        for (unsigned n = 0; n < std::size(pola); ++n)
            EXPECT_EQ(pola[n], widokPola(p.tekst, n, ';')) << p.tekst << " " << n;
    }
}

TEST(Tekst, SrednikiNaPrzecinki) {
    std::string t = ";a;;b";
    // The return value is the number of semicolons replaced.
    EXPECT_EQ(zamienSrednikiNaPrzecinki(t), 3);
    EXPECT_EQ(t, ",a,,b");
}

TEST(Tekst, Przycinanie) {
    struct Przypadek {
        std::string tekst;
        std::string bezSpacji;
        std::string bezCudzyslowow;
    };
    const Przypadek przypadki[] = {
        {"\tx\t", "\tx\t", "\tx\t"},
        {"   ", "", "   "},
        {"\"\"\"", "\"\"\"", ""},
        {"  a b  ", "a b", "  a b  "},
        {"\"\"Firma \"X\"\"", "\"\"Firma \"X\"\"", "Firma \"X"},
        {"", "", ""},
        {" \r\n", "\r\n", " \r\n"},
        {"a ", "a", "a "},
        {" a", "a", " a"},
        {"\"a", "\"a", "a"},
        {"x", "x", "x"},
    };
    for (const auto& p : przypadki) {
        std::string a = p.tekst;
        // Space trimming removes only ' ' at both ends; tabs, CR and LF stay, so " \r\n" becomes
        // "\r\n".
        usunSpacjeZKoncow(a);
        EXPECT_EQ(a, p.bezSpacji);
        EXPECT_EQ(przyciety(p.tekst), p.bezSpacji);
        std::string b = p.tekst;
        // Quote trimming strips every leading and trailing '"' but keeps inner ones, returns the
        // result and also changes the argument.
        EXPECT_EQ(usunCudzyslowyZKoncow(b), p.bezCudzyslowow);
        EXPECT_EQ(b, p.bezCudzyslowow);
    }
}

TEST(Tekst, BezZnaku) {
    struct Przypadek {
        std::string tekst;
        char znak;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"", '"', ""},
        {"\"\"\"", '"', ""},
        {"\"Firma \"X\"\" sp.", '"', "Firma X sp."},
        {"ul. Długa 1, 00-950, Warszawa", ',', "ul. Długa 1 00-950 Warszawa"},
        {"bez znaku", ',', "bez znaku"},
        {std::string("a\0b\0", 4), '\0', "ab"},
        {"\xB9\xA5\xB9", '\xB9', "\xA5"},  // bajt spoza ASCII jak każdy inny
    };
    // Every occurrence of the character is removed, including NUL and bytes above 0x7F.
    for (const auto& p : przypadki) EXPECT_EQ(bezZnaku(p.tekst, p.znak), p.wynik) << p.tekst;
}

TEST(Tekst, KonczaceZnakiZerowe) {
    std::string a("a\0\0", 3);
    // Only trailing NULs are removed; a leading NUL before other text stays, and an all-NUL string
    // becomes empty.
    EXPECT_EQ(usunKonczaceZnakiZerowe(a), 0);
    EXPECT_EQ(a, "a");
    std::string b("\0\0\0", 3);
    usunKonczaceZnakiZerowe(b);
    EXPECT_EQ(b, "");
    std::string c("\0a", 2);
    usunKonczaceZnakiZerowe(c);
    EXPECT_EQ(c, std::string("\0a", 2));
}

TEST(Tekst, ZamienWszystkie) {
    struct Przypadek {
        std::string tekst, szukany, zamiennik, poZmianie, zwrocony;
    };
    const Przypadek przypadki[] = {
        {"aaa", "a", "aa", "aaaaaa", "aaaaaa"},
        {"abcabc", "bc", "", "aa", "aa"},
        {"xABCyABCABCz", "ABC", "Q", "xQyQQz", "xQyQQz"},
        {"x;y", ";", ",", "x,y", "x,y"},
        {"aaaa", "aa", "a", "aa", "aa"},
        {"bez zmian", "q", "z", "bez zmian", "bez zmian"},
        {"bez zmian", "", "z", "bez zmian", ""},  // pusty szukany: tekst bez zmian, zwrócony pusty
        {"", "a", "b", "", ""},
    };
    for (const auto& p : przypadki) {
        std::string t = p.tekst;
        // Inserted text is not rescanned ("a" to "aa" in "aaa" gives six a's), matches go left to
        // right without overlap ("aaaa" to "aa"), and an empty search text leaves the string
        // unchanged but returns an empty string.
        EXPECT_EQ(zamienWszystkie(t, p.szukany, p.zamiennik), p.zwrocony) << p.tekst;
        EXPECT_EQ(t, p.poZmianie);
        std::string wMiejscu = p.tekst;
        zamienWszystkieWMiejscu(wMiejscu, p.szukany, p.zamiennik);
        EXPECT_EQ(wMiejscu, p.poZmianie) << p.tekst;
    }
}

TEST(Tekst, PodzielNaSlowie) {
    struct Przypadek {
        std::string tekst;
        unsigned n;
        std::string pierwszy, reszta;
    };
    const Przypadek przypadki[] = {
        {"ALA MA KOTA I PSA", 10, "ALA MA ", "KOTA I PSA"},
        {"ABCDEFGHIJKLMNO", 10, "ABCDEFGHI", "JKLMNO"},
        {"ABCDEFGHIJ", 10, "ABCDEFGHIJ", "poprzednia"},
        {" BCDEFGHIJK", 10, " BCDEFGHI", "JK"},          // odstęp tylko na pozycji 0 się nie liczy
        {"ABCDEFGHIJ K", 10, "ABCDEFGHI", "J K"},        // odstęp na pozycji n nie jest brany
        {"ABCDEFGHI JK", 10, "ABCDEFGHI ", "JK"},        // odstęp na pozycji n - 1
        {"AB", 1, "", "AB"},
    };
    for (const auto& p : przypadki) {
        std::string t = p.tekst;
        // The rest is preset to "poprzednia" so a case where the text already fits within n can
        // show that the rest is left untouched.
        std::string reszta = "poprzednia";
        // Traced from the cases: the split keeps everything up to and including the last space at
        // index 1 to n-1; with no such space it cuts at n-1 characters, e.g. "ABCDEFGHIJKLMNO"
        // with n=10 gives "ABCDEFGHI" and "JKLMNO".
        podzielNaSlowie(t, reszta, p.n);
        EXPECT_EQ(t, p.pierwszy) << p.tekst;
        EXPECT_EQ(reszta, p.reszta) << p.tekst;
    }
}

// Długi tekst (cały plik) idzie skokami: wynik musi być ten sam co sprawdzenie każdego miejsca po kolei.
TEST(Tekst, WyszukiwanieWDlugimTekscieJakKazdeMiejscePoKolei) {
    const std::string wypelnienie(5000, 'x');
    // The repeated pattern keeps producing partial matches of the searched prefix, so the skipping
    // search must restart correctly after near misses.
    const std::string powtorzenia = [] {
        std::string t;
        while (t.size() < 6000) t += "1250,\"subiekt1250,\"";
        return t;
    }();
    struct Przypadek {
        std::string tekst;
        std::string fragment;
    };
    const Przypadek przypadki[] = {
        {"1250,\"SUBIEKT123.PL\"," + wypelnienie, "1250,\"subiekt123.pl\","},
        {wypelnienie + "1250,\"Subiekt123.pl\",", "1250,\"subiekt123.pl\","},
        {wypelnienie + "1250,\"Subiekt123.pl\"", "1250,\"subiekt123.pl\","},  // bez ostatniego znaku
        {wypelnienie + "Źdźbło" + wypelnienie, "źDŹB"},
        {wypelnienie + "aaaab" + wypelnienie, "aaab"},
        {wypelnienie + "abab" + wypelnienie, "abba"},
        {powtorzenia, "1250,\"subiekt123"},
        {powtorzenia + "1250,\"subiekt123", "1250,\"subiekt123"},
        {powtorzenia, "\"subiekt1250,\"1250"},
    };
    for (const Przypadek& p : przypadki) {
        bool oczekiwany = false;
        // The reference result slides a window one byte at a time; the condition adds to the index
        // rather than subtracting from the size, so a fragment longer than the text never
        // underflows.
        for (std::size_t i = 0; i + p.fragment.size() <= p.tekst.size() && !oczekiwany; ++i)
            oczekiwany = rowneBezWielkosciLiter(std::string_view(p.tekst).substr(i, p.fragment.size()), p.fragment);
        EXPECT_EQ(zawieraTekst(p.tekst, p.fragment), oczekiwany) << p.fragment;
    }
}

TEST(Tekst, WyszukiwanieBezWielkosciLiter) {
    EXPECT_TRUE(zawieraTekst("Spółka", "SPÓŁ"));
    EXPECT_TRUE(zawieraTekst("Spółka", "ółK"));
    // An empty fragment is found in any text, including empty text.
    EXPECT_TRUE(zawieraTekst("", ""));
    EXPECT_TRUE(zawieraTekst("abc", ""));
    EXPECT_FALSE(zawieraTekst("Spolka", "SPÓŁ"));
    EXPECT_FALSE(zawieraTekst("", "a"));
    // Counting includes overlapping matches ("AAA" holds "aa" twice), and an empty fragment counts
    // size+1 positions, so "abc" gives 4.
    EXPECT_EQ(policzWystapienia("AAA", "aa"), 2u);
    EXPECT_EQ(policzWystapienia("źdźbło Źdźbło", "ŹDŹ"), 2u);
    EXPECT_EQ(policzWystapienia("abc", ""), 4u);
    EXPECT_EQ(policzWystapienia("abc", "x"), 0u);
}

TEST(Tekst, PodzielTekst) {
    struct Przypadek {
        std::string tekst;
        char separator;
        ListaTekstow pola;
    };
    const Przypadek przypadki[] = {
        {" a,,b;c ", ',', {"a", "b", "c"}},
        {",,,", ',', {}},
        {"   ", ',', {}},
        {"abc", ',', {"abc"}},
        {" a b ", ',', {"a b"}},
        {"x| y|", '|', {"x", " y"}},
        {"\tq\t", ',', {"\tq\t"}},
    };
    // Each field is trimmed of spaces only, empty fields are dropped, text of only separators or
    // spaces gives an empty list, and tabs are kept.
    for (const auto& p : przypadki) EXPECT_EQ(podzielTekst(p.tekst, p.separator), p.pola) << p.tekst;
}

TEST(Tekst, UnikalneIPorzadek) {
    // Duplicates and empty strings are dropped and the result is sorted by unsigned byte value.
    EXPECT_EQ(unikalneTeksty({"b", "", "a", "b"}), (ListaTekstow{"a", "b"}));
    // Bajty bez znaku: 'ż' (0xBF) po 'z', przedrostek przed rozszerzeniem.
    EXPECT_EQ(unikalneTeksty({"ż", "z", "ab", "a"}), (ListaTekstow{"a", "ab", "z", "ż"}));
    // The comparison is strict and bytewise, so equal texts are not greater and a longer text with
    // the same prefix is.
    EXPECT_TRUE(czyTekstWiekszy("20240110", "20240105"));
    EXPECT_TRUE(czyTekstWiekszy("ab", "a"));
    EXPECT_TRUE(czyTekstWiekszy("ż", "z"));
    EXPECT_FALSE(czyTekstWiekszy("a", "a"));
    EXPECT_FALSE(czyTekstWiekszy("", "a"));
}
