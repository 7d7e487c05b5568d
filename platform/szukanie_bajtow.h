// Przeszukiwanie dużych tekstów blokami po 16 bajtów (SSE2); końcówka krótsza niż blok bajt po bajcie,
// bez czytania za końcem danych.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace szukanie {

// Maska bloku 16 bajtów od dane: bit i ustawiony, gdy bajt i jest którymś z bajty.
template <typename... Bajty>
inline unsigned maskaBajtow(const char* dane, Bajty... bajty) {
    const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dane));
    __m128i rowne = _mm_setzero_si128();
    ((rowne = _mm_or_si128(rowne, _mm_cmpeq_epi8(blok, _mm_set1_epi8(static_cast<char>(bajty))))), ...);
    return static_cast<unsigned>(_mm_movemask_epi8(rowne));
}

// To samo dla znaków stałych.
template <char... Znaki>
inline unsigned maskaZnakow(const char* dane) {
    return maskaBajtow(dane, Znaki...);
}

// Pozycja bitu najniższego w niezerowej masce.
inline std::size_t pierwszyBit(unsigned maska) { return static_cast<std::size_t>(__builtin_ctz(maska)); }

// Czy któryś bajt słowa (4 albo 8 bajtów) jest równy bajtowi: bajt zerowy w słowie XOR powtórzony bajt.
template <class Slowo>
inline bool slowoMaBajt(Slowo slowo, unsigned char bajt) {
    constexpr Slowo jedynki = static_cast<Slowo>(0x0101010101010101ULL);
    constexpr Slowo gorneBity = static_cast<Slowo>(0x8080808080808080ULL);
    const Slowo x = slowo ^ static_cast<Slowo>(jedynki * bajt);
    return ((x - jedynki) & ~x & gorneBity) != 0;
}

template <char... Znaki, class Slowo>
inline bool slowoMaZnak(Slowo slowo) {
    return (slowoMaBajt(slowo, static_cast<unsigned char>(Znaki)) || ...);
}

// Słowo z początku i słowo z końca dane[0, n) (n ≥ rozmiar słowa, mogą na siebie zachodzić).
template <class Slowo, char... Znaki>
inline bool dwaSlowaMajaZnak(const char* dane, std::size_t n) {
    Slowo a, b;
    std::memcpy(&a, dane, sizeof a);
    std::memcpy(&b, dane + n - sizeof b, sizeof b);
    return slowoMaZnak<Znaki...>(a) || slowoMaZnak<Znaki...>(b);
}

// Czy dane[0, n) mają któryś ze Znaki: blokami po 16 bajtów (ostatni zachodzi na poprzedni), krótsze dwoma
// zachodzącymi słowami 8 albo 4 bajtów, najkrótsze bajt po bajcie; nic poza danymi nie jest czytane.
// W nagłówku: dla stałych tekstów kompilator rozstrzyga sprawdzenie sam.
template <char... Znaki>
inline bool maZnak(const char* dane, std::size_t n) {
    if (n >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16)
            if (maskaZnakow<Znaki...>(dane + i)) return true;
        return i < n && maskaZnakow<Znaki...>(dane + n - 16);
    }
    if (n >= 8) return dwaSlowaMajaZnak<std::uint64_t, Znaki...>(dane, n);
    if (n >= 4) return dwaSlowaMajaZnak<std::uint32_t, Znaki...>(dane, n);
    for (std::size_t i = 0; i < n; ++i)
        if (((dane[i] == Znaki) || ...)) return true;
    return false;
}

// obsluz(i) dla każdej pozycji i w dane[od, n), na której stoi któryś ze Znaki, po kolei.
template <char... Znaki, class Obsluga>
inline void dlaKazdegoZnaku(const char* dane, std::size_t od, std::size_t n, Obsluga obsluz) {
    std::size_t i = od;
    for (; i + 16 <= n; i += 16)
        for (unsigned maska = maskaZnakow<Znaki...>(dane + i); maska != 0; maska &= maska - 1)
            obsluz(i + pierwszyBit(maska));
    for (; i < n; ++i)
        if (((dane[i] == Znaki) || ...)) obsluz(i);
}

// Pozycja pierwszego bajtu a albo b w dane[od, n); n, gdy żadnego nie ma.
template <char A, char B>
inline std::size_t pierwszyZDwoch(const char* dane, std::size_t od, std::size_t n) {
    std::size_t i = od;
    for (; i + 16 <= n; i += 16)
        if (const unsigned maska = maskaZnakow<A, B>(dane + i)) return i + pierwszyBit(maska);
    for (; i < n; ++i)
        if (dane[i] == A || dane[i] == B) return i;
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

#include <string_view>

namespace szukanie {

// Pierwsze wystąpienie wzoru w dane[od, n); npos, gdy go nie ma. Kandydat to pozycja z pierwszym i ostatnim
// bajtem wzoru na miejscu, szukany po 16 pozycji naraz (SSE2): w tekście z wieloma '<' dużo rzadszy niż
// sam pierwszy bajt. Reszta, na którą blok już nie starcza, zwykłym szukaniem.
inline std::size_t znajdz(const char* dane, std::size_t n, std::size_t od, std::string_view wzor) {
    const std::string_view tekst(dane, n);
    if (wzor.size() < 2 || od >= n) return tekst.find(wzor, od);
    const std::size_t ostatni = wzor.size() - 1;
    const __m128i pierwsze = _mm_set1_epi8(wzor.front()), ostatnie = _mm_set1_epi8(wzor.back());
    std::size_t i = od;
    for (; i + ostatni + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dane + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dane + i + ostatni));
        for (auto maska = static_cast<unsigned>(
                 _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, pierwsze), _mm_cmpeq_epi8(b, ostatnie))));
             maska != 0; maska &= maska - 1) {
            const std::size_t p = i + pierwszyBit(maska);
            if (std::memcmp(dane + p + 1, wzor.data() + 1, ostatni - 1) == 0) return p;
        }
    }
    return tekst.find(wzor, i);
}

}  // namespace szukanie
