#include "readers/redcart/faktury_wg_numeru.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

void scalFakturyWgNumeru(ListaDokumentow& lista, std::size_t pierwszy) {
    if (pierwszy >= lista.size()) return;
    Dokument* const dokumenty = lista.data() + pierwszy;
    const std::size_t n = lista.size() - pierwszy;

    // Kolejność według numeru; równe numery zostają w kolejności pliku.
    std::vector<std::size_t> wgNumeru(n);
    std::iota(wgNumeru.begin(), wgNumeru.end(), std::size_t{0});
    std::stable_sort(wgNumeru.begin(), wgNumeru.end(), [dokumenty](std::size_t a, std::size_t b) {
        return dokumenty[a].numerDok < dokumenty[b].numerDok;
    });

    // Pierwszy dokument numeru zbiera następne; miejsce[i]: pozycja dokumentu i w wyniku, npos: scalony.
    constexpr std::size_t SCALONY = static_cast<std::size_t>(-1);
    std::vector<std::size_t> miejsce(n, SCALONY);
    std::size_t faktur = 0;
    std::size_t glowa = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = wgNumeru[k];
        if (k > 0 && dokumenty[i].numerDok == dokumenty[glowa].numerDok) {
            dokumenty[glowa].dodajDoZestawienia(dokumenty[i]);
            continue;
        }
        glowa = i;
        miejsce[i] = faktur++;
    }
    std::vector<std::size_t>().swap(wgNumeru);

    // Scalone znikają (reszta w kolejności pliku), potem przestawienie cyklami: każda zamiana kładzie
    // jeden dokument na jego miejsce.
    std::size_t zostaje = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (miejsce[i] == SCALONY) continue;
        if (zostaje != i) dokumenty[zostaje] = std::move(dokumenty[i]);
        miejsce[zostaje++] = miejsce[i];
    }
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(pierwszy + zostaje), lista.end());
    for (std::size_t i = 0; i < zostaje; ++i) {
        while (miejsce[i] != i) {
            const std::size_t cel = miejsce[i];
            std::swap(lista[pierwszy + i], lista[pierwszy + cel]);
            std::swap(miejsce[i], miejsce[cel]);
        }
    }
}
