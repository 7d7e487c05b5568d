#include "readers/wspolne/wartosc_klucza.h"

#include "model/tekst.h"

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

KluczeTekstu::KluczeTekstu(std::string_view tekst) : tekst(tekst) {
    for (std::size_t p = tekst.find('='); p != std::string_view::npos; p = tekst.find('=', p + 1)) rowne.push_back(p);
}

std::string KluczeTekstu::wartosc(std::string_view klucz) const {
    for (const std::size_t p : rowne) {
        if (p < klucz.size()) continue;
        // Najpierw bajt tuż przed '=': zwykle rozstrzyga bez porównania całego klucza.
        if (!klucz.empty() && tekst[p - 1] != klucz.back()) continue;
        if (tekst.compare(p - klucz.size(), klucz.size(), klucz) != 0) continue;
        const std::size_t koniec = tekst.find('\n', p + 1);
        return std::string(tekst.substr(p + 1, koniec == std::string_view::npos ? koniec : koniec - p - 1));
    }
    return {};
}

bool KluczeTekstu::zawieraBezWielkosciLiter(std::string_view klucz, std::string_view poczatekWartosci) const {
    // Ostatni bajt klucza z ASCII: bajt przed '=' równy mu bez względu na wielkość liter jest nim albo nim
    // z bitem 0x20 (litery ASCII mają wielkie i małe tylko w ASCII), więc ten test odsiewa bez wywołania.
    const bool ostatniAscii = !klucz.empty() && static_cast<unsigned char>(klucz.back()) < 0x80;
    const char ostatni = ostatniAscii ? static_cast<char>(klucz.back() | 0x20) : '\0';
    for (const std::size_t p : rowne) {
        if (p < klucz.size() || tekst.size() - p - 1 < poczatekWartosci.size()) continue;
        if (ostatniAscii && static_cast<char>(tekst[p - 1] | 0x20) != ostatni) continue;
        if (rowneBezWielkosciLiter(tekst.substr(p - klucz.size(), klucz.size()), klucz) &&
            rowneBezWielkosciLiter(tekst.substr(p + 1, poczatekWartosci.size()), poczatekWartosci))
            return true;
    }
    return false;
}

KluczeTekstu KluczeTekstu::zWartoscia(std::string_view poczatekWartosci) const {
    KluczeTekstu wynik(*this);
    std::erase_if(wynik.rowne, [&](std::size_t p) {
        return tekst.size() - p - 1 < poczatekWartosci.size() ||
               !rowneBezWielkosciLiter(tekst.substr(p + 1, poczatekWartosci.size()), poczatekWartosci);
    });
    return wynik;
}
