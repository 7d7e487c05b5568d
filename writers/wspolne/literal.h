// Stały tekst eksportu: znaczniki, klucze, stałe wiersze. Zbudować go można tylko z literału (albo stałej
// tablicy znaków) przy kompilacji, więc tekst z dokumentu, z wiersza kontrahenta czy z ustawień nigdy nim nie
// jest i do pliku trafia wyłącznie przez wywołania, które zamieniają w nim CR, LF i inne bajty sterujące.
//
// Końce wierszy w stałym tekście są zamierzone, ale tylko jako para CR LF: samo CR albo samo LF nie przejdzie
// kompilacji (pliki eksportów kończą wiersze CR LF; samo LF pisze się przez samoLF).
//
//   plik << "<NETTO>" << d.sumaNetto << "</NETTO>\r\n";        // literały bez sprawdzania, kwota cyframi
//   const Literal znaczniki[] = {"ID_KONTRAHENTA", "ID_PLATNIKA"};
//   plik << (korekta ? Literal("KOREKTA=tak\r\n") : Literal("KOREKTA=nie\r\n"));
#pragma once

#include <cstddef>
#include <string_view>

namespace literal_szczegoly {
// Nie constexpr: wywołanie przy kompilacji jest błędem, którego komunikat nazywa przyczynę.
void samotneCRalboLFWLiterale();
void literalBezZnakuKonca();
}  // namespace literal_szczegoly

// Czy CR i LF stoją w tekście tylko parami CR LF.
constexpr bool konceWierszyTylkoCRLF(std::string_view tekst) {
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const bool samoCR = tekst[i] == '\r' && (i + 1 == tekst.size() || tekst[i + 1] != '\n');
        const bool samoLF = tekst[i] == '\n' && (i == 0 || tekst[i - 1] != '\r');
        if (samoCR || samoLF) return false;
    }
    return true;
}

class Literal {
public:
    constexpr Literal() = default;

    template <std::size_t N>
    consteval Literal(const char (&literal)[N]) : tekst(literal, N - 1) {
        if (literal[N - 1] != '\0') literal_szczegoly::literalBezZnakuKonca();
        if (!konceWierszyTylkoCRLF(tekst)) literal_szczegoly::samotneCRalboLFWLiterale();
    }
    // Tablica, którą program zmienia, nie jest stałą.
    template <std::size_t N>
    Literal(char (&)[N]) = delete;

    constexpr std::string_view widok() const { return tekst; }
    constexpr std::size_t size() const { return tekst.size(); }
    constexpr bool empty() const { return tekst.empty(); }

private:
    std::string_view tekst;
};
