// Pola wiersza EDI++: rozdzielone przecinkiem, tekst w cudzysłowie (cudzysłów w tekście podwojony, żeby
// nie kończył pola), kwota w zapisie stałym z czterema miejscami i kropką, data RRRRMMDD z czasem 000000.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "model/liczby_daty.h"
#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/znaki_sterujace.h"

// Zwykłe kwoty wspólnym skrótem bez pełnego algorytmu to_chars (bajty te same).
inline void dopiszKwoteEpp(std::string& cel, double kwota) {
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    cel.append(bufor, zapiszStaloprzecinkowo(bufor, kwota, 4));
}

// Pierwsze osiem znaków daty i czas 000000: data z czasem (czternaście cyfr) nie rośnie do dwudziestu.
// Data stoi bez cudzysłowu, więc cudzysłów i przecinek z tekstu daty (dowolny tekst z wejścia) stają się
// odstępem: inaczej otworzyłyby tekst albo dołożyły pole; bajty sterujące też, jak w każdym tekście wartości.
inline char* zapiszDateEpp(char* cel, std::string_view data) {
    if (data.size() >= 8 && szukanie::osiemCyfr(data.data())) {
        std::memcpy(cel, data.data(), 8);
        std::memcpy(cel + 8, "000000", 6);
        return cel + 14;
    }
    for (const char znak : data.substr(0, 8))
        *cel++ = znak == '"' || znak == ',' ? ' ' : znakWartosci(znak);
    std::memcpy(cel, "000000", 6);
    return cel + 6;
}

inline constexpr std::size_t NAJDLUZSZA_DATA_EPP = 14;

inline std::string dataEpp(std::string_view data) {
    char bufor[NAJDLUZSZA_DATA_EPP];
    return std::string(bufor, zapiszDateEpp(bufor, data));
}

// Pole tekstu: cudzysłów trzeba podwoić, a bajty sterujące zamienić na odstęp.
inline bool kopiujSprawdzajacCudzyslow(char* cel, const char* zrodlo, std::size_t n) {
    return kopiowanie::kopiujSprawdzajacSterujace<'"', '\x7F'>(cel, zrodlo, n);
}

// Tekst w cudzysłowie od cel (miejsce na 2 × długość + 2 bajty): cudzysłów podwojony, żeby nie kończył pola,
// bajty sterujące jako odstęp; zwraca koniec.
[[gnu::always_inline]] inline char* zapiszTekstEpp(char* cel, std::string_view t) {
    *cel++ = '"';
    if (!kopiujSprawdzajacCudzyslow(cel, t.data(), t.size())) {
        cel += t.size();
    } else {
        for (const char znak : t) {
            *cel++ = znakWartosci(znak);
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
// przecinek; koniecWiersza zamienia ostatni na CR LF. Tekst i data mają sterujące zamienione na odstęp, pola bez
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
    // Cyfry złożone przez program (czas utworzenia pliku), bez cudzysłowu; każdy inny znak staje się odstępem,
    // więc pole nie wniesie cudzysłowu, przecinka ani końca linii.
    WierszEpp& cyfry(std::string_view t) {
        miejsce(t.size() + 1);
        for (const char znak : t) *p++ = znak >= '0' && znak <= '9' ? znak : ' ';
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
