// Cała konwersja przez prawdziwe okno główne (pod Wine): podmiot z formatami I14 i E10, wczytanie
// rejestru Verto (UTF-8 z BOM, prefiks "tns:") przez okno wyboru pliku, generowanie pliku Fakt.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;
using KonwersjaVertoFakt = testy::KonwersjaPrzezOkno;

// Sprzedaż, korekta i zakup krajowy trafiają do pliku Fakt; dokumenty walutowe Fakt pomija.
TEST_F(KonwersjaVertoFakt, RejestrVertoDajePlikFaktJakWzorzec) {
    zaszyfruj("Pdmklc.zln", "Hurtownia Poznań;I14;E10;1\n");
    zaszyfruj("Ustaw.zln",
              "1;E10;FVSN_decyzja;1\n1;E10;KFVSF_decyzja;1\n1;E10;FVZK_decyzja;1\n"
              "1;E10;FVSF_tylkoNIP;0\n1;E10;eksportujKNTR;0\n1;E10;eksportujMZRD;0\n");
    polozPlikWejscia("verto.xml", "verto/verto.xml");
    op.ustawCzas(2024, 4, 15);

    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Hurtownia Poznań"));
    ASSERT_EQ(kodFormatuWejsciowego, "I14");
    ASSERT_EQ(kodFormatuWyjsciowego, "E10");

    op.wybierzPlik(folderWejscia + "\\verto.xml");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_EQ(op.komunikaty.size(), 1u) << "tylko podsumowanie wczytania (jego tekst sprawdza test czytnika)";
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    ASSERT_EQ(op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    EXPECT_EQ(poleNazwyWyjsciowej(), "verto-ZLN-20240415");

    // Fakt nie ma miejsca na dokumenty zagraniczne.
    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy(
        "Do pliku wyjściowego trafiło dokumentów: 3 z 5 wczytanych. Nie trafiły do niego:\r\n"
        "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: faktury sprzedaży zagraniczne opodatkowane "
        "w PL (1), faktury zakupu zagraniczne (1)"));
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\verto-ZLN-20240415.imp");
    EXPECT_EQ(plikWejscia("verto-ZLN-20240415.imp"), fikstura("fakt/verto_rejestr.imp"));
}

}  // namespace
