// Dokument rejestru w postaci zwartej: wskazanie (8 bajtów) na niezmienny zapis w arenie listy. Zapis:
// nagłówek (24 B), kwoty różne bit w bit od domyślnych, końce 25 tekstów (po 1, 2, 4 albo 8 B, według
// długości wszystkich tekstów) i bajty tekstów jeden za drugim. Pola czyta się po nazwie (d.numerDok(),
// d.netto23()) albo po numerze (d.tekst(PoleTekstowe::numerDok)); zmienia się je na rekordzie Dokument
// (rozpakuj, zmiana, ponowne spakowanie). Kopie wskazania nic nie kosztują.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "model/pola_dokumentu.h"

class ArenaRejestru;

class ZwartyDokument {
public:
    // Dokument domyślny (jak utworzDokument): puste teksty, kursWaluty 1.0, reszta kwot 0.0.
    ZwartyDokument();

    // Zapis dokumentu w arenie; wskazanie ważne, dopóki arena nie zostanie wyczyszczona ani zniszczona.
    // std::bad_alloc, gdy zabraknie pamięci.
    static ZwartyDokument spakuj(const Dokument& d, ArenaRejestru& arena);

    // Numer spoza listy pól daje tekst pusty i kwotę 0.0.
    const std::string_view tekst(PoleTekstowe pole) const {
        const std::size_t k = numerPola(pole);
        if (k >= LICZBA_POL_TEKSTOWYCH) return {};
        const unsigned kod = kodSzerokosci();
        const char* konce = zapis + BAJTY_NAGLOWKA + 8 * bajt(BAJT_LICZBY_KWOT);
        const char* teksty = konce + (LICZBA_POL_TEKSTOWYCH << kod);
        const std::size_t poczatek = k == 0 ? 0 : koniecTekstu(konce, k - 1, kod);
        return {teksty + poczatek, koniecTekstu(konce, k, kod) - poczatek};
    }
    double kwota(PoleLiczbowe pole) const {
        const std::size_t i = numerPola(pole);
        if (i >= LICZBA_POL_LICZBOWYCH) return 0.0;
        const std::size_t grupa = i / 8;
        const unsigned maska = bajt(grupa), bit = i % 8;
        if (!((maska >> bit) & 1)) return polaLiczboweZwarte[i].domyslna;
        const std::size_t przed = (grupa ? bajt(BAJT_LICZBY_KWOT + grupa) : 0) + BITY_BAJTU[maska & ((1u << bit) - 1)];
        double w;
        std::memcpy(&w, zapis + BAJTY_NAGLOWKA + 8 * przed, sizeof w);
        return w;
    }

    // Pole wskazane polem rekordu (tabele koszyków stawek i kolumn eksportów): numer z położenia pola w rekordzie,
    // w którym pola stoją po kolei jak na listach pól (sprawdza to test pól).
    const std::string_view tekst(std::string Dokument::*pole) const {
        return tekst(static_cast<PoleTekstowe>((przesuniecie(pole) - przesuniecie(&Dokument::rodzTrans)) /
                                               sizeof(std::string)));
    }
    double kwota(double Dokument::*pole) const { return kwota(static_cast<PoleLiczbowe>(numerKwoty(pole))); }

    // Numer kwoty wskazanej polem rekordu.
    static std::size_t numerKwoty(double Dokument::*pole) {
        return static_cast<std::size_t>(przesuniecie(pole) - przesuniecie(&Dokument::kursWaluty)) / sizeof(double);
    }

    // Ten sam zapis (wskazanie tego samego dokumentu listy).
    friend bool operator==(ZwartyDokument a, ZwartyDokument b) { return a.zapis == b.zapis; }

    // Wszystkie pola do rekordu (teksty zachowują pojemność celu).
    void rozpakuj(Dokument& cel) const;
    Dokument rozpakowany() const;

    // Bajty zapisu w arenie (bez wyrównania do 8).
    std::size_t rozmiarZapisu() const;

// Widok stały: przypisanie do pola (d.numerDok() = ...) się nie kompiluje, pola zmienia się na rekordzie.
#define ODCZYT_TEKSTU(pole, nazwa) \
    const std::string_view pole() const { return tekst(PoleTekstowe::pole); }
    POLA_TEKSTOWE_DOKUMENTU(ODCZYT_TEKSTU)
#undef ODCZYT_TEKSTU
#define ODCZYT_KWOTY(pole, domyslna) \
    double pole() const { return kwota(PoleLiczbowe::pole); }
    POLA_LICZBOWE_DOKUMENTU(ODCZYT_KWOTY)
#undef ODCZYT_KWOTY

private:
    // Nagłówek: bajty 0..11 to maska kwot w zapisie (kwota i: bit i % 8 bajtu i / 8), w bitach 4..5 bajtu 11
    // szerokość końców tekstów (1 << kod bajtów); bajt 12 to liczba kwot w zapisie, bajty 13..23 liczby kwot
    // w grupach po 8 przed grupą 1..11 (odczyt kwoty bez liczenia bitów całej maski).
    static constexpr std::size_t BAJTY_NAGLOWKA = 24, BAJT_SZEROKOSCI = 11, BAJT_LICZBY_KWOT = 12;
    static constexpr unsigned BIT_SZEROKOSCI = 4;
    static constexpr std::array<unsigned char, 256> BITY_BAJTU = [] {
        std::array<unsigned char, 256> bity{};
        for (unsigned b = 0; b < 256; ++b) bity[b] = static_cast<unsigned char>((b & 1) + bity[b / 2]);
        return bity;
    }();
    static_assert(LICZBA_POL_LICZBOWYCH <= 8 * BAJT_SZEROKOSCI + BIT_SZEROKOSCI);
    static_assert(BAJT_LICZBY_KWOT + (LICZBA_POL_LICZBOWYCH - 1) / 8 < BAJTY_NAGLOWKA);

    explicit ZwartyDokument(const char* zapis) : zapis(zapis) {}
    // Wskaźnik na pole rekordu to jego przesunięcie w rekordzie (jak w każdym ABI Itanium, także MinGW).
    template <typename T>
    static std::ptrdiff_t przesuniecie(T Dokument::*pole) {
        static_assert(sizeof pole == sizeof(std::ptrdiff_t));
        return std::bit_cast<std::ptrdiff_t>(pole);
    }
    template <std::size_t... I>
    static std::size_t zbierzKwoty(const Dokument& d, unsigned char* maska, double* kwoty, std::index_sequence<I...>);
    template <std::size_t... I>
    void rozlozKwoty(Dokument& cel, std::index_sequence<I...>) const;
    unsigned bajt(std::size_t i) const { return static_cast<unsigned char>(zapis[i]); }
    unsigned kodSzerokosci() const { return (bajt(BAJT_SZEROKOSCI) >> BIT_SZEROKOSCI) & 3; }
    static std::size_t koniecTekstu(const char* konce, std::size_t k, unsigned kod) {
        switch (kod) {
            case 0: return static_cast<unsigned char>(konce[k]);
            case 1: return odczytaj<std::uint16_t>(konce + 2 * k);
            case 2: return odczytaj<std::uint32_t>(konce + 4 * k);
            default: return static_cast<std::size_t>(odczytaj<std::uint64_t>(konce + 8 * k));
        }
    }
    template <typename T>
    static T odczytaj(const char* miejsce) {
        T w;
        std::memcpy(&w, miejsce, sizeof w);
        return w;
    }

    const char* zapis;
};

