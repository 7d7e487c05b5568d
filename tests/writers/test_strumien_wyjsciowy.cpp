// Strumień pliku wyjściowego: plik powstaje przy otwarciu, treść przy zamknięciu, CR i LF wartości
// jako odstęp, kwoty stałoprzecinkowo z kropką.
#include <gtest/gtest.h>

#include <string>

#include "platform/pliki.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

TEST(StrumienWyjsciowy, PlikPowstajePrzyOtwarciuATrescPrzyZamknieciu) {
    testy::KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezka("wynik.imp");
    ASSERT_TRUE(pliki::zapisz(sciezka, "stara treść"));
    StrumienWyjsciowy plik;
    ASSERT_TRUE(plik.otworz(sciezka));
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
    EXPECT_EQ(bajty, "") << "otwarcie opróżnia istniejący plik";

    plik << "klucz=" << "A\r\nB\nC\rD" << koniecWiersza << '\n' << "x" << koniecWiersza;
    EXPECT_TRUE(plik.zamknij());
    ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
    EXPECT_EQ(bajty, "klucz=A  B C D\r\n x\r\n");
    EXPECT_TRUE(plik.zamknij()) << "drugie zamknięcie zwraca wynik pierwszego";
}

TEST(StrumienWyjsciowy, NieutworzonyPlikDajeFalsePrzyZamknieciu) {
    testy::KatalogTymczasowy katalog;
    StrumienWyjsciowy plik;
    EXPECT_FALSE(plik.otworz(katalog.sciezka("brak/wynik.imp")));
    plik << "tekst" << koniecWiersza;
    EXPECT_FALSE(plik.zamknij());
    StrumienWyjsciowy nieotwarty;
    EXPECT_FALSE(nieotwarty.zamknij());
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

TEST(StrumienWyjsciowy, SamoLFTylkoPrzezZnacznik) {
    testy::KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezka("wynik.txt");
    StrumienWyjsciowy plik;
    ASSERT_TRUE(plik.otworz(sciezka));
    plik << "a" << koniecWiersza << "b\nc" << samoLF << "d" << koniecWiersza;
    ASSERT_TRUE(plik.zamknij());
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(sciezka, bajty));
    EXPECT_EQ(bajty, "a\r\nb c\nd\r\n");
}

}  // namespace
