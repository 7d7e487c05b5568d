// Okno ustawień exportu E04 (XML dla enova365), klasa "ustaw_exp_ENOVA": same pola wyboru.
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wiersz("FVZT", "Faktury zakupu - towar", 180, 50),
    wiersz("KFVZT", "Korekty fakturr zakupu - towar", 220, 75),
    wiersz("FVZK", "Faktura zakupu - koszty", 180, 100),
    wiersz("KFVZK", "Korekty faktury zakupu - koszty", 220, 125),
    wiersz("FVSF", "Faktury sprzedaży - zafiskalizowane (do parag.)", 250, 150),
    wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskalizowanych (do parag.)", 285, 175),
    wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane", 210, 200),
    wiersz("KFVSN", "Korekty faktury sprzedaży - niezafiskalizowanych", 250, 225),
    wiersz("MMP", "PW - przyjęcie wewnętrzne ", 160, 290),
    wiersz("MMW", "RW - rozchód wewnętrzny ", 160, 320),
    wiersz("RDF", "Raporty fiskalne dobowe sprzedaży", 190, 250),
    wiersz("SMRDF", "Miesięczne zest. raportów fisk. sprzedaży", 280, 275),
    wiersz("MZKRFoFVS", "Miesięczne zest. korygujące rap. fisk. o FS zafiskal.", 280, 300),
    poleWyboru(141, "Faktury sprzed. zafiskalizowane - tylko zawierające NIP", 20, 325, 280, "FVSF_tylkoNIP"),
    wiersz("FVSWALOPL", "Faktury sprzedaży zagraniczne opodat. w PL", 275, 380),
    wiersz("KFVSWALOPL", "Korekty faktur sprzed. zagr. opodat. w PL", 275, 405),
    wiersz("FVSWALNP", "Faktury sprzedaży zagraniczne - stawka NP", 275, 430),
    wiersz("KFVSWALNP", "Korekty faktur sprzedaży zagr. - stawka NP", 275, 455),
    wiersz("FVSWALZEROP", "Faktury sprzedaży zagraniczne - stawka 0%", 275, 480),
    wiersz("KFVSWALZEROP", "Korekty faktur sprzedaży zagr. - stawka 0%", 275, 505),
    wiersz("FVZWAL", "Faktury zakupu zagraniczne", 275, 530),
    wiersz("KFVZWAL", "Korekty faktur zakupu zagranicznych", 275, 555),
    poleWyboru(142, "Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD", 350, 50, 300, "eksportujMZRD"),
    poleWyboru(143, "Utwórz plik z danymi kontrahentów - KNTR", 350, 80, 300, "eksportujKNTR"),
    poleWyboruWielowierszowe(146,
                             "Generuj płatności (należy wyłączyć w enova365 automatyczne generowanie płatności - więcej "
                             "w instrukcji)",
                             350, 110, 300, 40, "generujPlatnosci"),
    przyciskFormPlatnosci(350, 150, 200),
    poleWyboruWielowierszowe(147, "Przenieś formy płatności z pliku wejściowego", 350, 180, 300, 20, "wyborFORMYPLATNOSCI"),
    poleWyboruWielowierszowe(160, "Automatycznie przytnij zbyt długie dane kontrahentów", 350, 210, 300, 20,
                             "wyborAUTOOBETNIJDANETEKSTOWE"),
};

constexpr NapisOkna naglowki[] = {
    {"Dokumenty krajowe:", 20, 25},
    {"Dokumenty zagraniczne:", 20, 355},
    {"Dodatkowe opcje:", 350, 25},
};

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
