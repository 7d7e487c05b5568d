#include "readers/uber/slowa_zawierajace.h"

#include "model/tekst.h"

namespace {

// Tekst bez fragmentu, bez ';', bez odstępów na końcach i podwójnych po podziale i złożeniu wyszedłby
// taki sam: bez dzielenia na słowa.
bool czyBezZmian(const std::string& tekst, const std::string& fragment) {
    if (tekst.empty()) return true;
    if (tekst.front() == ' ' || tekst.back() == ' ') return false;
    if (tekst.find(';') != std::string::npos || tekst.find("  ") != std::string::npos) return false;
    return !zawieraTekst(tekst, fragment);
}

}  // namespace

void usunSlowaZawierajace(std::string& tekst, const std::string& fragment) {
    if (czyBezZmian(tekst, fragment)) return;
    const ListaTekstow slowa = podzielTekst(tekst, ' ');
    if (slowa.empty()) return;
    std::string wynik;
    for (const std::string& slowo : slowa) {
        if (zawieraTekst(slowo, fragment)) continue;
        if (!wynik.empty()) wynik += ' ';
        wynik += slowo;
    }
    tekst = std::move(wynik);
}
