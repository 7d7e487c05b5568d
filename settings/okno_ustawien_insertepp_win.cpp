// Okno ustawień exportu E01 (EDI++ dla Rewizora i Rachmistrza), klasa "ustaw_exp_InsertEPP".
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów w kolejności rodzajów: krajowe bez ukrytych MMP i MMW, zagraniczne wszystkie.
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar (FZ) -->", 180},
    {"Korekty faktur zakupu - towar (KFZ) -->", 220},
    {"Faktury zakupu - koszty (FZ) -->", 180},
    {"Korekty faktur zakupu - koszty (KFZ) -->", 220},
    {"Faktury sprzedaży - zafiskalizowane (do par.) (FS) -->", 270},
    {"Korekty faktur sprzedaży - zafiskaliz. (do par.) (KFS) -->", 290},
    {"Faktury sprzedaży - niezafiskalizowane (FS) -->", 250},
    {"Korekty faktur sprzedaży - niezafiskalizowanych (KFS) -->", 290},
    {"Raporty fiskalne dobowe sprzedaży (RF) -->", 250},
    {"Miesięczne zestawienie raportów fiskalnych sprzed. (RF) -->", 300},
    {"Mies. zest. korygujące. rap. fisk. o FVS zafiskal. (RF) -->", 285},
};
// All ten foreign rows use width 275. They are passed to wierszeZagraniczne with the key
// "FVSWALOPL", starting at y 380.
constexpr WierszRodzaju zagraniczne[] = {
    {"Faktury sprzedaży zagraniczne opodat. w PL (FS) -->", 275},
    {"Korekty faktur sprzed. zagr. opodat. w PL (KFS) -->", 275},
    {"Faktury sprzedaży zagraniczne - stawka NP (FS) -->", 275},
    {"Korekty faktur sprzedaży zagr. - stawka NP (KFS) -->", 275},
    {"Faktury sprzedaży zagraniczne - stawka 0% (FS) -->", 275},
    {"Korekty faktur sprzedaży zagr. - stawka 0% (KFS) -->", 275},
    {"Faktury sprzedaży zagraniczne - popod. zagr. (FS) -->", 275},
    {"Korekty faktur sprzedaży zagr. - opod. zagr. (KFS) -->", 275},
    {"Faktury zakupu zagraniczne (FZ) -->", 275},
    {"Korekty faktur zakupu zagranicznych (KFZ) -->", 275},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 25, UKRYTE_PW_RW_ZE_STRZALKA),
    poleWyboru(141, "FS i KFS zafiskalizowane - tylko zawierające NIP", 20, 325, 260, "FVSF_tylkoNIP"),
    wierszeZagraniczne("FVSWALOPL", zagraniczne, 380),
    poleWyboru(142, "Utwórz plik Miesięczne Zest. Raporów Dobowych - MZRD.csv", 650, 50, 320, "eksportujMZRD"),
    poleWyboru(143, "Utwórz plik z danymi kontrahentów - KNTR.csv", 650, 80, 300, "eksportujKNTR"),
    przyciskFormPlatnosci(650, 120, 200),
    poleFormZPliku(650, 150),
};

// Per-row fields of visible rows: category at x 330, width 150 (to 480), and the JPK_V7 modifier
// at x 490, width 100 (to 590). Both stay left of the options at x 650.
constexpr KolumnaOkna kolumny[] = {
    {"_kategoria", 330, 150, STYL_POLA},
    {"_JPKV7", 490, 100, STYL_POLA},
};
// Hidden rows get only a category field, drawn in the hidden style with a border.
constexpr KolumnaOkna kolumnyUkryte[] = {
    {"_kategoria", 330, 150, STYL_POLA_UKRYTEGO | WS_BORDER},
};

// The foreign header at y 355 sits just above the foreign rows that begin at y 380.
constexpr NapisOkna naglowki[] = {
    {"Dokumenty krajowe do wyeksportowania:", 20, 25},
    {"Dokumenty zagraniczne do wyeksportowania:", 20, 355},
    {"Dodatkowe opcje:", 650, 25},
};
// Column titles placed one unit right of the columns they name (331 and 491 versus 330 and 490).
constexpr NapisOkna etykiety[] = {
    {"Kategoria:", 331, 35},
    {"Modyf. JPK_V7:", 491, 35},
};

// Binds the arrays into one description. &formyPlatnosciInsertEPP makes the payment-forms button
// name forms by the E01 rules.
constexpr OpisOknaUstawien oknoInsertEPP = {
    pozycje,
    kolumny,
    kolumnyUkryte,
    620, 50, 625,
    naglowki,
    etykiety,
    &formyPlatnosciInsertEPP,
};

}  // namespace

// Forwards every message to the shared template instantiated for this description.
LRESULT CALLBACK obsluzOknoUstawienInsertEPP(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoInsertEPP>(okno, komunikat, wParam, lParam);
}
