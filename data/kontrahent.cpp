/*
 * Converts a Kontrahent to and from a ';'-separated line by walking the member-pointer table POLA,
 * whose index is the field number. Reading and writing therefore use the same field order.
 */
#include "data/kontrahent.h"

#include <array>

#include "data/wiersz_kontrahenta.h"
#include "model/tekst.h"

namespace {

// Człony pod numerami pól wiersza kontrahenta (bez numeru kontrahenta, którego baza nie trzyma).
constexpr auto POLA = [] {
    // The array size is POLE_NIP + 1, so POLE_NIP has to be the highest field number in the table.
    std::array<std::string Kontrahent::*, POLE_NIP + 1> pola{};
    pola[POLE_PODMIOTU] = &Kontrahent::idPodmiotu;
    pola[POLE_KLUCZA] = &Kontrahent::klucz;
    pola[POLE_SYMBOLU] = &Kontrahent::symbol;
    pola[POLE_NAZWY_KROTKIEJ] = &Kontrahent::nazwaKrotka;
    pola[POLE_NAZWY_PELNEJ] = &Kontrahent::nazwaPelna;
    pola[POLE_ULICY] = &Kontrahent::ulica;
    pola[POLE_BUDYNKU] = &Kontrahent::nrBudynku;
    pola[POLE_LOKALU] = &Kontrahent::nrLokalu;
    pola[POLE_KODU] = &Kontrahent::kodPocztowy;
    pola[POLE_MIASTA] = &Kontrahent::miasto;
    pola[POLE_KRAJU] = &Kontrahent::kraj;
    pola[POLE_NIP] = &Kontrahent::NIP;
    return pola;
}();

}  // namespace

Kontrahent Kontrahent::zLinii(const std::string& linia) {
    Kontrahent kontrahent;
    unsigned numer = 0;
    // numer follows the array index, so field n of the line lands in the member stored at POLA[n].
    for (auto pole : POLA) kontrahent.*pole = pobierzPoleSrednik(linia, numer++);
    return kontrahent;
}

std::string bezpiecznePoleKontrahenta(std::string pole) {
    for (char& znak : pole) {
        // For example, "A;B\r\n" becomes "A,B  ", with one space for each CR or LF.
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
        // Separators go only between fields, with none after the last one.
        if (!pierwsze) linia += ';';
        pierwsze = false;
        linia += bezpiecznePoleKontrahenta(this->*pole);
    }
    return linia;
}
