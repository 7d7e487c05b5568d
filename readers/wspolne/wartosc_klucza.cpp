#include "readers/wspolne/wartosc_klucza.h"

std::string wartoscKlucza(std::string_view tekst, std::string_view klucz) {
    // Wystąpienie klucza bez '=' za nim nie liczy się: szukanie idzie dalej od następnego znaku.
    for (std::size_t pozycja = tekst.find(klucz); pozycja != std::string_view::npos;
         pozycja = tekst.find(klucz, pozycja + 1)) {
        const std::size_t rowna = pozycja + klucz.size();
        if (rowna >= tekst.size() || tekst[rowna] != '=') continue;
        const std::size_t poczatek = rowna + 1;
        const std::size_t koniec = tekst.find('\n', poczatek);
        return std::string(tekst.substr(poczatek, koniec == std::string_view::npos ? std::string_view::npos
                                                                                  : koniec - poczatek));
    }
    return {};
}
