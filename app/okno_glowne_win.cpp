// Okno główne.
#include "app/start_win.h"

namespace {

// Okno wyśrodkowane na ekranie (dzielenie całkowite).
void wysrodkujOkno(HWND okno) {
    RECT prostokat{};
    GetWindowRect(okno, &prostokat);
    const int szerokosc = prostokat.right - prostokat.left;
    const int wysokosc = prostokat.bottom - prostokat.top;
    const int lewo = (GetSystemMetrics(SM_CXSCREEN) - szerokosc) / 2;
    const int gora = (GetSystemMetrics(SM_CYSCREEN) - wysokosc) / 2;
    SetWindowPos(okno, nullptr, lewo, gora, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

LRESULT CALLBACK obsluzOknoGlowne(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    switch (komunikat) {
        case WM_CREATE:
            wysrodkujOkno(okno);
            return 0;
        case WM_KEYDOWN:
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(okno, komunikat, wParam, lParam);
    }
}
