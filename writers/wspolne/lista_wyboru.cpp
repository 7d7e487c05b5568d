/*
 * Keeps the export list: each entry points at a document, and copies owned by the list are packed
 * in wlasne so that entries can point at them too.
 */
#include "writers/wspolne/lista_wyboru.h"

ListaWyboru& ListaWyboru::operator=(std::initializer_list<Dokument> dokumenty) {
    clear();
    for (const Dokument& d : dokumenty) dodajWlasny(d);
    return *this;
}

void ListaWyboru::clear() {
    wpisy.clear();
    wlasne.clear();
}

ZwartyDokument ListaWyboru::dodajWlasny(const Dokument& dokument, const KontrahentWpisu* kontrahent,
                                        std::size_t numerWRejestrze) {
    const ZwartyDokument wlasny = wlasne.dodaj(dokument);
    wpisy.push_back({wlasny, nullptr, kontrahent ? kontrahent : &bezKontrahentaWpisu, numerWRejestrze});
    return wlasny;
}

// Only the document pointer changes; the old version stays in wlasne until clear.
void ListaWyboru::zamien(std::size_t i, const Dokument& wersja) { wpisy[i].dokument = wlasne.dodaj(wersja); }
