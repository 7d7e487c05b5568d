/*
 * Trims leading and trailing spaces from five counterparty address parts of each document. Only
 * documents where some part begins or ends with a space are unpacked and replaced.
 */
#include "readers/wspolne/przyciecie_adresow.h"

#include "model/tekst.h"
#include "model/lista_dokumentow.h"

namespace {

constexpr std::string Dokument::*czesciAdresu[] = {&Dokument::ulicaKontrahenta, &Dokument::nrBudynkuKontrahenta,
                                                   &Dokument::nrLokaluKontrahenta, &Dokument::kodPocztowy,
                                                   &Dokument::miastoKontrahenta};

}  // namespace

void przytnijCzesciAdresow(ListaDokumentow& dokumenty) {
    // Dokument zmieniany tylko, gdy któraś część ma odstęp na brzegu (zwykle żadna nie ma).
    const auto doPrzyciecia = [](std::string_view czesc) {
        // An empty part never needs trimming; only the space character is checked.
        return !czesc.empty() && (czesc.front() == ' ' || czesc.back() == ' ');
    };
    // One Dokument is reused as the unpack target for every changed entry.
    Dokument d;
    for (std::size_t i = 0; i < dokumenty.size(); ++i) {
        const ZwartyDokument zwarty = dokumenty[i];
        bool zmiana = false;
        // The || short-circuits, so once one part needs trimming the rest are not inspected.
        for (std::string Dokument::*czesc : czesciAdresu) zmiana = zmiana || doPrzyciecia(zwarty.tekst(czesc));
        if (!zmiana) continue;
        zwarty.rozpakuj(d);
        for (std::string Dokument::*czesc : czesciAdresu) usunSpacjeZKoncow(d.*czesc);
        dokumenty.zamien(i, d);
    }
}
