#include "readers/wspolne/przyciecie_adresow.h"

#include "model/tekst.h"

namespace {

constexpr std::string Dokument::*czesciAdresu[] = {&Dokument::ulicaKontrahenta, &Dokument::nrBudynkuKontrahenta,
                                                   &Dokument::nrLokaluKontrahenta, &Dokument::kodPocztowy,
                                                   &Dokument::miastoKontrahenta};

}  // namespace

void przytnijCzesciAdresow(ListaDokumentow& dokumenty) {
    for (Dokument& d : dokumenty)
        for (std::string Dokument::*czesc : czesciAdresu) usunSpacjeZKoncow(d.*czesc);
}
