// Cała konwersja przez prawdziwe okno główne (pod Wine): podmiot z formatami I03 i E10, wczytanie
// eksportu WAPRO Mag przez okno wyboru pliku (ze zrzutem rejestru obok pliku), generowanie pliku Fakt.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;
using KonwersjaWaproFakt = testy::KonwersjaPrzezOkno;

TEST_F(KonwersjaWaproFakt, EksportWaproMagDajePlikFaktJakWzorzec) {
    zaszyfruj("Pdmklc.zln", "Apteka Lipowa;I03;E10;1\n");
    zaszyfruj("Ustaw.zln",
              "1;E10;FVSF_decyzja;1\n1;E10;FVSF_JPKV7;\n1;E10;FVSF_tylkoNIP;0\n"
              "1;E10;FVZT_decyzja;1\n1;E10;FVZT_JPKV7;\n1;E10;eksportujKNTR;0\n"
              "1;E10;eksportujMZRD;0\n");
    polozPlikWejscia("eksport.xml", "wapro_mag/wapro_fakt.xml");
    op.ustawCzas(2024, 4, 15);
    otworzOknoZPodmiotem("Apteka Lipowa");
    ASSERT_EQ(kodFormatuWejsciowego, "I03");
    ASSERT_EQ(kodFormatuWyjsciowego, "E10");

    op.wybierzPlik(folderWejscia + "\\eksport.xml");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_EQ(op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    ASSERT_EQ(op.komunikaty.size(), 1u) << "tylko podsumowanie wczytania";
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
              "- faktury zakupu towaru - 1\r\n- faktury sprzedaży - zafiskalizowane - 1\r\n");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(poleNazwyWyjsciowej(), "eksport-ZLN-20240415");
    // Zrzut rejestru w folderze pliku wejściowego (okno wyboru przeniosło tam bieżący katalog).
    EXPECT_EQ(plikWejscia("Odczytane dokumenty.csv").rfind("rodzTrans;typDok;", 0), 0u);

    generujPlikWyjsciowy();
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\eksport-ZLN-20240415.imp");
    EXPECT_EQ(plikWejscia("eksport-ZLN-20240415.imp"), fikstura("wapro_mag/wapro_fakt.imp"));
}

}  // namespace
