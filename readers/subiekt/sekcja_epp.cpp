/*
 * Splits an EDI++ section once, on construction. It records the offsets of up to 64 commas of the
 * whole text, so header fields come back as views without rescanning. It also collects the content
 * rows that follow the [ZAWARTOSC] marker. Field lookups fall back to a direct scan only beyond
 * the recorded commas. The marker search accepts a match only where the marker stands alone on its
 * line.
 */
#include "readers/subiekt/sekcja_epp.h"

#include <algorithm>

#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"

namespace {

constexpr std::string_view ZNACZNIK_ZAWARTOSCI = "[ZAWARTOSC]";
constexpr std::size_t NAJKROTSZY_WIERSZ_ZAWARTOSCI = 6;

}  // namespace

SekcjaEpp::SekcjaEpp(std::string_view tekstSekcji) : tekst(tekstSekcji) {
    // Przecinki do pierwszego ponad zapamiętane.
    szukanie::dlaKazdegoZnaku<','>(tekst.data(), 0, tekst.size(), [&](std::size_t i) {
        // Reaching the 65th comma stops the scan and records that more commas exist, so later
        // fields are found by a direct scan.
        if (liczbaPrzecinkow == ZAPAMIETANE_PRZECINKI) {
            wszystkiePrzecinki = false;
            return false;
        }
        przecinki[liczbaPrzecinkow++] = i;
        return true;
    });

    // Without a [ZAWARTOSC] marker on its own line, the section has no content rows.
    const std::size_t zawartosc = znacznikLinii(tekst, ZNACZNIK_ZAWARTOSCI);
    if (zawartosc == std::string_view::npos) return;
    std::size_t poczatek = zawartosc;
    while (poczatek < tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string_view::npos) koniec = tekst.size();
        const std::string_view wiersz = tekst.substr(poczatek, koniec - poczatek);
        // The first line examined is the marker line itself, which starts with '[' and is skipped,
        // as is any later marker line. Lines of five characters or fewer are dropped.
        if (wiersz.size() >= NAJKROTSZY_WIERSZ_ZAWARTOSCI && wiersz[0] != '[') wiersze.push_back(wiersz);
        poczatek = koniec + 1;
    }
}

std::string_view SekcjaEpp::widokPola(unsigned n) const {
    // Only fields beyond the recorded commas need a rescan of the text.
    if (!wszystkiePrzecinki && n >= ZAPAMIETANE_PRZECINKI) return ::widokPola(tekst, n, ',');
    // With no commas, the whole text is field 0 and also every later field.
    if (liczbaPrzecinkow == 0) return tekst;
    // Bez wszystkich przecinków n < zapamiętanych, więc przecinek za polem jest znany.
    const std::size_t k = std::min<std::size_t>(n, liczbaPrzecinkow);
    const std::size_t poczatek = k == 0 ? 0 : przecinki[k - 1] + 1;
    const std::size_t koniec = k == liczbaPrzecinkow ? tekst.size() : przecinki[k];
    return tekst.substr(poczatek, koniec - poczatek);
}

std::string SekcjaEpp::pole(unsigned n) const { return std::string(widokPola(n)); }

std::string_view SekcjaEpp::wierszNaglowka() const { return tekst.substr(0, tekst.find('\n')); }

bool SekcjaEpp::czyMaKoniecWiersza() const { return tekst.find('\n') != std::string_view::npos; }

bool SekcjaEpp::zaczynaSieOd(std::string_view poczatek) const { return tekst.substr(0, poczatek.size()) == poczatek; }

std::string_view SekcjaEpp::widokPolaWiersza(std::string_view wiersz, unsigned n) {
    return ::widokPola(wiersz, n, ',');
}

// Walks back over spaces and tabs to require a line start, then forward over spaces, tabs and CR
// to require a line end or the end of the text.
bool SekcjaEpp::naLiniiWlasnej(std::string_view tekst, std::size_t p, std::size_t dlugosc) {
    std::size_t przed = p;
    while (przed > 0 && (tekst[przed - 1] == ' ' || tekst[przed - 1] == '\t')) --przed;
    if (przed > 0 && tekst[przed - 1] != '\n') return false;
    std::size_t za = p + dlugosc;
    while (za < tekst.size() && (tekst[za] == ' ' || tekst[za] == '\t' || tekst[za] == '\r')) ++za;
    return za >= tekst.size() || tekst[za] == '\n';
}

std::size_t SekcjaEpp::znacznikLinii(std::string_view tekst, std::string_view znacznik, std::size_t od) {
    // Every occurrence is tried in turn, so a match inside a value is skipped and the next one is
    // checked.
    for (std::size_t p = tekst.find(znacznik, od); p != std::string_view::npos; p = tekst.find(znacznik, p + 1))
        if (naLiniiWlasnej(tekst, p, znacznik.size())) return p;
    return std::string_view::npos;
}
