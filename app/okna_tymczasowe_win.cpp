// Okna, których obsługa jeszcze nie powstała: na razie domyślna procedura okna.
// Każde okno, gdy dostanie własny plik, znika stąd.
#include "app/start_win.h"

// Every message, including WM_CLOSE and WM_PAINT, goes straight to DefWindowProcA, so closing
// destroys the window and painting only validates it; nothing here reads or changes the program's
// shared state.
LRESULT CALLBACK obsluzOknoUstawienInsertEPP(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
LRESULT CALLBACK obsluzOknoUstawienOptima(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
LRESULT CALLBACK obsluzOknoUstawienWAPRO(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
LRESULT CALLBACK obsluzOknoUstawienENOVA(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
LRESULT CALLBACK obsluzOknoUstawienSYMFONIAFK(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
LRESULT CALLBACK obsluzOknoUstawienRAKS(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
LRESULT CALLBACK obsluzOknoUstawienRAMZES(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
// The A variant treats text messages such as WM_SETTEXT as ANSI strings, matching the ANSI calls
// that the main window procedure makes.
LRESULT CALLBACK obsluzOknoUstawienMALAKSIEGOWOSCiFAKT(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcA(h, m, w, l);
}
LRESULT CALLBACK obsluzOknoUstawienSUPERKSIEGA(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }
