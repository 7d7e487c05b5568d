/*
 * Reads and edits ';'-separated contractor rows: one function returns the row from its second ';'
 * onward, the other rewrites a single field in place.
 */
#include "writers/wspolne/wiersz_kontrahenta.h"

#include "writers/wspolne/pliki_pomocnicze.h"

std::string_view daneKontrahenta(std::string_view wiersz) {
    const std::size_t pierwszy = wiersz.find(';');
    // The second ';' is searched for only when a first exists; otherwise npos carries through and
    // the whole row is returned. For "1;k;ABC" the result is ";ABC".
    const std::size_t drugi = pierwszy == std::string_view::npos ? pierwszy : wiersz.find(';', pierwszy + 1);
    return drugi == std::string_view::npos ? wiersz : wiersz.substr(drugi);
}

void zastapPole(std::string& wiersz, unsigned n, std::string_view tekst) {
    std::size_t poczatek = 0;
    for (unsigned i = 0; i < n; ++i) {
        std::size_t p = wiersz.find(';', poczatek);
        if (p == std::string::npos) {
            p = wiersz.size();
            // Missing separators are appended, so n=3 on "a" gives "a;;;" and the new field starts
            // at index 4.
            wiersz.append(1, ';');
        }
        poczatek = p + 1;
    }
    std::size_t koniec = wiersz.find(';', poczatek);
    if (koniec == std::string::npos) koniec = wiersz.size();
    std::string pole;
    dopiszPoleZSrednikiem(pole, tekst);
    // substr(1) drops the first character the helper writes before the field.
    wiersz.replace(poczatek, koniec - poczatek, std::string_view(pole).substr(1));
}
