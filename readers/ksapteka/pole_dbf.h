// Pole tabeli dBase KS-Apteki i odczyt jego wartości z rekordu.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct PoleDbf {
    std::string nazwa;               // do 11 znaków
    unsigned char typ = 0;           // zachowany, nieużywany
    std::size_t dlugosc = 0;
    unsigned char miejscaDziesietne = 0;  // zachowane, nieużywane
    std::size_t przesuniecie = 0;    // od pierwszego bajtu za znacznikiem usunięcia
};

// Rekord to bajty pól (bez znacznika usunięcia). Brak pola daje "nieprawidlowy wskaznik".
// Tekst: przycięty, bez EF BE, litery Mazovii na Windows-1250, ';' na ','.
std::string odczytajPoleTekstoweDbf(const PoleDbf* pole, std::string_view rekord);
// Liczba jak atof: pierwszy ',' jako '.', brak cyfr daje 0.
double odczytajPoleLiczboweDbf(const PoleDbf* pole, std::string_view rekord);
