// Rekordy pliku Transsped: tekst przełamany na nowo według liczby pól nagłówka, tak że podział wiersza
// w środku rekordu (np. w adresie) nie rozcina go na dwa dokumenty.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct PrzelamanieRekordow {
    char znak;                // ',' albo ';'
    std::size_t liczbaPol;    // rekord pełny ma tyle pól (separatorów o jeden mniej)
};

// Z pierwszej linii: pól rozdzielanych przecinkiem co najmniej tyle, co średnikiem, daje ','; inaczej ';'.
// Separatory w polach w cudzysłowach (zamkniecieCudzyslowu) się nie liczą, puste komórki na końcu nagłówka też.
PrzelamanieRekordow przelamanieZNaglowka(std::string_view tekst);

// Przełamuje tekst w miejscu: rekord kończy się na LF (samo CR poza polem w cudzysłowie jest takim samym końcem
// linii, CR przed LF znika), przed którym ma co najmniej k - 1 separatorów; koniec linii wewnątrz rekordu znika
// (podział wiersza w adresie), a linia pusta zostaje osobnym wierszem.
// Rekord krótszy kończy się przed linią, z którą miałby więcej pól niż nagłówek (separatory liczone jak w linii,
// która zaczynałaby rekord): tak wiersz o brakującym polu nie skleja się z następnym. Rekord z nadmiarem pól
// zostaje cały w jednej linii. W polu w cudzysłowie (zamkniecieCudzyslowu ze znakiem przełamania i k; przez
// podział wiersza tylko z rekordu niepełnego na końcu linii otwarcia) nic się nie liczy, a CR i LF znikają. Zostają
// tylko cudzysłowy takich pól; cudzysłów w środku pola i cudzysłów, który pola nie otwiera, są zwykłymi znakami
// i znikają.
void przelamRekordy(std::string& tekst);
