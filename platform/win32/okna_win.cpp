/*
 * Centres a window on the screen from its outer rectangle using integer halving; a window larger
 * than the screen gets a negative offset.
 */
#include "platform/win32/okna_win.h"

void wysrodkujOkno(HWND okno) {
    RECT prostokat{};
    GetWindowRect(okno, &prostokat);
    const int szerokosc = prostokat.right - prostokat.left;
    const int wysokosc = prostokat.bottom - prostokat.top;
    const int lewo = (GetSystemMetrics(SM_CXSCREEN) - szerokosc) / 2;
    const int gora = (GetSystemMetrics(SM_CYSCREEN) - wysokosc) / 2;
    SetWindowPos(okno, nullptr, lewo, gora, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
