// Okno ustawień exportu E06 (XML dla RaksSQL), klasa "ustaw_exp_RAKS".
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów krajowych w kolejności rodzajów, bez ukrytych MMP i MMW.
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar  (FZ)", 180},
    {"Korekty faktur zakupu - towar  (KZ)", 220},
    {"Faktury zakupu - koszty  (FZ)", 180},
    {"Korekty faktur zakupu - koszty  (KZ)", 220},
    {"Faktury sprzedaży - zafiskalizowane (do parag.)  (FVS)", 270},
    {"Korekty faktur sprzedaży - zafiskalizowanych (KS)", 310},
    {"Faktury sprzedaży - niezafiskalizowane  (FVS)", 230},
    {"Korekty faktur sprzedaży - niezafiskalizowanych  (KS)", 280},
    {"Raporty fiskalne dobowe sprzedaży  (FVS)", 220},
    {"Miesięczne zest. rap fiskalnych sprzedaży  (FVS)", 250},
    {"Miesięczne zest. korygujące. rap. fisk. o FS zafiskaliz.  (FVS)", 310},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 30, UKRYTE_PW_RW),
    poleTylkoZNIP(400),
    polePlikuMZRD(480, 50),
    polePlikuKNTR(480, 80),
    przyciskFormPlatnosci(480, 120, 180),
    poleWyboruWielowierszowe(147,
                             "Przenieś formy płatności z pliku wejściowego (wymaga zdefiniowania takich samych form "
                             "płatności w RaksSQL)",
                             480, 150, 300, 40, "wyborFORMYPLATNOSCI"),
    przyciskZamkniecia(275, 520),
};

// A single JPK_V7 field per row, at x 335 with width 100, ending at 435 before the options at x
// 480.
constexpr KolumnaOkna kolumny[] = {
    {"_JPKV7", 335, 100, STYL_POLA},
};

// With no foreign block there are only two headers, both at y 15.
constexpr NapisOkna naglowki[] = {
    {"Dokumenty do wyeksportowania:", 20, 15},
    {"Dodatkowe opcje:", 480, 15},
};
// Title one unit right of the JPK_V7 column.
constexpr NapisOkna etykiety[] = {
    {"Modyf. JPK_V7:", 336, 35},
};

// No hidden-row columns are listed. Like Optima, this window uses its own check box 147 caption
// for "wyborFORMYPLATNOSCI". &formyPlatnosciRAKS gives the button the E06 naming.
constexpr OpisOknaUstawien oknoRAKS = {
    pozycje,
    kolumny,
    {},
    460, 50, 470,
    naglowki,
    etykiety,
    &formyPlatnosciRAKS,
};

}  // namespace

// Forwards every message to the shared template instantiated for the RAKS description.
LRESULT CALLBACK obsluzOknoUstawienRAKS(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoRAKS>(okno, komunikat, wParam, lParam);
}
