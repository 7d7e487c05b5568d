// Polecenie "GENERUJ PLIK WYJŚCIOWY" z eksportem Fakt: komunikat sukcesu tylko po zapisaniu pliku,
// inaczej błąd z nazwą pliku.
#include <gtest/gtest.h>

#include <string>

#include "app/okno_glowne.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "model/dokument.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/otoczenie_ustawien.h"
#include "tests/app/srodowisko_okna_glownego.h"

namespace {

using platforma::KontrolkaPamieci;

// Podmiot z wczytanym jednym dokumentem i ustawieniami Faktu.
class GenerowanieFakt : public testy::SrodowiskoOknaGlownego {
protected:
    // Fixture setup: registers a single entity "Alfa", starts the app and selects it, then pushes
    // one FVSN document straight into the loaded list and sets plikWczytany. This lets generation
    // run without reading any input file.
    GenerowanieFakt() {
        zapiszPodmioty("Alfa;I16;E10;1\n");
        start();
        wybierzPodmiot("Alfa");
        Dokument d = utworzDokument();
        d.typDok = "FVSN";
        d.numerDok = "FS/1";
        d.sumaBrutto = 123;
        wczytaneDokumenty->push_back(d);
        plikWczytany = true;
        // Clearing messages here means each test counts only the messages raised by its own
        // commands, not any left over from startup or entity selection.
        op.komunikaty.clear();
    }
};

TEST_F(GenerowanieFakt, SukcesTylkoPoZapisaniuPliku) {
    ASSERT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_FAKT");
    // The output is written next to the input file. With the input in the test folder and the name
    // field set to "wynik", the expected file is wynik.imp in that same folder.
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    poleNazwy.tekst = "wynik";
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2040u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka("wynik.imp")));

    op.komunikaty.clear();
    // The input now points into a subfolder that does not exist, so the write fails. The error
    // text must then carry the full attempted path, ending in "\nie ma\wynik.imp".
    sciezkaPlikuWejsciowego = katalog.folder() + "\\nie ma\\raport.csv";
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + katalog.folder() + "\\nie ma\\wynik.imp");
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    // The cursor must be back to the arrow after the failed write.
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

}  // namespace
