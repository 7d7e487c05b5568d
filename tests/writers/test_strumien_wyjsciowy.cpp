// Strumień pliku wyjściowego: plik powstaje przy otwarciu, treść idzie do niego przez bufor w miarę pisania,
// powodzenie tylko po zapisaniu każdego bajtu i zamknięciu; literały wprost, CR i LF każdej innej wartości
// jako odstęp, kwoty stałoprzecinkowo z kropką.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/pliki.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/limit_rozmiaru_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/tekst_xml.h"

namespace {

// Stały tekst powstaje tylko z literału (albo stałej tablicy): tekst z pliku wejściowego nie ma jak nim zostać.
static_assert(std::is_convertible_v<const char (&)[4], Literal>);
static_assert(!std::is_constructible_v<Literal, std::string>);
static_assert(!std::is_constructible_v<Literal, const std::string&>);
static_assert(!std::is_constructible_v<Literal, std::string_view>);
static_assert(!std::is_constructible_v<Literal, const char*>);
static_assert(!std::is_constructible_v<Literal, char*>);
static_assert(!std::is_constructible_v<Literal, char (&)[4]>);  // tablica, którą program zmienia
// Gotowy tekst składa się tylko przez <<, tymi samymi regułami co strumień.
static_assert(!std::is_constructible_v<GotowyTekst, std::string>);
static_assert(!std::is_constructible_v<GotowyTekst, std::string_view>);
static_assert(!std::is_constructible_v<GotowyTekst, const char*>);
static_assert(!std::is_convertible_v<GotowyTekst, std::string_view>);
// Wiersze formatu buduje tylko klasa, która je składa.
static_assert(!std::is_constructible_v<WierszeSkladu<int>, std::string_view>);

// Literał może kończyć wiersze tylko parą CR LF; inne CR i LF nie przejdą kompilacji.
static_assert(konceWierszyTylkoCRLF(""));
static_assert(konceWierszyTylkoCRLF("a\r\nb\r\n"));
static_assert(konceWierszyTylkoCRLF("\r\n\r\n"));
static_assert(!konceWierszyTylkoCRLF("a\nb"));
static_assert(!konceWierszyTylkoCRLF("a\rb"));
static_assert(!konceWierszyTylkoCRLF("a\r"));
static_assert(!konceWierszyTylkoCRLF("\n"));
static_assert(!konceWierszyTylkoCRLF("\n\r"));
static_assert(!konceWierszyTylkoCRLF("\r\r\n"));
static_assert(!konceWierszyTylkoCRLF("\r\n\n"));

// Wcześniejszy plik zostaje, póki strumień pisze (do pliku tymczasowego obok); po zamknięciu ma całą treść.
// Strumień porzucony bez zamknięcia (wyjątek w trakcie) zostawia wcześniejszy plik, nawet po pełnych buforach.
TEST(StrumienWyjsciowy, PlikDocelowyDostajeTrescDopieroPoZamknieciu) {
    testy::KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezka("wynik.imp");
    ASSERT_TRUE(pliki::zapisz(sciezka, "stara treść"));
    std::string bajty;
    {
        StrumienWyjsciowy porzucony;
        ASSERT_TRUE(porzucony.otworz(sciezka));
        for (int i = 0; i < 100000; ++i) porzucony << "wiersz " << i << koniecWiersza;
    }
    ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
    EXPECT_EQ(bajty, "stara treść");
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(sciezka)));

    StrumienWyjsciowy plik;
    ASSERT_TRUE(plik.otworz(sciezka));
    EXPECT_TRUE(pliki::istnieje(pliki::sciezkaTymczasowa(sciezka)));
    const std::string wartosc = "A\r\nB\nC\rD";
    plik << "klucz=" << wartosc << koniecWiersza << '\n' << "x\r\n" << std::string_view("y\r\n") << koniecWiersza;
    ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
    EXPECT_EQ(bajty, "stara treść") << "przed zamknięciem";
    EXPECT_TRUE(plik.zamknij());
    ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
    EXPECT_EQ(bajty, "klucz=A  B C D\r\n x\r\ny  \r\n") << "literał wprost, każdy inny tekst sprawdzany";
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(sciezka)));
    EXPECT_TRUE(plik.zamknij()) << "drugie zamknięcie zwraca wynik pierwszego";
}

TEST(StrumienWyjsciowy, DuzaTrescIdzieDoPlikuWTrakcieIWracaBajtWBajt) {
    // 300 000 wierszy po ok. 20 bajtów: wiele pełnych buforów, CR i LF wartości na ich granicach.
    testy::KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezka("duzy.imp");
    StrumienWyjsciowy plik;
    ASSERT_TRUE(plik.otworz(sciezka));
    std::string oczekiwane;
    const std::string wartosc = " a\r\nb";
    for (int i = 0; i < 300000; ++i) {
        plik << "n=" << i << ';' << 1.5 * i << wartosc << koniecWiersza;
        oczekiwane += "n=" + std::to_string(i) + ";" + std::to_string(i * 3 / 2) + (i % 2 ? ".50" : ".00") +
                      " a  b\r\n";
    }
    EXPECT_GT(std::filesystem::file_size(platforma::sciezkaSystemowa(pliki::sciezkaTymczasowa(sciezka))), 0u)
        << "treść trafia do pliku (tymczasowego) przed zamknięciem";
    EXPECT_LE(plik.tresc().size(), StrumienWyjsciowy::ROZMIAR_BUFORA) << "w pamięci zostaje najwyżej bufor";
    ASSERT_TRUE(plik.zamknij());
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
    EXPECT_EQ(bajty.size(), oczekiwane.size());
    EXPECT_TRUE(bajty == oczekiwane);
}

TEST(StrumienWyjsciowy, NieutworzonyLubNiezapisanyPlikDajeFalsePrzyZamknieciu) {
    testy::KatalogTymczasowy katalog;
    StrumienWyjsciowy plik;
    EXPECT_FALSE(plik.otworz(katalog.sciezka("brak/wynik.imp")));
    plik << "tekst" << koniecWiersza;
    EXPECT_FALSE(plik.zamknij());
    StrumienWyjsciowy nieotwarty;
    EXPECT_FALSE(nieotwarty.zamknij());

    // Dysk, który przyjmuje otwarcie, ale nie cały plik (limit rozmiaru pliku procesu): błąd przy opróżnianiu
    // bufora w trakcie albo dopiero przy zamknięciu; wcześniejszy plik zostaje, pliku tymczasowego nie ma.
    const std::string sciezka = katalog.sciezka("wynik.imp");
    ASSERT_TRUE(pliki::zapisz(sciezka, "wcześniejszy"));
    testy::LimitRozmiaruPliku limit(16 * 1024);
    for (const std::size_t wierszy : {std::size_t{1000}, std::size_t{20000}}) {
        SCOPED_TRACE(wierszy);
        StrumienWyjsciowy pelny;
        ASSERT_TRUE(pelny.otworz(sciezka));
        for (std::size_t i = 0; i < wierszy; ++i) pelny << "wiersz pliku wyjściowego" << koniecWiersza;
        EXPECT_FALSE(pelny.zamknij());
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
        EXPECT_EQ(bajty, "wcześniejszy");
        EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(sciezka)));
    }
}

TEST(StrumienWyjsciowy, KwotyZUstalonaLiczbaMiejsc) {
    struct Przypadek {
        int miejsca;
        double kwota;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {2, 1234.5, "1234.50"},       {2, -0.5, "-0.50"},        {2, 0.0, "0.00"},
        {2, 54.54, "54.54"},          {2, 1e15, "1000000000000000.00"}, {2, 2.675, "2.67"},
        {4, -0.25, "-0.2500"},        {6, 1230.5, "1230.500000"}, {0, 2.5, "2"},
    };
    for (const auto& p : przypadki) {
        StrumienWyjsciowy plik;
        plik.ustawMiejscaDziesietne(p.miejsca);
        plik << p.kwota;
        EXPECT_EQ(plik.tresc(), p.tekst) << p.kwota << " / " << p.miejsca;
    }
    StrumienWyjsciowy liczby;
    liczby << 7 << ';' << -12L << ';' << 3u;
    EXPECT_EQ(liczby.tresc(), "7;-12;3");
}

TEST(StrumienWyjsciowy, KwotyTakJakToCharsDlaKazdejWartosci) {
    // Kwoty pisane skrótem muszą dawać bajt w bajt to, co pełny zapis stałoprzecinkowy: także połówki
    // na trzecim miejscu, ujemne bliskie zera (-0.00), granice skrótu i wartości nieskończone.
    std::vector<double> kwoty = {0.0, -0.0, 0.005, 0.015, -0.005, -0.004, 1.005, 2.675, 0.125, -0.125,
                                 0.49999, 1e-300, -1e-300, 1099511627775.99, 1099511627776.0, 10995116277.755,
                                 12345678.905, 9.995, 99.995, -99.995, 1e15, 123456789012.345,
                                 std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min()};
    std::mt19937_64 los(20261214);
    std::uniform_int_distribution<long long> grosze(-100000000000LL, 100000000000LL);
    std::uniform_real_distribution<double> ulamek(-1.0, 1.0);
    std::uniform_int_distribution<int> wykladnik(-12, 14);
    for (int i = 0; i < 40000; ++i) {
        const double grosz = static_cast<double>(grosze(los));
        kwoty.push_back(grosz / 100.0);                            // kwoty z groszami, jak z pliku
        kwoty.push_back(grosz / 1000.0);                           // trzecie miejsce, także połówki
        kwoty.push_back((grosz + 0.5) / 100.0);                    // połowa grosza
        kwoty.push_back(ulamek(los) * std::pow(10.0, wykladnik(los)));  // dowolne wielkości
        kwoty.push_back(std::nextafter(grosz / 100.0, 0.0));
    }
    kwoty.push_back(-std::numeric_limits<double>::quiet_NaN());
    for (int miejsca = 0; miejsca <= 20; ++miejsca) {
        std::string oczekiwane;
        StrumienWyjsciowy plik;
        plik.ustawMiejscaDziesietne(miejsca);
        // Ponad osiem miejsc zawsze pełnym zapisem: wystarczy część wartości.
        const std::size_t ile = miejsca <= 8 ? kwoty.size() : 5000;
        for (std::size_t k = 0; k < ile; ++k) {
            const double kwota = kwoty[k];
            char bufor[400];
            const auto wynik =
                std::to_chars(bufor, bufor + sizeof bufor, kwota, std::chars_format::fixed, miejsca);
            ASSERT_EQ(wynik.ec, std::errc());
            oczekiwane.append(bufor, wynik.ptr).append(1, ';');
            plik << kwota << ';';
        }
        ASSERT_TRUE(plik.tresc() == oczekiwane) << "miejsca " << miejsca;
    }
}

TEST(StrumienWyjsciowy, BajtySterujaceWartosciNaKazdejPozycjiSlowaIWDlugimTekscie) {
    // Sprawdzenie słowami i blokami (krótkie teksty w trakcie kopii, do 64 bajtów): każdy bajt sterujący (00..1F,
    // DEL) na każdej pozycji jako odstęp, bajty obok nich w kodzie (0x20, 0x7E, 0x80, 0x8A, 0x8D, 0x9F) bez
    // zmian, tekst dłuższy niż bufor zmieniony w całości; to samo w gotowym tekście.
    const std::string_view sterujace("\0\x01\t\n\x0b\r\x1a\x1f\x7f", 9);
    for (std::size_t dlugosc = 1; dlugosc <= 80; ++dlugosc)
        for (std::size_t pozycja = 0; pozycja < dlugosc; ++pozycja)
            for (const char znak : sterujace) {
                std::string tekst(dlugosc, '\x8A');
                tekst[0] = '\x20';
                tekst[dlugosc / 2] = dlugosc % 2 ? '\x7E' : '\x9F';
                tekst[dlugosc - 1] = dlugosc % 3 ? '\x8D' : '\x80';
                tekst[pozycja] = znak;
                std::string oczekiwane = tekst;
                oczekiwane[pozycja] = ' ';
                StrumienWyjsciowy plik;
                plik << tekst;
                ASSERT_EQ(plik.tresc(), oczekiwane) << dlugosc << " " << pozycja << " " << int(znak);
                GotowyTekst gotowy;
                gotowy << tekst << znak;
                ASSERT_EQ(gotowy.widok(), oczekiwane + ' ') << dlugosc << " " << pozycja << " " << int(znak);
            }
    // Dłuższy niż trzy bufory: idzie kawałkami, sterujące także w środkowych kawałkach.
    constexpr std::size_t BUFOR = StrumienWyjsciowy::ROZMIAR_BUFORA;
    std::string dlugi(3 * BUFOR + 1000, 'x');
    for (std::size_t i = 5, k = 0; i < dlugi.size(); i += BUFOR / 3, ++k) dlugi[i] = sterujace[k % sterujace.size()];
    std::string oczekiwane = "a" + dlugi;
    for (char& z : oczekiwane)
        if (static_cast<unsigned char>(z) < 0x20 || z == '\x7f') z = ' ';
    StrumienWyjsciowy plik;
    plik << "a" << dlugi;
    EXPECT_TRUE(plik.tresc() == oczekiwane);
}

TEST(StrumienWyjsciowy, PrzelanieBuforaPrzyKazdejDlugosciITresciWzietejWTrakcie) {
    // Wartości, które nie mieszczą się w niepustym buforze (długości wokół jego rozmiaru, CR i LF na pierwszym
    // i ostatnim bajcie), w pamięci i do pliku; tresc() wzięte w trakcie, a potem dopisane do tego samego
    // strumienia, i dalszy zapis po tresc(): plik ma wszystko w kolejności pisania.
    testy::KatalogTymczasowy katalog;
    constexpr std::size_t BUFOR = StrumienWyjsciowy::ROZMIAR_BUFORA;
    for (const std::size_t zajete : {std::size_t{1}, std::size_t{100}, BUFOR - 1}) {
        for (const std::size_t dlugosc : {BUFOR - zajete - 1, BUFOR - zajete, BUFOR - zajete + 1, BUFOR, BUFOR + 1,
                                          3 * BUFOR + 7}) {
            SCOPED_TRACE(std::to_string(zajete) + " " + std::to_string(dlugosc));
            if (dlugosc < 2) continue;
            std::string wartosc(dlugosc, 'v');
            wartosc.front() = '\n';
            wartosc.back() = '\r';
            std::string poprawiona = wartosc;
            poprawiona.front() = poprawiona.back() = ' ';
            const std::string poczatek(zajete, 'p');

            StrumienWyjsciowy pamiec;
            pamiec << poczatek << wartosc;
            const std::string pierwsza = pamiec.tresc();
            ASSERT_TRUE(pierwsza == poczatek + poprawiona);
            pamiec << pamiec.tresc() << koniecWiersza;  // własna treść dopisana do siebie
            ASSERT_TRUE(pamiec.tresc() == pierwsza + pierwsza + "\r\n");

            const std::string sciezka = katalog.sciezka("przelanie.txt");
            StrumienWyjsciowy plik;
            ASSERT_TRUE(plik.otworz(sciezka));
            plik << poczatek;
            const std::string czekajace = plik.tresc();
            plik << wartosc << "koniec";
            ASSERT_TRUE(plik.zamknij());
            std::string bajty;
            ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
            ASSERT_TRUE(bajty == poczatek + poprawiona + "koniec");
            EXPECT_TRUE(czekajace == poczatek);
        }
    }
}

// Znacznik z N liter A..Z jako stała tablica: znacznik to zawsze stała programu.
template <std::size_t N>
struct ZnacznikTestu {
    char litery[N + 1] = {};
    constexpr ZnacznikTestu() {
        for (std::size_t i = 0; i < N; ++i) litery[i] = static_cast<char>('A' + i % 26);
    }
};
template <std::size_t N>
constexpr ZnacznikTestu<N> znacznikTestu{};

template <std::size_t... N>
std::vector<Literal> znacznikiDlugosci(std::index_sequence<N...>) {
    return {Literal(znacznikTestu<N>.litery)...};
}

TEST(StrumienWyjsciowy, ZnacznikiIStaleTekstyProgramuBezZmianNaGranicachBufora) {
    // Znaczniki każdej długości do 80 bajtów, stałe teksty z zamierzonym CR LF i gotowy tekst z nich dłuższy
    // niż dwa bufory, pisane od pozycji, przy których nie mieszczą się w reszcie bufora; wartość między
    // znacznikami nadal ma CR i LF zamienione na odstęp.
    testy::KatalogTymczasowy katalog;
    constexpr std::size_t BUFOR = StrumienWyjsciowy::ROZMIAR_BUFORA;
    const std::vector<Literal> znaczniki = znacznikiDlugosci(std::make_index_sequence<81>());
    GotowyTekst staly;
    std::string stalyOczekiwany;
    while (stalyOczekiwany.size() < 2 * BUFOR + 3) {
        staly << "\r\n" << "sssss";
        stalyOczekiwany += "\r\nsssss";
    }
    const std::string wartosc = "a\r\nb";
    for (const std::size_t zajete : {std::size_t{0}, BUFOR - 90, BUFOR - 3, BUFOR - 1}) {
        SCOPED_TRACE(zajete);
        const std::string sciezka = katalog.sciezka("znaczniki.xml");
        StrumienWyjsciowy plik;
        ASSERT_TRUE(plik.otworz(sciezka));
        const std::string poczatek(zajete, 'p');
        plik << poczatek;
        std::string oczekiwane = poczatek;
        for (const Literal z : znaczniki) {
            const std::string nazwa(z.widok());
            plik.otworzZnacznik(z) << wartosc;
            plik.zamknijZnacznik(z, z.size() % 2 == 0);
            oczekiwane += "<" + nazwa + ">a  b</" + nazwa + ">" + (z.size() % 2 == 0 ? "\r\n" : "");
            plik << "\r\n<X>1</X>\r\n" << "";
            oczekiwane += "\r\n<X>1</X>\r\n";
        }
        plik << staly << "k";
        oczekiwane += stalyOczekiwany + "k";
        ASSERT_TRUE(plik.zamknij());
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
        ASSERT_EQ(bajty.size(), oczekiwane.size());
        EXPECT_TRUE(bajty == oczekiwane);
    }
    StrumienWyjsciowy pamiec;  // bez pliku: ta sama treść w pamięci
    pamiec.otworzZnacznik("A") << "1";
    pamiec.zamknijZnacznik("A", true);
    EXPECT_EQ(pamiec.tresc(), "<A>1</A>\r\n");
}

TEST(StrumienWyjsciowy, GotowyTekstSkladanyRegulamiStrumienia) {
    // Stałe wprost, tekst, znak i liczba z CR i LF jako odstęp, tekst XML po zamianach; strumień pisze złożony
    // tekst bez zmian.
    const std::string nazwa = "Alfa\r\n<Beta>";
    GotowyTekst wiersz;
    wiersz << "\t<knt_Nazwa>" << xml(nazwa) << "</knt_Nazwa>\r\n";
    wiersz << "NAZWA=" << nazwa << '\n' << std::string_view("\r") << -12 << 7u << "\r\n";
    const std::string oczekiwany = "\t<knt_Nazwa>Alfa  &lt;Beta&gt;</knt_Nazwa>\r\nNAZWA=Alfa  <Beta>  -127\r\n";
    EXPECT_EQ(wiersz.widok(), oczekiwany);
    GotowyTekst dwa;
    dwa << wiersz << wiersz;
    EXPECT_EQ(dwa.widok(), oczekiwany + oczekiwany);
    StrumienWyjsciowy plik;
    plik << wiersz << dwa;
    EXPECT_EQ(plik.tresc(), oczekiwany + oczekiwany + oczekiwany);
    wiersz.clear();
    EXPECT_TRUE(wiersz.empty());
}

TEST(StrumienWyjsciowy, ZabranaTrescPamieciZostawiaPustyStrumien) {
    // Kawałek złożony raz w pamięci (wartości już z CR i LF jako odstęp) i pisany potem bez sprawdzania; treść
    // większa niż bufor wraca cała.
    StrumienWyjsciowy pamiec;
    pamiec.otworzZnacznik("N") << std::string("a\nb");
    pamiec.zamknijZnacznik("N", true);
    const GotowyTekst kawalek = pamiec.zabierzTresc();
    EXPECT_EQ(kawalek.widok(), "<N>a b</N>\r\n");
    EXPECT_EQ(pamiec.tresc(), "");
    const std::string duzy(StrumienWyjsciowy::ROZMIAR_BUFORA + 10, 'd');
    pamiec << "x" << duzy;
    EXPECT_TRUE(pamiec.zabierzTresc().widok() == "x" + duzy);
    EXPECT_EQ(pamiec.zabierzTresc().widok(), "");

    StrumienWyjsciowy plik;
    plik << kawalek << kawalek;
    EXPECT_EQ(plik.tresc(), "<N>a b</N>\r\n<N>a b</N>\r\n");
}

TEST(StrumienWyjsciowy, SamoLFTylkoPrzezZnacznik) {
    testy::KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezka("wynik.txt");
    StrumienWyjsciowy plik;
    ASSERT_TRUE(plik.otworz(sciezka));
    plik << "a" << koniecWiersza << std::string("b\nc") << samoLF << "d" << koniecWiersza;
    ASSERT_TRUE(plik.zamknij());
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
    EXPECT_EQ(bajty, "a\r\nb c\nd\r\n");
}

}  // namespace
