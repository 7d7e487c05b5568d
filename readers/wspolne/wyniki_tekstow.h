// Wyniki funkcji, która zależy tylko od tekstu z pliku (nazwy, adresu), liczone raz na tekst: ten sam
// kontrahent wraca w rejestrze w wielu wierszach. Kluczem jest sam tekst; zbiór ograniczony, zapełniony zaczyna
// od nowa (plik z samymi różnymi tekstami nie trzyma w pamięci drugiej kopii każdego z nich).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

template <typename Wynik>
class WynikiTekstow {
public:
    template <typename Policz>
    const Wynik& wynik(std::string_view tekst, Policz&& policz) {
        if (const auto it = znane.find(tekst); it != znane.end()) return it->second;
        if (znane.size() >= NAJWIECEJ) znane.clear();
        return znane.emplace(std::string(tekst), policz(tekst)).first->second;
    }

private:
    struct HaszTekstu {
        using is_transparent = void;
        std::size_t operator()(std::string_view tekst) const { return std::hash<std::string_view>{}(tekst); }
    };

    static constexpr std::size_t NAJWIECEJ = 4096;
    std::unordered_map<std::string, Wynik, HaszTekstu, std::equal_to<>> znane;
};
