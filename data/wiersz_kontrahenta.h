// Wiersz kontrahenta: jeden opis dla pliku bazy kontrahentów, mapy kontrahentów eksportów, porównania kontrahentów
// i kartoteki czytnika WAPRO Mag. Pola rozdzielane ';': 0 numer podmiotu, 1..11 teksty kontrahenta dokumentu od
// klucza do NIP-u (TEKSTY_KONTRAHENTA), 12 numer kontrahenta, gdy eksport go nadaje (kartoteka WAPRO Mag trzyma
// w nim PESEL).
// Sam nagłówek, bez niczego do łączenia: czytniki, które łączą się tylko z model/ i platform/, też go włączają.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "model/dokument.h"

inline constexpr unsigned POLE_PODMIOTU = 0, POLE_KLUCZA = 1, POLE_SYMBOLU = 2, POLE_NAZWY_KROTKIEJ = 3,
                          POLE_NAZWY_PELNEJ = 4, POLE_ULICY = 5, POLE_BUDYNKU = 6, POLE_LOKALU = 7, POLE_KODU = 8,
                          POLE_MIASTA = 9, POLE_KRAJU = 10, POLE_NIP = 11, POLE_NUMERU = 12;
inline constexpr std::size_t LICZBA_POL_WIERSZA_KONTRAHENTA = POLE_NUMERU + 1;

// Teksty kontrahenta dokumentu w kolejności pól wiersza: TEKSTY_KONTRAHENTA[i] stoi w polu POLE_KLUCZA + i.
inline constexpr std::string Dokument::*TEKSTY_KONTRAHENTA[] = {
    &Dokument::kluczKontrahenta,      &Dokument::symbolKontrahenta, &Dokument::nazwaKrotka,
    &Dokument::nazwaPelnaKontrahenta, &Dokument::ulicaKontrahenta,  &Dokument::nrBudynkuKontrahenta,
    &Dokument::nrLokaluKontrahenta,   &Dokument::kodPocztowy,       &Dokument::miastoKontrahenta,
    &Dokument::krajKontrahenta,       &Dokument::NIP,
};
static_assert(std::size(TEKSTY_KONTRAHENTA) == POLE_NIP - POLE_KLUCZA + 1);
static_assert(TEKSTY_KONTRAHENTA[POLE_SYMBOLU - POLE_KLUCZA] == &Dokument::symbolKontrahenta &&
              TEKSTY_KONTRAHENTA[POLE_NAZWY_PELNEJ - POLE_KLUCZA] == &Dokument::nazwaPelnaKontrahenta &&
              TEKSTY_KONTRAHENTA[POLE_KRAJU - POLE_KLUCZA] == &Dokument::krajKontrahenta);

// Tekst dokumentu w polu wiersza (pole od POLE_KLUCZA do POLE_NIP).
constexpr std::string Dokument::*tekstKontrahenta(unsigned pole) { return TEKSTY_KONTRAHENTA[pole - POLE_KLUCZA]; }

// Dane kontrahenta wiersza (pola od POLE_SYMBOLU, bez numeru podmiotu i klucza): od drugiego ';' (z nim) do końca;
// wiersz z mniej niż dwoma ';' cały.
inline std::string_view daneKontrahenta(std::string_view wiersz) {
    const std::size_t pierwszy = wiersz.find(';');
    const std::size_t drugi = pierwszy == std::string_view::npos ? pierwszy : wiersz.find(';', pierwszy + 1);
    return drugi == std::string_view::npos ? wiersz : wiersz.substr(drugi);
}
