#include "readers/uber/slowa_zawierajace.h"

#include "model/tekst.h"

void usunSlowaZawierajace(std::string& tekst, const std::string& fragment) {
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
