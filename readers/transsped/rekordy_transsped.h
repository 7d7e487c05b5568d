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
// Separatory w parze cudzysłowów się nie liczą.
PrzelamanieRekordow przelamanieZNaglowka(std::string_view tekst);

// Usuwa każde CR i przełamuje tekst w miejscu: znak przełamania albo LF kończący k-te pole staje się LF,
// LF wewnątrz rekordu znika, rekord z nadmiarem pól jest cięty na k-tym znaku. W parze cudzysłowów nic
// się nie liczy, a LF znika (cudzysłów bez pary dalej w tekście jest zwykłym znakiem).
void przelamRekordy(std::string& tekst);
