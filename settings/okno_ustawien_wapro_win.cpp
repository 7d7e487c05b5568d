// Okno ustawień exportu E03 (XML dla WAPRO Kaper i Fakir), klasa "ustaw_exp_WAPRO".
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów krajowych w kolejności rodzajów, bez ukrytych MMP i MMW.
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar  (FZ)", 180},
    {"Korekty faktur zakupu - towar  (FZk)", 220},
    {"Faktury zakupu - koszty  (FZ)", 250},
    {"Korekty faktur zakupu - koszty  (FZk)", 250},
    {"Faktury sprzedaży - zafiskal. (do parag.)  (FV)", 250},
    {"Korekty faktur sprzedaży - zafiskal. (do parag)  (FVk)", 300},
    {"Faktury sprzedaży - niezafiskalizowane  (FV)", 250},
    {"Korekty faktur sprzedaży - niezafiskalizowanych  (FVk)", 300},
    {"Raporty fiskalne dobowe sprzedaży  (PR)", 250},
    {"Miesięczne zest. raportów fiskalnych sprzedaży  (PR)", 300},
    {"Miesięczne zest. korygujące rap. fisk. o FV zafisk.  (PRk)", 300},
};
constexpr WierszRodzaju sprzedazOpodatkowanaZaGranica[] = {
    {"Faktury sprzedaży zagraniczne - opod. zagr.", 275},
    {"Korekty faktur sprzedaży zagr. - opod. zagr.", 275},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 25, UKRYTE_PW_RW),
    poleTylkoZNIP(325),
    wierszeZagraniczne("FVSWALOPL", WIERSZE_SPRZEDAZY_ZAGRANICZNEJ, 380),
    wierszeZagraniczne("FVSWALOBCA", sprzedazOpodatkowanaZaGranica, 530),
    wierszeZagraniczne("FVZWAL", WIERSZE_ZAKUPU_ZAGRANICZNEGO, 580),
    polePlikuMZRD(450, 50),
    polePlikuKNTR(450, 80),
    przyciskFormPlatnosci(450, 120, 200),
    poleFormZPliku(450, 150),
};

constexpr auto naglowki = naglowkiKrajowychIZagranicznych(450);

constexpr OpisOknaUstawien oknoWAPRO = {
    pozycje,
    KOLUMNA_JPKV7,
    {},
    430, 50, 620,
    naglowki,
    ETYKIETA_JPKV7,
    &formyPlatnosciWAPRO,
};

}  // namespace

LRESULT CALLBACK obsluzOknoUstawienWAPRO(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoWAPRO>(okno, komunikat, wParam, lParam);
}
