// Czytnik raportu CSV FreeNow ("I18"): każdy wiersz danych to krajowa faktura sprzedaży "FVSF".
#pragma once

#include "readers/wspolne/czytnik_raportu_csv.h"

class CzytnikFreeNowCsv final : public CzytnikRaportuCsv {
public:
    CzytnikFreeNowCsv();

    // Kolumny w kolejności indeksów; NIP bierze się z tej samej komórki co nazwa firmy.
    enum Kolumna {
        NAZWA_FIRMY, IMIE, NAZWISKO, NUMER, DATA, NETTO, VAT, BRUTTO, ZRODLO_NIP, ADRES, LICZBA_KOLUMN
    };
    int indeksKolumny(Kolumna kolumna) const { return indeksKolumnyRaportu(kolumna); }

private:
    void wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const override;
};
