// Wspólne dla testów całej konwersji przez prawdziwe okno główne (pod Wine): zaszyfrowane pliki danych w folderze roboczym i folder pliku wejściowego.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/fikstury_win.h"
#include "tests/wspolne/klasy_okien_win.h"

namespace testy {

class KonwersjaPrzezOkno : public SrodowiskoOknaGlownegoWin {
protected:
    void zaszyfruj(const std::string& nazwa, const std::string& tekst) {
        zapiszZaszyfrowany(katalog.sciezka(nazwa), tekst);
    }
    // Fikstura jako plik wejściowy w osobnym folderze (tam trafia też plik wyjściowy).
    void polozPlikWejscia(const std::string& nazwa, const std::string& fiksturaWejscia) {
        std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/przejazdy");
        ASSERT_TRUE(pliki::zapisz(folderWejscia + "\\" + nazwa, fikstura(fiksturaWejscia)));
    }
    // Prawdziwe okno główne (bez komunikatu pierwszego uruchomienia) z podmiotem wybranym na liście (122).
    void otworzOknoZPodmiotem(const char* podmiot) {
        okno = utworzOknoGlowne();
        ASSERT_NE(okno, nullptr);
        op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)
        ASSERT_NE(SendMessageA(GetDlgItem(okno, 122), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(podmiot)),
                  CB_ERR);
        polecenie(122);
    }
    std::string poleNazwyWyjsciowej() {
        char nazwa[256] = {};
        GetWindowTextA(GetDlgItem(okno, 215), nazwa, sizeof nazwa);
        return nazwa;
    }
    // Polecenie 213 i jedyne okno: plik utworzony (informacja, właścicielem okno główne).
    void generujPlikWyjsciowy() {
        op.komunikaty.clear();
        polecenie(213);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst,
                  "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
        EXPECT_EQ(op.komunikaty[0].tytul, "");
        EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
        EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
    }
    std::string plikWejscia(const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(folderWejscia + "\\" + nazwa, bajty)) << nazwa;
        return bajty;
    }

    std::string folderWejscia = katalog.folder() + "\\przejazdy";
};

}  // namespace testy
