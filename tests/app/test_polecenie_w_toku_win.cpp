// Okno główne, póki polecenie czeka na swoje okno bez właściciela (okno wyboru pliku wczytania, komunikat o
// usuniętych dokumentach), na prawdziwym Win32 pod Wine: listy pokazują to, co program trzyma, a kliknięcie w oknie
// głównym nie przykrywa okna polecenia.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"
#include "tests/wspolne/okno_wyboru_win.h"

namespace {

class PolecenieWToku : public testy::KonwersjaPrzezOkno {
protected:
    PolecenieWToku() { op.prawdziweOknoWyboruPliku = true; }

    HWND lista(int id) { return GetDlgItem(okno, id); }
    static std::string tekstListy(HWND lista) {
        char bufor[256] = {};
        GetWindowTextA(lista, bufor, sizeof bufor);
        return bufor;
    }
    // Okno główne z podmiotem Alfa (UBER do Fakt) i wczytanym rejestrem.
    void przygotuj() {
        platforma::ustawBiezacyKatalog(katalog.folder());  // okno wyboru poprzedniego przypadku przeniosło katalog
        zaszyfruj("Pdmklc.zln", "Alfa;I15;E10;1\nBeta;I16;E01;2\n");
        // Każde okno główne testu wczytuje swój plik.
        plikUber = "uber" + std::to_string(++przygotowan) + ".csv";
        ASSERT_NO_FATAL_FAILURE(polozPlikWejscia(plikUber, "uber/uber_kwoty.csv"));
        ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Alfa"));
        ShowWindow(okno, SW_SHOWNORMAL);
        UpdateWindow(okno);
        oknoWyboru.wybierz(folderWejscia + "\\" + plikUber);
        polecenie(210);
        std::string okna;
        for (const auto& k : op.komunikaty) okna += k.tytul + ": " + k.tekst + "\n";
        ASSERT_TRUE(plikWczytany) << okna;
        op.komunikaty.clear();
    }
    // Komunikaty, które czekały w kolejce (poza zegarami: zegar prowadzenia okna wyboru zrobiłby następny krok).
    static void przetworzKolejke(DWORD milisekund) {
        const DWORD poczatek = GetTickCount();
        while (GetTickCount() - poczatek < milisekund) {
            MSG komunikat;
            while (PeekMessageA(&komunikat, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
                   PeekMessageA(&komunikat, nullptr, WM_TIMER + 1, 0xFFFF, PM_REMOVE)) {
                TranslateMessage(&komunikat);
                DispatchMessageA(&komunikat);
            }
            Sleep(10);
        }
    }
    // Kliknięcie myszą (prawdziwe wejście) w środku kontrolki okna głównego.
    void kliknij(int id) {
        RECT r{};
        GetWindowRect(GetDlgItem(okno, id), &r);
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        INPUT wejscie[2] = {};
        wejscie[0].type = wejscie[1].type = INPUT_MOUSE;
        wejscie[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        wejscie[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, wejscie, sizeof(INPUT));
        przetworzKolejke(300);
    }
    // Okno polecenia na wierzchu: aktywne i nad oknem głównym.
    void sprawdzNaWierzchu(HWND oknoPolecenia, const char* po) {
        SCOPED_TRACE(po);
        EXPECT_EQ(GetActiveWindow(), oknoPolecenia) << "główne " << okno << " pierwszoplanowe " << GetForegroundWindow();
        bool nadGlownym = false;
        for (HWND h = GetWindow(oknoPolecenia, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT))
            if (h == okno) nadGlownym = true;
        EXPECT_TRUE(nadGlownym) << "okno główne przykryło okno polecenia";
    }

    testy::ProwadzenieOknaWyboru oknoWyboru;
    std::string plikUber;
    int przygotowan = 0;
};

struct ZmianaListy {
    const char* opis;
    int idListy;
    char litera;  // wybiera na liście inny element: Beta, JasLan - ..., Comarch - OPTIMA
    bool wTrakcieKomunikatu;
};

class ListaWTrakciePolecenia : public PolecenieWToku, public ::testing::WithParamInterface<ZmianaListy> {};

// Operator zmienia listę klawiaturą (pierwsza litera wybiera element i lista powiadamia okno główne), póki okno
// wyboru pliku wczytania albo komunikat o usuniętych dokumentach (po zmianie formatu wejściowego) jest otwarty:
// powiadomienie pominięte, a lista od razu wraca do tego, co program trzyma. Po poleceniu tekst każdej listy to
// bieżący podmiot i formaty, a Usuń usuwa podmiot, który lista pokazuje.
TEST_P(ListaWTrakciePolecenia, PokazujeToCoProgramTrzyma) {
    const ZmianaListy& p = GetParam();
    ASSERT_NO_FATAL_FAILURE(przygotuj());
    int powiadomien = 0;
    const auto zmienListe = [&] {
        const std::string przed = tekstListy(lista(p.idListy));
        SendMessageA(lista(p.idListy), WM_CHAR, static_cast<WPARAM>(p.litera), 0);
        ++powiadomien;
        EXPECT_EQ(tekstListy(lista(p.idListy)), przed) << "lista wraca od razu";
    };
    std::string wejscie = "UBER - *.csv";
    if (p.wTrakcieKomunikatu) {
        op.wTrakcieKomunikatu = zmienListe;
        ASSERT_NE(SendMessageA(lista(126), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>("BOLT - *.csv")),
                  CB_ERR);
        polecenie(126);
        op.wTrakcieKomunikatu = nullptr;
        testy::sprawdzOkna(op.komunikaty, {{nullptr, "Wczytane dokumenty zostały usunięte z pamięci konwertera",
                                            "UWAGA!", MB_OK | MB_ICONWARNING}});
        wejscie = "BOLT - *.csv";
    } else {
        oknoWyboru.wybierz(folderWejscia + "\\" + plikUber);
        oknoWyboru.wTrakcieWyboru = zmienListe;
        polecenie(210);
        oknoWyboru.wTrakcieWyboru = nullptr;
        ASSERT_TRUE(plikWczytany);
    }
    EXPECT_EQ(powiadomien, 1);
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Alfa");
    EXPECT_EQ(kodFormatuWejsciowego, p.wTrakcieKomunikatu ? "I16" : "I15");
    EXPECT_EQ(kodFormatuWyjsciowego, "E10");
    EXPECT_EQ(tekstListy(lista(122)), "Alfa");
    EXPECT_EQ(tekstListy(lista(126)), wejscie);
    EXPECT_EQ(tekstListy(lista(124)), "Fakt - FAKT - *.imp");

    op.komunikaty.clear();
    op.odpowiedz(IDYES);
    polecenie(121);
    ASSERT_FALSE(op.komunikaty.empty());
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Czy chcesz usunąć wybrany podmiot i zawartość bazy danych związaną z tym podmiotem?");
    EXPECT_EQ(testy::odszyfruj(katalog.sciezka("Pdmklc.zln")), "Beta;I16;E01;2\n")
        << "usunięty podmiot, który lista pokazywała";

    // Poza poleceniem litera zmienia listę i program: zmiana w trakcie naprawdę szła przez powiadomienie.
    SendMessageA(lista(122), WM_CHAR, 'B', 0);
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Beta");
}

INSTANTIATE_TEST_SUITE_P(
    TrzyListy, ListaWTrakciePolecenia,
    ::testing::Values(ZmianaListy{"podmiot_okno_wyboru", 122, 'B', false},
                      ZmianaListy{"wejscie_okno_wyboru", 126, 'J', false},
                      ZmianaListy{"wyjscie_okno_wyboru", 124, 'C', false},
                      ZmianaListy{"podmiot_komunikat", 122, 'B', true},
                      ZmianaListy{"wejscie_komunikat", 126, 'J', true},
                      ZmianaListy{"wyjscie_komunikat", 124, 'C', true}),
    [](const auto& info) { return std::string(info.param.opis); });

// Kliknięcie myszą w liście i w przycisku okna głównego, póki okno wyboru pliku albo komunikat bez właściciela
// trwającego polecenia jest otwarty, i okno główne uaktywnione inaczej (jak z paska zadań): okno polecenia zostaje
// na wierzchu (program nie wygląda na zawieszony), lista się nie rozwija i nie zmienia, okna bez właściciela
// zostają bez właściciela. Po poleceniu kliknięcie działa.
TEST_F(PolecenieWToku, KlikniecieWOknieGlownymNiePrzykrywaOknaPolecenia) {
    ASSERT_NO_FATAL_FAILURE(przygotuj());
    // Okno ustawień (okno główne jest jego właścicielem) zostaje otwarte przez całe polecenia: okno główne
    // uaktywnione wyciąga je ze sobą na wierzch, a na wierzch ma wrócić okno polecenia, nie ono.
    polecenie(144);
    HWND oknoUstawien = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND h, LPARAM wynik) {
            if (!IsWindowVisible(h) || GetWindow(h, GW_OWNER) == nullptr) return TRUE;
            *reinterpret_cast<HWND*>(wynik) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&oknoUstawien));
    ASSERT_NE(oknoUstawien, nullptr) << "okno ustawień się nie otworzyło";
    ASSERT_EQ(GetWindow(oknoUstawien, GW_OWNER), okno);
    // Z dala od okna głównego: kliknięcia testu trafiają w okno główne, nie w okno ustawień.
    RECT glowne{};
    GetWindowRect(okno, &glowne);
    SetWindowPos(oknoUstawien, nullptr, glowne.right + 10, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const auto sprawdzKlikniecia = [&](HWND oknoPolecenia) {
        EXPECT_EQ(GetWindow(oknoPolecenia, GW_OWNER), nullptr);
        sprawdzNaWierzchu(oknoPolecenia, "na początku");
        kliknij(122);
        EXPECT_FALSE(SendMessageA(lista(122), CB_GETDROPPEDSTATE, 0, 0)) << "lista się rozwinęła";
        sprawdzNaWierzchu(oknoPolecenia, "po liście");
        kliknij(117);  // Dodaj (z dala od środka ekranu, gdzie stoi komunikat): nic się nie otwiera
        sprawdzNaWierzchu(oknoPolecenia, "po przycisku");
        SetForegroundWindow(okno);
        przetworzKolejke(300);
        sprawdzNaWierzchu(oknoPolecenia, "po uaktywnieniu okna głównego");
        EXPECT_EQ(tekstListy(lista(122)), "Alfa");
    };

    // Okno wyboru pliku (prawdziwe).
    int sprawdzone = 0;
    oknoWyboru.wybierz(folderWejscia + "\\" + plikUber);
    oknoWyboru.wTrakcieWyboru = [&] {
        HWND wybor = GetActiveWindow();
        char klasa[16] = {};
        GetClassNameA(wybor, klasa, sizeof klasa);
        ASSERT_STREQ(klasa, "#32770");
        SCOPED_TRACE("okno wyboru");
        sprawdzKlikniecia(wybor);
        ++sprawdzone;
    };
    polecenie(210);
    oknoWyboru.wTrakcieWyboru = nullptr;
    EXPECT_EQ(sprawdzone, 1);
    ASSERT_TRUE(plikWczytany);

    // Komunikat bez właściciela, jak go pokazuje system, w trakcie zmiany formatu wejściowego; zegar klika, zanim
    // operator go zamknie.
    static std::function<void()> wKomunikacie;
    wKomunikacie = [&] {
        HWND komunikat = GetActiveWindow();
        SCOPED_TRACE("komunikat");
        sprawdzKlikniecia(komunikat);
        ++sprawdzone;
        PostMessageA(komunikat, WM_COMMAND, IDOK, 0);
    };
    op.wTrakcieKomunikatu = [&] {
        const UINT_PTR zegar = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
            KillTimer(nullptr, id);
            wKomunikacie();
        });
        MessageBoxA(nullptr, op.komunikaty.back().tekst.c_str(), op.komunikaty.back().tytul.c_str(),
                    op.komunikaty.back().flagi);
        KillTimer(nullptr, zegar);
    };
    ASSERT_NE(SendMessageA(lista(126), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("BOLT - *.csv")),
              CB_ERR);
    polecenie(126);
    op.wTrakcieKomunikatu = nullptr;
    EXPECT_EQ(sprawdzone, 2);
    EXPECT_EQ(kodFormatuWejsciowego, "I16");

    // Po poleceniu kliknięcie w liście ją rozwija.
    SendMessageA(oknoUstawien, WM_CLOSE, 0, 0);
    kliknij(122);
    EXPECT_TRUE(SendMessageA(lista(122), CB_GETDROPPEDSTATE, 0, 0));
    SendMessageA(lista(122), CB_SHOWDROPDOWN, FALSE, 0);
}

}  // namespace
