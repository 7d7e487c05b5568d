// Jedna sekcja pliku EDI++: wiersz nagłówka, pola całego tekstu sekcji i wiersze zawartości.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class SekcjaEpp {
public:
    // Tekst musi żyć dłużej niż sekcja (pola i wiersze są widokami na niego).
    explicit SekcjaEpp(std::string_view tekst);

    // Pole n (od 0) całego tekstu sekcji rozdzielanego ','; numer za ostatnim polem daje ostatnie pole.
    std::string pole(unsigned n) const;
    std::string_view widokPola(unsigned n) const;
    // Wiersz nagłówka (do pierwszego LF); bez LF cała sekcja.
    std::string_view wierszNaglowka() const;
    bool czyMaKoniecWiersza() const;
    bool zaczynaSieOd(std::string_view poczatek) const;
    // Wiersze od "[ZAWARTOSC]" dłuższe niż 5 znaków i nie zaczynające się od '['.
    const std::vector<std::string_view>& wierszeZawartosci() const { return wiersze; }

    // Pole n wiersza zawartości; reguła jak w pole(). Widok wskazuje na wiersz.
    static std::string_view widokPolaWiersza(std::string_view wiersz, unsigned n);
    // Pozycja znacznika ("[NAGLOWEK]", "[ZAWARTOSC]") od pozycji od, stojącego na linii własnej: przed nim w linii
    // tylko odstępy, za nim odstępy i koniec linii albo tekstu. Ten sam tekst w wartości (po czyszczeniu pole
    // w cudzysłowie nie ma już końców linii: "Sklep [NAGLOWEK]") znacznikiem nie jest. npos: brak.
    static std::size_t znacznikLinii(std::string_view tekst, std::string_view znacznik, std::size_t od = 0);
    // Czy znacznik na pozycji p stoi na linii własnej.
    static bool naLiniiWlasnej(std::string_view tekst, std::size_t p, std::size_t dlugosc);

private:
    // Pozycje pierwszych przecinków sekcji (czytane pola nagłówka leżą przed nimi); dalsze pola, gdy przecinków
    // jest więcej, szukane w tekście wprost.
    static constexpr std::size_t ZAPAMIETANE_PRZECINKI = 64;

    std::string_view tekst;
    std::array<std::size_t, ZAPAMIETANE_PRZECINKI> przecinki;
    std::size_t liczbaPrzecinkow = 0;
    bool wszystkiePrzecinki = true;  // false: w sekcji jest więcej przecinków niż zapamiętane
    std::vector<std::string_view> wiersze;
};
