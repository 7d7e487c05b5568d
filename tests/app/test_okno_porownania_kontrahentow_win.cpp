// Okno porównania kontrahentów na prawdziwym Win32 (pod Wine): otwarcie przez polecenie 217 okna
// głównego, komórki i kolory, strona z klawiszy, kółka i paska, zatwierdzenie przy zamknięciu.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <string>
#include <vector>

#include "app/okno_porownania_kontrahentow.h"
#include "app/porownanie_kontrahentow.h"
#include "app/start_win.h"
#include "data/baza_kontrahentow.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/klasy_okien_win.h"
#include "tests/wspolne/sklejanie_tekstu.h"
#include "tests/wspolne/zrzut_okna_win.h"

namespace {

// Cell background colours. Blue is for markers and upper cells, and pink is for lower cells, which
// show the contractor base.
const COLORREF NIEBIESKI = RGB(166, 217, 255);
const COLORREF ROZOWY = RGB(255, 200, 200);
// After the leading field and the key K01, the ten remaining fields are the ten lower-row columns
// in order. SB is the symbol in column 1, and NIP is in column 10.
const std::string LINIA_K01 = "1;K01;SB;Krótka;Alfa Baza;Polna;1;2;00-001;Warszawa;PL;1234567890";

// Returns the fixture path if it can be read. Otherwise it returns the same path prefixed with the
// drive Z:, without checking whether that path exists.
std::string fikstura(const std::string& nazwa) {
    const std::string sciezka = std::string(KATALOG_FIKSTUR) + "/" + nazwa;
    std::string bajty;
    return pliki::wczytaj(sciezka, bajty) ? sciezka : "Z:" + sciezka;
}

class OknoPorownania : public testy::SrodowiskoOknaGlownegoWin {
protected:
    // Podmiot z formatem wyjściowym, okno główne, 15 dokumentów K00..K14 (K01 w bazie).
    void otworzGlowne(const std::string& wyjscie, int dokumentow = 15, const std::string& innaBaza = "") {
        // Entity Firma with input I16 and the given output code, id 1. The output code decides
        // which questions appear when command 217 runs.
        testy::zapiszZaszyfrowany(katalog.sciezka("Pdmklc.zln"), "Firma;I16;" + wyjscie + ";1\n");
        // The last line gives the comparison window size. 1000;750 is read back as a 1000 by 750
        // window in the layout test.
        testy::zapiszZaszyfrowany(katalog.sciezka("UstOg.zln"), "\n\n1000;750");
        testy::zapiszZaszyfrowany(katalog.sciezka("BazaKontrahentow.zln"),
                                  LINIA_K01 + "\n" + innaBaza + "2;X;S;;Obcy;;;;;;;\n");
        okno = utworzOknoGlowne();
        ASSERT_NE(okno, nullptr);
        ASSERT_NE(SendMessageA(GetDlgItem(okno, 122), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>("Firma")),
                  CB_ERR);
        // Loads the chosen entity. The tests then push documents straight into the loaded document
        // list.
        polecenie(122);
        for (int i = 0; i < dokumentow; ++i) {
            Dokument dokument;
            dokument.typDok = "FVZT";
            // Pads to two digits. For example, i = 3 gives K03 and Firma 03, so keys and names
            // sort in row order.
            const std::string numer = (i < 10 ? "0" : "") + std::to_string(i);
            dokument.kluczKontrahenta = "K" + numer;
            dokument.nazwaPelnaKontrahenta = "Firma " + numer;
            dokument.miastoKontrahenta = "Miasto";
            // Only K01 has a NIP, which is why column 10 of group 1 shows it on the first page.
            dokument.NIP = i == 1 ? "123-456-78-90" : "";
            wczytaneDokumenty->dodaj(dokument);
        }
        op.komunikaty.clear();
    }
    HWND porownanie() { return FindWindowA("klasa_okna_porownanie_kontrahentow", nullptr); }
    // g is the group index on the page, from 0 to 9. Columns are 1-based to match the layout,
    // while the cell arrays are 0-based.
    HWND dolna(int g, int kolumna) { return static_cast<HWND>(komorkiPorownania[g].dolne[kolumna - 1]); }
    HWND gorna(int g, int kolumna) { return static_cast<HWND>(komorkiPorownania[g].gorne[kolumna - 1]); }
    HWND znacznik(int g) { return static_cast<HWND>(komorkiPorownania[g].znacznik); }
    static std::string tekst(HWND h) {
        char bufor[512] = {};
        GetWindowTextA(h, bufor, sizeof bufor);
        return bufor;
    }
    // Położenie i rozmiar w obszarze klienta okna porównania.
    RECT miejsce(HWND komorka) {
        RECT r{};
        GetWindowRect(komorka, &r);
        MapWindowPoints(nullptr, porownanie(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // The row index shown by group 0, that is, the first row on the current page.
    int pierwszy() { return porownanieKontrahentow->widoczneWiersze[0]; }
    // Wszystkie komórki grupy: znacznik, dziesięć górnych, dziesięć dolnych.
    struct KomorkiGrupy {
        std::string znacznik;
        std::vector<std::string> gorne, dolne;
        bool operator==(const KomorkiGrupy&) const = default;
        // Lets gtest print a group as marker | upper cells | lower cells when an equality fails.
        friend void PrintTo(const KomorkiGrupy& k, std::ostream* os) {
            *os << k.znacznik << " |";
            for (const auto& t : k.gorne) *os << ' ' << '[' << t << ']';
            *os << " |";
            for (const auto& t : k.dolne) *os << ' ' << '[' << t << ']';
        }
    };
    KomorkiGrupy grupa(int g) {
        KomorkiGrupy wynik{tekst(znacznik(g)), {}, {}};
        for (int c = 1; c <= KOLUMNY_POROWNANIA; ++c) {
            wynik.gorne.push_back(tekst(gorna(g, c)));
            wynik.dolne.push_back(tekst(dolna(g, c)));
        }
        return wynik;
    }
    void klawisz(HWND cel, WPARAM k) { SendMessageA(cel, WM_KEYDOWN, k, 0); }
    // Selects all and then types byte by byte, so the text replaces the cell content. The unsigned
    // char cast keeps bytes of Polish letters from becoming negative WPARAM values.
    void pisz(HWND komorka, const std::string& tekstPisany) {
        SendMessageA(komorka, EM_SETSEL, 0, -1);
        for (char znak : tekstPisany) SendMessageA(komorka, WM_CHAR, static_cast<unsigned char>(znak), 0);
    }
    // Okno o tekście górnego wiersza, który nie trafi do bazy: wiersze kontrahentów, właściciel okno porównania.
    void sprawdzGorneNieDoBazy(const platforma::ZapisKomunikatu& komunikat, const std::string& kontrahenci,
                               HWND wlasciciel) {
        EXPECT_EQ(komunikat.tekst,
                  "Zmiany wpisane w górnym wierszu (dane z dokumentów) nie trafią do bazy kontrahentów:\r\n" +
                      kontrahenci +
                      "\r\n\r\nPoprawki danych kontrahenta wpisz w dolnym wierszu (dane z bazy kontrahentów).");
        EXPECT_EQ(komunikat.tytul, "UWAGA!");
        EXPECT_EQ(komunikat.flagi, static_cast<unsigned>(MB_OK | MB_ICONWARNING | MB_TASKMODAL));
        EXPECT_EQ(komunikat.wlasciciel, wlasciciel);
    }
    // Piksele ciemne (tekst) w prostokącie okna porównania.
    int ciemnePiksele(int x0, int y0, int x1, int y1) {
        HDC dc = GetDC(porownanie());
        int ile = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (GetRValue(GetPixel(dc, x, y)) < 100) ++ile;
        ReleaseDC(porownanie(), dc);
        return ile;
    }
    COLORREF tloKomorki(HWND komorka) {
        RECT r{};
        GetClientRect(komorka, &r);
        HDC dc = GetDC(komorka);
        // Samples 3 pixels in from the right edge at mid height, away from left-aligned text.
        const COLORREF kolor = GetPixel(dc, r.right - 3, r.bottom / 2);
        ReleaseDC(komorka, dc);
        return kolor;
    }
};

TEST_F(OknoPorownania, PolecenieOtwieraOknoZKomorkamiWUkladzieKolumn) {
    otworzGlowne("E10");
    // Command 217 opens the comparison window. It is owned by the main window and disables it.
    polecenie(217);
    HWND o = porownanie();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(op.komunikaty.empty());
    char tytul[128] = {};
    GetWindowTextA(o, tytul, sizeof tytul);
    EXPECT_STREQ(tytul, "Porównanie danych kontrahentów");
    EXPECT_EQ(GetWindow(o, GW_OWNER), okno);
    EXPECT_FALSE(IsWindowEnabled(okno));
    EXPECT_TRUE(IsWindowVisible(o));
    const DWORD styl = static_cast<DWORD>(GetWindowLongA(o, GWL_STYLE));
    EXPECT_EQ(styl & (WS_OVERLAPPEDWINDOW | WS_VSCROLL), static_cast<DWORD>(WS_OVERLAPPEDWINDOW | WS_VSCROLL));
    RECT r{};
    GetWindowRect(o, &r);
    EXPECT_EQ(r.right - r.left, 1000);
    EXPECT_EQ(r.bottom - r.top, 750);

    int komorek = 0;
    for (HWND h = GetWindow(o, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char klasa[64] = {};
        GetClassNameA(h, klasa, sizeof klasa);
        EXPECT_STREQ(klasa, "klasa_nowej_kontrolki_EDIT");
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
        ++komorek;
    }
    // 210 cells are 10 groups of one marker, ten upper cells and ten lower cells, all of the same
    // edit class.
    EXPECT_EQ(komorek, 210);

    struct Oczekiwane {
        HWND komorka;
        RECT r;
    };
    // Groups are 65 pixels apart. Upper row 1 starts at 105 = 40 + 65, and marker 9 starts at 635
    // = 50 + 9 × 65. The marker spans both rows of its group.
    const Oczekiwane miejsca[] = {
        {znacznik(0), {9, 50, 33, 80}},      {gorna(0, 1), {33, 40, 131, 65}},   {dolna(0, 1), {33, 65, 131, 90}},
        {dolna(0, 3), {262, 65, 509, 90}},   {gorna(1, 10), {885, 105, 967, 130}}, {znacznik(9), {9, 635, 33, 665}},
        {dolna(9, 10), {885, 650, 967, 675}},
    };
    for (const auto& m : miejsca) {
        const RECT jest = miejsce(m.komorka);
        EXPECT_EQ(jest.left, m.r.left);
        EXPECT_EQ(jest.top, m.r.top);
        EXPECT_EQ(jest.right, m.r.right);
        EXPECT_EQ(jest.bottom, m.r.bottom);
    }

    // The marker shows the 1-based row number, so group 1 shows 2. The lower cells of K00 are
    // empty because the base has no K00.
    EXPECT_EQ(tekst(znacznik(1)), "2");
    EXPECT_EQ(tekst(gorna(1, 3)), "Firma 01");
    EXPECT_EQ(tekst(gorna(1, 10)), "123-456-78-90");
    EXPECT_EQ(tekst(dolna(1, 1)), "SB");
    EXPECT_EQ(tekst(dolna(1, 3)), "Alfa Baza");
    EXPECT_EQ(tekst(dolna(0, 3)), "");
    int minimum = -1, maksimum = -1;
    GetScrollRange(o, SB_VERT, &minimum, &maksimum);
    EXPECT_EQ(minimum, 0);
    // The scroll range covers 15 rows, 0 to 14, with one position per possible first row.
    EXPECT_EQ(maksimum, 14);
}

TEST_F(OknoPorownania, KomorkiMajaKoloryANaglowkiStojaNadKolumnami) {
    otworzGlowne("E10");
    polecenie(217);
    HWND o = porownanie();
    ASSERT_NE(o, nullptr);
    UpdateWindow(o);
    for (HWND h : {znacznik(0), gorna(0, 1), gorna(4, 3)}) EXPECT_EQ(tloKomorki(h), NIEBIESKI);
    for (HWND h : {dolna(0, 1), dolna(9, 10)}) EXPECT_EQ(tloKomorki(h), ROZOWY);

    // Odpowiedź na WM_CTLCOLOREDIT: tło i kolor pędzla DC w kontekście, pędzel DC z zasobów.
    HDC dc = CreateCompatibleDC(nullptr);
    // The lower cell colours are returned through the stock DC brush. Its colour and the text
    // background are both set to pink in the DC given with the message.
    EXPECT_EQ(SendMessageA(o, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dolna(3, 5))),
              reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH)));
    EXPECT_EQ(GetBkColor(dc), ROZOWY);
    EXPECT_EQ(GetDCBrushColor(dc), ROZOWY);
    SendMessageA(o, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(znacznik(3)));
    EXPECT_EQ(GetBkColor(dc), NIEBIESKI);
    // A control from outside the comparison gets 0, with no colour set.
    EXPECT_EQ(SendMessageA(o, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                           reinterpret_cast<LPARAM>(GetDlgItem(okno, 215))),
              0);
    DeleteDC(dc);

    // "Symbol:" od x = 34 na wysokości 20; nad kolumną znaczników nic.
    EXPECT_GT(ciemnePiksele(34, 18, 80, 34), 0);
    EXPECT_EQ(ciemnePiksele(0, 0, 32, 38), 0);
    EXPECT_GT(ciemnePiksele(886, 18, 920, 34), 0);  // "NIP:"

    EXPECT_TRUE(testy::zapiszZrzutOkna(o, "porownanie_kontrahentow"));
}

TEST_F(OknoPorownania, KlawiszeKolkoIPasekPrzesuwajaStrone) {
    otworzGlowne("E10");
    polecenie(217);
    HWND o = porownanie();
    ASSERT_NE(o, nullptr);
    auto pozycjaPaska = [&] { return GetScrollPos(o, SB_VERT); };

    klawisz(dolna(2, 4), VK_NEXT);  // z komórki: przez nadklasę pola edycji
    // Page Down moves ten rows. Marker 0 now reads 11, and group 5 would show row 15, which does
    // not exist, so it is blank.
    EXPECT_EQ(pierwszy(), 10);
    EXPECT_EQ(tekst(znacznik(0)), "11");
    EXPECT_EQ(tekst(znacznik(5)), "");
    EXPECT_EQ(pozycjaPaska(), 10);
    klawisz(o, VK_NEXT);
    // The first row stops at 14, the last row, not at 20.
    EXPECT_EQ(pierwszy(), 14);
    EXPECT_EQ(pozycjaPaska(), 14);
    klawisz(o, VK_PRIOR);
    EXPECT_EQ(pierwszy(), 4);
    klawisz(gorna(0, 1), VK_UP);
    EXPECT_EQ(pierwszy(), 3);
    klawisz(o, VK_DOWN);
    EXPECT_EQ(pierwszy(), 4);
    klawisz(o, VK_LEFT);
    EXPECT_EQ(pierwszy(), 4);
    EXPECT_EQ(tekst(znacznik(0)), "5");

    auto kolko = [&](short delta) { SendMessageA(o, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0); };
    // 240 is two wheel notches of 120, so the first row moves up two, from 4 to 2. The 60 alone
    // moves nothing.
    kolko(240);
    EXPECT_EQ(pierwszy(), 2);
    kolko(60);
    EXPECT_EQ(pierwszy(), 2);
    kolko(-120);
    EXPECT_EQ(pierwszy(), 3);
    EXPECT_EQ(pozycjaPaska(), 3);
    SendMessageA(dolna(0, 1), WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);  // kółko nad komórką idzie do okna
    EXPECT_EQ(pierwszy(), 4);
    kolko(120);

    auto pasek = [&](WORD zadanie) { SendMessageA(o, WM_VSCROLL, MAKEWPARAM(zadanie, 0), 0); };
    pasek(SB_BOTTOM);
    EXPECT_EQ(pierwszy(), 14);
    EXPECT_EQ(pozycjaPaska(), 14);
    pasek(SB_LINEDOWN);
    EXPECT_EQ(pierwszy(), 14);
    // Scroll bar paging moves by one row. From 14 it goes to 13, and from 0 to 1, unlike Page Up
    // and Page Down keys, which move ten rows.
    pasek(SB_PAGEUP);
    EXPECT_EQ(pierwszy(), 13);
    pasek(SB_TOP);
    EXPECT_EQ(pierwszy(), 0);
    pasek(SB_LINEUP);
    EXPECT_EQ(pierwszy(), 0);
    pasek(SB_PAGEDOWN);
    EXPECT_EQ(pierwszy(), 1);
    EXPECT_EQ(pozycjaPaska(), 1);
    EXPECT_EQ(tekst(znacznik(0)), "2");
    EXPECT_EQ(tekst(dolna(0, 3)), "Alfa Baza");
    EXPECT_TRUE(op.komunikaty.empty());
}

TEST_F(OknoPorownania, ZamkniecieZatwierdzaPoprawkiWBazieKontrahentow) {
    otworzGlowne("E10");
    polecenie(217);
    HWND o = porownanie();
    ASSERT_NE(o, nullptr);
    pisz(dolna(0, 1), "NOWY");                // K00: bazy nie ma, operator wpisał symbol
    pisz(dolna(1, 3), "Alfa Poprawiona");     // K01 z bazy
    klawisz(dolna(1, 3), VK_NEXT);            // odczyt strony przy zmianie strony
    klawisz(dolna(0, 1), VK_ESCAPE);          // Esc w komórce zamyka okno
    EXPECT_FALSE(IsWindow(o));
    EXPECT_TRUE(IsWindowEnabled(okno));
    // After closing, focus returns to the main window, which is enabled again.
    EXPECT_EQ(GetFocus(), okno);
    EXPECT_TRUE(op.komunikaty.empty());
    // Plik bazy ma poprawki już po zamknięciu okna porównania, przed końcem programu (awaria ich nie zgubi).
    const std::string poprawiona = "1;K00;NOWY;;Firma 00;;;;;Miasto;;\n"
                                   "1;K01;SB;Krótka;Alfa Poprawiona;Polna;1;2;00-001;Warszawa;PL;1234567890\n"
                                   "2;X;S;;Obcy;;;;;;;\n";
    EXPECT_EQ(testy::odszyfruj(katalog.sciezka("BazaKontrahentow.zln")), poprawiona);
    // No temporary file is left next to the base after the save.
    EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(katalog.sciezka("BazaKontrahentow.zln"))));
    DestroyWindow(okno);  // okno główne zapisuje bazę także przy zamknięciu
    EXPECT_EQ(testy::odszyfruj(katalog.sciezka("BazaKontrahentow.zln")), poprawiona);
}

// K02 w bazie z pustą ulicą i miastem: poprawka górnej komórki nad pustą dolną idzie do bazy, więc dolna
// pokazuje ją od razu; górna zostaje przy swojej poprawce także po zmianie strony.
const std::string LINIA_K02 = "1;K02;S2;;Beta Baza;;;;;;;";

TEST_F(OknoPorownania, PoprawkaGornejKomorkiZostajeWSwoimWierszuPoZmianieStrony) {
    otworzGlowne("E10", 15, LINIA_K02 + "\n");
    polecenie(217);
    ASSERT_NE(porownanie(), nullptr);
    const std::vector<std::string> pusty(10, "");
    const std::vector<std::string> k01Baza = {"SB", "Krótka", "Alfa Baza", "Polna", "1", "2", "00-001",
                                              "Warszawa", "PL", "1234567890"};
    pisz(gorna(2, 4), "Długa");   // K02: dolna ulica pusta, wiersz bazy ma dane
    pisz(gorna(1, 4), "Leśna");   // K01: dolna ulica "Polna"
    pisz(gorna(0, 1), "SYM");     // K00: bazy nie ma, dolne puste
    // Bez zmiany strony: dolna K02 już pokazuje to, co trafi do bazy; pozostałe dolne bez zmian.
    EXPECT_EQ(grupa(2), (KomorkiGrupy{"3", {"", "", "Firma 02", "Długa", "", "", "", "Miasto", "", ""},
                                      {"S2", "", "Beta Baza", "Długa", "", "", "", "", "", ""}}));
    EXPECT_EQ(grupa(1), (KomorkiGrupy{"2", {"", "", "Firma 01", "Leśna", "", "", "", "Miasto", "", "123-456-78-90"},
                                      k01Baza}));
    EXPECT_EQ(grupa(0), (KomorkiGrupy{"1", {"SYM", "", "Firma 00", "", "", "", "", "Miasto", "", ""}, pusty}));

    // The page change reads the edits of the page. Upper edits that cannot reach the base are
    // reported then, all in one box.
    klawisz(gorna(2, 4), VK_NEXT);
    EXPECT_EQ(pierwszy(), 10);
    // Ulica K01 nad pełną dolną i symbol K00 bez danych w dolnych nie trafią do bazy: okno przy zmianie strony.
    ASSERT_EQ(op.komunikaty.size(), 1u);
    sprawdzGorneNieDoBazy(op.komunikaty[0], "\"K00\": Symbol\r\n\"K01\": Ulica", porownanie());
    klawisz(porownanie(), VK_PRIOR);
    ASSERT_EQ(pierwszy(), 0);
    // Po powrocie: puste pola bazy K02 wzięły teksty dokumentu (miasto), jak przy każdym odczycie strony.
    EXPECT_EQ(grupa(2), (KomorkiGrupy{"3", {"", "", "Firma 02", "Długa", "", "", "", "Miasto", "", ""},
                                      {"S2", "", "Beta Baza", "Długa", "", "", "", "Miasto", "", ""}}));
    EXPECT_EQ(grupa(1), (KomorkiGrupy{"2", {"", "", "Firma 01", "Leśna", "", "", "", "Miasto", "", "123-456-78-90"},
                                      k01Baza}));
    EXPECT_EQ(grupa(0), (KomorkiGrupy{"1", {"SYM", "", "Firma 00", "", "", "", "", "Miasto", "", ""}, pusty}));
    EXPECT_EQ(grupa(3), (KomorkiGrupy{"4", {"", "", "Firma 03", "", "", "", "", "Miasto", "", ""}, pusty}));
    EXPECT_EQ(op.komunikaty.size(), 1u) << "wpisy wróciły z wierszem wymiany: to już tekst pokazany";

    // Na nowo pokazanej stronie tak samo: nad pustą dolną od razu w dolnej, nad pełną tylko w górnej
    // (także gdy grupa przed chwilą pokazywała inny wiersz, z pustą dolną w tej kolumnie: bud. K02).
    klawisz(porownanie(), VK_DOWN);
    klawisz(porownanie(), VK_UP);
    ASSERT_EQ(pierwszy(), 0);
    // Column 6 of K02 is empty in the base, so the 3 goes to the lower cell too. The 7 for K01
    // stays only in the upper cell.
    pisz(gorna(2, 6), "3");
    pisz(gorna(1, 5), "7");
    EXPECT_EQ(grupa(2), (KomorkiGrupy{"3", {"", "", "Firma 02", "Długa", "", "3", "", "Miasto", "", ""},
                                      {"S2", "", "Beta Baza", "Długa", "", "3", "", "Miasto", "", ""}}));
    EXPECT_EQ(grupa(1), (KomorkiGrupy{"2", {"", "", "Firma 01", "Leśna", "7", "", "", "Miasto", "", "123-456-78-90"},
                                      k01Baza}));

    HWND o = porownanie();
    SendMessageA(o, WM_CLOSE, 0, 0);
    // Closing adds one box, for K01 Bud only. Ulica was already reported and is not named again.
    ASSERT_EQ(op.komunikaty.size(), 2u);
    sprawdzGorneNieDoBazy(op.komunikaty[1], "\"K01\": Bud", o);
    DestroyWindow(okno);
    // The K02 line gets Długa, 3 and Miasto. The K01 line keeps Polna, because upper edits over
    // filled lower cells are not written.
    EXPECT_EQ(testy::odszyfruj(katalog.sciezka("BazaKontrahentow.zln")),
              LINIA_K01 + "\n1;K02;S2;;Beta Baza;Długa;;3;;Miasto;;\n2;X;S;;Obcy;;;;;;;\n");
}

// Poprawki dolnych komórek i górnych na dwóch stronach: każda wraca w swoim wierszu i polu.
TEST_F(OknoPorownania, PoprawkiNaDwochStronachWracajaNaSwojeMiejsca) {
    otworzGlowne("E10", 15, LINIA_K02 + "\n");
    polecenie(217);
    ASSERT_NE(porownanie(), nullptr);
    const std::vector<std::string> pusty(10, "");
    pisz(dolna(3, 1), "NOWY");  // K03: bazy nie ma, operator wpisał symbol
    pisz(dolna(2, 3), "Beta Nowa");
    klawisz(porownanie(), VK_NEXT);
    ASSERT_EQ(pierwszy(), 10);
    pisz(gorna(1, 9), "DE");      // K11: dolne puste
    pisz(dolna(2, 2), "Dwunasta");  // K12
    pisz(gorna(2, 4), "Krótka 1");  // K12: dolna ulica pusta, wiersz ma już nazwę krótką
    // New row K12 shows only what was typed in its lower cells. Full name and city come from the
    // document when the page is read back.
    EXPECT_EQ(grupa(2), (KomorkiGrupy{"13", {"", "", "Firma 12", "Krótka 1", "", "", "", "Miasto", "", ""},
                                      {"", "Dwunasta", "", "Krótka 1", "", "", "", "", "", ""}}));
    klawisz(porownanie(), VK_PRIOR);
    ASSERT_EQ(pierwszy(), 0);
    // After the page read, the new row K03 took its full name and city from the document.
    // Untouched K04 stays empty.
    EXPECT_EQ(grupa(3), (KomorkiGrupy{"4", {"", "", "Firma 03", "", "", "", "", "Miasto", "", ""},
                                      {"NOWY", "", "Firma 03", "", "", "", "", "Miasto", "", ""}}));
    EXPECT_EQ(grupa(2), (KomorkiGrupy{"3", {"", "", "Firma 02", "", "", "", "", "Miasto", "", ""},
                                      {"S2", "", "Beta Nowa", "", "", "", "", "Miasto", "", ""}}));
    EXPECT_EQ(grupa(4), (KomorkiGrupy{"5", {"", "", "Firma 04", "", "", "", "", "Miasto", "", ""}, pusty}));
    klawisz(porownanie(), VK_NEXT);
    ASSERT_EQ(pierwszy(), 10);
    EXPECT_EQ(grupa(1), (KomorkiGrupy{"12", {"", "", "Firma 11", "", "", "", "", "Miasto", "DE", ""}, pusty}));
    EXPECT_EQ(grupa(2), (KomorkiGrupy{"13", {"", "", "Firma 12", "Krótka 1", "", "", "", "Miasto", "", ""},
                                      {"", "Dwunasta", "Firma 12", "Krótka 1", "", "", "", "Miasto", "", ""}}));
    // Kraj K11 bez danych w dolnych nie trafił do bazy: jedno okno, przy zmianie strony, na której go wpisano.
    ASSERT_EQ(op.komunikaty.size(), 1u);
    sprawdzGorneNieDoBazy(op.komunikaty[0], "\"K11\": Kraj", porownanie());
}

// Nazwa długa i NIP poprawione w górnym wierszu kontrahenta, którego baza nie zna (dolne puste): do bazy nie
// trafią, więc okno mówi to przy zmianie strony i przy zamknięciu; po ponownym otwarciu górny wiersz ma dane
// dokumentu, a poprawka wpisana w dolnym wierszu trafia do bazy.
TEST_F(OknoPorownania, WpisWGornymWierszuBezDrogiDoBazyNazwanyPrzyZmianieStronyIZamknieciu) {
    otworzGlowne("E10");
    polecenie(217);
    HWND o = porownanie();
    ASSERT_NE(o, nullptr);
    pisz(gorna(0, 3), "Firma Zero Sp. z o.o.");
    pisz(gorna(0, 10), "526-025-02-74");
    // K00 has no base row, so the upper edits are not copied into the lower cells.
    EXPECT_EQ(grupa(0).dolne, std::vector<std::string>(10, ""));
    klawisz(gorna(0, 10), VK_NEXT);
    ASSERT_EQ(pierwszy(), 10);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    sprawdzGorneNieDoBazy(op.komunikaty[0], "\"K00\": Nazwa długa, NIP", o);
    klawisz(o, VK_PRIOR);
    // Going back shows nothing new. Entries already named are not reported again.
    EXPECT_EQ(op.komunikaty.size(), 1u);
    pisz(gorna(2, 8), "Kraków");  // K02: też bez bazy
    klawisz(gorna(2, 8), VK_ESCAPE);
    EXPECT_FALSE(IsWindow(o));
    ASSERT_EQ(op.komunikaty.size(), 2u);
    sprawdzGorneNieDoBazy(op.komunikaty[1], "\"K02\": Miasto", o);
    EXPECT_EQ(testy::odszyfruj(katalog.sciezka("BazaKontrahentow.zln")), LINIA_K01 + "\n2;X;S;;Obcy;;;;;;;\n");

    polecenie(217);
    o = porownanie();
    ASSERT_NE(o, nullptr);
    // On reopening, the upper row shows the document data again. Upper edits are not kept.
    EXPECT_EQ(tekst(gorna(0, 3)), "Firma 00");
    EXPECT_EQ(tekst(gorna(0, 10)), "");
    pisz(dolna(0, 3), "Firma Zero Sp. z o.o.");
    pisz(dolna(0, 10), "526-025-02-74");
    klawisz(dolna(0, 10), VK_ESCAPE);
    EXPECT_FALSE(IsWindow(o));
    // Edits made in the lower row reach the base and raise no message. The new K00 line has Miasto
    // from the document.
    EXPECT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(testy::odszyfruj(katalog.sciezka("BazaKontrahentow.zln")),
              "1;K00;;;Firma Zero Sp. z o.o.;;;;;Miasto;;526-025-02-74\n" + LINIA_K01 + "\n2;X;S;;Obcy;;;;;;;\n");
}

TEST_F(OknoPorownania, RozmiarOknaZostajeDlaNastepnegoOtwarcia) {
    otworzGlowne("E10");
    polecenie(217);
    SetWindowPos(porownanie(), nullptr, 0, 0, 1200, 800, SWP_NOMOVE | SWP_NOZORDER);
    // The size is stored as soon as the window is resized, before it closes.
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.szerokosc, 1200u);
    EXPECT_EQ(ustawieniaOgolne->rozmiarOknaPorownania.wysokosc, 800u);
    // The columns are laid out again for the new width. Column 3 starts where the 1200-pixel
    // layout places it.
    EXPECT_EQ(miejsce(dolna(0, 3)).left, ukladKolumnPorownania(1200).poczatek[3]);
    SendMessageA(porownanie(), WM_CLOSE, 0, 0);
    EXPECT_EQ(porownanie(), nullptr);
    polecenie(217);
    RECT r{};
    GetWindowRect(porownanie(), &r);
    EXPECT_EQ(r.right - r.left, 1200);
    EXPECT_EQ(r.bottom - r.top, 800);
}

TEST_F(OknoPorownania, PytanieOKartotekeRaksSqlNaObieOdpowiedzi) {
    otworzGlowne("E06", 2);
    // The scripted operator answers No to the question that E06 asks before opening.
    op.odpowiedz(IDNO);
    polecenie(217);
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Czy chcesz wczytać plik z kartoteką kontrahentów, wyeksportowany z RaksSQL, w celu uzgodnienia/nadania "
              "numerów kont analitycznych dostawców i odbiorców?");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_YESNO | MB_ICONWARNING | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[1].tekst, "Jako numer konta zostanie podstawiony symbol (kod literowy) kontrahenta");
    EXPECT_EQ(op.komunikaty[1].tytul, "Informacja");
    EXPECT_EQ(op.komunikaty[1].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
    // The second box is owned by the main window and has no task-modal flag, unlike the question.
    EXPECT_EQ(op.komunikaty[1].wlasciciel, okno);
    ASSERT_NE(porownanie(), nullptr);
    // Without a contact file, the upper symbol of K01 stays empty.
    EXPECT_EQ(tekst(gorna(1, 1)), "");
    SendMessageA(porownanie(), WM_CLOSE, 0, 0);

    op.komunikaty.clear();
    op.odpowiedz(IDYES);
    op.wybierzPlik(fikstura("kartoteki/raks_kontakty.xml"));
    polecenie(217);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    // Answering Yes opens one file choice, with no owner window.
    ASSERT_EQ(op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(op.wyboryPlikow[0].wlasciciel, nullptr);
    ASSERT_NE(porownanie(), nullptr);
    EXPECT_EQ(tekst(gorna(0, 1)), "d:99999 o:99999");  // K00 bez NIP-u
    // With the contact file, K01 gets only a d: number, while K00 gets both d: and o: numbers.
    EXPECT_EQ(tekst(gorna(1, 1)), "d:201");
}

TEST_F(OknoPorownania, DziesiecTysiecyKontrahentowOtwieraIZatwierdzaBezPrzerwy) {
    otworzGlowne("E10", 0);
    for (int i = 0; i < 10000; ++i) {
        Dokument dokument;
        dokument.typDok = "FVZT";
        // Keys run from K100000 upward, so all have the same length and sort in row order.
        dokument.kluczKontrahenta = testy::sklej({"K", std::to_string(100000 + i)});
        dokument.nazwaPelnaKontrahenta = testy::sklej({"Firma ", std::to_string(i)});
        dokument.ulicaKontrahenta = "Ulica";
        dokument.NIP = std::to_string(1000000000 + i);
        wczytaneDokumenty->dodaj(dokument);
    }
    using Zegar = std::chrono::steady_clock;
    auto ms = [](Zegar::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); };
    const auto start = Zegar::now();
    polecenie(217);
    const auto otwarte = Zegar::now();
    ASSERT_NE(porownanie(), nullptr);
    // ostatniWiersz is the index of the last row, 9999 for 10000 documents.
    EXPECT_EQ(porownanieKontrahentow->ostatniWiersz, 9999);
    // One lower edit gives the close step a single base change to commit.
    pisz(dolna(0, 1), "S");
    klawisz(porownanie(), VK_NEXT);
    SendMessageA(porownanie(), WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
    const auto przewiniete = Zegar::now();
    SendMessageA(porownanie(), WM_CLOSE, 0, 0);
    const auto zamkniete = Zegar::now();
    // Zamknięcie mierzone w całości; pod Wine bez menedżera okien samo zniszczenie okna czeka na X.
    std::printf("[ pomiar ] 10000 kontrahentow: otwarcie %lld ms, strony %lld ms, zamkniecie %lld ms\n",
                static_cast<long long>(ms(otwarte - start)), static_cast<long long>(ms(przewiniete - otwarte)),
                static_cast<long long>(ms(zamkniete - przewiniete)));
    // Granice tylko na wypadek pracy kwadratowej (10 000 wierszy byłoby wtedy minutami); czasy podaje pomiar.
    EXPECT_LT(ms(otwarte - start), 15000);
    EXPECT_LT(ms(przewiniete - otwarte), 15000);
    EXPECT_EQ(bazaKontrahentow->kontrahenci.size(), 2u);  // K01 z pliku i poprawiony pierwszy
}

// Cała droga: wczytanie raportu Bolt, poprawka nazwy krótkiej w porównaniu, plik Fakt z KNTR z poprawką.
TEST_F(OknoPorownania, PoprawkaZPorownaniaTrafiaDoPlikuWyjsciowego) {
    testy::zapiszZaszyfrowany(katalog.sciezka("Pdmklc.zln"), "Przewozy Nowak;I16;E10;1\n");
    // Settings for E10 include eksportujKNTR set to 1. The test later reads the KNTR file that
    // this produces.
    testy::zapiszZaszyfrowany(katalog.sciezka("Ustaw.zln"),
                              "1;E10;FVSF_decyzja;1\n1;E10;FVSF_JPKV7;FP\n1;E10;FVSF_tylkoNIP;0\n1;E10;SMRDF_decyzja;1\n"
                              "1;E10;SMRDF_JPKV7;RO\n1;E10;MZKRFoFVS_decyzja;1\n1;E10;MZKRFoFVS_JPKV7;\n"
                              "1;E10;eksportujKNTR;1\n1;E10;eksportujMZRD;1\n");
    // The same folder in two forms, a backslash path for the program's file functions and a system
    // path for std::filesystem.
    const std::string folder = katalog.folder() + "\\przejazdy";
    std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/przejazdy");
    std::string raport;
    ASSERT_TRUE(pliki::wczytaj(fikstura("fakt/bolt_przejazdy.csv"), raport));
    ASSERT_TRUE(pliki::zapisz(folder + "\\bolt.csv", raport));
    // Fixes the clock so that the output does not depend on the current date.
    op.ustawCzas(2024, 4, 15);
    okno = utworzOknoGlowne();
    ASSERT_NE(okno, nullptr);
    SendMessageA(GetDlgItem(okno, 122), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>("Przewozy Nowak"));
    polecenie(122);
    op.wybierzPlik(folder + "\\bolt.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);

    polecenie(217);
    ASSERT_NE(porownanie(), nullptr);
    int beta = -1;
    // Finds the group whose upper full name is BETA. The report decides which row that is.
    for (int g = 0; g < WIERSZE_STRONY_POROWNANIA; ++g)
        if (tekst(gorna(g, 3)) == "BETA") beta = g;
    ASSERT_GE(beta, 0);
    pisz(dolna(beta, 2), "BETA KRK");
    klawisz(dolna(beta, 2), VK_ESCAPE);
    ASSERT_EQ(porownanie(), nullptr);

    op.komunikaty.clear();
    // Command 213 generates the output. The single box has an empty title, unlike the UWAGA!
    // warnings.
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    std::string kntr, oczekiwany;
    ASSERT_TRUE(pliki::wczytaj(folder + "\\KNTR - dane kontrahentów.csv", kntr));
    ASSERT_TRUE(pliki::wczytaj(fikstura("fakt/bolt_przejazdy_kntr.csv"), oczekiwany));
    const std::size_t miejsce = oczekiwany.find("BETA;BETA;BETA;");
    ASSERT_NE(miejsce, std::string::npos);
    // The 10 replaced characters are BETA;BETA;. The second field becomes the corrected short name
    // BETA KRK, and the rest of the fixture line stays.
    oczekiwany.replace(miejsce, 10, "BETA;BETA KRK;");
    EXPECT_EQ(kntr, oczekiwany);
}

}  // namespace
