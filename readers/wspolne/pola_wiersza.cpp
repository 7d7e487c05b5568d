#include "readers/wspolne/pola_wiersza.h"

#include "model/tekst.h"

PolaWiersza::PolaWiersza(std::string wiersz, char separator, bool brakujacePuste)
    : tekst(std::move(wiersz)), brakujacePuste(brakujacePuste) {
    std::size_t poczatek = 0;
    for (;;) {
        const std::size_t koniec = tekst.find(separator, poczatek);
        if (koniec == std::string::npos) {
            pola.push_back({poczatek, tekst.size() - poczatek});
            break;
        }
        pola.push_back({poczatek, koniec - poczatek});
        poczatek = koniec + 1;
    }
}

std::string PolaWiersza::pole(unsigned n) const {
    if (n >= pola.size() && brakujacePuste) return {};
    const Zakres& z = pola[n < pola.size() ? n : pola.size() - 1];
    return tekst.substr(z.poczatek, z.dlugosc);
}

std::string PolaWiersza::poleKolumny(int indeks) const {
    if (indeks < 0) return {};
    return pole(static_cast<unsigned>(indeks));
}

std::string PolaWiersza::poleKolumnyPrzyciete(int indeks) const {
    std::string wynik = poleKolumny(indeks);
    usunSpacjeZKoncow(wynik);
    return wynik;
}
