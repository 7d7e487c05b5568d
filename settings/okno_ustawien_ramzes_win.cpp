// Okno ustawień exportu E07 (XML dla Ramzesa), klasa "ustaw_exp_RAMZES".
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów krajowych w kolejności rodzajów, bez ukrytych MMP i MMW.
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar  (FVZ)", 180},
    {"Korekty faktur zakupu - towar  (FZK)", 220},
    {"Faktury zakupu - koszty  (FVZ)", 180},
    {"Korekty faktur zakupu - koszty  (FZK)", 220},
    {"Faktury sprzedaży - zafiskalizowane (do parag.) (FVS)", 280},
    {"Korekty faktur sprzedaży - zafiskalizowanych  (FSK)", 315},
    {"Faktury sprzedaży - niezafiskalizowane  (FVS)", 240},
    {"Korekty faktur sprzedaży - niezafiskalizowanych  (FSK)", 280},
    {"Raporty fiskalne dobowe sprzedaży  (FVS)", 220},
    {"Miesięczne zest. rap fiskalnych sprzedaży  (FVS)", 250},
    {"Mies. zest. korygujące. rap. fisk. o FS zafiskaliz.  (FSK)", 310},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 30, UKRYTE_PW_RW),
    poleTylkoZNIP(400),
    polePlikuMZRD(470, 50),
    polePlikuKNTR(470, 80),
    przyciskFormPlatnosci(470, 120, 180),
    poleFormZPliku(470, 150),
    przyciskZamkniecia(275, 520),
};

// oknoJednejListy fills the rest of the description from pozycje and the E07 payment-forms window,
// the same way the E08/E10 window is built. So the two windows differ only in their controls and
// naming.
constexpr OpisOknaUstawien oknoRAMZES = oknoJednejListy(pozycje, formyPlatnosciRAMZES);

}  // namespace

// Forwards every message to the shared template instantiated for the Ramzes description.
LRESULT CALLBACK obsluzOknoUstawienRAMZES(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoRAMZES>(okno, komunikat, wParam, lParam);
}
