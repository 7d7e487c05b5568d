#include "readers/redcart/faktury_wg_numeru.h"
#include "model/lista_dokumentow.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

void scalFakturyWgNumeru(ListaDokumentow& lista, std::size_t pierwszy) {
    if (pierwszy >= lista.size()) return;
    const std::size_t n = lista.size() - pierwszy;
    const auto dokument = [&](std::size_t i) { return lista[pierwszy + i]; };

    // Kolejność według numeru; równe numery zostają w kolejności pliku.
    std::vector<std::size_t> wgNumeru(n);
    std::iota(wgNumeru.begin(), wgNumeru.end(), std::size_t{0});
    std::stable_sort(wgNumeru.begin(), wgNumeru.end(), [&](std::size_t a, std::size_t b) {
        return dokument(a).numerDok() < dokument(b).numerDok();
    });

    // Pierwszy dokument numeru zbiera następne (w rekordzie, zapisanym na liście po ostatnim z numeru);
    // miejsce[i]: pozycja dokumentu i w wyniku, npos: scalony.
    constexpr std::size_t SCALONY = static_cast<std::size_t>(-1);
    std::vector<std::size_t> miejsce(n, SCALONY);
    std::size_t faktur = 0;
    std::size_t glowa = 0;
    Dokument scalony, skladnik;
    bool zmieniony = false;
    const auto zapiszScalony = [&] {
        if (zmieniony) lista.zamien(pierwszy + glowa, scalony);
        zmieniony = false;
    };
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = wgNumeru[k];
        if (k > 0 && dokument(i).numerDok() == dokument(glowa).numerDok()) {
            if (!zmieniony) dokument(glowa).rozpakuj(scalony);
            zmieniony = true;
            dokument(i).rozpakuj(skladnik);
            scalony.dodajDoZestawienia(skladnik);
            continue;
        }
        zapiszScalony();
        glowa = i;
        miejsce[i] = faktur++;
    }
    zapiszScalony();
    std::vector<std::size_t>().swap(wgNumeru);

    // Scalone znikają (reszta w kolejności pliku), potem przestawienie cyklami: każda zamiana kładzie
    // jeden dokument na jego miejsce.
    std::size_t zostaje = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (miejsce[i] == SCALONY) continue;
        lista.zamienMiejscami(pierwszy + zostaje, pierwszy + i);
        miejsce[zostaje++] = miejsce[i];
    }
    lista.obetnij(pierwszy + zostaje);
    for (std::size_t i = 0; i < zostaje; ++i) {
        while (miejsce[i] != i) {
            const std::size_t cel = miejsce[i];
            lista.zamienMiejscami(pierwszy + i, pierwszy + cel);
            std::swap(miejsce[i], miejsce[cel]);
        }
    }
}
