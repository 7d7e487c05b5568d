// Wyniki funkcji, która zależy tylko od tekstu klucza (nazwa, adres, klucz kontrahenta), liczone raz na klucz:
// ten sam kontrahent wraca w rejestrze w wielu wierszach, nie zawsze obok siebie. Najwyżej NAJWIECEJ wyników
// naraz: przy następnym nowym kluczu pamięć zaczyna od pustej, żeby rejestr o wielu różnych tekstach nie trzymał
// w pamięci drugiej kopii każdego z nich.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

template <class Wynik, std::size_t NAJWIECEJ = 4096>
class PamiecKluczy {
public:
    // oblicz(const std::string& klucz) -> Wynik; wołane tylko dla klucza, którego wyniku pamięć nie ma. Wynik
    // ważny do następnego wywołania.
    template <class Oblicz>
    const Wynik& operator()(std::string_view klucz, Oblicz&& oblicz) {
        if (const auto znany = wyniki.find(klucz); znany != wyniki.end()) return znany->second;
        if (wyniki.size() >= NAJWIECEJ) wyniki.clear();
        std::string nowy(klucz);
        Wynik wynik = oblicz(std::as_const(nowy));
        return wyniki.emplace(std::move(nowy), std::move(wynik)).first->second;
    }

private:
    // Szukanie po widoku, bez składania tekstu klucza.
    struct Skrot {
        using is_transparent = void;
        std::size_t operator()(std::string_view tekst) const { return std::hash<std::string_view>{}(tekst); }
    };
    std::unordered_map<std::string, Wynik, Skrot, std::equal_to<>> wyniki;
};
