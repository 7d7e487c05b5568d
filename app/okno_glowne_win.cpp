// Okno główne: formularz, rysowanie, przekazanie poleceń do logiki okna (okno_glowne.cpp).
#include <windows.h>

#include "platform/win32/gdi_win.h"
#include "app/okna_win.h"
#include "app/okno_glowne.h"
#include "app/okno_porownania_kontrahentow.h"
#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "model/kontrolki.h"

namespace {

constexpr DWORD STYL_PRZYCISKU = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr DWORD STYL_LISTY = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;

struct OpisKontrolki {
    int id;
    const char* klasa;
    const char* tekst;
    int x, y, szerokosc, wysokosc;
    DWORD stylRozszerzony;
    DWORD styl;
    platforma::Uchwyt* uchwyt;
};

// Formularz w kolejności tworzenia.
const OpisKontrolki formularz[] = {
    {117, "BUTTON", "Dodaj", 100, 115, 60, 20, 0, STYL_PRZYCISKU, nullptr},
    {119, "BUTTON", "Modyfikuj", 180, 115, 60, 20, 0, STYL_PRZYCISKU, nullptr},
    {121, "BUTTON", "Usuń", 260, 115, 60, 20, 0, STYL_PRZYCISKU, nullptr},
    {122, "COMBOBOX", "", 100, 140, 380, 200, WS_EX_CLIENTEDGE, STYL_LISTY, &listaPodmiotow},
    {126, "COMBOBOX", "", 100, 190, 310, 200, WS_EX_CLIENTEDGE, STYL_LISTY, &listaFormatowWejsciowych},
    {124, "COMBOBOX", "", 100, 240, 310, 200, WS_EX_CLIENTEDGE, STYL_LISTY, &listaFormatowWyjsciowych},
    {210, "BUTTON", "WCZYTAJ PLIK WEJŚCIOWY", 100, 305, 380, 25, 0, STYL_PRZYCISKU, nullptr},
    {144, "BUTTON", "POKAŻ USTAWIENIA", 100, 345, 380, 25, 0, STYL_PRZYCISKU, nullptr},
    {217, "BUTTON", "SYNCHRONIZACJA/POPRAWA KONTRAHENTÓW", 100, 385, 380, 25, 0, STYL_PRZYCISKU, nullptr},
    {215, "EDIT", "", 200, 460, 280, 25, WS_EX_CLIENTEDGE, WS_CHILD | WS_VISIBLE, &poleNazwyPlikuWyjsciowego},
    {213, "BUTTON", "GENERUJ PLIK WYJŚCIOWY", 100, 500, 380, 25, 0, STYL_PRZYCISKU, nullptr},
    {216, "BUTTON", "ZAMKNIJ KONWERTER", 100, 540, 380, 25, 0, STYL_PRZYCISKU, nullptr},
};

struct Napis {
    int x, y;
    const char* tekst;
};

const Napis napisy[] = {
    {100, 95, "Wybierz podmiot do kontekstu:"},
    {100, 175, "Wybierz format pliku WEJŚCIOWEGO:"},
    {100, 225, "Wybierz format pliku WYJŚCIOWEGO:"},
    {100, 457, "Podaj nazwę pliku:"},
    {100, 470, "WYJŚCIOWEGO:"},
};

// Sześć linii pasa oddzielającego, od górnej (lewej).
const COLORREF koloryPasa[6] = {RGB(160, 160, 160), RGB(105, 105, 105), RGB(255, 255, 255),
                                RGB(255, 255, 255), RGB(227, 227, 227), RGB(255, 255, 255)};

void utworzFormularz(HWND okno) {
    const HFONT czcionka = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (const auto& k : formularz) {
        HWND kontrolka = CreateWindowExA(k.stylRozszerzony, k.klasa, k.tekst, k.styl, k.x, k.y, k.szerokosc,
                                         k.wysokosc, okno, reinterpret_cast<HMENU>(static_cast<INT_PTR>(k.id)),
                                         static_cast<HINSTANCE>(instancjaAplikacji), nullptr);
        SendMessageA(kontrolka, WM_SETFONT, reinterpret_cast<WPARAM>(czcionka), FALSE);
        if (k.uchwyt) *k.uchwyt = kontrolka;
    }
}

void rysujPas(HDC dc, bool poziomy, int staly, int od, int doPunktu) {
    for (int i = 0; i < 6; ++i) {
        Pioro pioro(CreatePen(PS_SOLID, 1, koloryPasa[i]));
        const HGDIOBJ poprzednie = SelectObject(dc, pioro.get());
        if (poziomy) {
            MoveToEx(dc, od, staly + i, nullptr);
            LineTo(dc, doPunktu, staly + i);
        } else {
            MoveToEx(dc, staly + i, od, nullptr);
            LineTo(dc, staly + i, doPunktu);
        }
        SelectObject(dc, poprzednie);
    }
}

void rysujOkno(HWND okno) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(okno, &ps);
    {
        StanKontekstu stan(dc);
        for (int y : {80, 280, 430}) rysujPas(dc, true, y, 15, 560);
        rysujPas(dc, false, 202, 10, 75);

        Czcionka czcionka(static_cast<HFONT>(utworzCzcionke(dc, "Arial", 8, false, true)));
        const HGDIOBJ poprzednia = SelectObject(dc, czcionka.get());
        SetBkMode(dc, TRANSPARENT);
        for (const auto& n : napisy) TextOutA(dc, n.x, n.y, n.tekst, lstrlenA(n.tekst));
        SelectObject(dc, poprzednia);

        if (bitmapaLogo) {
            BITMAP opis{};
            GetObjectA(bitmapaLogo, sizeof opis, &opis);
            KontekstPamieci pamiec(dc, bitmapaLogo);
            const COLORREF przezroczysty = GetPixel(pamiec.get(), 0, 0);
            TransparentBlt(dc, 1, 1, opis.bmWidth, opis.bmHeight, pamiec.get(), 0, 0, 198, 76, przezroczysty);
        }
    }
    EndPaint(okno, &ps);
    SetWindowPos(okno, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Okno, które trwające polecenie otworzyło bez właściciela (okno wyboru pliku, komunikat): pierwsze w kolejności
// okien wątku widoczne, włączone okno najwyższego poziomu poza oknem głównym. Okno, którego właścicielem jest okno
// wyboru, wyłącza je, więc trafia się to, które przyjmuje teraz polecenia. Listy rozwijane i podpowiedzi
// (WS_EX_TOOLWINDOW) się nie liczą, ani okna okna głównego (ustawienia, porównanie, podmiot): zostają otwarte po
// swoim poleceniu i wychodzą na wierzch razem z oknem głównym, a okno z tym właścicielem, które czeka na
// operatora, i tak wyłącza okno główne.
BOOL CALLBACK znajdzOknoPolecenia(HWND kandydat, LPARAM wynik) {
    const HWND glowne = static_cast<HWND>(oknoGlowne);
    if (kandydat == glowne || !IsWindowVisible(kandydat) || !IsWindowEnabled(kandydat) ||
        (GetWindowLongA(kandydat, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0 || GetWindow(kandydat, GW_OWNER) == glowne)
        return TRUE;
    *reinterpret_cast<HWND*>(wynik) = kandydat;
    return FALSE;
}

HWND oknoTrwajacegoPolecenia() {
    if (!czyPolecenieWToku()) return nullptr;
    HWND okno = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), znajdzOknoPolecenia, reinterpret_cast<LPARAM>(&okno));
    return okno;
}

// Komunikat do siebie: okno trwającego polecenia na wierzch, gdy okno główne przejęło aktywność.
constexpr UINT WM_OKNO_POLECENIA_NA_WIERZCH = WM_APP + 1;

void oknoPoleceniaNaWierzch() {
    if (HWND okno = oknoTrwajacegoPolecenia()) SetForegroundWindow(okno);
}

void wyslijDoSiebie(int id) { SendMessageA(static_cast<HWND>(oknoGlowne), WM_COMMAND, static_cast<WPARAM>(id), 0); }
void odswiezOknoGlowne() { InvalidateRect(static_cast<HWND>(oknoGlowne), nullptr, TRUE); }
void zamknijOknoGlowne() { SendMessageA(static_cast<HWND>(oknoGlowne), WM_CLOSE, 0, 0); }
void otworzPorownanie() {
    pokazOknoPorownania();
    pokazStronePorownania();
}

}  // namespace

LRESULT CALLBACK obsluzOknoGlowne(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) {
    switch (komunikat) {
        case WM_CREATE:
            platforma::ustawKursor(platforma::Kursor::czekanie);
            oknoGlowne = okno;
            wysrodkujOkno(okno);
            utworzFormularz(okno);
            uslugiOknaGlownego.wyslijPolecenie = wyslijDoSiebie;
            uslugiOknaGlownego.odswiezOkno = odswiezOknoGlowne;
            uslugiOknaGlownego.zamknijOkno = zamknijOknoGlowne;
            uslugiOknaGlownego.pokazOknoDodajPodmiot = pokazOknoDodajPodmiot;
            uslugiOknaGlownego.pokazOknoModyfikujPodmiot = pokazOknoModyfikujPodmiot;
            uslugiOknaGlownego.pokazOknoPorownania = otworzPorownanie;
            try {
                utworzObiektyWspolne(static_cast<unsigned>(GetSystemMetrics(SM_CXSCREEN)));
            } catch (...) {
                // Bez obiektów współdzielonych program nie ruszy: okno nie powstaje, WinMain kończy.
                zwolnijObiektyWspolne();
                platforma::ustawKursor(platforma::Kursor::strzalka);
                return -1;
            }
            platforma::ustawKursor(platforma::Kursor::strzalka);
            SetWindowPos(okno, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            return 0;
        case WM_PAINT:
            try {
                rysujOkno(okno);
            } catch (...) {
                ValidateRect(okno, nullptr);  // bez tego WM_PAINT wracałby bez końca
            }
            return 0;
        case WM_KEYDOWN:
            return 0;
        case WM_MOUSEACTIVATE:
            // Kliknięcie w oknie głównym, póki polecenie czeka na swoje okno: okno główne nie przykrywa go (program
            // wyglądałby na zawieszony), kliknięcie przepada (i tak byłoby pominięte), okno polecenia idzie na wierzch.
            if (oknoTrwajacegoPolecenia()) {
                oknoPoleceniaNaWierzch();
                return MA_NOACTIVATEANDEAT;
            }
            return DefWindowProcA(okno, komunikat, wParam, lParam);
        case WM_ACTIVATE:
            // Okno główne uaktywnione inaczej (pasek zadań, Alt+Tab): okno polecenia wraca na wierzch, gdy
            // aktywowanie się skończy.
            if (LOWORD(wParam) != WA_INACTIVE && oknoTrwajacegoPolecenia())
                PostMessageA(okno, WM_OKNO_POLECENIA_NA_WIERZCH, 0, 0);
            return DefWindowProcA(okno, komunikat, wParam, lParam);
        case WM_OKNO_POLECENIA_NA_WIERZCH:
            oknoPoleceniaNaWierzch();
            return 0;
        case WM_COMMAND:
            try {
                obsluzPolecenie(LOWORD(wParam));
            } catch (...) {
                // Żaden wyjątek nie przechodzi przez procedurę okna (polecenie przerwane, stan bez zmian).
            }
            return 0;
        case WM_CLOSE:
            // W trakcie polecenia zamknięcie zwolniłoby stan, na którym ono pracuje.
            if (!moznaZamknacOknoGlowne()) return 0;
            return DefWindowProcA(okno, komunikat, wParam, lParam);
        case WM_DESTROY:
            zwolnijObiektyWspolne();
            uslugiOknaGlownego = UslugiOknaGlownego{};
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(okno, komunikat, wParam, lParam);
    }
}
