// Eksport E07: plik XML programu Ramzes w Windows-1250. Pod "<BAZA>" element knt_Kontrahenci każdego
// różnego kontrahenta, nagłówek dok_Nagdok każdego dokumentu i dekrety dod_Dekrety każdej stawki z kwotą;
// dokumenty wskazują kontrahentów numerem kontrahenta, dekrety dokumenty numerem dokumentu.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "model/dokument.h"
#include "model/zwarty_dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ust_RAMZES;
class StrumienWyjsciowy;

class EksportRAMZES : public GenerowanieEksportu<EksportRAMZES, c4_Exp_Ust_RAMZES> {
public:
    // Całe generowanie: przygotowanie danych, kontrahenci, nagłówki, dekrety, zamknięcie pliku.
    explicit EksportRAMZES(const c4_Exp_Ust_RAMZES& ustawienia, std::string_view nazwaPliku = {});
    EksportRAMZES(const EksportRAMZES&) = delete;
    EksportRAMZES& operator=(const EksportRAMZES&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Kod formy płatności (dok_DokFoz) dokumentu; zwykle 2 (przelew).
    static int kodFormyPlatnosci(ZwartyDokument d, bool formaZPliku);

    static const WariantEksportu wariant;

    PrzygotowanieEksportu dane;  // wybraneDokumenty()[0], mapaKontrahentow, zbiorKontrahentow, plik

private:
    // Element kontrahenta ze zbioru różnych kontrahentów (";;" + pola 2..12); zwraca 0.
    static int zapiszKontrahentaRAMZES(StrumienWyjsciowy& plik, const std::string& kontrahent);
    // Nagłówek dokumentu wpisu listy (z oznaczeniami JPK_V7 i wierszem kontrahenta wpisu); dodaje 1
    // do licznikDokumentow przed zapisem; zwraca 0.
    int zapiszNaglowekDokumentuRAMZES(const DokumentListy& wpis, StrumienWyjsciowy& plik);
    // Dekret stawki dokumentu: numer dokumentu, stawka (indeks w tabeli stawek) i trzy kwoty. Dekrety zbiera się
    // przy nagłówkach w zwartą tablicę, więc drugi przebieg nie czyta już dokumentów.
    struct Dekret {
        unsigned dokument;
        unsigned stawka;
        double netto, brutto, vat;
    };
    void zbierzDekrety(ZwartyDokument d);
    static void zapiszDekretRAMZES(const Dekret& dekret, StrumienWyjsciowy& plik);

    // dok_JPK (po zamianach XML) i dok_MPP z oznaczeń JPK_V7 dokumentu.
    struct OznaczeniaNaglowka {
        GotowyTekst jpk;
        bool mpp = false;
    };
    static OznaczeniaNaglowka oznaczeniaNaglowka(std::string_view kodyJPKV7);

    const bool formaZPliku;  // kod formy płatności z formy przeniesionej z pliku (ustawienie "1")
    unsigned licznikDokumentow = 0;
    std::vector<Dekret> dekrety;
    // Kolejne dokumenty mają zwykle te same oznaczenia: liczone od nowa przy innym tekście oznaczeń.
    PamiecOstatniego<OznaczeniaNaglowka> oznaczeniaOstatnie;
    // Kod formy płatności pod tekstem formy, osobno dla dokumentów zapłaconych [1] i niezapłaconych [0]: reguły
    // formy z pliku zależą od zapłaty.
    PamiecOstatniego<int> kodyFormy[2];
    // dok_KntId (numer kontrahenta po zamianach XML) pod kluczem kontrahenta dokumentu: dokumenty jednego
    // kontrahenta nie muszą stać obok siebie, a każdy szukałby numeru w wierszu od nowa.
    std::unordered_map<std::string, GotowyTekst> numeryKontrahentow;
    bool zapisano = false;
};
