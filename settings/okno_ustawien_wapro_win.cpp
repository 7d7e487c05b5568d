// Okno ustawień exportu E03 (XML dla WAPRO Kaper i Fakir), klasa "ustaw_exp_WAPRO".
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wiersz("FVZT", "Faktury zakupu - towar  (FZ)", 180, 50),
    wiersz("KFVZT", "Korekty faktur zakupu - towar  (FZk)", 220, 75),
    wiersz("FVZK", "Faktury zakupu - koszty  (FZ)", 250, 100),
    wiersz("KFVZK", "Korekty faktur zakupu - koszty  (FZk)", 250, 125),
    wiersz("FVSF", "Faktury sprzedaży - zafiskal. (do parag.)  (FV)", 250, 150),
    wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskal. (do parag)  (FVk)", 300, 175),
    wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane  (FV)", 250, 200),
    wiersz("KFVSN", "Korekty faktur sprzedaży - niezafiskalizowanych  (FVk)", 300, 225),
    wiersz("MMP", "PW - przyjęcie wewnętrzne ", 160, 290),
    wiersz("MMW", "RW - rozchód wewnętrzny ", 160, 320),
    wiersz("RDF", "Raporty fiskalne dobowe sprzedaży  (PR)", 250, 250),
    wiersz("SMRDF", "Miesięczne zest. raportów fiskalnych sprzedaży  (PR)", 300, 275),
    wiersz("MZKRFoFVS", "Miesięczne zest. korygujące rap. fisk. o FV zafisk.  (PRk)", 300, 300),
    poleWyboru(141, "Faktury sprzed. zafiskalizowane - tylko zawierające NIP", 20, 325, 280, "FVSF_tylkoNIP"),
    wiersz("FVSWALOPL", "Faktury sprzedaży zagraniczne opodat. w PL", 275, 380),
    wiersz("KFVSWALOPL", "Korekty faktur sprzed. zagr. opodat. w PL", 275, 405),
    wiersz("FVSWALNP", "Faktury sprzedaży zagraniczne - stawka NP", 275, 430),
    wiersz("KFVSWALNP", "Korekty faktur sprzedaży zagr. - stawka NP", 275, 455),
    wiersz("FVSWALZEROP", "Faktury sprzedaży zagraniczne - stawka 0%", 275, 480),
    wiersz("KFVSWALZEROP", "Korekty faktur sprzedaży zagr. - stawka 0%", 275, 505),
    wiersz("FVSWALOBCA", "Faktury sprzedaży zagraniczne - opod. zagr.", 275, 530),
    wiersz("KFVSWALOBCA", "Korekty faktur sprzedaży zagr. - opod. zagr.", 275, 555),
    wiersz("FVZWAL", "Faktury zakupu zagraniczne", 275, 580),
    wiersz("KFVZWAL", "Korekty faktur zakupu zagranicznych", 275, 605),
    poleWyboru(142, "Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD", 450, 50, 300, "eksportujMZRD"),
    poleWyboru(143, "Utwórz plik z danymi kontrahentów - KNTR", 450, 80, 300, "eksportujKNTR"),
    przyciskFormPlatnosci(450, 120, 200),
    poleWyboruWielowierszowe(147, "Przenieś formy płatności z pliku wejściowego", 450, 150, 300, 20, "wyborFORMYPLATNOSCI"),
};

constexpr KolumnaOkna kolumny[] = {
    {"_JPKV7", 310, 100, STYL_POLA},
};

constexpr NapisOkna naglowki[] = {
    {"Dokumenty krajowe:", 20, 25},
    {"Dokumenty zagraniczne:", 20, 355},
    {"Dodatkowe opcje:", 450, 25},
};
constexpr NapisOkna etykiety[] = {
    {"Modyf. JPK_V7:", 311, 35},
};

constexpr OpisOknaUstawien oknoWAPRO = {
    pozycje,
    kolumny,
    {},
    430, 50, 620,
    naglowki,
    etykiety,
    &formyPlatnosciWAPRO,
};

}  // namespace

LRESULT CALLBACK obsluzOknoUstawienWAPRO(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoWAPRO>(okno, komunikat, wParam, lParam);
}
