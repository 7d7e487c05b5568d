// Cała konwersja przez prawdziwe okno główne (pod Wine) do eksportu Symfonia FK (E05): raport Bolt
// wczytany przez okno wyboru pliku, definicje dekretów z sekcjami form płatności wpisane w "Ustaw.zln",
// plik bajt w bajt, potem okno wyniku i okno problemu brakującej sekcji formy płatności.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "data/stan_aplikacji.h"
#include "tests/app/konwersja_przez_okno_win.h"

namespace {

using testy::fikstura;

class KonwersjaBoltSymfoniaFK : public testy::KonwersjaPrzezOkno {};

TEST_F(KonwersjaBoltSymfoniaFK, PlikIProblemPoOknieWyniku) {
    zaszyfruj("Pdmklc.zln", "Przewozy Nowak;I16;E05;1\n");
    // Pozostałe ustawienia domyślne: FVSF z oznaczeniem FP, forma płatności z pliku, klucz z NIP-u.
    zaszyfruj("Ustaw.zln",
              "1;E05;FVSF_WN;[gotówka]{B(100)R}ENTER[karta]{B(201)R}\n"
              "1;E05;FVSF_MA;[gotówka]{N(731)ENTERV(221)R}\n");
    polozPlikWejscia("bolt.csv", "fakt/bolt_przejazdy.csv");
    op.ustawCzas(2024, 4, 15);

    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Przewozy Nowak"));
    ASSERT_EQ(kodFormatuWyjsciowego, "E05");
    op.wybierzPlik(folderWejscia + "\\bolt.csv");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);

    op.komunikaty.clear();
    polecenie(213);
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\bolt-ZLN-20240415.txt");
    EXPECT_EQ(plikWejscia("bolt-ZLN-20240415.txt"), fikstura("symfoniafk/bolt_przejazdy.txt"));

    // Ostrzeżenie o stawce NP przejazdu (rejestr dokumentu krajowego jej nie ma), okno wyniku, problemy dekretów.
    ASSERT_EQ(op.komunikaty.size(), 3u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział "
              "na stawki w programie docelowym będzie inny niż w rejestrze.\r\n"
              "   stawka NP: dokumentów 1, netto 20,00, VAT 0,00, brutto 20,00 (BOLT-2024-0003)");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONWARNING | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[1].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[1].tytul, "");
    EXPECT_EQ(op.komunikaty[1].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[1].wlasciciel, okno);
    EXPECT_EQ(op.komunikaty[2].tekst,
              "Typ dokumentu:\r\nFaktury sprzedaży - zafiskalizowane\r\n"
              "- nie znaleziono definicji dekretu dla formy płatności: [KARTA]\r\n\r\n"
              "Popraw definicję dekretów dla podanego typu dokumentu i podanej formy płatności!\r\n\r\n"
              "Sprawdź stronę WN i stronę MA!");
    EXPECT_EQ(op.komunikaty[2].tytul, "Błędy i problemy podczas generowania pliku");
    EXPECT_EQ(op.komunikaty[2].flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(op.komunikaty[2].wlasciciel, nullptr);
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("KNTR - dane kontrahentów.csv")));
}

}  // namespace
