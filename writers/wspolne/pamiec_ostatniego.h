// Wynik zapamiętany dla ostatniego klucza: kolejne dokumenty mają zwykle tę samą formę płatności, te same
// oznaczenia JPK, kraj i daty, więc wynik liczony jest od nowa tylko przy zmianie klucza.
#pragma once

#include <string>

template <class Wynik>
class PamiecOstatniego {
public:
    // oblicz(const std::string&) -> Wynik; wołane tylko dla klucza innego niż ostatni.
    template <class Oblicz>
    const Wynik& operator()(const std::string& klucz, Oblicz&& oblicz) {
        if (!jest || klucz != ostatni) {
            wynik = oblicz(klucz);
            ostatni = klucz;
            jest = true;
        }
        return wynik;
    }

private:
    std::string ostatni;
    Wynik wynik{};
    bool jest = false;
};
