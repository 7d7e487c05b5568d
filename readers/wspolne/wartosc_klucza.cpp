#include "readers/wspolne/wartosc_klucza.h"

namespace {

// Wystąpienie klucza bez '=' za nim (albo, gdy liczy się tylko początek linii, w środku linii) nie liczy się:
// szukanie idzie dalej od następnego znaku.
std::string wartosc(std::string_view tekst, std::string_view klucz, bool tylkoPoczatekLinii) {
    for (std::size_t pozycja = tekst.find(klucz); pozycja != std::string_view::npos;
         pozycja = tekst.find(klucz, pozycja + 1)) {
        const std::size_t rowna = pozycja + klucz.size();
        if (rowna >= tekst.size() || tekst[rowna] != '=') continue;
        if (tylkoPoczatekLinii) {
            // Cofanie po odstępach przed kluczem, który zaczyna się literą: każdy odstęp mijany najwyżej raz.
            std::size_t przed = pozycja;
            while (przed > 0 && (tekst[przed - 1] == ' ' || tekst[przed - 1] == '\t')) --przed;
            if (przed > 0 && tekst[przed - 1] != '\n') continue;
        }
        const std::size_t poczatek = rowna + 1;
        const std::size_t koniec = tekst.find('\n', poczatek);
        return std::string(tekst.substr(poczatek, koniec == std::string_view::npos ? std::string_view::npos
                                                                                  : koniec - poczatek));
    }
    return {};
}

}  // namespace

std::string wartoscKlucza(std::string_view tekst, std::string_view klucz) { return wartosc(tekst, klucz, false); }

std::string wartoscKluczaLinii(std::string_view tekst, std::string_view klucz) {
    return wartosc(tekst, klucz, true);
}
