// Sprawdzenie plików wyjściowych celów fuzz: czytnik XML przyjmuje i odrzuca to samo co xmllint (poza
// ścisłościami zaznaczonymi w tabeli), a sprawdzenie plików tekstowych odrzuca pole rozbite na dwa wiersze.
#include <gtest/gtest.h>

#include <string>

#include "fuzz/sprawdzenie_wyjsc.h"
#include "tests/wspolne/xmllint.h"

namespace {

// One reader case: the raw file bytes, whether bledyXml must accept them, and whether xmllint is
// expected to give the same verdict.
struct PrzypadekXml {
    const char* opis;
    std::string bajty;
    bool dobry;
    bool jakXmllint = true;  // false: czytnik celowo ściślejszy niż xmllint
};

TEST(SprawdzenieWyjscFuzz, XmlJakXmllint) {
    // XML declarations as the exports write them; the windows-1250 one carries standalone and ends
    // in CRLF.
    const std::string d1250 = "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\r\n";
    const std::string dUtf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    // The first case packs in comments, entity and character references, both quote styles, an
    // empty element, a space before '>' in an end tag and a ']]>' split across two CDATA sections.
    // Most of the other cases break one rule each. Rows with a trailing false are left out of the
    // xmllint comparison.
    const PrzypadekXml przypadki[] = {
        {"pełny dokument", d1250 + "<!-- k --><A x=\"1 &amp; &lt;2&gt; &quot;\" y='\"b>'>t&amp;&#65;&#x42;&apos;"
                                   "<B/><C z=\"\"></C ><![CDATA[<&]]]]><![CDATA[>]]><!-- k --><?pi x?>\t]]</A>\r\n"
                                   "<!-- po -->\r\n",
         true},
        {"UTF-8 bez deklaracji", "<A>\xC5\x82\xF0\x9F\x98\x80</A>", true},
        {"windows-1250 z ł i DEL", d1250 + "<A>\xB3\x7F</A>", true},
        {"znacznik BOM przy UTF-8", "\xEF\xBB\xBF" + dUtf8 + "<A/>", true},
        {"surowe &", "<A>a & b</A>", false},
        {"& bez średnika", "<A>&amp</A>", false},
        {"nieznana encja", "<A>&nbsp;</A>", false},
        {"surowe <", "<A>a < b</A>", false},
        {"< w atrybucie", "<A x=\"a<b\"/>", false},
        {"& w atrybucie", "<A x=\"a&b\"/>", false},
        {"atrybut bez cudzysłowu", "<A x=1/>", false},
        {"niedomknięty cudzysłów", "<A x=\"1/>", false},
        {"powtórzony atrybut", "<A x=\"1\" x=\"2\"/>", false},
        {"atrybuty bez odstępu", "<A x=\"1\"y=\"2\"/>", false},
        {"skrzyżowane znaczniki", "<A><B></A></B>", false},
        {"niedomknięty element", "<A><B/>", false},
        {"dwa korzenie", "<A/><B/>", false},
        {"tekst przed korzeniem", "x<A/>", false},
        {"tekst po korzeniu", "<A/>x", false},
        {"pusty plik", "", false},
        {"zła nazwa", "<1A/>", false},
        {"]]> w tekście", "<A>x]]>y</A>", false},
        {"]]> w CDATA", "<A><![CDATA[x]]>y]]></A>", false},
        {"niedomknięta CDATA", "<A><![CDATA[x</A>", false},
        {"-- w komentarzu", "<A><!-- a -- b --></A>", false},
        {"deklaracja nie na początku", " " + d1250 + "<A/>", false},
        {"deklaracja bez wersji", "<?xml encoding=\"UTF-8\"?><A/>", false},
        {"pola deklaracji nie po kolei", "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><A/>", false},
        {"znak sterujący", "<A>a\x01</A>", false},
        {"odwołanie do znaku sterującego", "<A>&#1;</A>", false},
        {"odwołanie do U+FFFE", "<A>&#xFFFE;</A>", false},
        {"bajt spoza windows-1250", d1250 + "<A>\x81</A>", false},
        {"ł z windows-1250 w UTF-8", dUtf8 + "<A>\xB3</A>", false},
        {"nadmiarowy zapis UTF-8", "<A>\xC0\xAF</A>", false},
        {"nadmiarowy zapis UTF-8 w trzech bajtach", "<A>\xE0\x80\xAF</A>", false},
        {"surogat w UTF-8", "<A>\xED\xA0\x80</A>", false},
        {"U+FFFF w UTF-8", "<A>\xEF\xBF\xBF</A>", false},
        {"urwana sekwencja UTF-8", "<A>x</A>\xC5", false},
        {"kodowanie, którego eksporty nie piszą", "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><A/>", false,
         false},
        {"wersja 1.1", "<?xml version=\"1.1\"?><A/>", false, false},
        {"BOM przy windows-1250", "\xEF\xBB\xBF" + d1250 + "<A/>", false, false},
        {"DOCTYPE", "<!DOCTYPE A><A/>", false, false},
    };
    for (const PrzypadekXml& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // An empty error text means the bytes were accepted; otherwise the text is printed when
        // the verdict is wrong.
        const std::string bledy = fuzz::bledyXml(p.bajty);
        EXPECT_EQ(bledy.empty(), p.dobry) << bledy;
        // bledyPlikuWyjsciowego chooses the check from the file name; the upper-case .XML here
        // must reach the XML reader and return the identical text.
        EXPECT_EQ(fuzz::bledyPlikuWyjsciowego("Plik.XML", p.bajty), bledy);
        if (p.jakXmllint) {
            // Only the accept/reject verdict is compared with xmllint, never the message text.
            EXPECT_EQ(testy::bledyXmllint(p.bajty).empty(), p.dobry);
        }
    }
}

// Text exports: a field broken across lines must be rejected, while ordinary records pass.
TEST(SprawdzenieWyjscFuzz, PoleZKoncemWierszaWPlikuTekstowym) {
    struct Przypadek {
        const char* nazwa;
        std::string bajty;
        bool dobry;
    };
    // The .epp, .csv, .ini and .txt cases end lines with CRLF, while .imp uses bare LF and is
    // rejected with a CR. A quoted .epp field may hold doubled quotes but no CR or LF. Names with
    // the .dat extension or with none are rejected outright.
    const Przypadek przypadki[] = {
        {"a.epp", "[NAGLOWEK]\r\n\"FZ\",1,\"A \"\"B\"\"\"\r\n", true},
        {"a.epp", "[NAGLOWEK]\r\n\"FZ\",1,\"A\r\nB\"\r\n", false},
        {"a.epp", "[NAGLOWEK]\r\n\"FZ\",1,\"A\nB\"\r\n", false},
        {"a.epp", "[NAGLOWEK]\r\n\"FZ\",1,\"A\rB\"\r\n", false},
        // KNTR z nagłówkiem i wierszem pustym, ten sam ze średnikiem w nazwie (dalsze kolumny przesunięte);
        // KNTR eksportu EDI++ (osiem pól) i MZRD.
        {"KNTR - dane kontrahentów.csv",
         "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
         "A;A;A;Polna;1;2;00-950;Warszawa;Polska;5250000000;\r\nB;B;B;;;;;;;;\r\n\r\n",
         true},
        {"KNTR - dane kontrahentów.csv",
         "symbol;nazwa krótka;nazwa długa;ulica;budynek;nr lokalu;kod pocztowy;miejscowość;kraj;NIP\r\n"
         "A;A;A;Polna;1;2;00-950;Warszawa;Polska;5250000000;\r\nB;B;B; C;;;;;;;;\r\n\r\n",
         false},
        {"KNTR - dane kontrahentów.csv", "A;A;A;Warszawa;00-950;Polna 1/2;Polska;5250000000\r\n", true},
        {"MZRD.csv", "numer;data;a;b;c;d;e;f\r\nR 1;20240415;1,5;0;0;0;0;0;\r\n", true},
        {"KNTR - dane kontrahentów.csv", "A;A;A;Polna;1;2;00-950;War\r\nszawa;Polska;5250000000;\r\n", false},
        {"KNTR - dane kontrahentów.csv", "A;A;A;Warszawa;00-950;Polna 1/2;Polska;52\r\n50000000\r\n", false},
        {"MZRD.csv", "numer;data;a;b;c;d;e;f\r\nR\r\n1;20240415;1,5;0;0;0;0;0;\r\n", false},
        {"a.CSV", "numer;data;a;b;c;d;e;f\r\nR 1;2024\n0415;1,5;0;0;0;0;0;\r\n", false},
        {"a.ini", "[Dokument 1]\r\nTYP=FA\r\n\r\n", true},
        {"a.ini", "[Dokument 1]\r\nOPIS=A\r\nB\r\n", false},
        {"a.imp", "[faktura]\nkontrahent1=A\n", true},
        {"a.imp", "[faktura]\nkontrahent1=A\nB\n", false},
        {"a.imp", "[faktura]\nkontrahent1=A\r\n", false},
        {"a.txt", "INFO{\r\n\tNazwa =A\r\n}\r\n", true},
        {"a.txt", "INFO{\r\n\tNazwa =A\r\nB\r\n}\r\n", false},
        {"a.dat", "x\r\n", false},
        {"bez_rozszerzenia", "x\r\n", false},
    };
    // The file name and bytes go into the failure text so a failing row can be identified.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(fuzz::bledyPlikuWyjsciowego(p.nazwa, p.bajty).empty(), p.dobry) << p.nazwa << ": " << p.bajty;
}

}  // namespace
