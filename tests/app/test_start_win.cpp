/*
 * Checks the Windows start-up code against real window-system calls: the registered window classes
 * and what they share, the EDIT superclass that forwards to the stock EDIT procedure, and the main
 * window's class, title, size, position, style and message-loop exit. The Start fixture ensures
 * the classes exist once for the whole suite. For each test it then makes a temporary folder the
 * current directory and restores the previous one afterwards. A separate suite asserts that the
 * process ANSI code page is 1250.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/start_win.h"
#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "platform/operator_skryptowy.h"
#include "settings/klasy_ustawien.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/klasy_okien_win.h"

namespace {

class Start : public ::testing::Test {
protected:
    // SetUpTestSuite runs once before the first test of the suite, so every test sees the classes
    // already registered instead of registering them itself.
    static void SetUpTestSuite() { testy::zapewnijKlasyOkien(); }
    // katalog is declared before poprzedni, so the temporary folder exists before the old
    // directory is saved and made current. The destructor body runs before katalog is destroyed,
    // so the folder is no longer current when it goes away.
    Start() : poprzedni(platforma::biezacyKatalog()) { platforma::ustawBiezacyKatalog(katalog.folder()); }
    ~Start() override { platforma::ustawBiezacyKatalog(poprzedni); }
    testy::KatalogTymczasowy katalog;
    std::string poprzedni;
    platforma::OperatorSkryptowy operatorTestu;
};

// Klasy okien programu i okna ustawień każdej klasy ustawień (nazwy okien ustawień sprawdza test tabeli klas).
TEST_F(Start, RejestrujeKlasyOkienZTlemIKursorem) {
    // Four fixed program classes plus one window class for each settings class that declares one;
    // the size check below requires that to come to 4 plus the number of output formats.
    std::vector<const char*> nazwy = {"Konwerter QTV", "klasa_okna_Dodaj_Podmiot", "klasa_okna_Modyfikuj_Podmiot",
                                      "klasa_okna_porownanie_kontrahentow"};
    for (const OpisKlasyUstawien& klasa : klasyUstawien())
        if (klasa.klasaOkna) nazwy.push_back(klasa.klasaOkna);
    EXPECT_EQ(nazwy.size(), 4 + std::size(FORMATY_WYJSCIOWE));
    HBRUSH tlo = nullptr;
    for (const char* nazwa : nazwy) {
        WNDCLASSEXA klasa{};
        klasa.cbSize = sizeof klasa;
        // GetModuleHandleA(nullptr) is the executable's own instance, where the program registers
        // its classes. ASSERT stops at the first missing class instead of checking a zeroed
        // structure.
        ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), nazwa, &klasa)) << nazwa;
        EXPECT_EQ(klasa.style, 0u) << nazwa;
        EXPECT_EQ(klasa.cbClsExtra, 0) << nazwa;
        EXPECT_EQ(klasa.cbWndExtra, 0) << nazwa;
        EXPECT_NE(klasa.hbrBackground, nullptr) << nazwa;
        EXPECT_NE(klasa.hCursor, nullptr) << nazwa;
        // The first class's background brush becomes the reference, and every later class must use
        // that same brush.
        if (!tlo) tlo = klasa.hbrBackground;
        EXPECT_EQ(klasa.hbrBackground, tlo) << nazwa << ": każda klasa ma to samo tło";
    }
    WNDCLASSEXA ustawieniaMala{}, ustawieniaFakt{};
    ustawieniaMala.cbSize = ustawieniaFakt.cbSize = sizeof(WNDCLASSEXA);
    GetClassInfoExA(GetModuleHandleA(nullptr), "ustaw_exp_MALAKSIEGOWOSC", &ustawieniaMala);
    GetClassInfoExA(GetModuleHandleA(nullptr), "ustaw_exp_FAKT", &ustawieniaFakt);
    // Both settings window classes must be registered with one shared window procedure.
    EXPECT_EQ(ustawieniaMala.lpfnWndProc, ustawieniaFakt.lpfnWndProc);
    // The logo bitmap must already be loaded once the classes have been set up for the suite.
    EXPECT_NE(bitmapaLogo, nullptr);
}

TEST_F(Start, NadklasaEditPrzekazujeDoProceduryEdit) {
    WNDCLASSA klasa{};
    // The superclass must have its own procedure, and the saved original procedure must equal the
    // system EDIT class procedure, which the new procedure hands messages on to.
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "klasa_nowej_kontrolki_EDIT", &klasa));
    EXPECT_EQ(klasa.lpfnWndProc, obsluzNowaKontrolkeEdit);
    WNDCLASSA edit{};
    ASSERT_TRUE(GetClassInfoA(nullptr, "EDIT", &edit));
    EXPECT_EQ(oryginalnaProceduraEdit, edit.lpfnWndProc);
    // The text "abc" is set at creation time through the window name. Reading it back shows that
    // the creation and text messages reach the stock EDIT handling.
    HWND pole = CreateWindowExA(0, "klasa_nowej_kontrolki_EDIT", "abc", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(pole, nullptr);
    char bufor[16] = {};
    GetWindowTextA(pole, bufor, sizeof bufor);
    EXPECT_STREQ(bufor, "abc");
    DestroyWindow(pole);
}

TEST_F(Start, OknoGlowneMaKlaseTytulRozmiarIJestWysrodkowane) {
    // Besides returning the handle, utworzOknoGlowne stores it in the global oknoGlowne, which the
    // next check compares.
    HWND okno = utworzOknoGlowne();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(oknoGlowne, static_cast<platforma::Uchwyt>(okno));

    char klasa[64] = {};
    GetClassNameA(okno, klasa, sizeof klasa);
    EXPECT_STREQ(klasa, "Konwerter QTV");
    char tytul[128] = {};
    GetWindowTextA(okno, tytul, sizeof tytul);
    EXPECT_EQ(std::string(tytul), "Konwerter Ksi\xEAgowy ZELANOR v. 24.04.15.1");

    RECT prostokat{};
    GetWindowRect(okno, &prostokat);
    // GetWindowRect gives the outer rectangle, so 600 by 690 includes the frame and caption.
    EXPECT_EQ(prostokat.right - prostokat.left, 600);
    EXPECT_EQ(prostokat.bottom - prostokat.top, 690);
    // Centred with integer division: on a 1024-pixel-wide screen the left edge must be (1024 -
    // 600) / 2 = 212.
    EXPECT_EQ(prostokat.left, (GetSystemMetrics(SM_CXSCREEN) - 600) / 2);
    EXPECT_EQ(prostokat.top, (GetSystemMetrics(SM_CYSCREEN) - 690) / 2);

    const LONG styl = GetWindowLongA(okno, GWL_STYLE);
    EXPECT_TRUE(styl & WS_CAPTION);
    EXPECT_TRUE(styl & WS_SYSMENU);
    EXPECT_TRUE(styl & WS_MINIMIZEBOX);
    EXPECT_FALSE(styl & WS_THICKFRAME) << "okna nie da się rozciągać";
    EXPECT_FALSE(styl & WS_MAXIMIZEBOX) << "okna nie da się maksymalizować";
    EXPECT_FALSE(GetWindowLongA(okno, GWL_EXSTYLE) & WS_EX_APPWINDOW);

    DestroyWindow(okno);
    // WM_DESTROY zostawia WM_QUIT w kolejce wątku: pętla kończy się z kodem 0.
    EXPECT_EQ(uruchomPetleKomunikatow(), 0);
    // After the loop has returned, the handle no longer names a window.
    EXPECT_FALSE(IsWindow(okno));
}

}  // namespace

namespace {

// Every A-suffix call in these tests converts text through this code page, so a different page
// would change the bytes that are compared.
TEST(SrodowiskoWine, StronaKodowaAnsiToWindows1250) { EXPECT_EQ(GetACP(), 1250u); }

}  // namespace
