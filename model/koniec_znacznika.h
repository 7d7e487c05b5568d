// Drobne wspólne narzędzia wyszukiwania w tekście XML bez parsera: odstęp w znaczniku i najbliższy '>'.
#pragma once

#include <cstddef>
#include <string_view>

#include <emmintrin.h>

// Odstęp, który może stać w znaczniku (przed atrybutem, przed '>').
inline bool bialyZnakXml(char z) { return z == ' ' || z == '\t' || z == '\r' || z == '\n'; }

// Pierwsza pozycja od od, na której stoi znak pierwszy tuż za '<' albo '/' (możliwy początek nazwy
// w otwarciu albo zamknięciu); npos, gdy dalej takiej nie ma. Po 16 bajtów naraz (SSE2): para "znak przed,
// znak" jest w XML dużo rzadsza niż sam znak; reszta tekstu bajt po bajcie, bez czytania za jego końcem.
inline std::size_t znakZaNawiasem(std::string_view tekst, std::size_t od, char pierwszy) {
    std::size_t i = od == 0 ? 1 : od;
    const char* const t = tekst.data();
    const __m128i otwarcie = _mm_set1_epi8('<'), ukosnik = _mm_set1_epi8('/'), znak = _mm_set1_epi8(pierwszy);
    for (; i + 16 <= tekst.size(); i += 16) {
        const __m128i przed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i - 1));
        const __m128i biezace = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
        const __m128i nawiasy = _mm_or_si128(_mm_cmpeq_epi8(przed, otwarcie), _mm_cmpeq_epi8(przed, ukosnik));
        const int maska = _mm_movemask_epi8(_mm_and_si128(nawiasy, _mm_cmpeq_epi8(biezace, znak)));
        if (maska != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(maska)));
    }
    for (; i < tekst.size(); ++i)
        if (t[i] == pierwszy && (t[i - 1] == '<' || t[i - 1] == '/')) return i;
    return std::string_view::npos;
}

// Pierwszy '>' od pozycji (npos: nie ma dalej). Zapamiętany wynik służy kolejnym pytaniom z przedziału
// od miejsca szukania do niego (także "nie ma" dla dalszych pytań), więc wiele otwarć bez '>' nie
// skanuje tekstu wielokrotnie.
class NajblizszyKoniecZnacznika {
public:
    explicit NajblizszyKoniecZnacznika(std::string_view t) : tekst(t) {}
    std::size_t od(std::size_t poz) {
        if (!szukany || poz < odKiedy || (ostatni != std::string_view::npos && ostatni < poz)) {
            ostatni = tekst.find('>', poz);
            odKiedy = poz;
            szukany = true;
        }
        return ostatni;
    }

private:
    std::string_view tekst;
    std::size_t ostatni = std::string_view::npos;
    std::size_t odKiedy = 0;
    bool szukany = false;
};
