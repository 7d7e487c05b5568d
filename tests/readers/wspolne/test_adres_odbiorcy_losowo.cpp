// Rozdział adresu porównany na losowych adresach z poprzednim, prostym zapisem (kopie tekstów krok po kroku):
// szybszy zapis musi dawać te same pola dla każdego wejścia.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/dokument.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "readers/wspolne/adres_odbiorcy.h"

namespace {

namespace wzor {

// Plain digit test on the byte value, so the Polish letters in the chunks, which are not ASCII
// digits, never count as digits.
bool cyfra(char znak) { return znak >= '0' && znak <= '9'; }

// Finds the first " DD-DDD" followed by at least one more character (i + 8 <= size), and returns
// the position of the leading space. Texts shorter than 8 cannot hold one.
std::size_t pozycjaKoduPocztowego(const std::string& a) {
    if (a.size() < 8) return std::string::npos;
    for (std::size_t i = 0; i + 8 <= a.size(); ++i) {
        if (a[i] == ' ' && cyfra(a[i + 1]) && cyfra(a[i + 2]) && a[i + 3] == '-' && cyfra(a[i + 4]) &&
            cyfra(a[i + 5]) && cyfra(a[i + 6]))
            return i;
    }
    return std::string::npos;
}

// Fewer than five digits are returned unchanged; from five on, only the first five are kept, e.g.
// "1234567" gives "12-345".
std::string kodPocztowyZCyfr(const std::string& cyfry) {
    if (cyfry.size() < 5) return cyfry;
    return cyfry.substr(0, 2) + "-" + cyfry.substr(2, 3);
}

// Example " 12-345-67 Gdańsk": without digits and trimmed it is "-- Gdańsk"; only the first dash
// becomes a space, so the result is "- Gdańsk".
std::string miastoBezCyfr(const std::string& czesc) {
    std::string miasto;
    for (char znak : czesc)
        if (!cyfra(znak)) miasto += znak;
    usunSpacjeZKoncow(miasto);
    if (!miasto.empty() && miasto[0] == '-') miasto[0] = ' ';
    usunSpacjeZKoncow(miasto);
    return miasto;
}

void rozdzielUliceINumer(const std::string& ulicaINumer, Dokument& dokument, bool lokalZaKoncowymUkosnikiem) {
    std::size_t pierwszaCyfra = 0;
    while (pierwszaCyfra < ulicaINumer.size() && !cyfra(ulicaINumer[pierwszaCyfra])) ++pierwszaCyfra;
    // With no digit at all, the whole text goes to the number and the street stays empty, as
    // "Rynek" does in the unit tests.
    if (pierwszaCyfra == ulicaINumer.size()) pierwszaCyfra = 0;
    std::string ulica = ulicaINumer.substr(0, pierwszaCyfra);
    // Only the upper-case "UL." is removed here. The other spellings are removed by the caller.
    zamienWszystkieWMiejscu(ulica, "UL.", "");
    usunSpacjeZKoncow(ulica);
    dokument.ulicaKontrahenta = ulica;

    std::string numer = ulicaINumer.substr(pierwszaCyfra);
    const std::size_t ukosnik = numer.find('/');
    // A trailing '/' splits off a flat only when the flag is set. Otherwise "3/" stays as the
    // building number. Every further '/' is dropped from the flat, so "3/4/5" gives building "3"
    // and flat "45".
    if (ukosnik != std::string::npos && (lokalZaKoncowymUkosnikiem || ukosnik + 1 < numer.size())) {
        std::string lokal = numer.substr(ukosnik + 1);
        zamienWszystkieWMiejscu(lokal, "/", "");
        usunSpacjeZKoncow(lokal);
        dokument.nrLokaluKontrahenta = lokal;
        numer.resize(ukosnik);
        usunSpacjeZKoncow(numer);
    }
    dokument.nrBudynkuKontrahenta = numer;
}

void rozdzielAdresOdbiorcy(std::string adres, Dokument& dokument, bool przytnijNaPoczatku) {
    if (przytnijNaPoczatku) usunSpacjeZKoncow(adres);
    if (adres.find(',') == std::string::npos) {
        const std::size_t kod = pozycjaKoduPocztowego(adres);
        // A code at position 0 has no street before it, so no comma is inserted. Without the
        // initial trim, "   00-950" matches at 2 and gets the comma.
        if (kod != std::string::npos && kod != 0) adres.insert(kod, ", ");
    }
    // Each pass turns a run of n spaces into ceil(n/2), so three passes reduce runs of up to 8 to
    // one space, while 9 spaces leave two.
    for (int i = 0; i < 3; ++i) zamienWszystkieWMiejscu(adres, "  ", " ");
    usunSpacjeZKoncow(adres);

    const std::size_t przecinek = adres.find(',');
    if (przecinek == std::string::npos) {
        dokument.ulicaKontrahenta = adres;
    } else {
        const std::string ulicaINumer = adres.substr(0, przecinek);
        const std::string kodIMiasto = adres.substr(przecinek + 1);
        dokument.kodPocztowy = kodPocztowyZCyfr(zostawTylkoCyfry(kodIMiasto));
        dokument.miastoKontrahenta = miastoBezCyfr(kodIMiasto);
        rozdzielUliceINumer(ulicaINumer, dokument, false);
    }
    // These removals come after the last trim, so a leading space can remain, as in " Długa".
    zamienWszystkieWMiejscu(dokument.ulicaKontrahenta, "Ul.", "");
    zamienWszystkieWMiejscu(dokument.ulicaKontrahenta, "ul.", "");
}

}  // namespace wzor

// Pola, które rozdział może wpisać; z góry wypełnione, by widać było także pola, których nie rusza.
Dokument dokumentZeZnacznikami() {
    Dokument d;
    d.ulicaKontrahenta = "#u";
    d.nrBudynkuKontrahenta = "#b";
    d.nrLokaluKontrahenta = "#l";
    d.kodPocztowy = "#k";
    d.miastoKontrahenta = "#m";
    return d;
}

// Joins all five fields, so a single assertion reports every difference at once.
std::string pola(const Dokument& d) {
    return d.ulicaKontrahenta + "|" + d.nrBudynkuKontrahenta + "|" + d.nrLokaluKontrahenta + "|" + d.kodPocztowy +
           "|" + d.miastoKontrahenta;
}

// Adres z kawałków, które rozdział rozpoznaje (odstępy, przecinki, '/', kody, "ul.", polskie litery w CP1250),
// czasem zbyt długi na bufor na stosie.
std::string losowyAdres(std::mt19937& los) {
    static const char* const kawalki[] = {
        " ",  "  ",    "    ", "         ", ",",     "/",      "-",     "0",      "12",     "5/12",  "00-950",
        " 00-950 ", "31-042", "1-234", "ul.", "Ul.", "UL.", "uUl.l.", "UUL.L.", "Długa", "Łódź", "Kraków",
        "a",  "Z",     "\t",   "ŚĆ",       "3/4/5", "12-345-67", "/ ", " /", "default_", ";", "\"",
    };
    constexpr std::size_t liczba = sizeof kawalki / sizeof kawalki[0];
    std::string adres;
    const int ile = static_cast<int>(los() % 12);
    for (int i = 0; i < ile; ++i) adres += kawalki[los() % liczba];
    // About one address in 50 gets 250 to 269 leading spaces and up to 29 trailing 'x'.
    if (los() % 50 == 0) adres = std::string(250 + los() % 20, ' ') + adres + std::string(los() % 30, 'x');
    return adres;
}

TEST(AdresOdbiorcyLosowo, TeSamePolaCoProstyZapis) {
    // A fixed seed keeps every run on the same inputs, so a failing address can be reproduced.
    std::mt19937 los(20261215);
    for (int n = 0; n < 200000; ++n) {
        const std::string adres = losowyAdres(los);
        for (const bool przytnij : {true, false}) {
            Dokument nowy = dokumentZeZnacznikami();
            Dokument stary = dokumentZeZnacznikami();
            rozdzielAdresOdbiorcy(adres, nowy, przytnij);
            wzor::rozdzielAdresOdbiorcy(adres, stary, przytnij);
            ASSERT_EQ(pola(nowy), pola(stary)) << "[" << adres << "] " << przytnij;
        }
        for (const bool lokal : {true, false}) {
            Dokument nowy = dokumentZeZnacznikami();
            Dokument stary = dokumentZeZnacznikami();
            // Called directly on the whole address with both flag values, because the full split
            // only ever passes false.
            rozdzielUliceINumer(adres, nowy, lokal);
            wzor::rozdzielUliceINumer(adres, stary, lokal);
            ASSERT_EQ(pola(nowy), pola(stary)) << "[" << adres << "] " << lokal;
        }
        ASSERT_EQ(miastoBezCyfr(adres), wzor::miastoBezCyfr(adres)) << "[" << adres << "]";
    }
}

}  // namespace
