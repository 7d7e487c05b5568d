// Przydział tablic, które rosną do wielu megabajtów i są zapisywane od początku (lista dokumentów, widoki
// elementów pliku): bloki od 1 MB dostają całe duże strony (platforma::przydzielDuzyBlok).
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/platforma.h"

template <class T>
struct PrzydzialDuzychBlokow {
    using value_type = T;

    PrzydzialDuzychBlokow() = default;
    template <class U>
    PrzydzialDuzychBlokow(const PrzydzialDuzychBlokow<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(platforma::przydzielDuzyBlok(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { platforma::zwolnijDuzyBlok(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const PrzydzialDuzychBlokow<U>&) const noexcept {
        return true;
    }
};

// Tablica na dużych blokach.
template <class T>
using DuzaTablica = std::vector<T, PrzydzialDuzychBlokow<T>>;

// Dołożenie elementu do tablicy, która rośnie po jednym do nieznanej z góry długości (wiersze, elementy całego
// pliku): od 256 KB rośnie od razu do pełnej dużej strony i dalej na dużych stronach, zamiast przerwania co 4 KB
// przy każdym podwojeniu. Mniejsze tablice nie płacą pełną dużą stroną.
template <class T>
void dolozDoDuzejTablicy(DuzaTablica<T>& tablica, T element) {
    constexpr std::size_t DUZO = (std::size_t{256} << 10) / sizeof(T);
    constexpr std::size_t NA_DUZEJ_STRONIE = platforma::DUZA_STRONA / sizeof(T);
    if (tablica.size() == tablica.capacity() && tablica.capacity() >= DUZO)
        tablica.reserve(std::max(2 * tablica.capacity(), NA_DUZEJ_STRONIE));
    tablica.push_back(std::move(element));
}

// Usuwacz bloku z platforma::przydzielDuzyBlok (dla unique_ptr): zwalnia z długością, z którą blok przydzielono.
struct ZwolnienieDuzegoBloku {
    std::size_t bajty = 0;
    void operator()(void* blok) const noexcept { platforma::zwolnijDuzyBlok(blok, bajty); }
};

// Miejsce na tekst o tylu bajtach, zapisywany zaraz od początku (tekst pliku, jego przekodowana kopia): od 1 MB
// pojemność to pełne 2 MB bez zapasu na nagłówek bloku i zero na końcu. Taki blok system kładzie na granicy dużej
// strony, więc cały, z brzegami, może dostać duże strony (najwyżej 2 MB więcej, niż trzeba).
inline void zarezerwujTekstNaDuzychStronach(std::string& tekst, std::size_t bajty) {
    using platforma::DUZA_STRONA;
    constexpr std::size_t ZAPAS = 64;
    if (bajty >= DUZA_STRONA / 2) bajty = (bajty + ZAPAS + DUZA_STRONA - 1) / DUZA_STRONA * DUZA_STRONA - ZAPAS;
    tekst.reserve(bajty);
    platforma::doradzDuzeStrony(tekst.data(), tekst.capacity());
}
