#include "readers/wspolne/przekodowanie_utf8.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(PrzekodowanieUtf8, TabelaSzerokaMa97ParITylkoBajtyWiodaceC2DoC5) {
    int zamienione = 0;
    for (int wiodacy = 0xC2; wiodacy <= 0xC5; ++wiodacy) {
        for (int drugi = 0x80; drugi <= 0xBF; ++drugi) {
            const std::string para{static_cast<char>(wiodacy), static_cast<char>(drugi)};
            const std::string wynik = przekodujTekstUtf8(para, 0);
            if (wynik.size() == 1) ++zamienione;
            else EXPECT_EQ(wynik, para);  // para spoza tabeli przechodzi bez zmian
        }
    }
    EXPECT_EQ(zamienione, 97);
}

TEST(PrzekodowanieUtf8, TabelaSzerokaIRegulyDodatkowe) {
    const unsigned wszystkie =
        REGULA_BEZ_BOM | REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE | REGULA_AD_NA_SPACJE;
    struct Przypadek {
        std::string wejscie;
        unsigned reguly;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", 0, "zażółć"},
        {"\xC4\x84\xC5\xBB\xC5\xA0\xC5\x87", 0, "\xA5\xAF\x8A\xD2"},
        {"\xC2\xB0 \xC3\xB7 \xC2\xA0 \xC2\xAD", 0, "\xC2\xB0 \xC3\xB7 \xC2\xA0 \xC2\xAD"},
        {"\xC2\xA9\xC2\xBB", 0, "\xA9\xBB"},
        {"1\xE2\x82\xAC", 0, "1\x80"},
        {"\xE2\x80\x9E" "a", 0, "\xE2\x80\x9E" "a"},
        // Bajt wiodący bez pary przechodzi sam, następny bajt liczy się od nowa.
        {"\xC5\xC5\xBB", 0, "\xC5\xAF"},
        {"ab\xC4", 0, "ab\xC4"},
        {"\xEF\xBB\xBFNr", 0, "\xEF\xBB\xBFNr"},
        {"\xEF\xBB\xBFNr", REGULA_BEZ_BOM, "Nr"},
        {"a\x03" "b&c\xAD" "d", 0, "a\x03" "b&c\xAD" "d"},
        {"a\x03" "b&c\xAD" "d", wszystkie, "a b c d"},
        {"a\x03" "b&c", REGULA_AMPERSAND_NA_SPACJE, "a\x03" "b c"},
        // Miękki dywiz C2 AD: wiodący przechodzi, AD jako osobny bajt staje się odstępem.
        {"x\xC2\xAD" "y", REGULA_AD_NA_SPACJE, "x\xC2 y"},
        {"", wszystkie, ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(przekodujTekstUtf8(p.wejscie, p.reguly), p.wynik) << p.wejscie;
        std::string wMiejscu = p.wejscie;
        przekodujTekstUtf8WMiejscu(wMiejscu, p.reguly);
        EXPECT_EQ(wMiejscu, p.wynik) << p.wejscie;
    }
}

TEST(PrzekodowanieUtf8, TabelaPolska) {
    struct Przypadek {
        std::string wejscie;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"\xC4\x84\xC4\x85\xC4\x86\xC4\x87\xC4\x98\xC4\x99\xC5\x81\xC5\x82\xC5\x83\xC5\x84"
         "\xC3\x93\xC3\xB3\xC5\x9A\xC5\x9B\xC5\xB9\xC5\xBA\xC5\xBB\xC5\xBC",
         "ĄąĆćĘęŁłŃńÓóŚśŹźŻż"},
        {"caf\xC3\xA9!", "caf!"},            // é znika razem z drugim bajtem
        {"\xC2\xA9 2024", "\xC2\xA9 2024"},  // C2 przechodzi bez zmian
        {"\xC5\x87", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(przekodujPolskieLiteryUtf8(p.wejscie), p.wynik) << p.wejscie;
}

}  // namespace

// Bajt do przekodowania na każdej pozycji względem bloków 16 bajtów, także na samym końcu tekstu i ucięty:
// wynik jak dla tego bajtu osobno, w miejscu tak samo jak do kopii.
TEST(PrzekodowanieUtf8, ZnakiNaGranicachBlokow) {
    struct Przypadek {
        std::string wejscie, wynik;
    };
    const unsigned reguly = REGULA_BEZ_BOM | REGULA_03_NA_SPACJE | REGULA_AMPERSAND_NA_SPACJE | REGULA_AD_NA_SPACJE;
    const Przypadek przypadki[] = {
        {"\xC4\x84", "\xA5"}, {"\xE2\x82\xAC", "\x80"}, {"\xEF\xBB\xBF", ""}, {"&", " "}, {"\x03", " "},
        {"\xAD", " "},         {"\xD0\x96", "\xD0\x96"}, {"\xC4", "\xC4"},   {"\xE2\x82", "\xE2\x82"}, {"\x80", "\x80"},
    };
    for (const Przypadek& p : przypadki) {
        for (std::size_t przed = 0; przed <= 40; ++przed) {
            for (std::size_t po : {std::size_t{0}, std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{33}}) {
                const std::string wejscie = std::string(przed, 'a') + p.wejscie + std::string(po, 'b');
                const std::string wynik = std::string(przed, 'a') + p.wynik + std::string(po, 'b');
                SCOPED_TRACE(std::to_string(przed) + " " + std::to_string(po) + " " + p.wejscie);
                EXPECT_EQ(przekodujTekstUtf8(wejscie, reguly), wynik);
                std::string wMiejscu = wejscie;
                przekodujTekstUtf8WMiejscu(wMiejscu, reguly);
                EXPECT_EQ(wMiejscu, wynik);
            }
        }
    }
}

// Długie teksty z wieloma bajtami do przekodowania w dowolnych odstępach (przesunięcie zapisu względem odczytu
// rośnie od zera przez 16 bajtów w górę) dają to samo co przekodowanie znak po znaku, w miejscu i do kopii.
TEST(PrzekodowanieUtf8, LosoweTekstyJakZnakPoZnaku) {
    const auto znakPoZnaku = [](const std::string& t, unsigned reguly) {
        std::string wynik;
        for (std::size_t i = 0; i < t.size();) {
            const auto bajt = [&](std::size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0u; };
            const unsigned b = bajt(i);
            if (b >= 0xC2 && b <= 0xC5 && bajt(i + 1) >= 0x80 && bajt(i + 1) <= 0xBF) {
                const std::string para = przekodujTekstUtf8(t.substr(i, 2), 0);  // tabela sprawdzona osobno
                if (para.size() == 1) {
                    wynik += para;
                    i += 2;
                    continue;
                }
            }
            if (b == 0xE2 && bajt(i + 1) == 0x82 && bajt(i + 2) == 0xAC) {
                wynik += '\x80';
                i += 3;
            } else if ((reguly & REGULA_BEZ_BOM) && b == 0xEF && bajt(i + 1) == 0xBB && bajt(i + 2) == 0xBF) {
                i += 3;
            } else if (((reguly & REGULA_03_NA_SPACJE) && b == 0x03) ||
                       ((reguly & REGULA_AMPERSAND_NA_SPACJE) && b == '&') ||
                       ((reguly & REGULA_AD_NA_SPACJE) && b == 0xAD)) {
                wynik += ' ';
                ++i;
            } else {
                wynik += t[i++];
            }
        }
        return wynik;
    };
    static const char* const kawalki[] = {
        "\xC4\x85", "\xC5\x81", "\xC3\xB3", "\xE2\x82\xAC", "\xEF\xBB\xBF", "&", "\x03", "\xAD", "\xC4",
        "\xE2\x82", "\xC3\xA9", "\xD0\x96", "\xC2\xA0", "\xFF", ";", "\n",
    };
    std::mt19937 los(1250);
    for (int proba = 0; proba < 20000; ++proba) {
        std::string tekst;
        const int ile = static_cast<int>(los() % 40);
        for (int k = 0; k < ile; ++k) {
            if (los() % 2 == 0) tekst += std::string(los() % 40, static_cast<char>('a' + los() % 26));
            else tekst += kawalki[los() % std::size(kawalki)];
        }
        const unsigned reguly = los() % 16;
        const std::string wzor = znakPoZnaku(tekst, reguly);
        ASSERT_EQ(przekodujTekstUtf8(tekst, reguly), wzor) << tekst << " " << reguly;
        std::string wMiejscu = tekst;
        przekodujTekstUtf8WMiejscu(wMiejscu, reguly);
        ASSERT_EQ(wMiejscu, wzor) << tekst << " " << reguly;
    }
}
