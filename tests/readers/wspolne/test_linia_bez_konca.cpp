#include "readers/wspolne/linia_bez_konca.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Kształt wspólny czytnikom tekstowym: urwana jest linia z otwartym cudzysłowem, z mniej polami, bez '=', z kwotą
// kończącą się separatorem dziesiętnym, samym znakiem albo nawiasem bez zamknięcia, z flagą będącą tylko początkiem
// "tak" albo "nie". Pusta kwota, cała kwota (także ucięta o cyfry, której nic nie odróżni od całej), cała flaga
// i każdy tekst mogą być całą linią.
TEST(LiniaBezKonca, UrwanaTylkoWKsztalcieBezCalejLinii) {
    using R = LiniaBezKonca::Rodzaj;
    const struct {
        R rodzaj;
        const char* wartosc;
        bool urwana;
    } wartosci[] = {
        {R::kwota, "12,50", false}, {R::kwota, "12,5", false}, {R::kwota, "12", false},   {R::kwota, "", false},
        {R::kwota, " 12 ", false},  {R::kwota, "(1.100,00)", false}, {R::kwota, "12,", true}, {R::kwota, "12.", true},
        {R::kwota, "12, ", true},   {R::kwota, "-", true},     {R::kwota, "+", true},     {R::kwota, "(108,0", true},
        {R::flaga, "tak", false},   {R::flaga, "NIE", false},  {R::flaga, "ta", true},    {R::flaga, "N", true},
        {R::flaga, "", true},       {R::flaga, "tak ", false}, {R::tekst, "", false},     {R::tekst, "12,", false},
        {R::tekst, "Got", false},
    };
    for (const auto& w : wartosci) {
        LiniaBezKonca linia;
        linia.rodzaj = w.rodzaj;
        linia.wartosc = w.wartosc;
        EXPECT_EQ(liniaUrwana(linia), w.urwana) << static_cast<int>(w.rodzaj) << " [" << w.wartosc << "]";
    }
    for (bool LiniaBezKonca::*ksztalt :
         {&LiniaBezKonca::otwartyCudzyslow, &LiniaBezKonca::zaMaloPol, &LiniaBezKonca::bezRownej}) {
        LiniaBezKonca linia;
        linia.*ksztalt = true;
        EXPECT_TRUE(liniaUrwana(linia));
    }
}

// Wiersz podsumowania: dokument, pole i wartość w cudzysłowach; bez dokumentu albo pola ich części nie ma; części
// ucięte do 60 znaków, znaki sterujące jako odstęp.
TEST(LiniaBezKonca, WierszPodsumowania) {
    const std::string poczatek = "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: ";
    LiniaBezKonca linia;
    linia.dokument = "FV/2024/3";
    linia.pole = "Metoda płatności";
    linia.wartosc = "Got";
    EXPECT_EQ(wierszLiniiBezKonca(linia), poczatek + "FV/2024/3, Metoda płatności = \"Got\"");
    linia.pole.clear();
    EXPECT_EQ(wierszLiniiBezKonca(linia), poczatek + "FV/2024/3, \"Got\"");
    linia.dokument.clear();
    linia.wartosc.assign(70, 'x');
    linia.wartosc += "\t\r";
    EXPECT_EQ(wierszLiniiBezKonca(linia), poczatek + "\"" + std::string(60, 'x') + "\"");
    linia.wartosc = "a\tb\x1A";
    EXPECT_EQ(wierszLiniiBezKonca(linia), poczatek + "\"a b \"");
}

// Ctrl-Z na końcu (za nim tylko Ctrl-Z i zera) i same zera to znak końca pliku; Ctrl-Z w środku jest treścią.
// Linia bez końca: za ostatnim LF albo CR coś poza odstępami i tabulacjami.
TEST(LiniaBezKonca, ZnakKoncaPlikuIOstatniaLinia) {
    EXPECT_EQ(dlugoscBezZnakuKonca(std::string("a;1\r\n\x1A\x1A\0", 8)), 5u);
    EXPECT_EQ(dlugoscBezZnakuKonca(std::string("a;1\x1A\0\x1A", 6)), 3u);
    EXPECT_EQ(dlugoscBezZnakuKonca("a\x1A" "b"), 3u);
    EXPECT_EQ(dlugoscBezZnakuKonca(""), 0u);
    const std::pair<const char*, bool> konce[] = {
        {"a\nb", true}, {"a\nb\n", false}, {"a\nb\r", false}, {"a\r\nb", true}, {"a\n \t", false},
        {"a\nb  ", true}, {"", false},     {"b", true},
    };
    for (const auto& [tekst, bezKonca] : konce) EXPECT_EQ(konczySieBezKoncaLinii(tekst), bezKonca) << tekst;
}

}  // namespace
