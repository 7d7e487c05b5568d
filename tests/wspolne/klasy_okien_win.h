// Klasy okien programu rejestrowane raz na cały proces testów.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "app/start_win.h"

namespace testy {

inline void zapewnijKlasyOkien() {
    static const bool gotowe = przygotujKlasyOkien(GetModuleHandleA(nullptr));
    ASSERT_TRUE(gotowe);
}

// Opróżnia kolejkę wątku (także WM_QUIT po zniszczeniu okna głównego).
inline void oproznijKolejke() {
    MSG komunikat;
    while (PeekMessageA(&komunikat, nullptr, 0, 0, PM_REMOVE)) {
        if (komunikat.message == WM_QUIT) continue;
        TranslateMessage(&komunikat);
        DispatchMessageA(&komunikat);
    }
}

}  // namespace testy

#include <string>

#include "data/stan_aplikacji.h"
#include "platform/operator_skryptowy.h"
#include "tests/wspolne/katalog_tymczasowy.h"

namespace testy {

// Test prawdziwego okna głównego: folder roboczy tymczasowy, operator ze skryptu; po teście okno znika,
// kolejka jest pusta, a stan wspólny i bieżący katalog wracają.
class SrodowiskoOknaGlownegoWin : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zapewnijKlasyOkien(); }

    SrodowiskoOknaGlownegoWin() : poprzedni(platforma::biezacyKatalog()) {
        platforma::ustawBiezacyKatalog(katalog.folder());
    }
    ~SrodowiskoOknaGlownegoWin() override {
        if (okno && IsWindow(okno)) DestroyWindow(okno);
        oproznijKolejke();
        kodFormatuWejsciowego.clear();
        kodFormatuWyjsciowego.clear();
        plikWczytany = false;
        platforma::ustawBiezacyKatalog(poprzedni);
    }

    void polecenie(HWND cel, int id) { SendMessageA(cel, WM_COMMAND, static_cast<WPARAM>(id), 0); }
    void polecenie(int id) { polecenie(okno, id); }

    KatalogTymczasowy katalog;
    std::string poprzedni;
    platforma::OperatorSkryptowy op;
    HWND okno = nullptr;
};

}  // namespace testy
