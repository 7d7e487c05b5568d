// Przeskakiwanie bajtów, przy których przejście po tekście nie ma nic do zrobienia (czyszczenie,
// przekodowanie): po 16 bajtów naraz (SSE2), gdy bajty specjalne składają się w kilka przedziałów.
#pragma once

#include <array>
#include <cstddef>

#include <emmintrin.h>

class ZwykleBajty {
public:
    explicit ZwykleBajty(const std::array<bool, 256>& specjalne) : specjalny(specjalne) {
        for (unsigned b = 0; b < 256; ++b) {
            if (!specjalny[b] || (b > 0 && specjalny[b - 1])) continue;  // początek przedziału
            unsigned koniec = b;
            while (koniec + 1 < 256 && specjalny[koniec + 1]) ++koniec;
            if (liczbaPrzedzialow == NAJWIECEJ_PRZEDZIALOW) {
                liczbaPrzedzialow = -1;  // za wiele: tylko bajt po bajcie
                return;
            }
            poczatki[liczbaPrzedzialow] = _mm_set1_epi8(static_cast<char>(b));
            rozpietosci[liczbaPrzedzialow] = _mm_set1_epi8(static_cast<char>(koniec - b));
            ++liczbaPrzedzialow;
        }
    }

    bool czySpecjalny(char z) const { return specjalny[static_cast<unsigned char>(z)]; }

    // Pierwsza pozycja od i (przed koniec) z bajtem specjalnym; koniec, gdy takiej nie ma. Nie czyta za koniec.
    std::size_t pomin(const char* tekst, std::size_t i, std::size_t koniec) const {
        if (liczbaPrzedzialow >= 0) {
            for (; i + 16 <= koniec; i += 16) {
                const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst + i));
                __m128i trafione = _mm_setzero_si128();
                // Bajt w przedziale [p, p + r]: (bajt - p) mod 256 nie większe niż r.
                for (int k = 0; k < liczbaPrzedzialow; ++k) {
                    const __m128i przesuniety = _mm_sub_epi8(blok, poczatki[k]);
                    trafione = _mm_or_si128(
                        trafione, _mm_cmpeq_epi8(_mm_min_epu8(przesuniety, rozpietosci[k]), przesuniety));
                }
                const int maska = _mm_movemask_epi8(trafione);
                if (maska != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(maska)));
            }
        }
        while (i < koniec && !czySpecjalny(tekst[i])) ++i;
        return i;
    }

private:
    static constexpr int NAJWIECEJ_PRZEDZIALOW = 12;
    std::array<bool, 256> specjalny;
    int liczbaPrzedzialow = 0;
    __m128i poczatki[NAJWIECEJ_PRZEDZIALOW];
    __m128i rozpietosci[NAJWIECEJ_PRZEDZIALOW];
};
