// Zapisy dekretu dokumentu w pliku Symfonii FK: blok "\tZapis{" na każdy żeton z kwotą, po żetonie
// zakończonym 'R' blok rozrachunku "\tTransakcja{". Kolejność żetonów stron WN i MA zależy od rodzaju
// dokumentu i od salda (WN minus MA) zapisanych dotąd kwot.
#pragma once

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

// Zapisy dokumentu krajowego (FVZT..KFVSN, RDF, SMRDF, MZKRFoFVS) i walutowego (dziesięć rodzajów
// zagranicznych) z żetonów stron WN i MA; dokument innego rodzaju nie dostaje zapisów. Zwracają saldo.
double zapiszDekretKrajowy(StrumienWyjsciowy& plik, ZwartyDokument d, const ListaTekstow& wn,
                           const ListaTekstow& ma);
double zapiszDekretWalutowy(StrumienWyjsciowy& plik, ZwartyDokument d, const ListaTekstow& wn,
                            const ListaTekstow& ma);
