/*
 * Builds each settings window from a constant OpisOknaUstawien and then handles its messages. The
 * constructor turns the table of positions into a flat list of controls, each with a role string,
 * and collects the ids of checkboxes. WM_CREATE creates the controls in list order, records each
 * handle under its role in uchwytyKontrolekUstawien, and disables the main window. WM_PAINT draws
 * the groove and the texts. WM_COMMAND toggles checkboxes by hand. WM_CLOSE reads the controls
 * back into ustawieniaEksportu, saves them and re-enables the main window before the default
 * procedure destroys this one.
 */
#include "settings/okno_ustawien_win.h"

#include "data/stan_aplikacji.h"
#include "model/kontrolki.h"
#include "platform/kursor_czekania.h"
#include "platform/win32/gdi_win.h"
#include "platform/win32/okna_win.h"
#include "settings/c4_exp_ustawienia.h"

namespace {

// Pola wyboru decyzji: 13 rodzajów krajowych od 128, zagraniczne od 150.
int idPolaWyboruRodzaju(std::size_t rodzaj) {
    // Example: kind 3 gets id 131. The third foreign kind (PIERWSZY_ZAGRANICZNY + 2) gets id 152.
    // With 13 domestic kinds the domestic ids end at 140, so they stay clear of option ids such as
    // 141 and 145.
    return rodzaj < PIERWSZY_ZAGRANICZNY ? 128 + static_cast<int>(rodzaj)
                                         : 150 + static_cast<int>(rodzaj - PIERWSZY_ZAGRANICZNY);
}

// Only MMP and MMW rows are hidden. numerRodzaju looks the kinds up by code.
bool czyWierszUkryty(std::size_t rodzaj) { return rodzaj == numerRodzaju("MMP") || rodzaj == numerRodzaju("MMW"); }

// Sześć linii rowka oddzielającego wiersze rodzajów od opcji, od lewej.
constexpr int SZAROSCI_SEPARATORA[6] = {160, 105, 255, 255, 227, 255};
// Gray levels of the four pens, in the same order as piora in rysuj. rysuj picks a pen by matching
// values, so every shade used in SZAROSCI_SEPARATORA must appear here. Otherwise that line is
// drawn with the previously selected pen.
constexpr int SZAROSCI_PIOR[4] = {255, 227, 160, 105};

// The main window handle is stored untyped and cast back to HWND here.
HWND glowne() { return static_cast<HWND>(oknoGlowne); }

}  // namespace

// A non-empty `wiersze` marks a row list; any other position is a single control. A null role
// becomes "" because std::string cannot be built from nullptr. Masking with BS_TYPEMASK drops
// BS_MULTILINE, so multiline checkboxes (147, 148) still count as checkboxes. Push buttons (145,
// 149) do not.
OknoUstawien::OknoUstawien(const OpisOknaUstawien& opisOkna) : opis(opisOkna) {
    for (const PozycjaOkna& p : opis.pozycje) {
        if (!p.wiersze.wiersze.empty()) {
            dodajWiersze(p.wiersze);
            continue;
        }
        const KontrolkaOkna& k = p.kontrolka;
        lista.push_back({k, p.rola ? p.rola : ""});
        if (std::string_view(k.klasa) == "BUTTON" && (k.styl & BS_TYPEMASK) == BS_CHECKBOX) polaWyboru.insert(k.id);
    }
}

// Walks consecutive kinds from `pierwszy`. Before each visible row, a hidden kind at the current
// number is added first at its own y from `ukryte`, indexed from MMP. Only visible rows move y: in
// SYMFONIAFK the 11 domestic rows sit at y 50, 75, … 300. Foreign lists never meet MMP or MMW, so
// their null `ukryte` is not read.
void OknoUstawien::dodajWiersze(const ListaWierszy& wiersze) {
    std::size_t rodzaj = wiersze.pierwszy;
    int y = wiersze.y;
    for (const WierszRodzaju& w : wiersze.wiersze) {
        for (; czyWierszUkryty(rodzaj); ++rodzaj) {
            const WierszUkryty& u = wiersze.ukryte[rodzaj - numerRodzaju("MMP")];
            dodajWiersz(rodzaj, u.tekst, u.szerokosc, u.y);
        }
        dodajWiersz(rodzaj++, w.tekst, w.szerokosc, y);
        y += wiersze.odstep;
    }
}

// The checkbox role is "<kind name>_decyzja". Edit fields get role name plus column suffix and id
// 0, so they are reached by role, not by id. Hidden rows take their fields from kolumnyUkryte;
// when that is empty, as in WAPRO, they get only the checkbox.
void OknoUstawien::dodajWiersz(std::size_t rodzaj, const char* tekst, int szerokosc, int y) {
    const std::string nazwa(RODZAJE_DOKUMENTOW[rodzaj].nazwa);
    const bool ukryty = czyWierszUkryty(rodzaj);
    const int id = idPolaWyboruRodzaju(rodzaj);
    lista.push_back({{"BUTTON", 0, ukryty ? STYL_POLA_WYBORU_UKRYTEGO : STYL_POLA_WYBORU, tekst, id, 20, y, szerokosc, 20},
                     nazwa + "_decyzja"});
    polaWyboru.insert(id);
    for (const KolumnaOkna& kolumna : ukryty ? opis.kolumnyUkryte : opis.kolumny)
        lista.push_back({{"EDIT", WS_EX_CLIENTEDGE, kolumna.styl, "", 0, kolumna.x, y, kolumna.szerokosc, 20},
                         nazwa + kolumna.przyrostek});
}

// zacznijOkno must come before the loop so every handle is recorded for this window. The control
// id travels through the HMENU argument, as CreateWindowEx expects for child windows. Each control
// is given the stock GUI font explicitly.
void OknoUstawien::utworzKontrolki(HWND okno) const {
    const auto czcionka = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    uchwytyKontrolekUstawien.zacznijOkno(okno);
    for (const auto& [k, rola] : lista) {
        HWND kontrolka = CreateWindowExA(k.stylRozszerzony, k.klasa, k.tekst, k.styl, k.x, k.y, k.szerokosc, k.wysokosc,
                                         okno, reinterpret_cast<HMENU>(static_cast<INT_PTR>(k.id)),
                                         static_cast<HINSTANCE>(instancjaAplikacji), nullptr);
        SendMessageA(kontrolka, WM_SETFONT, czcionka, FALSE);
        uchwytyKontrolekUstawien.zapamietaj(rola, kontrolka, (k.styl & WS_VISIBLE) != 0);
    }
}

// The inner scope ends before EndPaint. Restoring the DC state and deleting pens and fonts
// therefore happen while the paint DC is still valid.
void OknoUstawien::rysuj(HWND okno) const {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(okno, &ps);
    {
        // Pióra i czcionki powstają przed zapamiętaniem stanu: przywrócenie stanu odłącza je, zanim zostaną usunięte.
        Pioro piora[4] = {Pioro(CreatePen(PS_SOLID, 1, RGB(255, 255, 255))),
                          Pioro(CreatePen(PS_SOLID, 1, RGB(227, 227, 227))),
                          Pioro(CreatePen(PS_SOLID, 1, RGB(160, 160, 160))),
                          Pioro(CreatePen(PS_SOLID, 1, RGB(105, 105, 105)))};
        Czcionka naglowkow(static_cast<HFONT>(utworzCzcionke(dc, "Arial", 10, true, false)));
        Czcionka etykiet(static_cast<HFONT>(utworzCzcionke(dc, "Arial", 8, false, true)));
        StanKontekstu stan(dc);
        for (int i = 0; i < 6; ++i) {
            for (int p = 0; p < 4; ++p)
                if (SZAROSCI_PIOR[p] == SZAROSCI_SEPARATORA[i]) SelectObject(dc, piora[p].get());
            MoveToEx(dc, opis.xSeparatora + i, opis.goraSeparatora, nullptr);
            LineTo(dc, opis.xSeparatora + i, opis.dolSeparatora);
        }
        // Transparent background lets headings and labels sit on the window background without a
        // filled box.
        SetBkMode(dc, TRANSPARENT);
        SelectObject(dc, naglowkow.get());
        for (const NapisOkna& n : opis.naglowki) TextOutA(dc, n.x, n.y, n.tekst, lstrlenA(n.tekst));
        SelectObject(dc, etykiet.get());
        for (const NapisOkna& n : opis.etykiety) TextOutA(dc, n.x, n.y, n.tekst, lstrlenA(n.tekst));
    }
    EndPaint(okno, &ps);
}

// The wait cursor scope closes before the main window is re-enabled. Any exception from reading or
// saving is swallowed so the main window, disabled in WM_CREATE, is always re-enabled. It is
// re-enabled before this window is destroyed so activation can return to it.
void OknoUstawien::zamknij(HWND) const {
    {
        KursorCzekania kursor;
        try {
            if (ustawieniaEksportu) {
                ustawieniaEksportu->pobierzZKontrolek();
                ustawieniaEksportu->zapiszUstawienia();
            }
        } catch (...) {
            // Okno i tak się zamyka, a okno główne wraca do pracy.
        }
    }
    EnableWindow(glowne(), TRUE);
    SetFocus(glowne());
}

LRESULT OknoUstawien::obsluz(HWND okno, UINT komunikat, WPARAM wParam, LPARAM lParam) const {
    try {
        switch (komunikat) {
            // The main window is disabled only after all controls exist. If creation throws, the
            // catch below returns -1 and the main window stays enabled.
            case WM_CREATE:
                wysrodkujOkno(okno);
                utworzKontrolki(okno);
                EnableWindow(glowne(), FALSE);
                return 0;
            case WM_PAINT:
                rysuj(okno);
                return 0;
            // Checkboxes send WM_CTLCOLORSTATIC. A transparent background with the null brush lets
            // the window background show behind their text. Controls that are not this window's
            // checkboxes get 0.
            case WM_CTLCOLORSTATIC: {
                HWND kontrolka = reinterpret_cast<HWND>(lParam);
                if (GetParent(kontrolka) != okno || !czyPoleWyboru(GetDlgCtrlID(kontrolka))) return 0;
                SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
                return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
            }
            case WM_COMMAND: {
                const int id = LOWORD(wParam);
                if (czyPoleWyboru(id)) {
                    // BS_CHECKBOX buttons do not toggle themselves, so every click flips the state
                    // here. Edit fields have id 0, which is not in polaWyboru.
                    CheckDlgButton(okno, id, IsDlgButtonChecked(okno, id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
                } else if (id == ID_ZAMKNIJ_OKNO_USTAWIEN) {
                    SendMessageA(okno, WM_CLOSE, 0, 0);
                } else if (id == ID_FORMY_PLATNOSCI && opis.formyPlatnosci) {
                    pokazFormyPlatnosci(okno, *opis.formyPlatnosci);
                }
                return 0;
            }
            case WM_CLOSE:
                zamknij(okno);
                break;  // domyślna procedura niszczy okno
            case WM_DESTROY:
                uchwytyKontrolekUstawien.zakonczOkno(okno);
                break;
            default:
                break;
        }
    } catch (...) {
        // Żaden wyjątek nie przechodzi przez procedurę okna.
        switch (komunikat) {
            case WM_CREATE:
                uchwytyKontrolekUstawien.zakonczOkno(okno);
                return -1;  // okno nie powstaje, okno główne zostaje włączone
            // Validating the region stops Windows from resending WM_PAINT endlessly after a failed
            // paint.
            case WM_PAINT:
                ValidateRect(okno, nullptr);
                return 0;
            // WM_CLOSE and WM_DESTROY still reach DefWindowProcA, so the window is destroyed even
            // after an exception.
            case WM_CLOSE:
            case WM_DESTROY:
                break;
            default:
                return 0;
        }
    }
    return DefWindowProcA(okno, komunikat, wParam, lParam);
}

// The window is created without WS_VISIBLE and shown only if creation succeeded. The main window
// is its owner. A null handle is returned when CreateWindowEx fails, for example when WM_CREATE
// returned -1.
platforma::Uchwyt utworzOknoUstawien(const OpisKlasyUstawien& klasa) {
    HWND okno = CreateWindowExA(0, klasa.klasaOkna, klasa.tytulOkna, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                                CW_USEDEFAULT, CW_USEDEFAULT, klasa.szerokoscOkna, klasa.wysokoscOkna, glowne(), nullptr,
                                static_cast<HINSTANCE>(instancjaAplikacji), nullptr);
    if (okno) ShowWindow(okno, SW_SHOW);
    return okno;
}
