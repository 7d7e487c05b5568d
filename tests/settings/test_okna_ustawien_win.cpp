// Okna ustawień exportu na prawdziwym Win32 (pod Wine), otwierane z okna głównego poleceniem 144,
// z operatorem ze skryptu. Każde otwarte okno trafia jako PNG do build-win/ekrany/.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_win.h"
#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/uchwyty_kontrolek_ustawien.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/settings/kontrolki_okien_ustawien.h"
#include "tests/wspolne/fikstury_win.h"
#include "tests/wspolne/klasy_okien_win.h"
#include "tests/wspolne/zrzut_okna_win.h"

namespace {

// Folder budowy zapamiętany przed pierwszym testem (testy zmieniają bieżący folder).
const std::string& folderStartu = testy::folderStartuTestow();

// One expected child control parsed from a table row: id, kind key into styleRodzajow, position
// and size in the settings window's client coordinates, the role name looked up in
// uchwytyKontrolekUstawien, and the text compared only for non-edit kinds.
struct OczekiwanaKontrolka {
    int id;
    std::string rodzaj;
    int x, y, w, h;
    std::string rola;
    std::string tekst;
};

// Bloki KONTROLKI_OKIEN_USTAWIEN po kodzie okna.
std::map<std::string, std::vector<OczekiwanaKontrolka>> oczekiwaneKontrolki() {
    std::map<std::string, std::vector<OczekiwanaKontrolka>> wynik;
    std::istringstream tekst(testy::KONTROLKI_OKIEN_USTAWIEN);
    std::string wiersz, blok;
    while (std::getline(tekst, wiersz)) {
        if (wiersz.empty()) continue;
        if (wiersz.front() == '[') {
            // A header line such as "[E05]" loses its first and last character, giving "E05".
            // Every row after it is filed under that key until the next header.
            blok = wiersz.substr(1, wiersz.size() - 2);
            continue;
        }
        std::vector<std::string> pola;
        std::size_t poczatek = 0;
        // Seven ';'-separated fields are cut: id, kind, x, y, w, h, role. Everything after the
        // seventh ';' becomes the text, so the text may itself contain ';'. For example
        // "7;B;10;20;80;24;zamknij;Za;mknij" gives id 7, kind "B", x 10, y 20, w 80, h 24, role
        // "zamknij" and text "Za;mknij".
        for (int i = 0; i < 7; ++i) {
            const std::size_t koniec = wiersz.find(';', poczatek);
            pola.push_back(wiersz.substr(poczatek, koniec - poczatek));
            poczatek = koniec + 1;
        }
        // std::stoi throws on a non-numeric id or coordinate, so a malformed table row fails the
        // test instead of being skipped.
        wynik[blok].push_back({std::stoi(pola[0]), pola[1], std::stoi(pola[2]), std::stoi(pola[3]), std::stoi(pola[4]),
                               std::stoi(pola[5]), pola[6], wiersz.substr(poczatek)});
    }
    return wynik;
}

// Window class plus the exact GWL_STYLE and GWL_EXSTYLE words expected for one kind. The test
// compares whole words, so any extra or missing bit on a control fails.
struct StylRodzaju {
    const char* klasa;
    DWORD styl;
    DWORD stylRozszerzony;
};

// Entries without WS_VISIBLE describe controls that exist but are hidden. Every "E…" kind is an
// Edit, and the test relies on that first letter to skip text checks.
const std::map<std::string, StylRodzaju> styleRodzajow = {
    {"P", {"Button", WS_CHILD | WS_VISIBLE | BS_CHECKBOX, 0}},
    {"PU", {"Button", WS_CHILD | BS_CHECKBOX, 0}},
    {"PW", {"Button", WS_CHILD | WS_VISIBLE | BS_CHECKBOX | BS_MULTILINE, 0}},
    {"E", {"Edit", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE}},
    {"EU", {"Edit", WS_CHILD | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE}},
    {"ER", {"Edit", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER, WS_EX_CLIENTEDGE}},
    {"ERU", {"Edit", WS_CHILD | ES_AUTOHSCROLL | WS_BORDER, WS_EX_CLIENTEDGE}},
    {"EW",
     {"Edit", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN,
      WS_EX_CLIENTEDGE}},
    {"B", {"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0}},
    {"BZ", {"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_BORDER, 0}},
};

// The buffer has one extra byte for the terminator that GetWindowTextA writes. The resize then
// drops that byte, so the result compares equal to plain literals. A window with no text gives "".
std::string tekstOkna(HWND h) {
    const int dlugosc = GetWindowTextLengthA(h);
    std::string tekst(static_cast<std::size_t>(dlugosc) + 1, '\0');
    GetWindowTextA(h, tekst.data(), dlugosc + 1);
    tekst.resize(static_cast<std::size_t>(dlugosc));
    return tekst;
}

// Walks the siblings from GW_CHILD onward in the order the system keeps them. The test compares
// this order with the order of the rows in the table.
std::vector<HWND> dzieci(HWND rodzic) {
    std::vector<HWND> wynik;
    for (HWND h = GetWindow(rodzic, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) wynik.push_back(h);
    return wynik;
}

// Returns nullptr when the role is not registered. An EXPECT_EQ against a real child then fails
// instead of crashing.
HWND kontrolkaRoli(const std::string& rola) {
    const KontrolkaRoli* k = uchwytyKontrolekUstawien.kontrolka(rola);
    return k ? static_cast<HWND>(k->uchwyt) : nullptr;
}

// Only BST_CHECKED counts, so an indeterminate state reads as unchecked.
bool zaznaczone(HWND okno, int id) { return IsDlgButtonChecked(okno, id) == BST_CHECKED; }
// BM_CLICK goes through the button's own click handling, so the settings window gets the same
// notification a user click produces. Setting the check state directly would not do that.
void kliknij(HWND okno, int id) { SendMessageA(GetDlgItem(okno, id), BM_CLICK, 0, 0); }

// std::getline drops the piece after a final '\n' but keeps an empty line in the middle, and it
// leaves any '\r' in place. For example "a\n\nb\n" gives "a", "", "b".
std::vector<std::string> wiersze(const std::string& tekst) {
    std::vector<std::string> wynik;
    std::istringstream strumien(tekst);
    std::string wiersz;
    while (std::getline(strumien, wiersz)) wynik.push_back(wiersz);
    return wynik;
}

// Drives the real main window: it writes encrypted data files into katalog, selects combo items,
// sends commands and reads back what the application saved.
class OknaUstawienWin : public testy::SrodowiskoOknaGlownegoWin {
protected:
    void zapisz(const std::string& nazwa, const std::string& tekst) {
        // The file is written through the same encryption the application reads, and plikUstawien
        // decrypts Ustaw.zln back to plain text for comparison.
        testy::zapiszZaszyfrowany(katalog.sciezka(nazwa), tekst);
    }
    std::string plikUstawien() { return testy::odszyfruj(katalog.sciezka("Ustaw.zln")); }
    void otworzOknoGlowne() {
        okno = utworzOknoGlowne();
        ASSERT_NE(okno, nullptr);
        // Clearing here means later checks that op.komunikaty is empty see only messages from the
        // window under test.
        op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)
    }
    void zamknijOknoGlowne() {
        DestroyWindow(okno);
        okno = nullptr;
        // Pending messages are processed after destruction, so nothing left over reaches the next
        // step or test.
        testy::oproznijKolejke();
    }
    void wybierz(int idListy, const char* tekst) {
        // With -1 the search covers the whole list and matches the first item whose text begins
        // with tekst, ignoring case. The assertion fails when no item matches.
        ASSERT_NE(SendMessageA(GetDlgItem(okno, idListy), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(tekst)),
                  CB_ERR)
            << tekst;
        // A programmatic CB_SELECTSTRING sends no selection-change notification, so the command is
        // delivered explicitly. This gives the main window the same reaction as a user choice.
        polecenie(idListy);
    }
    // "POKAŻ USTAWIENIA" i okno ustawień tej klasy.
    HWND pokazUstawienia(const char* klasaOkna) {
        // Command 144 must create the window before it returns, because FindWindowA looks it up at
        // once and returns nullptr if no window of that class exists.
        polecenie(144);
        return FindWindowA(klasaOkna, nullptr);
    }
};

struct PrzypadekOkna {
    // Compared with the registry by wierszeFormatow, and used as the test-name suffix.
    std::string_view kod;  // format wyjściowy podmiotu
    // Differs from kod only for E10, which reuses the E08 control table.
    const char* blok;   // blok kontrolek w KONTROLKI_OKIEN_USTAWIEN
    const char* klasa;  // klasa okna ustawień
    const char* tytul;
    int szerokosc, wysokosc;
    // Number of leading lines the entity's block occupies after a save, with foreign lines
    // following.
    std::size_t liczbaKluczy;  // wiersze bloku podmiotu w "Ustaw.zln"
    // True when the window closes through button 145; false when it closes through WM_CLOSE.
    bool przyciskZamkniecia;
};

// Jeden wiersz na format wyjściowy, w kolejności rejestru formatów (sprawdzane przy kompilacji).
constexpr PrzypadekOkna okna[] = {
    {"E01", "E01", "ustaw_exp_InsertEPP", "Ustawienia exportu InsertEPP", 1000, 685, 71, false},
    {"E02", "E02", "ustaw_exp_Optima", "Ustawienia exportu Optima", 1100, 700, 96, false},
    {"E03", "E03", "ustaw_exp_WAPRO", "Ustawienia exportu WAPRO", 800, 720, 48, false},
    {"E04", "E04", "ustaw_exp_ENOVA", "Ustawienia exportu ENOVA", 700, 660, 27, false},
    {"E05", "E05", "ustaw_exp_SYMFONIAFK", "Ustawienia exportu SYMFONIAFK", 1200, 715, 120, false},
    {"E06", "E06", "ustaw_exp_RAKS", "Ustawienia exportu RAKS", 800, 640, 28, true},
    {"E07", "E07", "ustaw_exp_RAMZES", "Ustawienia exportu RAMZES", 800, 640, 28, true},
    {"E08", "E08", "ustaw_exp_MALAKSIEGOWOSC", "Ustawienia exportu MALAKSIEGOWOSC", 800, 640, 28, true},
    {"E09", "E09", "ustaw_exp_SUPERKSIEGA", "Ustawienia exportu SUPERKSIEGA", 1000, 640, 41, true},
    {"E10", "E08", "ustaw_exp_FAKT", "Ustawienia exportu FAKT", 800, 640, 28, true},
};
// Adding an output format to FORMATY_WYJSCIOWE without a matching row here, or reordering the
// rows, stops the build instead of leaving a window untested.
static_assert(wierszeFormatow(okna, &PrzypadekOkna::kod, FORMATY_WYJSCIOWE),
              "okna ustawień w testach: jeden wiersz na format wyjściowy, w kolejności rejestru formatów");

// One instance of the parameterised test runs for each row of okna.
class OknoUstawienKazdegoFormatu : public OknaUstawienWin, public ::testing::WithParamInterface<PrzypadekOkna> {};

// Pełny obieg jednego okna z okna głównego: otwarcie (wyśrodkowane, własność, okno główne wyłączone),
// kontrolki jak w tabeli, wartości domyślne, przełączanie, wpisanie, zamknięcie z zapisem i powrotem okna
// głównego, ponowne otwarcie z zapisanymi wartościami, inny podmiot z własnymi ustawieniami.
TEST_P(OknoUstawienKazdegoFormatu, ObiegOdOtwarciaDoZapisu) {
    const PrzypadekOkna& p = GetParam();
    const std::string kod(p.kod);
    // Two entities share the format. The last field is the id that prefixes each entity's rows in
    // Ustaw.zln: 1 for "Firma" and 2 for "Inna".
    zapisz("Pdmklc.zln", "Firma;I16;" + kod + ";1\nInna;I16;" + kod + ";2\n");
    // Wiersze innego podmiotu i innego formatu: po zapisie mają zostać bez zmian, w tej kolejności.
    const std::vector<std::string> obce = {"2;" + kod + ";SMRDF_decyzja;1", "2;" + kod + ";eksportujKNTR;1",
                                           "1;E99;FVZT_decyzja;0"};
    std::string tekstObcych;
    for (const auto& w : obce) tekstObcych += w + "\n";
    zapisz("Ustaw.zln", tekstObcych);

    otworzOknoGlowne();
    wybierz(122, "Firma");
    // Choosing the entity must switch the current output format to the row's code; otherwise
    // command 144 would open another format's window.
    ASSERT_EQ(kodFormatuWyjsciowego, kod);
    HWND u = pokazUstawienia(p.klasa);
    ASSERT_NE(u, nullptr);

    EXPECT_EQ(tekstOkna(u), p.tytul);
    // The main window owns the settings window and is disabled while it is open. This is checked
    // again after closing.
    EXPECT_EQ(GetWindow(u, GW_OWNER), okno);
    EXPECT_TRUE(IsWindowVisible(u));
    EXPECT_FALSE(IsWindowEnabled(okno));
    // The mask demands a caption, system menu and both min and max boxes, but neither a sizing
    // frame nor child style.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(u, GWL_STYLE)) & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                                                                  WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CHILD),
              static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    RECT r{};
    GetWindowRect(u, &r);
    EXPECT_EQ(r.right - r.left, p.szerokosc);
    EXPECT_EQ(r.bottom - r.top, p.wysokosc);
    // The window is centred with integer division. For example, a 1280-wide screen and a width of
    // 1000 give left = (1280 - 1000) / 2 = 140.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - p.szerokosc) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - p.wysokosc) / 2);
    testy::zapiszZrzutOkna(u, p.klasa);

    // Kontrolki: liczba, kolejność tworzenia, klasa, id, style, położenie, tekst, czcionka, rola.
    const auto bloki = oczekiwaneKontrolki();
    // Checking the count first means the following .at cannot throw for a missing block.
    ASSERT_EQ(bloki.count(p.blok), 1u) << "blok [" << p.blok << "] w KONTROLKI_OKIEN_USTAWIEN";
    const auto& oczekiwane = bloki.at(p.blok);
    const auto k = dzieci(u);
    // A count mismatch stops here, so indexing oczekiwane[i] below stays in range.
    ASSERT_EQ(k.size(), oczekiwane.size());
    bool maPoleJpkFvzt = false;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const auto& o = oczekiwane[i];
        SCOPED_TRACE(std::to_string(i) + " " + o.rola + " " + o.tekst);
        const StylRodzaju& styl = styleRodzajow.at(o.rodzaj);
        char klasa[32] = {};
        GetClassNameA(k[i], klasa, sizeof klasa);
        EXPECT_STREQ(klasa, styl.klasa);
        EXPECT_EQ(GetDlgCtrlID(k[i]), o.id);
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(k[i], GWL_STYLE)), styl.styl);
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(k[i], GWL_EXSTYLE)), styl.stylRozszerzony);
        RECT rk{};
        GetWindowRect(k[i], &rk);
        // Converts both screen corners, as two POINTs, into u's client coordinates, which is how
        // the table gives x and y.
        MapWindowPoints(nullptr, u, reinterpret_cast<POINT*>(&rk), 2);
        EXPECT_EQ(rk.left, o.x);
        EXPECT_EQ(rk.top, o.y);
        EXPECT_EQ(rk.right - rk.left, o.w);
        EXPECT_EQ(rk.bottom - rk.top, o.h);
        // Edit controls hold setting values, which are checked against defaults and saved values
        // further down.
        if (o.rodzaj[0] != 'E') {
            EXPECT_EQ(tekstOkna(k[i]), o.tekst);
        }
        // Compares font handles: every control must carry the stock DEFAULT_GUI_FONT object.
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(k[i], WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
        EXPECT_EQ(kontrolkaRoli(o.rola), k[i]);
        // Only windows with an FVZT_JPKV7 role get the JPK text checks below.
        maPoleJpkFvzt = maPoleJpkFvzt || o.rola == "FVZT_JPKV7";
    }

    // Ustawienia domyślne podmiotu bez zapisanego bloku.
    EXPECT_TRUE(zaznaczone(u, 128));
    // The entity has no rows yet, so these are the defaults: 128 checked, 139 and 136 unchecked.
    EXPECT_FALSE(zaznaczone(u, 139));
    EXPECT_FALSE(zaznaczone(u, 136));
    if (maPoleJpkFvzt) {
        EXPECT_EQ(tekstOkna(kontrolkaRoli("FVSF_JPKV7")), "FP");
        EXPECT_EQ(tekstOkna(kontrolkaRoli("FVZT_JPKV7")), "");
    }

    // Kliknięcie przełącza pole; dwa kliknięcia zostawiają je jak było.
    kliknij(u, 139);
    EXPECT_TRUE(zaznaczone(u, 139));
    // Two clicks on a checked box must leave it checked, which proves each click toggles exactly
    // once.
    kliknij(u, 128);
    kliknij(u, 128);
    EXPECT_TRUE(zaznaczone(u, 128));
    // The text is set directly, so the window reads it at close time and saves it as
    // FVZT_JPKV7;MPP.
    if (maPoleJpkFvzt) SetWindowTextA(kontrolkaRoli("FVZT_JPKV7"), "MPP");

    if (p.przyciskZamkniecia) {
        kliknij(u, 145);
    } else {
        SendMessageA(u, WM_CLOSE, 0, 0);
    }
    // After closing, the role registry must be empty, so kontrolkaRoli returns nullptr for every
    // role until the next open.
    EXPECT_FALSE(IsWindow(u));
    EXPECT_TRUE(IsWindowEnabled(okno));
    EXPECT_EQ(GetFocus(), okno);
    EXPECT_TRUE(uchwytyKontrolekUstawien.puste());
    EXPECT_TRUE(op.komunikaty.empty());

    // Blok podmiotu na początku pliku, potem obce wiersze bez zmian.
    const auto linie = wiersze(plikUstawien());
    // No trailing empty line is expected here, because foreign lines follow the block.
    ASSERT_EQ(linie.size(), p.liczbaKluczy + obce.size());
    const std::vector<std::string> blok(linie.begin(), linie.begin() + static_cast<long>(p.liczbaKluczy));
    // rfind with position 0 is a starts-with test: each block line must begin with "1;" and the
    // code.
    for (const auto& w : blok) EXPECT_EQ(w.rfind("1;" + kod + ";", 0), 0u) << w;
    auto jest = [&](const std::string& w) { return std::find(blok.begin(), blok.end(), w) != blok.end(); };
    // Box 139 was clicked on, 128 was toggled back to checked and 136 was left off. These map to
    // SMRDF_decyzja 1, FVZT_decyzja 1 and MMP_decyzja 0.
    EXPECT_TRUE(jest("1;" + kod + ";SMRDF_decyzja;1"));
    EXPECT_TRUE(jest("1;" + kod + ";FVZT_decyzja;1"));
    EXPECT_TRUE(jest("1;" + kod + ";MMP_decyzja;0"));
    if (maPoleJpkFvzt) {
        EXPECT_TRUE(jest("1;" + kod + ";FVZT_JPKV7;MPP"));
    }
    // The foreign lines come back unchanged and in their original order after the block.
    EXPECT_EQ(std::vector<std::string>(linie.begin() + static_cast<long>(p.liczbaKluczy), linie.end()), obce);

    // Ponowne otwarcie pokazuje zapisane; inny podmiot swoje (SMRDF zapisany jako "1", reszta domyślna).
    for (const auto& [podmiot, jpkFvzt] : {std::pair{"Firma", "MPP"}, std::pair{"Inna", ""}}) {
        SCOPED_TRACE(podmiot);
        wybierz(122, podmiot);
        u = pokazUstawienia(p.klasa);
        ASSERT_NE(u, nullptr);
        EXPECT_TRUE(zaznaczone(u, 139));
        if (maPoleJpkFvzt) {
            EXPECT_EQ(tekstOkna(kontrolkaRoli("FVZT_JPKV7")), jpkFvzt);
        }
        SendMessageA(u, WM_CLOSE, 0, 0);
        // Each WM_CLOSE must re-enable the main window, also on the second and third opening.
        EXPECT_TRUE(IsWindowEnabled(okno));
    }
    zamknijOknoGlowne();
}

// The test name ends with the format code, for example …ObiegOdOtwarciaDoZapisu/E05.
INSTANTIATE_TEST_SUITE_P(Okna, OknoUstawienKazdegoFormatu, ::testing::ValuesIn(okna),
                         [](const ::testing::TestParamInfo<PrzypadekOkna>& info) { return std::string(info.param.kod); });

// E05: wzorce WN i MA w polach wieloliniowych, złamania wierszy zapisane słowem "ENTER" w obie strony;
// ukryte wiersze MMP i MMW oraz MMP_JPKV7 (bez pola w oknie) przechodzą przez zamknięcie bez zmian.
TEST_F(OknaUstawienWin, SymfoniaWzorceWieloliniowePrzezEnter) {
    zapisz("Pdmklc.zln", "Firma;I16;E05;1\n");
    // "ENTER" marks a line break inside a value. The MMP and MMW rows belong to hidden fields, and
    // MMP_JPKV7 has no field at all.
    zapisz("Ustaw.zln",
           "1;E05;FVZT_WN;N(302-2-2)RENTERV(221-2)R\n1;E05;MMP_decyzja;1\n1;E05;MMP_WN;AENTERB\n"
           "1;E05;MMP_JPKV7;MPP\n1;E05;MMW_decyzja;\n1;E05;MMW_opis;przes. \"MMW\"\n");
    otworzOknoGlowne();
    wybierz(122, "Firma");
    HWND u = pokazUstawienia("ustaw_exp_SYMFONIAFK");
    ASSERT_NE(u, nullptr);
    // Reading turns each "ENTER" into "\r\n" in the multi-line edit.
    EXPECT_EQ(tekstOkna(kontrolkaRoli("FVZT_WN")), "N(302-2-2)R\r\nV(221-2)R");
    // FVZT_MA has no row in the file, so the window shows its default.
    EXPECT_EQ(tekstOkna(kontrolkaRoli("FVZT_MA")), "B(202-3-1-K)R");
    EXPECT_TRUE(zaznaczone(u, 136));  // ukryte pole MMP pokazuje zapisane "1"

    // The trailing "\r\n" must survive as a trailing "ENTER" in the saved row.
    SetWindowTextA(kontrolkaRoli("FVZT_MA"), "B(202-3-1-K)R\r\nV(221-2)R\r\n");
    // On save, ';' becomes ',' and both the typographic and the plain quotes are removed. MMW_opis
    // keeps its quotes because it is passed through unchanged.
    SetWindowTextA(kontrolkaRoli("FVZT_opis"), "FV „zakup”; \"towar\"");
    SendMessageA(u, WM_CLOSE, 0, 0);
    ASSERT_FALSE(IsWindow(u));

    // Średnik w polu: jedno ostrzeżenie bez właściciela, zapisany przecinek, cudzysłowy usunięte.
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "W polu tekstowym wykryto niedozwolony znak: średnik \";\".\r\nZostanie on automatycznie zamieniony na "
              "znak przecinka \",\"");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONWARNING | MB_TASKMODAL));

    const auto linie = wiersze(plikUstawien());
    ASSERT_EQ(linie.size(), 121u);  // 120 kluczy i pusty wiersz końcowy
    // Each row must appear somewhere in the file; their order is not checked.
    for (const char* w : {"1;E05;FVZT_WN;N(302-2-2)RENTERV(221-2)R", "1;E05;FVZT_MA;B(202-3-1-K)RENTERV(221-2)RENTER",
                          "1;E05;FVZT_opis;FV zakup, towar", "1;E05;MMP_decyzja;1", "1;E05;MMP_WN;AENTERB",
                          "1;E05;MMP_JPKV7;MPP", "1;E05;MMW_decyzja;", "1;E05;MMW_opis;przes. \"MMW\""})
        EXPECT_NE(std::find(linie.begin(), linie.end(), w), linie.end()) << w;

    // Po zamknięciu nic nie czyta ani nie pisze przez uchwyty zniszczonych kontrolek.
    ustawieniaEksportu->FVZT_decyzja = "bez okna";
    // Reading from and writing to the destroyed controls must do nothing. FVZT_decyzja keeping
    // "bez okna" shows that the read did not overwrite it.
    ustawieniaEksportu->pobierzZKontrolek();
    ustawieniaEksportu->wpiszDoKontrolek();
    EXPECT_EQ(ustawieniaEksportu->FVZT_decyzja, "bez okna");

    u = pokazUstawienia("ustaw_exp_SYMFONIAFK");
    ASSERT_NE(u, nullptr);
    // Reopening shows the cleaned and round-tripped values, including the trailing line break.
    EXPECT_EQ(tekstOkna(kontrolkaRoli("FVZT_MA")), "B(202-3-1-K)R\r\nV(221-2)R\r\n");
    EXPECT_EQ(tekstOkna(kontrolkaRoli("FVZT_opis")), "FV zakup, towar");
    SendMessageA(u, WM_CLOSE, 0, 0);
    zamknijOknoGlowne();
}

// Przycisk 149: przed wczytaniem ostrzeżenie, po wczytaniu raportu Bolt formy płatności pod nazwami formatu.
// Nazwy porównywane w całości: "PRZELEW" nie znika w E01 dlatego, że wypisano już "Przelew".
TEST_F(OknaUstawienWin, FormyPlatnosciWczytanegoPliku) {
    zapisz("Pdmklc.zln", "Firma;I16;E01;1\n");
    // The Bolt report fixture is copied next to the data files as the input file loaded below.
    ASSERT_TRUE(pliki::zapisz(katalog.sciezka("formy.csv"), testy::fikstura("bolt/bolt_formy_platnosci.csv")));
    otworzOknoGlowne();
    wybierz(122, "Firma");

    HWND u = pokazUstawienia("ustaw_exp_InsertEPP");
    ASSERT_NE(u, nullptr);
    kliknij(u, 149);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    // Before any input is loaded, the warning is owned by the settings window, has the title
    // "Uwaga!" and is not task-modal.
    EXPECT_EQ(op.komunikaty[0].wlasciciel, u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Najpierw wczytaj plik wejściowy");
    EXPECT_EQ(op.komunikaty[0].tytul, "Uwaga!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONWARNING));
    SendMessageA(u, WM_CLOSE, 0, 0);

    // The scripted operator answers the next file dialog with formy.csv. Command 210 then loads
    // it, and plikWczytany must become true.
    op.wybierzPlik(katalog.sciezka("formy.csv"));
    polecenie(210);
    ASSERT_TRUE(plikWczytany);

    struct Przypadek {
        const char* format;  // tekst na liście formatów wyjściowych
        const char* klasa;
        const char* tekst;   // nullptr: okno bez przycisku form płatności
    };
    // Each format lists the payment names of the loaded file under its own naming, so the expected
    // texts differ by window.
    const Przypadek przypadki[] = {
        {"Insert - REWIZOR, RACHMISTRZ - *.epp", "ustaw_exp_InsertEPP",
         "Formy płatności w pliku wejściowym:\r\n\r\nGotówka\r\nPrzelew\r\nPRZELEW\r\nkarta\r\n"},
        {"Sage - SYMFONIA FK - *.txt", "ustaw_exp_SYMFONIAFK",
         "Formy płatności w pliku wejściowym:\r\n\r\n\r\ngotówka\r\nGotówka\r\nprzelew\r\nPRZELEW\r\nkarta\r\n"},
        {"Raks - RaksSQL - *.xml", "ustaw_exp_RAKS",
         "Formy płatności w pliku wejściowym:\r\n\r\nPrzelew\r\nGotówka\r\nKarta kredytowa\r\n"},
        {"Formsoft - SUPER KSIĘGA PODATKOWA - *.xml", "ustaw_exp_SUPERKSIEGA", nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klasa);
        // List 124 holds the output formats; the selection again matches by text prefix.
        wybierz(124, p.format);
        // Clearing per case lets the checks see only the message from this window.
        op.komunikaty.clear();
        u = pokazUstawienia(p.klasa);
        ASSERT_NE(u, nullptr);
        // WM_COMMAND is sent straight to the window instead of clicking, because the SUPERKSIEGA
        // window has no control with id 149 for GetDlgItem to find.
        SendMessageA(u, WM_COMMAND, 149, 0);
        if (p.tekst) {
            ASSERT_EQ(op.komunikaty.size(), 1u);
            EXPECT_EQ(op.komunikaty[0].wlasciciel, u);
            EXPECT_EQ(op.komunikaty[0].tekst, p.tekst);
            EXPECT_EQ(op.komunikaty[0].tytul, "");
            EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
        } else {
            // A window without the button must ignore the command and show nothing.
            EXPECT_TRUE(op.komunikaty.empty());
        }
        SendMessageA(u, WM_CLOSE, 0, 0);
    }
    zamknijOknoGlowne();
}

}  // namespace
