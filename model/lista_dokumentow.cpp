/*
 * Keeps compact document references in insertion order, with an arena holding their packed
 * records. Adding and replacing pack a new record into the arena, reordering and trimming touch
 * only the references, and only clear() frees the arena, so older records stay until then.
 */
#include "model/lista_dokumentow.h"

#include <utility>

// Clearing before the swap hands the moved-from list an empty vector and arena, so this list's old
// records are freed here.
ListaDokumentow& ListaDokumentow::operator=(ListaDokumentow&& inna) noexcept {
    if (this != &inna) {
        clear();
        swap(inna);
    }
    return *this;
}

ZwartyDokument ListaDokumentow::dodaj(const Dokument& d) {
    // Nieudane dołożenie wskazania zostawia tylko nieużywany zapis w arenie.
    const ZwartyDokument zwarty = ZwartyDokument::spakuj(d, arena);
    dokumenty.push_back(zwarty);
    return zwarty;
}

// The replaced record is not freed; it stays in the arena until clear().
bool ListaDokumentow::zamien(std::size_t i, const Dokument& d) {
    if (i >= dokumenty.size()) return false;
    dokumenty[i] = ZwartyDokument::spakuj(d, arena);
    return true;
}

bool ListaDokumentow::zamienMiejscami(std::size_t i, std::size_t j) {
    if (i >= dokumenty.size() || j >= dokumenty.size()) return false;
    std::swap(dokumenty[i], dokumenty[j]);
    return true;
}

void ListaDokumentow::pop_back() {
    if (!dokumenty.empty()) dokumenty.pop_back();
}

// Only shrinks: a size at or above the current one changes nothing.
void ListaDokumentow::obetnij(std::size_t rozmiar) {
    if (rozmiar < dokumenty.size()) dokumenty.resize(rozmiar);
}

void ListaDokumentow::clear() noexcept {
    dokumenty.clear();
    arena.wyczysc();
}

void ListaDokumentow::swap(ListaDokumentow& inna) noexcept {
    dokumenty.swap(inna.dokumenty);
    arena.swap(inna.arena);
}

// Counts reserved capacity, not just used slots.
std::size_t ListaDokumentow::bajty() const { return dokumenty.capacity() * sizeof(ZwartyDokument) + arena.bajty(); }

// One Dokument is reused for every unpacking, so its strings keep their capacity.
ListaDokumentow::ListaDokumentow(const ListaDokumentow& inna) {
    reserve(inna.size());
    Dokument d;
    for (const ZwartyDokument z : inna) {
        z.rozpakuj(d);
        dodaj(d);
    }
}

// Copy and swap: if the copy throws, this list stays unchanged.
ListaDokumentow& ListaDokumentow::operator=(const ListaDokumentow& inna) {
    if (this != &inna) {
        ListaDokumentow kopia(inna);
        swap(kopia);
    }
    return *this;
}

ListaDokumentow& ListaDokumentow::operator=(std::initializer_list<Dokument> nowe) {
    ListaDokumentow lista;
    lista.reserve(nowe.size());
    for (const Dokument& d : nowe) lista.dodaj(d);
    swap(lista);
    return *this;
}

std::size_t liczbaDokumentow(const ListaDokumentow& lista) { return lista.size(); }

void zarezerwujDokumenty(ListaDokumentow& lista, std::size_t dodatkowe) { lista.reserve(lista.size() + dodatkowe); }

void zwolnijListeDokumentow(ListaDokumentow*& lista) {
    delete lista;
    lista = nullptr;
}
