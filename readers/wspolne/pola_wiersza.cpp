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
    // Separatory blokami po 16 bajtów (bit maski na każdy), końcówka po bajcie. Pola wpisywane wprost do miejsca,
    // które przed blokiem mieści jego 16 pól i pole ostatnie: bez sprawdzania miejsca przy każdym polu. Miejsce
    // rośnie tylko przy pierwszych wierszach: potem ten sam obiekt ma go już dość.
    const char* const dane = tekst.data();
    const std::size_t n = tekst.size();
    const char sep = separator;
    const auto zapewnijMiejsce = [this](std::size_t potrzebne) {
        if (pola.size() < potrzebne) pola.resize(std::max(potrzebne, 2 * pola.size()));
        return pola.data();
    };
    std::size_t ile = 0;
    std::size_t poczatek = 0;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        unsigned maska = szukanie::maskaBajtow(dane + i, sep);
        if (maska == 0) continue;
        Zakres* const miejsce = zapewnijMiejsce(ile + 17);
        for (; maska != 0; maska &= maska - 1) {
            const std::size_t koniec = i + szukanie::pierwszyBit(maska);
            miejsce[ile++] = {poczatek, koniec - poczatek};
            poczatek = koniec + 1;
        }
    }
    Zakres* const miejsce = zapewnijMiejsce(ile + 17);
    for (; i < n; ++i) {
        if (dane[i] != sep) continue;
        miejsce[ile++] = {poczatek, i - poczatek};
        poczatek = i + 1;
    }
    miejsce[ile++] = {poczatek, n - poczatek};
    liczba = ile;
}

std::string_view PolaWiersza::widokKolumnyPrzyciety(int indeks) const {
    const std::string_view pole = widokKolumny(indeks);
    const std::size_t poczatek = pole.find_first_not_of(' ');
    if (poczatek == std::string_view::npos) return {};
    return pole.substr(poczatek, pole.find_last_not_of(' ') - poczatek + 1);
}

std::string PolaWiersza::poleKolumnyPrzyciete(int indeks) const { return std::string(widokKolumnyPrzyciety(indeks)); }
