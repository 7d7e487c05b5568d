/*
 * Keeps one value slot per listed name, fills the slots in a single pass over the row and answers
 * lookups by binary search over the sorted names.
 */
#include "readers/raks/atrybuty_wiersza.h"

#include <algorithm>

#include "model/koniec_znacznika.h"
#include "model/wiersze_xml.h"

AtrybutyWiersza::AtrybutyWiersza(std::span<const std::string_view> n, std::string_view w)
    : nazwy(n), wiersz(w), wartosci(n.size()) {
    przejdzAtrybuty(wiersz, [this](std::string_view nazwa, std::string_view wartosc) {
        const auto it = std::lower_bound(nazwy.begin(), nazwy.end(), nazwa);
        if (it != nazwy.end() && *it == nazwa) {
            std::string_view& miejsce = wartosci[static_cast<std::size_t>(it - nazwy.begin())];
            // A slot with null data is still unset, so later duplicates of the name are ignored.
            if (miejsce.data() == nullptr) miejsce = wartosc;
        }
        return true;
    });
}

std::string_view AtrybutyWiersza::operator()(std::string_view nazwa) const {
    if (nazwa.empty()) return {};
    const auto it = std::lower_bound(nazwy.begin(), nazwy.end(), nazwa);
    // A name outside the list falls back to a separate scan of the row.
    if (it == nazwy.end() || *it != nazwa) return pobierzWartoscAtrybutu(wiersz, nazwa);
    return wartosci[static_cast<std::size_t>(it - nazwy.begin())];
}
