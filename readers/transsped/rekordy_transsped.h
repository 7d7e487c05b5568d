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
// (zamkniecieCudzyslowu ze znakiem przełamania i k; przez podział wiersza tylko z rekordu niepełnego na końcu
// linii otwarcia) nic się nie liczy, a LF znika. Zostają tylko cudzysłowy takich pól; cudzysłów w środku pola
// i cudzysłów, który pola nie otwiera, są zwykłymi znakami i znikają.
void przelamRekordy(std::string& tekst);
