// Dokument: rekord, którym każdy dokument wczytanego rejestru wędruje od czytnika do eksportu.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "model/pola_dokumentu.h"

class Dokument {
public:
    // Pola po kolei jak na listach pól (model/pola_dokumentu.h): najpierw teksty, potem kwoty.
#define POLE_TEKSTOWE(pole, ...) std::string pole;
    POLA_TEKSTOWE_DOKUMENTU(POLE_TEKSTOWE)
#undef POLE_TEKSTOWE
#define POLE_LICZBOWE(pole, domyslna, ...) double pole = domyslna;
    POLA_LICZBOWE_DOKUMENTU(POLE_LICZBOWE)
#undef POLE_LICZBOWE

    // Scalenie: teksty i kwoty z innego, sumy zakupu dodane (role pól z listy pól).
    void scalDokument(const Dokument& inny);
    // Zestawienie: teksty z innego, daty zostają większe, kurs i stawki obce z innego, reszta kwot +/-.
    void dodajDoZestawienia(const Dokument& inny);
    void odejmijOdZestawienia(const Dokument& inny);
    // To samo co kolejne wywołania dla każdego z dokumentów po kolei, bez przepisywania tekstów, które
    // następny dokument i tak nadpisze (teksty i trzy kursy/stawki z ostatniego).
    void dodajDoZestawienia(std::span<const Dokument* const> inne);
    void odejmijOdZestawienia(std::span<const Dokument* const> inne);

private:
    void polaczZestawienie(const Dokument& inny, double znak);
    void polaczZestawienie(std::span<const Dokument* const> inne, bool dodaj);
};

// Opis pola pod jego numerem: numer, nazwa (jak w nagłówku zrzutu), pole rekordu, wartość domyślna kwoty
// (kwota równa jej bit w bit nie zajmuje miejsca w rekordzie zwartym) i rola w łączeniu dokumentów. Tabele widoczne
// przy kompilacji: pakowanie i sumy zestawienia czytają kwoty pod stałymi przesunięciami.
struct OpisPolaTekstowego {
    PoleTekstowe id;
    const char* nazwa;
    std::string Dokument::*pole;
    RolaTekstu rola;
};
struct OpisPolaLiczbowego {
    PoleLiczbowe id;
    const char* nazwa;
    double Dokument::*pole;
    double domyslna;
    RolaKwoty rola;
};
// Rola z listy pól; pole bez roli dostaje zerową (zwykły tekst, zwykła kwota).
#define OPIS_TEKSTU(pole, nazwa, ...) \
    {PoleTekstowe::pole, nazwa, &Dokument::pole, RolaTekstu{__VA_OPT__(RolaTekstu::__VA_ARGS__)}},
inline constexpr OpisPolaTekstowego polaTekstoweDokumentu[LICZBA_POL_TEKSTOWYCH] = {
    POLA_TEKSTOWE_DOKUMENTU(OPIS_TEKSTU)};
#undef OPIS_TEKSTU
#define OPIS_KWOTY(pole, domyslna, ...) \
    {PoleLiczbowe::pole, #pole, &Dokument::pole, domyslna, RolaKwoty{__VA_OPT__(RolaKwoty::__VA_ARGS__)}},
inline constexpr OpisPolaLiczbowego polaLiczboweDokumentu[LICZBA_POL_LICZBOWYCH] = {
    POLA_LICZBOWE_DOKUMENTU(OPIS_KWOTY)};
#undef OPIS_KWOTY

// Pole o numerze n stoi n miejsc za pierwszym polem swojego rodzaju, bez przerw: wskaźnik na pole (tabele
// koszyków stawek, kolumny eksportów) zamienia się w numer jego przesunięciem (ZwartyDokument). Kompilator
// sprawdza to dla każdego pola z list.
#define PRZESUNIECIE_TEKSTU(pole, ...)                                                               \
    static_assert(offsetof(Dokument, pole) ==                                                         \
                  offsetof(Dokument, rodzTrans) + numerPola(PoleTekstowe::pole) * sizeof(std::string), \
                  #pole);
POLA_TEKSTOWE_DOKUMENTU(PRZESUNIECIE_TEKSTU)
#undef PRZESUNIECIE_TEKSTU
#define PRZESUNIECIE_KWOTY(pole, ...)                                                               \
    static_assert(offsetof(Dokument, pole) ==                                                       \
                  offsetof(Dokument, kursWaluty) + numerPola(PoleLiczbowe::pole) * sizeof(double), \
                  #pole);
POLA_LICZBOWE_DOKUMENTU(PRZESUNIECIE_KWOTY)
#undef PRZESUNIECIE_KWOTY
static_assert(std::is_standard_layout_v<Dokument>, "offsetof wymaga układu standardowego");
static_assert(sizeof(Dokument) ==
              LICZBA_POL_TEKSTOWYCH * sizeof(std::string) + LICZBA_POL_LICZBOWYCH * sizeof(double));

// Rekord jak nowy (Dokument{}), ale teksty zachowują pojemność: czytnik wypełnia jeden rekord dokument po
// dokumencie i dokłada go do listy (ListaDokumentow::dodaj).
inline void wyczyscRekord(Dokument& d) {
    for (const OpisPolaTekstowego& p : polaTekstoweDokumentu) (d.*p.pole).clear();
    for (const OpisPolaLiczbowego& p : polaLiczboweDokumentu) d.*p.pole = p.domyslna;
}

Dokument utworzDokument();
Dokument kopiujDokument(const Dokument& zrodlo);


