// Jądra bajtów: jedyne miejsce, w którym tekst przegląda się blokami po 16 bajtów (SSE2, które ma każdy procesor
// x86-64, więc budowa natywna i konwerter.exe biegną tą samą drogą) albo słowami po 8 i 4 bajty. Czytniki
// i eksporty wołają jądra po nazwie. Każde jądro daje to samo, co zwykła pętla bajt po bajcie (testy porównują
// je z taką pętlą) i czyta tylko dane[0, n): końcówkę krótszą od bloku bajt po bajcie, blokiem zachodzącym
// na sprawdzone już bajty albo dwoma zachodzącymi słowami.
//
//   szukanie::   gdzie stoi bajt (albo wzorzec) i czy w ogóle stoi, najniższy bit maski;
//   kopiowanie:: kopia albo przepisanie w miejscu z przeglądaniem kopiowanych bajtów w tym samym przejściu.
#pragma once

#include <emmintrin.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace szukanie {

namespace szczegoly {

inline __m128i wczytaj(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void zapisz(char* p, __m128i blok) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), blok); }
// Bit i ustawiony, gdy bajt i bloku ma górny bit (porównania dają 0xFF).
inline unsigned bity(__m128i blok) { return static_cast<unsigned>(_mm_movemask_epi8(blok)); }
inline std::size_t pierwszyBit(unsigned maska) { return static_cast<std::size_t>(__builtin_ctz(maska)); }
inline unsigned char bez(char z) { return static_cast<unsigned char>(z); }

template <class... Bajty>
inline __m128i rowne(__m128i blok, Bajty... bajty) {
    __m128i wynik = _mm_setzero_si128();
    ((wynik = _mm_or_si128(wynik, _mm_cmpeq_epi8(blok, _mm_set1_epi8(static_cast<char>(bajty))))), ...);
    return wynik;
}

// Bajty 00..1F: min(b, 1F) == b.
inline __m128i sterujace(__m128i blok) { return _mm_cmpeq_epi8(_mm_min_epu8(blok, _mm_set1_epi8(0x1F)), blok); }

// Tekst 4..15 bajtów jako jeden blok z dwóch zachodzących słów: każdy bajt tekstu, niektóre dwa razy.
inline __m128i blokZeSlow(const char* p, std::size_t n) {
    std::uint64_t poczatek, koniec;
    if (n >= 8) {
        std::memcpy(&poczatek, p, 8);
        std::memcpy(&koniec, p + n - 8, 8);
    } else {
        std::uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        poczatek = koniec = a | static_cast<std::uint64_t>(b) << 32;
    }
    return _mm_set_epi64x(static_cast<long long>(koniec), static_cast<long long>(poczatek));
}

// Klasy bajtów: blok() daje górny bit na bajtach klasy, bajt() to samo dla jednego bajtu.
template <char... Znaki>
struct ZeZnakow {
    __m128i blok(__m128i b) const { return rowne(b, Znaki...); }
    bool bajt(char z) const { return ((z == Znaki) || ...); }
};

template <char... Znaki>
struct InnyNiz {
    __m128i blok(__m128i b) const { return _mm_xor_si128(rowne(b, Znaki...), _mm_set1_epi8(-1)); }
    bool bajt(char z) const { return !((z == Znaki) || ...); }
};

struct SpozaAscii {
    __m128i blok(__m128i b) const { return b; }
    bool bajt(char z) const { return bez(z) >= 0x80; }
};

template <char... Znaki>
struct SpozaAsciiLub {
    __m128i blok(__m128i b) const { return _mm_or_si128(b, rowne(b, Znaki...)); }
    bool bajt(char z) const { return bez(z) >= 0x80 || ((z == Znaki) || ...); }
};

template <char... Znaki>
struct SterujacyLub {
    __m128i blok(__m128i b) const { return _mm_or_si128(sterujace(b), rowne(b, Znaki...)); }
    bool bajt(char z) const { return bez(z) < 0x20 || ((z == Znaki) || ...); }
};

// Poza 20..7F albo jeden ze Znaki (bajty od 80 są jako liczby ze znakiem ujemne, więc "mniejsze od 20").
template <char... Znaki>
struct NiezwyklyAsciiLub {
    __m128i blok(__m128i b) const { return _mm_or_si128(_mm_cmplt_epi8(b, _mm_set1_epi8(0x20)), rowne(b, Znaki...)); }
    bool bajt(char z) const { return bez(z) < 0x20 || bez(z) >= 0x80 || ((z == Znaki) || ...); }
};

// Bajt w przedziale [najmniejszy, najmniejszy + rozpietosc]: (b - najmniejszy) mod 256 nie większe od rozpiętości.
struct WPrzedziale {
    unsigned char najmniejszy;
    unsigned char rozpietosc;
    __m128i blok(__m128i b) const {
        const __m128i x = _mm_sub_epi8(b, _mm_set1_epi8(static_cast<char>(najmniejszy)));
        return _mm_cmpeq_epi8(_mm_min_epu8(x, _mm_set1_epi8(static_cast<char>(rozpietosc))), x);
    }
    bool bajt(char z) const { return static_cast<unsigned char>(bez(z) - najmniejszy) <= rozpietosc; }
};

// Pierwsza pozycja od od z bajtem klasy; n, gdy żadnej. Blokami od od; reszta ostatnim blokiem tekstu
// (zachodzi na sprawdzone już bajty, maska je odcina), a w tekście krótszym od bloku najpierw jednym
// blokiem ze słów (zwykle nic nie znajduje), dopiero potem bajt po bajcie.
template <class Klasa>
[[gnu::always_inline]] inline std::size_t pierwszy(const char* dane, std::size_t od, std::size_t n, Klasa klasa) {
    std::size_t i = od;
    for (; i + 16 <= n; i += 16)
        if (const unsigned maska = bity(klasa.blok(wczytaj(dane + i)))) return i + pierwszyBit(maska);
    if (i >= n) return n;
    if (n >= 16) {
        const unsigned maska = bity(klasa.blok(wczytaj(dane + n - 16))) >> (i - (n - 16));
        return maska ? i + pierwszyBit(maska) : n;
    }
    if (n - i >= 4 && bity(klasa.blok(blokZeSlow(dane + i, n - i))) == 0) return n;
    for (; i < n; ++i)
        if (klasa.bajt(dane[i])) return i;
    return n;
}

// Czy w dane[0, n) jest bajt klasy.
template <class Klasa>
[[gnu::always_inline]] inline bool jest(const char* dane, std::size_t n, Klasa klasa) {
    if (n >= 16) {
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16)
            if (bity(klasa.blok(wczytaj(dane + i)))) return true;
        return i < n && bity(klasa.blok(wczytaj(dane + n - 16))) != 0;
    }
    if (n >= 4) return bity(klasa.blok(blokZeSlow(dane, n))) != 0;
    // 1..3 bajty: pierwszy, środkowy i ostatni to wszystkie.
    return n > 0 && (klasa.bajt(dane[0]) || klasa.bajt(dane[n / 2]) || klasa.bajt(dane[n - 1]));
}

// obsluz(i) po kolei dla każdej pozycji i w dane[od, n) z bajtem klasy; obsługa zwracająca bool kończy
// przejście, gdy zwróci false.
template <class Klasa, class Obsluga>
[[gnu::always_inline]] inline void kazdy(const char* dane, std::size_t od, std::size_t n, Klasa klasa,
                                         Obsluga& obsluz) {
    const auto wywolaj = [&](std::size_t i) {
        if constexpr (std::is_same_v<decltype(obsluz(i)), bool>)
            return obsluz(i);
        else
            return obsluz(i), true;
    };
    std::size_t i = od;
    for (; i + 16 <= n; i += 16)
        for (unsigned maska = bity(klasa.blok(wczytaj(dane + i))); maska != 0; maska &= maska - 1)
            if (!wywolaj(i + pierwszyBit(maska))) return;
    for (; i < n; ++i)
        if (klasa.bajt(dane[i]) && !wywolaj(i)) return;
}

// Dwa zachodzące słowa od zrodlo (n od rozmiaru słowa do dwóch) skopiowane do cel, oba odczytane przed zapisem;
// zwraca je jako blok do sprawdzenia, w którym każdy bajt to bajt tekstu (słowa po 4 bajty złożone w jedno
// słowo 8 bajtów w obu połowach bloku): klasa z bajtem zerowym nie znajdzie nic spoza tekstu.
template <class Slowo>
[[gnu::always_inline]] inline __m128i kopiujDwaSlowa(char* cel, const char* zrodlo, std::size_t n) {
    Slowo poczatek, koniec;
    std::memcpy(&poczatek, zrodlo, sizeof poczatek);
    std::memcpy(&koniec, zrodlo + n - sizeof koniec, sizeof koniec);
    std::memcpy(cel, &poczatek, sizeof poczatek);
    std::memcpy(cel + n - sizeof koniec, &koniec, sizeof koniec);
    if constexpr (sizeof(Slowo) == 8) {
        return _mm_set_epi64x(static_cast<long long>(koniec), static_cast<long long>(poczatek));
    } else {
        const auto oba = static_cast<long long>(poczatek | static_cast<std::uint64_t>(koniec) << 32);
        return _mm_set_epi64x(oba, oba);
    }
}

// Litera ASCII bez względu na wielkość: bit 0x20 ustawiony w bloku i we wzorze; inny znak dokładnie. Filtr
// przepuszcza nadmiar (np. '@' dla '`'), resztę odsiewa porównanie całego fragmentu.
struct FiltrLitery {
    __m128i lub;
    __m128i wzor;
    explicit FiltrLitery(char z) {
        const bool litera = (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z');
        lub = _mm_set1_epi8(litera ? 0x20 : 0);
        wzor = _mm_set1_epi8(static_cast<char>(litera ? (z | 0x20) : z));
    }
    __m128i pasuje(const char* p) const { return _mm_cmpeq_epi8(_mm_or_si128(wczytaj(p), lub), wzor); }
};

inline char wielkaAscii(char z) { return z >= 'a' && z <= 'z' ? static_cast<char>(z - ('a' - 'A')) : z; }

}  // namespace szczegoly

// Numer najniższego ustawionego bitu maski (różnej od 0): przejście po zbiorze, np. kluczy jako bitów słowa,
// for (; maska != 0; maska &= maska - 1) { i = najnizszyBit(maska); ... }.
inline std::size_t najnizszyBit(std::uint64_t maska) { return static_cast<std::size_t>(__builtin_ctzll(maska)); }

// Czy w dane[0, n) jest któryś ze Znaki. W nagłówku: dla stałych tekstów kompilator rozstrzyga sprawdzenie sam.
template <char... Znaki>
[[gnu::always_inline]] inline bool maZnak(const char* dane, std::size_t n) {
    return szczegoly::jest(dane, n, szczegoly::ZeZnakow<Znaki...>{});
}

// Pierwsza pozycja w dane[od, n) z którymś ze Znaki; n, gdy żadnej.
template <char... Znaki>
inline std::size_t pierwszyZ(const char* dane, std::size_t od, std::size_t n) {
    return szczegoly::pierwszy(dane, od, n, szczegoly::ZeZnakow<Znaki...>{});
}

// Pierwsza pozycja w dane[od, n) z bajtem innym niż każdy ze Znaki; n, gdy żadnej.
template <char... Znaki>
inline std::size_t pierwszyInny(const char* dane, std::size_t od, std::size_t n) {
    return szczegoly::pierwszy(dane, od, n, szczegoly::InnyNiz<Znaki...>{});
}

// obsluz(i) po kolei dla każdej pozycji i w dane[od, n), na której stoi któryś ze Znaki; obsługa, która zwraca
// bool, kończy przejście zwróconym false.
template <char... Znaki, class Obsluga>
inline void dlaKazdegoZnaku(const char* dane, std::size_t od, std::size_t n, Obsluga obsluz) {
    szczegoly::kazdy(dane, od, n, szczegoly::ZeZnakow<Znaki...>{}, obsluz);
}

// To samo dla bajtu znanego dopiero w czasie działania (separator pliku).
template <class Obsluga>
inline void dlaKazdegoBajtu(const char* dane, std::size_t od, std::size_t n, char bajt, Obsluga obsluz) {
    struct Bajt {
        char b;
        __m128i blok(__m128i x) const { return _mm_cmpeq_epi8(x, _mm_set1_epi8(b)); }
        bool bajt(char z) const { return z == b; }
    };
    szczegoly::kazdy(dane, od, n, Bajt{bajt}, obsluz);
}

// Pierwsza pozycja w dane[od, n) z bajtem od 0x80; n, gdy żadnej.
inline std::size_t pierwszySpozaAscii(const char* dane, std::size_t od, std::size_t n) {
    return szczegoly::pierwszy(dane, od, n, szczegoly::SpozaAscii{});
}

// Czy dane[0, n) mają tylko bajty ASCII (poniżej 0x80).
inline bool tylkoAscii(const char* dane, std::size_t n) {
    return !szczegoly::jest(dane, n, szczegoly::SpozaAscii{});
}

// Czy dane[0, n) mają tylko bajty 0x20..0x7F, a wśród nich żadnego ze Znaki.
template <char... Znaki>
inline bool zwykleAsciiBez(const char* dane, std::size_t n) {
    return !szczegoly::jest(dane, n, szczegoly::NiezwyklyAsciiLub<Znaki...>{});
}

// Czy w dane[0, n) jest bajt sterujący (poniżej 0x20) albo któryś ze Znaki.
template <char... Znaki>
[[gnu::always_inline]] inline bool maSterujacyLub(const char* dane, std::size_t n) {
    return szczegoly::jest(dane, n, szczegoly::SterujacyLub<Znaki...>{});
}

// Pierwsza pozycja w dane[od, n) z bajtem sterującym (poniżej 0x20) albo którymś ze Znaki; n, gdy żadnej.
template <char... Znaki>
inline std::size_t pierwszySterujacyLub(const char* dane, std::size_t od, std::size_t n) {
    return szczegoly::pierwszy(dane, od, n, szczegoly::SterujacyLub<Znaki...>{});
}

// Pierwsza pozycja w dane[od, n) z bajtem od najmniejszy do najwiekszy włącznie; n, gdy żadnej.
inline std::size_t pierwszyWPrzedziale(const char* dane, std::size_t od, std::size_t n, unsigned char najmniejszy,
                                       unsigned char najwiekszy) {
    const auto rozpietosc = static_cast<unsigned char>(najwiekszy - najmniejszy);
    return szczegoly::pierwszy(dane, od, n, szczegoly::WPrzedziale{najmniejszy, rozpietosc});
}

// Pierwsza pozycja w dane[od, n) z bajtem sterującym, którymś ze Znaki albo bajtem od 0x80 spoza znaku
// dwubajtowego UTF-8 (prowadzący C2..DF i kontynuacja 80..BF); n, gdy żadnej. Jak przejście od od po znakach:
// bajt ASCII spoza tamtych o jeden, znak dwubajtowy o dwa; od musi być początkiem znaku.
template <char... Znaki>
inline std::size_t pierwszySterujacyLubSpozaDwubajtowych(const char* dane, std::size_t od, std::size_t n) {
    using namespace szczegoly;
    const SterujacyLub<Znaki...> zwykle;
    // Bajty bloku od s do sprawdzenia: zwykła klasa i górna połowa, poza dobrymi bajtami znaków dwubajtowych.
    // Bajt przed s liczy się, gdy s > 0, a 16 bajtów od s + 1, gdy mieszczą się w n (inaczej zero: ani
    // prowadzący, ani kontynuacja).
    const auto doSprawdzenia = [&](std::size_t s) {
        const __m128i blok = wczytaj(dane + s);
        const unsigned klasa = bity(zwykle.blok(blok));
        const unsigned gorne = bity(blok);
        if (gorne == 0) return klasa;
        const __m128i poprzednie = s > 0 ? wczytaj(dane + s - 1) : _mm_slli_si128(blok, 1);
        const __m128i nastepne = s + 17 <= n ? wczytaj(dane + s + 1) : _mm_srli_si128(blok, 1);
        // Kontynuacja 80..BF: jako liczba ze znakiem b < -0x40; prowadzący C2..DF: b ^ 0x80 w 0x42..0x5F.
        const auto kontynuacje = [](__m128i v) { return _mm_cmplt_epi8(v, _mm_set1_epi8(-0x40)); };
        const auto prowadzace = [](__m128i v) {
            const __m128i x = _mm_xor_si128(v, _mm_set1_epi8(static_cast<char>(0x80)));
            return _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(0x41)), _mm_cmplt_epi8(x, _mm_set1_epi8(0x60)));
        };
        const __m128i dobre = _mm_or_si128(_mm_and_si128(prowadzace(blok), kontynuacje(nastepne)),
                                           _mm_and_si128(kontynuacje(blok), prowadzace(poprzednie)));
        return klasa | (gorne & ~bity(dobre));
    };
    std::size_t i = od;
    for (; i + 16 <= n; i += 16)
        if (const unsigned maska = doSprawdzenia(i)) return i + pierwszyBit(maska);
    if (i >= n) return n;
    if (n >= 16) {
        const unsigned maska = doSprawdzenia(n - 16) >> (i - (n - 16));
        return maska ? i + pierwszyBit(maska) : n;
    }
    // Krótka reszta: blok ze słów bez niczego do sprawdzenia i bez górnej połowy przechodzi cały.
    if (n - i >= 4) {
        const __m128i blok = blokZeSlow(dane + i, n - i);
        if ((bity(zwykle.blok(blok)) | bity(blok)) == 0) return n;
    }
    while (i < n) {
        const unsigned char b = bez(dane[i]);
        if (b < 0x80) {
            if (zwykle.bajt(dane[i])) return i;
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF && i + 1 < n && (bez(dane[i + 1]) & 0xC0) == 0x80) {
            i += 2;
        } else {
            return i;
        }
    }
    return n;
}

// Pierwsza pozycja p w dane[od, n) (p ≥ 1) ze znakiem, przed którym stoi któryś ze Znaki; n, gdy żadnej.
// Para jest zwykle dużo rzadsza niż sam znak.
template <char... Przed>
inline std::size_t znakZaJednymZ(const char* dane, std::size_t od, std::size_t n, char znak) {
    using namespace szczegoly;
    const __m128i wzor = _mm_set1_epi8(znak);
    // Bit k: pary kończącej się na pozycji s + k (s ≥ 1).
    const auto pary = [&](std::size_t s) {
        return bity(_mm_and_si128(rowne(wczytaj(dane + s - 1), Przed...), _mm_cmpeq_epi8(wczytaj(dane + s), wzor)));
    };
    std::size_t i = od == 0 ? 1 : od;
    for (; i + 16 <= n; i += 16)
        if (const unsigned maska = pary(i)) return i + pierwszyBit(maska);
    if (i >= n) return n;
    if (n >= 17) {
        const unsigned maska = pary(n - 16) >> (i - (n - 16));
        return maska ? i + pierwszyBit(maska) : n;
    }
    for (; i < n; ++i)
        if (dane[i] == znak && ((dane[i - 1] == Przed) || ...)) return i;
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
        for (int blokow = 0; blokow < 255 && i + 16 <= n; ++blokow, i += 16)
            suma = _mm_sub_epi8(suma, _mm_cmpeq_epi8(szczegoly::wczytaj(dane + i), wzor));
        const __m128i polowki = _mm_sad_epu8(suma, zero);
        ile += static_cast<std::size_t>(_mm_cvtsi128_si32(polowki)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(polowki, 8)));
    }
    for (; i < n; ++i)
        if (dane[i] == a) ++ile;
    return ile;
}

// Czy n bajtów pod a i pod b jest równych: słowami po 8 (ostatnie zachodzi na poprzednie), krótsze słowami
// po 4 albo bajtami; bez wołania memcmp.
inline bool rowneBajty(const char* a, const char* b, std::size_t n) {
    if (n >= 8) {
        std::uint64_t x, y;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) return false;
        }
        std::memcpy(&x, a + n - 8, 8);
        std::memcpy(&y, b + n - 8, 8);
        return x == y;
    }
    if (n >= 4) {
        std::uint32_t x, y, x2, y2;
        std::memcpy(&x, a, 4);
        std::memcpy(&y, b, 4);
        std::memcpy(&x2, a + n - 4, 4);
        std::memcpy(&y2, b + n - 4, 4);
        return x == y && x2 == y2;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Porządek bajtów dwóch tekstów (bajty bez znaku, potem długość; znak wyniku jak compare): pierwsze osiem bajtów
// (zwykle cała data RRRRMMDD) jednym porównaniem słów w kolejności bajtów zamiast wywołania memcmp.
inline int porownajBajty(std::string_view a, std::string_view b) {
    if (a.size() >= 8 && b.size() >= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data(), 8);
        std::memcpy(&y, b.data(), 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little) {
                x = __builtin_bswap64(x);
                y = __builtin_bswap64(y);
            }
            return x < y ? -1 : 1;
        }
        if (a.size() == 8 || b.size() == 8) return (a.size() > b.size()) - (a.size() < b.size());
    }
    return a.compare(b);
}

// Czy osiem bajtów od p to cyfry '0'..'9' (data RRRRMMDD). Jednym słowem: bajt spoza cyfr daje górny bit
// w odjęciu '0' albo w dodaniu 0x46 (najniższy taki bajt zawsze, niższe cyfry nie pożyczają ani nie przenoszą).
inline bool osiemCyfr(const char* p) {
    constexpr std::uint64_t jedynki = 0x0101010101010101ULL;
    std::uint64_t slowo;
    std::memcpy(&slowo, p, sizeof slowo);
    return (((slowo - jedynki * '0') | (slowo + jedynki * 0x46)) & (jedynki * 0x80)) == 0;
}

// Czy osiem bajtów od p to cyfry albo '-' (data RRRR-MM-DD bez ostatnich dwóch znaków).
inline bool osiemCyfrLubMyslnikow(const char* p) {
    const __m128i znaki = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    const __m128i odZera = _mm_sub_epi8(znaki, _mm_set1_epi8('0'));
    const __m128i cyfry = _mm_cmpeq_epi8(_mm_min_epu8(odZera, _mm_set1_epi8(9)), odZera);
    const __m128i myslniki = _mm_cmpeq_epi8(znaki, _mm_set1_epi8('-'));
    return (szczegoly::bity(_mm_or_si128(cyfry, myslniki)) & 0xFF) == 0xFF;
}

// Wzorzec do 8 bajtów z bajtami dowolnymi (pasują do każdego) porównywany z tekstem jednym słowem 8 bajtów:
// bajty dowolne i miejsca za wzorcem leżą poza maską.
class WzorzecOsmiuBajtow {
public:
    WzorzecOsmiuBajtow(std::string_view wzor, char dowolny) {
        unsigned char b[8] = {}, m[8] = {};
        for (std::size_t k = 0; k < wzor.size() && k < 8; ++k) {
            if (wzor[k] == dowolny) continue;
            b[k] = static_cast<unsigned char>(wzor[k]);
            m[k] = 0xFF;
        }
        std::memcpy(&bajty, b, 8);
        std::memcpy(&maska, m, 8);
    }
    // Czy wzorzec ma choć jeden bajt, który nie jest dowolny.
    bool maStaleBajty() const { return maska != 0; }
    // Czy od p stoi wzorzec; od p musi być jeszcze 8 bajtów tekstu.
    bool pasuje(const char* p) const {
        std::uint64_t slowo;
        std::memcpy(&slowo, p, 8);
        return (slowo & maska) == bajty;
    }

private:
    std::uint64_t bajty = 0;
    std::uint64_t maska = 0;
};

// Pierwsze wystąpienie wzoru w dane[od, n); npos, gdy go nie ma. Kandydat to pozycja z bajtami wzoru z miejsc
// a i b (a < b < rozmiar wzoru) na miejscu, szukany po 16 pozycji naraz: para dobrze wybranych bajtów jest
// w tekście dużo rzadsza niż sam pierwszy bajt. Reszta, na którą blok już nie starcza, zwykłym szukaniem.
inline std::size_t znajdz(const char* dane, std::size_t n, std::size_t od, std::string_view wzor, std::size_t a,
                          std::size_t b) {
    using namespace szczegoly;
    const std::size_t m = wzor.size();
    const __m128i bajtA = _mm_set1_epi8(wzor[a]), bajtB = _mm_set1_epi8(wzor[b]);
    std::size_t i = od;
    for (; i + m + 15 <= n; i += 16) {
        const __m128i kandydaci =
            _mm_and_si128(_mm_cmpeq_epi8(wczytaj(dane + i + a), bajtA), _mm_cmpeq_epi8(wczytaj(dane + i + b), bajtB));
        for (unsigned maska = bity(kandydaci); maska != 0; maska &= maska - 1) {
            const std::size_t p = i + pierwszyBit(maska);
            if (std::memcmp(dane + p, wzor.data(), m) == 0) return p;
        }
    }
    return std::string_view(dane, n).find(wzor, i);
}

// To samo z kandydatami po pierwszym i ostatnim bajcie wzoru.
inline std::size_t znajdz(const char* dane, std::size_t n, std::size_t od, std::string_view wzor) {
    if (wzor.size() < 2 || od >= n) return std::string_view(dane, n).find(wzor, od);
    return znajdz(dane, n, od, wzor, 0, wzor.size() - 1);
}

// obsluz(p) po kolei dla każdego wystąpienia wzoru (niepustego) w dane[od, n); następne szukane za końcem
// poprzedniego, jak kolejne find. Kandydaci po pierwszym i ostatnim bajcie, 16 pozycji naraz (wystąpień bywa
// co kilkanaście bajtów, więc bez nowego szukania od każdego). Obsługa może zmieniać bajty przed pozycją, którą
// dostała (przepisanie w miejscu, które skraca tekst): dalsze szukanie ich już nie czyta.
template <class Obsluga>
inline void dlaKazdegoWystapienia(const char* dane, std::size_t n, std::size_t od, std::string_view wzor,
                                  Obsluga obsluz) {
    using namespace szczegoly;
    const std::size_t m = wzor.size();
    if (m == 0) return;
    const char pierwszy = wzor.front(), ostatni = wzor.back();
    std::size_t wolneOd = od;
    // Kandydat ma już pierwszy i ostatni bajt na miejscu.
    const auto sprawdz = [&](std::size_t p) __attribute__((always_inline)) {
        if (p < wolneOd) return;
        for (std::size_t k = 1; k + 1 < m; ++k)
            if (dane[p + k] != wzor[k]) return;
        wolneOd = p + m;
        obsluz(p);
    };
    const __m128i blokPierwszego = _mm_set1_epi8(pierwszy), blokOstatniego = _mm_set1_epi8(ostatni);
    std::size_t i = od;
    for (; i + m + 15 <= n; i += 16)
        for (unsigned maska = bity(_mm_and_si128(_mm_cmpeq_epi8(wczytaj(dane + i), blokPierwszego),
                                                 _mm_cmpeq_epi8(wczytaj(dane + i + m - 1), blokOstatniego)));
             maska != 0; maska &= maska - 1)
            sprawdz(i + pierwszyBit(maska));
    for (; i + m <= n; ++i)
        if (dane[i] == pierwszy && dane[i + m - 1] == ostatni) sprawdz(i);
}

// Pierwsze wystąpienie fragmentu pisanego wielkimi literami w dane[od, n), gdy litery a-z tekstu liczą się jako
// A-Z (inne bajty dokładnie); npos, gdy go nie ma. Kandydat ma pasujący pierwszy i ostatni znak fragmentu.
inline std::size_t znajdzWielkimiAscii(const char* dane, std::size_t n, std::size_t od,
                                       std::string_view fragmentWielkimi) {
    using namespace szczegoly;
    const std::size_t m = fragmentWielkimi.size();
    if (od > n || n - od < m) return std::string_view::npos;
    if (m == 0) return od;
    const auto pasujeOd = [&](std::size_t p) {
        for (std::size_t k = 0; k < m; ++k)
            if (wielkaAscii(dane[p + k]) != fragmentWielkimi[k]) return false;
        return true;
    };
    const FiltrLitery pierwszy(fragmentWielkimi[0]);
    const FiltrLitery ostatni(fragmentWielkimi[m - 1]);
    std::size_t p = od;
    // Odczyty kończą się na p + m + 14, więc nie wychodzą za tekst.
    for (; p + m + 15 <= n; p += 16)
        for (unsigned maska = bity(_mm_and_si128(pierwszy.pasuje(dane + p), ostatni.pasuje(dane + p + m - 1)));
             maska != 0; maska &= maska - 1)
            if (pasujeOd(p + pierwszyBit(maska))) return p + pierwszyBit(maska);
    for (; p + m <= n; ++p)
        if (pasujeOd(p)) return p;
    return std::string_view::npos;
}

// Kolejne pozycje któregoś ze Znaki w tekście, od początku: maska bloku zostaje na następne pytania, więc gęste
// znaki nie kosztują osobnego szukania każdy.
template <char... Znaki>
class KolejneZnaki {
public:
    explicit KolejneZnaki(std::string_view t) : tekst(t) {}
    // npos: dalej nie ma.
    std::size_t nastepny() {
        using namespace szczegoly;
        while (maska == 0) {
            if (dalej >= tekst.size()) return std::string_view::npos;
            poczatek = dalej;
            if (dalej + 16 <= tekst.size()) {
                maska = bity(rowne(wczytaj(tekst.data() + dalej), Znaki...));
            } else {
                for (std::size_t i = dalej; i < tekst.size(); ++i)
                    if (((tekst[i] == Znaki) || ...)) maska |= 1u << (i - dalej);
            }
            dalej += 16;
        }
        const std::size_t bit = szczegoly::pierwszyBit(maska);
        maska &= maska - 1;
        return poczatek + bit;
    }

private:
    std::string_view tekst;
    std::size_t poczatek = 0, dalej = 0;
    unsigned maska = 0;
};

// Przeskakiwanie bajtów, przy których przejście po tekście nie ma nic do zrobienia (czyszczenie, przekodowanie):
// zbiór bajtów specjalnych dowolny, znany w czasie działania. Bajt częsty w tekście (odstęp, '<'), od którego
// zaczynają się tylko wzorce z określonym drugim bajtem, może być specjalny tylko przed jednym z nich (para):
// wtedy nie zatrzymuje przejścia przy każdym wystąpieniu. Blok wskazuje kandydatów (pary jako słowa 16 bitów,
// a przy kilku bajtach specjalnych sterujących i spoza ASCII wszystkie takie bajty jednym porównaniem); każdego
// kandydata sprawdza się jak bajt po bajcie, więc zatrzymanie jest zawsze to samo.
class ZwykleBajty {
public:
    // Bajt pierwszy jest specjalny tylko przed jednym z drugich (1 do 3 bajtów).
    struct Para {
        char pierwszy;
        char drugie[3];
        int ileDrugich;
    };

    // Pary tylko dla bajtów specjalnych; bajt pary na ostatnim miejscu przed końcem jest specjalny zawsze.
    explicit ZwykleBajty(const std::array<bool, 256>& specjalne, std::span<const Para> listaPar = {});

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
                    const std::size_t j = blok.poczatek + szczegoly::pierwszyBit(maska);
                    if (czyStop(tekst, j, koniec)) return j;
                }
                i = blok.poczatek + 16;
            }
            // Z parami czyta się też bajt za blokiem: pętla kończy się o bajt wcześniej.
            const std::size_t zapas = liczbaDwojek > 0 ? 17 : 16;
            for (; i + zapas <= koniec; i += 16) {
                blok = {i, kandydaci(tekst + i), true};
                for (unsigned maska = blok.maska; maska != 0; maska &= maska - 1) {
                    const std::size_t j = i + szczegoly::pierwszyBit(maska);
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
        const __m128i blok = szczegoly::wczytaj(tekst);
        __m128i trafione = spozaAscii ? _mm_cmplt_epi8(blok, _mm_set1_epi8(0x20)) : _mm_setzero_si128();
        for (int k = 0; k < liczbaPojedynczych; ++k)
            trafione = _mm_or_si128(trafione, _mm_cmpeq_epi8(blok, pojedyncze[k]));
        // Bajt w przedziale [p, p + r]: (bajt - p) mod 256 nie większe niż r.
        for (int k = 0; k < liczbaPrzedzialow; ++k) {
            const __m128i przesuniety = _mm_sub_epi8(blok, poczatki[k]);
            trafione =
                _mm_or_si128(trafione, _mm_cmpeq_epi8(_mm_min_epu8(przesuniety, rozpietosci[k]), przesuniety));
        }
        unsigned maska = szczegoly::bity(trafione);
        if (liczbaDwojek > 0) {
            // Słowa od pozycji parzystych bloku i (z bloku przesuniętego o bajt) od nieparzystych; bit
            // dolnego bajtu słowa wskazuje pozycję pierwszego bajtu pary.
            const __m128i nastepne = szczegoly::wczytaj(tekst + 1);
            __m128i parzyste = _mm_setzero_si128(), nieparzyste = _mm_setzero_si128();
            for (int k = 0; k < liczbaDwojek; ++k) {
                parzyste = _mm_or_si128(parzyste, _mm_cmpeq_epi16(blok, dwojki[k]));
                nieparzyste = _mm_or_si128(nieparzyste, _mm_cmpeq_epi16(nastepne, dwojki[k]));
            }
            maska |= (szczegoly::bity(parzyste) & 0x5555u) | ((szczegoly::bity(nieparzyste) & 0x5555u) << 1);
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

}  // namespace szukanie

namespace kopiowanie {

namespace szczegoly {

using namespace szukanie::szczegoly;

// Przepisanie od zrodlo do cel najdłuższego początku bez bajtu klasy; zwraca jego długość. Cel leży przed
// źródłem albo osobno i ma miejsce na n bajtów (bajty za zwróconą długością mogą zostać nadpisane). Blok idzie
// do celu od razu w całości, gdy zapis nie sięga nieprzeczytanych bajtów: cel osobno albo co najmniej 16 bajtów
// przed źródłem; w miejscu bez przesunięcia bajty już stoją, a przy mniejszym przesunięciu odcinek przesuwa się
// jednym memmove.
template <class Klasa>
[[gnu::always_inline]] inline std::size_t przepisz(char* cel, const char* zrodlo, std::size_t n, Klasa klasa) {
    if (cel == zrodlo) return pierwszy(zrodlo, 0, n, klasa);
    const auto c = reinterpret_cast<std::uintptr_t>(cel), z = reinterpret_cast<std::uintptr_t>(zrodlo);
    if (c < z && z - c < 16) {
        const std::size_t dlugosc = pierwszy(zrodlo, 0, n, klasa);
        std::memmove(cel, zrodlo, dlugosc);
        return dlugosc;
    }
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i blok = wczytaj(zrodlo + i);
        zapisz(cel + i, blok);
        if (const unsigned maska = bity(klasa.blok(blok))) return i + pierwszyBit(maska);
    }
    for (; i < n && !klasa.bajt(zrodlo[i]); ++i) cel[i] = zrodlo[i];
    return i;
}

}  // namespace szczegoly

// Kopia n bajtów bez wywołania memmove: zachodzącymi na siebie słowami albo blokami 16 bajtów. Cel leży przed
// źródłem albo osobno (zapis nigdy nie wyprzedza odczytu), więc nadaje się też do przesuwania tekstu w miejscu.
// Końcówkę kopiuje jeden zapis zachodzący na poprzedni, odczytana przed wszystkimi zapisami. Odcinki dłuższe
// niż 64 bajty przez memmove. Czyta i pisze tylko [0, n).
[[gnu::always_inline]] inline void kopiujWPrzod(char* cel, const char* zrodlo, std::size_t n) {
    using namespace szczegoly;
    if (n > 64) {
        std::memmove(cel, zrodlo, n);
        return;
    }
    if (n >= 16) {
        const __m128i koncowka = wczytaj(zrodlo + n - 16);
        for (std::size_t k = 0; k + 16 <= n; k += 16) zapisz(cel + k, wczytaj(zrodlo + k));
        zapisz(cel + n - 16, koncowka);
    } else if (n >= 8) {
        kopiujDwaSlowa<std::uint64_t>(cel, zrodlo, n);
    } else if (n >= 4) {
        kopiujDwaSlowa<std::uint32_t>(cel, zrodlo, n);
    } else {
        for (std::size_t k = 0; k < n; ++k) cel[k] = zrodlo[k];
    }
}

namespace szczegoly {

// Kopia n bajtów z cel osobno od zrodlo; true, gdy wśród nich jest bajt klasy. Kopiowane bajty sprawdza się
// w rejestrach, bez drugiego czytania: krótkie (do 16 bajtów) dwoma zachodzącymi słowami złożonymi w jeden
// blok, dłuższe blokami (ostatni zachodzi na poprzedni); bez wywołania memcpy, czyta i pisze tylko [0, n).
template <class Klasa>
[[gnu::always_inline]] inline bool kopiujSprawdzajacKlase(char* cel, const char* zrodlo, std::size_t n, Klasa klasa) {
    if (n >= 16) {
        __m128i wszystkie = _mm_setzero_si128();
        const auto blok = [&](std::size_t i) {
            const __m128i b = wczytaj(zrodlo + i);
            zapisz(cel + i, b);
            wszystkie = _mm_or_si128(wszystkie, klasa.blok(b));
        };
        for (std::size_t i = 0; i + 16 < n; i += 16) blok(i);
        blok(n - 16);
        return bity(wszystkie) != 0;
    }
    if (n >= 8) return bity(klasa.blok(kopiujDwaSlowa<std::uint64_t>(cel, zrodlo, n))) != 0;
    if (n >= 4) return bity(klasa.blok(kopiujDwaSlowa<std::uint32_t>(cel, zrodlo, n))) != 0;
    // 1..3 bajty: pierwszy, środkowy i ostatni to wszystkie.
    if (n == 0) return false;
    const char z[3] = {zrodlo[0], zrodlo[n / 2], zrodlo[n - 1]};
    cel[0] = z[0];
    cel[n / 2] = z[1];
    cel[n - 1] = z[2];
    return klasa.bajt(z[0]) || klasa.bajt(z[1]) || klasa.bajt(z[2]);
}

}  // namespace szczegoly

// Kopia n bajtów z cel osobno od zrodlo; true, gdy wśród nich jest któryś ze Znaki.
template <char... Znaki>
[[gnu::always_inline]] inline bool kopiujSprawdzajac(char* cel, const char* zrodlo, std::size_t n) {
    return szczegoly::kopiujSprawdzajacKlase(cel, zrodlo, n, szczegoly::ZeZnakow<Znaki...>{});
}

// To samo, gdy wśród nich jest bajt sterujący (poniżej 0x20) albo któryś ze Znaki.
template <char... Znaki>
[[gnu::always_inline]] inline bool kopiujSprawdzajacSterujace(char* cel, const char* zrodlo, std::size_t n) {
    return szczegoly::kopiujSprawdzajacKlase(cel, zrodlo, n, szczegoly::SterujacyLub<Znaki...>{});
}

// Przepisanie od zrodlo do cel najdłuższego początku bez żadnego ze Znaki; zwraca jego długość. Cel leży przed
// źródłem (przepisanie w miejscu, które tekst skraca) albo osobno i ma miejsce na n bajtów: bajty celu za
// zwróconą długością mogą zostać nadpisane, ale nigdy nieprzeczytane jeszcze bajty źródła.
template <char... Znaki>
[[gnu::always_inline]] inline std::size_t przepiszDo(char* cel, const char* zrodlo, std::size_t n) {
    return szczegoly::przepisz(cel, zrodlo, n, szczegoly::ZeZnakow<Znaki...>{});
}

// To samo do pierwszego bajtu od 0x80 albo któregoś ze Znaki.
template <char... Znaki>
[[gnu::always_inline]] inline std::size_t przepiszAsciiDo(char* cel, const char* zrodlo, std::size_t n) {
    return szczegoly::przepisz(cel, zrodlo, n, szczegoly::SpozaAsciiLub<Znaki...>{});
}

// Litery a-z w dane[0, n) zamienione w miejscu na A-Z; obsluzSpozaAscii(i) po kolei dla każdej pozycji
// z bajtem od 0x80 (litery Windows-1250 rozstrzyga tabela wołającego). Bajty od 0x80 są w porównaniu ze znakiem
// ujemne, więc do przedziału a-z nie wpadają.
template <class Obsluga>
inline void wielkieLiteryAscii(char* dane, std::size_t n, Obsluga obsluzSpozaAscii) {
    using namespace szczegoly;
    const __m128i przedA = _mm_set1_epi8('a' - 1);
    const __m128i zaZ = _mm_set1_epi8('z' + 1);
    const __m128i roznica = _mm_set1_epi8('a' - 'A');
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m128i blok = wczytaj(dane + i);
        const __m128i male = _mm_and_si128(_mm_cmpgt_epi8(blok, przedA), _mm_cmplt_epi8(blok, zaZ));
        blok = _mm_sub_epi8(blok, _mm_and_si128(male, roznica));
        zapisz(dane + i, blok);
        for (unsigned maska = bity(blok); maska != 0; maska &= maska - 1) obsluzSpozaAscii(i + pierwszyBit(maska));
    }
    for (; i < n; ++i) {
        if (dane[i] >= 'a' && dane[i] <= 'z')
            dane[i] = static_cast<char>(dane[i] - ('a' - 'A'));
        else if (bez(dane[i]) >= 0x80)
            obsluzSpozaAscii(i);
    }
}

}  // namespace kopiowanie
