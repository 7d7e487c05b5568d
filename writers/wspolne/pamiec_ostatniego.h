// Wynik zapamiętany dla ostatniego klucza: kolejne dokumenty mają zwykle ten sam rodzaj, tę samą formę
// płatności, te same oznaczenia JPK, kraj i daty, więc wynik liczony jest od nowa tylko przy zmianie klucza.
// Klucz to wszystkie wartości, od których wynik zależy (tekst albo krotka wartości, np. std::tie(forma,
// formaZPliku)), porównywane wartościami, nigdy adresami.
#pragma once

#include <string>
#include <tuple>

#include "model/pamiec_kluczy.h"  // PamiecKluczy: wyniki pod kluczami, nie tylko pod ostatnim

// Sam ostatni klucz: dla wyniku, który leży gdzie indziej (pola wiersza eksportu) i jest liczony w miejscu.
template <class Klucz = std::string>
class OstatniKlucz {
public:
    // true przy pierwszym kluczu i przy kluczu innym niż ostatni.
    template <class K>
    bool inny(const K& klucz) const {
        return !jest || !(klucz == ostatni);
    }
    template <class K>
    void zapamietaj(const K& klucz) {
        ostatni = klucz;
        jest = true;
    }

private:
    Klucz ostatni{};
    bool jest = false;
};

template <class Wynik, class Klucz = std::string>
class PamiecOstatniego {
public:
    // oblicz(klucz) -> Wynik; wołane tylko dla klucza innego niż ostatni. Klucz zostaje zapamiętany dopiero
    // z policzonym wynikiem.
    template <class K, class Oblicz>
    Wynik& operator()(const K& klucz, Oblicz&& oblicz) {
        if (ostatni.inny(klucz)) {
            wynik = oblicz(klucz);
            ostatni.zapamietaj(klucz);
        }
        return wynik;
    }

private:
    OstatniKlucz<Klucz> ostatni;
    Wynik wynik{};
};
