// Okna ustawień exportu E08 (INI dla Małej Księgowości Rzeczpospolitej) i E10 (IMP dla Faktu), klasy
// "ustaw_exp_MALAKSIEGOWOSC" i "ustaw_exp_FAKT": jedna procedura, te same kontrolki, różny tylko tytuł.
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wiersz("FVZT", "Faktury zakupu - towar (FVZ)", 180, 50),
    wiersz("KFVZT", "Korekty faktur zakupu - towar (FZK)", 220, 80),
    wiersz("FVZK", "Faktury zakupu - koszty (FVZ)", 180, 110),
    wiersz("KFVZK", "Korekty faktur zakupu - koszty (FZK)", 220, 140),
    wiersz("FVSF", "Faktury sprzedaży - zafiskalizowane (do parag.) (FVS)", 270, 170),
    wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskalizowanych (FSK)", 310, 200),
    wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane (FVS)", 230, 230),
    wiersz("KFVSN", "Korekty faktur sprzedaży - niezafiskalizowanych (FSK)", 280, 260),
    WIERSZ_PW,
    WIERSZ_RW,
    wiersz("RDF", "Raporty fiskalne dobowe sprzedaży (FVS)", 220, 290),
    wiersz("SMRDF", "Miesięczne zest. rap fiskalnych sprzedaży (FVS)", 250, 320),
    wiersz("MZKRFoFVS", "Mies. zest. korygujące. rap. fisk. o FS zafiskaliz. (FSK)", 310, 350),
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
