// Przeskakiwanie bajtów, przy których przejście po tekście nie ma nic do zrobienia (czyszczenie,
// przekodowanie): po 16 bajtów naraz (SSE2), gdy bajty specjalne składają się w kilka przedziałów.
// Bajt częsty w tekście (odstęp, '<'), od którego zaczynają się tylko wzorce z określonym drugim bajtem,
// może być specjalny tylko przed jednym z nich (para): wtedy nie zatrzymuje przejścia przy każdym wystąpieniu.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include <emmintrin.h>

class ZwykleBajty {
public:
    // Bajt pierwszy jest specjalny tylko przed jednym z drugich (1 do 3 bajtów).
    struct Para {
        char pierwszy;
        char drugie[3];
        int ileDrugich;
    };

    // Pary tylko dla bajtów specjalnych; bajt pary na ostatnim miejscu przed końcem jest specjalny zawsze.
    explicit ZwykleBajty(const std::array<bool, 256>& specjalne, std::span<const Para> listaPar = {})
        : specjalny(specjalne) {
        std::array<bool, 256> wPrzedzialach = specjalny;
        if (listaPar.size() > NAJWIECEJ_PAR) {
            liczbaPrzedzialow = -1;
            return;
        }
        for (const Para& p : listaPar) {
            const auto b = static_cast<unsigned char>(p.pierwszy);
            if (!specjalny[b] || p.ileDrugich < 1 || p.ileDrugich > 3) continue;
            wPrzedzialach[b] = false;
            numerPary[b] = static_cast<signed char>(liczbaPar);
            Para& nowa = pary[liczbaPar++];
            nowa = p;
            for (int k = p.ileDrugich; k < 3; ++k) nowa.drugie[k] = p.drugie[0];
        }
        for (unsigned b = 0; b < 256; ++b) {
            if (!wPrzedzialach[b] || (b > 0 && wPrzedzialach[b - 1])) continue;  // początek przedziału
            unsigned koniec = b;
            while (koniec + 1 < 256 && wPrzedzialach[koniec + 1]) ++koniec;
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

    // Czy na pozycji i coś może się stać: bajt specjalny, a bajt pary tylko przed swoim drugim bajtem
    // (na ostatnim bajcie przed koniec zawsze: wzorzec może sięgać dalej).
    bool czyStop(const char* tekst, std::size_t i, std::size_t koniec) const {
        const auto b = static_cast<unsigned char>(tekst[i]);
        if (!specjalny[b]) return false;
        if (numerPary[b] < 0 || i + 1 >= koniec) return true;
        const Para& p = pary[numerPary[b]];
        const char drugi = tekst[i + 1];
        return drugi == p.drugie[0] || drugi == p.drugie[1] || drugi == p.drugie[2];
    }

    // Pierwsza pozycja od i (przed koniec) z bajtem specjalnym; koniec, gdy takiej nie ma. Nie czyta za koniec.
    std::size_t pomin(const char* tekst, std::size_t i, std::size_t koniec) const {
        // Najpierw kilkanaście bajtów po jednym: przy częstych zatrzymaniach (znacznik co kilkanaście
        // bajtów) blok 16 bajtów kosztowałby więcej niż one.
        for (const std::size_t doBloku = i + 16 < koniec ? i + 16 : koniec; i < doBloku; ++i)
            if (czyStop(tekst, i, koniec)) return i;
        if (liczbaPrzedzialow >= 0 && liczbaPrzedzialow + 2 * liczbaPar <= NAJWIEKSZY_KOSZT_BLOKU) {
            // Z parami czyta się też bajt za blokiem: pętla kończy się o bajt wcześniej.
            const std::size_t zapas = liczbaPar > 0 ? 17 : 16;
            for (; i + zapas <= koniec; i += 16) {
                const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst + i));
                __m128i trafione = _mm_setzero_si128();
                // Bajt w przedziale [p, p + r]: (bajt - p) mod 256 nie większe niż r.
                for (int k = 0; k < liczbaPrzedzialow; ++k) {
                    const __m128i przesuniety = _mm_sub_epi8(blok, poczatki[k]);
                    trafione = _mm_or_si128(
                        trafione, _mm_cmpeq_epi8(_mm_min_epu8(przesuniety, rozpietosci[k]), przesuniety));
                }
                if (liczbaPar > 0) {
                    const __m128i nastepne = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst + i + 1));
                    for (int k = 0; k < liczbaPar; ++k) {
                        const Para& p = pary[k];
                        const __m128i drugi = _mm_or_si128(
                            _mm_or_si128(_mm_cmpeq_epi8(nastepne, _mm_set1_epi8(p.drugie[0])),
                                         _mm_cmpeq_epi8(nastepne, _mm_set1_epi8(p.drugie[1]))),
                            _mm_cmpeq_epi8(nastepne, _mm_set1_epi8(p.drugie[2])));
                        trafione = _mm_or_si128(
                            trafione, _mm_and_si128(_mm_cmpeq_epi8(blok, _mm_set1_epi8(p.pierwszy)), drugi));
                    }
                }
                const int maska = _mm_movemask_epi8(trafione);
                if (maska != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(maska)));
            }
        }
        while (i < koniec && !czyStop(tekst, i, koniec)) ++i;
        return i;
    }

private:
    static constexpr int NAJWIECEJ_PRZEDZIALOW = 12;
    static constexpr std::size_t NAJWIECEJ_PAR = 8;
    // Przy wielu przedziałach i parach blok 16 bajtów kosztuje tyle, co bajty po jednym: wtedy bez bloków.
    static constexpr int NAJWIEKSZY_KOSZT_BLOKU = 12;
    std::array<bool, 256> specjalny;
    int liczbaPrzedzialow = 0;
    int liczbaPar = 0;
    Para pary[NAJWIECEJ_PAR];
    std::array<signed char, 256> numerPary = numeryBezPar();

    static constexpr std::array<signed char, 256> numeryBezPar() {
        std::array<signed char, 256> numery{};
        for (auto& n : numery) n = -1;
        return numery;
    }
    __m128i poczatki[NAJWIECEJ_PRZEDZIALOW];
    __m128i rozpietosci[NAJWIECEJ_PRZEDZIALOW];
};
