// Teksty w XML eksportów: encje, znaki sterujące i bajty spoza strony kodowej; plik z wrogimi tekstami
// przechodzi przez xmllint w obu stronach kodowych.
#include <gtest/gtest.h>

#include <string>

#include "tests/wspolne/xmllint.h"
#include "writers/wspolne/tekst_xml.h"

namespace {

// Łódź, euro i znak spoza podstawowej płaszczyzny.
constexpr const char* POPRAWNY_UTF8 = "\xc5\x81\xc3\xb3" "d\xc5\xba \xe2\x82\xac \xf0\x9f\x98\x80";

TEST(TekstXml, ZamianyWTresciIAtrybucie) {
    struct Przypadek {
        std::string tekst;
        StronaKodowa strona;
        const char* tresc;
        const char* atrybut;
    };
    using S = StronaKodowa;
    const Przypadek przypadki[] = {
        {"A&B <x> \"y\" 'z'", S::cp1250, "A&amp;B &lt;x&gt; \"y\" 'z'", "A&amp;B &lt;x&gt; &quot;y&quot; 'z'"},
        {"&amp;", S::cp1250, "&amp;amp;", "&amp;amp;"},
        {"Łódź\tŚląsk", S::cp1250, "Łódź\tŚląsk", "Łódź\tŚląsk"},
        {std::string("a\x01" "b\x1f" "c\r\nd\x7f", 9), S::cp1250, "a b c  d\x7f", "a b c  d\x7f"},
        {std::string("\x81\x83\x88\x90\x98\x80\x9a", 7), S::cp1250, "     \x80\x9a", "     \x80\x9a"},
        {std::string("x\0y", 3), S::cp1250, "x y", "x y"},
        {POPRAWNY_UTF8, S::utf8, POPRAWNY_UTF8, POPRAWNY_UTF8},
        // ucięta sekwencja, kontynuacja bez początku, zapis nadmiarowy, surogat, U+FFFF
        {"a\xc5", S::utf8, "a ", "a "},
        {"\x81" "b", S::utf8, " b", " b"},
        {"\xc0\xaf", S::utf8, "  ", "  "},
        {"\xed\xa0\x80", S::utf8, "   ", "   "},
        {"\xef\xbf\xbf<", S::utf8, "   &lt;", "   &lt;"},
        {"", S::utf8, "", ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(tekstXml(xml(p.tekst, p.strona)), p.tresc) << p.tekst;
        EXPECT_EQ(tekstXml(atrybutXml(p.tekst, p.strona)), p.atrybut) << p.tekst;
    }
}

// Tekst szukany blokami po 16 bajtów: znak do zamiany na każdej pozycji bloku i reszty, wśród polskich liter
// (w Windows-1250 bez zmian, w UTF-8 sprawdzane sekwencje).
TEST(TekstXml, ZamianaNaKazdejPozycjiBloku) {
    struct Znak {
        char bajt;
        const char* tresc;
        const char* atrybut;
    };
    const Znak znaki[] = {{'&', "&amp;", "&amp;"}, {'<', "&lt;", "&lt;"}, {'>', "&gt;", "&gt;"},
                          {'"', "\"", "&quot;"},   {'\x01', " ", " "},     {'\t', "\t", "\t"}};
    for (std::size_t dlugosc = 1; dlugosc <= 40; ++dlugosc)
        for (std::size_t pozycja = 0; pozycja < dlugosc; ++pozycja)
            for (const Znak& z : znaki) {
                std::string tekst(dlugosc, 'a');
                if (pozycja > 0) tekst[pozycja - 1] = '\xB9';  // ą w Windows-1250
                tekst[pozycja] = z.bajt;
                const std::string przed = tekst.substr(0, pozycja), po = tekst.substr(pozycja + 1);
                ASSERT_EQ(tekstXml(xml(tekst)), przed + z.tresc + po) << dlugosc << " " << pozycja;
                ASSERT_EQ(tekstXml(atrybutXml(tekst)), przed + z.atrybut + po) << dlugosc << " " << pozycja;
                // Bajt 0x98 nie ma znaku w Windows-1250, a w UTF-8 "ą" (C4 85) jest poprawne.
                std::string nieznany = tekst;
                nieznany[pozycja] = '\x98';
                ASSERT_EQ(tekstXml(xml(nieznany)), przed + " " + po) << dlugosc << " " << pozycja;
                const std::string utf8 = std::string(pozycja, 'a') + "\xC4\x85" + std::string(dlugosc - pozycja, 'b');
                ASSERT_EQ(tekstXml(xml(utf8, StronaKodowa::utf8)), utf8) << dlugosc << " " << pozycja;
            }
}

TEST(TekstXml, PlikZWrogimiTekstamiJestPoprawny) {
    std::string wrogi;
    for (int b = 1; b < 256; ++b) wrogi += static_cast<char>(b);
    wrogi += "]]><![CDATA[<!-- --><?x?>&#1;&#xFFFF;";
    const std::string cp1250 = "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\r\n<a b=\"" +
                               tekstXml(atrybutXml(wrogi)) + "\">" + tekstXml(xml(wrogi)) + "</a>\r\n";
    EXPECT_EQ(testy::bledyXmllint(cp1250), "");
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<a b=\"" +
                             tekstXml(atrybutXml(wrogi, StronaKodowa::utf8)) + "\">" +
                             tekstXml(xml(wrogi, StronaKodowa::utf8)) + "</a>\r\n";
    EXPECT_EQ(testy::bledyXmllint(utf8), "");
    EXPECT_NE(testy::bledyXmllint("<a>" + wrogi + "</a>"), "") << "bez zamian plik jest zepsuty";
}

}  // namespace
