// Jeden wiersz pliku podmiotów: nazwa;kod wejścia;kod wyjścia;id.
#pragma once

#include <string>

struct Podmiot {
    std::string nazwa;
    std::string kodWejscia;  // kod formatu wejściowego z data/formaty.h albo ""
    std::string kodWyjscia;  // kod formatu wyjściowego z data/formaty.h albo ""
    std::string id;          // klucz danych podmiotu w pozostałych plikach

    // Wiersz krótszy niż cztery pola nie ma id; brakujące kody są puste. Id to zawsze ostatnie pole.
    static Podmiot zLinii(const std::string& linia);
    // Id jako liczba: cyfry z początku (jak atoi), bez liczby 0; wartości poza zakresem przycięte.
    long long numerId() const;
};
