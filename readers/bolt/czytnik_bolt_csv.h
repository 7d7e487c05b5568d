// Czytnik raportu CSV Bolt ("I16"): każdy wiersz danych to krajowa faktura sprzedaży zafiskalizowana.
#pragma once

#include "readers/wspolne/czytnik_raportu_csv.h"

class CzytnikBoltCsv final : public CzytnikRaportuCsv {
public:
    CzytnikBoltCsv();

    // Kolumny w kolejności indeksów.
    enum Kolumna { ODBIORCA, NUMER, DATA, NETTO, VAT, BRUTTO, NIP, ADRES, METODA_PLATNOSCI, LICZBA_KOLUMN };
    int indeksKolumny(Kolumna kolumna) const { return indeksKolumnyRaportu(kolumna); }

private:
    void wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const override;
};
