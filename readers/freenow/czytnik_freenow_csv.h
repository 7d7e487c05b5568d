// Czytnik raportu CSV FreeNow ("I18"): każdy wiersz danych to krajowa faktura sprzedaży "FVSF".
#pragma once

#include <string>
#include <vector>

#include "model/dokument.h"

class PolaWiersza;

class CzytnikFreeNowCsv {
public:
    CzytnikFreeNowCsv();
    ~CzytnikFreeNowCsv();
    CzytnikFreeNowCsv(const CzytnikFreeNowCsv&) = delete;
    CzytnikFreeNowCsv& operator=(const CzytnikFreeNowCsv&) = delete;

    // 0 wczytany, 1 błąd już pokazany, 2 nie wybrano pliku.
    int wczytajPlik();
    // Wiersze do wczytaneDokumenty, proponowana nazwa, podsumowanie; wynik bez znaczenia (0).
    int przetworzPlik();
    Dokument odczytajDokument(const std::string& wiersz) const;

    // Kolumny w kolejności indeksów; NIP bierze się z tej samej komórki co nazwa firmy.
    enum Kolumna {
        NAZWA_FIRMY, IMIE, NAZWISKO, NUMER, DATA, NETTO, VAT, BRUTTO, ZRODLO_NIP, ADRES, LICZBA_KOLUMN
    };
    int indeksKolumny(Kolumna kolumna) const { return indeksyKolumn[kolumna]; }

private:
    // Wypełnia świeży (domyślny) dokument polami wiersza.
    void odczytajDokument(const PolaWiersza& pola, Dokument& d) const;

    unsigned char status = 0;
    std::string tekst;
    bool separatorPrzecinek = false;
    std::vector<int> indeksyKolumn;
};
