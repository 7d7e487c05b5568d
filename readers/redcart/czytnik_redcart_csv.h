// Czytnik raportu zamówień RedCart ("I19"): wiersze (pozycje) o tym samym numerze faktury składają się
// na jedną krajową fakturę sprzedaży zafiskalizowaną; faktury trafiają na listę w porządku numerów. Faktura,
// której któraś pozycja nie jest dokumentem, nie trafia na listę wcale (jest nazwana w podsumowaniu).
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "readers/wspolne/czytnik_raportu_csv.h"
#include "model/lista_dokumentow.h"

class CzytnikRedCartCsv final : public CzytnikRaportuCsv {
public:
    CzytnikRedCartCsv();

    // Kolumny w kolejności indeksów (i komunikatów o brakach).
    enum Kolumna {
        NUMER, DATA, IMIE, NAZWISKO, MIASTO, ULICA, NUMER_DOMU, KRAJ, PLATNOSC, WALUTA, NETTO, BRUTTO, LICZBA_KOLUMN
    };
    int indeksKolumny(Kolumna kolumna) const { return indeksKolumnyRaportu(kolumna); }

private:
    void wypelnijDokument(const PolaWiersza& pola, Dokument& d, LicznikiWczytania& liczniki) const override;
    bool poWierszu(Dokument& rekord, ListaDokumentow& lista, std::size_t pierwszy) override;
    void poWierszach(ListaDokumentow& lista, std::size_t pierwszy, LicznikiWczytania& liczniki) override;
    void poPominietymWierszu(const PolaWiersza& pola, std::ptrdiff_t roznicaPol) override;

    // Faktura, do której dołączają dalsze pozycje (zwykle kolejne wiersze pliku), jako rekord: na liście zapisana
    // dopiero, gdy pozycja trafi do innej faktury albo wczytanie się skończy (bez zapisu po każdej pozycji).
    Dokument scalana;
    std::size_t miejsceScalanej = BRAK_SCALANEJ;
    static constexpr std::size_t BRAK_SCALANEJ = static_cast<std::size_t>(-1);
    void zapiszScalana(ListaDokumentow& lista);
    std::unordered_map<std::string, std::size_t> faktury;  // numer -> miejsce faktury na liście (to wczytanie)
    // Numery faktur, których pozycja nie jest dokumentem (poPominietymWierszu): faktura bez niej miałaby
    // zaniżone sumy, więc nie wchodzi na listę. Czyszczone po wczytaniu.
    std::unordered_set<std::string> fakturyZPominietymWierszem;
    // Faktura, której pozycja miała ostatnio datę (kwotę) nie do odczytania: okno już pokazane.
    struct OstatniBlad {
        bool pokazany = false;
        std::string numer;
        // Okno dla tej pozycji; gdy ma je dostać, staje się ostatnim błędem.
        bool okno(bool blad, const std::string& numerFaktury);
    };
    mutable OstatniBlad ostatniBladDaty, ostatniBladKwoty;
};
