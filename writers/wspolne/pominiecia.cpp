#include "writers/wspolne/pominiecia.h"

#include "model/liczby_daty.h"

namespace {

// Pola liczbowe, które nie są kwotami.
bool kwota(double Dokument::*pole) {
    return pole != &Dokument::kursWaluty && pole != &Dokument::VATOBCA1_stawka &&
           pole != &Dokument::VATOBCA1_stawka_WWalucie;
}

template <class Zero>
bool kazdaKwota(const Dokument& d, Zero zero) {
    // Brutto rozstrzyga o prawie każdym dokumencie bez przeglądania reszty.
    if (!zero(d.sumaBrutto)) return false;
    for (const OpisPolaLiczbowego& opis : polaLiczboweDokumentu)
        if (kwota(opis.pole) && !zero(d.*(opis.pole))) return false;
    return true;
}

}  // namespace

bool dokumentBezKwot(const Dokument& d) {
    return kazdaKwota(d, [](double k) { return k == 0.0; });
}

bool bezKwotRoznychOdZera(const Dokument& d) {
    return kazdaKwota(d, [](double k) { return !rozneOdZera(k); });
}
