// Dokument, jak czyta go eksport: pola po nazwie (d.numerDok(), d.netto23()) albo po numerze
// (d.tekst(PoleTekstowe::numerDok), d.kwota(PoleLiczbowe::netto23)), teksty jako widoki. Ten sam sposób
// czytania ma dokument zwarty (ZwartyDokument), więc eksport nie zależy od tego, jak rejestr trzyma pola.
// Widok wskazuje rekord: rekord musi żyć, dopóki widok jest czytany. Kopie nic nie kosztują.
#pragma once

#include <string_view>

#include "model/pola_dokumentu.h"

class WidokDokumentu {
public:
    // Widok rekordu (także wersji dokumentu z listy eksportu).
    WidokDokumentu(const Dokument& d) : rekord(&d) {}  // NOLINT(google-explicit-constructor): rekord to dokument

    // Numer spoza listy pól daje tekst pusty i kwotę 0.0.
    std::string_view tekst(PoleTekstowe pole) const {
        const std::size_t k = numerPola(pole);
        return k < LICZBA_POL_TEKSTOWYCH ? std::string_view(rekord->*polaTekstoweZwarte[k].pole) : std::string_view();
    }
    double kwota(PoleLiczbowe pole) const {
        const std::size_t i = numerPola(pole);
        return i < LICZBA_POL_LICZBOWYCH ? rekord->*polaLiczboweZwarte[i].pole : 0.0;
    }

    // Pole wskazane polem rekordu (tabele koszyków stawek i kolumn eksportów).
    std::string_view tekst(std::string Dokument::*pole) const { return rekord->*pole; }
    double kwota(double Dokument::*pole) const { return rekord->*pole; }

    // Wszystkie pola do rekordu (teksty zachowują pojemność celu).
    void rozpakuj(Dokument& cel) const { cel = *rekord; }
    Dokument rozpakowany() const { return *rekord; }

#define ODCZYT_TEKSTU(pole, nazwa) \
    std::string_view pole() const { return rekord->pole; }
    POLA_TEKSTOWE_DOKUMENTU(ODCZYT_TEKSTU)
#undef ODCZYT_TEKSTU
#define ODCZYT_KWOTY(pole, domyslna) \
    double pole() const { return rekord->pole; }
    POLA_LICZBOWE_DOKUMENTU(ODCZYT_KWOTY)
#undef ODCZYT_KWOTY

private:
    const Dokument* rekord;
};
