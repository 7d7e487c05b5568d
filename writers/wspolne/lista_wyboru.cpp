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

Dokument& ListaWyboru::dodajWlasny(Dokument dokument, const KontrahentWpisu* kontrahent) {
    Dokument& wlasny = wlasne.emplace_back(std::move(dokument));
    wpisy.push_back({&wlasny, &wlasny, nullptr, kontrahent ? kontrahent : &bezKontrahentaWpisu});
    return wlasny;
}

Dokument& ListaWyboru::doZmiany(std::size_t i) {
    Wpis& wpis = wpisy[i];
    if (!wpis.wlasny) {
        wpis.wlasny = &wlasne.emplace_back(*wpis.dokument);
        wpis.dokument = wpis.wlasny;
    }
    return *wpis.wlasny;
}
