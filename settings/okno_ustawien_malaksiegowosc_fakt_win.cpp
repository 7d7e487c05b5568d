// Okna ustawień exportu E08 (INI dla Małej Księgowości Rzeczpospolitej) i E10 (IMP dla Faktu), klasy
// "ustaw_exp_MALAKSIEGOWOSC" i "ustaw_exp_FAKT": jedna procedura, te same kontrolki, różny tylko tytuł.
#include "settings/okno_ustawien_win.h"

namespace {

// Wiersze rodzajów krajowych w kolejności rodzajów, bez ukrytych MMP i MMW (po jednym odstępie przed
// nawiasem, okno Ramzesa ma dwa).
constexpr WierszRodzaju krajowe[] = {
    {"Faktury zakupu - towar (FVZ)", 180},
    {"Korekty faktur zakupu - towar (FZK)", 220},
    {"Faktury zakupu - koszty (FVZ)", 180},
    {"Korekty faktur zakupu - koszty (FZK)", 220},
    {"Faktury sprzedaży - zafiskalizowane (do parag.) (FVS)", 270},
    {"Korekty faktur sprzedaży - zafiskalizowanych (FSK)", 310},
    {"Faktury sprzedaży - niezafiskalizowane (FVS)", 230},
    {"Korekty faktur sprzedaży - niezafiskalizowanych (FSK)", 280},
    {"Raporty fiskalne dobowe sprzedaży (FVS)", 220},
    {"Miesięczne zest. rap fiskalnych sprzedaży (FVS)", 250},
    {"Mies. zest. korygujące. rap. fisk. o FS zafiskaliz. (FSK)", 310},
};

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wierszeKrajowe(krajowe, 30, UKRYTE_PW_RW),
    poleTylkoZNIP(400),
    polePlikuMZRD(470, 50),
    polePlikuKNTR(470, 75),
    przyciskFormPlatnosci(470, 110, 180),
    poleFormZPliku(470, 140),
    przyciskZamkniecia(275, 520),
};

constexpr OpisOknaUstawien oknoMALAKSIEGOWOSCiFAKT = oknoJednejListy(pozycje, formyPlatnosciMALAKSIEGOWOSCiFAKT);

}  // namespace

LRESULT CALLBACK obsluzOknoUstawienMALAKSIEGOWOSCiFAKT(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoMALAKSIEGOWOSCiFAKT>(okno, komunikat, wParam, lParam);
}
