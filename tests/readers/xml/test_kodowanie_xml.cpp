#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "readers/xml/kodowanie_xml.h"

namespace {

// Literał u8 jako bajty UTF-8 (zwykłe literały są w Windows-1250).
std::string utf8(const char8_t* tekst) { return reinterpret_cast<const char*>(tekst); }

TEST(KodowanieXml, KodowaniePlikuZDeklaracjiIBajtow) {
    const std::string nazwaUtf8 = utf8(u8"<N>Zakład „Żółw”</N>");
    const std::string nazwaCp1250 = "<N>Zakład „Żółw”</N>";
    const auto deklaracja = [](const char* kodowanie) {
        return std::string("<?xml version=\"1.0\" encoding=\"") + kodowanie + "\"?>";
    };
    struct Przypadek {
        const char* opis;
        std::string plik;
        std::string tekst;
        // Co wynik mówi operatorowi.
        std::string deklaracjaWbrewTresci = {};
        bool bomPrzedInnymKodowaniem = false;
        std::vector<std::string> miejsca = {};  // pola w innym kodowaniu (liczba: rozmiar)
        std::string kodowanieReszty = "UTF-8";   // kodowanie, w którym wczytano resztę pliku
    };
    const Przypadek przypadki[] = {
        {"UTF-8", deklaracja("UTF-8") + nazwaUtf8, deklaracja("UTF-8") + nazwaCp1250},
        {"utf-8 małymi, apostrofy, BOM", "\xEF\xBB\xBF<?xml version='1.0' encoding = 'utf-8'?>" + nazwaUtf8,
         "<?xml version='1.0' encoding = 'utf-8'?>" + nazwaCp1250},
        // "utf8" to też UTF-8 (dotąd deklaracja strony jednobajtowej: fałszywy wiersz o deklaracji wbrew treści).
        {"utf8", deklaracja("utf8") + nazwaUtf8, deklaracja("utf8") + nazwaCp1250},
        {"UTF8", deklaracja("UTF8") + nazwaUtf8, deklaracja("UTF8") + nazwaCp1250},
        // Deklaracja UTF-8, a wszystkie bajty Windows-1250 (piszą tak niektóre programy): jak dotąd.
        {"UTF-8 z bajtami Windows-1250", deklaracja("UTF-8") + nazwaCp1250, deklaracja("UTF-8") + nazwaCp1250},
        {"windows-1250", deklaracja("windows-1250") + nazwaCp1250, deklaracja("windows-1250") + nazwaCp1250},
        // Bez deklaracji kodowania XML mówi UTF-8: treść w UTF-8 przekodowana, treść w Windows-1250 (także same
        // pary wielkich liter, które są poprawnym UTF-8) bez zmian.
        {"bez deklaracji kodowania", "<?xml version=\"1.0\"?>" + nazwaUtf8, "<?xml version=\"1.0\"?>" + nazwaCp1250},
        {"bez deklaracji", nazwaUtf8, nazwaCp1250},
        {"bez deklaracji, Windows-1250", "<?xml version=\"1.0\"?>" + nazwaCp1250,
         "<?xml version=\"1.0\"?>" + nazwaCp1250},
        {"bez deklaracji, Windows-1250 \"ABC SPÓŁKA\"", "<N>ABC SPÓŁKA</N>", "<N>ABC SPÓŁKA</N>"},
        {"ISO-8859-2", deklaracja("ISO-8859-2") + "<N>\xA1\xA6\xAC \xB1\xB6\xBC \xD3\xF3</N>",
         deklaracja("ISO-8859-2") + "<N>ĄŚŹ ąśź Óó</N>"},
        {"iso-8859-2 małymi", deklaracja("iso-8859-2") + "<N>\xB1\xB6</N>", deklaracja("iso-8859-2") + "<N>ąś</N>"},
        // Treść w UTF-8 z bajtami Windows-1250 (plik w dwóch kodowaniach): UTF-8, obce bajty zostają bajtami
        // Windows-1250, a wynik nazywa ich pola (elementu i atrybutu, każde raz). Dotąd format Windows-1250 czytał cały
        // plik jak Windows-1250.
        {"UTF-8 z bajtem Windows-1250", deklaracja("UTF-8") + nazwaUtf8 + "<M a='x'>Sp\xF3\xB3ka \xB3</M>",
         deklaracja("UTF-8") + nazwaCp1250 + "<M a='x'>Spółka ł</M>", "", false, {"M: Spółka ł"}},
        {"bez deklaracji, bajty Windows-1250 w atrybucie i sekcji CDATA",
         nazwaUtf8 + "<W NAZWA=\"Sp\xF3\xB3ka\" ID=\"1\"/><M><![CDATA[\xA3\xF3\x64\x9F]]></M><M>\xB3</M>",
         nazwaCp1250 + "<W NAZWA=\"Spółka\" ID=\"1\"/><M><![CDATA[Łódź]]></M><M>ł</M>", "", false,
         {"NAZWA: Spółka", "M: Łódź", "M: ł"}},
        // Windows-1250 z wielkimi "ÓŁ", "ÓŻ" (poprawne znaki cyrylicy) i bez znaku UTF-8: bez zmian i bez słowa, z bajtami
        // spoza znaków UTF-8 albo bez nich, przy każdej deklaracji.
        {"Windows-1250 z \"SPÓŁKA\" i małymi literami", deklaracja("UTF-8") + "<N>SPÓŁKA Łódź</N>",
         deklaracja("UTF-8") + "<N>SPÓŁKA Łódź</N>"},
        {"Windows-1250 z deklaracją windows-1250", deklaracja("windows-1250") + "<N>SPÓŁKA ł</N>",
         deklaracja("windows-1250") + "<N>SPÓŁKA ł</N>"},
        {"same pary wielkich liter", "<N>SPÓŁKA WRÓŻKA</N>", "<N>SPÓŁKA WRÓŻKA</N>"},
        {"deklaracja UTF-8, same pary", deklaracja("UTF-8") + "<N>SPÓŁKA</N>", deklaracja("UTF-8") + "<N>SPÓŁKA</N>"},
        // UTF-8 z tymi literami i cyrylicą przekodowany; para ("ь" to D1 8C, jak "ŃŚ") w słowie cyrylicą bez słowa,
        // a wśród liter łacińskich (pole zapisane w Windows-1250, "ÓŁ" w "SPÓŁKA") czytana jak UTF-8 i nazwana.
        {"\"SPÓŁKA\" w UTF-8 i cyrylica", utf8(u8"<N>SPÓŁKA Москва</N>"), "<N>SPÓŁKA MOSKWA</N>"},
        {"deklaracja UTF-8 i cyrylica", deklaracja("UTF-8") + utf8(u8"<N>Москва</N>"), deklaracja("UTF-8") + "<N>MOSKWA</N>"},
        {"para w słowie cyrylicą", utf8(u8"<N>Żółw Мь</N>"), "<N>Żółw M</N>"},
        {"para wśród liter łacińskich", nazwaUtf8 + "<M>ABC SP\xD3\xA3KA</M>", nazwaCp1250 + "<M>ABC SPJKA</M>", "",
         false, {"M: ABC SPJKA"}},
        // Wielka Ć, Ę, Ń albo Ó przed znakiem typograficznym w Windows-1250 to też poprawny znak UTF-8 ("Ń”" to "є",
        // "Ń–" to "і", "Ć™" to "ƙ"): przypadki, plik w Windows-1250 bez zmian i bez słowa (dotąd czytany jak UTF-8:
        // "JELEJe", "SPJDZIELNIA", "DRUKA", z polami "w innym kodowaniu").
        {"Windows-1250 z przypadkami i obcymi bajtami",
         deklaracja("windows-1250") + "<N>PHU „JELEŃ” S.C.</N><M>SPÓŁDZIELNIA</M><U>ul. DRÓŻKA</U>"
                                      "<T>POZNAŃ–GDAŃSK</T><J>JAKOŚĆ™</J><S>CZĘŚĆ»</S>",
         deklaracja("windows-1250") + "<N>PHU „JELEŃ” S.C.</N><M>SPÓŁDZIELNIA</M><U>ul. DRÓŻKA</U>"
                                      "<T>POZNAŃ–GDAŃSK</T><J>JAKOŚĆ™</J><S>CZĘŚĆ»</S>"},
        {"bez deklaracji, przypadki i obce bajty", "<N>„JELEŃ”</N>", "<N>„JELEŃ”</N>"},
        {"deklaracja windows-1250, same przypadki", deklaracja("windows-1250") + "<N>POZNAŃ–WARSZAWA SP. J.</N>",
         deklaracja("windows-1250") + "<N>POZNAŃ–WARSZAWA SP. J.</N>"},
        {"bez deklaracji, same przypadki", "<N>POZNAŃ–WARSZAWA</N><M>DRÓŻKA</M>",
         "<N>POZNAŃ–WARSZAWA</N><M>DRÓŻKA</M>"},
        // Obok: plik w UTF-8 z polem w Windows-1250 zostaje w UTF-8 z polem nazwanym; litera cyrylicy przy cyrylicy
        // i sama między odstępami to znaki prawdziwe (nazwa kontrahenta z Ukrainy), bez słowa.
        {"UTF-8 z polem Windows-1250 z przypadkiem", nazwaUtf8 + "<M>PHU „JELEŃ” S.C.</M>",
         nazwaCp1250 + "<M>PHU „JELEJe S.C.</M>", "", false, {"M: PHU „JELEJe S.C."}},
        {"UTF-8, nazwa cyrylicą", utf8(u8"<N>ТОВ «Київ» і партнери</N>"), "<N>TOW «KIIW» J PARTNERI</N>"},
        {"UTF-8, cyrylica i przypadek wśród liter łacińskich", utf8(u8"<N>Київ</N>") + "<M>SP\xD3\xA3KA</M>",
         "<N>KIIW</N><M>SPJKA</M>", "", false, {"M: SPJKA"}},
        // BOM UTF-8 rozstrzyga, jaką deklarację plik by miał (edytor zostawia starą).
        {"BOM i deklaracja windows-1250", "\xEF\xBB\xBF" + deklaracja("windows-1250") + nazwaUtf8,
         deklaracja("windows-1250") + nazwaCp1250},
        // Deklaracja strony jednobajtowej nad treścią w UTF-8 (edytor przekodował plik): UTF-8, a wynik to mówi; z obcym
        // bajtem także (i nazywa jego pole). Obok: treść w tej stronie (także same pary "ÓŁ") i sam ASCII bez słowa.
        {"deklaracja windows-1250 i bajty UTF-8", deklaracja("windows-1250") + nazwaUtf8,
         deklaracja("windows-1250") + nazwaCp1250, "windows-1250"},
        // Znaki UTF-8 i obce bajty: treść nie rozstrzyga, więc kodowanie deklaracji; nazwane są pola w tym drugim.
        {"deklaracja windows-1250, bajty UTF-8 i Windows-1250", deklaracja("windows-1250") + nazwaUtf8 + "<M>\xB3</M>",
         deklaracja("windows-1250") + nazwaUtf8 + "<M>ł</M>", "", false,
         {"N: " + nazwaUtf8.substr(3, nazwaUtf8.size() - 7)}, "windows-1250"},
        {"bez deklaracji, bajty UTF-8 i Windows-1250", nazwaUtf8 + "<M>\xB3</M>", nazwaCp1250 + "<M>ł</M>", "", false,
         {"M: ł"}},
        {"deklaracja ISO-8859-2 i bajty UTF-8", deklaracja("ISO-8859-2") + nazwaUtf8,
         deklaracja("ISO-8859-2") + nazwaCp1250, "ISO-8859-2"},
        {"deklaracja windows-1250, same pary wielkich liter", deklaracja("windows-1250") + "<N>ABC SPÓŁKA</N>",
         deklaracja("windows-1250") + "<N>ABC SPÓŁKA</N>"},
        {"deklaracja windows-1250, sam ASCII", deklaracja("windows-1250") + "<N>ABC</N>",
         deklaracja("windows-1250") + "<N>ABC</N>"},
        // Nazwa z wrogiego pliku: najwyżej 40 bajtów, bajt spoza drukowalnego ASCII jako '?'.
        {"długa nazwa kodowania", deklaracja(("x\x01\t" + std::string(50, 'a')).c_str()) + nazwaUtf8,
         deklaracja(("x\x01\t" + std::string(50, 'a')).c_str()) + nazwaCp1250, "x??" + std::string(37, 'a')},
        {"BOM bez deklaracji", "\xEF\xBB\xBF" + nazwaUtf8, nazwaCp1250},
        {"BOM i deklaracja ISO-8859-2", "\xEF\xBB\xBF" + deklaracja("ISO-8859-2") + nazwaUtf8,
         deklaracja("ISO-8859-2") + nazwaCp1250},
        // BOM przed treścią, która nie jest UTF-8: plik przeczy sobie, wynik to mówi (pary jak "ÓŁ" dałyby inne
        // litery bez słowa).
        {"BOM, deklaracja UTF-8 i bajt Windows-1250", "\xEF\xBB\xBF" + deklaracja("UTF-8") + nazwaUtf8 + "\xB9",
         deklaracja("UTF-8") + nazwaCp1250 + "\xB9", "", true},
        {"BOM i Windows-1250 \"ABC SPÓŁKA\"", "\xEF\xBB\xBF" + deklaracja("windows-1250") + "<N>ABC SPÓŁKA ł</N>",
         deklaracja("windows-1250") + "<N>ABC SPJKA \xB3</N>", "", true},
        // BOM UTF-16 nie jest BOM UTF-8: bajty zostają (plik odrzuca test znaczników czytnika).
        {"BOM UTF-16", std::string("\xFF\xFE<\0N\0>\0", 8), std::string("\xFF\xFE<\0N\0>\0", 8)},
        {"urwana deklaracja", "<?xml version=\"1.0\" encoding=\"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8"},
    };
    for (const Przypadek& p : przypadki) {
        std::string tekst = p.plik;
        const KodowaniePlikuXml wynik = przekodujPlikXml(tekst);
        EXPECT_EQ(tekst, p.tekst) << p.opis;
        EXPECT_EQ(wynik.deklaracjaWbrewTresci, p.deklaracjaWbrewTresci) << p.opis;
        EXPECT_EQ(wynik.bomPrzedInnymKodowaniem, p.bomPrzedInnymKodowaniem) << p.opis;
        EXPECT_EQ(wynik.miejscaInnegoKodowania, p.miejsca) << p.opis;
        EXPECT_EQ(wynik.liczbaMiejscInnegoKodowania, p.miejsca.size()) << p.opis;
        EXPECT_EQ(wynik.kodowanieReszty, p.kodowanieReszty) << p.opis;
    }
}

// Pola w innym kodowaniu: każde liczone raz (kilka obcych bajtów w jednym tekście), opisane najwyżej pięć, tekst
// opisu najwyżej 40 znaków (już w Windows-1250), nazwa najwyżej 40 bajtów; encje w opisie rozkodowane.
TEST(KodowanieXml, PolaWInnymKodowaniu) {
    std::string plik = utf8(u8"<R><N>Żółw</N>");
    for (int i = 0; i < 7; ++i) plik += "<P" + std::to_string(i) + ">a \xB3\xB9 &amp; b \xB3</P" + std::to_string(i) + ">";
    plik += "<D>" + std::string(38, 'x') + utf8(u8"ółw\xC5") + "</D><" + std::string(50, 'n') + ">\xB3</" +
            std::string(50, 'n') + "></R>";
    const KodowaniePlikuXml wynik = przekodujPlikXml(plik);
    EXPECT_EQ(wynik.liczbaMiejscInnegoKodowania, 9u);
    EXPECT_EQ(wynik.miejscaInnegoKodowania,
              (std::vector<std::string>{"P0: a łą & b ł", "P1: a łą & b ł", "P2: a łą & b ł", "P3: a łą & b ł",
                                        "P4: a łą & b ł"}));
    std::string dlugi = utf8(u8"<N>Żółw</N>") + "<D>" + std::string(38, 'x') + utf8(u8"ółw") + "\xB3</D><" +
                        std::string(50, 'n') + ">\xB3</" + std::string(50, 'n') + ">";
    const KodowaniePlikuXml wynikDlugi = przekodujPlikXml(dlugi);
    EXPECT_EQ(wynikDlugi.miejscaInnegoKodowania,
              (std::vector<std::string>{"D: " + std::string(38, 'x') + "ół", std::string(40, 'n') + ": ł"}));
    // Wrogie: wiele pól z obcymi bajtami i jedno długie pole z samymi obcymi bajtami, bez znaczników: praca liniowa.
    const auto start = std::chrono::steady_clock::now();
    std::string wiele = utf8(u8"<N>Żółw</N>");
    for (int i = 0; i < 200000; ++i) wiele += "<b a='\xB3'>\xB3\xB3</b>";
    EXPECT_EQ(przekodujPlikXml(wiele).liczbaMiejscInnegoKodowania, 400000u);
    std::string jedno = utf8(u8"<N>Żółw</N><a>") + std::string(1 << 22, '\xB3');
    EXPECT_EQ(przekodujPlikXml(jedno).liczbaMiejscInnegoKodowania, 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(KodowanieXml, OdwolaniaZnakowe) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"Zak&#322;ad &#379;&#243;&#322;w", "Zakład Żółw"},
        {"&#x15A;roda &#X15A; &#x15b;", "Środa &#X15A; ś"},
        // Znaki spoza strony jak w UTF-8: litera bez znaków diakrytycznych, zapis łaciński, "?".
        {"Espa&#241;a &#1065;&#1091;&#1082;&#1072; &#128512; &#8222;x&#8221;", "Espana SzczUKA ? „x”"},
        // Znaki składni jako encje, żeby czytnik potraktował je jak encje.
        {"A&#38;B &#60;&#62; &#34;&#39; &#x26;", "A&amp;B &lt;&gt; &quot;&apos; &amp;"},
        {"a&#59;b&#32;c", "a;b c"},
        {"&#0322;", "ł"},
        // Nie odwołania: bez ';', bez cyfr, znak, którego XML nie dopuszcza, liczba za duża.
        {"&#322 &#; &#x; &#0; &#xD800; &#99999999999; &#12a; &amp; &#", "&#322 &#; &#x; &#0; &#xD800; &#99999999999; &#12a; &amp; &#"},
        // W sekcji CDATA to tekst; sekcja bez końca sięga do końca.
        {"&#65;<![CDATA[&#65;]]>&#65;<![CDATA[&#65;", "A<![CDATA[&#65;]]>A<![CDATA[&#65;"},
        {"", ""},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        std::string tekst = wejscie;
        rozwiazOdwolaniaZnakowe(tekst);
        EXPECT_EQ(tekst, wynik) << wejscie;
    }
}

// Długie ciągi cyfr i wiele początków odwołań: praca liniowa.
TEST(KodowanieXml, WrogieOdwolaniaLiniowo) {
    std::string tekst;
    for (int i = 0; i < 200000; ++i) tekst += "&#&#x<![CDATA[";
    tekst += "&#" + std::string(1 << 20, '9') + ";";
    for (int i = 0; i < 200000; ++i) tekst += "&#65;";
    const auto start = std::chrono::steady_clock::now();
    std::string t = tekst;
    rozwiazOdwolaniaZnakowe(t);
    EXPECT_EQ(t, tekst);  // pierwsza sekcja CDATA bez końca sięga do końca
    std::string bezCdata(400000, 'a');
    for (int i = 0; i < 200000; ++i) bezCdata += "&#" + std::string(5, '1') + "&#65;";
    rozwiazOdwolaniaZnakowe(bezCdata);
    EXPECT_EQ(bezCdata.size(), 400000u + 200000u * 8);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
