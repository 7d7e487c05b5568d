// Okno ustawień exportu E01 (EDI++ dla Rewizora i Rachmistrza), klasa "ustaw_exp_InsertEPP".
#include "settings/okno_ustawien_win.h"

namespace {

// Kontrolki w kolejności tworzenia.
constexpr PozycjaOkna pozycje[] = {
    wiersz("FVZT", "Faktury zakupu - towar (FZ) -->", 180, 50),
    wiersz("KFVZT", "Korekty faktur zakupu - towar (KFZ) -->", 220, 75),
    wiersz("FVZK", "Faktury zakupu - koszty (FZ) -->", 180, 100),
    wiersz("KFVZK", "Korekty faktur zakupu - koszty (KFZ) -->", 220, 125),
    wiersz("FVSF", "Faktury sprzedaży - zafiskalizowane (do par.) (FS) -->", 270, 150),
    wiersz("KFVSF", "Korekty faktur sprzedaży - zafiskaliz. (do par.) (KFS) -->", 290, 175),
    wiersz("FVSN", "Faktury sprzedaży - niezafiskalizowane (FS) -->", 250, 200),
    wiersz("KFVSN", "Korekty faktur sprzedaży - niezafiskalizowanych (KFS) -->", 290, 225),
    wiersz("MMP", "PW - przyjęcie wewnętrzne -->", 160, 290),
    wiersz("MMW", "RW - rozchód wewnętrzny -->", 160, 320),
    wiersz("RDF", "Raporty fiskalne dobowe sprzedaży (RF) -->", 250, 250),
    wiersz("SMRDF", "Miesięczne zestawienie raportów fiskalnych sprzed. (RF) -->", 300, 275),
    wiersz("MZKRFoFVS", "Mies. zest. korygujące. rap. fisk. o FVS zafiskal. (RF) -->", 285, 300),
    poleWyboru(141, "FS i KFS zafiskalizowane - tylko zawierające NIP", 20, 325, 260, "FVSF_tylkoNIP"),
    wiersz("FVSWALOPL", "Faktury sprzedaży zagraniczne opodat. w PL (FS) -->", 275, 380),
    wiersz("KFVSWALOPL", "Korekty faktur sprzed. zagr. opodat. w PL (KFS) -->", 275, 405),
    wiersz("FVSWALNP", "Faktury sprzedaży zagraniczne - stawka NP (FS) -->", 275, 430),
    wiersz("KFVSWALNP", "Korekty faktur sprzedaży zagr. - stawka NP (KFS) -->", 275, 455),
    wiersz("FVSWALZEROP", "Faktury sprzedaży zagraniczne - stawka 0% (FS) -->", 275, 480),
    wiersz("KFVSWALZEROP", "Korekty faktur sprzedaży zagr. - stawka 0% (KFS) -->", 275, 505),
    wiersz("FVSWALOBCA", "Faktury sprzedaży zagraniczne - popod. zagr. (FS) -->", 275, 530),
    wiersz("KFVSWALOBCA", "Korekty faktur sprzedaży zagr. - opod. zagr. (KFS) -->", 275, 555),
    wiersz("FVZWAL", "Faktury zakupu zagraniczne (FZ) -->", 275, 580),
    wiersz("KFVZWAL", "Korekty faktur zakupu zagranicznych (KFZ) -->", 275, 605),
    poleWyboru(142, "Utwórz plik Miesięczne Zest. Raporów Dobowych - MZRD.csv", 650, 50, 320, "eksportujMZRD"),
    poleWyboru(143, "Utwórz plik z danymi kontrahentów - KNTR.csv", 650, 80, 300, "eksportujKNTR"),
    przyciskFormPlatnosci(650, 120, 200),
    poleFormZPliku(650, 150),
};

constexpr KolumnaOkna kolumny[] = {
    {"_kategoria", 330, 150, STYL_POLA},
    {"_JPKV7", 490, 100, STYL_POLA},
};
constexpr KolumnaOkna kolumnyUkryte[] = {
    {"_kategoria", 330, 150, STYL_POLA_UKRYTEGO | WS_BORDER},
};

constexpr NapisOkna naglowki[] = {
    {"Dokumenty krajowe do wyeksportowania:", 20, 25},
    {"Dokumenty zagraniczne do wyeksportowania:", 20, 355},
    {"Dodatkowe opcje:", 650, 25},
};
constexpr NapisOkna etykiety[] = {
    {"Kategoria:", 331, 35},
    {"Modyf. JPK_V7:", 491, 35},
};

constexpr OpisOknaUstawien oknoInsertEPP = {
    pozycje,
    kolumny,
    kolumnyUkryte,
    620, 50, 625,
    naglowki,
    etykiety,
    &formyPlatnosciInsertEPP,
};

}  // namespace

LRESULT CALLBACK obsluzOknoUstawienInsertEPP(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoUstawien<oknoInsertEPP>(okno, komunikat, wParam, lParam);
}
