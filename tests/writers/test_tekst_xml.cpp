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
