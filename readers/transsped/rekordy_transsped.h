// Rekordy pliku Transsped: tekst przełamany na nowo według liczby pól nagłówka, tak że podział wiersza
// w środku rekordu (np. w adresie) nie rozcina go na dwa dokumenty.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct PrzelamanieRekordow {
    char znak;                // ',' albo ';'
    std::size_t liczbaPol;    // rekord kończy się po tylu znakach przełamania lub LF
};

// Z pierwszej linii: pól rozdzielanych przecinkiem co najmniej tyle, co średnikiem, daje ','; inaczej ';'.
// Separatory w polach w cudzysłowach (zamkniecieCudzyslowu) się nie liczą.
PrzelamanieRekordow przelamanieZNaglowka(std::string_view tekst);

// Usuwa każde CR i przełamuje tekst w miejscu: znak przełamania albo LF kończący k-te pole staje się LF,
// LF wewnątrz rekordu znika, rekord z nadmiarem pól jest cięty na k-tym znaku. W polu w cudzysłowie
// (zamkniecieCudzyslowu ze znakiem przełamania) nic się nie liczy, a LF znika; cudzysłów w środku pola
// i cudzysłów bez zamknięcia są zwykłymi znakami.
void przelamRekordy(std::string& tekst);
