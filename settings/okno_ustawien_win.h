// Rama wspólna okien ustawień exportu (okno na format wyjściowy). Każde okno to jedna tabela kontrolek w kolejności
// tworzenia (listy wierszy rodzajów dokumentów, tekst i szerokość na wiersz, oraz pojedyncze kontrolki),
// kolumny pól wiersza, malowane napisy i okno form płatności; jedna procedura (OknoUstawien::obsluz) robi
// z tego okno. Rolą kontrolki jest
// klucz ustawienia, które pokazuje: wiązanie z ustawieniami daje tabela ustawień klasy.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/formy_platnosci.h"
#include "settings/klasy_ustawien.h"
#include "settings/rodzaje_dokumentow.h"
#include "settings/uchwyty_kontrolek_ustawien.h"

// Style kontrolek okien ustawień. Żadna kontrolka nie ma WS_TABSTOP.
inline constexpr DWORD STYL_POLA_WYBORU = WS_CHILD | WS_VISIBLE | BS_CHECKBOX;
inline constexpr DWORD STYL_POLA_WYBORU_UKRYTEGO = WS_CHILD | BS_CHECKBOX;
inline constexpr DWORD STYL_POLA_WYBORU_WIELOWIERSZOWEGO = STYL_POLA_WYBORU | BS_MULTILINE;
inline constexpr DWORD STYL_POLA = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
inline constexpr DWORD STYL_POLA_UKRYTEGO = WS_CHILD | ES_AUTOHSCROLL;
inline constexpr DWORD STYL_POLA_WIELOLINIOWEGO =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN;
inline constexpr DWORD STYL_PRZYCISKU = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;

inline constexpr int ID_ZAMKNIJ_OKNO_USTAWIEN = 145;
inline constexpr int ID_FORMY_PLATNOSCI = 149;

// Kontrolka: wszystko, czego trzeba do CreateWindowEx.
struct KontrolkaOkna {
    const char* klasa;
    DWORD stylRozszerzony;
    DWORD styl;
    const char* tekst;
    int id;
    int x, y, szerokosc, wysokosc;
};

// Wiersz rodzaju dokumentu: pole wyboru decyzji (id z numeru rodzaju) na x 20, wysokie na 20, o tym
// tekście i szerokości, po nim pola kolumn okna na jego wysokości.
struct WierszRodzaju {
    const char* tekst;
    int szerokosc;
};

// Wiersz ukryty (MMP, MMW): pole wyboru bez WS_VISIBLE na własnej wysokości i pola kolumn ukrytych.
struct WierszUkryty {
    const char* tekst;
    int szerokosc;
    int y;
};

// Wiersze kolejnych rodzajów od numeru `pierwszy`: widoczne jeden pod drugim od y co `odstep`; MMP i MMW,
// przez które lista przechodzi, z `ukryte` i bez miejsca w kolumnie.
struct ListaWierszy {
    std::size_t pierwszy;
    std::span<const WierszRodzaju> wiersze;
    int y, odstep;
    const WierszUkryty* ukryte;  // MMP i MMW
};

// Pozycja tabeli okna: pojedyncza kontrolka albo lista wierszy rodzajów (niepusta `wiersze`).
struct PozycjaOkna {
    KontrolkaOkna kontrolka;
    const char* rola;  // klucz ustawienia albo rola przycisku; nullptr: bez roli
    ListaWierszy wiersze;
};

// Wiersze 13 rodzajów krajowych: 11 widocznych od y 50 co `odstep` i ukryte MMP i MMW (tworzone po KFVSN).
// Lista innej długości się nie skompiluje.
consteval PozycjaOkna wierszeKrajowe(std::span<const WierszRodzaju> widoczne, int odstep,
                                     const WierszUkryty (&ukryte)[2]) {
    if (widoczne.size() != PIERWSZY_ZAGRANICZNY - std::size(ukryte))
        throw std::invalid_argument("wiersze krajowe to 11 widocznych rodzajów");
    return {{}, nullptr, {0, widoczne, 50, odstep, ukryte}};
}
// Wiersze kolejnych rodzajów zagranicznych od rodzaju `pierwszy`, od y co 25. Nieznany kod albo wiersze
// poza rodzajami zagranicznymi się nie skompilują.
consteval PozycjaOkna wierszeZagraniczne(const char* pierwszy, std::span<const WierszRodzaju> wiersze, int y) {
    const std::size_t rodzaj = numerRodzaju(pierwszy);
    if (rodzaj < PIERWSZY_ZAGRANICZNY || rodzaj + wiersze.size() > std::size(RODZAJE_DOKUMENTOW))
        throw std::invalid_argument("wiersze poza rodzajami zagranicznymi");
    return {{}, nullptr, {rodzaj, wiersze, y, 25, nullptr}};
}
constexpr PozycjaOkna poleWyboru(int id, const char* tekst, int x, int y, int szerokosc, const char* rola) {
    return {{"BUTTON", 0, STYL_POLA_WYBORU, tekst, id, x, y, szerokosc, 20}, rola, {}};
}
constexpr PozycjaOkna poleWyboruWielowierszowe(int id, const char* tekst, int x, int y, int szerokosc,
                                               int wysokosc, const char* rola) {
    return {{"BUTTON", 0, STYL_POLA_WYBORU_WIELOWIERSZOWEGO, tekst, id, x, y, szerokosc, wysokosc}, rola, {}};
}
constexpr PozycjaOkna poleEdycji(int x, int y, int szerokosc, const char* rola) {
    return {{"EDIT", WS_EX_CLIENTEDGE, STYL_POLA, "", 0, x, y, szerokosc, 20}, rola, {}};
}
constexpr PozycjaOkna przyciskFormPlatnosci(int x, int y, int szerokosc) {
    return {{"BUTTON", 0, STYL_PRZYCISKU, "Formy płatności w pliku wejściowym", ID_FORMY_PLATNOSCI, x, y, szerokosc, 25},
            ROLA_PRZYCISKU_FORM_PLATNOSCI,
            {}};
}
constexpr PozycjaOkna przyciskZamkniecia(int x, int y) {
    return {{"BUTTON", 0, STYL_PRZYCISKU | WS_BORDER, "ZAMKNIJ OKNO USTAWIEŃ", ID_ZAMKNIJ_OKNO_USTAWIEN, x, y, 250, 25},
            ROLA_PRZYCISKU_ZAMKNIECIA,
            {}};
}

// Pole edycji w wierszu rodzaju: rola "<rodzaj><przyrostek>", na wysokości wiersza, wysokie na 20.
struct KolumnaOkna {
    const char* przyrostek;  // "_kategoria", "_JPKV7", ...
    int x;
    int szerokosc;
    DWORD styl;
};

struct NapisOkna {
    const char* tekst;
    int x, y;
};

// Pozycje i wiersze z tym samym tekstem i rozmiarem w kilku oknach.
inline constexpr WierszUkryty UKRYTE_PW_RW[] = {
    {"PW - przyjęcie wewnętrzne ", 160, 290},
    {"RW - rozchód wewnętrzny ", 160, 320},
};
inline constexpr WierszUkryty UKRYTE_PW_RW_ZE_STRZALKA[] = {
    {"PW - przyjęcie wewnętrzne -->", 160, 290},
    {"RW - rozchód wewnętrzny -->", 160, 320},
};
constexpr PozycjaOkna poleTylkoZNIP(int y) {
    return poleWyboru(141, "Faktury sprzed. zafiskalizowane - tylko zawierające NIP", 20, y, 280, "FVSF_tylkoNIP");
}
constexpr PozycjaOkna polePlikuMZRD(int x, int y) {
    return poleWyboru(142, "Utwórz plik Miesięczne Zest. Rap. Dobowych - MZRD", x, y, 300, "eksportujMZRD");
}
constexpr PozycjaOkna polePlikuKNTR(int x, int y) {
    return poleWyboru(143, "Utwórz plik z danymi kontrahentów - KNTR", x, y, 300, "eksportujKNTR");
}
constexpr PozycjaOkna poleFormZPliku(int x, int y) {
    return poleWyboruWielowierszowe(147, "Przenieś formy płatności z pliku wejściowego", x, y, 300, 20,
                                    "wyborFORMYPLATNOSCI");
}
// Sprzedaż zagraniczna opodatkowana w PL, ze stawką NP i 0%, od FVSWALOPL (okna enova365 i WAPRO).
inline constexpr WierszRodzaju WIERSZE_SPRZEDAZY_ZAGRANICZNEJ[] = {
    {"Faktury sprzedaży zagraniczne opodat. w PL", 275},
    {"Korekty faktur sprzed. zagr. opodat. w PL", 275},
    {"Faktury sprzedaży zagraniczne - stawka NP", 275},
    {"Korekty faktur sprzedaży zagr. - stawka NP", 275},
    {"Faktury sprzedaży zagraniczne - stawka 0%", 275},
    {"Korekty faktur sprzedaży zagr. - stawka 0%", 275},
};
// Zakup zagraniczny od FVZWAL (okna enova365 i WAPRO).
inline constexpr WierszRodzaju WIERSZE_ZAKUPU_ZAGRANICZNEGO[] = {
    {"Faktury zakupu zagraniczne", 275},
    {"Korekty faktur zakupu zagranicznych", 275},
};

// Kolumna pól JPK_V7 z etykietą nad nią w oknach z jedną kolumną pól od x 310.
inline constexpr KolumnaOkna KOLUMNA_JPKV7[] = {{"_JPKV7", 310, 100, STYL_POLA}};
inline constexpr NapisOkna ETYKIETA_JPKV7[] = {{"Modyf. JPK_V7:", 311, 35}};

// Nagłówki okna z dokumentami krajowymi i zagranicznymi; xOpcji: kolumna dodatkowych opcji.
consteval std::array<NapisOkna, 3> naglowkiKrajowychIZagranicznych(int xOpcji) {
    return {{{"Dokumenty krajowe:", 20, 25}, {"Dokumenty zagraniczne:", 20, 355}, {"Dodatkowe opcje:", xOpcji, 25}}};
}

struct OpisOknaUstawien {
    std::span<const PozycjaOkna> pozycje;
    std::span<const KolumnaOkna> kolumny;         // pola wierszy widocznych
    std::span<const KolumnaOkna> kolumnyUkryte;   // pola wierszy MMP i MMW
    int xSeparatora, goraSeparatora, dolSeparatora;  // sześć pionowych linii od xSeparatora
    std::span<const NapisOkna> naglowki;          // Arial 10 pt pogrubiony
    std::span<const NapisOkna> etykiety;          // Arial 8 pt kursywa
    const OknoFormPlatnosci* formyPlatnosci;      // nullptr: okno bez przycisku 149
};

// Okno jednej listy dokumentów z kolumną JPK_V7, opcjami od x 470 i rowkiem od x 440 (Ramzes, Mała Księgowość
// i Fakt); okna różnią się pozycjami (tekstami wierszy, położeniem opcji) i oknem form płatności.
inline constexpr NapisOkna NAGLOWKI_JEDNEJ_LISTY[] = {
    {"Dokumenty do wyeksportowania:", 20, 15},
    {"Dodatkowe opcje:", 470, 15},
};
constexpr OpisOknaUstawien oknoJednejListy(std::span<const PozycjaOkna> pozycje,
                                           const OknoFormPlatnosci& formyPlatnosci) {
    return {pozycje, KOLUMNA_JPKV7, {}, 440, 50, 470, NAGLOWKI_JEDNEJ_LISTY, ETYKIETA_JPKV7, &formyPlatnosci};
}

// Kontrolka gotowa do utworzenia, z rolą.
struct KontrolkaOknaUstawien {
    KontrolkaOkna kontrolka;
    std::string rola;
};

class OknoUstawien {
public:
    explicit OknoUstawien(const OpisOknaUstawien& opis);

    LRESULT obsluz(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) const;

    const std::vector<KontrolkaOknaUstawien>& kontrolki() const { return lista; }

private:
    void dodajWiersze(const ListaWierszy& wiersze);
    void dodajWiersz(std::size_t rodzaj, const char* tekst, int szerokosc, int y);
    void utworzKontrolki(HWND okno) const;
    void rysuj(HWND okno) const;
    void zamknij(HWND okno) const;
    bool czyPoleWyboru(int id) const { return polaWyboru.count(id) != 0; }

    OpisOknaUstawien opis;
    std::vector<KontrolkaOknaUstawien> lista;
    std::set<int> polaWyboru;  // id pól wyboru okna (ukrytych też): przełącza je procedura okna
};

// Wspólne wejście procedur okien ustawień: okno zbudowane z opisu przy pierwszym komunikacie; żaden
// wyjątek nie wychodzi z procedury.
template <const OpisOknaUstawien& opis>
LRESULT obsluzOknoUstawien(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    try {
        static const OknoUstawien oknoUstawien(opis);
        return oknoUstawien.obsluz(okno, komunikat, wParam, lParam);
    } catch (...) {
        return DefWindowProcA(okno, komunikat, wParam, lParam);
    }
}

// Tworzy okno ustawień klasy (właścicielem okno główne) i je pokazuje; wstawiane do otworzOknoUstawien.
platforma::Uchwyt utworzOknoUstawien(const OpisKlasyUstawien& klasa);

// Procedury klas okien ustawień, rejestrowane przy starcie programu (każda w pliku swojego okna).
LRESULT CALLBACK obsluzOknoUstawienInsertEPP(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoUstawienOptima(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoUstawienWAPRO(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoUstawienENOVA(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoUstawienSYMFONIAFK(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoUstawienRAKS(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoUstawienRAMZES(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoUstawienMALAKSIEGOWOSCiFAKT(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoUstawienSUPERKSIEGA(HWND, UINT, WPARAM, LPARAM);
