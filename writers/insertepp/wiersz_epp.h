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

// Zwykłe kwoty wspólnym skrótem bez pełnego algorytmu to_chars (bajty te same).
inline void dopiszKwoteEpp(std::string& cel, double kwota) {
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    cel.append(bufor, zapiszStaloprzecinkowo(bufor, kwota, 4));
}

// Pierwsze osiem znaków daty i czas 000000: data z czasem (czternaście cyfr) nie rośnie do dwudziestu.
// Data stoi bez cudzysłowu, więc cudzysłów i przecinek z tekstu daty (dowolny tekst z wejścia) stają się
// odstępem: inaczej otworzyłyby tekst albo dołożyły pole; CR i LF też, jak każdy tekst wartości w pliku.
inline char* zapiszDateEpp(char* cel, std::string_view data) {
    if (data.size() >= 8 && szukanie::osiemCyfr(data.data())) {
        std::memcpy(cel, data.data(), 8);
        std::memcpy(cel + 8, "000000", 6);
        return cel + 14;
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

// Pole tekstu: cudzysłów trzeba podwoić, a CR i LF zamienić na odstęp.
inline bool kopiujSprawdzajacCudzyslow(char* cel, const char* zrodlo, std::size_t n) {
    return kopiowanie::kopiujSprawdzajac<'"', '\r', '\n'>(cel, zrodlo, n);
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

// Pamięć składanych wierszy: jedna na cały plik, rośnie tylko do najdłuższego dokumentu.
class BuforWiersza {
public:
    // Miejsca zapisów kwot od początku zajęte zapisem zera: każde ważne, bez sprawdzania pustych.
    BuforWiersza() {
        char zero[NAJDLUZSZY_ZAPIS_KWOTY];
        const auto dlugosc = static_cast<std::size_t>(zapiszStaloprzecinkowo(zero, 0.0, 4) - zero);
        for (ZapisKwoty& z : ostatnieKwoty) {
            std::memcpy(z.znaki, zero, dlugosc);
            z.dlugosc = static_cast<std::uint8_t>(dlugosc);
        }
    }

    // Kwota w zapisie z czterema miejscami od cel (miejsce na NAJDLUZSZY_ZAPIS_KWOTY bajtów); zwraca koniec.
    // Wiersze faktury powtarzają kilka tych samych kwot (sumy nagłówka w wierszu stawki, netto, VAT i brutto
    // dwa razy): zapis kilku ostatnich kwot pamiętany pod ich bitami. Szukanie w miejscu wywołania, nowa
    // kwota poza nim.
    [[gnu::always_inline]] char* zapiszKwote(char* cel, double kwota) {
        std::uint64_t bity;
        std::memcpy(&bity, &kwota, sizeof bity);
        for (const ZapisKwoty& z : ostatnieKwoty)
            if (z.bity == bity) {
                std::memcpy(cel, z.znaki, sizeof z.znaki);
                return cel + z.dlugosc;
            }
        return zapiszNowaKwote(cel, kwota, bity);
    }
    [[gnu::noinline]] char* zapiszNowaKwote(char* cel, double kwota, std::uint64_t bity) {
        char* const koniec = zapiszStaloprzecinkowo(cel, kwota, 4);
        const auto dlugosc = static_cast<std::size_t>(koniec - cel);
        if (dlugosc != 0 && dlugosc <= sizeof(ZapisKwoty::znaki)) {
            ZapisKwoty& z = ostatnieKwoty[nastepnaKwota++ % std::size(ostatnieKwoty)];
            z.bity = bity;
            z.dlugosc = static_cast<std::uint8_t>(dlugosc);
            std::memcpy(z.znaki, cel, sizeof z.znaki);
        }
        return koniec;
    }

    char* poczatek() { return pamiec.data(); }
    std::size_t rozmiar() const { return pamiec.size(); }
    // Pamięć na zajete bajty treści i co najmniej bajty za nimi (treść zostaje); zwraca nowy początek.
    [[gnu::noinline]] char* powieksz(std::size_t zajete, std::size_t bajty) {
        pamiec.resize(std::max(2 * pamiec.size(), zajete + bajty));
        return pamiec.data();
    }

private:
    std::string pamiec;  // cały rozmiar to pojemność
    struct ZapisKwoty {
        std::uint64_t bity = 0;  // bity kwoty (0: zero)
        std::uint8_t dlugosc = 0;
        char znaki[23] = {};  // kopiowane całe (za zapisem krótszej kwoty zostaje miejsce pola)
    };
    ZapisKwoty ostatnieKwoty[4];
    std::size_t nastepnaKwota = 0;
};

// Wiersze składane w buforze od jego początku (np. cała sekcja dokumentu naraz), potem jednym dopisaniem do
// strumienia. Każde pole kończy przecinek; koniecWiersza zamienia ostatni na CR LF. Teksty i daty mają już CR
// i LF zamienione na odstęp (jak przy zapisie wartości strumieniem), więc treść nie wymaga sprawdzania.
// Pola są krótkie, a nagłówek faktury ma ich kilkadziesiąt w jednej długiej funkcji: bez wymuszenia
// (always_inline) kompilator woła każde pole osobno; stan pisania w zmiennych obiektu, którego adres nie
// wychodzi poza funkcję, więc zostaje w rejestrach.
class WierszEpp {
public:
    explicit WierszEpp(BuforWiersza& bufor)
        : pamiec(bufor), poczatek(bufor.poczatek()), p(poczatek), granica(poczatek + bufor.rozmiar()) {}

    [[gnu::always_inline]] WierszEpp& tekst(std::string_view t) {
        // Najgorzej każdy znak to cudzysłów podwojony; do tego dwa cudzysłowy i przecinek.
        miejsce(2 * t.size() + 3);
        p = zapiszTekstEpp(p, t);
        *p++ = ',';
        return *this;
    }
    // Pola złożone wcześniej tymi samymi funkcjami (z przecinkami), bez sprawdzania.
    [[gnu::always_inline]] WierszEpp& gotowe(std::string_view t) {
        miejsce(t.size());
        kopiowanie::kopiujWPrzod(p, t.data(), t.size());
        p += t.size();
        return *this;
    }
    // Tekst programu bez CR i LF (cyfry, kody).
    [[gnu::always_inline]] WierszEpp& surowe(std::string_view t) {
        miejsce(t.size() + 1);
        if (!t.empty()) std::memcpy(p, t.data(), t.size());
        p += t.size();
        *p++ = ',';
        return *this;
    }
    // Stały tekst pisany dosłownie (przecinki pól w nim): długość znana przy kompilacji, kopia bez wywołania.
    template <std::size_t N>
    [[gnu::always_inline]] WierszEpp& stale(const char (&t)[N]) {
        static_assert(N > 1);
        miejsce(N - 1);
        std::memcpy(p, t, N - 1);
        p += N - 1;
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& znak(char z) {
        miejsce(2);
        p[0] = z;
        p[1] = ',';
        p += 2;
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& puste(int liczba = 1) {
        miejsce(static_cast<std::size_t>(liczba));
        for (int i = 0; i < liczba; ++i) *p++ = ',';
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& kwota(double k) {
        miejsce(NAJDLUZSZY_ZAPIS_KWOTY + 1);
        p = pamiec.zapiszKwote(p, k);
        *p++ = ',';
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& data(std::string_view d) {
        miejsce(NAJDLUZSZA_DATA_EPP + 1);
        p = zapiszDateEpp(p, d);
        *p++ = ',';
        return *this;
    }
    // Powtórzenie bajtów [od, do) już zapisanych (te same kwoty drugi raz).
    [[gnu::always_inline]] WierszEpp& kopiuj(std::size_t od, std::size_t doBajtu) {
        const std::size_t dlugosc = doBajtu - od;
        miejsce(dlugosc);
        std::memcpy(p, poczatek + od, dlugosc);
        p += dlugosc;
        return *this;
    }
    std::size_t dlugosc() const { return static_cast<std::size_t>(p - poczatek); }
    // Usuwa ostatnie bajty (najwyżej tyle, ile zapisano).
    [[gnu::always_inline]] WierszEpp& cofnij(std::size_t bajty) {
        p -= bajty;
        return *this;
    }
    // Ostatni przecinek (po ostatnim polu) staje się CR LF.
    [[gnu::always_inline]] WierszEpp& koniecWiersza() {
        miejsce(1);
        p[-1] = '\r';
        *p++ = '\n';
        return *this;
    }
    // Pole sekcji pisane wprost (bez przecinka i sprawdzania); miejsce na bajty.
    [[gnu::always_inline]] char* miejsce(std::size_t bajty) {
        if (bajty > static_cast<std::size_t>(granica - p)) powieksz(bajty);
        return p;
    }
    [[gnu::always_inline]] void ustawKoniec(char* koniec) { p = koniec; }
    std::string_view widok() const { return {poczatek, static_cast<std::size_t>(p - poczatek)}; }
    // Złożone wiersze dla strumienia: pola tekstu i daty mają już CR i LF jako odstęp.
    WierszeSkladu<WierszEpp> wiersze() const { return WierszeSkladu<WierszEpp>(widok()); }

private:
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
