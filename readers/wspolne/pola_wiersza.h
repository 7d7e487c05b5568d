// Pola jednego wiersza CSV wydzielone raz (bez ponownego przeszukiwania wiersza dla każdego pola).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class PolaWiersza {
public:
    PolaWiersza(std::string wiersz, char separator);
    // Ten sam obiekt dla kolejnego wiersza (bez nowych przydziałów pamięci przy podobnych wierszach).
    void ustaw(std::string_view wiersz, char separator);

    // Pole n liczone od 0, dokładnie jak stoi; numer za ostatnim polem daje ostatnie pole
    // (puste, gdy wiersz kończy się separatorem), wiersz bez separatora jest jednym polem.
    std::string pole(unsigned n) const;
    // Pole kolumny o indeksie z nagłówka; -1 (brak kolumny) daje tekst pusty.
    std::string poleKolumny(int indeks) const;
    std::size_t liczbaPol() const { return pola.size(); }

private:
    void podziel(char separator);

    struct Zakres {
        std::size_t poczatek;
        std::size_t dlugosc;
    };
    std::string tekst;
    std::vector<Zakres> pola;
};
