// Wspólne dla testów całej konwersji przez prawdziwe okno główne (pod Wine): zaszyfrowane pliki danych w folderze roboczym i folder pliku wejściowego.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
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
    // Polecenie 213 i ostatnie okno: plik utworzony (informacja, właścicielem okno główne); przed nim tylko
    // ostrzeżenie o tym, co nie trafiło do pliku (bez właściciela), gdy jest podane.
    void generujPlikWyjsciowy(const std::string& ostrzezenie = {}) {
        op.komunikaty.clear();
        polecenie(213);
        const std::size_t przed = ostrzezenie.empty() ? 0 : 1;
        ASSERT_EQ(op.komunikaty.size(), przed + 1) << op.komunikaty.front().tekst;
        if (przed) {
            EXPECT_EQ(op.komunikaty[0].tekst, ostrzezenie);
            EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
            EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONWARNING | MB_TASKMODAL));
            EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
        }
        const auto& wynik = op.komunikaty[przed];
        EXPECT_EQ(wynik.tekst,
                  "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
        EXPECT_EQ(wynik.tytul, "");
        EXPECT_EQ(wynik.flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
        EXPECT_EQ(wynik.wlasciciel, okno);
    }
    std::string plikWejscia(const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(folderWejscia + "\\" + nazwa, bajty)) << nazwa;
        return bajty;
    }

    std::string folderWejscia = katalog.folder() + "\\przejazdy";
};

}  // namespace testy
