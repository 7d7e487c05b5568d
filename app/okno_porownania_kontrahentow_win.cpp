// Okno porównania kontrahentów: komórki i ich kolory, nagłówki kolumn, klawisze, kółko myszy i pasek
// przewijania. Strona, jej odczyt i zatwierdzenie są w okno_porownania_kontrahentow.cpp.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "platform/win32/gdi_win.h"
#include "app/komunikaty_okna_glownego.h"
#include "app/okna_win.h"
#include "app/okno_porownania_kontrahentow.h"
#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "model/kontrolki.h"

namespace {

// Markers and upper cells share the document colour and lower cells the database colour, so each
// group reads as a document row above its database row.
const COLORREF KOLOR_DOKUMENTU = RGB(166, 217, 255);  // znaczniki i komórki górne
const COLORREF KOLOR_BAZY = RGB(255, 200, 200);       // komórki dolne
constexpr int KROK_KOLKA = 120;                       // WHEEL_DELTA
constexpr int WIERSZE_PRZY_PGUP_PGDN = 10;

// Położenie komórek grupy g (y znacznika, górnych, dolnych; odstęp między grupami).
constexpr int Y_ZNACZNIKA = 50, Y_GORNYCH = 40, Y_DOLNYCH = 65, ODSTEP_GRUP = 65;
constexpr int WYSOKOSC_ZNACZNIKA = 30, WYSOKOSC_KOMORKI = 25;
constexpr int Y_NAGLOWKOW = 20;

// Both casts only reinterpret opaque platform handles; okno() reads the global, which still holds
// the old handle after the window is destroyed.
HWND okno() { return static_cast<HWND>(oknoPorownania); }
HWND uchwyt(platforma::Uchwyt komorka) { return static_cast<HWND>(komorka); }

// Each cell, markers included, is an edit control created at a placeholder 10 by 10 size;
// ulozKomorki gives the real position on the first WM_SIZE.
HWND utworzKomorke(HWND rodzic) {
    HWND komorka = CreateWindowExA(WS_EX_CLIENTEDGE, klasaNowejKontrolkiEdit, "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                   0, 10, 10, 10, rodzic, nullptr, static_cast<HINSTANCE>(instancjaAplikacji), nullptr);
    SendMessageA(komorka, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return komorka;
}

// Creates one marker, ten upper and ten lower cells per group, filling komorkiPorownania, which
// the page display and read-back code addresses by group and column.
void utworzKomorki(HWND rodzic) {
    for (GrupaKomorek& grupa : komorkiPorownania) {
        grupa.znacznik = utworzKomorke(rodzic);
        for (auto& komorka : grupa.gorne) komorka = utworzKomorke(rodzic);
        for (auto& komorka : grupa.dolne) komorka = utworzKomorke(rodzic);
    }
}

// Outer width including the frame, the same measure ulozKomorki passes to ukladKolumnPorownania,
// so headers line up with the cells.
int szerokoscZewnetrzna(HWND o) {
    RECT r{};
    GetWindowRect(o, &r);
    return r.right - r.left;
}

// Runs on every resize, storing the outer size in the general settings. Group g is shifted by
// 65*g; for g = 2 the upper cells sit at y 170 to 195, the lower at 195 to 220 and the marker at
// 180. Column c uses layout index c+1 because index 0 is the marker column.
void ulozKomorki(HWND o) {
    RECT r{};
    GetWindowRect(o, &r);
    zapamietajRozmiarOknaPorownania(r.right - r.left, r.bottom - r.top);
    const UkladKolumnPorownania uklad = ukladKolumnPorownania(r.right - r.left);
    for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g) {
        const GrupaKomorek& grupa = komorkiPorownania[g];
        MoveWindow(uchwyt(grupa.znacznik), uklad.poczatek[0], Y_ZNACZNIKA + ODSTEP_GRUP * g, uklad.szerokosc[0],
                   WYSOKOSC_ZNACZNIKA, TRUE);
        for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
            MoveWindow(uchwyt(grupa.gorne[c]), uklad.poczatek[c + 1], Y_GORNYCH + ODSTEP_GRUP * g,
                       uklad.szerokosc[c + 1], WYSOKOSC_KOMORKI, TRUE);
            MoveWindow(uchwyt(grupa.dolne[c]), uklad.poczatek[c + 1], Y_DOLNYCH + ODSTEP_GRUP * g,
                       uklad.szerokosc[c + 1], WYSOKOSC_KOMORKI, TRUE);
        }
    }
    // The scroll bar is refreshed and the window invalidated so headers repaint at the new column
    // positions.
    ustawPasekPorownania();
    InvalidateRect(o, nullptr, TRUE);
}

void rysujNaglowki(HWND o) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(o, &ps);
    {
        // The inner block ends the font object's lifetime after the previous font is selected back
        // and before EndPaint.
        Czcionka czcionka(static_cast<HFONT>(utworzCzcionke(dc, "Arial", 8, false, true)));
        SetBkMode(dc, TRANSPARENT);
        const HGDIOBJ poprzednia = SelectObject(dc, czcionka.get());
        const UkladKolumnPorownania uklad = ukladKolumnPorownania(szerokoscZewnetrzna(o));
        for (int c = 0; c < KOLUMNY_POROWNANIA; ++c) {
            const char* naglowek = NAGLOWKI_KOLUMN_POROWNANIA[c];
            TextOutA(dc, uklad.poczatek[c + 1] + 1, Y_NAGLOWKOW, naglowek, lstrlenA(naglowek));
        }
        SelectObject(dc, poprzednia);
    }
    EndPaint(o, &ps);
}

// Keys that cells pass on to the window procedure so paging works while a cell has focus.
bool czyKlawiszPorownania(WPARAM klawisz) {
    return klawisz == VK_ESCAPE || klawisz == VK_PRIOR || klawisz == VK_NEXT || klawisz == VK_UP ||
           klawisz == VK_DOWN;
}

// Escape returns without touching the scroll bar, because WM_CLOSE commits the comparison and
// leads to the window's destruction.
void obsluzKlawisz(WPARAM klawisz) {
    int przesuniecie = 0;
    switch (klawisz) {
        case VK_ESCAPE:
            SendMessageA(okno(), WM_CLOSE, 0, 0);
            return;
        case VK_PRIOR:
            przesuniecie = -WIERSZE_PRZY_PGUP_PGDN;
            break;
        case VK_NEXT:
            przesuniecie = WIERSZE_PRZY_PGUP_PGDN;
            break;
        case VK_UP:
            przesuniecie = -1;
            break;
        case VK_DOWN:
            przesuniecie = 1;
            break;
        default:
            return;
    }
    // Moving reads the current page back into the rows before scrolling, so edits are not lost.
    przesunStronePorownania(przesuniecie);
    ustawPasekPorownania();
}

// Każdy ząbek kółka to jeden wiersz przez ścieżkę klawiszy.
void obsluzKolko(WPARAM wParam, LPARAM lParam) {
    // The signed wheel delta is split into whole notches: 240 sends two VK_UP, -360 three VK_DOWN,
    // and any remainder or a delta under 120 is dropped.
    const int delta = static_cast<short>(HIWORD(wParam));
    if (std::abs(delta) < KROK_KOLKA) return;
    for (int n = delta / KROK_KOLKA; n > 0; --n) SendMessageA(okno(), WM_KEYDOWN, VK_UP, lParam);
    for (int n = delta / KROK_KOLKA; n < 0; ++n) SendMessageA(okno(), WM_KEYDOWN, VK_DOWN, lParam);
}

// Computes the new first visible row from the scroll request and hands it to
// przejdzDoWierszaPorownania, which reads the page back, sets the page and shows it.
void obsluzPasek(WPARAM wParam) {
    if (!porownanieKontrahentow) return;
    SCROLLINFO pasek{};
    pasek.cbSize = sizeof pasek;
    pasek.fMask = SIF_ALL;
    GetScrollInfo(okno(), SB_VERT, &pasek);
    const int ostatni = porownanieKontrahentow->ostatniWiersz;
    // ustawPasekPorownania sets nPage to 1, so a page step moves one row.
    const int strona = static_cast<int>(pasek.nPage);
    int p = pasek.nPos;
    switch (LOWORD(wParam)) {
        case SB_LINEUP:
            if (p > 0) --p;
            break;
        case SB_LINEDOWN:
            if (p < ostatni) ++p;
            break;
        case SB_PAGEUP:
            // Page up may go below zero; the clamp after the switch brings it back to 0.
            p -= strona;
            break;
        case SB_PAGEDOWN:
            p = std::min(p + strona, ostatni);
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            // Both thumb drag and release use nTrackPos, so the page follows the thumb while
            // dragging.
            p = pasek.nTrackPos;
            break;
        case SB_TOP:
            p = 0;
            break;
        case SB_BOTTOM:
            p = ostatni;
            break;
        default:
            break;
    }
    if (p < 0) p = 0;
    SetScrollPos(okno(), SB_VERT, p, TRUE);
    przejdzDoWierszaPorownania(p);
}

// Looks up which group and row the edit control belongs to; controls not in komorkiPorownania get
// 0. DC_BRUSH is a stock brush recoloured by SetDCBrushColor, so no brush has to be created or
// freed.
LRESULT kolorKomorki(HDC dc, HWND komorka) {
    COLORREF kolor = 0;
    bool znaleziona = false;
    for (const GrupaKomorek& grupa : komorkiPorownania) {
        const auto jest = [komorka](const auto& komorki) {
            return std::find(komorki.begin(), komorki.end(), komorka) != komorki.end();
        };
        if (uchwyt(grupa.znacznik) == komorka || jest(grupa.gorne)) {
            kolor = KOLOR_DOKUMENTU;
            znaleziona = true;
        } else if (jest(grupa.dolne)) {
            kolor = KOLOR_BAZY;
            znaleziona = true;
        }
        if (znaleziona) break;
    }
    if (!znaleziona) return 0;
    SetBkColor(dc, kolor);
    SetDCBrushColor(dc, kolor);
    return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

// Any exception from committing is swallowed so the main window, disabled in WM_CREATE, is always
// re-enabled and refocused before DefWindowProc destroys this window.
void zamknij() {
    try {
        zakonczPorownanie();
    } catch (...) {
        // Brak pamięci przy zatwierdzaniu: okno i tak się zamyka, okno główne wraca do pracy.
    }
    EnableWindow(static_cast<HWND>(oknoGlowne), TRUE);
    SetFocus(static_cast<HWND>(oknoGlowne));
}

}  // namespace

// WM_CREATE has already stored the handle during CreateWindowExA; the assignment repeats it and
// also records a null result.
int pokazOknoPorownania() {
    const RozmiarOkna rozmiar = rozmiarOtwieranegoOknaPorownania();
    HWND nowe = CreateWindowExA(0, klasaOknaPorownaniaKontrahentow, komunikaty_okna::TYTUL_OKNA_POROWNANIA,
                                WS_OVERLAPPEDWINDOW | WS_VSCROLL, CW_USEDEFAULT, CW_USEDEFAULT, rozmiar.szerokosc,
                                rozmiar.wysokosc, static_cast<HWND>(oknoGlowne), nullptr,
                                static_cast<HINSTANCE>(instancjaAplikacji), nullptr);
    oknoPorownania = nowe;
    ShowWindow(nowe, SW_SHOWNORMAL);
    return 0;
}

// The range covers all rows with a one-row page and the position is the first visible row; both
// are clamped to zero when the comparison has no rows (last row -1).
void ustawPasekPorownania() {
    if (!porownanieKontrahentow || !IsWindow(okno())) return;
    SCROLLINFO pasek{};
    pasek.cbSize = sizeof pasek;
    pasek.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    pasek.nMin = 0;
    pasek.nMax = std::max(porownanieKontrahentow->ostatniWiersz, 0);
    pasek.nPage = 1;
    pasek.nPos = std::max(porownanieKontrahentow->widoczneWiersze[0], 0);
    SetScrollInfo(okno(), SB_VERT, &pasek, TRUE);
}

LRESULT CALLBACK obsluzOknoPorownaniaKontrahentow(HWND o, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    try {
        switch (komunikat) {
            case WM_CREATE:
                oknoPorownania = o;
                wysrodkujOkno(o);
                utworzKomorki(o);
                // Disabling the main window makes this window behave modally until zamknij
                // re-enables it.
                EnableWindow(static_cast<HWND>(oknoGlowne), FALSE);
                return 0;
            case WM_SIZE:
                ulozKomorki(o);
                return 0;
            case WM_PAINT:
                rysujNaglowki(o);
                return 0;
            case WM_KEYDOWN:
                obsluzKlawisz(wParam);
                return 0;
            case WM_MOUSEWHEEL:
                obsluzKolko(wParam, lParam);
                return 0;
            case WM_VSCROLL:
                obsluzPasek(wParam);
                return 0;
            case WM_COMMAND:
                // EN_CHANGE also fires for text the window sets itself; zmienionoKomorkePorownania
                // ignores those by the flag set during programmatic updates.
                if (HIWORD(wParam) == EN_CHANGE) zmienionoKomorkePorownania(reinterpret_cast<HWND>(lParam));
                return 0;
            case WM_CTLCOLOREDIT:
                return kolorKomorki(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
            case WM_CLOSE:
                zamknij();
                break;
            case WM_DESTROY:
                // Clearing the handles makes later page reads skip every group, because
                // pobierzStronePorownania checks the first lower cell for null.
                komorkiPorownania = KomorkiPorownania{};
                break;
            default:
                break;
        }
    } catch (...) {
        // Żaden wyjątek nie wychodzi z procedury okna; komunikat kończy się jak bez obsługi.
        if (komunikat == WM_PAINT) ValidateRect(o, nullptr);
    }
    // WM_CLOSE and WM_DESTROY reach DefWindowProc too, so closing proceeds to destruction after
    // zamknij.
    return DefWindowProcA(o, komunikat, wParam, lParam);
}

LRESULT CALLBACK obsluzNowaKontrolkeEdit(HWND komorka, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    // Jednowierszowe pole edycji nie przewija się kółkiem ani nie oddaje go oknu: kółko nad komórką
    // przesuwa stronę tak samo jak nad oknem.
    if (komunikat == WM_MOUSEWHEEL) return SendMessageA(GetParent(komorka), komunikat, wParam, lParam);
    // The cell's handle is passed as the window argument, but key handling only uses the global
    // window handle; the key then still goes to the original edit procedure.
    if (komunikat == WM_KEYDOWN && czyKlawiszPorownania(wParam)) {
        obsluzOknoPorownaniaKontrahentow(komorka, komunikat, wParam, lParam);
        // Escape may have destroyed the window and this cell with it, so the original procedure
        // must not be called.
        if (!IsWindow(komorka)) return 0;  // Esc zamknął okno razem z komórką
    }
    return CallWindowProcA(oryginalnaProceduraEdit, komorka, komunikat, wParam, lParam);
}
