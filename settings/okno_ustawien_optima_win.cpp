// Okno ustawień exportu E02 (XML dla Optimy), klasa "ustaw_exp_Optima".
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wiersz("FVZT", "Faktury zakupu - towar -->", 275, 50),
    wiersz("KFVZT", "Korekty faktur zakupu - towar -->", 275, 75),
    wiersz("FVZK", "Faktury zakupu - koszty -->", 275, 100),
    wiersz("KFVZK", "Korekty faktur zakupu - koszty -->", 275, 125),
    wiersz("FVSF", "Faktury sprzedaży - zafiskalizowane -->", 275, 150),
    wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskalizowanych -->", 275, 175),
    wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane -->", 275, 200),
    wiersz("KFVSN", "Korekty faktur sprzedaży - niezafiskalizowanych -->", 275, 225),
    wiersz("MMP", "PW - przyjęcie wewnętrzne -->", 275, 290),
    wiersz("MMW", "RW - rozchód wewnętrzny -->", 275, 320),
    wiersz("RDF", "Raporty fiskalne dobowe sprzedaży -->", 275, 250),
    wiersz("SMRDF", "Miesięczne zest. raportów fisk. sprzedaży -->", 275, 275),
    wiersz("MZKRFoFVS", "Miesięczne. zest. koryg. rap. fisk. o FVS zafisk. -->", 275, 300),
    poleWyboru(141, "Faktury sprzed. zafiskalizowane - tylko z NIP", 20, 325, 280, "FVSF_tylkoNIP"),
    wiersz("FVSWALOPL", "Faktury sprzedaży zagraniczne opodat. w PL -->", 275, 380),
    wiersz("KFVSWALOPL", "Korekty faktur sprzed. zagr. opodat. w PL -->", 275, 405),
    wiersz("FVSWALNP", "Faktury sprzedaży zagraniczne - stawka NP -->", 275, 430),
    wiersz("KFVSWALNP", "Korekty faktur sprzedaży zagr. - stawka NP -->", 275, 455),
    wiersz("FVSWALZEROP", "Faktury sprzedaży zagraniczne - stawka 0% -->", 275, 480),
    wiersz("KFVSWALZEROP", "Korekty faktur sprzedaży zagr. - stawka 0% -->", 275, 505),
    wiersz("FVSWALOBCA", "Faktury sprzedaży zagraniczne - opod zagr. -->", 275, 530),
    wiersz("KFVSWALOBCA", "Korekty faktur sprzedaży zagr. - opod zagr. -->", 275, 555),
    wiersz("FVZWAL", "Faktury zakupu zagraniczne -->", 275, 580),
    wiersz("KFVZWAL", "Korekty faktur zakupu zagranicznych -->", 275, 605),
    poleEdycji(860, 50, 100, "bazaZrodlowa"),
    poleEdycji(860, 80, 100, "bazaDocelowa"),
    polePlikuMZRD(780, 130),
    polePlikuKNTR(780, 160),
    przyciskFormPlatnosci(780, 200, 200),
    poleWyboruWielowierszowe(147,
                             "Przenieś formy płatności z pliku wejściowego (wymagane skonfigurowanie takich samych form "
                             "płatności w Optimie)",
                             780, 230, 300, 40, "wyborFORMYPLATNOSCI"),
};

constexpr KolumnaOkna kolumny[] = {
    {"_kategoria", 300, 150, STYL_POLA},
    {"_rejestr", 452, 150, STYL_POLA},
    {"_JPKV7", 604, 100, STYL_POLA},
};
constexpr KolumnaOkna kolumnyUkryte[] = {
    {"_kategoria", 300, 150, STYL_POLA_UKRYTEGO},
    {"_rejestr", 452, 150, STYL_POLA_UKRYTEGO},
};

constexpr NapisOkna naglowki[] = {
    {"Dokumenty krajowe do wyeksportowania:", 20, 25},
    {"Dokumenty zagraniczne do wyeksportowania:", 20, 355},
    {"Dodatkowe opcje:", 780, 15},
};
constexpr NapisOkna etykiety[] = {
    {"Baza źródłowa:", 780, 55},
    {"Baza docelowa:", 780, 85},
    {"Kategoria:", 300, 30},
    {"Rejestr:", 453, 30},
    {"Modyf. JPK_V7:", 605, 30},
};

constexpr OpisOknaUstawien oknoOptima = {
    pozycje,
    kolumny,
    kolumnyUkryte,
    740, 50, 625,
    naglowki,
    etykiety,
    &formyPlatnosciOptima,
};

}  // namespace

LRESULT CALLBACK obsluzOknoUstawienOptima(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoOptima>(okno, komunikat, wParam, lParam);
}
