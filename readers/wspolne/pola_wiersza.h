// Pola jednego wiersza CSV wydzielone raz (bez ponownego przeszukiwania wiersza dla każdego pola).
#pragma once

#include <string>
#include <vector>

class PolaWiersza {
public:
    // brakujacePuste: numer za ostatnim polem daje tekst pusty zamiast ostatniego pola (wiersz krótszy
    // niż nagłówek nie powtarza swojego ostatniego pola w brakujących kolumnach).
    PolaWiersza(std::string wiersz, char separator, bool brakujacePuste = false);

    // Pole n liczone od 0, dokładnie jak stoi; numer za ostatnim polem daje ostatnie pole
    // (puste, gdy wiersz kończy się separatorem) albo pusty tekst; wiersz bez separatora jest jednym polem.
    std::string pole(unsigned n) const;
    // Pole kolumny o indeksie z nagłówka; -1 (brak kolumny) daje tekst pusty.
    std::string poleKolumny(int indeks) const;
    // To samo bez odstępów na obu końcach.
    std::string poleKolumnyPrzyciete(int indeks) const;
    std::size_t liczbaPol() const { return pola.size(); }

private:
    struct Zakres {
        std::size_t poczatek;
        std::size_t dlugosc;
    };
    std::string tekst;
    std::vector<Zakres> pola;
    bool brakujacePuste;
};
