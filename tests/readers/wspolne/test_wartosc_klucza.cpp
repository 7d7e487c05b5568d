#include "readers/wspolne/wartosc_klucza.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/tekst.h"

namespace {

TEST(WartoscKlucza, PierwszeWystapienieKluczaZRownaSie) {
    const std::string tekst = "NETTO-23=100\nNETTO=250\nKWOTA VAT=5\nPUSTY=\n KLUCZ =x \nOSTATNI=koniec";
    struct Przypadek {
        std::string klucz;
        std::string wartosc;
    };
    const Przypadek przypadki[] = {
        {"NETTO", "250"}, {"NETTO-23", "100"}, {"BRUTTO", ""},    {"VAT", "5"},  // wewnątrz dłuższego klucza
        {"PUSTY", ""},    {"KLUCZ ", "x "},    {"KLUCZ", ""},     {"OSTATNI", "koniec"},
        {"netto", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(wartoscKlucza(tekst, p.klucz), p.wartosc) << p.klucz;
    EXPECT_EQ(wartoscKlucza("", "A"), "");
    EXPECT_EQ(wartoscKlucza("A=", "A"), "");
}

// Klucz tylko na początku linii (po odstępach i tabulatorach): dłuższy klucz przed nim go nie zasłania.
TEST(WartoscKlucza, TylkoNaPoczatkuLinii) {
    const std::string tekst = "wkwota =120\nkwota =480\n\t dozaplaty =7\nx nazwa =A\nid=1\nid =2\nkurs\n";
    const std::pair<std::string, std::string> przypadki[] = {
        {"kwota ", "480"}, {"wkwota ", "120"}, {"dozaplaty ", "7"}, {"nazwa ", ""}, {"id ", "2"}, {"kurs ", ""},
    };
    for (const auto& [klucz, wynik] : przypadki) EXPECT_EQ(wartoscKluczaLinii(tekst, klucz), wynik) << klucz;
    EXPECT_EQ(wartoscKluczaLinii("kwota =1", "kwota "), "1");
    EXPECT_EQ(wartoscKluczaLinii(" \t", "kwota "), "");
    // Wszystkie wartości klucza na początku linii, po kolei.
    EXPECT_EQ(wartosciKluczaLinii("id =1\nx id =2\n id =\nid=4\n\tid =5", "id "),
              (std::vector<std::string>{"1", "", "5"}));
    EXPECT_TRUE(wartosciKluczaLinii(tekst, "brak ").empty());
}

// Zestaw kluczy czytany jednym przejściem po '=' daje to samo co przeszukiwanie całego tekstu: klucz w wartości
// i wewnątrz dłuższego klucza, kilka '=' w linii, wartość na końcu tekstu bez LF, '=' na początku i końcu,
// klucze z tym samym ostatnim bajtem, klucz z LF.
TEST(WartoscKlucza, ZestawKluczyJakPrzeszukiwanie) {
    const std::string tekst = "[Dokument 1]\nOPIS=VAT=7 i NETTO=9\nXNETTO=1\nNETTO=2\n=start\nMPP=TAK\n"
                              "Gtu-05=Takze\nŁÓDŹ=tak\nwew=nie\nWEW=tAk\nMIASTO=łódź\nPUSTY=\nOSTATNI=koniec=";
    const std::vector<std::string_view> klucze = {"VAT",     "NETTO", "XNETTO", "OPIS", "",
                                                  "MPP",     "PUSTY", "OSTATNI", "BRAK", "tak\nPUSTY",
                                                  "[Dokument 1]\nOPIS", "TO", "ETTO", "x"};
    const ZestawKluczy zestaw(klucze);
    std::vector<std::string_view> wartosci(klucze.size(), "?");
    zestaw.wartosci(tekst, wartosci);
    for (std::size_t i = 0; i < klucze.size(); ++i)
        EXPECT_EQ(std::string(wartosci[i]), wartoscKlucza(tekst, klucze[i])) << klucze[i];
    EXPECT_EQ(wartosci[1], "9");
    EXPECT_EQ(wartosci[7], "koniec=");
    // Mniej miejsc na wyniki niż kluczy: tylko pierwsze.
    std::vector<std::string_view> dwie(2);
    zestaw.wartosci(tekst, dwie);
    EXPECT_EQ(dwie, (std::vector<std::string_view>{"7 i NETTO=9", "9"}));
    zestaw.wartosci("", wartosci);
    for (std::string_view w : wartosci) EXPECT_EQ(w, "");

    // Flagi bez względu na wielkość liter, także polskich.
    struct Flaga {
        const char* klucz;
        const char* wartosc;
        bool jest;
    };
    const Flaga flagi[] = {
        {"MPP", "tak", true},   {"mpp", "TAK", true}, {"GTU-05", "tak", true}, {"łódź", "TAK", true},
        {"WEW", "tak", true},   {"EW", "tak", true},  {"NETTO", "tak", false}, {"", "tak", true},
        {"OSTATNI", "koniec=", true}, {"OSTATNI", "koniec==", false}, {"PUSTY", "", true},
        {"ŁÓDŹ", "Tak", true},  {"ódź", "tak", true}, {"GTU-06", "tak", false}, {"X", "tak", false},
        {"miasto", "ŁÓDŹ", true}, {"ASTO", "Łó", true}, {"MIASTO", "lodz", false}, {"OSTATNI", "KONIEC", true},
    };
    for (const Flaga& f : flagi) {
        const std::string wzor = std::string(f.klucz) + "=" + f.wartosc;
        EXPECT_EQ(zawieraTekst(tekst, wzor), f.jest) << wzor;
        const std::string_view klucz[] = {f.klucz};
        EXPECT_EQ(ZestawKluczy(klucz).flagiBezWielkosciLiter(tekst, f.wartosc), f.jest ? 1u : 0u) << wzor;
    }
    // Wszystkie klucze z wartością "tak" naraz: bit na klucz, w kolejności kluczy.
    std::vector<std::string_view> kluczeFlag;
    std::uint64_t oczekiwane = 0;
    for (const Flaga& f : flagi) {
        if (std::string_view(f.wartosc) != "tak") continue;
        if (zawieraTekst(tekst, std::string(f.klucz) + "=tak")) oczekiwane |= std::uint64_t{1} << kluczeFlag.size();
        kluczeFlag.push_back(f.klucz);
    }
    EXPECT_EQ(ZestawKluczy(kluczeFlag).flagiBezWielkosciLiter(tekst, "tak"), oczekiwane);
    EXPECT_EQ(ZestawKluczy(kluczeFlag).flagiBezWielkosciLiter("", "tak"), 0u);
}

// Klucz zestawu powtórzony jako cały klucz linii z inną wartością; klucz w środku dłuższego klucza albo w wartości
// (tam, gdzie wartoscKlucza go znajduje) to nie powtórzenie. Wartości jak przy wartosci(), także dwóch kluczy
// kończących się przy jednym '='.
TEST(WartoscKlucza, ZestawKluczyPowtorzonyZInnaWartoscia) {
    const std::vector<std::string_view> klucze = {"VAT", "NUMER", "TYP", "KWOTA VAT"};
    const ZestawKluczy zestaw(klucze);
    struct Przypadek {
        const char* tekst;
        bool powtorzony;
    };
    const Przypadek przypadki[] = {
        {"NUMER=1\nVAT=2\nNUMER=3\n", true},
        {"NUMER=1\nVAT=2\n \tNUMER=3", true},        // odstępy przed kluczem, bez końca linii
        {"VAT=2\nNUMER=1\nNUMER=1\n", false},        // ta sama wartość
        {"VAT=2\nNUMER=1\nNUMER=1 \n", true},        // wartość bez przycinania
        {"KWOTA VAT=5\nVAT=23\nVAT=23\n", false},    // VAT w dłuższym kluczu, potem dwa razy ta sama
        {"VAT=23\nKWOTA VAT=5\nVAT=23\n", false},
        {"VAT=23\nKWOTA VAT=5\nVAT=24\n", true},
        {"OPIS=TYP=A\nTYP=B\n", false},               // TYP w wartości
        {"vat=1\nVAT=2\n", false},                    // wielkość liter się liczy
        {"INNY=1\nINNY=2\nTYP=\nTYP=A\n", true},    // pusta wartość też jest wartością
        {"", false},
    };
    for (const Przypadek& p : przypadki) {
        std::vector<std::string_view> wartosci(klucze.size(), "?");
        EXPECT_EQ(!zestaw.wartosciBezPowtorzen(p.tekst, wartosci), p.powtorzony) << p.tekst;
        if (p.powtorzony) continue;
        for (std::size_t i = 0; i < klucze.size(); ++i)
            EXPECT_EQ(std::string(wartosci[i]), wartoscKlucza(p.tekst, klucze[i])) << p.tekst << " " << klucze[i];
    }
}

}  // namespace
