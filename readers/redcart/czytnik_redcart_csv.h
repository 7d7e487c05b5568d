// Czytnik raportu zamówień RedCart ("I19"): wiersze (pozycje) o tym samym numerze faktury składają się
// na jedną krajową fakturę sprzedaży zafiskalizowaną; faktury trafiają na listę w porządku numerów.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "readers/wspolne/czytnik_raportu_csv.h"

class CzytnikRedCartCsv final : public CzytnikRaportuCsv {
public:
    CzytnikRedCartCsv();

    // Kolumny w kolejności indeksów (i komunikatów o brakach).
    enum Kolumna {
        NUMER, DATA, IMIE, NAZWISKO, MIASTO, ULICA, NUMER_DOMU, KRAJ, PLATNOSC, WALUTA, NETTO, BRUTTO,
        LICZBA_KOLUMN
    };
    int indeksKolumny(Kolumna kolumna) const { return indeksKolumnyRaportu(kolumna); }

private:
    void wypelnijDokument(const PolaWiersza& pola, Dokument& d) const override;
    void poWierszu(ListaDokumentow& lista, std::size_t pierwszy) override;
    void poWierszach(ListaDokumentow& lista, std::size_t pierwszy) const override;

    std::unordered_map<std::string, std::size_t> faktury;  // numer -> miejsce faktury na liście (to wczytanie)
    // Faktura, której pozycja miała ostatnio datę (kwotę) nie do odczytania: okno już pokazane.
    struct OstatniBlad {
        bool pokazany = false;
        std::string numer;
        // Okno dla tej pozycji; gdy ma je dostać, staje się ostatnim błędem.
        bool okno(bool blad, const std::string& numerFaktury);
    };
    mutable OstatniBlad ostatniBladDaty, ostatniBladKwoty;
};
