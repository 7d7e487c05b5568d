#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/pliki.h"
#include "platform/platforma.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/limit_rozmiaru_pliku.h"

namespace {

TEST(Pliki, ZamianaKoncowLinii) {
    struct Przypadek {
        std::string wejscie, lf, crlf;
    };
    const Przypadek przypadki[] = {
        {"a\r\nb\r\n", "a\nb\n", "a\r\r\nb\r\r\n"},
        {"a\nb", "a\nb", "a\r\nb"},
        {"a\rb\r", "a\rb\r", "a\rb\r"},
        {"\r\n\r\n", "\n\n", "\r\r\n\r\r\n"},
        {"", "", ""},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(pliki::crLfNaLf(p.wejscie), p.lf) << p.wejscie;
        EXPECT_EQ(pliki::lfNaCrLf(p.wejscie), p.crlf) << p.wejscie;
    }
}

// CR przed LF i samotny CR na każdej pozycji względem bloków po 16 bajtów, także na samym końcu tekstu.
TEST(Pliki, ZamianaCrLfNaKazdejPozycjiBloku) {
    for (std::size_t przed = 0; przed < 40; ++przed) {
        const std::string a(przed, 'a');
        const std::string b(przed % 19, 'b');
        const std::string tekst = a + "\r\n" + b + "\r" + a + "\r\r\n" + b + "\r";
        const std::string oczekiwany = a + "\n" + b + "\r" + a + "\r\n" + b + "\r";
        EXPECT_EQ(pliki::crLfNaLf(tekst), oczekiwany) << przed;
        EXPECT_EQ(pliki::crLfNaLf(a + "\r\n"), a + "\n") << przed;
    }
}

// Wiele wierszy różnej długości: zapis daleko za odczytem (po kilkunastu CR LF) przepisuje bloki inną drogą.
TEST(Pliki, ZamianaCrLfWDlugimTekscie) {
    std::string tekst, oczekiwany;
    for (std::size_t wiersz = 0; wiersz < 300; ++wiersz) {
        const std::string tresc(wiersz * 7 % 41, static_cast<char>('a' + wiersz % 26));
        const char* const konce[] = {"\r\n", "\r", "\r\r\n", "\n"};
        const char* const poZamianie[] = {"\n", "\r", "\r\n", "\n"};
        tekst += tresc + konce[wiersz % 4 == 3 ? wiersz / 4 % 4 : 0];
        oczekiwany += tresc + poZamianie[wiersz % 4 == 3 ? wiersz / 4 % 4 : 0];
    }
    EXPECT_EQ(pliki::crLfNaLf(tekst), oczekiwany);
    EXPECT_EQ(pliki::crLfNaLf(tekst + "x\r"), oczekiwany + "x\r");
}

TEST(Pliki, ZapisTekstowyIOdczytZZamianaCrLf) {
    testy::KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezka("plik.txt");
    ASSERT_TRUE(pliki::zapisz(sciezka, std::string("x\ny\0z\n", 6), true));
    std::string surowe;
    ASSERT_TRUE(pliki::wczytaj(sciezka, surowe));
    EXPECT_EQ(surowe, std::string("x\r\ny\0z\r\n", 8));
    std::string tekst;
    ASSERT_TRUE(pliki::wczytaj(sciezka, tekst, true));
    EXPECT_EQ(tekst, std::string("x\ny\0z\n", 6));
    EXPECT_FALSE(pliki::wczytaj(katalog.sciezka("brak.txt"), tekst));
    EXPECT_EQ(tekst, "");
}

// Odczyt wprost do wyniku: plik pusty, krótszy i dłuższy od kawałka 64 KB, wokół 1, 2 i 4 MB; folder to błąd,
// nie pusty tekst.
TEST(Pliki, OdczytCalegoPlikuKazdegoRozmiaru) {
    testy::KatalogTymczasowy katalog;
    constexpr std::size_t MB = std::size_t{1} << 20;
    for (const std::size_t rozmiar : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65537},
                                      std::size_t{300001}, MB - 1, MB, 2 * MB - 65, 2 * MB - 64, 2 * MB,
                                      4 * MB + 1}) {
        std::string dane(rozmiar, '\0');
        for (std::size_t i = 0; i < rozmiar; ++i) dane[i] = static_cast<char>((i * 7 + i / 251) % 256);
        const std::string sciezka = katalog.sciezka("plik" + std::to_string(rozmiar) + ".bin");
        ASSERT_TRUE(pliki::zapisz(sciezka, dane));
        std::string odczytane = "stare";
        ASSERT_TRUE(pliki::wczytaj(sciezka, odczytane)) << rozmiar;
        EXPECT_EQ(odczytane, dane) << rozmiar;
    }
    std::filesystem::create_directory(platforma::sciezkaSystemowa(katalog.sciezka("folder")));
    std::string tekst = "stare";
    EXPECT_FALSE(pliki::wczytaj(katalog.sciezka("folder"), tekst));
    EXPECT_EQ(tekst, "");
}

#ifdef __linux__
// Plik, który podaje rozmiar 0, a ma treść (jak plik rosnący w trakcie): czytany do końca.
TEST(Pliki, OdczytPlikuBezRozmiaru) {
    std::string tekst;
    ASSERT_TRUE(pliki::wczytaj("/proc/self/status", tekst));
    EXPECT_NE(tekst.find("Name:"), std::string::npos);
    EXPECT_EQ(tekst.back(), '\n');
}
#endif

TEST(Pliki, ZapisAtomowyZastepujePlikAPrzyBledzieZostawiaStary) {
    testy::KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezka("dane.zln");
    ASSERT_TRUE(pliki::zapiszAtomowo(sciezka, "stare"));
    ASSERT_TRUE(pliki::zapiszAtomowo(sciezka, "nowe"));
    std::string zawartosc;
    ASSERT_TRUE(pliki::wczytaj(sciezka, zawartosc));
    EXPECT_EQ(zawartosc, "nowe");
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(sciezka)));

    // Pliku tymczasowego nie da się utworzyć (folder zapisu nie istnieje): false.
    EXPECT_FALSE(pliki::zapiszAtomowo(katalog.sciezka("brak/dane.zln"), "utracone"));
}

std::string tresc(const std::string& sciezka) {
    std::string bajty;
    EXPECT_TRUE(pliki::wczytaj(sciezka, bajty)) << sciezka;
    return bajty;
}

// Plik docelowy ma wcześniejszą treść, póki nowa nie jest cała i zamknięta; plik tymczasowy nie zostaje.
TEST(Pliki, PlikZapisuPodmieniaPlikDocelowyDopieroPoZamknieciu) {
    testy::KatalogTymczasowy katalog;
    const std::string cel = katalog.sciezka("wynik.xml");
    const std::string tymczasowy = cel + ".~1.tmp";
    ASSERT_EQ(pliki::sciezkaTymczasowa(cel), tymczasowy);
    ASSERT_EQ(pliki::sciezkaTymczasowa(cel, 12), cel + ".~12.tmp");
    ASSERT_TRUE(pliki::zapisz(cel, "wcześniejszy"));

    // Zapis przerwany (zniszczenie bez zamknij(), jak przy wyjątku w trakcie).
    {
        pliki::PlikZapisu plik;
        ASSERT_TRUE(plik.otworz(cel));
        ASSERT_TRUE(plik.zapisz("nowy", 4));
        EXPECT_EQ(tresc(cel), "wcześniejszy");
        EXPECT_TRUE(pliki::istnieje(tymczasowy));
    }
    EXPECT_EQ(tresc(cel), "wcześniejszy");
    EXPECT_FALSE(pliki::istnieje(tymczasowy));

    // Dysk bez miejsca na całą treść: błąd, wcześniejszy plik zostaje.
    {
        testy::LimitRozmiaruPliku limit(4096);
        EXPECT_FALSE(pliki::zapiszAtomowo(cel, std::string(100000, 'x')));
    }
    EXPECT_EQ(tresc(cel), "wcześniejszy");
    EXPECT_FALSE(pliki::istnieje(tymczasowy));

    // Podmiana niemożliwa (pod nazwą docelową folder z plikiem): false z przeszkodą, bez pliku tymczasowego.
    const std::string folder = katalog.sciezka("folder.xml");
    std::filesystem::create_directories(platforma::sciezkaSystemowa(folder + "/w"));
    pliki::PlikZapisu plik;
    ASSERT_TRUE(plik.otworz(folder));
    EXPECT_TRUE(plik.zapisz("x", 1));
    EXPECT_FALSE(plik.zamknij());
    EXPECT_EQ(plik.przeszkoda(), platforma::PrzeszkodaZapisu::folderONazwie);
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(folder)));
    EXPECT_TRUE(std::filesystem::is_directory(platforma::sciezkaSystemowa(folder + "/w")));
}

// Pliki operatora pod nazwami, które mógłby wziąć plik tymczasowy ("wynik.xml.tmp", pierwsze nazwy zapisu, w tym
// dowiązanie do innego pliku i folder): zapis bierze pierwszą wolną nazwę, niczego z nich nie nadpisuje ani nie
// usuwa, a po sobie nie zostawia pliku tymczasowego.
TEST(Pliki, PlikZapisuNieDotykaPlikowOperatoraONazwieTymczasowej) {
    testy::KatalogTymczasowy katalog;
    const std::string cel = katalog.sciezka("wynik.xml");
    const std::string inny = katalog.sciezka("inny.xml");
    ASSERT_TRUE(pliki::zapisz(inny, "inny"));
    ASSERT_TRUE(pliki::zapisz(cel + ".tmp", "operatora .tmp"));
    ASSERT_TRUE(pliki::zapisz(pliki::sciezkaTymczasowa(cel, 1), "operatora ~1"));
    std::filesystem::create_symlink(platforma::sciezkaSystemowa(inny),
                                    platforma::sciezkaSystemowa(pliki::sciezkaTymczasowa(cel, 2)));
    std::filesystem::create_directory(platforma::sciezkaSystemowa(pliki::sciezkaTymczasowa(cel, 3)));

    pliki::PlikZapisu plik;
    ASSERT_TRUE(plik.otworz(cel));
    EXPECT_TRUE(pliki::istnieje(pliki::sciezkaTymczasowa(cel, 4))) << "pierwsza wolna nazwa";
    ASSERT_TRUE(plik.zapisz("nowy", 4));
    ASSERT_TRUE(plik.zamknij());
    EXPECT_EQ(tresc(cel), "nowy");
    EXPECT_EQ(tresc(cel + ".tmp"), "operatora .tmp");
    EXPECT_EQ(tresc(pliki::sciezkaTymczasowa(cel, 1)), "operatora ~1");
    EXPECT_EQ(tresc(inny), "inny");
    EXPECT_TRUE(std::filesystem::is_symlink(platforma::sciezkaSystemowa(pliki::sciezkaTymczasowa(cel, 2))));
    EXPECT_TRUE(std::filesystem::is_directory(platforma::sciezkaSystemowa(pliki::sciezkaTymczasowa(cel, 3))));
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(cel, 4)));

    // Przerwany zapis usuwa tylko swój plik tymczasowy.
    {
        pliki::PlikZapisu przerwany;
        ASSERT_TRUE(przerwany.otworz(cel));
        ASSERT_TRUE(przerwany.zapisz("x", 1));
    }
    EXPECT_EQ(tresc(pliki::sciezkaTymczasowa(cel, 1)), "operatora ~1");
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(cel, 4)));
    EXPECT_EQ(tresc(cel), "nowy");
}

// Zakończony plik zastępuje docelowy dopiero w zastap(), także po przeniesieniu (pliki czekające na zapis innego);
// zakończony, lecz niezastąpiony znika z obiektem, a plik docelowy zostaje.
TEST(Pliki, PlikZapisuZakonczonyZastepujeDopieroNaZadanie) {
    testy::KatalogTymczasowy katalog;
    const std::string cel = katalog.sciezka("KNTR.csv");
    ASSERT_TRUE(pliki::zapisz(cel, "poprzedni"));
    std::vector<pliki::PlikZapisu> czekajace;
    for (const char* trescNowego : {"pierwszy", "drugi"}) {
        pliki::PlikZapisu plik;
        ASSERT_TRUE(plik.otworz(cel));
        ASSERT_TRUE(plik.zapisz(trescNowego, std::strlen(trescNowego)));
        ASSERT_TRUE(plik.zakoncz());
        czekajace.push_back(std::move(plik));
    }
    EXPECT_EQ(tresc(cel), "poprzedni");
    EXPECT_TRUE(pliki::istnieje(pliki::sciezkaTymczasowa(cel, 1)));
    EXPECT_TRUE(pliki::istnieje(pliki::sciezkaTymczasowa(cel, 2)));
    EXPECT_EQ(czekajace[0].sciezkaDocelowa(), cel);
    ASSERT_TRUE(czekajace[0].zastap());
    EXPECT_EQ(tresc(cel), "pierwszy");
    EXPECT_FALSE(czekajace[0].zastap()) << "drugi raz nie ma czym";
    czekajace.clear();
    EXPECT_EQ(tresc(cel), "pierwszy");
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(cel, 1)));
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(cel, 2)));
}

// Ten sam plik pod inną nazwą: dowiązanie symboliczne i twarde, folder pod inną nazwą. Kopia tej samej treści
// i plik, którego nie ma, to nie ten sam plik.
TEST(Pliki, TenSamPlikNaDysku) {
    testy::KatalogTymczasowy katalog;
    const std::string biuro = katalog.sciezka("biuro");
    std::filesystem::create_directories(platforma::sciezkaSystemowa(biuro));
    const std::string plik = biuro + "/rej.xml";
    ASSERT_TRUE(pliki::zapisz(plik, "rejestr"));
    ASSERT_TRUE(pliki::zapisz(biuro + "/kopia.xml", "rejestr"));
    const auto systemowa = [](const std::string& s) { return std::filesystem::path(platforma::sciezkaSystemowa(s)); };
    std::filesystem::create_symlink(systemowa(plik), systemowa(biuro + "/lacze.xml"));
    std::filesystem::create_hard_link(systemowa(plik), systemowa(biuro + "/twardy.xml"));
    std::filesystem::create_directory_symlink(systemowa(biuro), systemowa(katalog.sciezka("alias")));
    const struct {
        std::string sciezka;
        bool tenSam;
    } przypadki[] = {
        {plik, true},
        {biuro + "/lacze.xml", true},
        {biuro + "/twardy.xml", true},
        {katalog.sciezka("alias") + "\\rej.xml", true},
        {biuro + "/kopia.xml", false},
        {biuro + "/brak.xml", false},
        {biuro, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        EXPECT_EQ(platforma::tenSamPlik(p.sciezka, plik), p.tenSam);
        EXPECT_EQ(platforma::tenSamPlik(plik, p.sciezka), p.tenSam);
    }
    EXPECT_FALSE(platforma::tenSamPlik(biuro + "/brak.xml", biuro + "/brak.xml")) << "pliku nie ma";
}

TEST(Pliki, SciezkaWindows1250) {
    testy::KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezka("\xA3\xF3\x64\x9F.txt");  // "Łódź.txt" w Windows-1250
    ASSERT_TRUE(pliki::zapisz(sciezka, "abc"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(katalog.sciezkaSystemowa()) / std::filesystem::path(u8"Łódź.txt")));
}

}  // namespace
