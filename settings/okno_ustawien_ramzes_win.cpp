// Okno ustawień exportu E07 (XML dla Ramzesa), klasa "ustaw_exp_RAMZES".
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wiersz("FVZT", "Faktury zakupu - towar  (FVZ)", 180, 50),
    wiersz("KFVZT", "Korekty faktur zakupu - towar  (FZK)", 220, 80),
    wiersz("FVZK", "Faktury zakupu - koszty  (FVZ)", 180, 110),
    wiersz("KFVZK", "Korekty faktur zakupu - koszty  (FZK)", 220, 140),
    wiersz("FVSF", "Faktury sprzedaży - zafiskalizowane (do parag.) (FVS)", 280, 170),
    wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskalizowanych  (FSK)", 315, 200),
    wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane  (FVS)", 240, 230),
    wiersz("KFVSN", "Korekty faktur sprzedaży - niezafiskalizowanych  (FSK)", 280, 260),
    wiersz("MMP", "PW - przyjęcie wewnętrzne ", 160, 290),
    wiersz("MMW", "RW - rozchód wewnętrzny ", 160, 320),
    wiersz("RDF", "Raporty fiskalne dobowe sprzedaży  (FVS)", 220, 290),
    wiersz("SMRDF", "Miesięczne zest. rap fiskalnych sprzedaży  (FVS)", 250, 320),
    wiersz("MZKRFoFVS", "Mies. zest. korygujące. rap. fisk. o FS zafiskaliz.  (FSK)", 310, 350),
    poleWyboru(141, "Faktury sprzed. zafiskalizowane - tylko zawierające NIP", 20, 400, 280, "FVSF_tylkoNIP"),
    poleWyboru(142, "Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD", 470, 50, 300, "eksportujMZRD"),
    poleWyboru(143, "Utwórz plik z danymi kontrahentów - KNTR", 470, 80, 300, "eksportujKNTR"),
    przyciskFormPlatnosci(470, 120, 180),
    poleWyboruWielowierszowe(147, "Przenieś formy płatności z pliku wejściowego", 470, 150, 300, 20, "wyborFORMYPLATNOSCI"),
    przyciskZamkniecia(275, 520),
};

constexpr KolumnaOkna kolumny[] = {
    {"_JPKV7", 310, 100, STYL_POLA},
};

constexpr NapisOkna naglowki[] = {
    {"Dokumenty do wyeksportowania:", 20, 15},
    {"Dodatkowe opcje:", 470, 15},
};
constexpr NapisOkna etykiety[] = {
    {"Modyf. JPK_V7:", 311, 35},
};

constexpr OpisOknaUstawien oknoRAMZES = {
    pozycje,
    kolumny,
    {},
    440, 50, 470,
    naglowki,
    etykiety,
    &formyPlatnosciRAMZES,
};

}  // namespace

LRESULT CALLBACK obsluzOknoUstawienRAMZES(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoRAMZES>(okno, komunikat, wParam, lParam);
}
