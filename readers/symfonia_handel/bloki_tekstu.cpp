#include "readers/symfonia_handel/bloki_tekstu.h"

#include <emmintrin.h>

#include <string>

namespace {

constexpr std::size_t BRAK = std::string_view::npos;

// Każda klamra '{' i '}' od pozycji od, po kolei: 16 bajtów naraz (klamry co kilkadziesiąt bajtów, więc
// osobne szukanie każdej kosztowało więcej niż samo przejście), reszta bajt po bajcie, bez czytania za tekst.
template <typename Obsluga>
void dlaKazdejKlamry(std::string_view tekst, std::size_t od, Obsluga obsluz) {
    const char* const dane = tekst.data();
    const std::size_t n = tekst.size();
    const __m128i otwarcie = _mm_set1_epi8('{');
    const __m128i zamkniecie = _mm_set1_epi8('}');
    std::size_t i = od;
    for (; i + 16 <= n; i += 16) {
        const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dane + i));
        unsigned maska = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(blok, otwarcie), _mm_cmpeq_epi8(blok, zamkniecie))));
        while (maska != 0) {
            const std::size_t k = i + static_cast<std::size_t>(__builtin_ctz(maska));
            obsluz(k, dane[k] == '{');
            maska &= maska - 1;
        }
    }
    for (; i < n; ++i)
        if (dane[i] == '{' || dane[i] == '}') obsluz(i, dane[i] == '{');
}

}  // namespace

std::vector<std::string_view> pobierzBloki(std::string_view tekst, std::string_view nazwa) {
    std::vector<std::string_view> bloki;
    // Jedno przejście po klamrach całego tekstu: znacznik to '{' z nazwą tuż przed nią (bez osobnego
    // przeszukiwania tekstu o nazwę); klamry przed pierwszym znacznikiem nie liczą się. Głębokość globalna;
    // otwarty blok zamyka się tam, gdzie głębokość wraca poniżej jego klamry. Stos trzyma tylko bloki z listy,
    // więc pamięć nie rośnie od obcych klamer.
    struct Otwarty {
        std::size_t indeks;
        long long glebokosc;
    };
    std::vector<std::size_t> poczatki;
    std::vector<std::size_t> zamkniecia;
    std::vector<Otwarty> otwarte;
    long long glebokosc = 0;
    const auto czyZnacznik = [&](std::size_t klamra) {
        return klamra >= nazwa.size() && (nazwa.empty() || tekst[klamra - 1] == nazwa.back()) &&
               tekst.substr(klamra - nazwa.size(), nazwa.size()) == nazwa;
    };
    dlaKazdejKlamry(tekst, 0, [&](std::size_t klamra, bool otwarcie) {
        if (otwarcie) {
            const bool znacznik = czyZnacznik(klamra);
            if (poczatki.empty() && !znacznik) return;
            ++glebokosc;
            if (znacznik) {
                otwarte.push_back({poczatki.size(), glebokosc});
                poczatki.push_back(klamra - nazwa.size());
                zamkniecia.push_back(BRAK);
            }
        } else {
            if (poczatki.empty()) return;
            if (!otwarte.empty() && otwarte.back().glebokosc == glebokosc) {
                zamkniecia[otwarte.back().indeks] = klamra;
                otwarte.pop_back();
            }
            --glebokosc;
        }
    });

    std::size_t szukajOd = 0;
    for (std::size_t k = 0; k < poczatki.size(); ++k) {
        if (poczatki[k] < szukajOd) continue;
        if (zamkniecia[k] == BRAK) {
            szukajOd = poczatki[k] + 1;
            continue;
        }
        const std::size_t klamra = poczatki[k] + nazwa.size();
        bloki.push_back(tekst.substr(klamra + 1, zamkniecia[k] - klamra - 1));
        szukajOd = zamkniecia[k] + 1;
    }
    return bloki;
}

std::size_t zamkniecieBloku(std::string_view tekst, std::size_t klamra) {
    long long glebokosc = 0;
    for (std::size_t i = klamra; i < tekst.size(); ++i) {
        if (tekst[i] == '{') {
            ++glebokosc;
        } else if (tekst[i] == '}' && --glebokosc == 0) {
            return i;
        }
    }
    return BRAK;
}
