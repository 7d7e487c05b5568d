// Drobne wspólne narzędzia wyszukiwania w tekście XML bez parsera: odstęp w znaczniku i najbliższy '>'.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/szukanie_bajtow.h"

// Odstęp, który może stać w znaczniku (przed atrybutem, przed '>').
inline bool bialyZnakXml(char z) { return z == ' ' || z == '\t' || z == '\r' || z == '\n'; }

// Pierwsza pozycja od od, na której stoi znak pierwszy tuż za '<' albo '/' (możliwy początek nazwy
// w otwarciu albo zamknięciu); npos, gdy dalej takiej nie ma.
inline std::size_t znakZaNawiasem(std::string_view tekst, std::size_t od, char pierwszy) {
    const std::size_t p = szukanie::znakZaJednymZ<'<', '/'>(tekst.data(), od, tekst.size(), pierwszy);
    return p < tekst.size() ? p : std::string_view::npos;
}

// Pierwszy '>' od pozycji (npos: nie ma dalej). Zapamiętany wynik służy kolejnym pytaniom z przedziału
// od miejsca szukania do niego (także "nie ma" dla dalszych pytań), więc wiele otwarć bez '>' nie
// skanuje tekstu wielokrotnie.
class NajblizszyKoniecZnacznika {
public:
    explicit NajblizszyKoniecZnacznika(std::string_view t) : tekst(t) {}
    std::size_t od(std::size_t poz) {
        if (!szukany || poz < odKiedy || (ostatni != std::string_view::npos && ostatni < poz)) {
            ostatni = tekst.find('>', poz);
            odKiedy = poz;
            szukany = true;
        }
        return ostatni;
    }

private:
    std::string_view tekst;
    std::size_t ostatni = std::string_view::npos;
    std::size_t odKiedy = 0;
    bool szukany = false;
};
