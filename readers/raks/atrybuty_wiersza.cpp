#include "readers/raks/atrybuty_wiersza.h"

#include <algorithm>

#include "model/koniec_znacznika.h"
#include "model/wiersze_xml.h"

namespace {

constexpr std::size_t BRAK = std::string_view::npos;

}  // namespace

AtrybutyWiersza::AtrybutyWiersza(std::span<const std::string_view> n, std::string_view w)
    : nazwy(n), wiersz(w), rowna(n.size(), BRAK) {
    std::size_t najdluzsza = 0;
    for (std::string_view nazwa : nazwy) najdluzsza = std::max(najdluzsza, nazwa.size());
    // Nazwa przed '=': odstępy, potem ciąg bez odstępów poprzedzony odstępem. Nie sięga za poprzedni '='
    // (ciąg z '=' nie jest nazwą z listy), więc każdy bajt wiersza oglądany jest stałą liczbę razy.
    std::size_t granica = 0;
    for (std::size_t e = wiersz.find('='); e != BRAK; granica = e + 1, e = wiersz.find('=', e + 1)) {
        std::size_t koniec = e;
        while (koniec > granica && bialyZnakXml(wiersz[koniec - 1])) --koniec;
        std::size_t poczatek = koniec;
        while (poczatek > granica && !bialyZnakXml(wiersz[poczatek - 1]) && koniec - poczatek <= najdluzsza) --poczatek;
        if (poczatek == koniec || poczatek == 0 || !bialyZnakXml(wiersz[poczatek - 1])) continue;
        const std::string_view nazwa = wiersz.substr(poczatek, koniec - poczatek);
        const auto it = std::lower_bound(nazwy.begin(), nazwy.end(), nazwa);
        if (it == nazwy.end() || *it != nazwa) continue;
        std::size_t& miejsce = rowna[static_cast<std::size_t>(it - nazwy.begin())];
        if (miejsce == BRAK) miejsce = e;
    }
}

std::string_view AtrybutyWiersza::operator()(std::string_view nazwa) const {
    if (nazwa.empty()) return {};
    const auto it = std::lower_bound(nazwy.begin(), nazwy.end(), nazwa);
    if (it == nazwy.end() || *it != nazwa) return pobierzWartoscAtrybutu(wiersz, nazwa);
    const std::size_t e = rowna[static_cast<std::size_t>(it - nazwy.begin())];
    if (e == BRAK) return {};
    const std::size_t q1 = wiersz.find('"', e);
    if (q1 == BRAK) return {};
    const std::size_t q2 = wiersz.find('"', q1 + 1);
    if (q2 == BRAK) return {};
    return wiersz.substr(q1 + 1, q2 - q1 - 1);
}
