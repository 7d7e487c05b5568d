// Cała konwersja przez prawdziwe okno główne (pod Wine): podmiot z formatami I14 i E10, wczytanie
// rejestru Verto (UTF-8 z BOM, prefiks "tns:") przez okno wyboru pliku, generowanie pliku Fakt.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/klasy_okien_win.h"

namespace {

// Fikstura spod ścieżki uniksowej: Wine widzi ją przez dysk Z:.
std::string fikstura(const std::string& nazwa) {
    std::string bajty;
    const std::string sciezka = std::string(KATALOG_FIKSTUR) + "/" + nazwa;
    if (!pliki::wczytaj(sciezka, bajty)) {
        EXPECT_TRUE(pliki::wczytaj("Z:" + sciezka, bajty)) << sciezka;
    }
    return bajty;
}

using KonwersjaVertoFakt = testy::SrodowiskoOknaGlownegoWin;

// Sprzedaż, korekta i zakup krajowy trafiają do pliku Fakt; dokumenty walutowe Fakt pomija.
TEST_F(KonwersjaVertoFakt, RejestrVertoDajePlikFaktJakWzorzec) {
    testy::zapiszZaszyfrowany(katalog.sciezka("Pdmklc.zln"), "Hurtownia Poznań;I14;E10;1\n");
    testy::zapiszZaszyfrowany(katalog.sciezka("Ustaw.zln"),
                              "1;E10;FVSN_decyzja;1\n1;E10;KFVSF_decyzja;1\n1;E10;FVZK_decyzja;1\n"
                              "1;E10;FVSF_tylkoNIP;0\n1;E10;eksportujKNTR;0\n1;E10;eksportujMZRD;0\n");
    const std::string folder = katalog.folder() + "\\rejestry";
    std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/rejestry");
    ASSERT_TRUE(pliki::zapisz(folder + "\\verto.xml", fikstura("verto/verto.xml")));
    op.ustawCzas(2024, 4, 15);

    okno = utworzOknoGlowne();
    ASSERT_NE(okno, nullptr);
    op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)

    ASSERT_NE(SendMessageA(GetDlgItem(okno, 122), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("Hurtownia Poznań")),
              CB_ERR);
    polecenie(122);
    ASSERT_EQ(kodFormatuWejsciowego, "I14");
    ASSERT_EQ(kodFormatuWyjsciowego, "E10");

    op.wybierzPlik(folder + "\\verto.xml");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_EQ(op.komunikaty.size(), 1u) << "tylko podsumowanie wczytania";
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
              "DOKUMENTY KRAJOWE:\r\n"
              "- faktury zakupu kosztowe - 1\r\n"
              "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n"
              "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
              "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
              "- faktury sprzedaży zagraniczne opodatkowane w PL - 1\r\n"
              "- faktury zakupu zagraniczne - 1\r\n");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    ASSERT_EQ(op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    char nazwa[256] = {};
    GetWindowTextA(GetDlgItem(okno, 215), nazwa, sizeof nazwa);
    EXPECT_STREQ(nazwa, "verto-ZLN-20240415");

    op.komunikaty.clear();
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);

    EXPECT_EQ(sciezkaPlikuWyjsciowego, folder + "\\verto-ZLN-20240415.imp");
    std::string wynik;
    ASSERT_TRUE(pliki::wczytaj(folder + "\\verto-ZLN-20240415.imp", wynik));
    EXPECT_EQ(wynik, fikstura("fakt/verto_rejestr.imp"));
}

}  // namespace
