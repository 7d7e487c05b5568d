// Eksport E01: plik EDI++ (wersja 1.09, Windows-1250, ".epp") dla Rewizora i Rachmistrza. Sekcja [INFO],
// sekcja każdego zapisanego dokumentu listy krajowej (faktury i raporty dobowe), potem listy walutowej,
// i pięć sekcji zamykających: KONTRAHENCI, DATYZAKONCZENIA, DOKUMENTYFISKALNEVAT, WYMAGALNOSCMPP,
// DOKUMENTYZNACZNIKIJPKVAT. Tekst w cudzysłowie ma cudzysłów podwojony (jak go czyta odbiorca pliku).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ustawienia;
class c4_Exp_Ust_InsertEPP;
class StrumienWyjsciowy;

class EksportInsertEPP {
public:
    // Całe generowanie: przygotowanie, [INFO], dokumenty, sekcje zamykające, MZRD i KNTR, zamknięcie pliku.
    explicit EksportInsertEPP(const c4_Exp_Ust_InsertEPP& ustawienia);
    EksportInsertEPP(const EksportInsertEPP&) = delete;
    EksportInsertEPP& operator=(const EksportInsertEPP&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Wiersz tabeli eksportów okna głównego: ustawienia muszą być klasy c4_Exp_Ust_InsertEPP.
    static bool generuj(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik = nullptr);

    static const WariantEksportu wariant;
    static constexpr int LISTA_KRAJOWA = 0;   // rodzaje krajowe, RDF, SMRDF, MZKRFoFVS
    static constexpr int LISTA_WALUTOWA = 1;  // FVSWALOPL..KFVZWAL

    const ListaWyboru& dokumentyKrajowe() const { return dane.wybraneDokumenty[LISTA_KRAJOWA]; }
    const ListaWyboru& dokumentyWalutowe() const { return dane.wybraneDokumenty[LISTA_WALUTOWA]; }

    PrzygotowanieEksportu dane;

    std::uint32_t licznikDokumentowZakupu = 0;  // w całym pliku: lista krajowa, potem walutowa
    std::string numerBiezacy;                   // numerDok zapisywanego dokumentu, do 30 znaków
    std::vector<std::string> wierszeDatZakonczenia;
    std::vector<std::string> wierszeDokumentowFiskalnych;
    std::vector<std::string> wierszeWymagalnosciMpp;
    std::vector<std::string> wierszeZnacznikowJpk;
    std::set<std::string> wierszeKontrahentowEpp;  // sekcja KONTRAHENCI i plik KNTR, w porządku bajtów

private:
    int zapiszNaglowekInfoInsertEPP(StrumienWyjsciowy& plik);
    int zapiszDokumentKrajowyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik,
                                       std::set<std::string>& wierszeKontrahentow);
    int zapiszDokumentWalutowyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik,
                                        std::set<std::string>& wierszeKontrahentow);
    int zapiszRaportFiskalnyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik);
    void zapiszSekcjeZamykajace(StrumienWyjsciowy& plik);
    void zapiszPlikiPomocnicze() const;

    // Faktura krajowa albo walutowa: jedna procedura, różnice według walutowy.
    int zapiszFaktureInsertEPP(const Dokument& d, bool walutowy, StrumienWyjsciowy& plik,
                               std::set<std::string>& wierszeKontrahentow);
    // Cztery wiersze sekcji zamykających dokumentu (raport: bez WYMAGALNOSCMPP i bez znaczników).
    void dodajWierszeZamykajace(const Dokument& d, const std::string& identyfikator, bool fiskalny, bool raport);
    const std::string& kategoria(const std::string& rodzaj);
    // Zamiany krajów raz na różny tekst (dokumenty powtarzają kilka krajów).
    const std::string& kodZNazwyKraju(const std::string& nazwa);  // nazwaKrajuNaKod
    const std::string& nazwaZKoduKraju(const std::string& kod);   // kodKrajuNaNazwe
    std::string nazwaKrajuEpp(const std::string& kraj);
    std::string kodKrajuEpp(const std::string& kraj);
    bool krajUE(const std::string& kraj);                         // czyKrajUE
    const std::string* kodDokumentu(const std::string& rodzaj) const;

    const c4_Exp_Ust_InsertEPP& ustawienia;
    std::map<std::string, const std::string*, std::less<>> kategorie;  // rodzaj -> <K>_kategoria
    std::map<std::string, std::string, std::less<>> kodyKrajow;
    std::map<std::string, std::string, std::less<>> nazwyKrajow;
    // Wiersz kontrahenta z nazwą kraju uciętą do 20 znaków -> kod kraju całej nazwy (sekcja KONTRAHENCI).
    std::map<std::string, std::string, std::less<>> kodyKrajowUcietych;
    // Końcówka wiersza znaczników JPK (",0,1,...,typ") ostatniego tekstu oznaczeń: kolejne dokumenty mają
    // zwykle te same oznaczenia, a końcówka to ponad trzydzieści przeszukań tekstu.
    std::string ostatnieOznaczenia, ostatniaKoncowkaZnacznikow;
    std::string buforWiersza;  // wiersze nagłówka i stawek faktury: jeden przydział na cały plik
    bool jestOstatniaKoncowka = false;
    bool zapisano = false;
};
