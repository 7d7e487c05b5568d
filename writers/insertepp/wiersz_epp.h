// Pola wiersza EDI++: rozdzielone przecinkiem, tekst w cudzysłowie (cudzysłów w tekście podwojony, żeby
// nie kończył pola), kwota w zapisie stałym z czterema miejscami i kropką, data RRRRMMDD z czasem 000000.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include <emmintrin.h>

#include "model/liczby_daty.h"
#include "platform/kopiowanie_bajtow.h"
#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/gotowy_tekst.h"

// Zwykłe kwoty wspólnym skrótem bez pełnego algorytmu to_chars (bajty te same).
inline void dopiszKwoteEpp(std::string& cel, double kwota) {
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    cel.append(bufor, zapiszStaloprzecinkowo(bufor, kwota, 4));
}

// Pierwsze osiem znaków daty i czas 000000: data z czasem (czternaście cyfr) nie rośnie do dwudziestu.
// Data stoi bez cudzysłowu, więc cudzysłów i przecinek z tekstu daty (dowolny tekst z wejścia) stają się
// odstępem: inaczej otworzyłyby tekst albo dołożyły pole; CR i LF też, jak każdy tekst wartości w pliku.
inline char* zapiszDateEpp(char* cel, std::string_view data) {
    // Zwykła data (osiem cyfr) jednym słowem: bajt spoza '0'..'9' daje górny bit w odjęciu '0' albo w dodaniu
    // 0x46 (najniższy taki bajt zawsze, niższe cyfry nie pożyczają ani nie przenoszą); inne idą bajt po bajcie.
    std::uint64_t slowo;
    if (data.size() >= sizeof slowo) {
        std::memcpy(&slowo, data.data(), sizeof slowo);
        constexpr std::uint64_t jedynki = 0x0101010101010101ULL;
        if ((((slowo - jedynki * '0') | (slowo + jedynki * 0x46)) & (jedynki * 0x80)) == 0) {
            std::memcpy(cel, &slowo, sizeof slowo);
            std::memcpy(cel + sizeof slowo, "000000", 6);
            return cel + sizeof slowo + 6;
        }
    }
    for (const char znak : data.substr(0, 8))
        *cel++ = znak == '"' || znak == ',' || znak == '\r' || znak == '\n' ? ' ' : znak;
    std::memcpy(cel, "000000", 6);
    return cel + 6;
}

inline constexpr std::size_t NAJDLUZSZA_DATA_EPP = 14;

inline std::string dataEpp(std::string_view data) {
    char bufor[NAJDLUZSZA_DATA_EPP];
    return std::string(bufor, zapiszDateEpp(bufor, data));
}

// Kopia n bajtów; true, gdy wśród nich jest któryś ze Znaki. Krótkie pola (do 16 bajtów) dwoma zachodzącymi
// na siebie słowami złożonymi w jeden blok SSE2 i sprawdzonymi naraz, dłuższe blokami kopiowanymi i sprawdzanymi
// w jednym przejściu (ostatni zachodzi na poprzedni); bez wywołania memcpy, czyta i pisze tylko [0, n).
template <char... Znaki>
inline bool kopiujSprawdzajac(char* cel, const char* zrodlo, std::size_t n) {
    const auto trafione = [](__m128i blok) {
        __m128i rowne = _mm_setzero_si128();
        ((rowne = _mm_or_si128(rowne, _mm_cmpeq_epi8(blok, _mm_set1_epi8(Znaki)))), ...);
        return rowne;
    };
    const auto slowa = [&]<class Slowo>(Slowo a) {
        Slowo b;
        std::memcpy(&a, zrodlo, sizeof a);
        std::memcpy(&b, zrodlo + n - sizeof b, sizeof b);
        std::memcpy(cel, &a, sizeof a);
        std::memcpy(cel + n - sizeof b, &b, sizeof b);
        const __m128i blok = _mm_set_epi64x(static_cast<long long>(b), static_cast<long long>(a));
        return _mm_movemask_epi8(trafione(blok)) != 0;
    };
    if (n >= 16) {
        __m128i wszystkie = _mm_setzero_si128();
        const auto blok = [&](std::size_t i) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zrodlo + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cel + i), b);
            wszystkie = _mm_or_si128(wszystkie, trafione(b));
        };
        for (std::size_t i = 0; i + 16 < n; i += 16) blok(i);
        blok(n - 16);
        return _mm_movemask_epi8(wszystkie) != 0;
    }
    if (n >= 8) return slowa(std::uint64_t{});
    if (n >= 4) return slowa(std::uint32_t{});
    // 1..3 bajty: pierwszy, środkowy i ostatni to wszystkie.
    if (n == 0) return false;
    const char z[3] = {zrodlo[0], zrodlo[n / 2], zrodlo[n - 1]};
    cel[0] = z[0];
    cel[n / 2] = z[1];
    cel[n - 1] = z[2];
    bool jest = false;
    for (const char x : z) jest |= ((x == Znaki) || ...);
    return jest;
}

// Pole tekstu: cudzysłów trzeba podwoić, a CR i LF zamienić na odstęp.
inline bool kopiujSprawdzajacCudzyslow(char* cel, const char* zrodlo, std::size_t n) {
    return kopiujSprawdzajac<'"', '\r', '\n'>(cel, zrodlo, n);
}

// Tekst w cudzysłowie od cel (miejsce na 2 × długość + 2 bajty): cudzysłów podwojony, żeby nie kończył pola,
// CR i LF jako odstęp; zwraca koniec.
[[gnu::always_inline]] inline char* zapiszTekstEpp(char* cel, std::string_view t) {
    *cel++ = '"';
    if (!kopiujSprawdzajacCudzyslow(cel, t.data(), t.size())) {
        cel += t.size();
    } else {
        for (const char znak : t) {
            *cel++ = znak == '\r' || znak == '\n' ? ' ' : znak;
            if (znak == '"') *cel++ = '"';
        }
    }
    *cel++ = '"';
    return cel;
}

// Pamięć składanych wierszy: jedna na cały plik, rośnie tylko do najdłuższego wiersza.
class BuforWiersza {
public:
    char* poczatek() { return pamiec.data(); }
    std::size_t rozmiar() const { return pamiec.size(); }
    // Pamięć na zajete bajty treści i co najmniej bajty za nimi (treść zostaje); zwraca nowy początek.
    [[gnu::noinline]] char* powieksz(std::size_t zajete, std::size_t bajty) {
        pamiec.resize(std::max(2 * pamiec.size(), zajete + bajty));
        return pamiec.data();
    }

private:
    std::string pamiec;  // cały rozmiar to pojemność
};

// Wiersz EDI++ składany pole po polu w buforze, potem jednym dopisaniem do strumienia. Każde pole kończy
// przecinek; koniecWiersza zamienia ostatni na CR LF. Tekst i data mają CR i LF zamienione na odstęp, pola bez
// cudzysłowu to literały, kwoty i liczby cyframi, więc złożone wiersze strumień przepisuje bez sprawdzania.
// Pola są krótkie, a nagłówek faktury ma ich sześćdziesiąt dwa: każde wkładane w miejsce wywołania, a stan
// pisania w zmiennych obiektu, którego adres nie wychodzi poza funkcję, zostaje w rejestrach.
class WierszEpp {
public:
    explicit WierszEpp(BuforWiersza& bufor)
        : pamiec(bufor), poczatek(bufor.poczatek()), p(poczatek), granica(poczatek + bufor.rozmiar()) {}

    // Tekst w cudzysłowie.
    [[gnu::always_inline]] WierszEpp& tekst(std::string_view t) {
        // Najgorzej każdy znak to cudzysłów podwojony; do tego dwa cudzysłowy i przecinek.
        miejsce(2 * t.size() + 3);
        p = zapiszTekstEpp(p, t);
        *p++ = ',';
        return *this;
    }
    // Stała bez cudzysłowu ("1", "0.0000").
    [[gnu::always_inline]] WierszEpp& pole(Literal stala) {
        const std::string_view t = stala.widok();
        miejsce(t.size() + 1);
        std::memcpy(p, t.data(), t.size());
        p += t.size();
        *p++ = ',';
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& flaga(bool wlaczona) { return pole(wlaczona ? Literal("1") : Literal("0")); }
    [[gnu::always_inline]] WierszEpp& liczba(unsigned n) {
        miejsce(11);  // do dziesięciu cyfr i przecinek
        p = std::to_chars(p, granica, n).ptr;
        *p++ = ',';
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& puste(int liczbaPol = 1) {
        miejsce(static_cast<std::size_t>(liczbaPol));
        for (int i = 0; i < liczbaPol; ++i) *p++ = ',';
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& kwota(double k) {
        miejsce(NAJDLUZSZY_ZAPIS_KWOTY + 1);
        p = zapiszStaloprzecinkowo(p, k, 4);
        *p++ = ',';
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& data(std::string_view d) {
        miejsce(NAJDLUZSZA_DATA_EPP + 1);
        p = zapiszDateEpp(p, d);
        *p++ = ',';
        return *this;
    }
    // Cyfry złożone przez program (czas utworzenia pliku), bez cudzysłowu.
    [[gnu::always_inline]] WierszEpp& cyfry(std::string_view t) {
        miejsce(t.size() + 1);
        if (!t.empty()) std::memcpy(p, t.data(), t.size());
        p += t.size();
        *p++ = ',';
        return *this;
    }
    // Ostatni przecinek (po ostatnim polu) staje się CR LF.
    [[gnu::always_inline]] WierszEpp& koniecWiersza() {
        miejsce(1);
        p[-1] = '\r';
        *p++ = '\n';
        return *this;
    }
    // Wiersz raportu dobowego: przecinek po ostatnim polu zostaje.
    [[gnu::always_inline]] WierszEpp& koniecWierszaPoPrzecinku() {
        miejsce(2);
        *p++ = '\r';
        *p++ = '\n';
        return *this;
    }
    std::size_t dlugosc() const { return static_cast<std::size_t>(p - poczatek); }
    std::string_view widok() const { return {poczatek, dlugosc()}; }
    WierszeSkladu<WierszEpp> wiersze() const { return WierszeSkladu<WierszEpp>(widok()); }

private:
    [[gnu::always_inline]] void miejsce(std::size_t bajty) {
        if (bajty > static_cast<std::size_t>(granica - p)) powieksz(bajty);
    }
    [[gnu::always_inline]] void powieksz(std::size_t bajty) {
        const auto zajete = static_cast<std::size_t>(p - poczatek);
        poczatek = pamiec.powieksz(zajete, bajty);
        p = poczatek + zajete;
        granica = poczatek + pamiec.rozmiar();
    }

    BuforWiersza& pamiec;
    char* poczatek;
    char* p;
    char* granica;
};
