// Czytnik raportu CSV Bolt ("I16"): każdy wiersz danych to krajowa faktura sprzedaży zafiskalizowana.
#pragma once

#include <string>
#include <vector>

#include "model/dokument.h"

class PolaWiersza;

class CzytnikBoltCsv {
public:
    CzytnikBoltCsv();
    ~CzytnikBoltCsv();
    CzytnikBoltCsv(const CzytnikBoltCsv&) = delete;
    CzytnikBoltCsv& operator=(const CzytnikBoltCsv&) = delete;

    // 0 wczytany, 1 błąd już pokazany, 2 nie wybrano pliku.
    int wczytajPlik();
    // Wiersze do wczytaneDokumenty, proponowana nazwa, podsumowanie; wynik bez znaczenia (0).
    int przetworzPlik();
    Dokument odczytajDokument(const std::string& wiersz) const;

    // Kolumny w kolejności indeksów.
    enum Kolumna { ODBIORCA, NUMER, DATA, NETTO, VAT, BRUTTO, NIP, ADRES, METODA_PLATNOSCI, LICZBA_KOLUMN };
    int indeksKolumny(Kolumna kolumna) const { return indeksyKolumn[kolumna]; }
    bool czySeparatorPrzecinek() const { return separatorPrzecinek; }

private:
    // Wypełnia świeży (domyślny) dokument polami wiersza.
    void odczytajDokument(const PolaWiersza& pola, Dokument& d) const;

    unsigned char status = 0;
    std::string tekst;
    bool separatorPrzecinek = false;
    std::vector<int> indeksyKolumn;
};
