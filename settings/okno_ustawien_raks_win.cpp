// Okno ustawień exportu E06 (XML dla RaksSQL), klasa "ustaw_exp_RAKS".
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wiersz("FVZT", "Faktury zakupu - towar  (FZ)", 180, 50),
    wiersz("KFVZT", "Korekty faktur zakupu - towar  (KZ)", 220, 80),
    wiersz("FVZK", "Faktury zakupu - koszty  (FZ)", 180, 110),
    wiersz("KFVZK", "Korekty faktur zakupu - koszty  (KZ)", 220, 140),
    wiersz("FVSF", "Faktury sprzedaży - zafiskalizowane (do parag.)  (FVS)", 270, 170),
    wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskalizowanych (KS)", 310, 200),
    wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane  (FVS)", 230, 230),
    wiersz("KFVSN", "Korekty faktur sprzedaży - niezafiskalizowanych  (KS)", 280, 260),
    WIERSZ_PW,
    WIERSZ_RW,
    wiersz("RDF", "Raporty fiskalne dobowe sprzedaży  (FVS)", 220, 290),
    wiersz("SMRDF", "Miesięczne zest. rap fiskalnych sprzedaży  (FVS)", 250, 320),
    wiersz("MZKRFoFVS", "Miesięczne zest. korygujące. rap. fisk. o FS zafiskaliz.  (FVS)", 310, 350),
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

constexpr KolumnaOkna kolumny[] = {
    {"_JPKV7", 335, 100, STYL_POLA},
};

constexpr NapisOkna naglowki[] = {
    {"Dokumenty do wyeksportowania:", 20, 15},
    {"Dodatkowe opcje:", 480, 15},
};
constexpr NapisOkna etykiety[] = {
    {"Modyf. JPK_V7:", 336, 35},
};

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

LRESULT CALLBACK obsluzOknoUstawienRAKS(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoRAKS>(okno, komunikat, wParam, lParam);
}
