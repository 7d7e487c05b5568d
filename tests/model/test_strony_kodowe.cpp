#include "model/strony_kodowe.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/cp1250.h"
#include "tests/wspolne/sklejanie_tekstu.h"

namespace {

// Literał u8 jako bajty UTF-8 (zwykłe literały są w Windows-1250).
std::string utf8(const char8_t* tekst) { return reinterpret_cast<const char*>(tekst); }

std::string dwaBajtyUtf8(unsigned znak) {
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
        {utf8(u8"§©«®±µ¶·»× ¤¦¨¬´¸ °÷ˇ˘˛˝˙"), "§©«®±µ¶·»× ¤¦¨¬´¸ °÷ˇ˘˛˝˙"},
        // Każdy znak strony jej bajtem: cudzysłowy, półpauza, wielokropek, twarda spacja, miękki dywiz.
        {utf8(u8"Przedsiębiorstwo „Żółw” Sp. z o.o. – oddział…"), "Przedsiębiorstwo „Żółw” Sp. z o.o. – oddział…"},
        {utf8(u8"‘a’ “b” ‚c — • € ™ ‹ › † ‡ ‰"), "‘a’ “b” ‚c — • € ™ ‹ › † ‡ ‰"},
        {"a\xC2\xA0" "b\xC2\xAD" "c", "a\xA0" "b\xAD" "c"},
        // Znak spoza strony: litera bez znaków diakrytycznych, zapis łaciński albo "?".
        {utf8(u8"España Ñandú Ørsted"), "Espana Nandú Orsted"},
        {utf8(u8"Œuvre Æsir Straße ẞ Þór ā ĳ"), "OEuvre AEsir Straße SS THór a ij"},
        {utf8(u8"Nguyễn Đức Thắng"), "Nguyen Đuc Thang"},
        {utf8(u8"Ștefan Țuțea"), "Ştefan Ţuţea"},
        // Podwójne primy jako cudzysłów drukarski: '"' rozdzielałby pola CSV przekodowane przed podziałem.
        {utf8(u8"ﬁrma ′ ″ ‐ ‟ ʺ"), "firma ' ” - ” ”"},
        {utf8(u8"Αθήνα ΧΨ"), "Athina CHPS"},
        {utf8(u8"Москва, Щука, объект, ӣ"), "MOSKWA, SzczUKA, OBEKT, J"},
        {utf8(u8"中 😀 ¢"), "? ? ?"},
        {"\xC2\x85", "?"},  // znak sterujący C1
        // Odstępy typograficzne, znaki niewidoczne (BOM, łącznik zerowej szerokości).
        {utf8(u8"1\u2009000\u202F000"), "1 000\xA0" "000"},
        {"\xEF\xBB\xBFNr a\xE2\x80\x8B" "b", "Nr ab"},
        // Zapis rozłożony: litera ze znakiem łączącym, gdy strona ma złożoną; inaczej sama litera.
        {utf8(u8"Ło\u0301dz\u0301 Z\u0307o\u0142w n\u0303 \u0301x"), "Łódź Żołw n x"},
        // Bajty spoza poprawnego znaku UTF-8 zostają bajtami Windows-1250 (plik mieszany); AD staje się odstępem.
        {"ab\xC5", "ab\xC5"},
        {"\xC5" "Ab", "\xC5" "Ab"},
        {"\xE2\x82" "x", "\xE2\x82" "x"},
        {"\xB9" "\xC5\x82", "\xB9\xB3"},
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xF0\x9F\x98", "\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xF0\x9F\x98"},
        {"x\xAD" "y", "x y"},
        {std::string("a\0\0", 3), "a"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
        // Długie ciągi ASCII (szukane blokami po 16 bajtów) z literą tuż przed, na i za granicą bloku.
        {testy::sklej(
             {std::string(15, 'a'), "\xC5\x82", std::string(16, 'b'), "\xC4\x85", std::string(33, 'c'), "\xC5"}),
         testy::sklej({std::string(15, 'a'), "\xB3", std::string(16, 'b'), "\xB9", std::string(33, 'c'), "\xC5"})},
        {testy::sklej({std::string(40, 'x'), "\xE2\x82\xAC", std::string(17, 'y')}),
         testy::sklej({std::string(40, 'x'), "\x80", std::string(17, 'y')})},
        // Zapis dłuższy od znaku daleko w tekście: w miejscu reszta przechodzi do nowego tekstu.
        {testy::sklej({std::string(50, 'x'), utf8(u8"ЩЩ"), utf8(u8"ół")}),
         testy::sklej({std::string(50, 'x'), "SzczSzczół"})},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(konwertujUtf8NaCp1250(p.wejscie), p.wynik) << p.wejscie;
        std::string wMiejscu = p.wejscie;
        konwertujUtf8NaCp1250WMiejscu(wMiejscu);
        EXPECT_EQ(wMiejscu, p.wynik) << p.wejscie;
    }
}

TEST(StronyKodowe, KazdyZnakStronyWracaSwoimBajtem) {
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
        if (platforma::znakiCp1250[b - 0x80] == 0) continue;
        const std::string bajt(1, static_cast<char>(b));
        EXPECT_EQ(konwertujUtf8NaCp1250(platforma::cp1250NaUtf8(bajt)), bajt) << std::hex << b;
    }
}

TEST(StronyKodowe, PoprawnyUtf8IZLiterami) {
    struct Przypadek {
        std::string tekst;
        bool poprawny, zLiterami;
    };
    const Przypadek przypadki[] = {
        {"", true, false},
        {"[NAGLOWEK]\r\n\"FZ\",1", true, false},
        {utf8(u8"Zażółć"), true, true},
        {"Za\xBF\xF3\xB3\xE6", false, false},  // Windows-1250
        {std::string(100, 'a') + utf8(u8"€"), true, true},
        {utf8(u8"😀"), true, true},
        {"\xC3", false, false},
        {"\xE2\x82", false, false},
        {"\xC0\xAF", false, false},          // zapis zbyt długi
        {"\xED\xA0\x80", false, false},      // połówka pary zastępczej
        {"\xF4\x90\x80\x80", false, false},  // poza U+10FFFF
        {utf8(u8"ó") + "\xF3", false, false},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(czyPoprawnyUtf8(p.tekst), p.poprawny) << p.tekst;
        EXPECT_EQ(czyUtf8ZLiterami(p.tekst), p.zLiterami) << p.tekst;
    }
}

// Przekodowanie idzie przed podziałem na pola i znaczniki: żaden znak spoza ASCII nie staje się bajtem składni
// CSV ani XML (apostrof nią nie jest: żaden czytnik nie ogranicza nim wartości).
TEST(StronyKodowe, ZnakSpozaAsciiNieJestZnakiemSkladni) {
    const std::string skladnia = std::string("\";,<>&\r\n\0", 9);
    for (char32_t znak = 0x80; znak <= 0x10FFFF; ++znak) {
        if (znak >= 0xD800 && znak <= 0xDFFF) continue;
        const std::string_view zapis = zapisZnakuCp1250(znak);
        if (zapis.find_first_of(skladnia) != std::string_view::npos) ADD_FAILURE() << std::hex << unsigned(znak);
    }
}

TEST(StronyKodowe, DecyzjaUtf8ZBajtowPliku) {
    struct Przypadek {
        const char* opis;
        std::string tekst;
        bool formatUtf8, formatCp1250;  // czy czytać jako UTF-8 w formacie zapisywanym w UTF-8 / w Windows-1250
    };
    const Przypadek przypadki[] = {
        // Windows-1250: wielkie pary "ÓŁ" (D3 A3), "ÓŻ", "ĘŚ", "ŃŹ" są poprawnymi znakami cyrylicy i IPA.
        {"same pary wielkich liter", "ABC SPÓŁKA, WRÓŻKA, CZĘŚCI, KOŃŹ", false, false},
        {"pary i pojedyncze Ł", "APTEKA POD LIPAMI SPÓŁKA Z O.O.; Ł", false, false},
        {"pary i małe litery", "SPÓŁKA Spółka z o.o. ąęś", false, false},
        {"\"ĘŚĆ\": Ć na końcu bez pary", "CZĘŚĆ", false, false},
        {"pary i cudzysłowy drukarskie", "„SPÓŁKA”", false, false},
        {"Ó przed małą literą", "Óśmy ł", false, false},
        // UTF-8.
        {"polskie litery", utf8(u8"Zażółć gęślą jaźń"), true, true},
        {"\"SPÓŁKA\" w UTF-8", utf8(u8"SPÓŁKA"), true, true},
        {"cudzysłowy drukarskie", utf8(u8"„Alfa”"), true, true},
        {"litery spoza strony", utf8(u8"España Ñandú Ørsted"), true, true},
        {"cyrylica", utf8(u8"Москва"), true, true},
        {"BOM i pary Windows-1250", "\xEF\xBB\xBF" "ABC SPÓŁKA", true, true},
        {"UTF-8 z obcym bajtem: format UTF-8 przekodowuje", utf8(u8"Zażółć") + "\xB9", true, false},
        {"obcy bajt przed literą UTF-8", "\xB9" + utf8(u8"Zażółć"), true, false},
        // Cyrylica z obcym bajtem nie ma znaku strony: nie do odróżnienia od przypadkowych par Windows-1250.
        {"cyrylica z obcym bajtem", utf8(u8"Москва") + "\xB9", false, false},
        {"sam ASCII", "ABC SPOLKA", true, false},
        {"pusty", "", true, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(czyCzytacJakoUtf8(p.tekst, KodowanieFormatu::utf8), p.formatUtf8);
        EXPECT_EQ(czyCzytacJakoUtf8(p.tekst, KodowanieFormatu::cp1250), p.formatCp1250);
    }
}

TEST(StronyKodowe, Iso8859_2NaCp1250) {
    // Różnice stron w A0..BF; od C0 i bajty 80..9F bez zmian.
    std::string tekst = "\xA1\xB1\xA6\xB6\xAC\xBC\xA9\xB9\xAE\xBE\xAB\xBB\xA5\xB5\xA3\xB3\xAF\xBF\xB7\xA2\xB2\xBD\xFF"
                        "\xD3\xF3\xCA\xEA\xC6\xE6\xD1\xF1\x8C\x9C";
    iso8859_2NaCp1250WMiejscu(tekst);
    EXPECT_EQ(tekst, "ĄąŚśŹźŠšŽžŤťĽľŁłŻżˇ˘˛˝˙ÓóĘęĆćŃń\x8C\x9C");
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

// Cyrylica w przekodowaniu: polska transliteracja, litery Windows-1250 ("Ż") jej bajtem.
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
        {utf8(u8"Ӣӣ"), "JJ"},
        {utf8(u8"Zażółć Д"), "Zażółć D"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(konwertujUtf8NaCp1250(p.wejscie), p.wynik) << p.wejscie;
}

TEST(StronyKodowe, TransliteracjaObejmujeCalyZakres) {
    for (unsigned znak = 0x400; znak <= 0x4FF; ++znak) {
        const std::string zapis = dwaBajtyUtf8(znak);
        const std::string wynik = konwertujUtf8NaCp1250(zapis);
        EXPECT_NE(wynik, zapis) << std::hex << znak;
        EXPECT_EQ(wynik.find_first_of("\xD0\xD1\xD2\xD3"), std::string::npos) << std::hex << znak;
    }
}
