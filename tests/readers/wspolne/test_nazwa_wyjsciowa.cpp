/*
 * Tests the proposed output file name. It takes the last path component after either separator,
 * drops the final extension, and appends "-ZLN-" and the environment clock's date as YYYYMMDD. A
 * path ending in a separator gives an empty proposal.
 */
#include "readers/wspolne/nazwa_wyjsciowa.h"

#include <gtest/gtest.h>

#include "tests/readers/srodowisko_czytnika.h"

namespace {

TEST(NazwaWyjsciowa, ProponowanaNazwaZeSciezki) {
    testy::SrodowiskoCzytnika srodowisko;  // zegar: 15 kwietnia 2024
    struct Przypadek {
        std::string sciezka;
        std::string nazwa;
    };
    // Only the last extension is dropped ("raport.maj.csv" becomes "raport.maj"). A dot in a
    // directory name is ignored, and ".csv" alone leaves only the suffix.
    const Przypadek przypadki[] = {
        {"C:\\Dane\\raport.maj.csv", "raport.maj-ZLN-20240415"},
        {"C:\\Dane\\rejestr.2024.csv", "rejestr.2024-ZLN-20240415"},
        {"C:\\rejestr", "rejestr-ZLN-20240415"},
        {"C:\\Dane\\.csv", "-ZLN-20240415"},
        {"/tmp/dane/bolt.csv", "bolt-ZLN-20240415"},
        {"C:\\Dane.x\\plik", "plik-ZLN-20240415"},
        {"C:\\Dane\\", ""},
    };
    for (const auto& p : przypadki) EXPECT_EQ(proponowanaNazwaPlikuWyjsciowego(p.sciezka), p.nazwa) << p.sciezka;
}

TEST(NazwaWyjsciowa, NazwaWczytaniaBezZmianDlaSciezkiZakonczonejSeparatorem) {
    testy::SrodowiskoCzytnika srodowisko;
    // The clock is set to 2 January 2025, which appears as 20250102 in the expected name.
    srodowisko.op.ustawCzas(2025, 1, 2);
    Wczytanie& wczytanie = srodowisko.wczytanie;
    wczytanie.nazwaWyjsciowa = "stara";
    wczytanie.sciezka = "C:\\Dane\\";
    // An empty proposal leaves the existing nazwaWyjsciowa ("stara") unchanged instead of clearing
    // it.
    zaproponujNazwePlikuWyjsciowego(wczytanie);
    EXPECT_EQ(wczytanie.nazwaWyjsciowa, "stara");
    wczytanie.sciezka = "C:\\Dane\\styczen.csv";
    zaproponujNazwePlikuWyjsciowego(wczytanie);
    EXPECT_EQ(wczytanie.nazwaWyjsciowa, "styczen-ZLN-20250102");
    EXPECT_EQ(srodowisko.pole.tekst, "");  // pole wypełnia dopiero polecenie wczytania
}

}  // namespace
