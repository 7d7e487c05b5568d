// Pola wiersza EDI++: rozdzielone przecinkiem, tekst w cudzysłowie (cudzysłów w tekście podwojony, żeby
// nie kończył pola), kwota w zapisie stałym z czterema miejscami i kropką, data RRRRMMDD z czasem 000000.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "model/liczby_daty.h"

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
inline void dopiszDateEpp(std::string& cel, std::string_view data) {
    for (const char znak : data.substr(0, 8)) cel += znak == '"' || znak == ',' ? ' ' : znak;
    cel += "000000";
}

inline std::string dataEpp(std::string_view data) {
    std::string wynik;
    dopiszDateEpp(wynik, data);
    return wynik;
}

// Wiersz składany w buforze (bufor czyszczony na początku).
class WierszEpp {
public:
    enum Zakonczenie { bezPrzecinka, przecinekNaKoncu };

    explicit WierszEpp(std::string& bufor, Zakonczenie zakonczenie = bezPrzecinka)
        : tekstWiersza(bufor), zakonczenie(zakonczenie) {
        tekstWiersza.clear();
    }

    WierszEpp& tekst(std::string_view t) {
        separator();
        dopiszWCudzyslowie(tekstWiersza, t);
        return *this;
    }
    WierszEpp& surowe(std::string_view t) {
        separator();
        tekstWiersza += t;
        return *this;
    }
    WierszEpp& puste(int liczba = 1) {
        for (int i = 0; i < liczba; ++i) separator();
        return *this;
    }
    WierszEpp& kwota(double k) {
        separator();
        dopiszKwoteEpp(tekstWiersza, k);
        return *this;
    }
    WierszEpp& data(std::string_view d) {
        separator();
        dopiszDateEpp(tekstWiersza, d);
        return *this;
    }
    // Wiersz, w którym każde pole kończy przecinek (raport dobowy).
    void zakoncz() {
        if (zakonczenie == przecinekNaKoncu) tekstWiersza += ',';
    }

private:
    void separator() {
        if (!pierwsze) tekstWiersza += ',';
        pierwsze = false;
    }

    std::string& tekstWiersza;
    Zakonczenie zakonczenie;
    bool pierwsze = true;
};
