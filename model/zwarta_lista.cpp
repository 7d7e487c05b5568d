/*
 * Keeps documents as ZwartyDokument pointers in a vector whose records live in the list's own
 * arena. dodaj and zamien pack records into that arena, while clear, swap and move assignment
 * handle the vector and the arena together, so pointers stay with the arena they point into.
 */
#include "model/zwarta_lista.h"

#include <utility>

// Clearing first means the source ends up holding an empty vector and an empty arena after the
// swap.
ZwartaLista& ZwartaLista::operator=(ZwartaLista&& inna) noexcept {
    if (this != &inna) {
        clear();
        swap(inna);
    }
    return *this;
}

ZwartyDokument ZwartaLista::dodaj(const Dokument& d) {
    // Nieudane dołożenie wskazania zostawia tylko nieużywany zapis w arenie.
    const ZwartyDokument zwarty = ZwartyDokument::spakuj(d, arena);
    dokumenty.push_back(zwarty);
    return zwarty;
}

bool ZwartaLista::zamien(std::size_t i, const Dokument& d) {
    if (i >= dokumenty.size()) return false;
    // The old record stays in the arena; only the pointer is replaced.
    dokumenty[i] = ZwartyDokument::spakuj(d, arena);
    return true;
}

bool ZwartaLista::zamienMiejscami(std::size_t i, std::size_t j) {
    if (i >= dokumenty.size() || j >= dokumenty.size()) return false;
    std::swap(dokumenty[i], dokumenty[j]);
    return true;
}

void ZwartaLista::pop_back() {
    if (!dokumenty.empty()) dokumenty.pop_back();
}

void ZwartaLista::obetnij(std::size_t rozmiar) {
    if (rozmiar < dokumenty.size()) dokumenty.resize(rozmiar);
}

void ZwartaLista::clear() noexcept {
    dokumenty.clear();
    arena.wyczysc();
}

void ZwartaLista::swap(ZwartaLista& inna) noexcept {
    dokumenty.swap(inna.dokumenty);
    arena.swap(inna.arena);
}

std::size_t ZwartaLista::bajty() const { return dokumenty.capacity() * sizeof(ZwartyDokument) + arena.bajty(); }
