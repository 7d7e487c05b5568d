#include "readers/wspolne/wartosc_klucza.h"

namespace {

// Następne wystąpienie klucza z '=' za nim od pozycji szukajOd; wartość do LF albo końca tekstu. Wystąpienie
// bez '=' za nim (albo, gdy liczy się tylko początek linii, w środku linii) nie liczy się: szukanie idzie
// dalej od następnego znaku. false, gdy dalej klucza nie ma; szukajOd staje za znalezionym kluczem.
bool nastepnaWartosc(std::string_view tekst, std::string_view klucz, bool tylkoPoczatekLinii, std::size_t& szukajOd,
                     std::string_view& wartosc) {
    for (std::size_t pozycja = tekst.find(klucz, szukajOd); pozycja != std::string_view::npos;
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
        wartosc = tekst.substr(poczatek, koniec == std::string_view::npos ? std::string_view::npos : koniec - poczatek);
        szukajOd = rowna;
        return true;
    }
    return false;
}

std::string pierwszaWartosc(std::string_view tekst, std::string_view klucz, bool tylkoPoczatekLinii) {
    std::size_t szukajOd = 0;
    std::string_view wartosc;
    return nastepnaWartosc(tekst, klucz, tylkoPoczatekLinii, szukajOd, wartosc) ? std::string(wartosc)
                                                                                 : std::string();
}

}  // namespace

std::string wartoscKlucza(std::string_view tekst, std::string_view klucz) {
    return pierwszaWartosc(tekst, klucz, false);
}

std::string wartoscKluczaLinii(std::string_view tekst, std::string_view klucz) {
    return pierwszaWartosc(tekst, klucz, true);
}

std::vector<std::string> wartosciKluczaLinii(std::string_view tekst, std::string_view klucz) {
    std::vector<std::string> wartosci;
    std::size_t szukajOd = 0;
    std::string_view wartosc;
    while (nastepnaWartosc(tekst, klucz, true, szukajOd, wartosc)) wartosci.emplace_back(wartosc);
    return wartosci;
}
