// Okna, których obsługa jeszcze nie powstała: na razie domyślna procedura okna.
// Każde okno, gdy dostanie własny plik, znika stąd.
#include "app/start_win.h"

LRESULT CALLBACK obsluzOknoPorownaniaKontrahentow(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcA(h, m, w, l);
}
LRESULT CALLBACK obsluzNowaKontrolkeEdit(HWND h, UINT m, WPARAM w, LPARAM l) {
    return CallWindowProcA(oryginalnaProceduraEdit, h, m, w, l);
}
