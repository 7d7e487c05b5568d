// Wartości tekstów "klucz=wartość" (Mała Księgowość, Symfonia Handel).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Wartość pierwszego wystąpienia "klucz=" w dowolnym miejscu tekstu (także wewnątrz dłuższego klucza),
// do najbliższego LF albo końca tekstu, bez przycinania; "" gdy klucza nie ma.
std::string wartoscKlucza(std::string_view tekst, std::string_view klucz);

// Jak wartoscKlucza, ale klucz liczy się tylko na początku linii (przed nim same spacje albo tabulatory),
// więc "kwota " nie trafia w "wkwota =".
std::string wartoscKluczaLinii(std::string_view tekst, std::string_view klucz);

// Wartości kluczy jednego krótkiego tekstu (sekcji dokumentu) bez przeszukiwania go od początku dla każdego
// klucza: pozycje '=' zebrane raz. "klucz=" stoi tam, gdzie klucz kończy się tuż przed którymś '=', więc
// pierwsze takie '=' daje to samo co wartoscKlucza.
class KluczeTekstu {
public:
    explicit KluczeTekstu(std::string_view tekst);
    // Jak wartoscKlucza(tekst, klucz).
    std::string wartosc(std::string_view klucz) const;
    // Jak zawieraTekst(tekst, klucz + "=" + poczatekWartosci), bez względu na wielkość liter.
    bool zawieraBezWielkosciLiter(std::string_view klucz, std::string_view poczatekWartosci) const;
    // Tylko '=', za którymi stoi poczatekWartosci (bez względu na wielkość liter): do wielu pytań
    // zawieraBezWielkosciLiter o tę samą wartość.
    KluczeTekstu zWartoscia(std::string_view poczatekWartosci) const;

private:
    std::string_view tekst;
    std::vector<std::size_t> rowne;
};

// Wartości wszystkich kluczy na początku linii (jak wartoscKluczaLinii), w kolejności w tekście.
std::vector<std::string> wartosciKluczaLinii(std::string_view tekst, std::string_view klucz);
