// Okno ustawień exportu E03 (XML dla WAPRO Kaper i Fakir), klasa "ustaw_exp_WAPRO".
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr auto pozycje = tabelaPozycji(
    {
        wiersz("FVZT", "Faktury zakupu - towar  (FZ)", 180, 50),
        wiersz("KFVZT", "Korekty faktur zakupu - towar  (FZk)", 220, 75),
        wiersz("FVZK", "Faktury zakupu - koszty  (FZ)", 250, 100),
        wiersz("KFVZK", "Korekty faktur zakupu - koszty  (FZk)", 250, 125),
        wiersz("FVSF", "Faktury sprzedaży - zafiskal. (do parag.)  (FV)", 250, 150),
        wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskal. (do parag)  (FVk)", 300, 175),
        wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane  (FV)", 250, 200),
        wiersz("KFVSN", "Korekty faktur sprzedaży - niezafiskalizowanych  (FVk)", 300, 225),
        WIERSZ_PW,
        WIERSZ_RW,
        wiersz("RDF", "Raporty fiskalne dobowe sprzedaży  (PR)", 250, 250),
        wiersz("SMRDF", "Miesięczne zest. raportów fiskalnych sprzedaży  (PR)", 300, 275),
        wiersz("MZKRFoFVS", "Miesięczne zest. korygujące rap. fisk. o FV zafisk.  (PRk)", 300, 300),
        poleTylkoZNIP(325),
    },
    WIERSZE_SPRZEDAZY_ZAGRANICZNEJ,
    {
        wiersz("FVSWALOBCA", "Faktury sprzedaży zagraniczne - opod. zagr.", 275, 530),
        wiersz("KFVSWALOBCA", "Korekty faktur sprzedaży zagr. - opod. zagr.", 275, 555),
        wiersz("FVZWAL", "Faktury zakupu zagraniczne", 275, 580),
        wiersz("KFVZWAL", "Korekty faktur zakupu zagranicznych", 275, 605),
        polePlikuMZRD(450, 50),
        polePlikuKNTR(450, 80),
        przyciskFormPlatnosci(450, 120, 200),
        poleFormZPliku(450, 150),
    });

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
