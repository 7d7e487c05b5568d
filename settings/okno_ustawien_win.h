// Rama wspólna dziesięciu okien ustawień exportu. Każde okno to jedna tabela kontrolek w kolejności
// tworzenia (wiersze rodzajów dokumentów i pojedyncze kontrolki), kolumny pól wiersza, malowane napisy
// i okno form płatności; jedna procedura (OknoUstawien::obsluz) robi z tego okno. Rolą kontrolki jest
// klucz ustawienia, które pokazuje: wiązanie z ustawieniami daje tabela ustawień klasy.
#pragma once

#include <windows.h>

#include <set>
#include <span>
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

// Pozycja tabeli okna: wiersz rodzaju dokumentu albo pojedyncza kontrolka.
struct PozycjaOkna {
    // Wiersz: numer rodzaju w RODZAJE_DOKUMENTOW; pole wyboru decyzji (id z numeru rodzaju) na x 20,
    // wysokie na 20, po nim pola kolumn okna. MMP i MMW są wierszami ukrytymi. -1: pojedyncza kontrolka.
    int rodzaj;
    KontrolkaOkna kontrolka;  // wiersz: tylko tekst, położenie i rozmiar pola wyboru
    const char* rola;         // klucz ustawienia albo rola przycisku; nullptr: bez roli
};

// Nieznany kod rodzaju się nie skompiluje.
consteval PozycjaOkna wiersz(const char* rodzaj, const char* tekst, int szerokosc, int y) {
    return {static_cast<int>(numerRodzaju(rodzaj)), {"BUTTON", 0, 0, tekst, 0, 20, y, szerokosc, 20}, nullptr};
}
constexpr PozycjaOkna poleWyboru(int id, const char* tekst, int x, int y, int szerokosc, const char* rola) {
    return {-1, {"BUTTON", 0, STYL_POLA_WYBORU, tekst, id, x, y, szerokosc, 20}, rola};
}
constexpr PozycjaOkna poleWyboruWielowierszowe(int id, const char* tekst, int x, int y, int szerokosc,
                                               int wysokosc, const char* rola) {
    return {-1, {"BUTTON", 0, STYL_POLA_WYBORU_WIELOWIERSZOWEGO, tekst, id, x, y, szerokosc, wysokosc}, rola};
}
constexpr PozycjaOkna poleEdycji(int x, int y, int szerokosc, const char* rola) {
    return {-1, {"EDIT", WS_EX_CLIENTEDGE, STYL_POLA, "", 0, x, y, szerokosc, 20}, rola};
}
constexpr PozycjaOkna przyciskFormPlatnosci(int x, int y, int szerokosc) {
    return {-1,
            {"BUTTON", 0, STYL_PRZYCISKU, "Formy płatności w pliku wejściowym", ID_FORMY_PLATNOSCI, x, y, szerokosc, 25},
            ROLA_PRZYCISKU_FORM_PLATNOSCI};
}
constexpr PozycjaOkna przyciskZamkniecia(int x, int y) {
    return {-1,
            {"BUTTON", 0, STYL_PRZYCISKU | WS_BORDER, "ZAMKNIJ OKNO USTAWIEŃ", ID_ZAMKNIJ_OKNO_USTAWIEN, x, y, 250, 25},
            ROLA_PRZYCISKU_ZAMKNIECIA};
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

struct OpisOknaUstawien {
    std::span<const PozycjaOkna> pozycje;
    std::span<const KolumnaOkna> kolumny;         // pola wierszy widocznych
    std::span<const KolumnaOkna> kolumnyUkryte;   // pola wierszy MMP i MMW
    int xSeparatora, goraSeparatora, dolSeparatora;  // sześć pionowych linii od xSeparatora
    std::span<const NapisOkna> naglowki;          // Arial 10 pt pogrubiony
    std::span<const NapisOkna> etykiety;          // Arial 8 pt kursywa
    const OknoFormPlatnosci* formyPlatnosci;      // nullptr: okno bez przycisku 149
};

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
