// Wspólne kroki testów całej konwersji przez prawdziwe okno główne (pod Wine): fikstury, okno z wybranym
// podmiotem, nazwa proponowana w polu i generowanie z oknem sukcesu.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/start_win.h"
#include "platform/pliki.h"
#include "tests/wspolne/klasy_okien_win.h"

namespace testy {

// Fikstura spod ścieżki uniksowej: Wine widzi ją przez dysk Z:.
inline std::string fikstura(const std::string& nazwa) {
    std::string bajty;
    const std::string sciezka = std::string(KATALOG_FIKSTUR) + "/" + nazwa;
    if (!pliki::wczytaj(sciezka, bajty)) {
        EXPECT_TRUE(pliki::wczytaj("Z:" + sciezka, bajty)) << sciezka;
    }
    return bajty;
}

class KonwersjaOknaGlownegoWin : public SrodowiskoOknaGlownegoWin {
protected:
    // Okno główne z podmiotem wybranym na liście (polecenie 122 ustawia jego formaty).
    void otworzZPodmiotem(const std::string& podmiot) {
        okno = utworzOknoGlowne();
        ASSERT_NE(okno, nullptr);
        op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)
        ASSERT_NE(SendMessageA(GetDlgItem(okno, 122), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(podmiot.c_str())),
                  CB_ERR);
        polecenie(122);
    }

    std::string poleNazwyWyjsciowej() {
        char nazwa[256] = {};
        GetWindowTextA(GetDlgItem(okno, 215), nazwa, sizeof nazwa);
        return nazwa;
    }

    // Polecenie 213 i jedyne okno: sukces bez tytułu, z ikoną informacji, właścicielem jest okno główne.
    void generujZSukcesem() {
        op.komunikaty.clear();
        polecenie(213);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst,
                  "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
        EXPECT_EQ(op.komunikaty[0].tytul, "");
        EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
        EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
    }
};

}  // namespace testy
