// Dokument rejestru w postaci zwartej: wskazanie (8 bajtów) na niezmienny zapis w arenie listy. Zapis:
// maska kwot (16 B), kwoty różne bit w bit od domyślnych, końce 25 tekstów (po 1, 2, 4 albo 8 B, według
// długości wszystkich tekstów) i bajty tekstów jeden za drugim. Pola czyta się po nazwie (d.numerDok(),
// d.netto23()) albo po numerze (d.tekst(PoleTekstowe::numerDok)); zmienia się je na rekordzie Dokument
// (rozpakuj, zmiana, ponowne spakowanie). Kopie wskazania nic nie kosztują.
#pragma once

#include <cstddef>
#include <string_view>

#include "model/pola_dokumentu.h"

class ArenaRejestru;

class ZwartyDokument {
public:
    // Dokument domyślny (jak utworzDokument): puste teksty, kursWaluty 1.0, reszta kwot 0.0.
    ZwartyDokument();

    // Zapis dokumentu w arenie; wskazanie ważne, dopóki arena nie zostanie wyczyszczona ani zniszczona.
    // std::bad_alloc, gdy zabraknie pamięci.
    static ZwartyDokument spakuj(const Dokument& d, ArenaRejestru& arena);

    // Numer spoza listy pól daje tekst pusty i kwotę 0.0.
    std::string_view tekst(PoleTekstowe pole) const;
    double kwota(PoleLiczbowe pole) const;

    // Wszystkie pola do rekordu (teksty zachowują pojemność celu).
    void rozpakuj(Dokument& cel) const;
    Dokument rozpakowany() const;

    // Bajty zapisu w arenie (bez wyrównania do 8).
    std::size_t rozmiarZapisu() const;

#define ODCZYT_TEKSTU(pole, nazwa) \
    std::string_view pole() const { return tekst(PoleTekstowe::pole); }
    POLA_TEKSTOWE_DOKUMENTU(ODCZYT_TEKSTU)
#undef ODCZYT_TEKSTU
#define ODCZYT_KWOTY(pole, domyslna) \
    double pole() const { return kwota(PoleLiczbowe::pole); }
    POLA_LICZBOWE_DOKUMENTU(ODCZYT_KWOTY)
#undef ODCZYT_KWOTY

private:
    explicit ZwartyDokument(const char* zapis) : zapis(zapis) {}
    const char* zapis;
};
