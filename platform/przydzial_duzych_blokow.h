// Przydział tablic, które rosną do wielu megabajtów i są zapisywane od początku (lista dokumentów, widoki
// elementów pliku): bloki od 1 MB dostają całe duże strony (platforma::przydzielDuzyBlok).
#pragma once

#include <cstddef>
#include <limits>
#include <new>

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

// Usuwacz bloku z platforma::przydzielDuzyBlok (dla unique_ptr): zwalnia z długością, z którą blok przydzielono.
struct ZwolnienieDuzegoBloku {
    std::size_t bajty = 0;
    void operator()(void* blok) const noexcept { platforma::zwolnijDuzyBlok(blok, bajty); }
};
