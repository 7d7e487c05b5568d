// Teksty w XML eksportów: encje, znaki sterujące i bajty spoza strony kodowej; plik z wrogimi tekstami
// przechodzi przez xmllint w obu stronach kodowych; wiersz elementu z tekstem i z wartością własnego zapisu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "tests/wspolne/xmllint.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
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

// Wzór bajt po bajcie: znak UTF-8 dekodowany do kodu i sprawdzany z zakresami Unicode.
std::string wzorUtf8(std::string_view t, bool atrybut) {
    std::string w;
    for (std::size_t p = 0; p < t.size();) {
        const auto b = static_cast<unsigned char>(t[p]);
        if (b == '&') w += "&amp;";
        else if (b == '<') w += "&lt;";
        else if (b == '>') w += "&gt;";
        else if (b == '"' && atrybut) w += "&quot;";
        else if (b < 0x20 && b != '\t') w += ' ';
        if (b < 0x80) {
            if (b != '&' && b != '<' && b != '>' && !(b == '"' && atrybut) && (b >= 0x20 || b == '\t')) w += t[p];
            ++p;
            continue;
        }
        const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        unsigned kod = n == 4 ? b & 0x07u : n == 3 ? b & 0x0Fu : b & 0x1Fu;
        bool dobry = n > 0 && b < 0xF8 && p + n <= t.size();
        for (std::size_t i = 1; dobry && i < n; ++i) {
            const auto k = static_cast<unsigned char>(t[p + i]);
            dobry = (k & 0xC0) == 0x80;
            kod = kod << 6 | (k & 0x3Fu);
        }
        const unsigned najmniejszy = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
        dobry = dobry && kod >= najmniejszy && kod <= 0x10FFFF && (kod < 0xD800 || kod > 0xDFFF) && kod != 0xFFFE &&
                kod != 0xFFFF;
        if (dobry) {
            w.append(t.substr(p, n));
            p += n;
        } else {
            w += ' ';
            ++p;
        }
    }
    return w;
}

// Wzór dla Windows-1250: bajty bez znaku jak sterujące.
std::string wzorCp1250(std::string_view t, bool atrybut) {
    std::string w;
    for (const char z : t) {
        const auto b = static_cast<unsigned char>(z);
        if (b == '&') w += "&amp;";
        else if (b == '<') w += "&lt;";
        else if (b == '>') w += "&gt;";
        else if (b == '"' && atrybut) w += "&quot;";
        else if ((b < 0x20 && b != '\t') || b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) w += ' ';
        else w += z;
    }
    return w;
}

// Losowe teksty każdej długości 0..80 z literami polskimi, znakami 3- i 4-bajtowymi, uciętymi i zepsutymi
// sekwencjami oraz każdym bajtem 0x00..0xFF na losowej pozycji: wynik jak u wzoru, w treści i atrybucie,
// w UTF-8 i w Windows-1250.
TEST(TekstXml, JakWzorBajtPoBajcie) {
    std::mt19937 los(37);
    const char* kawalki[] = {"a", "Z", " ", "&", "<", ">", "\"", "\t", "\n", "\xC4\x85", "\xC5\x82", "\xC3\xB3",
                             "\xC5\xBB", "\xE2\x82\xAC", "\xE2\x80\x9E", "\xF0\x9F\x98\x80", "\xC4", "\x85", "\xE2\x82",
                             "\xC0\xAF", "\xED\xA0\x80", "\xEF\xBF\xBE", "\xF4\x90\x80\x80", "\xDF\xBF", "\xC2\x80"};
    const auto sprawdz = [](const std::string& tekst) {
        // Kopia na stercie dokładnie tej długości: odczyt za końcem wykrywa ASan.
        const auto kopia = std::make_unique<char[]>(tekst.size());
        std::copy(tekst.begin(), tekst.end(), kopia.get());
        const std::string_view widok(kopia.get(), tekst.size());
        ASSERT_EQ(tekstXml(xml(widok, StronaKodowa::utf8)), wzorUtf8(tekst, false)) << tekst.size() << " " << tekst;
        ASSERT_EQ(tekstXml(atrybutXml(widok, StronaKodowa::utf8)), wzorUtf8(tekst, true)) << tekst.size() << " "
                                                                                         << tekst;
        ASSERT_EQ(tekstXml(xml(widok)), wzorCp1250(tekst, false)) << tekst.size() << " " << tekst;
        ASSERT_EQ(tekstXml(atrybutXml(widok)), wzorCp1250(tekst, true)) << tekst.size() << " " << tekst;
    };
    for (std::size_t dlugosc = 0; dlugosc <= 80; ++dlugosc) {
        for (int proba = 0; proba < 300; ++proba) {
            std::string tekst;
            while (tekst.size() < dlugosc)
                tekst += proba % 3 == 0 ? std::string(1, static_cast<char>(los() & 0xFF))
                                        : std::string(kawalki[los() % std::size(kawalki)]);
            tekst.resize(dlugosc);
            sprawdz(tekst);
        }
        for (int bajt = 0; bajt < 256 && dlugosc > 0; ++bajt) {
            std::string tekst;
            while (tekst.size() < dlugosc) tekst += los() % 2 ? "\xC5\x82" : "a";
            tekst.resize(dlugosc);
            tekst[los() % dlugosc] = static_cast<char>(bajt);
            sprawdz(tekst);
        }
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

// Tekst w każdej postaci (string, widok, wskaźnik, literał) idzie z zamianami; liczby, stałe, tekst złożony
// po zamianach i wartość z własnym operatorem << swoim zapisem, bez drugich zamian.
struct WartoscWlasna {
    int n;
};
StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const WartoscWlasna& w) {
    return plik << "<![CDATA[" << w.n << "]]>";
}

TEST(TekstXml, WierszElementu) {
    const std::string tekst = "a&b\r\n<c>";
    const char* wskaznik = tekst.c_str();
    GotowyTekst gotowy;
    gotowy << xml("x&y");
    StrumienWyjsciowy plik;
    zapiszElementXml(plik, "S", tekst);
    zapiszElementXml(plik, "W", std::string_view(tekst));
    zapiszElementXml(plik, "P", wskaznik, "\t");
    zapiszElementXml(plik, "L", "1<2");
    zapiszElementXml(plik, "U", "\xc5\x81\x81", {}, StronaKodowa::utf8);
    zapiszElementXml(plik, "K", -12.5);
    zapiszElementXml(plik, "C", 10001LL, "\t");
    zapiszElementXml(plik, "G", gotowy);
    zapiszElementXml(plik, "D", WartoscWlasna{7});
    zapiszElementStaly(plik, "T", "Tak");
    zapiszElementStaly(plik, "E", "");
    EXPECT_EQ(plik.tresc(),
              "<S>a&amp;b  &lt;c&gt;</S>\r\n"
              "<W>a&amp;b  &lt;c&gt;</W>\r\n"
              "\t<P>a&amp;b  &lt;c&gt;</P>\r\n"
              "<L>1&lt;2</L>\r\n"
              "<U>\xc5\x81 </U>\r\n"
              "<K>-12.50</K>\r\n"
              "\t<C>10001</C>\r\n"
              "<G>x&amp;y</G>\r\n"
              "<D><![CDATA[7]]></D>\r\n"
              "<T>Tak</T>\r\n"
              "<E></E>\r\n");
}

// W środku wiersza (dokument w jednym wierszu pliku): te same formy bez końców wierszy; stała z tabeli i gotowy
// tekst bez zamian, tekst z zamianami, kwota miejscami strumienia, liczba cyframi.
TEST(TekstXml, ElementWWierszu) {
    const Literal stala = "A&B";
    GotowyTekst gotowy;
    gotowy << xml("x&y");
    StrumienWyjsciowy plik;
    zapiszElementWWierszu(plik, "L", stala);
    zapiszElementWWierszu(plik, "G", gotowy);
    zapiszElementWWierszu(plik, "T", "a&b\r\n", StronaKodowa::utf8);
    zapiszElementWWierszu(plik, "K", -12.5);
    zapiszElementWWierszu(plik, "Z", 0.0);
    zapiszElementWWierszu(plik, "N", 7u);
    EXPECT_EQ(plik.tresc(), "<L>A&B</L><G>x&amp;y</G><T>a&amp;b  </T><K>-12.50</K><Z>0.00</Z><N>7</N>");
}

}  // namespace
