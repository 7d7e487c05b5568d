// Eksport E10: plik ".imp" programu Fakt. Sekcja "[faktura]" dla dokumentu sprzedaży, "[faktura_zak]"
// dla zakupu; za nią sekcja pozycji na każdą niezerową stawkę spośród zapisywanych, numerowane od 1,
// i pusty wiersz na końcu.
#pragma once

#include <string>

#include "model/dokument.h"
#include "model/zwarty_dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/literal.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ust_FAKT;
class StrumienWyjsciowy;

class EksportFAKT : public GenerowanieEksportu<EksportFAKT, c4_Exp_Ust_FAKT> {
public:
    // Całe generowanie: przygotowanie danych, dokumenty, zamknięcie pliku.
    explicit EksportFAKT(const c4_Exp_Ust_FAKT& ustawienia, std::string_view nazwaPliku = {});
    EksportFAKT(const EksportFAKT&) = delete;
    EksportFAKT& operator=(const EksportFAKT&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Sekcje dokumentów listy eksportu w jednym zapisie do pliku. Kolejne dokumenty mają zwykle tę samą formę
    // płatności i te same oznaczenia: wiersze od nich zależne liczone raz dla ostatnich, w pamięciach tego
    // zapisu (dwa zapisy ich nie dzielą).
    class ZapisDokumentow {
    public:
        // stawkiWPliku (gdy podane) dostaje wiersze stawek każdego dokumentu; dokument podaje mu zapisujący.
        explicit ZapisDokumentow(StrumienWyjsciowy& plik, StawkiWPliku* stawkiWPliku = nullptr)
            : plikZapisu(plik), stawkiWPliku(stawkiWPliku) {}

        // Sekcje jednego dokumentu (dokument tylko czytany, kodyJpk: oznaczenia JPK_V7 wpisu listy); zwracają 0.
        int zapiszFaktureSprzedazyFAKT(ZwartyDokument d, std::string_view kodyJpk);
        int zapiszFaktureZakupuFAKT(ZwartyDokument d, std::string_view kodyJpk);

    private:
        struct Grupa;  // różnice sekcji sprzedaży i zakupu
        static const Grupa sprzedaz, zakup;

        int zapiszFakture(const Grupa& grupa, ZwartyDokument d, std::string_view kodyJpk);

        StrumienWyjsciowy& plikZapisu;
        StawkiWPliku* stawkiWPliku;
        PamiecOstatniego<Literal> typPlatnosciOstatniej;
        PamiecOstatniego<GotowyTekst> oznaczeniaJpkOstatnie;
    };

    static const WariantEksportu wariant;

    PrzygotowanieEksportu dane;  // wybraneDokumenty()[0], mapaKontrahentow, plik

private:
    bool zapisano = false;
};
