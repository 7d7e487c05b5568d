#include "writers/wspolne/tekst_xml.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

constexpr std::string_view ODSTEP = " ";

// Maska bajtów bloku 16 bajtów do sprawdzenia po kolei (tabulator też: rzadki, rozstrzyga go wolna
// droga). W UTF-8 przechodzą bez sprawdzania znaki dwubajtowe (prowadzący C2..DF i kontynuacja), czyli
// litery polskie: kontynuacja po prowadzącym należy do jego znaku, bo prowadzący nigdy nie kończy znaku ani
// zamiany. Pozostałe bajty górnej połowy rozstrzyga wolna droga.
// s: początek bloku; bajt przed nim i 16 bajtów od s + 1 wolno czytać, gdy jestPoprzedni / jestNastepny
// (inaczej liczą się jako zero: ani prowadzący, ani kontynuacja).
// Maska bajtów do zamiany bez względu na sąsiadów: & < > " i sterujące, w Windows-1250 także bajty bez znaku.
// Pary bajtów różnych jednym bitem sprawdzane jednym porównaniem: (b | bit) == para, np. '"' 0x22 i '&' 0x26.
inline unsigned doZamianyWBloku(__m128i blok, bool cp1250) {
    const auto para = [&](char bit, char b) {
        return _mm_cmpeq_epi8(_mm_or_si128(blok, _mm_set1_epi8(bit)), _mm_set1_epi8(b));
    };
    // '"' i '&', '<' i '>'.
    __m128i maska = _mm_or_si128(para(0x04, '&'), para(0x02, '>'));
    // Bajt poniżej 0x20: max(b, 0x20) != b.
    maska = _mm_or_si128(maska, _mm_xor_si128(_mm_cmpeq_epi8(_mm_max_epu8(blok, _mm_set1_epi8(0x20)), blok),
                                              _mm_set1_epi8(-1)));
    if (cp1250) {
        // 0x81 i 0x83, 0x88 i 0x98, 0x90.
        maska = _mm_or_si128(maska, _mm_or_si128(para(0x02, '\x83'), para(0x10, '\x98')));
        maska = _mm_or_si128(maska, _mm_cmpeq_epi8(blok, _mm_set1_epi8('\x90')));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(maska));
}

inline unsigned niezwykleWBloku(const char* s, bool jestPoprzedni, bool jestNastepny, bool cp1250) {
    const __m128i blok = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const unsigned zamiany = doZamianyWBloku(blok, cp1250);
    if (cp1250) return zamiany;
    const unsigned gorne = static_cast<unsigned>(_mm_movemask_epi8(blok));
    if (gorne == 0) return zamiany;
    const __m128i poprzednie =
        jestPoprzedni ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s - 1)) : _mm_slli_si128(blok, 1);
    const __m128i nastepne =
        jestNastepny ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 1)) : _mm_srli_si128(blok, 1);
    // Kontynuacja 0x80..0xBF: jako liczba ze znakiem b < -0x40; prowadzący C2..DF: b ^ 0x80 w 0x42..0x5F.
    const auto kontynuacje = [](__m128i v) { return _mm_cmplt_epi8(v, _mm_set1_epi8(-0x40)); };
    const auto prowadzace = [](__m128i v) {
        const __m128i x = _mm_xor_si128(v, _mm_set1_epi8(static_cast<char>(0x80)));
        return _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(0x41)), _mm_cmplt_epi8(x, _mm_set1_epi8(0x60)));
    };
    const __m128i dobre = _mm_or_si128(_mm_and_si128(prowadzace(blok), kontynuacje(nastepne)),
                                       _mm_and_si128(kontynuacje(blok), prowadzace(poprzednie)));
    return zamiany | (gorne & ~static_cast<unsigned>(_mm_movemask_epi8(dobre)));
}

// Bajty, które zostają bez zmian i bez sprawdzania dalej w tekstach krótszych od bloku: w UTF-8 ASCII (znaki
// dwubajtowe sprawdza się parami), w Windows-1250 także górna połowa poza bajtami bez znaku.
constexpr std::array<bool, 256> zwykleBajty(StronaKodowa strona) {
    std::array<bool, 256> zwykle{};
    for (int b = 0x20; b < 0x100; ++b)
        zwykle[static_cast<std::size_t>(b)] = b != '&' && b != '<' && b != '>' && b != '"' &&
                                              (b < 0x80 || (strona == StronaKodowa::cp1250 && b != 0x81 &&
                                                            b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98));
    zwykle['\t'] = true;
    return zwykle;
}
constexpr auto ZWYKLE_CP1250 = zwykleBajty(StronaKodowa::cp1250);
constexpr auto ZWYKLE_UTF8 = zwykleBajty(StronaKodowa::utf8);

// Pierwsza pozycja od p, której bajt trzeba sprawdzić (t.size(), gdy żadna): blokami po 16, reszta ostatnim
// blokiem tekstu (zachodzi na sprawdzone już bajty, maska je odcina), tekst krótszy od bloku jak niżej.
// W UTF-8 p jest zawsze początkiem znaku, więc i wynik.
std::size_t pierwszyNiezwykly(std::string_view t, std::size_t p, bool cp1250) {
    for (; p + 16 <= t.size(); p += 16)
        if (const unsigned maska = niezwykleWBloku(t.data() + p, p > 0, p + 17 <= t.size(), cp1250))
            return p + static_cast<std::size_t>(__builtin_ctz(maska));
    if (p == t.size()) return p;
    if (t.size() >= 16) {
        const std::size_t poczatek = t.size() - 16;
        const unsigned maska = niezwykleWBloku(t.data() + poczatek, poczatek > 0, false, cp1250) >> (p - poczatek);
        return maska ? p + static_cast<std::size_t>(__builtin_ctz(maska)) : t.size();
    }
    // Krótka reszta (4..15 bajtów, zwykle cała wartość): dwa zachodzące odczyty w jednym bloku; gdy w nim nic
    // do sprawdzenia (w UTF-8 też bez górnej połowy), cała przechodzi, inaczej rozstrzyga tablica.
    if (const std::size_t reszta = t.size() - p; reszta >= 4) {
        std::uint64_t poczatek = 0, koniec = 0;
        if (reszta >= 8) {
            std::memcpy(&poczatek, t.data() + p, 8);
            std::memcpy(&koniec, t.data() + t.size() - 8, 8);
        } else {
            std::uint32_t a, b;
            std::memcpy(&a, t.data() + p, 4);
            std::memcpy(&b, t.data() + t.size() - 4, 4);
            poczatek = koniec = a | static_cast<std::uint64_t>(b) << 32;
        }
        const __m128i blok = _mm_set_epi64x(static_cast<long long>(koniec), static_cast<long long>(poczatek));
        if ((doZamianyWBloku(blok, cp1250) | (cp1250 ? 0u : static_cast<unsigned>(_mm_movemask_epi8(blok)))) == 0)
            return t.size();
    }
    if (cp1250) {
        while (p < t.size() && ZWYKLE_CP1250[static_cast<unsigned char>(t[p])]) ++p;
        return p;
    }
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    while (p < t.size()) {
        if (ZWYKLE_UTF8[b(p)])
            ++p;
        else if (b(p) >= 0xC2 && b(p) <= 0xDF && p + 1 < t.size() && (b(p + 1) & 0xC0) == 0x80)
            p += 2;
        else
            break;
    }
    return p;
}

bool nieznanyWCp1250(unsigned char b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

bool kontynuacja(unsigned char b) { return (b & 0xC0) == 0x80; }

// Długość poprawnej sekwencji UTF-8 znaku dopuszczalnego w XML zaczynającej się w p; 0, gdy jej nie ma.
std::size_t dlugoscZnakuUtf8(std::string_view t, std::size_t p) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
    const unsigned char b0 = b(p);
    std::size_t n = 0;
    unsigned char min1 = 0x80, max1 = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) min1 = 0xA0;  // bez zapisów nadmiarowych
        if (b0 == 0xED) max1 = 0x9F;  // bez surogatów
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) min1 = 0x90;
        if (b0 == 0xF4) max1 = 0x8F;  // najwyżej U+10FFFF
    } else {
        return 0;
    }
    if (p + n > t.size()) return 0;
    if (b(p + 1) < min1 || b(p + 1) > max1) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (!kontynuacja(b(p + i))) return 0;
    if (b0 == 0xEF && b(p + 1) == 0xBF && b(p + 2) >= 0xBE) return 0;  // U+FFFE, U+FFFF
    return n;
}

// Przechodzi tekst raz od p, pierwszej pozycji do sprawdzenia (pierwszyNiezwykly od początku, mniejsza od
// długości); fragmenty bez zmian i zamienniki oddaje kolejno do dopisz. Tekst bez niczego do sprawdzenia
// (zwykle cała wartość) wołający dopisuje sam, bez przejścia.
template <class Dopisz>
void przejdzTekst(const TekstXml& x, Dopisz dopisz, std::size_t p) {
    const std::string_view t = x.tekst;
    std::size_t poczatek = 0;
    const auto zamien = [&](std::string_view zamiennik, std::size_t dlugosc) {
        dopisz(t.substr(poczatek, p - poczatek));
        dopisz(zamiennik);
        p += dlugosc;
        poczatek = p;
    };
    // Zwykłe znaki (bez &, <, >, cudzysłowu, sterujących i bajtów do sprawdzenia) przechodzą blokami.
    for (; p < t.size(); p = pierwszyNiezwykly(t, p, x.strona == StronaKodowa::cp1250)) {
        const auto b = static_cast<unsigned char>(t[p]);
        if (b == '&') {
            zamien("&amp;", 1);
        } else if (b == '<') {
            zamien("&lt;", 1);
        } else if (b == '>') {
            zamien("&gt;", 1);
        } else if (b == '"' && x.atrybut) {
            zamien("&quot;", 1);
        } else if (b < 0x20 && b != '\t') {
            zamien(ODSTEP, 1);
        } else if (b < 0x80) {
            ++p;
        } else if (x.strona == StronaKodowa::cp1250) {
            if (nieznanyWCp1250(b))
                zamien(ODSTEP, 1);
            else
                ++p;
        } else if (const std::size_t n = dlugoscZnakuUtf8(t, p)) {
            p += n;
        } else {
            zamien(ODSTEP, 1);
        }
    }
    dopisz(t.substr(poczatek));
}

}  // namespace

std::string tekstXml(const TekstXml& tekst) {
    std::string wynik;
    wynik.reserve(tekst.tekst.size());
    dopiszTekstXml(wynik, tekst);
    return wynik;
}

void dopiszTekstXml(std::string& cel, const TekstXml& tekst) {
    const std::size_t p = pierwszyNiezwykly(tekst.tekst, 0, tekst.strona == StronaKodowa::cp1250);
    if (p == tekst.tekst.size()) {
        cel.append(tekst.tekst);
        return;
    }
    przejdzTekst(tekst, [&](std::string_view kawalek) { cel.append(kawalek); }, p);
}

StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const TekstXml& tekst) {
    const std::size_t p = pierwszyNiezwykly(tekst.tekst, 0, tekst.strona == StronaKodowa::cp1250);
    if (p == tekst.tekst.size()) {
        if (p > 0) plik.dopiszBezKoncowWiersza(tekst.tekst.data(), p);
        return plik;
    }
    przejdzTekst(tekst, [&](std::string_view kawalek) {
        if (!kawalek.empty()) plik.dopiszBezKoncowWiersza(kawalek.data(), kawalek.size());
    }, p);
    return plik;
}

GotowyTekst& operator<<(GotowyTekst& cel, const TekstXml& tekst) {
    dopiszTekstXml(cel.tekst, tekst);
    return cel;
}

void zapiszElementXml(StrumienWyjsciowy& plik, Literal znacznik, std::string_view tekst, Literal wciecie,
                      StronaKodowa strona) {
    (plik << wciecie).otworzZnacznik(znacznik) << xml(tekst, strona);
    plik.zamknijZnacznik(znacznik, true);
}
