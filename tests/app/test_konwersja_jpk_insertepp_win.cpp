// Cała konwersja przez prawdziwe okno główne (pod Wine) do eksportu EDI++ (E01): wczytanie pliku JPK_V7M przez
// okno wyboru pliku (210), generowanie pliku ".epp" z plikami KNTR i MZRD (213) i okno utworzenia pliku.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;

class KonwersjaJpkInsertEpp : public testy::KonwersjaPrzezOkno {};

TEST_F(KonwersjaJpkInsertEpp, PlikEppZKontrahentamiIZestawieniem) {
    zaszyfruj("Pdmklc.zln", "Apteka;I12;E01;1\n");
    // Ustawienia podmiotu: sprzedaż zagraniczna NP, zestawienie faktur fiskalnych, oba pliki pomocnicze;
    // reszta domyślna (kody dokumentów EDI++, kategorie, FP dla FVSF).
    std::string ustawienia;
    for (const char* wiersz : {"FVSWALNP_decyzja;1", "MZKRFoFVS_decyzja;1", "eksportujKNTR;1", "eksportujMZRD;1"})
        ustawienia += std::string("1;E01;") + wiersz + "\n";
    zaszyfruj("Ustaw.zln", ustawienia);
    polozPlikWejscia("jpk_v7m.xml", "jpk_v7/jpk_v7m.xml");
    op.ustawCzas(2024, 4, 15);

    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Apteka"));
    ASSERT_EQ(kodFormatuWyjsciowego, "E01");
    op.wybierzPlik(folderWejscia + "\\jpk_v7m.xml");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);

    // Kontrahent "S.A." dostał od czytnika symbol "SPRZEDAŻ DETALICZNA", ten sam co sprzedaż detaliczna nabywcy
    // "X"; sprzedaż detaliczna nie ma własnego kontrahenta, więc nie ma czego poprawiać: bez ostrzeżenia
    // o wspólnym kluczu, samo okno utworzenia pliku.
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\jpk_v7m-ZLN-20240415.epp");
    EXPECT_EQ(plikWejscia("jpk_v7m-ZLN-20240415.epp"), fikstura("insertepp/jpk_v7m.epp"));
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), fikstura("insertepp/jpk_v7m_kntr.csv"));
    EXPECT_EQ(plikWejscia("MZRD - mies. zest. rap. dobowych.csv"),
              "numer;data;netto23;netto8;netto5;netto0;nettoZW;vat23;vat8;vat5;vat0;vatZW;brutto23;brutto8;"
              "brutto5;brutto0;bruttoZW;sumaNetto;sumaVAT;sumaBrutto;zapłacono;do zapłaty;koszt zakupu\r\n");
}

}  // namespace
