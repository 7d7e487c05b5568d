// Okno ustawień exportu E04 (XML dla enova365), klasa "ustaw_exp_ENOVA": same pola wyboru.
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr auto pozycje = tabelaPozycji(
    {
        wiersz("FVZT", "Faktury zakupu - towar", 180, 50),
        wiersz("KFVZT", "Korekty fakturr zakupu - towar", 220, 75),
        wiersz("FVZK", "Faktura zakupu - koszty", 180, 100),
        wiersz("KFVZK", "Korekty faktury zakupu - koszty", 220, 125),
        wiersz("FVSF", "Faktury sprzedaży - zafiskalizowane (do parag.)", 250, 150),
        wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskalizowanych (do parag.)", 285, 175),
        wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane", 210, 200),
        wiersz("KFVSN", "Korekty faktury sprzedaży - niezafiskalizowanych", 250, 225),
        WIERSZ_PW,
        WIERSZ_RW,
        wiersz("RDF", "Raporty fiskalne dobowe sprzedaży", 190, 250),
        wiersz("SMRDF", "Miesięczne zest. raportów fisk. sprzedaży", 280, 275),
        wiersz("MZKRFoFVS", "Miesięczne zest. korygujące rap. fisk. o FS zafiskal.", 280, 300),
        poleTylkoZNIP(325),
    },
    WIERSZE_SPRZEDAZY_ZAGRANICZNEJ,
    {
        wiersz("FVZWAL", "Faktury zakupu zagraniczne", 275, 530),
        wiersz("KFVZWAL", "Korekty faktur zakupu zagranicznych", 275, 555),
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
    });

constexpr auto naglowki = naglowkiKrajowychIZagranicznych(350);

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

LRESULT CALLBACK obsluzOknoUstawienENOVA(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoENOVA>(okno, komunikat, wParam, lParam);
}
