// Wiersz kontrahenta, jak w bazie kontrahentów i w mapie kontrahentów eksportu: pola rozdzielane ';'
// (0 numer podmiotu, 1 klucz, 2 symbol, 3 nazwa krótka, 4 nazwa pełna, 5..9 adres, 10 kraj, 11 NIP,
// 12 numer kontrahenta, gdy eksport go nadaje).
#pragma once

#include <string>
#include <string_view>

// Numery pól wiersza kontrahenta: jedyne ich nazwy dla eksportów.
inline constexpr unsigned POLE_PODMIOTU = 0, POLE_KLUCZA = 1, POLE_SYMBOLU = 2, POLE_NAZWY_KROTKIEJ = 3,
                          POLE_NAZWY_PELNEJ = 4, POLE_ULICY = 5, POLE_BUDYNKU = 6, POLE_LOKALU = 7, POLE_KODU = 8,
                          POLE_MIASTA = 9, POLE_KRAJU = 10, POLE_NIP = 11, POLE_NUMERU = 12;

// Dane kontrahenta wiersza jak w bazie kontrahentów (pola od 2, bez numeru podmiotu i klucza): od drugiego ';'
// (z nim) do końca; wiersz z mniej niż dwoma ';' cały.
std::string_view daneKontrahenta(std::string_view wiersz);

// Pole n (od 0) wiersza zastąpione tekstem (';' tekstu jako ','); brakujące pola przed nim dochodzą puste.
void zastapPole(std::string& wiersz, unsigned n, std::string_view tekst);
