// Wspólna obróbka tekstu raportów CSV: separator, linie, pola w cudzysłowach.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// true, gdy przecinków jest więcej niż średników (remis, także zero, oznacza ';').
bool czySeparatorPrzecinek(std::string_view tekst);

// Następna linia od pozycji (do LF, bez niego; ostatnia linia nie potrzebuje LF).
// false, gdy tekst się skończył.
bool nastepnaLinia(std::string_view tekst, std::size_t& pozycja, std::string_view& linia);

// Stan "wewnątrz pary cudzysłowów" po cudzysłowie na pozycji. Cudzysłów otwierający, po którym w tekście nie
// ma już żadnego (ostatniCudzyslow), jest zwykłym znakiem i pary nie otwiera.
inline bool poCudzyslowie(bool wCudzyslowie, std::size_t pozycja, std::size_t ostatniCudzyslow) {
    return (wCudzyslowie || pozycja != ostatniCudzyslow) ? !wCudzyslowie : false;
}

// To samo, ale LF wewnątrz pary cudzysłowów nie kończy linii: pole w cudzysłowie z podziałem wiersza
// zostaje jednym polem jednego wiersza. Cudzysłów otwierający, po którym w tekście nie ma już żadnego,
// jest zwykłym znakiem. ostatniCudzyslow: pozycja ostatniego '"' w tekście (npos, gdy go nie ma).
bool nastepnaLiniaCsv(std::string_view tekst, std::size_t ostatniCudzyslow, std::size_t& pozycja,
                      std::string_view& linia);

// Linia ujęta w całości w cudzysłów (pierwszy i trzy ostatnie znaki to '"') staje się zwykłą linią:
// pierwszy i ostatni znak na odstęp, przycięcie, każde "" na ".
void rozwinLinieWCudzyslowie(std::string& linia);

// Pola w cudzysłowach: wewnątrz pary cudzysłowów ',' staje się '.', ';' podanym znakiem, CR i LF odstępem;
// cudzysłów bez pary kończy szukanie. Potem znika każdy cudzysłów i końcowe bajty NUL.
void przygotujLinieCsv(std::string& linia, char zamiennikSrednika);
