// Czytnik listy faktur sprzedaży Transsped ("I17"): każdy rekord to faktura dla płatnika, w złotych albo
// w walucie (kwoty w obu); bajty pliku są tekstem Windows-1250, a pliku z BOM na początku albo zapisanego
// w poprawnym UTF-8 z literami spoza ASCII tekstem UTF-8.
#pragma once

#include "readers/wspolne/czytnik_raportu_csv.h"
#include "model/lista_dokumentow.h"

class CzytnikTransspedCsv final : public CzytnikRaportuCsv {
public:
    CzytnikTransspedCsv();

    // Kolumny w kolejności indeksów (i komunikatów o brakach).
    enum Kolumna {
        PLATNIK_NAZWA, PLATNIK_ADRES, PLATNIK_KOD, PLATNIK_MIASTO, PLATNIK_NIP, PLATNIK_KRAJ, NR,
        DATA_WYSTAWIENIA, TERMIN_ZAPLATY, DATA_SPRZEDAZY, WALUTA, KURS_WYCENY, UNIJNA,
        PODSTAWA_ZW_WALUTA, PODSTAWA_NP_WALUTA, PODSTAWA_0_WALUTA, PODSTAWA_3_WALUTA, PODSTAWA_7_WALUTA,
        PODSTAWA_22_WALUTA, NETTO_WALUTA, NETTO_WALUTA_LISTA, VAT_WALUTA, VAT_WALUTA_LISTA, VAT3_WALUTA,
        VAT7_WALUTA, VAT22_WALUTA, BRUTTO_WALUTA, BRUTTO_WALUTA_LISTA, BRUTTO_WALUTA_ZAOKRAGLENIE,
        BRUTTO_WALUTA_LISTA_ZAOKRAGLENIE, PODSTAWA_ZW_PLN, PODSTAWA_NP_PLN, PODSTAWA_0_PLN, PODSTAWA_3_PLN,
        PODSTAWA_7_PLN, PODSTAWA_22_PLN, NETTO_PLN, NETTO_PLN_LISTA, VAT_PLN, VAT_PLN_LISTA, VAT3_PLN, VAT7_PLN,
        VAT22_PLN, BRUTTO_PLN, BRUTTO_PLN_LISTA, NETTO_EUR, NETTO_EUR_LISTA, VAT_EUR, VAT_EUR_LISTA, BRUTTO_EUR,
        BRUTTO_EUR_LISTA, ZAPLACONO_WALUTA, DO_ZAPLATY_WALUTA, LICZBA_KOLUMN
    };
    int indeksKolumny(Kolumna kolumna) const { return indeksKolumnyRaportu(kolumna); }
    // Nazwa kolumny w nagłówku pliku.
    static const char* nazwaKolumny(Kolumna kolumna);

private:
    void wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const override;
    void przygotujTekstWierszy(std::string& tekst) const override;
    bool poWierszu(Dokument& rekord, ListaDokumentow& lista, std::size_t pierwszy) override;
};
