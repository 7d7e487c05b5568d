// Okno ustawień exportu E09 (XML dla SuperKsięgi Podatkowej), klasa "ustaw_exp_SUPERKSIEGA": symbol konta
// każdego rodzaju krajowego, bez form płatności.
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów krajowych w kolejności rodzajów, bez ukrytych MMP i MMW.
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar (FZ) -->", 180},
    {"Korekty faktur zakupu - towar (KFZ) -->", 220},
    {"Faktury zakupu - koszty (FZ) -->", 180},
    {"Korekty faktur zakupu - koszty (KFZ) -->", 220},
    {"Faktury sprzedaży - zafiskalizowane (do par.) (FS) -->", 270},
    {"Korekty faktury sprzedaży - zafiskaliz. (do par.) (KFS) -->", 290},
    {"Faktury sprzedaży - niezafiskalizowane (FS) -->", 250},
    {"Korekty faktur sprzedaży - niezafiskalizowanych (KFS) -->", 290},
    {"Raporty fiskalne dobowe sprzedaży (PA) -->", 250},
    {"Miesięczne zestawienie. raportów fiskalnych sprzed. (PA) -->", 300},
    {"Mies. zest. korygujące. rap. fisk. o FVS zafiskal. (PA) -->", 285},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 30, UKRYTE_PW_RW_ZE_STRZALKA),
    poleTylkoZNIP(400),
    poleWyboru(142, "Utwórz plik Miesięczne Zest. Raporów Dobowych - MZRD.csv", 620, 50, 320, "eksportujMZRD"),
    poleWyboru(143, "Utwórz plik z danymi kontrahentów - KNTR.csv", 620, 80, 300, "eksportujKNTR"),
    przyciskZamkniecia(375, 520),
};

// The "_kategoria" field here is labelled "Symbol konta:" and drawn with a border. JPK_V7 ends at
// x 590, left of the options at x 620.
constexpr KolumnaOkna kolumny[] = {
    {"_kategoria", 330, 150, STYL_POLA | WS_BORDER},
    {"_JPKV7", 490, 100, STYL_POLA},
};
// Hidden rows keep only the bordered account-symbol field, in the hidden style.
constexpr KolumnaOkna kolumnyUkryte[] = {
    {"_kategoria", 330, 150, STYL_POLA_UKRYTEGO | WS_BORDER},
};

// Two headers, both at y 15: one over the rows and one over the options at x 620.
constexpr NapisOkna naglowki[] = {
    {"Dokumenty do wyeksportowania:", 20, 15},
    {"Dodatkowe opcje:", 620, 15},
};
// Column titles sit over the account-symbol and JPK_V7 fields at x 330 and 490.
constexpr NapisOkna etykiety[] = {
    {"Symbol konta:", 330, 35},
    {"Modyf. JPK_V7:", 490, 35},
};

// nullptr in the payment-forms slot. pozycje has no payment-forms button, so no naming rules are
// needed.
constexpr OpisOknaUstawien oknoSUPERKSIEGA = {
    pozycje,
    kolumny,
    kolumnyUkryte,
    600, 50, 470,
    naglowki,
    etykiety,
    nullptr,
};

}  // namespace

// Forwards every message to the shared template instantiated for the SuperKsięga description.
LRESULT CALLBACK obsluzOknoUstawienSUPERKSIEGA(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoSUPERKSIEGA>(okno, komunikat, wParam, lParam);
}
