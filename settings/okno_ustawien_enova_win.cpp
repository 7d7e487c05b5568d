// Okno ustawień exportu E04 (XML dla enova365), klasa "ustaw_exp_ENOVA": same pola wyboru.
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów krajowych w kolejności rodzajów, bez ukrytych MMP i MMW.
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar", 180},
    {"Korekty fakturr zakupu - towar", 220},
    {"Faktura zakupu - koszty", 180},
    {"Korekty faktury zakupu - koszty", 220},
    {"Faktury sprzedaży - zafiskalizowane (do parag.)", 250},
    {"Korekty faktur sprzedaży - zafiskalizowanych (do parag.)", 285},
    {"Faktury sprzedaży - niezafiskalizowane", 210},
    {"Korekty faktury sprzedaży - niezafiskalizowanych", 250},
    {"Raporty fiskalne dobowe sprzedaży", 190},
    {"Miesięczne zest. raportów fisk. sprzedaży", 280},
    {"Miesięczne zest. korygujące rap. fisk. o FS zafiskal.", 280},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 25, UKRYTE_PW_RW),
    poleTylkoZNIP(325),
    wierszeZagraniczne("FVSWALOPL", WIERSZE_SPRZEDAZY_ZAGRANICZNEJ, 380),
    wierszeZagraniczne("FVZWAL", WIERSZE_ZAKUPU_ZAGRANICZNEGO, 530),  // bez sprzedaży opodatkowanej za granicą
    polePlikuMZRD(350, 50),
    polePlikuKNTR(350, 80),
    poleWyboruWielowierszowe(146,
                             "Generuj płatności (należy wyłączyć w enova365 automatyczne generowanie płatności - "
                             "więcej w instrukcji)",
                             350, 110, 300, 40, "generujPlatnosci"),
    przyciskFormPlatnosci(350, 150, 200),
    poleFormZPliku(350, 180),
    poleWyboruWielowierszowe(160, "Automatycznie przytnij zbyt długie dane kontrahentów", 350, 210, 300, 20,
                             "wyborAUTOOBETNIJDANETEKSTOWE"),
};

// Headers for the domestic and foreign blocks, with the options header at x 350, the same x as
// every option control in pozycje.
constexpr auto naglowki = naglowkiKrajowychIZagranicznych(350);

// Both column spans and the labels are empty, so no per-row edit fields or their titles are
// described. The window holds only check boxes. &formyPlatnosciENOVA makes the payment-forms
// button list forms under the E04 naming rules.
constexpr OpisOknaUstawien oknoENOVA = {
    pozycje,
    {},
    {},
    320, 25, 575,
    naglowki,
    {},
    &formyPlatnosciENOVA,
};

}  // namespace

// Window procedure for the class. It forwards every message to the shared template, instantiated
// with this window's constant description as its template argument.
LRESULT CALLBACK obsluzOknoUstawienENOVA(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoENOVA>(okno, komunikat, wParam, lParam);
}
