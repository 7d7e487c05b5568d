// Kopia krótkiego odcinka bez wywołania memmove: zachodzącymi na siebie słowami albo blokami 16 bajtów (SSE2).
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kopiowanie {

// Od sizeof(Slowo) do 2 × sizeof(Slowo) bajtów: dwa słowa zachodzące na siebie, oba odczytane przed zapisem.
template <class Slowo>
[[gnu::always_inline]] inline void kopiujDwaSlowa(char* cel, const char* zrodlo, std::size_t n) {
    Slowo poczatek, koniec;
    std::memcpy(&poczatek, zrodlo, sizeof poczatek);
    std::memcpy(&koniec, zrodlo + n - sizeof koniec, sizeof koniec);
    std::memcpy(cel, &poczatek, sizeof poczatek);
    std::memcpy(cel + n - sizeof koniec, &koniec, sizeof koniec);
}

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
        kopiujDwaSlowa<std::uint64_t>(cel, zrodlo, n);
    } else if (n >= 4) {
        kopiujDwaSlowa<std::uint32_t>(cel, zrodlo, n);
    } else {
        for (std::size_t k = 0; k < n; ++k) cel[k] = zrodlo[k];
    }
}

}  // namespace kopiowanie
