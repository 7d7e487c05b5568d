// Punkt wejścia konwerter.exe.
#include <windows.h>

#include "app/start_win.h"

// Returns 0 when the window classes cannot be prepared, 1 when the main window is not created, and
// otherwise the message loop's result. Start resources are released on every path.
int WINAPI WinMain(HINSTANCE instancja, HINSTANCE, LPSTR, int) {
    if (!przygotujKlasyOkien(instancja)) {
        zwolnijZasobyStartu();
        return 0;
    }
    HWND okno = utworzOknoGlowne();
    if (!okno) {
        zwolnijZasobyStartu();
        return 1;
    }
    ShowWindow(okno, SW_SHOWNORMAL);
    const int kodWyjscia = uruchomPetleKomunikatow();
    zwolnijZasobyStartu();
    return kodWyjscia;
}
