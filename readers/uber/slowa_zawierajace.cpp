#include "readers/uber/slowa_zawierajace.h"

#include "model/tekst.h"

namespace {

bool czyRozdziela(char znak) { return znak == ' ' || znak == ';'; }

// Słowa już złączone pojedynczymi odstępami (zwykły przypadek): nie ma czego przepisywać.
bool czySlowaZlaczone(const std::string& tekst) {
    if (tekst.empty()) return true;
    if (tekst.front() == ' ' || tekst.back() == ' ') return false;
    return tekst.find(';') == std::string::npos && tekst.find("  ") == std::string::npos;
}

// Tekst bez fragmentu nie traci żadnego słowa: słowa (jak w podzielTekst: ' ' i ';' rozdzielają, puste
// pominięte) złączone jednym odstępem, w miejscu i bez listy słów. Pisanie nigdy nie wyprzedza czytania;
// tekst bez słów nie jest ruszany.
void zlaczSlowaWMiejscu(std::string& tekst) {
    std::size_t zapis = 0;
    bool slowo = false;  // poprzedni znak należał do słowa
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char znak = tekst[i];
        if (czyRozdziela(znak)) {
            slowo = false;
            continue;
        }
        if (!slowo && zapis > 0) tekst[zapis++] = ' ';
        tekst[zapis++] = znak;
        slowo = true;
    }
    if (zapis > 0) tekst.resize(zapis);
}

}  // namespace

void usunSlowaZawierajace(std::string& tekst, const std::string& fragment) {
    if (!zawieraTekst(tekst, fragment)) {
        if (!czySlowaZlaczone(tekst)) zlaczSlowaWMiejscu(tekst);
        return;
    }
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
