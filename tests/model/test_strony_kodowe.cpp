#include "model/strony_kodowe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Literał u8 jako bajty UTF-8 (zwykłe literały są w Windows-1250).
std::string utf8(const char8_t* tekst) { return reinterpret_cast<const char*>(tekst); }

std::string znakUtf8(unsigned znak) {
    return {static_cast<char>(0xC0 | (znak >> 6)), static_cast<char>(0x80 | (znak & 0x3F))};
}

}  // namespace

TEST(StronyKodowe, Utf8NaCp1250) {
    struct Przypadek {
        std::string wejscie, wynik;
    };
    const Przypadek przypadki[] = {
        {utf8(u8"Zażółć gęślą jaźń"), "Zażółć gęślą jaźń"},
        {utf8(u8"ŽLUŤOUČKÝ KŮŇ, Árvíztűrő tükörfúrógép, ŞŢ"), "ŽLUŤOUČKÝ KŮŇ, Árvíztűrő tükörfúrógép, ŞŢ"},
        {utf8(u8"§©«®±µ¶·»× ¤¦¨¬´¸"), "§©«®±µ¶·»× ¤¦¨¬´¸"},
        {"a\xC2\xA0" "b", "ab"},                        // twarda spacja poza tablicą
        {"\xC2\xAD\xC2\xB0\xC3\xB7", ""},               // miękki dywiz, stopień, dzielenie
        {utf8(u8"ā"), ""},                              // znak spoza Windows-1250
        {"\xE2\x80\x9E" "x", "\xE2\x80\x9E" "x"},        // „ zostaje w bajtach UTF-8
        {"\xE2\x82\xAC" "5", "\x80" "5"},               // euro
        {"\xE2\x82", "\xE2\x82"},
        {"ab\xC5", "ab"},                               // samotny bajt wiodący na końcu
        {"\xC5" "Ab", "b"},                             // para spoza tablicy zużyta w całości
        {"x\xAD" "y", "x y"},
        {utf8(u8"Д"), utf8(u8"Д")},                     // cyrylica bez zmian
        {std::string("a\0\0", 3), "a"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
        // Długie ciągi ASCII (szukane blokami po 16 bajtów) z literą tuż przed, na i za granicą bloku.
        {std::string(15, 'a') + "\xC5\x82" + std::string(16, 'b') + "\xC4\x85" + std::string(33, 'c') + "\xC5",
         std::string(15, 'a') + "\xB3" + std::string(16, 'b') + "\xB9" + std::string(33, 'c')},
        {std::string(40, 'x') + "\xE2\x82\xAC" + std::string(17, 'y'),
         std::string(40, 'x') + "\x80" + std::string(17, 'y')},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(konwertujUtf8NaCp1250(p.wejscie), p.wynik) << p.wejscie;
        std::string wMiejscu = p.wejscie;
        konwertujUtf8NaCp1250WMiejscu(wMiejscu);
        EXPECT_EQ(wMiejscu, p.wynik) << p.wejscie;
    }
}

TEST(StronyKodowe, TablicaDwubajtowaMa97Znakow) {
    int przeliczone = 0;
    for (unsigned wiodacy = 0xC2; wiodacy <= 0xC5; ++wiodacy)
        for (unsigned drugi = 0x80; drugi <= 0xBF; ++drugi) {
            const std::string para{static_cast<char>(wiodacy), static_cast<char>(drugi)};
            const std::string wynik = konwertujUtf8NaCp1250(para);
            EXPECT_LE(wynik.size(), 1u);
            przeliczone += wynik.size() == 1;
        }
    EXPECT_EQ(przeliczone, 97);
}

TEST(StronyKodowe, Cp1250NaUtf8) {
    struct Przypadek {
        std::string wejscie, wynik;
    };
    const Przypadek przypadki[] = {
        {"Tom & Jerry", "Tom  Jerry"},
        {"„cytat”", "\"cytat\""},
        {"Zażółć gęślą jaźń", utf8(u8"Zażółć gęślą jaźń")},
        {"\x80", "\xE2\x82\xAC"},
        {"\xB0" "C", utf8(u8"°C")},
        {"’‹›…˝“", "'\"\"\"\"\""},
        {"†•‰", "+.%"},
        {"a\xA0" "b", "a b"},
        {"a–b—c™ˇ˘˛d", "abcd"},
        // Bajty spoza tablicy zostają pojedyncze.
        {"\x82\x87\x91\xAD\xF7\xFF\x81\x83\x88\x90\x98", "\x82\x87\x91\xAD\xF7\xFF\x81\x83\x88\x90\x98"},
        {"\t<x>\r\n", "\t<x>\r\n"},
        {"", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(konwertujCp1250NaUtf8(p.wejscie), p.wynik) << p.wejscie;
}

TEST(StronyKodowe, LiteryWracajaBezZmian) {
    // Każda litera zapisana dwoma bajtami z bajtem wiodącym C2..C5 wraca jako ten sam bajt,
    // poza znakami, których tablica UTF-8 -> Windows-1250 nie bierze.
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
        const std::string bajt(1, static_cast<char>(b));
        const std::string zapis = konwertujCp1250NaUtf8(bajt);
        if (zapis.size() != 2 || static_cast<unsigned char>(zapis[0]) < 0xC2 ||
            static_cast<unsigned char>(zapis[0]) > 0xC5)
            continue;
        const std::string powrot = konwertujUtf8NaCp1250(zapis);
        if (b == 0xB0) {
            EXPECT_EQ(powrot, "");
        } else {
            EXPECT_EQ(powrot, bajt) << std::hex << b;
        }
    }
}

TEST(StronyKodowe, PrzycinanieUtf8) {
    struct Przypadek {
        std::string tekst;
        std::size_t n;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"ab\xC5\x82" "cd", 3, "ab\xC5\x82"},
        {"ab\xC5\x82" "cd", 2, "ab"},
        {"ab\xC5\x82" "cd", 4, "ab\xC5\x82"},
        {"ab\xC5\x82" "cd", 6, "ab\xC5\x82" "cd"},
        {"ab\xC5\x82" "cd", 60, "ab\xC5\x82" "cd"},
        {"a\xC2\xA0" "b", 2, "a\xC2"},                    // tylko C3, C4, C5 chronią literę
        {"a\xC3", 2, "a\xC3"},
        {"abc", 0, ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(przytnijTekstUtf8(p.tekst, p.n), p.wynik) << p.tekst << " " << p.n;
}

TEST(StronyKodowe, TransliteracjaCyrylicy) {
    struct Przypadek {
        std::string wejscie, wynik;
    };
    const Przypadek przypadki[] = {
        {utf8(u8"Москва"), "MOSKWA"},
        {utf8(u8"Щука"), "SzczUKA"},
        {utf8(u8"объект"), "OBEKT"},
        {utf8(u8"Жук"), "ŻUK"},
        {utf8(u8"Яков Хрущёв"), "JaKOW ChRUSzczJoW"},
        {utf8(u8"Ѡѡҁ"), "jajaja"},
        {utf8(u8"Є҂Ҍ"), "Je"},
        {utf8(u8"Ӣӣ"), "J" + utf8(u8"ӣ")},
        {utf8(u8"Zażółć Д"), utf8(u8"Zażółć ") + "D"},
        {"ab\xD0", "ab\xD0"},
        {"\xD0" "A", "\xD0" "A"},
        {std::string("x\0", 2), "x"},
        {"", ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(transliterujCyrylice(p.wejscie), p.wynik) << p.wejscie;
        // W miejscu: ten sam wynik, także bez bajtów cyrylicy (wtedy znikają tylko końcowe NUL).
        std::string wMiejscu = p.wejscie;
        transliterujCyryliceWMiejscu(wMiejscu);
        EXPECT_EQ(wMiejscu, p.wynik) << p.wejscie;
    }
}

// Litera cyrylicy i samotny bajt D0 na każdej pozycji względem bloków po 16 bajtów, także na końcu tekstu.
TEST(StronyKodowe, TransliteracjaNaKazdejPozycjiBloku) {
    for (std::size_t przed = 0; przed < 40; ++przed) {
        const std::string a(przed, 'a');
        const std::string wejscie = a + utf8(u8"Жук") + a + "\xD0";
        EXPECT_EQ(transliterujCyrylice(wejscie), a + "ŻUK" + a + "\xD0") << przed;
        std::string wMiejscu = a + "\xD0" "A" + a;
        transliterujCyryliceWMiejscu(wMiejscu);
        EXPECT_EQ(wMiejscu, a + "\xD0" "A" + a) << przed;
    }
}

TEST(StronyKodowe, TransliteracjaObejmujeCalyZakres) {
    int bezZmian = 0;
    for (unsigned znak = 0x400; znak <= 0x4FF; ++znak) {
        const std::string zapis = znakUtf8(znak);
        if (transliterujCyrylice(zapis) == zapis) {
            ++bezZmian;
            EXPECT_EQ(znak, 0x4E3u);
        }
    }
    EXPECT_EQ(bezZmian, 1);
}
