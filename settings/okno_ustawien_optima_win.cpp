// Okno ustawień exportu E02 (XML dla Optimy), klasa "ustaw_exp_Optima".
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów w kolejności rodzajów: krajowe bez ukrytych MMP i MMW, zagraniczne wszystkie.
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar -->", 275},
    {"Korekty faktur zakupu - towar -->", 275},
    {"Faktury zakupu - koszty -->", 275},
    {"Korekty faktur zakupu - koszty -->", 275},
    {"Faktury sprzedaży - zafiskalizowane -->", 275},
    {"Korekty faktur sprzedaży - zafiskalizowanych -->", 275},
    {"Faktury sprzedaży - niezafiskalizowane -->", 275},
    {"Korekty faktur sprzedaży - niezafiskalizowanych -->", 275},
    {"Raporty fiskalne dobowe sprzedaży -->", 275},
    {"Miesięczne zest. raportów fisk. sprzedaży -->", 275},
    {"Miesięczne. zest. koryg. rap. fisk. o FVS zafisk. -->", 275},
};
// Here PW and RW get their own labels, widths and y positions (290 and 320), placing them above
// the foreign header at y 355. The other windows use the shared UKRYTE_PW_RW constants instead.
constexpr WierszUkryty ukryte[] = {
    {"PW - przyjęcie wewnętrzne -->", 275, 290},
    {"RW - rozchód wewnętrzny -->", 275, 320},
};
// Ten foreign rows, all width 275, laid out by wierszeZagraniczne from y 380 under the key
// "FVSWALOPL".
constexpr WierszRodzaju zagraniczne[] = {
    {"Faktury sprzedaży zagraniczne opodat. w PL -->", 275},
    {"Korekty faktur sprzed. zagr. opodat. w PL -->", 275},
    {"Faktury sprzedaży zagraniczne - stawka NP -->", 275},
    {"Korekty faktur sprzedaży zagr. - stawka NP -->", 275},
    {"Faktury sprzedaży zagraniczne - stawka 0% -->", 275},
    {"Korekty faktur sprzedaży zagr. - stawka 0% -->", 275},
    {"Faktury sprzedaży zagraniczne - opod zagr. -->", 275},
    {"Korekty faktur sprzedaży zagr. - opod zagr. -->", 275},
    {"Faktury zakupu zagraniczne -->", 275},
    {"Korekty faktur zakupu zagranicznych -->", 275},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 25, ukryte),
    poleWyboru(141, "Faktury sprzed. zafiskalizowane - tylko z NIP", 20, 325, 280, "FVSF_tylkoNIP"),
    wierszeZagraniczne("FVSWALOPL", zagraniczne, 380),
    poleEdycji(860, 50, 100, "bazaZrodlowa"),
    poleEdycji(860, 80, 100, "bazaDocelowa"),
    polePlikuMZRD(780, 130),
    polePlikuKNTR(780, 160),
    przyciskFormPlatnosci(780, 200, 200),
    poleWyboruWielowierszowe(147,
                             "Przenieś formy płatności z pliku wejściowego (wymagane skonfigurowanie takich samych form "
                             "płatności w Optimie)",
                             780, 230, 300, 40, "wyborFORMYPLATNOSCI"),
};

// Three fields per visible row: category 300–450, register 452–602 and JPK_V7 604–704. All end
// before the options at x 780.
constexpr KolumnaOkna kolumny[] = {
    {"_kategoria", 300, 150, STYL_POLA},
    {"_rejestr", 452, 150, STYL_POLA},
    {"_JPKV7", 604, 100, STYL_POLA},
};
// Hidden rows carry category and register but no JPK_V7 field.
constexpr KolumnaOkna kolumnyUkryte[] = {
    {"_kategoria", 300, 150, STYL_POLA_UKRYTEGO},
    {"_rejestr", 452, 150, STYL_POLA_UKRYTEGO},
};

// The options header at y 15 sits above the first option control at y 50.
constexpr NapisOkna naglowki[] = {
    {"Dokumenty krajowe do wyeksportowania:", 20, 25},
    {"Dokumenty zagraniczne do wyeksportowania:", 20, 355},
    {"Dodatkowe opcje:", 780, 15},
};
// Database labels at x 780, y 55 and 85, sit left of the edit fields at x 860, y 50 and 80. Column
// titles are one unit right of their columns.
constexpr NapisOkna etykiety[] = {
    {"Baza źródłowa:", 780, 55},
    {"Baza docelowa:", 780, 85},
    {"Kategoria:", 300, 30},
    {"Rejestr:", 453, 30},
    {"Modyf. JPK_V7:", 605, 30},
};

// Ties the arrays together. Instead of poleFormZPliku, this window uses its own multi-line check
// box 147 for the key "wyborFORMYPLATNOSCI". &formyPlatnosciOptima gives the payment-forms button
// the E02 naming.
constexpr OpisOknaUstawien oknoOptima = {
    pozycje,
    kolumny,
    kolumnyUkryte,
    740, 50, 625,
    naglowki,
    etykiety,
    &formyPlatnosciOptima,
};

}  // namespace

// Forwards every message to the shared template instantiated for the Optima description.
LRESULT CALLBACK obsluzOknoUstawienOptima(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoOptima>(okno, komunikat, wParam, lParam);
}
