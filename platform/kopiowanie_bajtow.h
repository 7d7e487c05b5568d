// Kopia krótkiego odcinka bez wywołania memmove: zachodzącymi na siebie słowami albo blokami 16 bajtów (SSE2).
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kopiowanie {

// Cel leży przed źródłem albo osobno (zapis nigdy nie wyprzedza odczytu), więc nadaje się też do przesuwania
// tekstu w miejscu. Końcówkę kopiuje jeden zapis zachodzący na poprzedni, odczytana przed wszystkimi zapisami.
// Odcinki dłuższe niż 64 bajty przez memmove. Czyta i pisze tylko [0, n).
[[gnu::always_inline]] inline void kopiujWPrzod(char* cel, const char* zrodlo, std::size_t n) {
    if (n > 64) {
        std::memmove(cel, zrodlo, n);
        return;
    }
    if (n >= 16) {
        const __m128i koncowka = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zrodlo + n - 16));
        for (std::size_t k = 0; k + 16 <= n; k += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cel + k),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(zrodlo + k)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cel + n - 16), koncowka);
    } else if (n >= 8) {
        std::uint64_t poczatek, koniec;
        std::memcpy(&poczatek, zrodlo, 8);
        std::memcpy(&koniec, zrodlo + n - 8, 8);
        std::memcpy(cel, &poczatek, 8);
        std::memcpy(cel + n - 8, &koniec, 8);
    } else if (n >= 4) {
        std::uint32_t poczatek, koniec;
        std::memcpy(&poczatek, zrodlo, 4);
        std::memcpy(&koniec, zrodlo + n - 4, 4);
        std::memcpy(cel, &poczatek, 4);
        std::memcpy(cel + n - 4, &koniec, 4);
    } else {
        for (std::size_t k = 0; k < n; ++k) cel[k] = zrodlo[k];
    }
}

}  // namespace kopiowanie
