// Atrybuty jednego wiersza eksportu RaksSQL czytane z jednego przejścia po wierszu (przejdzAtrybuty): dla
// każdej znanej nazwy wartość jej pierwszego atrybutu. Daje to samo co pobierzWartoscAtrybutu, bez
// przechodzenia wiersza osobno dla każdej nazwy.
#pragma once

#include <span>
#include <string_view>
#include <vector>

class AtrybutyWiersza {
public:
    // Nazwy posortowane rosnąco; widoki muszą żyć dłużej niż obiekt.
    AtrybutyWiersza(std::span<const std::string_view> nazwy, std::string_view wiersz);

    // Wartość jak pobierzWartoscAtrybutu(wiersz, nazwa); nazwa spoza listy szukana tamtą drogą.
    std::string_view operator()(std::string_view nazwa) const;

private:
    std::span<const std::string_view> nazwy;
    std::string_view wiersz;
    // Wartość pierwszego atrybutu nazwy; widok bez danych (data() == nullptr): nazwy nie ma. Wartość pusta wskazuje
    // na miejsce w wierszu, więc różni się od braku.
    std::vector<std::string_view> wartosci;
};
