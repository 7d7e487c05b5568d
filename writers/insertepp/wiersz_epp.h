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

inline void dopiszWCudzyslowie(std::string& cel, std::string_view tekst) {
    cel += '"';
    // Odcinki do cudzysłowu (z nim) dopisywane w całości, cudzysłów powtórzony za każdym.
    for (std::size_t poczatek = 0;;) {
        const std::size_t cudzyslow = tekst.find('"', poczatek);
        if (cudzyslow == std::string_view::npos) {
            cel.append(tekst.substr(poczatek));
            break;
        }
        cel.append(tekst.substr(poczatek, cudzyslow + 1 - poczatek)).append(1, '"');
        poczatek = cudzyslow + 1;
    }
    cel += '"';
}

// Zwykłe kwoty wspólnym skrótem bez pełnego algorytmu to_chars (bajty te same).
inline void dopiszKwoteEpp(std::string& cel, double kwota) {
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    cel.append(bufor, zapiszStaloprzecinkowo(bufor, kwota, 4));
}

// Pierwsze osiem znaków daty i czas 000000: data z czasem (czternaście cyfr) nie rośnie do dwudziestu.
// Data stoi bez cudzysłowu, więc cudzysłów i przecinek z tekstu daty (dowolny tekst z wejścia) stają się
// odstępem: inaczej otworzyłyby tekst albo dołożyły pole. CR i LF zamienia na odstęp strumień pliku.
inline char* zapiszDateEpp(char* cel, std::string_view data) {
    // Zwykła data (osiem znaków bez cudzysłowu i przecinka) jednym słowem.
    std::uint64_t slowo;
    if (data.size() >= sizeof slowo) {
        std::memcpy(&slowo, data.data(), sizeof slowo);
        if (!szukanie::slowoMaZnak<'"', ','>(slowo)) {
            std::memcpy(cel, &slowo, sizeof slowo);
            std::memcpy(cel + sizeof slowo, "000000", 6);
            return cel + sizeof slowo + 6;
        }
    }
    for (const char znak : data.substr(0, 8)) *cel++ = znak == '"' || znak == ',' ? ' ' : znak;
    std::memcpy(cel, "000000", 6);
    return cel + 6;
}

inline constexpr std::size_t NAJDLUZSZA_DATA_EPP = 14;

inline std::string dataEpp(std::string_view data) {
    char bufor[NAJDLUZSZA_DATA_EPP];
    return std::string(bufor, zapiszDateEpp(bufor, data));
}

// Kopia n bajtów; true, gdy wśród nich jest cudzysłów. Pola są zwykle krótkie: do 16 bajtów dwoma
// zachodzącymi na siebie słowami, sprawdzanymi już w rejestrach (bez wywołania memcpy); czyta i pisze tylko
// [0, n).
inline bool kopiujSprawdzajacCudzyslow(char* cel, const char* zrodlo, std::size_t n) {
    const auto slowa = [&]<class Slowo>(Slowo a) {
        Slowo b;
        std::memcpy(&a, zrodlo, sizeof a);
        std::memcpy(&b, zrodlo + n - sizeof b, sizeof b);
        std::memcpy(cel, &a, sizeof a);
        std::memcpy(cel + n - sizeof b, &b, sizeof b);
        return szukanie::slowoMaBajt(a, '"') || szukanie::slowoMaBajt(b, '"');
    };
    if (n > 16) {
        std::memcpy(cel, zrodlo, n);
        return szukanie::maZnak<'"'>(zrodlo, n);
    }
    if (n >= 8) return slowa(std::uint64_t{});
    if (n >= 4) return slowa(std::uint32_t{});
    bool jest = false;
    for (std::size_t i = 0; i < n; ++i) {
        cel[i] = zrodlo[i];
        jest |= zrodlo[i] == '"';
    }
    return jest;
}

// Pamięć wiersza: miejsce zapewniane raz na pole, pola pisane wprost (bez sprawdzeń długości przy każdym
// znaku, jak przy dopisywaniu do std::string). Jedna na cały plik: rośnie tylko do najdłuższego wiersza.
class BuforWiersza {
public:
    // Kwota w zapisie z czterema miejscami od cel (miejsce na NAJDLUZSZY_ZAPIS_KWOTY bajtów); zwraca koniec.
    // Wiersze faktury powtarzają kilka tych samych kwot (sumy nagłówka w wierszu stawki, netto, VAT i brutto
    // dwa razy): zapis kilku ostatnich kwot pamiętany pod ich bitami.
    char* zapiszKwote(char* cel, double kwota) {
        std::uint64_t bity;
        std::memcpy(&bity, &kwota, sizeof bity);
        for (const ZapisKwoty& z : ostatnieKwoty)
            if (z.dlugosc != 0 && z.bity == bity) {
                std::memcpy(cel, z.znaki, sizeof z.znaki);
                return cel + z.dlugosc;
            }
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

    // Miejsce na co najmniej bajty za końcem; wskaźnik ważny do następnego wywołania.
    [[gnu::always_inline]] char* miejsce(std::size_t bajty) {
        if (bajty > pamiec.size() - koniec) powieksz(bajty);
        return pamiec.data() + koniec;
    }
    [[gnu::always_inline]] void ustawKoniec(const char* nowyKoniec) {
        koniec = static_cast<std::size_t>(nowyKoniec - pamiec.data());
    }
    void wyczysc() { koniec = 0; }
    std::string_view widok() const { return {pamiec.data(), koniec}; }

private:
    void powieksz(std::size_t bajty) { pamiec.resize(std::max(2 * pamiec.size(), koniec + bajty)); }

    std::string pamiec;  // cały rozmiar to pojemność; treść to [0, koniec)
    std::size_t koniec = 0;
    struct ZapisKwoty {
        std::uint64_t bity = 0;
        std::uint8_t dlugosc = 0;  // 0: miejsce puste
        char znaki[23] = {};       // kopiowane całe (za zapisem krótszej kwoty zostaje miejsce pola)
    };
    ZapisKwoty ostatnieKwoty[4];
    std::size_t nastepnaKwota = 0;
};

// Wiersz składany w buforze (bufor czyszczony na początku). Pola są krótkie, a nagłówek faktury ma ich
// kilkadziesiąt w jednej długiej funkcji: bez wymuszenia (always_inline) kompilator woła każde pole osobno,
// a wywołanie kosztuje tyle, co samo pole.
class WierszEpp {
public:
    enum Zakonczenie { bezPrzecinka, przecinekNaKoncu };

    explicit WierszEpp(BuforWiersza& bufor, Zakonczenie zakonczenie = bezPrzecinka)
        : tekstWiersza(bufor), zakonczenie(zakonczenie) {
        tekstWiersza.wyczysc();
    }

    [[gnu::always_inline]] WierszEpp& tekst(std::string_view t) {
        // Najgorzej każdy znak to cudzysłów podwojony; do tego przecinek i dwa cudzysłowy.
        char* p = separator(2 * t.size() + 3);
        *p++ = '"';
        if (!kopiujSprawdzajacCudzyslow(p, t.data(), t.size())) {
            p += t.size();
        } else {
            for (const char znak : t) {
                *p++ = znak;
                if (znak == '"') *p++ = '"';
            }
        }
        *p++ = '"';
        tekstWiersza.ustawKoniec(p);
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& surowe(std::string_view t) {
        char* p = separator(t.size() + 1);
        if (!t.empty()) std::memcpy(p, t.data(), t.size());
        tekstWiersza.ustawKoniec(p + t.size());
        return *this;
    }
    // Stały tekst pisany wprost: długość znana przy kompilacji (tylko z literału), kopia bez wywołania.
    template <std::size_t N>
    [[gnu::always_inline]] WierszEpp& stale(const char (&t)[N]) {
        static_assert(N > 1);
        char* p = separator(N);
        std::memcpy(p, t, N - 1);
        tekstWiersza.ustawKoniec(p + N - 1);
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& puste(int liczba = 1) {
        for (int i = 0; i < liczba; ++i) tekstWiersza.ustawKoniec(separator(1));
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& kwota(double k) {
        tekstWiersza.ustawKoniec(tekstWiersza.zapiszKwote(separator(NAJDLUZSZY_ZAPIS_KWOTY + 1), k));
        return *this;
    }
    [[gnu::always_inline]] WierszEpp& data(std::string_view d) {
        tekstWiersza.ustawKoniec(zapiszDateEpp(separator(NAJDLUZSZA_DATA_EPP + 1), d));
        return *this;
    }
    // Wiersz, w którym każde pole kończy przecinek (raport dobowy).
    void zakoncz() {
        if (zakonczenie == przecinekNaKoncu) {
            char* p = tekstWiersza.miejsce(1);
            *p = ',';
            tekstWiersza.ustawKoniec(p + 1);
        }
    }

private:
    // Przecinek przed polem (poza pierwszym) w miejscu na pole o najwyżej bajty znaków; zwraca początek pola.
    [[gnu::always_inline]] char* separator(std::size_t bajty) {
        char* p = tekstWiersza.miejsce(bajty);
        if (!pierwsze) *p++ = ',';
        pierwsze = false;
        return p;
    }

    BuforWiersza& tekstWiersza;
    Zakonczenie zakonczenie;
    bool pierwsze = true;
};
