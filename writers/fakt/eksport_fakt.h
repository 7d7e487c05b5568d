// Eksport E10: plik ".imp" programu Fakt. Sekcja "[faktura]" dla dokumentu sprzedaży, "[faktura_zak]"
// dla zakupu; za nią sekcja pozycji na każdą niezerową stawkę spośród zapisywanych, numerowane od 1,
// i pusty wiersz na końcu.
#pragma once

#include "model/dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ustawienia;
class c4_Exp_Ust_FAKT;
class StrumienWyjsciowy;

class EksportFAKT {
public:
    // Całe generowanie: przygotowanie danych, dokumenty, zamknięcie pliku.
    explicit EksportFAKT(const c4_Exp_Ust_FAKT& ustawienia);
    EksportFAKT(const EksportFAKT&) = delete;
    EksportFAKT& operator=(const EksportFAKT&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Wiersz tabeli eksportów okna głównego: ustawienia muszą być klasy c4_Exp_Ust_FAKT.
    static bool generuj(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik = nullptr);

    // Sekcje jednego dokumentu listy eksportu (dokument tylko czytany, kodyJpk: oznaczenia JPK_V7 wpisu
    // listy); zwracają 0.
    static int zapiszFaktureSprzedazyFAKT(const Dokument& d, const std::string& kodyJpk, StrumienWyjsciowy& plik);
    static int zapiszFaktureZakupuFAKT(const Dokument& d, const std::string& kodyJpk, StrumienWyjsciowy& plik);

    static const WariantEksportu wariant;

    PrzygotowanieEksportu dane;  // wybraneDokumenty[0], mapaKontrahentow, plik

private:
    bool zapisano = false;
};
