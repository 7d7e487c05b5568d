// Czytnik listy faktur Ubera ("I15"): każdy wiersz to krajowa sprzedaż zafiskalizowana, płatna gotówką,
// z kwotami w koszyku stawki VAT wiersza.
#pragma once

#include "readers/wspolne/czytnik_raportu_csv.h"

class CzytnikUberCsv final : public CzytnikRaportuCsv {
public:
    CzytnikUberCsv();

    // Kolumny w kolejności indeksów; komórka nagłówka należy do pierwszej, której nazwę zawiera.
    enum Kolumna {
        IMIE, NAZWISKO, NAZWA_FIRMY, NUMER, DATA, NETTO, STAWKA, VAT, BRUTTO, NIP, ADRES1, ADRES2, KOD_POCZTOWY,
        MIASTO, KRAJ, LICZBA_KOLUMN
    };
    int indeksKolumny(Kolumna kolumna) const { return indeksKolumnyRaportu(kolumna); }

private:
    void wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const override;
};
