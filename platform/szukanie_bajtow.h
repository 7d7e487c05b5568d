// Przeszukiwanie dużych tekstów blokami po 16 bajtów (SSE2); końcówka krótsza niż blok bajt po bajcie,
// bez czytania za końcem danych.
#pragma once

#include <emmintrin.h>

#include <cstddef>

namespace szukanie {

// Pozycja pierwszego bajtu a albo b w dane[od, n); n, gdy żadnego nie ma.
inline std::size_t pierwszyZDwoch(const char* dane, std::size_t od, std::size_t n, char a, char b) {
    const __m128i wzorA = _mm_set1_epi8(a);
    const __m128i wzorB = _mm_set1_epi8(b);
    std::size_t i = od;
    for (; i + 16 <= n; i += 16) {
        const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dane + i));
        const int maska = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(blok, wzorA), _mm_cmpeq_epi8(blok, wzorB)));
        if (maska != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(maska)));
    }
    for (; i < n; ++i)
        if (dane[i] == a || dane[i] == b) return i;
    return n;
}

// Liczba bajtów a w dane[0, n).
inline std::size_t policz(const char* dane, std::size_t n, char a) {
    const __m128i wzor = _mm_set1_epi8(a);
    const __m128i zero = _mm_setzero_si128();
    std::size_t ile = 0;
    std::size_t i = 0;
    while (i + 16 <= n) {
        // Liczniki bajtowe (cmpeq daje -1) sumowane co najwyżej 255 bloków, zanim się przepełnią.
        __m128i suma = zero;
        for (int blokow = 0; blokow < 255 && i + 16 <= n; ++blokow, i += 16) {
            const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dane + i));
            suma = _mm_sub_epi8(suma, _mm_cmpeq_epi8(blok, wzor));
        }
        const __m128i polowki = _mm_sad_epu8(suma, zero);
        ile += static_cast<std::size_t>(_mm_cvtsi128_si32(polowki)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(polowki, 8)));
    }
    for (; i < n; ++i)
        if (dane[i] == a) ++ile;
    return ile;
}

}  // namespace szukanie
