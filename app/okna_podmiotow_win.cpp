// Okna "Dodaj nowy podmiot" i "Modyfikuj podmiot".
#include <windows.h>

#include "platform/win32/gdi_win.h"
#include "app/okna_podmiotow.h"
#include "app/okna_win.h"
#include "app/start_win.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "model/kontrolki.h"

namespace {

// Button IDs; WM_COMMAND ignores any control ID other than the one for this window.
constexpr int ID_ZAPISZ_NOWY = 118;
constexpr int ID_ZAPISZ_ZMIANY = 120;

// One description per window kind. napisy[i] is drawn at height wysokosciNapisow[i].
struct OpisOknaPodmiotu {
    bool modyfikacja;
    int idZapisz;
    const char* napisy[3];
};

const OpisOknaPodmiotu oknoDodaj = {
    false,
    ID_ZAPISZ_NOWY,
    {"Podaj nazwę podmiotu:", "Wybierz domyślny format pliku wejściowego:",
     "Wybierz domyślny format pliku wyjściowego:"}};
const OpisOknaPodmiotu oknoModyfikuj = {
    true, ID_ZAPISZ_ZMIANY, {"Nazwa podmiotu:", "Domyślny format pliku wejściowego:", "Domyślny format pliku wyjściowego:"}};

// Label heights sit just above the name field (y 40) and the two format lists (y 110 and 170).
const int wysokosciNapisow[3] = {20, 92, 152};

// One control set per window kind in static storage, reset to null handles on WM_DESTROY.
KontrolkiOknaPodmiotu kontrolkiDodaj;
KontrolkiOknaPodmiotu kontrolkiModyfikuj;

HWND utworzKontrolke(HWND okno, DWORD stylRozszerzony, const char* klasa, const char* tekst, DWORD styl, int x, int y,
                     int w, int h, int id) {
    // The child ID travels in the HMENU parameter. The font message makes the controls use
    // DEFAULT_GUI_FONT instead of the system font.
    HWND kontrolka = CreateWindowExA(stylRozszerzony, klasa, tekst, styl, x, y, w, h, okno,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     static_cast<HINSTANCE>(instancjaAplikacji), nullptr);
    SendMessageA(kontrolka, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return kontrolka;
}

void utworzFormularz(HWND okno, const OpisOknaPodmiotu& opis, KontrolkiOknaPodmiotu& k) {
    // CBS_DROPDOWNLIST allows only choices from the list, and CBS_SORT keeps the format names
    // alphabetical. The height of 200 is the dropped-down list's height.
    constexpr DWORD stylListy = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;
    k.poleNazwy = utworzKontrolke(okno, WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 20, 40,
                                  310, 25, 0);
    k.listaFormatowWejsciowych = utworzKontrolke(okno, WS_EX_CLIENTEDGE, "COMBOBOX", "", stylListy, 20, 110, 310, 200, 0);
    k.listaFormatowWyjsciowych = utworzKontrolke(okno, WS_EX_CLIENTEDGE, "COMBOBOX", "", stylListy, 20, 170, 310, 200, 0);
    utworzKontrolke(okno, 0, "BUTTON", "ZAPISZ", WS_CHILD | WS_VISIBLE | WS_BORDER, 130, 220, 100, 25, opis.idZapisz);
}

void rysujNapisy(HWND okno, const OpisOknaPodmiotu& opis) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(okno, &ps);
    {
        StanKontekstu stan(dc);
        Czcionka czcionka(static_cast<HFONT>(utworzCzcionke(dc, "Arial", 8, false, true)));
        const HGDIOBJ poprzednia = SelectObject(dc, czcionka.get());
        SetBkMode(dc, TRANSPARENT);
        for (int i = 0; i < 3; ++i) TextOutA(dc, 20, wysokosciNapisow[i], opis.napisy[i], lstrlenA(opis.napisy[i]));
        SelectObject(dc, poprzednia);  // wybranej czcionki Windows nie usunie
    }
    EndPaint(okno, &ps);
}

// Reverses the EnableWindow(FALSE) done in WM_CREATE, so the main window takes input again once
// this window closes.
void wlaczOknoGlowne() {
    EnableWindow(static_cast<HWND>(oknoGlowne), TRUE);
    SetFocus(static_cast<HWND>(oknoGlowne));
}

LRESULT obsluzOknoPodmiotu(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam, const OpisOknaPodmiotu& opis,
                           KontrolkiOknaPodmiotu& k) {
    switch (komunikat) {
        case WM_CREATE:
            wysrodkujOkno(okno);
            utworzFormularz(okno, opis, k);
            wypelnijOknoPodmiotu(k, opis.modyfikacja);
            // With the main window disabled, this window behaves as modal until it closes.
            EnableWindow(static_cast<HWND>(oknoGlowne), FALSE);
            return 0;
        case WM_PAINT:
            rysujNapisy(okno, opis);
            return 0;
        case WM_CLOSE:
            wlaczOknoGlowne();
            // DefWindowProc destroys the window on WM_CLOSE, which leads to WM_DESTROY.
            return DefWindowProcA(okno, komunikat, wParam, lParam);
        case WM_COMMAND:
            if (LOWORD(wParam) != opis.idZapisz) return 0;
            try {
                const WynikZapisuPodmiotu wynik = opis.modyfikacja ? zapiszZmianyPodmiotu(k) : zapiszNowyPodmiot(k);
                if (wynik == WynikZapisuPodmiotu::oknoZostaje) return 0;
                // SendMessage is synchronous: the window is closed and the main window re-enabled
                // before the main window is repainted and the subject selected.
                SendMessageA(okno, WM_CLOSE, 0, 0);
                if (wynik != WynikZapisuPodmiotu::zamknijIWybierz) return 0;
                InvalidateRect(static_cast<HWND>(oknoGlowne), nullptr, TRUE);
                wybierzZapisanyPodmiot();
            } catch (...) {
                // Żaden wyjątek nie przechodzi przez procedurę okna.
            }
            return 0;
        case WM_DESTROY:
            // Clears the handles so that later calls never see controls that no longer exist.
            k = KontrolkiOknaPodmiotu{};
            return 0;
        default:
            return DefWindowProcA(okno, komunikat, wParam, lParam);
    }
}

HWND otworzOkno(const char* klasa, const char* tytul) {
    // Fixed 375x310 window owned by the main window, with a caption but no sizing border.
    HWND okno = CreateWindowExA(0, klasa, tytul, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, CW_USEDEFAULT,
                                CW_USEDEFAULT, 375, 310, static_cast<HWND>(oknoGlowne), nullptr,
                                static_cast<HINSTANCE>(instancjaAplikacji), nullptr);
    ShowWindow(okno, SW_SHOWNORMAL);
    return okno;
}

}  // namespace

// The two procedures differ only in the description and control set they pass along.
LRESULT CALLBACK obsluzOknoDodajPodmiot(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoPodmiotu(okno, komunikat, wParam, lParam, oknoDodaj, kontrolkiDodaj);
}

LRESULT CALLBACK obsluzOknoModyfikujPodmiot(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    return obsluzOknoPodmiotu(okno, komunikat, wParam, lParam, oknoModyfikuj, kontrolkiModyfikuj);
}

void pokazOknoDodajPodmiot() {
    HWND okno = otworzOkno(klasaOknaDodajPodmiot, "Dodaj nowy podmiot");
    // The registry keeps the new window's handle only when podmioty exists.
    if (podmioty) podmioty->oknoDodajPodmiot = okno;
}

void pokazOknoModyfikujPodmiot() {
    HWND okno = otworzOkno(klasaOknaModyfikujPodmiot, "Modyfikuj podmiot");
    if (podmioty) podmioty->oknoModyfikujPodmiot = okno;
}
