// Atrybuty jednego wiersza eksportu RaksSQL czytane z jednego przejścia po wierszu: dla każdej znanej
// nazwy miejsce jej pierwszego "nazwa=" (cała nazwa), wartość brana dopiero przy pytaniu. Daje to samo
// co pobierzWartoscAtrybutu, bez przeszukiwania całego wiersza osobno dla każdej nazwy.
#pragma once

#include <cstddef>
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
    std::vector<std::size_t> rowna;  // '=' pierwszego wystąpienia nazwy; npos: brak
};
