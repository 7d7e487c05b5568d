/*
 * Loads the background bitmap, two program icons and the logo from the module's resources. It
 * registers every window class with them, plus a copy of the system EDIT class with its own
 * procedure, then creates the main window and pumps messages until WM_QUIT. przygotujKlasyOkien
 * comes first: it stores instancjaAplikacji and the handles each class registration copies.
 * zwolnijZasobyStartu frees those handles and nulls them.
 */
#include "app/start_win.h"

#include <iterator>
#include <string_view>

#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "platform/platforma.h"
#include "settings/klasy_ustawien.h"

HBITMAP bitmapaLogo = nullptr;
// Set from the system EDIT class before its procedure is replaced; stays null if that lookup
// fails.
WNDPROC oryginalnaProceduraEdit = nullptr;

// These names must match the separate literals in klasyOkien and klasaOknaPorownania, under which
// the classes are registered.
const char* const klasaOknaGlownego = "Konwerter QTV";
const char* const klasaOknaDodajPodmiot = "klasa_okna_Dodaj_Podmiot";
const char* const klasaOknaModyfikujPodmiot = "klasa_okna_Modyfikuj_Podmiot";
const char* const klasaOknaPorownaniaKontrahentow = "klasa_okna_porownanie_kontrahentow";
const char* const klasaNowejKontrolkiEdit = "klasa_nowej_kontrolki_EDIT";
const char* const tytulOknaGlownego = "Konwerter Księgowy ZELANOR v. 24.04.15.1";

namespace {

// Loaded by przygotujKlasyOkien, put into each class by zarejestrujKlase, freed by
// zwolnijZasobyStartu.
HBITMAP bitmapaTla = nullptr;
HBRUSH pedzelTla = nullptr;
HICON ikonaDuza = nullptr;
HICON ikonaMala = nullptr;

struct OpisKlasy {
    const char* nazwa;
    WNDPROC procedura;
    bool ikonyProgramu;  // ikony 271/272; pozostałe klasy mają ikonę systemową
};

// Kolejność rejestracji klas: te okna, potem okna ustawień formatów wyjściowych, na końcu okno porównania.
const OpisKlasy klasyOkien[] = {
    {"Konwerter QTV", obsluzOknoGlowne, true},
    {"klasa_okna_Dodaj_Podmiot", obsluzOknoDodajPodmiot, false},
    {"klasa_okna_Modyfikuj_Podmiot", obsluzOknoModyfikujPodmiot, false},
};
const OpisKlasy klasaOknaPorownania = {"klasa_okna_porownanie_kontrahentow", obsluzOknoPorownaniaKontrahentow, false};

// Procedura okna ustawień formatu wyjściowego; nazwę klasy okna ma wiersz klasy ustawień tego formatu.
struct OknoUstawienFormatu {
    std::string_view kod;
    WNDPROC procedura;
};

// Jeden wiersz na format wyjściowy, w kolejności rejestru formatów.
constexpr OknoUstawienFormatu oknaUstawien[] = {
    {"E01", obsluzOknoUstawienInsertEPP},
    {"E02", obsluzOknoUstawienOptima},
    {"E03", obsluzOknoUstawienWAPRO},
    {"E04", obsluzOknoUstawienENOVA},
    {"E05", obsluzOknoUstawienSYMFONIAFK},
    {"E06", obsluzOknoUstawienRAKS},
    {"E07", obsluzOknoUstawienRAMZES},
    {"E08", obsluzOknoUstawienMALAKSIEGOWOSCiFAKT},
    {"E09", obsluzOknoUstawienSUPERKSIEGA},
    {"E10", obsluzOknoUstawienMALAKSIEGOWOSCiFAKT},
};
// Compilation fails unless the table has one row per output format in registry order, so a new
// format needs a row here.
static_assert(wierszeFormatow(oknaUstawien, &OknoUstawienFormatu::kod, FORMATY_WYJSCIOWE),
              "okna ustawień: jeden wiersz na format wyjściowy, w kolejności rejestru formatów");

void zarejestrujKlase(const OpisKlasy& opis, HINSTANCE instancja) {
    WNDCLASSEXA klasa{};
    klasa.cbSize = sizeof klasa;
    klasa.style = 0;
    klasa.lpfnWndProc = opis.procedura;
    klasa.hInstance = instancja;
    // Other classes get the system icon and no small icon. If the background bitmap failed to
    // load, pedzelTla is null and the class gets no background brush.
    klasa.hIcon = opis.ikonyProgramu ? ikonaDuza : LoadIconA(nullptr, IDI_APPLICATION);
    klasa.hIconSm = opis.ikonyProgramu ? ikonaMala : nullptr;
    klasa.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    klasa.hbrBackground = pedzelTla;
    klasa.lpszClassName = opis.nazwa;
    RegisterClassExA(&klasa);  // wyniku się nie sprawdza
}

bool zarejestrujNadklaseEdit(HINSTANCE instancja) {
    WNDCLASSA klasa{};
    if (!GetClassInfoA(nullptr, "EDIT", &klasa)) return false;
    // Saved before the procedure field is overwritten; the rest of EDIT's class data is kept, and
    // only procedure, instance, menu and name change.
    oryginalnaProceduraEdit = klasa.lpfnWndProc;
    klasa.lpfnWndProc = obsluzNowaKontrolkeEdit;
    klasa.hInstance = instancja;
    klasa.lpszMenuName = nullptr;
    klasa.lpszClassName = klasaNowejKontrolkiEdit;
    return RegisterClassA(&klasa) != 0;
}

}  // namespace

bool przygotujKlasyOkien(HINSTANCE instancja) {
    // Stored first, since utworzOknoGlowne creates the main window with it.
    instancjaAplikacji = instancja;
    bitmapaTla = static_cast<HBITMAP>(LoadImageA(instancja, "moj_obraz", IMAGE_BITMAP, 0, 0, 0));
    pedzelTla = bitmapaTla ? CreatePatternBrush(bitmapaTla) : nullptr;
    ikonaDuza = static_cast<HICON>(LoadImageA(instancja, MAKEINTRESOURCEA(271), IMAGE_ICON, 256, 256, 0));
    ikonaMala = static_cast<HICON>(LoadImageA(instancja, MAKEINTRESOURCEA(272), IMAGE_ICON, 16, 16, 0));
    bitmapaLogo = static_cast<HBITMAP>(LoadImageA(instancja, MAKEINTRESOURCEA(273), IMAGE_BITMAP, 0, 0,
                                                  LR_LOADTRANSPARENT));
    for (const auto& opis : klasyOkien) zarejestrujKlase(opis, instancja);
    // Each settings window class takes its name from the settings class for its code and shares
    // the background brush and cursor.
    for (const auto& okno : oknaUstawien)
        zarejestrujKlase({klasaUstawienDlaKodu(okno.kod)->klasaOkna, okno.procedura, false}, instancja);
    zarejestrujKlase(klasaOknaPorownania, instancja);
    otworzOknoUstawien = utworzOknoUstawien;
    if (!zarejestrujNadklaseEdit(instancja)) {
        platforma::pokazKomunikat(nullptr, "Nie udało się zarejestrować nowej klasy.", "Błąd!",
                                  platforma::KOM_OK | platforma::KOM_IKONA_BLAD);
        return false;
    }
    return true;
}

HWND utworzOknoGlowne() {
    // Fixed size of 600 by 690, with no sizing border or maximize box. WM_CREATE runs inside
    // CreateWindowExA, before oknoGlowne is assigned, so its handler must use the handle it
    // receives.
    HWND okno = CreateWindowExA(0, klasaOknaGlownego, tytulOknaGlownego,
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                                CW_USEDEFAULT, 600, 690, nullptr, nullptr,
                                static_cast<HINSTANCE>(instancjaAplikacji), nullptr);
    oknoGlowne = okno;
    return okno;
}

int uruchomPetleKomunikatow() {
    MSG komunikat{};
    // GetMessageA returns 0 for WM_QUIT and -1 on error, and both end the loop. After WM_QUIT,
    // wParam carries the code given to PostQuitMessage.
    while (GetMessageA(&komunikat, nullptr, 0, 0) > 0) {
        TranslateMessage(&komunikat);
        DispatchMessageA(&komunikat);
    }
    return static_cast<int>(komunikat.wParam);
}

void zwolnijZasobyStartu() {
    if (pedzelTla) DeleteObject(pedzelTla);
    if (bitmapaTla) DeleteObject(bitmapaTla);
    if (ikonaDuza) DestroyIcon(ikonaDuza);
    if (ikonaMala) DestroyIcon(ikonaMala);
    if (bitmapaLogo) DeleteObject(bitmapaLogo);
    // Nulling the handles makes a second call do nothing.
    pedzelTla = nullptr;
    bitmapaTla = nullptr;
    ikonaDuza = ikonaMala = nullptr;
    bitmapaLogo = nullptr;
}
