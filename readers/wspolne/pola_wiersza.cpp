#include "readers/wspolne/pola_wiersza.h"

#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"

PolaWiersza::PolaWiersza(std::string wiersz, char separator, bool brakujacePuste)
    : tekst(std::move(wiersz)), brakujacePuste(brakujacePuste) {
    // Separatory blokami po 16 bajtów (bit maski na każdy), końcówka po bajcie; lista pól przydzielona raz.
    const char* const dane = tekst.data();
    const std::size_t n = tekst.size();
    pola.reserve(szukanie::policz(dane, n, separator) + 1);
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
