// Klucze linii "klucz =wartość" jednego tekstu (bloku dokumentu) wypisane jednym przejściem: odczyt
// kilkudziesięciu kluczy bloku bez przeszukiwania całego bloku dla każdego z nich.
#pragma once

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
