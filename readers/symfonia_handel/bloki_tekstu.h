// Bloki tekstu eksportu Symfonii Handel: nazwa wprost przed "{", treść i pasująca "}"; bloki się zagnieżdżają.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// Treści (bez klamer) bloków o nazwie, w kolejności tekstu. Po wziętym bloku szukanie idzie za jego "}"
// (bloki tej nazwy zagnieżdżone w nim nie wracają osobno); blok bez zamknięcia nie daje nic, a szukanie
// idzie od znaku za początkiem jego nazwy. Dłuższa nazwa kończąca się tą nazwą też pasuje. Liczą się tylko klamry
// budowy: przed nimi w ich linii nie ma '=' (wartość "khnazwa =INFO{ Jan" ani "khadres =Kwiatowa }" nie jest blokiem
// i nie zamyka bloku). Liniowo także przy wielu niezamkniętych blokach. Widoki wskazują w tekst.
std::vector<std::string_view> pobierzBloki(std::string_view tekst, std::string_view nazwa);
// To samo dla kilku nazw jednym przejściem po tekście (wynik w kolejności nazw; N = 2 albo 4).
template <std::size_t N>
std::array<std::vector<std::string_view>, N> pobierzBloki(std::string_view tekst,
                                                          const std::array<std::string_view, N>& nazwy);

// Pozycja "}" zamykającej "{" stojącą na podanej pozycji (zagnieżdżenia liczone, tylko klamry budowy: przed nimi
// w ich linii nie ma '='); npos, gdy brak.
std::size_t zamkniecieBloku(std::string_view tekst, std::size_t klamra);
// Czy tekst urywa się przed końcem ostatniego bloku: jakaś "{" bez swojej "}" (nadmiarowa "}", jak "}" bloku INFO
// po usunięciu jego treści, niczego nie zamyka) albo za ostatnią "}" stoi coś poza odstępami i końcami linii.
struct KoniecBlokow {
    bool otwartyBlok = false;     // tekst kończy się w bloku
    bool tekstZaBlokami = false;  // za ostatnią "}" coś więcej niż odstępy
    bool urwany() const { return otwartyBlok || tekstZaBlokami; }
};
// To samo dla dwóch nazw, a z tego samego przejścia także koniec tekstu.
std::array<std::vector<std::string_view>, 2> pobierzBloki(std::string_view tekst,
                                                          const std::array<std::string_view, 2>& nazwy,
                                                          KoniecBlokow& koniec);
