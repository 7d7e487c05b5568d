// Pola jednego wiersza CSV wydzielone raz (bez ponownego przeszukiwania wiersza dla każdego pola).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class PolaWiersza {
public:
    // brakujacePuste: numer za ostatnim polem daje tekst pusty zamiast ostatniego pola (wiersz krótszy
    // niż nagłówek nie powtarza swojego ostatniego pola w brakujących kolumnach).
    PolaWiersza(std::string wiersz, char separator, bool brakujacePuste = false);
    // Bez wiersza: wiersze podawane potem przez ustaw.
    PolaWiersza(char separator, bool brakujacePuste);

    // Następny wiersz w tym samym obiekcie: tekst przejęty przez zamianę (bez kopii), lista pól w pamięci
    // poprzednich (bez przydziału na wiersz). W wiersz wraca poprzedni tekst: bufor na następny wiersz.
    void ustaw(std::string& wiersz);

    // Pole n liczone od 0, dokładnie jak stoi; numer za ostatnim polem daje ostatnie pole
    // (puste, gdy wiersz kończy się separatorem) albo pusty tekst; wiersz bez separatora jest jednym polem.
    std::string pole(unsigned n) const { return std::string(widok(n)); }
    // Pole kolumny o indeksie z nagłówka; -1 (brak kolumny) daje tekst pusty.
    std::string poleKolumny(int indeks) const { return std::string(widokKolumny(indeks)); }
    // To samo bez odstępów na obu końcach.
    std::string poleKolumnyPrzyciete(int indeks) const;
    // Te same pola jako widoki na wiersz, ważne do następnego ustaw (bez kopii tam, gdzie wystarczy odczyt).
    // W nagłówku: czytniki biorą po kilka pól na wiersz, a wywołanie kosztowało więcej niż samo pole.
    std::string_view widok(unsigned n) const {
        if (n >= liczba && brakujacePuste) return {};
        const Zakres& z = pola[n < liczba ? n : liczba - 1];
        return std::string_view(tekst).substr(z.poczatek, z.dlugosc);
    }
    std::string_view widokKolumny(int indeks) const {
        if (indeks < 0) return {};
        return widok(static_cast<unsigned>(indeks));
    }
    std::string_view widokKolumnyPrzyciety(int indeks) const;
    std::size_t liczbaPol() const { return liczba; }

private:
    void podziel();

    struct Zakres {
        std::size_t poczatek;
        std::size_t dlugosc;
    };
    std::string tekst;
    std::vector<Zakres> pola;  // miejsce na pola (rośnie tylko przy pierwszych wierszach); zajęte pierwsze liczba
    std::size_t liczba = 0;
    char separator;
    bool brakujacePuste;
};
