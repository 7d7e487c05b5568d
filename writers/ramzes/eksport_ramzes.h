// Eksport E07: plik XML programu Ramzes w Windows-1250. Pod "<BAZA>" element knt_Kontrahenci każdego
// różnego kontrahenta, nagłówek dok_Nagdok każdego dokumentu i dekrety dod_Dekrety każdej stawki z kwotą;
// dokumenty wskazują kontrahentów numerem kontrahenta, dekrety dokumenty numerem dokumentu.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ustawienia;
class c4_Exp_Ust_RAMZES;
class StrumienWyjsciowy;

class EksportRAMZES {
public:
    // Całe generowanie: przygotowanie danych, kontrahenci, nagłówki, dekrety, zamknięcie pliku.
    explicit EksportRAMZES(const c4_Exp_Ust_RAMZES& ustawienia);
    EksportRAMZES(const EksportRAMZES&) = delete;
    EksportRAMZES& operator=(const EksportRAMZES&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Wiersz tabeli eksportów okna głównego: ustawienia muszą być klasy c4_Exp_Ust_RAMZES.
    static bool generuj(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik = nullptr);

    // Kod formy płatności (dok_DokFoz) dokumentu; zwykle 2 (przelew).
    static int kodFormyPlatnosci(const Dokument& d, bool formaZPliku);

    static const WariantEksportu wariant;

    PrzygotowanieEksportu dane;  // wybraneDokumenty[0], mapaKontrahentow, zbiorKontrahentow, plik

private:
    // Element kontrahenta ze zbioru różnych kontrahentów (";;" + pola 2..12); zwraca 0.
    static int zapiszKontrahentaRAMZES(StrumienWyjsciowy& plik, const std::string& kontrahent);
    // Dekret stawki dokumentu zebrany przy nagłówku: drugi przebieg czyta zwartą tablicę, nie dokumenty.
    struct Dekret {
        unsigned dokument;
        unsigned stawka;
        double netto, brutto, vat;
    };
    // Nagłówek dokumentu; dodaje 1 do licznikDokumentow przed zapisem, dekrety dokumentu dopisuje do dekrety;
    // zwraca 0.
    int zapiszNaglowekDokumentuRAMZES(const Dokument& d, StrumienWyjsciowy& plik);
    // Część nagłówka od "</dok_DataZap>" do końca (opis, typ, forma płatności, MPP, dok_JPK) do ogonNaglowka:
    // zależy tylko od rodzaju, kodu formy i oznaczeń, które kolejne dokumenty zwykle powtarzają.
    void zlozOgonNaglowka(const char* opis, const char* typ);
    void zapiszDekretRAMZES(const Dekret& dekret, StrumienWyjsciowy& plik) const;

    const bool formaZPliku;  // kod formy płatności z formy przeniesionej z pliku (ustawienie "1")
    unsigned licznikDokumentow = 0;
    std::vector<Dekret> dekrety;
    // Koniec dekretu każdej stawki od "</dod_PozVat>" (stawka i zamknięcia), złożony raz.
    std::array<GotowyTekst, 8> konceDekretow;
    // dok_JPK (już po zamianach XML) i MPP ostatniego tekstu oznaczeń: kolejne dokumenty mają zwykle te same.
    std::string ostatnieOznaczenia;
    GotowyTekst ostatnieJpk;
    bool jestOstatnieJpk = false, ostatnieMpp = false;
    // Kod formy płatności ostatniej formy i stanu zapłaty.
    std::string ostatniaForma;
    bool jestOstatniaForma = false, ostatnioZaplacony = false;
    int ostatniKodFormy = 0;
    // Ogon nagłówka złożony dla tych tekstów rodzaju i kodu formy (null: do złożenia po zmianie oznaczeń).
    GotowyTekst ogonNaglowka;
    const char* opisOgona = nullptr;
    const char* typOgona = nullptr;
    int kodOgona = 0;
    // Początek nagłówka do otwarcia dok_DokId z wierszem dok_KntId (numer po zamianach XML) pod kluczem
    // kontrahenta dokumentu, złożony raz: klucz wskazuje zawsze ten sam wiersz mapy kontrahentów, która podczas
    // zapisu się nie zmienia, a klucze leżą w dokumentach list, które żyją do końca zapisu.
    std::unordered_map<KluczZeSkrotem, GotowyTekst, KluczZeSkrotem::Skrot> wierszeKntId;
    bool zapisano = false;
};
