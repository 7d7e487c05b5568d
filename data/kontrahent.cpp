#include "data/kontrahent.h"

#include "model/tekst.h"

namespace {

// Kolejność pól w wierszu pliku.
std::string Kontrahent::*const POLA[] = {
    &Kontrahent::idPodmiotu,  &Kontrahent::klucz,  &Kontrahent::symbol,    &Kontrahent::nazwaKrotka,
    &Kontrahent::nazwaPelna,  &Kontrahent::ulica,  &Kontrahent::nrBudynku, &Kontrahent::nrLokalu,
    &Kontrahent::kodPocztowy, &Kontrahent::miasto, &Kontrahent::kraj,      &Kontrahent::NIP,
};

}  // namespace

Kontrahent Kontrahent::zLinii(const std::string& linia) {
    Kontrahent kontrahent;
    unsigned numer = 0;
    for (auto pole : POLA) kontrahent.*pole = pobierzPoleSrednik(linia, numer++);
    return kontrahent;
}

std::string bezpiecznePoleKontrahenta(std::string pole) {
    for (char& znak : pole) {
        if (znak == ';')
            znak = ',';
        else if (znak == '\r' || znak == '\n')
            znak = ' ';
    }
    return pole;
}

std::string Kontrahent::naLinie() const {
    std::string linia;
    bool pierwsze = true;
    for (auto pole : POLA) {
        if (!pierwsze) linia += ';';
        pierwsze = false;
        linia += bezpiecznePoleKontrahenta(this->*pole);
    }
    return linia;
}
