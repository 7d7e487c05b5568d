// Wspólne dla testów całej konwersji przez prawdziwe okno główne (pod Wine): fikstury spod ścieżki
// uniksowej, zaszyfrowane pliki danych w folderze roboczym i folder pliku wejściowego.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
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
    std::string plikWejscia(const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(folderWejscia + "\\" + nazwa, bajty)) << nazwa;
        return bajty;
    }

    std::string folderWejscia = katalog.folder() + "\\przejazdy";
};

}  // namespace testy
