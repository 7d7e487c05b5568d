// Zapisy dekretu dokumentu w pliku Symfonii FK: blok "\tZapis{" na każdy żeton z kwotą, po żetonie
// zakończonym 'R' blok rozrachunku "\tTransakcja{". Kolejność żetonów stron WN i MA zależy od rodzaju
// dokumentu i od salda (WN minus MA) zapisanych dotąd kwot.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/dokument.h"
#include "model/tekst.h"
#include "model/zwarty_dokument.h"
#include "writers/wspolne/literal.h"

class StrumienWyjsciowy;

// Dokument w walucie obcej: waluta niepusta, nie "PLN", kurs dodatni i różny od 1.
bool czyWalutaObca(ZwartyDokument d);

// Jeden zapis; zwraca kwotę PLN zapisu (ze znakiem) albo 0, gdy niczego nie zapisano.
double zapiszZapisDekretu(StrumienWyjsciowy& plik, Literal strona, std::string_view zeton,
                          ZwartyDokument d, int pozycja, int zapisRownolegly, int idDlaRozliczen);

// Definicja strony ma choć jeden żeton "KOD(konto)" ze znanym kodem kwoty (jego kwota może być zerowa). Strona
// bez takiego żetonu (pusta albo zepsuta definicja) nie zapisze niczego w żadnym dokumencie.
bool definicjaStronyDajeZapisy(const ListaTekstow& zetony, ZwartyDokument d);

// Dekret w pliku: saldo (WN minus MA) i kwoty PLN oraz liczba zapisów każdej strony. Strona bez zapisu przy
// zapisach drugiej to dekret jednostronny (z pustej albo zepsutej definicji albo z zerowych kwot dokumentu).
struct ZapisanyDekret {
    double saldo = 0.0;
    double wn = 0.0, ma = 0.0;
    std::size_t zapisowWN = 0, zapisowMA = 0;
    bool jednostronny() const { return (zapisowWN == 0) != (zapisowMA == 0); }
};

// Zapisy dokumentu krajowego (FVZT..KFVSN, RDF, SMRDF, MZKRFoFVS) i walutowego (dziesięć rodzajów
// zagranicznych) z żetonów stron WN i MA; dokument innego rodzaju nie dostaje zapisów.
ZapisanyDekret zapiszDekretKrajowy(StrumienWyjsciowy& plik, ZwartyDokument d, const ListaTekstow& wn,
                                   const ListaTekstow& ma);
ZapisanyDekret zapiszDekretWalutowy(StrumienWyjsciowy& plik, ZwartyDokument d, const ListaTekstow& wn,
                                    const ListaTekstow& ma);
