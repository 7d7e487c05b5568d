// Okno ustawień exportu E05 (tekst księgowań dla Symfonii FK), klasa "ustaw_exp_SYMFONIAFK": wzorce WN i MA
// w polach wieloliniowych, złamania wierszy zapisywane słowem "ENTER".
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów w kolejności rodzajów: krajowe bez ukrytych MMP i MMW, zagraniczne wszystkie.
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar  (FVZ)", 250},
    {"Korekty faktur zakupu - towar  (FKZ)", 250},
    {"Faktury zakupu - koszty  (FVZ)", 250},
    {"Korekty faktur zakupu - koszty  (FKZ)", 250},
    {"Faktury sprzedaży - zafiskaliz.  (FVS)", 250},
    {"Korekty faktur sprzedaży - zafiskaliz.  (FKS)", 250},
    {"Faktury sprzedaży - niezafiskaliz.  (FVS)", 250},
    {"Korekty faktur sprzedaży - niezafiskaliz.  (FKS)", 250},
    {"Raporty fiskalne dobowe sprzedaży  (FVS)", 250},
    {"Mies. zest. raportów fiskalnych  (FVS)", 250},
    {"Mies. zest. koryg. rap. fisk. o FVS zafisk. (FKS)", 250},
};
// Ukryte wiersze na y 0, PW o szerokości 0.
constexpr WierszUkryty ukryte[] = {
    {"PW - przyjęcie wewnętrzne ", 0, 0},
    {"RW - rozchód wewnętrzny ", 250, 0},
};
constexpr WierszRodzaju zagraniczne[] = {
    {"Faktury sprzedaży zagran. opod. w PL", 250},
    {"Korekty faktur sprzed. zagran. opod. w PL", 250},
    {"Faktury sprzedaży zagran. - stawka NP", 250},
    {"Korekty faktur sprzed. zagran. - stawka NP", 250},
    {"Faktury sprzedaży zagran. - stawka 0%", 250},
    {"Korekty faktur sprzed. zagran. - stawka 0%", 250},
    {"Faktury sprzedaży zagran. - opod. zagr.", 250},
    {"Korekty faktur sprzed. zagran. - opod zagr.", 250},
    {"Faktury zakupu zagraniczne", 250},
    {"Korekty faktur zakupu zagranicznych", 250},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 25, ukryte),
    poleTylkoZNIP(325),
    wierszeZagraniczne("FVSWALOPL", zagraniczne, 380),
    poleWyboru(142, "utwórz plik MZRD", 980, 50, 150, "eksportujMZRD"),
    poleWyboru(143, "utwórz plik KNTR", 980, 80, 150, "eksportujKNTR"),
    przyciskFormPlatnosci(980, 120, 180),
    poleWyboruWielowierszowe(147, "Przenieś formy płatności z pliku wejściowego", 980, 150, 195, 40, "wyborFORMYPLATNOSCI"),
    poleWyboruWielowierszowe(148, "Generuj kod kontrahenta na podstawie NIP", 980, 190, 195, 40, "wyborKODTONIP"),
};

constexpr KolumnaOkna kolumny[] = {
    {"_opis", 270, 150, STYL_POLA},
    {"_WN", 440, 190, STYL_POLA_WIELOLINIOWEGO},
    {"_MA", 630, 190, STYL_POLA_WIELOLINIOWEGO},
    {"_JPKV7", 840, 100, STYL_POLA},
};
constexpr KolumnaOkna kolumnyUkryte[] = {
    {"_opis", 270, 150, STYL_POLA_UKRYTEGO},
    {"_WN", 440, 190, STYL_POLA_UKRYTEGO},
    {"_MA", 630, 190, STYL_POLA_UKRYTEGO},
};

constexpr NapisOkna naglowki[] = {
    {"Dokumenty krajowe:", 20, 25},
    {"Dokumenty zagraniczne:", 20, 355},
    {"Dodatkowe opcje:", 990, 15},
};
constexpr NapisOkna etykiety[] = {
    {"Opis:", 325, 35},
    {"WN:", 510, 35},
    {"MA:", 700, 35},
    {"Modyf. JPK_V7:", 850, 35},
};

constexpr OpisOknaUstawien oknoSYMFONIAFK = {
    pozycje,
    kolumny,
    kolumnyUkryte,
    960, 50, 625,
    naglowki,
    etykiety,
    &formyPlatnosciSYMFONIAFK,
};

}  // namespace

LRESULT CALLBACK obsluzOknoUstawienSYMFONIAFK(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoSYMFONIAFK>(okno, komunikat, wParam, lParam);
}
