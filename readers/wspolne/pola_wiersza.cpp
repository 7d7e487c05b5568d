/*
 * Splits one CSV line into fields once and stores each field as an offset and length into the
 * owned text, so column lookups return views without rescanning the line. ustaw swaps in the next
 * line and reuses the same field storage.
 */
#include "readers/wspolne/pola_wiersza.h"

#include <algorithm>

#include "platform/szukanie_bajtow.h"

PolaWiersza::PolaWiersza(std::string wiersz, char separator, bool brakujacePuste)
    : tekst(std::move(wiersz)), separator(separator), brakujacePuste(brakujacePuste) {
    podziel();
}

PolaWiersza::PolaWiersza(char separator, bool brakujacePuste) : separator(separator), brakujacePuste(brakujacePuste) {
    podziel();
}

void PolaWiersza::ustaw(std::string& wiersz) {
    tekst.swap(wiersz);
    podziel();
}

void PolaWiersza::podziel() {
    // Miejsce na pola rośnie tylko przy pierwszych wierszach: potem ten sam obiekt ma go już dość.
    std::size_t ile = 0;
    std::size_t poczatek = 0;
    const auto dodaj = [&](std::size_t koniec) {
        // Storage starts at 16 entries and doubles, so the 17th field grows it to 32.
        if (ile == pola.size()) pola.resize(std::max<std::size_t>(16, 2 * pola.size()));
        pola[ile++] = {poczatek, koniec - poczatek};
        poczatek = koniec + 1;
    };
    szukanie::dlaKazdegoBajtu(tekst.data(), 0, tekst.size(), separator, dodaj);
    // The last field always ends at the text end, so an empty line gives one empty field and a
    // trailing separator gives an empty last field.
    dodaj(tekst.size());
    liczba = ile;
}

std::string_view PolaWiersza::widokKolumnyPrzyciety(int indeks) const {
    const std::string_view pole = widokKolumny(indeks);
    const std::size_t poczatek = pole.find_first_not_of(' ');
    if (poczatek == std::string_view::npos) return {};
    // Example: "  ab " gives start 2 and last non-space 3, so the length is 2 and the result is
    // "ab".
    return pole.substr(poczatek, pole.find_last_not_of(' ') - poczatek + 1);
}

std::string PolaWiersza::poleKolumnyPrzyciete(int indeks) const { return std::string(widokKolumnyPrzyciety(indeks)); }
