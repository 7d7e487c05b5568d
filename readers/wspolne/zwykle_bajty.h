// Przeskakiwanie bajtów, przy których przejście po tekście nie ma nic do zrobienia (czyszczenie,
// przekodowanie): po 16 bajtów naraz (SSE2). Bajt częsty w tekście (odstęp, '<'), od którego zaczynają się
// tylko wzorce z określonym drugim bajtem, może być specjalny tylko przed jednym z nich (para): wtedy nie
// zatrzymuje przejścia przy każdym wystąpieniu. Blok wskazuje kandydatów (pary jako słowa 16 bitów, a przy
// kilku bajtach specjalnych sterujących i spoza ASCII wszystkie takie bajty jednym porównaniem); każdego
// kandydata sprawdza się jak bajt po bajcie, więc zatrzymanie jest zawsze to samo.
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
        for (const Para& p : listaPar) {
            const auto b = static_cast<unsigned char>(p.pierwszy);
            if (!specjalny[b] || p.ileDrugich < 1 || p.ileDrugich > 3 || numerPary[b] >= 0) continue;
            if (liczbaPar == NAJWIECEJ_PAR) {
                bezBlokow = true;
                return;
            }
            numerPary[b] = static_cast<signed char>(liczbaPar);
            Para& nowa = pary[liczbaPar++];
            nowa = p;
            for (int k = p.ileDrugich; k < 3; ++k) nowa.drugie[k] = p.drugie[0];
        }
        // Bajty sterujące i spoza ASCII: jedno porównanie ze znakiem (bajt < 0x20 jako liczba ze znakiem),
        // gdy w tym obszarze jest kilka osobnych bajtów specjalnych albo par.
        int wObszarze = 0;
        for (unsigned b = 0; b < 256; ++b)
            if (specjalny[b] && poza(b) && (numerPary[b] >= 0 || b == 0 || b == 0x80 || !specjalny[b - 1])) ++wObszarze;
        spozaAscii = wObszarze >= 3;
        std::array<bool, 256> wPrzedzialach{};
        for (unsigned b = 0; b < 256; ++b)
            wPrzedzialach[b] = specjalny[b] && numerPary[b] < 0 && !(spozaAscii && poza(b));
        for (unsigned b = 0; b < 256; ++b) {
            if (!wPrzedzialach[b] || (b > 0 && wPrzedzialach[b - 1])) continue;  // początek przedziału
            unsigned koniec = b;
            while (koniec + 1 < 256 && wPrzedzialach[koniec + 1]) ++koniec;
            if (liczbaPojedynczych + liczbaPrzedzialow == NAJWIECEJ_PRZEDZIALOW) {
                bezBlokow = true;  // za wiele: tylko bajt po bajcie
                return;
            }
            if (koniec == b) {
                pojedyncze[liczbaPojedynczych++] = _mm_set1_epi8(static_cast<char>(b));
            } else {
                poczatki[liczbaPrzedzialow] = _mm_set1_epi8(static_cast<char>(b));
                rozpietosci[liczbaPrzedzialow] = _mm_set1_epi8(static_cast<char>(koniec - b));
                ++liczbaPrzedzialow;
            }
        }
        // Pary w bloku: pierwszy i drugi bajt jako słowo 16 bitów.
        for (int k = 0; k < liczbaPar; ++k) {
            const Para& p = pary[k];
            if (spozaAscii && poza(static_cast<unsigned char>(p.pierwszy))) continue;
            for (int d = 0; d < p.ileDrugich; ++d) {
                if (liczbaDwojek == NAJWIECEJ_DWOJEK) {
                    bezBlokow = true;
                    return;
                }
                const auto slowo = static_cast<unsigned short>(static_cast<unsigned char>(p.pierwszy) |
                                                               static_cast<unsigned char>(p.drugie[d]) << 8);
                dwojki[liczbaDwojek++] = _mm_set1_epi16(static_cast<short>(slowo));
            }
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
        Blok blok;
        return pomin(tekst, i, koniec, blok);
    }

    // Maska kandydatów ostatniego bloku: przy gęstych zatrzymaniach kolejne pytania w tym samym bloku nie
    // liczą go od nowa. Wolno, bo tekst od pozycji pytania dalej nie zmienia się między pytaniami.
    struct Blok {
        std::size_t poczatek = 0;
        unsigned maska = 0;
        bool jest = false;
    };

    // To samo z pamięcią bloku z poprzednich pytań o ten sam tekst (pozycje pytań rosną).
    std::size_t pomin(const char* tekst, std::size_t i, std::size_t koniec, Blok& blok) const {
        if (!bezBlokow) {
            if (blok.jest && i >= blok.poczatek && i < blok.poczatek + 16) {
                for (unsigned maska = blok.maska & (~0u << (i - blok.poczatek)); maska != 0; maska &= maska - 1) {
                    const std::size_t j = blok.poczatek + static_cast<std::size_t>(__builtin_ctz(maska));
                    if (czyStop(tekst, j, koniec)) return j;
                }
                i = blok.poczatek + 16;
            }
            // Z parami czyta się też bajt za blokiem: pętla kończy się o bajt wcześniej.
            const std::size_t zapas = liczbaDwojek > 0 ? 17 : 16;
            for (; i + zapas <= koniec; i += 16) {
                blok = {i, kandydaci(tekst + i), true};
                for (unsigned maska = blok.maska; maska != 0; maska &= maska - 1) {
                    const std::size_t j = i + static_cast<std::size_t>(__builtin_ctz(maska));
                    if (czyStop(tekst, j, koniec)) return j;
                }
            }
        }
        while (i < koniec && !czyStop(tekst, i, koniec)) ++i;
        return i;
    }

private:
    static bool poza(unsigned b) { return b < 0x20 || b >= 0x80; }

    // Maska bajtów bloku od tekst, przy których czyStop może dać true (z parami czyta też tekst[16]).
    unsigned kandydaci(const char* tekst) const {
        const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst));
        __m128i trafione = spozaAscii ? _mm_cmplt_epi8(blok, _mm_set1_epi8(0x20)) : _mm_setzero_si128();
        for (int k = 0; k < liczbaPojedynczych; ++k)
            trafione = _mm_or_si128(trafione, _mm_cmpeq_epi8(blok, pojedyncze[k]));
        // Bajt w przedziale [p, p + r]: (bajt - p) mod 256 nie większe niż r.
        for (int k = 0; k < liczbaPrzedzialow; ++k) {
            const __m128i przesuniety = _mm_sub_epi8(blok, poczatki[k]);
            trafione =
                _mm_or_si128(trafione, _mm_cmpeq_epi8(_mm_min_epu8(przesuniety, rozpietosci[k]), przesuniety));
        }
        unsigned maska = static_cast<unsigned>(_mm_movemask_epi8(trafione));
        if (liczbaDwojek > 0) {
            // Słowa od pozycji parzystych bloku i (z bloku przesuniętego o bajt) od nieparzystych; bit
            // dolnego bajtu słowa wskazuje pozycję pierwszego bajtu pary.
            const __m128i nastepne = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tekst + 1));
            __m128i parzyste = _mm_setzero_si128(), nieparzyste = _mm_setzero_si128();
            for (int k = 0; k < liczbaDwojek; ++k) {
                parzyste = _mm_or_si128(parzyste, _mm_cmpeq_epi16(blok, dwojki[k]));
                nieparzyste = _mm_or_si128(nieparzyste, _mm_cmpeq_epi16(nastepne, dwojki[k]));
            }
            maska |= (static_cast<unsigned>(_mm_movemask_epi8(parzyste)) & 0x5555u) |
                     ((static_cast<unsigned>(_mm_movemask_epi8(nieparzyste)) & 0x5555u) << 1);
        }
        return maska;
    }

    static constexpr int NAJWIECEJ_PRZEDZIALOW = 16;
    static constexpr int NAJWIECEJ_PAR = 12;
    static constexpr int NAJWIECEJ_DWOJEK = 16;
    std::array<bool, 256> specjalny;
    bool bezBlokow = false;
    bool spozaAscii = false;
    int liczbaPojedynczych = 0;
    int liczbaPrzedzialow = 0;
    int liczbaPar = 0;
    int liczbaDwojek = 0;
    Para pary[NAJWIECEJ_PAR] = {};
    std::array<signed char, 256> numerPary = numeryBezPar();

    static constexpr std::array<signed char, 256> numeryBezPar() {
        std::array<signed char, 256> numery{};
        for (auto& n : numery) n = -1;
        return numery;
    }
    __m128i pojedyncze[NAJWIECEJ_PRZEDZIALOW];
    __m128i poczatki[NAJWIECEJ_PRZEDZIALOW];
    __m128i rozpietosci[NAJWIECEJ_PRZEDZIALOW];
    __m128i dwojki[NAJWIECEJ_DWOJEK];
};
