// Klucze linii "klucz =wartość" jednego tekstu (bloku dokumentu) wypisane jednym przejściem: odczyt
// kilkudziesięciu kluczy bloku bez przeszukiwania całego bloku dla każdego z nich.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class KluczeLinii {
public:
    // Tekst musi żyć dłużej niż obiekt (trzymane są widoki na niego).
    explicit KluczeLinii(std::string_view tekst);

    // Jak wartoscKluczaLinii(tekst, klucz) i wartosciKluczaLinii(tekst, klucz).
    std::string wartosc(std::string_view klucz) const;
    std::vector<std::string> wartosci(std::string_view klucz) const;
    // Czy któraś linia ma ten klucz.
    bool zawiera(std::string_view klucz) const;

private:
    // Klucz linii to tekst od pierwszego znaku innego niż spacja i tabulacja do pierwszego '='.
    struct Linia {
        std::string_view klucz;
        std::string_view wartosc;
    };
    // Klucz, który nie może być kluczem linii (pusty, z odstępem na początku, z '=' albo LF), szuka się
    // w tekście wprost.
    static bool czyProsty(std::string_view klucz);

    std::string_view tekst;
    std::vector<Linia> linie;
};

// Pierwsze wartości kilku kluczy krótkiego tekstu jednym przejściem po jego liniach, bez zapisywania linii:
// wartosci[i] jak wartoscKluczaLinii(tekst, klucze[i]) (widok w tekst, pusty gdy brak). Klucze muszą być
// proste: niepuste, bez odstępu ani tabulatora na początku, bez '=' i LF. Czytanych jest najwyżej
// NAJWIECEJ_KLUCZY_NARAZ pierwszych kluczy.
constexpr std::size_t NAJWIECEJ_KLUCZY_NARAZ = 64;
void pierwszeWartosciKluczy(std::string_view tekst, std::span<const std::string_view> klucze,
                            std::span<std::string_view> wartosci);
