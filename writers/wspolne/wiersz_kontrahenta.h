// Wiersz kontrahenta, jak w bazie kontrahentów i w mapie kontrahentów eksportu: pola rozdzielane ';'
// (0 numer podmiotu, 1 klucz, 2 symbol, 3 nazwa krótka, 4 nazwa pełna, 5..9 adres, 10 kraj, 11 NIP,
// 12 numer kontrahenta, gdy eksport go nadaje).
#pragma once

#include <string>
#include <string_view>

// Pole symbolu kontrahenta.
inline constexpr unsigned POLE_SYMBOLU_WIERSZA = 2;

// Dane kontrahenta wiersza jak w bazie kontrahentów (pola od 2, bez numeru podmiotu i klucza): od drugiego ';'
// (z nim) do końca; wiersz z mniej niż dwoma ';' cały.
std::string_view daneKontrahenta(std::string_view wiersz);

// Pole n (od 0) wiersza zastąpione tekstem (';' tekstu jako ','); brakujące pola przed nim dochodzą puste.
void zastapPole(std::string& wiersz, unsigned n, std::string_view tekst);
