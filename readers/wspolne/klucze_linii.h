// Klucze linii "klucz =wartość" jednego tekstu (bloku dokumentu) wypisane jednym przejściem: odczyt
// kilkudziesięciu kluczy bloku bez przeszukiwania całego bloku dla każdego z nich.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    // Klucz linii to tekst od pierwszego znaku innego niż spacja i tabulacja do pierwszego '='. Linie o tym samym
    // skrócie klucza tworzą listę w kolejności tekstu, więc pierwsza pasująca na liście to pierwsza w tekście.
    struct Linia {
        std::string_view klucz;
        std::string_view wartosc;
        std::uint32_t skrot;   // skrót klucza (porównywany przed kluczem)
        std::size_t nastepna;  // następna linia tego samego koszyka skrótu albo BRAK
    };
    static constexpr std::size_t BRAK = static_cast<std::size_t>(-1);
    static constexpr unsigned BITY_KOSZYKA = 6;
    static constexpr std::size_t KOSZYKI = std::size_t{1} << BITY_KOSZYKA;
    // Klucz, który nie może być kluczem linii (pusty, z odstępem na początku, z '=' albo LF), szuka się
    // w tekście wprost.
    static bool czyProsty(std::string_view klucz);
    // Pierwsza linia z kluczem klucz od linii od po liście koszyka (BRAK, gdy nie ma); pierwsza też liczy skrót.
    std::size_t szukaj(std::string_view klucz, std::uint32_t skrot, std::size_t od) const;
    std::size_t pierwsza(std::string_view klucz, std::uint32_t& skrot) const;

    std::string_view tekst;
    std::vector<Linia> linie;
    std::array<std::size_t, KOSZYKI> pierwszaWKoszyku;
};

// Pierwsze wartości kilku kluczy krótkiego tekstu jednym przejściem po jego liniach, bez zapisywania linii:
// wartosci[i] jak wartoscKluczaLinii(tekst, klucze[i]) (widok w tekst, pusty gdy brak). Klucze muszą być
// proste: niepuste, bez odstępu ani tabulatora na początku, bez '=' i LF. Czytanych jest najwyżej
// NAJWIECEJ_KLUCZY_NARAZ pierwszych kluczy.
constexpr std::size_t NAJWIECEJ_KLUCZY_NARAZ = 64;
void pierwszeWartosciKluczy(std::string_view tekst, std::span<const std::string_view> klucze,
                            std::span<std::string_view> wartosci);
