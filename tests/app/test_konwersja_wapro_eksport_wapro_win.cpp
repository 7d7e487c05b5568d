// Cała konwersja przez prawdziwe okno główne (pod Wine): podmiot z formatami I03 i E03, wczytanie eksportu
// WAPRO Mag przez okno wyboru pliku, generowanie pliku XML dla WAPRO Kaper i Fakir, odmowa zapisu w miejscu
// pliku wejściowego i błąd zapisu.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;
using KonwersjaWaproEksportWapro = testy::KonwersjaPrzezOkno;

TEST_F(KonwersjaWaproEksportWapro, EksportWaproMagDajePlikWaproJakWzorzec) {
    zaszyfruj("Pdmklc.zln", "Apteka Lipowa;I03;E03;1\n");
    zaszyfruj("Ustaw.zln",
              "1;E03;FVSF_decyzja;1\n1;E03;FVSF_JPKV7;FP\n1;E03;FVSF_tylkoNIP;0\n"
              "1;E03;FVZT_decyzja;1\n1;E03;FVZT_JPKV7;\n1;E03;eksportujKNTR;0\n"
              "1;E03;eksportujMZRD;0\n1;E03;wyborFORMYPLATNOSCI;1\n");
    polozPlikWejscia("eksport.xml", "wapro_mag/wapro_fakt.xml");
    op.ustawCzas(2024, 4, 15);
    otworzOknoZPodmiotem("Apteka Lipowa");
    ASSERT_EQ(kodFormatuWejsciowego, "I03");
    ASSERT_EQ(kodFormatuWyjsciowego, "E03");

    op.wybierzPlik(folderWejscia + "\\eksport.xml");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    EXPECT_EQ(poleNazwyWyjsciowej(), "eksport-ZLN-20240415");

    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy());
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\eksport-ZLN-20240415.xml");
    EXPECT_EQ(plikWejscia("eksport-ZLN-20240415.xml"), fikstura("wapro_eksport/wapro_mag_eksport.xml"));

    // Nazwa pliku wejściowego innymi literami w polu nazwy: plik wyjściowy zastąpiłby plik wejściowy. Okno
    // odmowy, plik wejściowy nietknięty, rejestr wczytany; z poprzednią nazwą generowanie znów działa.
    ASSERT_TRUE(SetWindowTextA(GetDlgItem(okno, 215), "EKSPORT"));
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Plik WYJŚCIOWY zastąpiłby plik WEJŚCIOWY:\r\n" + folderWejscia +
                                          "\\eksport.xml\r\n\r\nNic nie zostało zapisane. Plik WYJŚCIOWY musi mieć "
                                          "inną nazwę niż plik WEJŚCIOWY.");
    EXPECT_EQ(op.komunikaty[0].tytul, "Uwaga!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
    EXPECT_EQ(plikWejscia("eksport.xml"), fikstura("wapro_mag/wapro_fakt.xml"));
    EXPECT_TRUE(plikWczytany);
    ASSERT_TRUE(SetWindowTextA(GetDlgItem(okno, 215), "eksport-ZLN-20240415"));
    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy());

    // Plik, którego nie da się utworzyć: okno błędu zapisu zamiast okna sukcesu.
    sciezkaPlikuWejsciowego = folderWejscia + "\\nie ma\\eksport.xml";
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + folderWejscia + "\\nie ma\\eksport-ZLN-20240415.xml");
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
}

}  // namespace
