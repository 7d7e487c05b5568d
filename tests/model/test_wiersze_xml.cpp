#include "model/wiersze_xml.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using Wiersze = std::vector<std::string_view>;

TEST(WierszeXml, WierszeNajwyzszegoPoziomu) {
    struct Przypadek {
        std::string zrodlo;
        Wiersze wiersze;
    };
    const Przypadek przypadki[] = {
        // Samozamknięty, potem wiersz z zagnieżdżonymi: oba, drugi w całości z zagnieżdżonymi.
        {"<WIERSZ ID=\"1\"/> <WIERSZ ID=\"2\"><POZYCJE><WIERSZ A=\"x\"/><WIERSZ B=\"y\"></WIERSZ></POZYCJE></WIERSZ>",
         {"IERSZ ID=\"1\"/> ",
          "IERSZ ID=\"2\"><POZYCJE><WIERSZ A=\"x\"/><WIERSZ B=\"y\"></WIERSZ></POZYCJE></WI"}},
        // Dwa wiersze z otwarciem i zamknięciem, bez zagnieżdżeń.
        {"<WIERSZ ID=\"1\"></WIERSZ><WIERSZ ID=\"2\"></WIERSZ>",
         {"IERSZ ID=\"1\"></WI", "IERSZ ID=\"2\"></WI"}},
        // Słowo WIERSZ w wartości albo w dłuższej nazwie bez '<' i '/' przed nim nie liczy się.
        {"<WIERSZ OPIS=\"WIERSZ\"><X_WIERSZ/></WIERSZ>", {"IERSZ OPIS=\"WIERSZ\"><X_WIERSZ/></WI"}},
        // Wartości czytane gramatyką XML: "/>", '>' i "/WIERSZ" w wartości (w cudzysłowach albo apostrofach) nie
        // kończą wiersza ani zagnieżdżenia; dotąd "Kowalski /> Syn" kończyło wiersz, a zagnieżdżony stawał się
        // wierszem najwyższego poziomu.
        {"<WIERSZ N=\"Kowalski /> Syn\" ID=\"1\"><X><WIERSZ A='x/>' B=\"1/WIERSZ>\"/></X></WIERSZ><WIERSZ ID=\"2\"/>",
         {"IERSZ N=\"Kowalski /> Syn\" ID=\"1\"><X><WIERSZ A='x/>' B=\"1/WIERSZ>\"/></X></WI",
          "IERSZ ID=\"2\"/>"}},
        {"<WIERSZ N = 'a > b'><WIERSZ C=\"</\"></WIERSZ></WIERSZ>",
         {"IERSZ N = 'a > b'><WIERSZ C=\"</\"></WIERSZ></WI"}},
        // Wartość bez zamknięcia: znacznik nie ma końca, lista kończy się przed nim.
        {"<WIERSZ ID=\"1\"/><WIERSZ N=\"x/></X>", {"IERSZ ID=\"1\"/><"}},
        // Samozamknięty na samym końcu: kawałek kończy się na '>'.
        {"<WIERSZ A=\"1\"/>", {"IERSZ A=\"1\"/>"}},
        // Wiersz bez zamknięcia: lista kończy się na pełnych.
        {"<WIERSZ ID=\"1\"/>.<WIERSZ ID=\"2\"><WIERSZ/>", {"IERSZ ID=\"1\"/>."}},
        // Otwarcie bez '>' kończy listę.
        {"<WIERSZ ID=\"1\"/>.<WIERSZ ID=\"2\"", {"IERSZ ID=\"1\"/>."}},
        {"<WIERSZ ID=\"1\"><WIERSZ", {}},
        {"", {}},
        {"bez wierszy", {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.zrodlo);
        const auto wiersze = pobierzWiersze(p.zrodlo);
        EXPECT_EQ(std::vector<std::string_view>(wiersze.begin(), wiersze.end()), p.wiersze);
    }
}

TEST(WierszeXml, WartoscAtrybutu) {
    struct Przypadek {
        std::string element, nazwa, wartosc;
    };
    const Przypadek przypadki[] = {
        {"IERSZ NUMER_FS_DO_PA=\"12\" NUMER_FS=\"7\"", "NUMER_FS", "7"},
        {"IERSZ ID=\"1\" OPIS=\"ID=5\"", "ID", "1"},
        {"IERSZ PUSTY=\"\" ID=\"3\"", "PUSTY", ""},
        {"IERSZ ID = \"4\"", "ID", "4"},
        // Brak u wiersza: z pierwszego zagnieżdżonego, który go ma.
        {"IERSZ ID=\"1\"><POZYCJE><WIERSZ STAWKA=\"23\"/><WIERSZ STAWKA=\"8\"/>", "STAWKA", "23"},
        {"IERSZ ID=\"1\"", "NIP", ""},
        {"IERSZ ID=\"1", "ID", ""},
        {"IERSZ ID=", "ID", ""},
        {"IERSZ ID=\"&amp;\"", "ID", "&amp;"},
        {"IERSZ ID=\"1\"", "", ""},
        // Tekst wartości nie jest nazwą ani atrybutem: NIP z własnego atrybutu, a bez niego pusty.
        {"IERSZ N=\"Sklep NIP=123\" NIP=\"5\"", "NIP", "5"},
        {"IERSZ N=\"Sklep NIP=\"123\" ID=\"1\"", "NIP", ""},
        {"IERSZ N=\"Kowalski /> Syn\" ID=\"3\"", "ID", "3"},
        {"IERSZ N='a\" ID=\"9' ID=\"2\"", "ID", "2"},
        {"IERSZ ID='7'", "ID", "7"},
        // Tekst między znacznikami nie jest atrybutem.
        {"IERSZ A=\"1\">ID=\"7\"<X ID=\"8\"/>", "ID", "8"},
        // '=' bez wartości w cudzysłowach nie zabiera następnego atrybutu.
        {"IERSZ ID=1 NIP=\"5\"", "ID", ""},
        {"IERSZ ID=1 NIP=\"5\"", "NIP", "5"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.element + " / " + p.nazwa);
        EXPECT_EQ(pobierzWartoscAtrybutu(p.element, p.nazwa), p.wartosc);
    }
}

// Wartość w apostrofach staje się wartością w cudzysłowach (cudzysłów w niej encją), więc atrybut czyta się
// jak zapisany w cudzysłowach; apostrofy tekstu, wartości w cudzysłowach i bez '=' przed nimi zostają.
TEST(WierszeXml, WartosciAtrybutowWCudzyslowach) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"<WIERSZ NUMER_DOKUMENTU='FV/5/2024' WARTOSC = 'x'/>",
         "<WIERSZ NUMER_DOKUMENTU=\"FV/5/2024\" WARTOSC = \"x\"/>"},
        {"<?xml version='1.0' encoding='windows-1250'?><A B='1'>C='D'</A>",
         "<?xml version=\"1.0\" encoding=\"windows-1250\"?><A B=\"1\">C='D'</A>"},
        // Cudzysłów w wartości w apostrofach, apostrof i encja w wartości w cudzysłowach, pusta wartość.
        {"<W N='Bar \"Lipa\"' M=\"O'Neil='x'\" K='O&apos;Neil' P=''>",
         "<W N=\"Bar &quot;Lipa&quot;\" M=\"O'Neil='x'\" K=\"O&apos;Neil\" P=\"\">"},
        // Poza znacznikiem otwarcia, w komentarzu i bez '=' przed apostrofem: bez zmian.
        {"<A>x='1'</A><!-- a='b' --><B 'c'>", "<A>x='1'</A><!-- a='b' --><B 'c'>"},
        {"a < b='c'", "a < b='c'"},
        // Wartość bez zamknięcia: od niej nic się nie zmienia.
        {"<A B='1'/><A B='2 <C D=\"3\">", "<A B=\"1\"/><A B='2 <C D=\"3\">"},
        {"<A B='1'/><A B=\"2 <A B='3'", "<A B=\"1\"/><A B=\"2 <A B='3'"},
        {"<A B='", "<A B='"},
        {"", ""},
    };
    for (const auto& [wejscie, wynik] : przypadki) {
        std::string tekst = wejscie;
        wartosciAtrybutowWCudzyslowach(tekst);
        EXPECT_EQ(tekst, wynik) << wejscie;
        EXPECT_EQ(pobierzWartoscAtrybutu(tekst, "NUMER_DOKUMENTU"), wejscie.starts_with("<WIERSZ") ? "FV/5/2024" : "");
    }
}

// Wrogie wejście: wiele otwarć bez '>' i głęboko zagnieżdżone wiersze bez zamknięcia kończą się
// w czasie liniowym.
TEST(WierszeXml, WrogieWejsciaLiniowo) {
    std::string otwarcia;
    for (int i = 0; i < 200000; ++i) otwarcia += "<WIERSZ a";
    otwarcia += ">";
    EXPECT_TRUE(pobierzWiersze(otwarcia).empty());

    std::string zagniezdzone = "<WIERSZ>";
    for (int i = 0; i < 200000; ++i) zagniezdzone += "<WIERSZ>";
    EXPECT_TRUE(pobierzWiersze(zagniezdzone).empty());

    std::string wiele;
    for (int i = 0; i < 200000; ++i) wiele += "<WIERSZ ID=\"1\"/>";
    EXPECT_EQ(pobierzWiersze(wiele).size(), 200000u);

    std::string atrybuty;
    for (int i = 0; i < 200000; ++i) atrybuty += " ID_X=\"1\"";
    EXPECT_EQ(pobierzWartoscAtrybutu(atrybuty, "ID"), "");

    // Długie nazwy między znakami '=' bez wartości i wiele otwarć z wartością bez zamknięcia.
    std::string rownaSie = "<WIERSZ ";
    for (int i = 0; i < 200000; ++i) rownaSie += "ABCDEFGH=";
    EXPECT_EQ(pobierzWartoscAtrybutu(rownaSie, "A"), "");
    EXPECT_TRUE(pobierzWiersze(rownaSie + "/").empty());
    std::string bezZamkniecia;
    for (int i = 0; i < 200000; ++i) bezZamkniecia += "<WIERSZ A=\"<WIERSZ B='";
    EXPECT_TRUE(pobierzWiersze(bezZamkniecia).empty());

    // Apostrofy za '=' i cudzysłowy na przemian z otwarciami: co drugi kawałek w wartości w cudzysłowach.
    std::string apostrofy;
    for (int i = 0; i < 200000; ++i) apostrofy += "<a b= ' c='<d e=\"";
    wartosciAtrybutowWCudzyslowach(apostrofy);
    EXPECT_EQ(apostrofy.substr(0, 34), "<a b= \" c=\"<d e=\"<a b= ' c='<d e=\"");
    EXPECT_EQ(apostrofy.size(), 200000u * 17);
}
