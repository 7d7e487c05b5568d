// Dokument rejestru w postaci zwartej: wskazanie (8 bajtów) na niezmienny zapis w arenie listy. Pola czyta się
// po nazwie (d.numerDok(), d.netto23()) albo po numerze (d.tekst(PoleTekstowe::numerDok)); zmienia się je na
// rekordzie Dokument (rozpakuj, zmiana, ponowne spakowanie). Kopie wskazania nic nie kosztują.
//
// Zapis (od adresu wyrównanego do 8), dla N kwot i T tekstów z list pól (dziś N = 92, T = 25):
//   maska kwot      bit i % 8 bajtu i / 8: kwota i jest w zapisie (różna bit w bit od domyślnej); za bitem N - 1
//                   2 bity kodu szerokości końców tekstów (końce po 1 << kod bajtów), od następnego bajtu, gdyby
//                   kod miał przeciąć granicę bajtu;
//   liczba kwot     1 B: ile kwot jest w zapisie;
//   liczby przed    1 B na każdą grupę maski (bajt maski, 8 kwot) od drugiej: ile kwot w zapisie przed nią, więc
//                   odczyt kwoty liczy bity jednego bajtu maski;
//   kwoty           po 8 B (double jak w pamięci), w kolejności numerów, tylko te z maski;
//   końce tekstów   T liczb bez znaku po 1, 2, 4 albo 8 B (najmniejsza szerokość, w której mieści się suma
//                   długości wszystkich tekstów): koniec tekstu k to suma długości tekstów 0..k;
//   teksty          bajty tekstów jeden za drugim, bez zakończeń.
// Dla N = 92: maska w bajtach 0..11, kod w bitach 4..5 bajtu 11, liczba kwot w bajcie 12, liczby przed
// grupami 1..11 w bajtach 13..23: nagłówek 24 B. Miejsca liczą się z N (UkladZapisuZwartego): nowa kwota
// (do 255) albo nowy tekst (do 256) na liście pól przesuwa je bez zmiany kodu. Dokument rozpisany bajt po bajcie:
// test ZwartyDokument.PrzykladBajtPoBajcie.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

#include "model/dokument.h"
#include "model/pola_dokumentu.h"
#include "model/zle_uzycie.h"

// Miejsca w nagłówku zapisu dla podanej liczby kwot (opis wyżej).
struct UkladZapisuZwartego {
    std::size_t bitKodu;         // pierwszy z dwóch bitów kodu szerokości, licząc od bitu 0 bajtu 0
    std::size_t bajtLiczbyKwot;  // za nim liczby kwot przed grupami 1, 2, ...
    std::size_t bajtyNaglowka;
};
constexpr UkladZapisuZwartego ukladZapisuZwartego(std::size_t liczbaKwot) {
    const std::size_t bitKodu = liczbaKwot % 8 <= 6 ? liczbaKwot : (liczbaKwot / 8 + 1) * 8;
    const std::size_t bajtLiczbyKwot = bitKodu / 8 + 1;
    const std::size_t grupy = (liczbaKwot + 7) / 8;
    return {bitKodu, bajtLiczbyKwot, bajtLiczbyKwot + grupy};
}

class ArenaRejestru;

class ZwartyDokument {
public:
    // Dokument domyślny (jak utworzDokument): puste teksty, kursWaluty 1.0, reszta kwot 0.0.
    ZwartyDokument();

    // Zapis dokumentu w arenie; wskazanie ważne, dopóki arena nie zostanie wyczyszczona ani zniszczona.
    // std::bad_alloc, gdy zabraknie pamięci.
    static ZwartyDokument spakuj(const Dokument& d, ArenaRejestru& arena);

    // Numer spoza list pól to złe użycie (zle_uzycie.h): bez sprawdzeń daje tekst pusty i kwotę 0.0.
    const std::string_view tekst(PoleTekstowe pole) const {
        const std::size_t k = numerPola(pole);
        if (!uzyciePoprawne(k < LICZBA_POL_TEKSTOWYCH, "numer tekstu spoza listy pol")) return {};
        return tekstPodNumerem(k);
    }
    double kwota(PoleLiczbowe pole) const {
        const std::size_t i = numerPola(pole);
        if (!uzyciePoprawne(i < LICZBA_POL_LICZBOWYCH, "numer kwoty spoza listy pol")) return 0.0;
        return kwotaPodNumerem(i);
    }

    // Pole wskazane polem rekordu (tabele koszyków stawek i kolumn eksportów): numer z przesunięcia pola
    // w rekordzie (pola stoją po kolei jak na listach, sprawdza to kompilator w dokument.h), więc jedyny
    // wskaźnik spoza list to pusty (przesunięcie -1): złe użycie, bez sprawdzeń tekst pusty i kwota 0.0.
    const std::string_view tekst(std::string Dokument::*pole) const {
        const std::size_t k =
            static_cast<std::size_t>(przesuniecie(pole) - offsetof(Dokument, rodzTrans)) / sizeof(std::string);
        if (!uzyciePoprawne(k < LICZBA_POL_TEKSTOWYCH, "pusty wskaznik na tekst rekordu")) return {};
        return tekstPodNumerem(k);
    }
    double kwota(double Dokument::*pole) const {
        const std::size_t i = numerKwoty(pole);
        if (!uzyciePoprawne(i < LICZBA_POL_LICZBOWYCH, "pusty wskaznik na kwote rekordu")) return 0.0;
        return kwotaPodNumerem(i);
    }

    // Numer kwoty wskazanej polem rekordu (pusty wskaźnik daje numer spoza listy).
    static std::size_t numerKwoty(double Dokument::*pole) {
        return static_cast<std::size_t>(przesuniecie(pole) - offsetof(Dokument, kursWaluty)) / sizeof(double);
    }

    // Ten sam zapis (wskazanie tego samego dokumentu listy).
    friend bool operator==(ZwartyDokument a, ZwartyDokument b) { return a.zapis == b.zapis; }

    // Wszystkie pola do rekordu (teksty zachowują pojemność celu).
    void rozpakuj(Dokument& cel) const;
    Dokument rozpakowany() const;

    // Bajty zapisu w arenie (bez wyrównania do 8).
    std::size_t rozmiarZapisu() const;
    std::string_view bajtyZapisu() const { return {zapis, rozmiarZapisu()}; }

// Widok stały: przypisanie do pola (d.numerDok() = ...) się nie kompiluje, pola zmienia się na rekordzie.
#define ODCZYT_TEKSTU(pole, ...) \
    const std::string_view pole() const { return tekst(PoleTekstowe::pole); }
    POLA_TEKSTOWE_DOKUMENTU(ODCZYT_TEKSTU)
#undef ODCZYT_TEKSTU
#define ODCZYT_KWOTY(pole, ...) \
    double pole() const { return kwota(PoleLiczbowe::pole); }
    POLA_LICZBOWE_DOKUMENTU(ODCZYT_KWOTY)
#undef ODCZYT_KWOTY

private:
    static constexpr UkladZapisuZwartego UKLAD = ukladZapisuZwartego(LICZBA_POL_LICZBOWYCH);
    static constexpr std::size_t BAJTY_NAGLOWKA = UKLAD.bajtyNaglowka, BAJT_LICZBY_KWOT = UKLAD.bajtLiczbyKwot;
    static constexpr std::size_t BAJT_SZEROKOSCI = UKLAD.bitKodu / 8;
    static constexpr unsigned BIT_SZEROKOSCI = UKLAD.bitKodu % 8;
    static constexpr std::array<unsigned char, 256> BITY_BAJTU = [] {
        std::array<unsigned char, 256> bity{};
        for (unsigned b = 0; b < 256; ++b) bity[b] = static_cast<unsigned char>((b & 1) + bity[b / 2]);
        return bity;
    }();
    static_assert(BIT_SZEROKOSCI <= 6 && LICZBA_POL_LICZBOWYCH <= UKLAD.bitKodu);

    explicit ZwartyDokument(const char* zapis) : zapis(zapis) {}
    std::string_view tekstPodNumerem(std::size_t k) const {
        const unsigned kod = kodSzerokosci();
        const char* konce = zapis + BAJTY_NAGLOWKA + 8 * bajt(BAJT_LICZBY_KWOT);
        const char* teksty = konce + (LICZBA_POL_TEKSTOWYCH << kod);
        const std::size_t poczatek = k == 0 ? 0 : koniecTekstu(konce, k - 1, kod);
        return {teksty + poczatek, koniecTekstu(konce, k, kod) - poczatek};
    }
    double kwotaPodNumerem(std::size_t i) const {
        const std::size_t grupa = i / 8;
        const unsigned maska = bajt(grupa), bit = i % 8;
        if (!((maska >> bit) & 1)) return polaLiczboweDokumentu[i].domyslna;
        const std::size_t przed = (grupa ? bajt(BAJT_LICZBY_KWOT + grupa) : 0) + BITY_BAJTU[maska & ((1u << bit) - 1)];
        double w;
        std::memcpy(&w, zapis + BAJTY_NAGLOWKA + 8 * przed, sizeof w);
        return w;
    }
    // Wskaźnik na pole rekordu to jego przesunięcie w rekordzie, pusty to -1 (ABI Itanium: g++, clang, MinGW).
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

