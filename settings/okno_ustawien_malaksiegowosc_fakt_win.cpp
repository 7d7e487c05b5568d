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
    wiersz("MMP", "PW - przyjęcie wewnętrzne ", 160, 290),
    wiersz("MMW", "RW - rozchód wewnętrzny ", 160, 320),
    wiersz("RDF", "Raporty fiskalne dobowe sprzedaży (FVS)", 220, 290),
    wiersz("SMRDF", "Miesięczne zest. rap fiskalnych sprzedaży (FVS)", 250, 320),
    wiersz("MZKRFoFVS", "Mies. zest. korygujące. rap. fisk. o FS zafiskaliz. (FSK)", 310, 350),
    poleWyboru(141, "Faktury sprzed. zafiskalizowane - tylko zawierające NIP", 20, 400, 280, "FVSF_tylkoNIP"),
    poleWyboru(142, "Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD", 470, 50, 300, "eksportujMZRD"),
    poleWyboru(143, "Utwórz plik z danymi kontrahentów - KNTR", 470, 75, 300, "eksportujKNTR"),
    przyciskFormPlatnosci(470, 110, 180),
    poleWyboruWielowierszowe(147, "Przenieś formy płatności z pliku wejściowego", 470, 140, 300, 20, "wyborFORMYPLATNOSCI"),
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

constexpr OpisOknaUstawien oknoMALAKSIEGOWOSCiFAKT = {
    pozycje,
    kolumny,
    {},
    440, 50, 470,
    naglowki,
    etykiety,
    &formyPlatnosciMALAKSIEGOWOSCiFAKT,
};

}  // namespace

LRESULT CALLBACK obsluzOknoUstawienMALAKSIEGOWOSCiFAKT(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoMALAKSIEGOWOSCiFAKT>(okno, komunikat, wParam, lParam);
}
