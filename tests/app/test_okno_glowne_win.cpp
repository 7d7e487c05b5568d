// Okno główne i okna podmiotów na prawdziwym Win32 (pod Wine), z operatorem ze skryptu.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/start_win.h"
#include "data/formaty.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ustawienia.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/klasy_okien_win.h"

namespace {

class OknoGlowneWin : public testy::SrodowiskoOknaGlownegoWin {
protected:
    // Writes the entity list file Pdmklc.zln, encrypted, into the temporary folder. Call it before
    // otworz so that the main window reads the file when it is created. In these tests each line
    // has the form name;input code;output code;id. For example, Łódź;I16;E10;1 selects BOLT and
    // Fakt.
    void zapiszPodmioty(const std::string& tekst) { testy::zapiszZaszyfrowany(katalog.sciezka("Pdmklc.zln"), tekst); }
    // Decrypts a file from the temporary folder, so a test can compare its plain text with the
    // expected contents after the window has saved it.
    std::string jawny(const std::string& nazwa) { return testy::odszyfruj(katalog.sciezka(nazwa)); }
    void otworz() {
        okno = utworzOknoGlowne();
        // An ASSERT inside a void helper only returns from the helper. The test body goes on, so a
        // null window shows up as a failure here first.
        ASSERT_NE(okno, nullptr);
        op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)
    }
    // Finds a child control of the main window by its id. The result is null if no such control
    // exists, and the form test asserts against that.
    HWND kontrolka(int id) { return GetDlgItem(okno, id); }
    // Reads at most 511 characters of window text. Longer texts come back cut, so the expected
    // texts in these tests stay short.
    static std::string tekst(HWND h) {
        char bufor[512] = {};
        GetWindowTextA(h, bufor, sizeof bufor);
        return bufor;
    }
    // Collects the combo box items in the order the control holds them. For lists with CBS_SORT
    // this is the order the control sorted them in, which is what the sorting tests check.
    static std::vector<std::string> elementy(HWND lista) {
        std::vector<std::string> wynik;
        const int n = static_cast<int>(SendMessageA(lista, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char bufor[512] = {};
            SendMessageA(lista, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(bufor));
            wynik.emplace_back(bufor);
        }
        return wynik;
    }
    // CB_SELECTSTRING with -1 searches the whole list for the first item that begins with the
    // text. Selecting this way sends no selection notification, so tests follow it with a command
    // to make the window react.
    static void wybierz(HWND lista, const char* tekst) {
        ASSERT_NE(SendMessageA(lista, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(tekst)), CB_ERR)
            << tekst;
    }
    // Kontrolki okna podmiotu w kolejności tworzenia: pole nazwy, lista wejść, lista wyjść, przycisk.
    static std::vector<HWND> dzieci(HWND rodzic) {
        // Walks the children through GW_CHILD and GW_HWNDNEXT. Tests index the resulting vector as
        // 0 name, 1 inputs, 2 outputs, 3 button.
        std::vector<HWND> wynik;
        for (HWND h = GetWindow(rodzic, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) wynik.push_back(h);
        return wynik;
    }

};

// Expected state of one main-window control. x and y are in the main window's client coordinates,
// and only the width is checked, not the height. styl lists bits that must be set, and
// stylRozszerzony is compared only on WS_EX_CLIENTEDGE.
struct OczekiwanaKontrolka {
    int id;
    const char* klasa;
    const char* tekst;
    int x, y, w;
    DWORD styl;
    DWORD stylRozszerzony;
};

TEST_F(OknoGlowneWin, FormularzMaKontrolkiWPozycjachIStylach) {
    otworz();
    const DWORD przycisk = WS_CHILD | WS_VISIBLE | WS_BORDER;
    // Lista rozwijana przenosi ramkę i pasek przewijania na swoją listę: w jej stylu zostają style listy.
    const DWORD lista = WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT;
    const OczekiwanaKontrolka oczekiwane[] = {
        {117, "Button", "Dodaj", 100, 115, 60, przycisk, 0},
        {119, "Button", "Modyfikuj", 180, 115, 60, przycisk, 0},
        {121, "Button", "Usuń", 260, 115, 60, przycisk, 0},
        {122, "ComboBox", "", 100, 140, 380, lista, 0},
        {126, "ComboBox", "", 100, 190, 310, lista, 0},
        {124, "ComboBox", "", 100, 240, 310, lista, 0},
        {210, "Button", "WCZYTAJ PLIK WEJŚCIOWY", 100, 305, 380, przycisk, 0},
        {144, "Button", "POKAŻ USTAWIENIA", 100, 345, 380, przycisk, 0},
        {217, "Button", "SYNCHRONIZACJA/POPRAWA KONTRAHENTÓW", 100, 385, 380, przycisk, 0},
        {215, "Edit", "", 200, 460, 280, WS_CHILD | WS_VISIBLE, WS_EX_CLIENTEDGE},
        {213, "Button", "GENERUJ PLIK WYJŚCIOWY", 100, 500, 380, przycisk, 0},
        {216, "Button", "ZAMKNIJ KONWERTER", 100, 540, 380, przycisk, 0},
    };
    for (const auto& k : oczekiwane) {
        // Tags every failure inside the loop with the control id, because the table entries look
        // alike.
        SCOPED_TRACE(k.id);
        HWND h = kontrolka(k.id);
        ASSERT_NE(h, nullptr);
        char klasa[32] = {};
        GetClassNameA(h, klasa, sizeof klasa);
        EXPECT_STREQ(klasa, k.klasa);
        EXPECT_EQ(tekst(h), k.tekst);
        RECT r{};
        GetWindowRect(h, &r);
        // Converts the screen rectangle into the main window's client coordinates. The RECT is
        // treated as two POINTs, its corners.
        MapWindowPoints(nullptr, okno, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, k.x);
        EXPECT_EQ(r.top, k.y);
        EXPECT_EQ(r.right - r.left, k.w);
        // Only the listed bits must be set. Extra style bits on the control do not fail the test.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE)) & k.styl, k.styl);
        // Only the client-edge bit is compared, so 0 means no sunken border, as for every entry
        // except the edit field 215.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(h, GWL_EXSTYLE)) & WS_EX_CLIENTEDGE, k.stylRozszerzony);
        // Every control must use the stock GUI font, not the system default font that a control
        // gets when WM_SETFONT is never sent.
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)), GetStockObject(DEFAULT_GUI_FONT));
    }
    // The edit control 215 must be the same handle that the shared state keeps as the output file
    // name field.
    EXPECT_EQ(static_cast<platforma::Uchwyt>(kontrolka(215)), poleNazwyPlikuWyjsciowego);
    // With no entity chosen yet, the export settings use the empty class.
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_Puste");
}

// Każdy format rejestru formatów raz na liście, a teksty wypisane niżej w kolejności polskiego sortowania
// (tekst nowego formatu może stanąć między nimi).
TEST_F(OknoGlowneWin, ListyFormatowPosortowanePoPolsku) {
    otworz();
    const std::vector<std::string> wejscia = {
        "Asseco - WAPRO Mag - *.xml",
        "Autosoftware - TRANSSPED - *.csv",
        "BOLT - *.csv",
        "Comarch - OPTIMA - *.xml",
        "FREENOW - *.csv",
        "InsERT - SUBIEKT - *.epp",
        "JasLan - MAŁA KSIĘGOWOŚĆ RZECZPOSPOLITEJ - *.ini",
        "JPK_FA - *.xml",
        "JPK_V7M / JPK_V7K  - *.xml",
        "JPK_VAT - *.xml",
        "Kamsoft - KS APTEKA - *.xml / *.dbf",
        "Raks - RAKSSQL - *.xml",
        "REDCART - *.csv",
        "Sage - SYMFONIA Handel - *.txt",
        "Sklep internetowy - *.xml",
        "Streamsoft - VERTO - *.xml",
        "Sygnity - PETRORETAIL - *.xml",
        "UBER - *.csv",
        "Unifactor - UNIFIRMA AS - *.xml",
    };
    const std::vector<std::string> wyjscia = {
        "Asseco - WAPRO Kaper, Fakir - *.xml",
        "Aura Technologies - RAMZES - *.xml",
        "Comarch - OPTIMA - *.xml",
        "Fakt - FAKT - *.imp",
        "Formsoft - SUPER KSIĘGA PODATKOWA - *.xml",
        "Insert - REWIZOR, RACHMISTRZ - *.epp",
        "JasLan - MAŁA KSIĘGOWOŚĆ RZECZPOSPOLITEJ - *.ini",
        "Raks - RaksSQL - *.xml",
        "Sage - SYMFONIA FK - *.txt",
        "Soneta - ENOVA - *.xml",
    };
    // The first check compares byte-sorted copies, which only makes the two lists comparable. A
    // missing or duplicated format breaks that equality. The second check keeps the list's own
    // order for the texts listed below it, so the relative order is tested. For example, JasLan
    // must come before JPK_FA even though uppercase P sorts before lowercase a in byte order.
    auto sprawdz = [](const std::vector<std::string>& lista, const auto& formaty,
                      const std::vector<std::string>& posortowane) {
        std::vector<std::string> nazwy;
        for (const OpisFormatu& format : formaty) nazwy.emplace_back(format.nazwa);
        std::vector<std::string> naLiscie = lista;
        std::sort(nazwy.begin(), nazwy.end());
        std::sort(naLiscie.begin(), naLiscie.end());
        EXPECT_EQ(naLiscie, nazwy);
        std::vector<std::string> wypisane;
        for (const std::string& tekst : lista)
            if (std::find(posortowane.begin(), posortowane.end(), tekst) != posortowane.end()) wypisane.push_back(tekst);
        EXPECT_EQ(wypisane, posortowane);
    };
    sprawdz(elementy(kontrolka(126)), FORMATY_WEJSCIOWE, wejscia);
    sprawdz(elementy(kontrolka(124)), FORMATY_WYJSCIOWE, wyjscia);
    // On first start no entity or format is preselected, so CB_GETCURSEL returns CB_ERR for all
    // three lists.
    for (int id : {122, 126, 124}) EXPECT_EQ(SendMessageA(kontrolka(id), CB_GETCURSEL, 0, 0), CB_ERR) << id;
}

TEST_F(OknoGlowneWin, PodmiotyPosortowanePoPolskuIWyborPrzezListe) {
    // Łódź is written first, yet the list must show Lublin first. This proves that the list sorts
    // its entries and does not keep the file order.
    zapiszPodmioty("Łódź;I16;E10;1\nLublin;I02;E01;2\n");
    otworz();
    EXPECT_EQ(elementy(kontrolka(122)), (std::vector<std::string>{"Lublin", "Łódź"}));
    wybierz(kontrolka(122), "Łódź");
    // Command 122 makes the window load the selected entity. Its codes I16 and E10 then select
    // BOLT and Fakt in the two format lists.
    polecenie(okno, 122);
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Łódź");
    EXPECT_EQ(tekst(kontrolka(126)), "BOLT - *.csv");
    EXPECT_EQ(tekst(kontrolka(124)), "Fakt - FAKT - *.imp");
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_FAKT");
    EXPECT_TRUE(op.komunikaty.empty());
}

TEST_F(OknoGlowneWin, TabulatorNiePrzenosiFokusu) {
    otworz();
    ShowWindow(okno, SW_SHOWNORMAL);
    SetFocus(kontrolka(117));
    // Tab is sent both to the focused button and to the main window. Neither may move focus to the
    // next control.
    SendMessageA(kontrolka(117), WM_KEYDOWN, VK_TAB, 0);
    SendMessageA(okno, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(GetFocus(), kontrolka(117));
}

TEST_F(OknoGlowneWin, RysujePasyILogo) {
    otworz();
    ShowWindow(okno, SW_SHOWNORMAL);
    // UpdateWindow delivers any pending WM_PAINT synchronously, so the stripes and logo are
    // already drawn when the pixels are read.
    UpdateWindow(okno);
    HDC dc = GetDC(okno);
    // Each sample point lies inside one band of the painted background. Each colour check is
    // therefore exact, not approximate.
    EXPECT_EQ(GetPixel(dc, 300, 80), RGB(160, 160, 160));
    EXPECT_EQ(GetPixel(dc, 300, 281), RGB(105, 105, 105));
    EXPECT_EQ(GetPixel(dc, 300, 434), RGB(227, 227, 227));
    EXPECT_EQ(GetPixel(dc, 202, 40), RGB(160, 160, 160));
    EXPECT_EQ(GetPixel(dc, 1 + 11, 1 + 13), RGB(30, 60, 120));  // ramka kartki w logo
    EXPECT_NE(GetPixel(dc, 1 + 100, 1 + 5), RGB(255, 0, 255));  // kolor przezroczysty nie jest rysowany
    ReleaseDC(okno, dc);
}

TEST_F(OknoGlowneWin, DodaniePodmiotuPrzezOknoZapisujePlikIWybieraPodmiot) {
    zapiszPodmioty("Firma;I02;E01;4\n");
    otworz();
    // Command 117 (the Dodaj button) opens the add window. The window is owned by the main window,
    // and the main window is disabled until it closes.
    polecenie(okno, 117);
    HWND dodaj = FindWindowA("klasa_okna_Dodaj_Podmiot", nullptr);
    ASSERT_NE(dodaj, nullptr);
    EXPECT_EQ(tekst(dodaj), "Dodaj nowy podmiot");
    EXPECT_EQ(GetWindow(dodaj, GW_OWNER), okno);
    EXPECT_FALSE(IsWindowEnabled(okno));
    RECT r{};
    GetWindowRect(dodaj, &r);
    EXPECT_EQ(r.right - r.left, 375);
    EXPECT_EQ(r.bottom - r.top, 310);
    const auto k = dzieci(dodaj);
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(GetDlgCtrlID(k[3]), 118);
    EXPECT_EQ(tekst(k[3]), "ZAPISZ");

    // Nazwa o tym samym początku co istniejąca: wybrany ma być dokładnie nowy podmiot.
    SetWindowTextA(k[0], "Fir");
    wybierz(k[1], "BOLT - *.csv");
    wybierz(k[2], "Fakt - FAKT - *.imp");
    // Command 118 is the ZAPISZ button in the add window.
    polecenie(dodaj, 118);
    EXPECT_FALSE(IsWindow(dodaj));
    EXPECT_TRUE(IsWindowEnabled(okno));
    // The new line is appended after the existing one. It gets id 5, one above the only existing
    // id 4, and the codes of the chosen formats: BOLT gives I16 and Fakt gives E10.
    EXPECT_EQ(jawny("Pdmklc.zln"), "Firma;I02;E01;4\nFir;I16;E10;5\n");
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Podmiot został zapisany");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    // Flags are recorded by the scripted operator instead of showing a box, so the exact icon and
    // modality can be asserted.
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(tekst(kontrolka(122)), "Fir");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Fir");
    EXPECT_EQ(kodFormatuWejsciowego, "I16");
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_FAKT");
}

// Dodanie, które niczego nie dodało, nie zmienia stanu okna głównego: bieżący podmiot, jego formaty,
// ustawienia eksportu i wczytane dokumenty zostają, plik podmiotów też.
TEST_F(OknoGlowneWin, NieudaneDodaniePodmiotuNieRuszaStanuOknaGlownego) {
    // The current entity is Firma with BOLT input. A real BOLT report is loaded so that failed
    // adds can be checked against loaded documents too.
    zapiszPodmioty("Firma;I16;E10;4\nInna;I02;E01;5\n");
    otworz();
    wybierz(kontrolka(122), "Firma");
    polecenie(okno, 122);
    op.wybierzPlik(std::string(KATALOG_FIKSTUR) + "/fakt/bolt_przejazdy.csv");
    polecenie(okno, 210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_NE(wczytaneDokumenty, nullptr);
    // Pointers and the document count are snapshotted. Comparing pointers later shows that the
    // objects were neither replaced nor reloaded.
    const ListaDokumentow* dokumenty = wczytaneDokumenty;
    const std::size_t liczba = liczbaDokumentow(*wczytaneDokumenty);
    ASSERT_GT(liczba, 0u);
    const c4_Exp_Ustawienia* ustawienia = ustawieniaEksportu.get();
    const std::string plikPodmiotow = jawny("Pdmklc.zln");

    const unsigned informacja = MB_OK | MB_ICONINFORMATION | MB_TASKMODAL;
    const unsigned ostrzezenie = MB_OK | MB_ICONWARNING | MB_TASKMODAL;
    const char* const brakDanych = "Nie wprowadzono danych nowego podmiotu.\r\nNic nie zostało dodane";
    const char* const istnieje = "Podany podmiot już istnieje!\r\nMusisz podać inną nazwę.";
    // wlascicielGlowne tells whether the message box is owned by the main window, which is true
    // for empty data. When it is false, the box has no owner, as for a name that already exists.
    struct Przypadek {
        const char* nazwa;
        const char* tekst;
        unsigned flagi;
        bool wlascicielGlowne;
    };
    const Przypadek przypadki[] = {
        {"", brakDanych, informacja, true},
        {"\"\"", brakDanych, informacja, true},  // same cudzysłowy znikają przy odczycie: nazwa pusta
        {"Inna", istnieje, ostrzezenie, false},
        {"Firma", istnieje, ostrzezenie, false},  // nazwa bieżącego podmiotu
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Messages are cleared for each case, so each case counts only its own single box.
        op.komunikaty.clear();
        polecenie(okno, 117);
        HWND dodaj = FindWindowA("klasa_okna_Dodaj_Podmiot", nullptr);
        ASSERT_NE(dodaj, nullptr);
        const auto k = dzieci(dodaj);
        ASSERT_EQ(k.size(), 4u);
        SetWindowTextA(k[0], p.nazwa);
        wybierz(k[1], "Comarch - OPTIMA - *.xml");
        wybierz(k[2], "Soneta - ENOVA - *.xml");
        // Each failing case still closes the add window. The loop can therefore open it again on
        // the next pass.
        polecenie(dodaj, 118);

        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, p.tekst);
        EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
        EXPECT_EQ(op.komunikaty[0].flagi, p.flagi);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, p.wlascicielGlowne ? okno : nullptr);
        EXPECT_FALSE(IsWindow(dodaj));
        EXPECT_TRUE(IsWindowEnabled(okno));

        // Even a failed add must not reload the current entity. Its id, formats, list texts and
        // codes stay as Firma, 4, I16 and E10.
        EXPECT_EQ(podmioty->nazwaPodmiotu, "Firma");
        EXPECT_EQ(podmioty->idPodmiotu, "4");
        EXPECT_EQ(elementy(kontrolka(122)), (std::vector<std::string>{"Firma", "Inna"}));
        EXPECT_EQ(tekst(kontrolka(122)), "Firma");
        EXPECT_EQ(tekst(kontrolka(126)), "BOLT - *.csv");
        EXPECT_EQ(tekst(kontrolka(124)), "Fakt - FAKT - *.imp");
        EXPECT_EQ(kodFormatuWejsciowego, "I16");
        EXPECT_EQ(kodFormatuWyjsciowego, "E10");
        EXPECT_EQ(ustawieniaEksportu.get(), ustawienia);
        EXPECT_EQ(wczytaneDokumenty, dokumenty);
        EXPECT_EQ(liczbaDokumentow(*wczytaneDokumenty), liczba);
        EXPECT_TRUE(plikWczytany);
        EXPECT_EQ(jawny("Pdmklc.zln"), plikPodmiotow);
    }
}

TEST_F(OknoGlowneWin, ModyfikacjaPodmiotuPrzezOkno) {
    zapiszPodmioty("Firma;I02;E01;4\n");
    otworz();
    wybierz(kontrolka(122), "Firma");
    polecenie(okno, 122);
    polecenie(okno, 119);
    HWND zmien = FindWindowA("klasa_okna_Modyfikuj_Podmiot", nullptr);
    ASSERT_NE(zmien, nullptr);
    EXPECT_EQ(tekst(zmien), "Modyfikuj podmiot");
    const auto k = dzieci(zmien);
    ASSERT_EQ(k.size(), 4u);
    // The modify window starts filled from the current entity. I02 shows as SUBIEKT and E01 shows
    // as REWIZOR, RACHMISTRZ.
    EXPECT_EQ(tekst(k[0]), "Firma");
    EXPECT_EQ(tekst(k[1]), "InsERT - SUBIEKT - *.epp");
    EXPECT_EQ(tekst(k[2]), "Insert - REWIZOR, RACHMISTRZ - *.epp");

    SetWindowTextA(k[0], "");
    // Command 120 is the save button of the modify window. Unlike the add window, an empty name
    // leaves this window open.
    polecenie(zmien, 120);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Nowa nazwa nie może być pusta");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONWARNING | MB_TASKMODAL));
    EXPECT_TRUE(IsWindow(zmien));

    SetWindowTextA(k[0], "Firma; nowa");
    wybierz(k[2], "Fakt - FAKT - *.imp");
    polecenie(zmien, 120);
    EXPECT_FALSE(IsWindow(zmien));
    // The semicolon in the typed name is stored as a comma, because semicolons separate the fields
    // of a line. Only the output code changes, from E01 to E10. The input code and the id stay.
    EXPECT_EQ(jawny("Pdmklc.zln"), "Firma, nowa;I02;E10;4\n");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Firma, nowa");
    EXPECT_EQ(tekst(kontrolka(122)), "Firma, nowa");
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_FAKT");
}

// Nazwa bieżąca bez id (polecenie 124 bierze nazwę z listy, zanim wybrano podmiot): modyfikacja nie ma
// wiersza do zmiany, więc okno się zamyka, a plik i stan okna głównego zostają.
TEST_F(OknoGlowneWin, ModyfikacjaBezWierszaPodmiotuZamykaOknoBezZmian) {
    zapiszPodmioty("Firma;I16;E10;4\n");
    otworz();
    wybierz(kontrolka(122), "Firma");  // bez polecenia 122
    wybierz(kontrolka(124), "Fakt - FAKT - *.imp");
    polecenie(okno, 124);
    ASSERT_EQ(podmioty->nazwaPodmiotu, "Firma");
    // The name is set but the id is empty, because choosing an output format does not load the
    // entity row.
    ASSERT_EQ(podmioty->idPodmiotu, "");
    const c4_Exp_Ustawienia* ustawienia = ustawieniaEksportu.get();
    op.komunikaty.clear();
    polecenie(okno, 119);
    HWND zmien = FindWindowA("klasa_okna_Modyfikuj_Podmiot", nullptr);
    ASSERT_NE(zmien, nullptr);
    const auto k = dzieci(zmien);
    ASSERT_EQ(k.size(), 4u);
    SetWindowTextA(k[0], "Nowa");
    // Save finds no row to change. It closes without a message and leaves the file and the shared
    // state as they were.
    polecenie(zmien, 120);
    EXPECT_FALSE(IsWindow(zmien));
    EXPECT_TRUE(IsWindowEnabled(okno));
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(jawny("Pdmklc.zln"), "Firma;I16;E10;4\n");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Firma");
    EXPECT_EQ(tekst(kontrolka(122)), "Firma");
    EXPECT_EQ(tekst(kontrolka(124)), "Fakt - FAKT - *.imp");
    EXPECT_EQ(kodFormatuWyjsciowego, "E10");
    EXPECT_EQ(ustawieniaEksportu.get(), ustawienia);
}

TEST_F(OknoGlowneWin, ZamknieciePrzyciskiemNiszczyOknoIZapisujePliki) {
    zapiszPodmioty("Firma;I02;E01;4\n");
    otworz();
    wybierz(kontrolka(122), "Firma");
    polecenie(okno, 122);
    // Command 216 is ZAMKNIJ KONWERTER. It destroys the main window and writes both files on the
    // way.
    polecenie(okno, 216);
    EXPECT_FALSE(IsWindow(okno));
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka("BazaKontrahentow.zln")));
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka("UstOg.zln")));
    // Closing releases the shared entity registry and the encryptor, so the fixture sees null.
    EXPECT_EQ(podmioty, nullptr);
    EXPECT_EQ(szyfrator, nullptr);
    MSG komunikat;
    // PeekMessage filtered to WM_QUIT removes the quit message posted at destruction. Its wParam
    // is the exit code, 0.
    ASSERT_TRUE(PeekMessageA(&komunikat, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(komunikat.wParam, 0u);
}

TEST_F(OknoGlowneWin, BrakTabeliDbfOdrzucaPlikAOknoZostaje) {
    zapiszPodmioty("Apteka;I01;E10;1\n");
    otworz();
    wybierz(kontrolka(122), "Apteka");
    polecenie(okno, 122);
    op.komunikaty.clear();
    // The path points to a file that does not exist in the temporary folder. Loading it must fail
    // with an error box.
    op.wybierzPlik(katalog.sciezka("brak.dbf"));
    polecenie(okno, 210);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie odnaleziono pliku wejściowego!");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    // The error box has no owner window, and the main window survives.
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_TRUE(IsWindow(okno));
    EXPECT_FALSE(plikWczytany);
    MSG komunikat;
    // No WM_QUIT is queued, so a failed load does not end the program.
    EXPECT_FALSE(PeekMessageA(&komunikat, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
