// Eksport E02: plik XML rejestrów VAT dla Optimy, w UTF-8. Pod "<ROOT>" trzy sekcje z nagłówkiem (wersja,
// baza źródłowa i docelowa): KONTRAHENCI (każdy wiersz mapy kontrahentów), REJESTRY_ZAKUPU_VAT (zakupy krajowe,
// potem walutowe) i REJESTRY_SPRZEDAZY_VAT (sprzedaż krajowa z raportami i zestawieniami, potem walutowa).
// Teksty swobodne w sekcjach CDATA, pozostałe z zamianami znaków XML; każdy tekst z Windows-1250 bez strat.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/przygotowanie_eksportu.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

class c4_Exp_Ust_Optima;

class EksportOptima : public GenerowanieEksportu<EksportOptima, c4_Exp_Ust_Optima> {
public:
    // Całe generowanie: ustawienia rodzajów, przygotowanie danych (z NIP-em z PESEL na kopiach), KNTR i MZRD
    // z kwotami NP, trzy sekcje pliku, zamknięcie.
    explicit EksportOptima(const c4_Exp_Ust_Optima& ustawienia, std::string_view nazwaPliku = {});
    EksportOptima(const EksportOptima&) = delete;
    EksportOptima& operator=(const EksportOptima&) = delete;

    // true, gdy plik wyjściowy został utworzony i zapisany w całości.
    bool czyZapisano() const { return zapisano; }

    // Listy wyboru: zakupy, zakupy walutowe, sprzedaż (z RDF, SMRDF, MZKRFoFVS), sprzedaż walutowa.
    enum Lista { dokumentyZakupu, dokumentyZakupuWalutowe, dokumentySprzedazy, dokumentySprzedazyWalutowe };
    static const WariantEksportu wariant;

    PrzygotowanieEksportu dane;  // wybraneDokumenty (cztery listy), mapaKontrahentow (Windows-1250), plik

    // Rejestr i kategoria rodzaju z ustawień, w UTF-8; korekta: rodzaj korygujący (numer dokumentu
    // korygowanego, w zakupie także KOREKTA "Tak").
    struct UstawieniaRodzaju {
        std::string rejestr;
        std::string kategoria;
        bool korekta = false;
    };
    static constexpr std::size_t LICZBA_RODZAJOW = 21;  // rodzaje list: bez MMP i MMW

private:
    // Element KONTRAHENT z wiersza w Windows-1250 (pola przechodzą na UTF-8 przy zapisie); bez końca wiersza.
    void zapiszKontrahentaOptima(StrumienWyjsciowy& plik, const std::string& wiersz);
    void zapiszNaglowekSekcji(StrumienWyjsciowy& plik) const;
    // Dokument z oznaczeniami JPK_V7 i wierszem kontrahenta wpisu listy.
    void zapiszRejestrZakupuOptima(StrumienWyjsciowy& plik, const DokumentListy& wpis);
    void zapiszRejestrSprzedazyOptima(StrumienWyjsciowy& plik, const DokumentListy& wpis);
    // Rejestr i kategoria rodzaju dokumentu; rodzaj spoza list: puste.
    const UstawieniaRodzaju& ustawieniaRodzaju(std::string_view rodzaj);

    std::array<UstawieniaRodzaju, LICZBA_RODZAJOW> ustawieniaRodzajowUtf8;
    std::string bazaZrodlowaUtf8;
    std::string bazaDocelowaUtf8;
    // Wiersze podmiotu (TYP_PODMIOTU .. NAZWA3) i adresu wpisu złożone raz dla kontrahenta, pod kluczem
    // kontrahenta dokumentu (wiersz mapy pod kluczem nie zmienia się w czasie zapisu).
    struct WierszeKontrahenta {
        GotowyTekst podmiot, adres;
    };
    const WierszeKontrahenta& wierszeKontrahenta(const DokumentListy& wpis);
    PamiecKluczy<WierszeKontrahenta> wierszeKontrahentow;
    StrumienWyjsciowy pamiecKontrahenta;  // bez pliku: do składania wierszy
    std::string buforUtf8;  // teksty z Windows-1250 w drodze do pliku: jeden bufor na cały zapis
    // MPP i lista kodów JPK_V7 dokumentu.
    struct KodyJpk {
        bool mpp = false;
        std::vector<std::string> lista;
    };
    static KodyJpk kodyJpk(std::string_view kodyJPKV7);
    void zapiszKodyJpk(StrumienWyjsciowy& plik, std::string_view kodyJPKV7);
    // Dokumenty idą listami rodzajów: zwykle ten sam rodzaj, te same oznaczenia i kraj co poprzedni.
    PamiecOstatniego<const UstawieniaRodzaju*> ustawieniaOstatniegoRodzaju;
    PamiecOstatniego<KodyJpk> kodyJpkOstatnie;
    PamiecOstatniego<bool> krajUnii;
    bool formyPlatnosciZPliku = false;  // wyborFORMYPLATNOSCI "1"
    bool zapisano = false;
};
