// Eksport E08: plik ".ini" Małej Księgowości Rzeczpospolitej. Sekcja "[Dokument N]" na każdy wybrany
// dokument (N od 1 w kolejności listy), klucze "KLUCZ=wartość", pusty wiersz po każdej sekcji.
// Teksty jak w dokumentach i wierszach kontrahentów, w Windows-1250; bajty sterujące z tekstów (CR, LF ...)
// stają się odstępem, więc żaden tekst nie zacznie nowego klucza ani sekcji.
#pragma once

#include <string>

#include "model/dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"

class c4_Exp_Ust_MALAKSIEGOWOSC;
class StrumienWyjsciowy;

class EksportMALAKSIEGOWOSC : public GenerowanieEksportu<EksportMALAKSIEGOWOSC, c4_Exp_Ust_MALAKSIEGOWOSC> {
public:
    // Całe generowanie: przygotowanie danych, sekcje dokumentów, zamknięcie pliku.
    explicit EksportMALAKSIEGOWOSC(const c4_Exp_Ust_MALAKSIEGOWOSC& ustawienia, std::string_view nazwaPliku = {});
    EksportMALAKSIEGOWOSC(const EksportMALAKSIEGOWOSC&) = delete;
    EksportMALAKSIEGOWOSC& operator=(const EksportMALAKSIEGOWOSC&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    static const WariantEksportu wariant;

    PrzygotowanieEksportu dane;  // wybraneDokumenty()[0], mapaKontrahentow, plik

private:
    // Sekcja dokumentu wpisu listy (z oznaczeniami JPK_V7 i wierszem kontrahenta wpisu); zwraca 0.
    int zapiszDokumentMALAKSIEGOWOSC(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                     const c4_Exp_Ust_MALAKSIEGOWOSC& ustawienia);

    // Wiersze zależne tylko od oznaczeń JPK: kolejne dokumenty mają zwykle te same.
    struct WierszeJpk {
        Literal typFaktury;
        GotowyTekst wierszeKodow;
    };
    const WierszeJpk& wierszeJpk(std::string_view kodyJPKV7);
    // Forma zapłaty formy płatności dokumentu (kolejne dokumenty mają zwykle tę samą).
    const std::string& formaZaplatyDokumentu(std::string_view forma, bool formaZPliku);

    // Wiersze z polami wiersza kontrahenta dokumentu (sterujące już jako odstęp) złożone raz na kontrahenta: od
    // "KONTRAHENT=" do "NUMER DOKUMENTU=" i od "KONTRAHENT-NAZWA PELNA=" do "ZAPŁACONO=". Pod kluczem kontrahenta:
    // wiersz mapy pod kluczem podczas zapisu się nie zmienia.
    struct WierszeKontrahenta {
        GotowyTekst symbol, dane;
    };
    const WierszeKontrahenta& wierszeKontrahenta(const DokumentListy& wpis);
    PamiecKluczy<WierszeKontrahenta> kontrahenci;
    // Mała Księgowość rozpoznaje kontrahenta po symbolu w "KONTRAHENT=": różni kontrahenci zapisanych
    // dokumentów o tym samym symbolu idą do ostrzeżenia.
    KluczeKontrahentow klucze{KLUCZ_KONTRAHENTA_MALAKSIEGOWOSC};

    PamiecOstatniego<WierszeJpk> wierszeOstatnichOznaczen;
    PamiecOstatniego<std::string, std::tuple<std::string, bool>> formaZaplatyOstatniej;
    unsigned licznikDokumentow = 0;
    bool zapisano = false;
};
