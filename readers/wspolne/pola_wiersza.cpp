#include "readers/wspolne/pola_wiersza.h"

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
    // Separatory blokami po 16 bajtów (bit maski na każdy), końcówka po bajcie. Lista pól rośnie tylko przy
    // pierwszych wierszach: potem ten sam obiekt ma już jej miejsce.
    const char* const dane = tekst.data();
    const std::size_t n = tekst.size();
    pola.clear();
    std::size_t poczatek = 0;
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        for (unsigned maska = szukanie::maskaBajtow(dane + i, separator); maska != 0; maska &= maska - 1) {
            const std::size_t koniec = i + szukanie::pierwszyBit(maska);
            pola.push_back({poczatek, koniec - poczatek});
            poczatek = koniec + 1;
        }
    }
    for (; i < n; ++i) {
        if (dane[i] != separator) continue;
        pola.push_back({poczatek, i - poczatek});
        poczatek = i + 1;
    }
    pola.push_back({poczatek, n - poczatek});
}

std::string_view PolaWiersza::widokKolumnyPrzyciety(int indeks) const {
    const std::string_view pole = widokKolumny(indeks);
    const std::size_t poczatek = pole.find_first_not_of(' ');
    if (poczatek == std::string_view::npos) return {};
    return pole.substr(poczatek, pole.find_last_not_of(' ') - poczatek + 1);
}

std::string PolaWiersza::poleKolumnyPrzyciete(int indeks) const { return std::string(widokKolumnyPrzyciety(indeks)); }
