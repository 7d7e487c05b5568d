/*
 * Finds where an invoice with a given number already lies on the list, using open addressing with
 * linear probing. Entries keep only the hash and the list position, and the number is read back
 * from the list when comparing, so remembered positions must keep their numbers. wyczysc empties
 * the table between loads.
 */
#include "readers/redcart/miejsca_faktur.h"

#include <functional>
#include <string_view>
#include <utility>

void MiejscaFaktur::wyczysc() {
    wpisy.clear();
    zajete = 0;
}

std::size_t MiejscaFaktur::znajdzLubDodaj(const ListaDokumentow& lista, std::size_t nowe) {
    // Zajęta najwyżej połowa: szukanie kończy się na wolnym wpisie po kilku krokach.
    if (2 * (zajete + 1) > wpisy.size()) powieksz();
    const std::string_view numer = lista[nowe].numerDok;
    const std::size_t skrot = std::hash<std::string_view>{}(numer);
    const std::size_t maska = wpisy.size() - 1;
    for (std::size_t i = skrot & maska;; i = (i + 1) & maska) {
        Wpis& wpis = wpisy[i];
        if (wpis.miejsce == WOLNY) {
            wpis = {skrot, nowe};
            ++zajete;
            return nowe;
        }
        if (wpis.skrot == skrot && lista[wpis.miejsce].numerDok == numer) return wpis.miejsce;
    }
}

void MiejscaFaktur::powieksz() {
    const std::vector<Wpis> stare = std::move(wpisy);
    // The table starts at 1024 entries and doubles, so its size stays a power of two and masking
    // replaces modulo. A 1024-entry table grows on the call that would make 513 entries occupied.
    wpisy.assign(stare.empty() ? 1024 : 2 * stare.size(), Wpis{});
    const std::size_t maska = wpisy.size() - 1;
    for (const Wpis& wpis : stare) {
        if (wpis.miejsce == WOLNY) continue;
        std::size_t i = wpis.skrot & maska;
        while (wpisy[i].miejsce != WOLNY) i = (i + 1) & maska;
        wpisy[i] = wpis;
    }
}
