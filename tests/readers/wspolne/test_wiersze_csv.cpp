#include "readers/wspolne/wiersze_csv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "readers/wspolne/pola_wiersza.h"

namespace {

TEST(WierszeCsv, SeparatorPrzecinekTylkoGdyPrzewaza) {
    EXPECT_FALSE(czySeparatorPrzecinek(""));
    EXPECT_FALSE(czySeparatorPrzecinek("a,b;c"));
    EXPECT_FALSE(czySeparatorPrzecinek("a;b;c,d"));
    EXPECT_TRUE(czySeparatorPrzecinek("a,b,c;d"));
    // Długi tekst (liczniki po wielu blokach) i znaki na końcu, za ostatnim pełnym blokiem.
    const std::string przecinki(5000, ',');
    const std::string sredniki(5000, ';');
    EXPECT_FALSE(czySeparatorPrzecinek(przecinki + sredniki));
    EXPECT_TRUE(czySeparatorPrzecinek(przecinki + sredniki + "x,"));
    EXPECT_FALSE(czySeparatorPrzecinek(przecinki + "x" + sredniki + ";"));
}

// LF i cudzysłów otwierający pole na każdej pozycji względem bloków po 16 bajtów.
TEST(WierszeCsv, LinieCsvNaKazdejPozycjiBloku) {
    for (std::size_t przed = 0; przed < 40; ++przed) {
        const std::string a(przed, 'a');
        const std::string tekst = a + ";\"x\ny\";c\n" + a + "\n\"" + a + "\"";
        std::vector<std::string> linie;
        std::size_t pozycja = 0;
        std::string_view linia;
        while (nastepnaLiniaCsv(tekst, ';', 0, pozycja, linia)) linie.emplace_back(linia);
        EXPECT_EQ(linie, (std::vector<std::string>{a + ";\"x\ny\";c", a, "\"" + a + "\""})) << przed;
    }
}

// Linia kończy się na LF albo CR (CR LF to jeden koniec), ostatnia nie potrzebuje końca. CR w polu w cudzysłowie
// (pole otwarte na początku pola i zamknięte w tej samej linii do LF) jest tekstem; cudzysłów bez zamknięcia
// w linii albo w środku pola jest zwykłym znakiem.
TEST(WierszeCsv, LinieDoLfAlboCr) {
    const std::pair<std::string, std::vector<std::string>> przypadki[] = {
        {"ab\n\ncd\r\nef", {"ab", "", "cd", "ef"}},
        {"a;1\rb;2\r\nc;3\r", {"a;1", "b;2", "c;3"}},
        {"a;\"x\ry\";1\rb", {"a;\"x\ry\";1", "b"}},
        {"a;x\"y\rz\"", {"a;x\"y", "z\""}},
        {"a;\"x\rb;2", {"a;\"x", "b;2"}},
        {"a;\"x\ry\nz\";2", {"a;\"x", "y", "z\";2"}},
        {"\r\r\n", {"", ""}},
    };
    for (const auto& [tekst, oczekiwane] : przypadki) {
        std::vector<std::string> linie;
        std::size_t pozycja = 0;
        std::string_view linia;
        while (nastepnaLinia(tekst, ';', pozycja, linia)) linie.emplace_back(linia);
        EXPECT_EQ(linie, oczekiwane) << tekst;
        if (tekst.find('\r') != std::string::npos) continue;
        // Tekst bez CR: szukanie samego LF daje te same linie.
        std::vector<std::string> bezCr;
        for (pozycja = 0; nastepnaLinia(tekst, ';', pozycja, linia, true);) bezCr.emplace_back(linia);
        EXPECT_EQ(bezCr, oczekiwane) << tekst;
    }
    std::size_t pozycja = 0;
    std::string_view linia;
    EXPECT_FALSE(nastepnaLinia("", ';', pozycja, linia));
}

// Podział wiersza w polu w cudzysłowie nie kończy linii. Cudzysłów otwiera pole tylko na początku pola;
// cudzysłów bez zamknięcia albo z zamknięciem, za którym nie stoi separator ani koniec wiersza, jest
// zwykłym znakiem i nie skleja dalszych wierszy. Przy znanej liczbie pól nagłówka pole
// sięga przez podział wiersza tylko z wiersza, który na końcu linii otwarcia jest jeszcze niepełny, licząc
// ten cudzysłów jak zwykły znak; 0 to liczba nieznana.
TEST(WierszeCsv, LinieZPolamiPrzezPodzialWiersza) {
    struct Przypadek {
        const char* opis;
        std::string tekst;
        std::size_t pola;
        std::vector<std::string> linie;
    };
    const Przypadek przypadki[] = {
        {"pole z podziałem wiersza", "a;\"Długa 5\nlok. 2\";c\nd;e;f", 3, {"a;\"Długa 5\nlok. 2\";c", "d;e;f"}},
        {"\"\" w polu to cudzysłów w treści", "\"x\"\"\n\"\"y\"\nz", 0, {"\"x\"\"\n\"\"y\"", "z"}},
        {"\"\" z separatorem i podziałem", "1;\"Sklep \"\"A;B\"\"\nlok. 2\";3;4\n5;6;7;8", 4,
         {"1;\"Sklep \"\"A;B\"\"\nlok. 2\";3;4", "5;6;7;8"}},
        {"pole na końcu tekstu", "\"a\nb\"", 0, {"\"a\nb\""}},
        {"CR LF w polu i na końcu linii", "a;\"x\r\ny\";c\r\nb;2;3", 3, {"a;\"x\r\ny\";c", "b;2;3"}},
        {"samo CR w polu i na końcu linii", "a;\"x\ry\";c\rb;2;3\r", 3, {"a;\"x\ry\";c", "b;2;3"}},
        {"samo CR poza polem bez zamknięcia", "a;\"b\rc;d\re", 2, {"a;\"b", "c;d", "e"}},
        {"puste linie", "a\n\nb\n", 0, {"a", "", "b"}},
        {"pusty cudzysłów i jedyny cudzysłów", "\"\"\n\"", 0, {"\"\"", "\""}},
        {"cudzysłowy w środku pól", "1;Bar \"Pod Lipa;2\n3;x;4\n5;Ekran 12\" sklep;6\n7;y;8", 3,
         {"1;Bar \"Pod Lipa;2", "3;x;4", "5;Ekran 12\" sklep;6", "7;y;8"}},
        {"cudzysłów po odstępie", "1; \"a\nb\";2", 3, {"1; \"a", "b\";2"}},
        {"bez zamknięcia", "a;\"b\nc;d\ne", 2, {"a;\"b", "c;d", "e"}},
        {"dalej tylko otwarcie następnego pola", "1;\"Pod Lipa;2\n3;\"Nowak; Jan\";4\n5;6", 3,
         {"1;\"Pod Lipa;2", "3;\"Nowak; Jan\";4", "5;6"}},
        {"dalej cudzysłów w środku pola", "1;\"Pod Lipa;2\n3;Ekran 12\" sklep;4\n5;6", 3,
         {"1;\"Pod Lipa;2", "3;Ekran 12\" sklep;4", "5;6"}},
        // Wiersz otwarcia pełny: cudzysłów zwykły, dalszy cudzysłów przed separatorem niczego nie zamyka.
        {"dalej cudzysłów przed separatorem", "1;\"Pod Lipa;2\n3;Ekran 12\";4\n5;6", 3,
         {"1;\"Pod Lipa;2", "3;Ekran 12\";4", "5;6"}},
        {"to samo przy liczbie nieznanej", "1;\"Pod Lipa;2\n3;Ekran 12\";4\n5;6", 0,
         {"1;\"Pod Lipa;2\n3;Ekran 12\";4", "5;6"}},
        // Żadna linia pola nie jest pełnym wierszem: pole, choć obie linie są krótsze o pole (wiersz i tak
        // niepełny, po połączeniu ma mniej pól niż każdy dzielony osobno).
        {"wiersz niepełny o jedno pole", "1;\"Pod Lipa;2\n3;Ekran 12\";4\n5;6", 4,
         {"1;\"Pod Lipa;2\n3;Ekran 12\";4", "5;6"}},
        {"wiersz niepełny o dwa pola", "1;\"Pod Lipa\n3;Ekran 12\";4\n5;6;7;8", 4,
         {"1;\"Pod Lipa\n3;Ekran 12\";4", "5;6;7;8"}},
        {"nadmiar pól w linii otwarcia", "1;\"a;b;c\nd\";2\n3;4", 3, {"1;\"a;b;c", "d\";2", "3;4"}},
        // Separatory w polu na linii otwarcia liczą się jak zwykłe: ten wiersz wygląda na pełny.
        {"separator w polu dopełnia wiersz", "1;\"A;B\nC\";2\n3;4;5", 3, {"1;\"A;B", "C\";2", "3;4;5"}},
        {"pole w cudzysłowie przed otwarciem", "\"a;b\";\"c\nd\";e\nf;g;h", 3, {"\"a;b\";\"c\nd\";e", "f;g;h"}},
        {"drugie pole przez podział w tym samym wierszu", "1;\"a\nb\";\"c\nd\";2\n3;4;5;6", 4,
         {"1;\"a\nb\";\"c\nd\";2", "3;4;5;6"}},
        // Wiersz krótszy o pole z otwarciem bez pary nie połyka wiersza pełnego samego w sobie, który stoi
        // w całości w środku pola.
        {"krótszy o pole, dalej pełny wiersz i cudzysłów przed separatorem",
         "1;\"Pod Lipa;2\n3;x;y;4\n5;Monitor 27\";z;6\n7;a;b;8", 4,
         {"1;\"Pod Lipa;2", "3;x;y;4", "5;Monitor 27\";z;6", "7;a;b;8"}},
        {"krótszy o pole, zaraz wiersz z cudzysłowem przed separatorem", "1;\"Pod Lipa;2\n5;Monitor 27\";z;6\n7;a;b;8",
         4, {"1;\"Pod Lipa;2", "5;Monitor 27\";z;6", "7;a;b;8"}},
        // Separatory za polem (reszta rekordu, kwoty w cudzysłowach) się nie liczą: adres przez dwie linie
        // z separatorami w sobie zostaje jednym polem.
        {"adres przez dwie linie z separatorem za podziałem", "A;\"Długa 1;\n Hof 2; B\";3;4;5;6;7;8\n1;2;3;4;5;6;7;8",
         8, {"A;\"Długa 1;\n Hof 2; B\";3;4;5;6;7;8", "1;2;3;4;5;6;7;8"}},
        // Pole z separatorami w dalszej kolumnie, przez dwie i przez wiele linii: w żadnej linii pełnego wiersza.
        {"pole w przedostatniej kolumnie", "1;2;3;\"Zestaw:\nkubek; talerz\";5\n6;7;8;9;10", 5,
         {"1;2;3;\"Zestaw:\nkubek; talerz\";5", "6;7;8;9;10"}},
        {"uwagi przez wiele linii z separatorami", "1;2;\"a\nb; c\nd; e\nf; g\nh\";4\n5;6;7;8", 4,
         {"1;2;\"a\nb; c\nd; e\nf; g\nh\";4", "5;6;7;8"}},
        {"za polem kwoty w cudzysłowach z separatorem", "A;\"Długa 1\n Hof 2\";\"1000;00\";\"5;00\"\n5;6;7;8", 4,
         {"A;\"Długa 1\n Hof 2\";\"1000;00\";\"5;00\"", "5;6;7;8"}},
        // Pole przez podział wiersza zostaje jednym polem, także pierwsze pole wiersza i pole przez kilka linii.
        {"pierwsze pole przez podział", "\"Firma\nOddział\";b;c;d\n1;2;3;4", 4,
         {"\"Firma\nOddział\";b;c;d", "1;2;3;4"}},
        {"pole przez trzy linie", "1;\"Długa 5\nlok. 2\npiętro 1\";3;4\n5;6;7;8", 4,
         {"1;\"Długa 5\nlok. 2\npiętro 1\";3;4", "5;6;7;8"}},
    };
    for (const auto& p : przypadki) {
        std::vector<std::string> linie;
        std::size_t pozycja = 0;
        std::string_view linia;
        while (nastepnaLiniaCsv(p.tekst, ';', p.pola, pozycja, linia)) linie.emplace_back(linia);
        EXPECT_EQ(linie, p.linie) << p.opis;
        if (p.tekst.find('\r') != std::string::npos) continue;
        // Tekst bez CR: szukanie samego LF daje te same linie.
        std::vector<std::string> bezCr;
        for (pozycja = 0; nastepnaLiniaCsv(p.tekst, ';', p.pola, pozycja, linia, true);) bezCr.emplace_back(linia);
        EXPECT_EQ(bezCr, p.linie) << p.opis;
    }
}

// Cudzysłowy bez zamknięcia w każdej linii, otwarcie, za którym są same pary "" aż do końca tekstu, i jedna
// długa linia z otwarciem na początku każdego z wielu pól: czas liniowy, każda linia osobno.
TEST(WierszeCsv, WrogieCudzyslowyLiniowo) {
    const std::size_t linii = 2'000'000;
    std::string otwarcia;
    for (std::size_t i = 0; i < linii; ++i) otwarcia += "\"a;\"\"b\n";
    std::string pary = "x;\"";
    for (std::size_t i = 0; i < linii; ++i) pary += "\"\";\n";
    std::string pola = "x";
    for (std::size_t i = 0; i < linii; ++i) pola += ";\"\"";
    pola += ";\"a\nb\";c\n";
    struct Przypadek {
        const std::string* tekst;
        std::size_t polaNaglowka;
        std::size_t linie;
    };
    // Ostatnie pole długiej linii sięga przez podział wiersza: wiersz jeszcze niepełny.
    const Przypadek przypadki[] = {{&otwarcia, 3, linii}, {&pary, 3, linii}, {&pola, linii + 3, 1}};
    for (const auto& [tekst, polaNaglowka, oczekiwane] : przypadki) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t liczba = 0;
        std::size_t pozycja = 0;
        std::string_view linia;
        while (nastepnaLiniaCsv(*tekst, ';', polaNaglowka, pozycja, linia)) ++liczba;
        std::string cala(*tekst);
        przygotujLinieCsv(cala, ';', '.');
        EXPECT_EQ(liczba, oczekiwane);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    }
}

// Pola w cudzysłowach: separatory w nich zamienione, cudzysłowy usunięte; cudzysłów w środku pola niczego
// nie otwiera.
TEST(WierszeCsv, PolaWCudzyslowach) {
    struct Przypadek {
        std::string linia;
        char separator;
        char zamiennik;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"x,\"Alfa, Beta; taxi\",12", ',', '.', "x,Alfa. Beta. taxi,12"},
        {"x;\"A;B\";\"1,50\"", ';', ' ', "x;A B;1.50"},
        {"\"a\rb\",c", ',', '.', "a b,c"},
        {"1;\"a\nb;c\";2", ';', '.', "1;a b.c;2"},
        // Cudzysłów bez zamknięcia jest zwykłym znakiem; znika jak każdy inny.
        {"\"a,b\",\"c,d", ',', '.', "a.b,c,d"},
        {"x,Bar \"Pod, Ekran 12\" sklep,3", ',', '.', "x,Bar Pod, Ekran 12 sklep,3"},
        {"1;\"Sklep \"\"Pod Lipa\"\"; Kraków\";2", ';', '.', "1;Sklep Pod Lipa. Kraków;2"},
        {"1;\"\";\"\"\"\";2", ';', '.', "1;;;2"},
        {"a; \"b;c\"", ';', '.', "a; b;c"},  // po odstępie cudzysłów pola nie otwiera
        {"a,\"b;c\"", ';', '.', "a,b;c"},    // przecinek nie jest tu separatorem
        {"bez,cudzyslowow", ',', '.', "bez,cudzyslowow"},
        // Za zamknięciem tekst, nie separator: to nie pole w cudzysłowie, jego ';' dalej rozdziela pola.
        {"Taxi Jan;\"Alfa;Pawilon 15\" 00-950 Warszawa;5213017228", ';', '.',
         "Taxi Jan;Alfa;Pawilon 15 00-950 Warszawa;5213017228"},
        {"x,\"Alfa, Beta\"x,12", ',', '.', "x,Alfa, Betax,12"},
        // Odstępy między zamknięciem a separatorem albo końcem wiersza nie przeszkadzają.
        {"x;\"A;B\"  ;2", ';', '.', "x;A.B  ;2"},
        {"x;\"A;B\" ", ';', '.', "x;A.B "},
        {std::string("a,b\0\0", 5), ',', '.', "a,b"},
    };
    for (auto p : przypadki) {
        const std::string wejscie = p.linia;
        przygotujLinieCsv(p.linia, p.separator, p.zamiennik);
        EXPECT_EQ(p.linia, p.wynik) << wejscie;
    }
}

TEST(WierszeCsv, LiniaCalaWCudzyslowie) {
    struct Przypadek {
        std::string linia;
        std::string wynik;
    };
    const Przypadek przypadki[] = {
        {"\"Jan,\"\"Alfa, Beta\"\",10\"\"\"", "Jan,\"Alfa, Beta\",10\""},
        {"\"a,b\",\"c\"", "\"a,b\",\"c\""},  // koniec to jeden cudzysłów: bez zmian
        {"a,\"b\"\"\"", "a,\"b\"\"\""},      // pierwszy znak nie jest cudzysłowem
    };
    for (auto p : przypadki) {
        rozwinLinieWCudzyslowie(p.linia);
        EXPECT_EQ(p.linia, p.wynik);
    }
}

// ';' encji staje się zamiennikiem; '&' bez encji (R&D;) i niepełna encja zostawiają ';' separatorem.
TEST(WierszeCsv, SrednikEncjiNieRozdzielaPola) {
    const std::pair<std::string, std::string> przypadki[] = {
        {"A&amp;B;1", "A&amp.B;1"},
        {"A&AMP;B &Quot;x&quot; &lt;&gt;&apos;", "A&AMP.B &Quot.x&quot. &lt.&gt.&apos."},
        {"&#38;;&#x26;;&#X2c;;&#1114111;", "&#38.;&#x26.;&#X2c.;&#1114111."},
        {"R&D;Nowak;&nbsp;;&am;", "R&D;Nowak;&nbsp;;&am;"},               // nazwa spoza listy
        {"&#;&#x;&#12345678;&#12a;&#xg;", "&#;&#x;&#12345678;&#12a;&#xg;"},  // bez cyfr, za długa, nie cyfra
        {"&amp", "&amp"},                                                    // ucięta na końcu tekstu
        {"&&amp;;", "&&amp.;"},
        {"", ""},
    };
    for (auto [tekst, wynik] : przypadki) {
        const std::string przed = tekst;
        zamienSrednikiEncji(tekst, '.');
        EXPECT_EQ(tekst, wynik) << przed;
    }
    std::string uber = "A&amp;B";
    zamienSrednikiEncji(uber, ' ');
    EXPECT_EQ(uber, "A&amp B");
}

TEST(WierszeCsv, PolaWierszaJakPoleZaOstatnimSeparatorem) {
    const PolaWiersza abc("a;b;c", ';');
    EXPECT_EQ(abc.pole(0), "a");
    EXPECT_EQ(abc.pole(1), "b");
    EXPECT_EQ(abc.pole(2), "c");
    EXPECT_EQ(abc.pole(7), "c");
    EXPECT_EQ(abc.poleKolumny(-1), "");
    const PolaWiersza pusteNaKoncu("a;b;", ';');
    EXPECT_EQ(pusteNaKoncu.pole(2), "");
    EXPECT_EQ(pusteNaKoncu.pole(3), "");
    const PolaWiersza bezSeparatora("abc", ',');
    EXPECT_EQ(bezSeparatora.pole(0), "abc");
    EXPECT_EQ(bezSeparatora.pole(5), "abc");
    const PolaWiersza przecinki("a,,b;c", ',');
    EXPECT_EQ(przecinki.pole(1), "");
    EXPECT_EQ(przecinki.pole(2), "b;c");
}

// Wiersz krótszy niż nagłówek: brakujące pola są puste, nie powtarzają ostatniego pola.
// Separatory na każdej pozycji względem bloków po 16 bajtów, także kilka w jednym bloku i na końcu.
TEST(WierszeCsv, PolaWierszaNaKazdejPozycjiBloku) {
    for (std::size_t przed = 0; przed < 40; ++przed) {
        const std::string a(przed, 'a');
        const std::string b(przed % 7, 'b');
        const PolaWiersza pola(a + ";" + b + ";;" + a + ";", ';');
        ASSERT_EQ(pola.liczbaPol(), 5u) << przed;
        EXPECT_EQ(pola.pole(0), a);
        EXPECT_EQ(pola.pole(1), b);
        EXPECT_EQ(pola.pole(2), "");
        EXPECT_EQ(pola.pole(3), a);
        EXPECT_EQ(pola.pole(4), "");
    }
}

TEST(WierszeCsv, PolaWierszaBrakujacePuste) {
    const PolaWiersza krotki("a;12,50", ';', true);
    EXPECT_EQ(krotki.pole(0), "a");
    EXPECT_EQ(krotki.pole(1), "12,50");
    EXPECT_EQ(krotki.pole(2), "");
    EXPECT_EQ(krotki.pole(40), "");
    EXPECT_EQ(krotki.poleKolumny(-1), "");
    EXPECT_EQ(PolaWiersza("abc", ';', true).pole(1), "");
}

// Kolejne wiersze w jednym obiekcie, bufor wiersza wymieniany z tekstem pól: pola zawsze z bieżącego wiersza,
// także po krótszym i dłuższym wierszu i gdy wołający nadpisze oddany bufor.
TEST(WierszeCsv, PolaKolejnychWierszyWJednymObiekcie) {
    PolaWiersza pola(';', true);
    std::string wiersz;
    const char* const wiersze[] = {"abc;de;" "0123456789012345678901234567890", "x", "k;l;m;n", "", ";;"};
    const std::vector<std::vector<std::string>> oczekiwane = {
        {"abc", "de", "0123456789012345678901234567890"}, {"x"}, {"k", "l", "m", "n"}, {""}, {"", "", ""}};
    for (std::size_t w = 0; w < std::size(wiersze); ++w) {
        wiersz.assign(wiersze[w]);
        pola.ustaw(wiersz);
        wiersz.assign("zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz;zz");  // oddany bufor nie jest już tekstem pól
        ASSERT_EQ(pola.liczbaPol(), oczekiwane[w].size()) << w;
        for (unsigned p = 0; p < oczekiwane[w].size(); ++p) EXPECT_EQ(pola.pole(p), oczekiwane[w][p]) << w;
        EXPECT_EQ(pola.pole(9), "") << w;
    }
    // Wiersz z wieloma polami w jednym bloku i w wielu blokach (miejsce na pola rośnie w środku wiersza).
    std::string dlugi;
    for (int k = 0; k < 70; ++k) dlugi += std::string(static_cast<std::size_t>(k % 3), 'a' + k % 26) + ";";
    wiersz = dlugi;
    pola.ustaw(wiersz);
    ASSERT_EQ(pola.liczbaPol(), 71u);
    for (unsigned k = 0; k < 70; ++k)
        EXPECT_EQ(pola.pole(k), std::string(k % 3, static_cast<char>('a' + k % 26))) << k;
    EXPECT_EQ(pola.pole(70), "");
}

}  // namespace
