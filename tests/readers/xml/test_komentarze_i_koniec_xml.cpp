#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "readers/xml/komentarze_i_koniec_xml.h"

namespace {

struct PrzypadekKomentarzy {
    std::string wejscie;
    std::string cdataZostaw;   // wynik przy SekcjeCdata::zostaw
    std::string cdataJakoTekst;
};

TEST(KomentarzeXml, KomentarzeZnikajaCdataZostajeAlboJestTekstem) {
    const PrzypadekKomentarzy przypadki[] = {
        // Komentarz ze znacznikami, '>', końcem linii i "--" bez '>' w środku.
        {"<a><!-- <d>1</d> > \n -- -x --><d>2</d></a>", "<a><d>2</d></a>", "<a><d>2</d></a>"},
        {"<a>1<!---->2<!-- x ---->3</a>", "<a>123</a>", "<a>123</a>"},
        // "<!-->" nie zamyka komentarza: ten sięga do pierwszego "-->".
        {"<a><!-->x<d/>--><d/></a>", "<a><d/></a>", "<a><d/></a>"},
        // Bez "-->" komentarz sięga do końca tekstu.
        {"<a><d>1</d><!-- <d>2</d></a>\n", "<a><d>1</d>", "<a><d>1</d>"},
        // CDATA: '&' i '<' jako encje, '>' zostaje znakiem; "<!--" w niej to tekst, "-->" i "]]" też. Osłony
        // zostawione: '<' treści jako encja (po zdjęciu osłon nie udaje znacznika), '&' bez zmian.
        {"<t><![CDATA[FS]]></t>", "<t><![CDATA[FS]]></t>", "<t>FS</t>"},
        {"<t><![CDATA[A & <b> ]] -->]]></t>", "<t><![CDATA[A & &lt;b> ]] -->]]></t>", "<t>A &amp; &lt;b> ]] --></t>"},
        {"<t><![CDATA[<!-- x -->]]></t><!--y-->", "<t><![CDATA[&lt;!-- x -->]]></t>", "<t>&lt;!-- x --></t>"},
        // "<![CDATA[" w komentarzu nie zaczyna sekcji.
        {"<t><!-- <![CDATA[ -->1</t>", "<t>1</t>", "<t>1</t>"},
        // Sekcja bez "]]>" sięga do końca.
        {"<t><![CDATA[a<b", "<t><![CDATA[a&lt;b", "<t>a&lt;b"},
        // Inne "<!" i "/!" zostają.
        {"<!DOCTYPE a><a>/!x<!x></a>", "<!DOCTYPE a><a>/!x<!x></a>", "<!DOCTYPE a><a>/!x<!x></a>"},
        {"<!-", "<!-", "<!-"},
        {"", "", ""},
    };
    for (const PrzypadekKomentarzy& p : przypadki) {
        std::string zostaw = p.wejscie, jakoTekst = p.wejscie;
        usunKomentarzeXml(zostaw, SekcjeCdata::zostaw);
        usunKomentarzeXml(jakoTekst, SekcjeCdata::jakoTekst);
        EXPECT_EQ(zostaw, p.cdataZostaw) << p.wejscie;
        EXPECT_EQ(jakoTekst, p.cdataJakoTekst) << p.wejscie;
    }
}

TEST(KomentarzeXml, ZamkniecieElementuGlownego) {
    const std::pair<std::string, bool> przypadki[] = {
        {"<?xml version=\"1.0\"?>\n<tns:JPK a=\"1\"><b>1</b></tns:JPK>", true},
        // Odstępy, komentarze i cokolwiek po zamknięciu nie przeszkadzają.
        {"\xEF\xBB\xBF<R>\r\n<d/>\r\n</R >\r\n\r\n", true},
        {"<R><d/></R>\x1A", true},
        {"<R/>", true},
        {"<R a=\"1\" />", true},
        {"bez elementu", true},
        {"", true},
        // Urwany: w dokumencie, w zamknięciu, przed nim, w otwarciu.
        {"<R><d>1</d><d>2", false},
        {"<R><d>1</d></R", false},
        {"<R><d>1</d></", false},
        {"<R><d>1</d>", false},
        {"<R a=\"1\"", false},
        // Zamknięcie innej nazwy, dłuższej albo krótszej, się nie liczy.
        {"<R><d>1</d></RR>", false},
        {"<RR><d>1</d></R>", false},
        {"<R><d>1</d></R x>", false},
        // Zamknięcie przed otwarciem elementu głównego też nie.
        {"</R><R><d>", false},
    };
    for (const auto& [tekst, zamkniety] : przypadki) EXPECT_EQ(zamknietyElementGlowny(tekst), zamkniety) << tekst;
}

// Kolejny eksport za elementem głównym: element tej samej nazwy albo element za drugą deklaracją, albo druga
// deklaracja w samym elemencie głównym.
TEST(KomentarzeXml, KolejnyEksportZaElementemGlownym) {
    const std::pair<std::string, bool> przypadki[] = {
        {"<?xml version=\"1.0\"?>\r\n<R><d>1</d></R>\r\n", false},
        {"<R><d>1</d></R><R><d>2</d></R>", true},
        {"<?xml version=\"1.0\"?><R a=\"1\"></R>\r\n<?xml version=\"1.0\"?>\r\n<R a=\"2\"></R>", true},
        {"<R></R>\x1A\xEF\xBB\xBF<?xml version=\"1.0\"?><S></S>", true},
        {"<R/><R/>", true},
        {"<R></R ><R\n/>", true},
        // Zagnieżdżony element tej nazwy (także samozamknięty) nie kończy głównego.
        {"<R><R>1</R><R/></R>", false},
        {"<R><R/></R><R></R>", true},
        // Za zamknięciem odstępy, bajty NUL i Ctrl-Z, tekst, zamknięcia, sama deklaracja: jak dotąd.
        {std::string("<R></R>\r\n\0\0\x1A", 12), false},
        {"<R></R>koniec</R></S><?xml version=\"1.0\"?>", false},
        // Element innej nazwy bez deklaracji przed nim (tekst bez jednego elementu głównego): jak dotąd.
        {"<A>1</A><B>2</B><A>3</A>", false},
        {"<RR></RR><R></R>", false},
        // Pierwszy eksport urwany, za nim cały drugi: druga deklaracja w elemencie głównym (jego zamknięcie liczone
        // z elementem głównym drugiego jak zagnieżdżonym); dotąd plik wczytywał się bez słowa.
        {"<?xml version=\"1.0\"?>\r\n<R><d>1</d><d>\r\n<?xml version=\"1.0\"?>\r\n<R><d>1</d></R>\r\n", true},
        {"<R><R><d>1</d></R><R>\xEF\xBB\xBF<?xml\tversion=\"1.0\"?><R></R></R>", true},
        // Urwany w wartości atrybutu: jego cudzysłów sięga w drugi eksport.
        {"<R><d a=\"x\r\n<?xml version=\"1.0\"?>\r\n<R b=\"1\"><d/></R>\r\n", true},
        {"<R><![CDATA[<!--]]><d>\r\n<?xml version=\"1.0\"?><R></R>", true},
        // Deklaracja w sekcji CDATA albo komentarzu, instrukcja "<?xml-..." i "<?xml" bez odstępu nie są drugą
        // deklaracją; sekcja CDATA bez końca sięga do końca tekstu.
        {"<R><d><![CDATA[<?xml version=\"1.0\"?>]]></d></R>", false},
        {"<R><!-- <?xml version=\"1.0\"?> --><d/></R>", false},
        {"<R><![CDATA[ <?xml version=\"1.0\"?>", false},
        {"<R><?xml-stylesheet href=\"a\"?><d/></R>", false},
        {"<R><d>1</d><?xml?></R>", false},
        // Element główny bez zamknięcia (plik urwany) i tekst bez elementu.
        {"<R><d>1</d></R x><R>", false},
        {"<R><d>", false},
        {"</R><R></R>", false},
        {"", false},
    };
    for (const auto& [tekst, kolejny] : przypadki) EXPECT_EQ(kolejnyEksportZaGlownym(tekst), kolejny) << tekst;
}

// Eksporty tekstu: granice jak w kolejnyEksportZaGlownym (kolejny od swojej deklaracji albo od elementu głównego),
// razem cały tekst; eksport urwany, gdy jego element główny nie zamyka się przed następnym albo przed końcem.
TEST(KomentarzeXml, EksportyWTekscie) {
    using Eksporty = std::vector<std::pair<std::string, bool>>;
    const std::string d = "<?xml version=\"1.0\"?>";
    const std::pair<std::string, Eksporty> przypadki[] = {
        {d + "\r\n<R><d>1</d></R>\r\n", {{d + "\r\n<R><d>1</d></R>\r\n", true}}},
        {"<R>1</R><R>2</R>\r\n<R/>", {{"<R>1</R>", true}, {"<R>2</R>\r\n", true}, {"<R/>", true}}},
        {d + "<R>1</R>\r\n" + d + "<R>2</R>\r\n", {{d + "<R>1</R>\r\n", true}, {d + "<R>2</R>\r\n", true}}},
        {"<R></R>\x1A" + d + "<S></S>", {{"<R></R>\x1A", true}, {d + "<S></S>", true}}},
        // Pierwszy urwany, za nim cały; cały, za nim urwany; sam urwany; urwany, za nim sama deklaracja.
        {d + "<R><d>1</d><d>" + d + "<R><d>2</d></R>", {{d + "<R><d>1</d><d>", false}, {d + "<R><d>2</d></R>", true}}},
        {"<R>1</R><R>2", {{"<R>1</R>", true}, {"<R>2", false}}},
        {"<R><d>", {{"<R><d>", false}}},
        {"<R>1" + d, {{"<R>1", false}, {d, true}}},
        // Element innej nazwy bez deklaracji przed nim i deklaracja w sekcji CDATA: ten sam eksport.
        {"<A>1</A><B>2</B>", {{"<A>1</A><B>2</B>", true}}},
        {"<R><![CDATA[" + d + "]]></R>", {{"<R><![CDATA[" + d + "]]></R>", true}}},
        {"tekst", {}},
        {"", {}},
    };
    for (const auto& [tekst, oczekiwane] : przypadki) {
        Eksporty eksporty;
        for (const EksportWTekscie& e : eksportyWTekscie(tekst)) eksporty.emplace_back(e.tekst, e.zamkniety);
        EXPECT_EQ(eksporty, oczekiwane) << tekst;
    }
}

// '<' i '>' w wartościach atrybutów jako encje, w cudzysłowach i apostrofach, z odstępami wokół '='; tekst elementu,
// zamknięcia, "<!" i wartości bez cudzysłowów zostają, jak były.
TEST(KomentarzeXml, NawiasyWWartosciachAtrybutow) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"<N uwaga=\"a>b/>c\" inna='d > e<f>'>1</N>", "<N uwaga=\"a&gt;b/&gt;c\" inna='d &gt; e&lt;f&gt;'>1</N>"},
        {"<N a = \"'>'\" b\t=\t'\">\"'/>", "<N a = \"'&gt;'\" b\t=\t'\"&gt;\"'/>"},
        {"<?xml version=\"1.0\" x=\"<>\"?><R/>", "<?xml version=\"1.0\" x=\"&lt;&gt;\"?><R/>"},
        // Tekst z '=' i cudzysłowami nie jest wartością atrybutu; znacznik bez cudzysłowów zostaje.
        {"<N>a=\"b>c\"</N><M a=b>x=\">\"</M>", "<N>a=\"b>c\"</N><M a=b>x=\">\"</M>"},
        {"</N a=\">\"><![CDATA[x=\"<>\"]]><!DOCTYPE a=\">\">", "</N a=\">\"><![CDATA[x=\"<>\"]]><!DOCTYPE a=\">\">"},
        // Wartość bez zamknięcia sięga do końca tekstu (plik urwany): cała jest wartością.
        {"<N a=\"x>y</N>", "<N a=\"x&gt;y&lt;/N&gt;"},
        {"", ""},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        std::string tekst = wejscie;
        nawiasyWWartosciachJakoEncje(tekst);
        EXPECT_EQ(tekst, wynik) << wejscie;
    }
}

TEST(KomentarzeXml, PrzygotowanieTekstu) {
    // Zamknięcie w komentarzu nie jest zamknięciem; komentarz bez końca zabiera zamknięcie.
    const std::pair<std::string, bool> przypadki[] = {
        {"<R><d>1</d></R><!-- koniec -->", true},
        {"<R><d>1</d><!-- </R> -->", false},
        {"<R><d>1</d><!-- <d>2</d> </R>", false},
        {"<R><d><![CDATA[</R>]]></d>", false},
        // Zamknięcie w wartości atrybutu (plik urwany w niej) nie jest zamknięciem.
        {"<R><d a=\"x</R>", false},
        {"<R><d a=\"x</R>\">1</d>", false},
        {"<R><d a=\"x</R>\">1</d></R>", true},
    };
    for (const auto& [wejscie, caly] : przypadki) {
        std::string tekst = wejscie;
        EXPECT_EQ(przygotujTekstXml(tekst, SekcjeCdata::jakoTekst).caly, caly) << wejscie;
    }
}

// Wiele otwarć bez zamknięć i długie nazwy: praca liniowa (kwadratowa trwałaby minuty).
TEST(KomentarzeXml, WrogieWejsciaLiniowo) {
    std::string otwarcia;
    for (int i = 0; i < 200000; ++i) otwarcia += "<![CDATA[<!-";
    const std::string dlugaNazwa(1 << 20, 'a');
    std::string zamkniecia = "<" + dlugaNazwa + ">";
    for (int i = 0; i < 4; ++i) zamkniecia += "</" + dlugaNazwa.substr(1) + "b>";
    const auto start = std::chrono::steady_clock::now();
    std::string t = otwarcia;
    usunKomentarzeXml(t, SekcjeCdata::jakoTekst);
    // Pierwsza sekcja sięga do końca: bez osłony, każdy z pozostałych '<' jako "&lt;".
    EXPECT_EQ(t.size(), otwarcia.size() - 9 + 3 * (2 * 200000 - 1));
    EXPECT_FALSE(zamknietyElementGlowny(zamkniecia));
    EXPECT_FALSE(kolejnyEksportZaGlownym(zamkniecia));
    std::string otwarteTejNazwy;
    for (int i = 0; i < 200000; ++i) otwarteTejNazwy += "<a><a x=\"1\"/></a";
    EXPECT_FALSE(kolejnyEksportZaGlownym(otwarteTejNazwy));
    std::string zagniezdzoneTejNazwy = "<a>";
    for (int i = 0; i < 200000; ++i) zagniezdzoneTejNazwy += "<a x=\"1\"/><a></a ><ab>";
    EXPECT_TRUE(kolejnyEksportZaGlownym(zagniezdzoneTejNazwy + "</a><a/>"));
    std::string deklaracjeWSekcjach = "<a>";
    for (int i = 0; i < 200000; ++i) deklaracjeWSekcjach += "<![CDATA[<?xml ]]><?xml?><!x<!-- <?xml -->";
    EXPECT_FALSE(kolejnyEksportZaGlownym(deklaracjeWSekcjach + "</a>"));
    EXPECT_TRUE(kolejnyEksportZaGlownym(deklaracjeWSekcjach + "<?xml version=\"1.0\"?><a></a>"));
    // Wiele eksportów, także urwanych przed kolejną deklaracją: każdy skanowany raz.
    std::string urwaneEksporty, zamknieteEksporty;
    for (int i = 0; i < 200000; ++i) urwaneEksporty += "<a><a><?xml ?>";
    for (int i = 0; i < 200000; ++i) zamknieteEksporty += "<a><b/></a>";
    EXPECT_EQ(eksportyWTekscie(urwaneEksporty).size(), 200001u);
    EXPECT_EQ(eksportyWTekscie(zamknieteEksporty).size(), 200000u);
    // Wiele '=' w tekście daleko od znaczników i wiele wartości z nawiasami: każdy bajt oglądany raz.
    std::string rownosci = "<a>";
    for (int i = 0; i < 200000; ++i) rownosci += "x=\"> ";
    for (int i = 0; i < 200000; ++i) rownosci += "<b c=\"<>\" d='>'/>";
    nawiasyWWartosciachJakoEncje(rownosci);
    EXPECT_EQ(rownosci.size(), 3 + 200000 * (5 + 17 + 3 * 3));  // trzy nawiasy na wiersz jako encje
    std::string komentarze;
    for (int i = 0; i < 200000; ++i) komentarze += "<!--";
    usunKomentarzeXml(komentarze, SekcjeCdata::zostaw);
    EXPECT_EQ(komentarze, "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
