// Dokumenty listy rozpakowane do rekordów: testy czytają i porównują pola rekordów.
#pragma once

#include <vector>

#include "model/lista_dokumentow.h"

namespace testy {

inline std::vector<Dokument> rozpakowane(const ListaDokumentow& lista) {
    std::vector<Dokument> wynik;
    wynik.reserve(lista.size());
    for (const ZwartyDokument d : lista) wynik.push_back(d.rozpakowany());
    return wynik;
}

// Dokument spakowany na liście, która żyje do końca testów (funkcje czytające dokument zwarty).
inline ZwartyDokument spakowany(const Dokument& d) {
    static ListaDokumentow dokumenty;
    return dokumenty.dodaj(d);
}

// Zmiana dokumentu i listy: rozpakowanie, zmiana rekordu, nowy zapis na liście.
template <typename Zmiana>
void zmienDokument(ListaDokumentow& lista, std::size_t i, Zmiana zmiana) {
    Dokument d = lista[i].rozpakowany();
    zmiana(d);
    lista.zamien(i, d);
}

}  // namespace testy
