// Adres i NIP kontrahenta w polach plików wyjściowych: klucz z cyfr kodu z NIP-u i części adresu w jednym polu.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "writers/wspolne/adres_i_nip.h"

namespace {

// Klucz mapy pod kodem z NIP-u: cyfry kodu; jeden odcinek cyfr to widok kodu (bez kopii), kilka odcinków
// (także w kodzie dłuższym niż 32 znaki) złożone w buforze, co mówi znacznik; kod bez cyfr sam.
TEST(KluczKoduZNIP, CyfryKodu) {
    const std::string dlugi = "PL-" + std::string(20, '1') + "-" + std::string(20, '2');
    const struct {
        std::string kod;
        std::string klucz;
        bool widokKodu;
    } przypadki[] = {
        {"5260250274", "5260250274", true},       {"PL5260250274", "5260250274", true},
        {"5260250274 ", "5260250274", true},      {"526-025-02-74", "5260250274", false},
        {"PL 526-025-02-74", "5260250274", false}, {"DE 123 456 789", "123456789", false},
        {"brak NIP-u", "brak NIP-u", true},      {dlugi, std::string(20, '1') + std::string(20, '2'), false},
    };
    for (const auto& p : przypadki) {
        std::string bufor = "stary";
        bool wBuforze = false;
        const std::string_view klucz = kluczKoduZNIP(p.kod, bufor, &wBuforze);
        EXPECT_EQ(klucz, p.klucz) << p.kod;
        const bool zKodu = klucz.data() >= p.kod.data() && klucz.data() < p.kod.data() + p.kod.size();
        EXPECT_EQ(zKodu, p.widokKodu) << p.kod;
        EXPECT_EQ(wBuforze, !p.widokKodu) << p.kod;
        EXPECT_EQ(kluczKoduZNIP(p.kod, bufor), p.klucz) << "bez znacznika " << p.kod;
    }
}

// Adres w jednym polu: części przycięte, jeden odstęp tylko między niepustymi (dotąd "Długa " bez numerów,
// " Rynek" bez ulicy, " Polna 2" z ulicy po zdjętym "ul."), lokal za '/' także bez budynku.
TEST(UlicaZNumerami, JedenOdstepMiedzyNiepustymiCzesciami) {
    const struct {
        const char *ulica, *budynek, *lokal, *adres;
    } przypadki[] = {
        {"Długa", "5", "12", "Długa 5/12"}, {"Długa", "5", "", "Długa 5"},  {"Długa", "", "", "Długa"},
        {"", "Rynek", "", "Rynek"},         {"", "12", "3", "12/3"},       {"", "", "", ""},
        {" Polna", "2 ", "", "Polna 2"},    {"Długa", "", "3", "Długa /3"}, {"  ", " ", " ", ""},
        {"Długa ", " 5", " 12 ", "Długa 5/12"},
    };
    for (const auto& p : przypadki) {
        std::string cel = "stary";
        EXPECT_EQ(ulicaZNumerami(cel, p.ulica, p.budynek, p.lokal), p.adres) << p.ulica << '|' << p.budynek;
    }
    const struct {
        const char *kod, *miasto, *adres;
    } kodIMiasto[] = {
        {"00-950", "Warszawa", "00-950 Warszawa"}, {"", "Warszawa", "Warszawa"}, {" 00-950 ", "", "00-950"},
        {"", "", ""},                              {" ", " Łódź ", "Łódź"},
    };
    for (const auto& p : kodIMiasto) {
        std::string cel = "stary";
        EXPECT_EQ(polaczCzesciAdresu(cel, {p.kod, p.miasto}), p.adres) << p.kod << '|' << p.miasto;
    }
}

}  // namespace
