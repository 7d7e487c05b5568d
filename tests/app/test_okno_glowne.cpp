// Logika okna głównego bez okien: listy i pole nazwy to kontrolki w pamięci.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/okno_glowne.h"
#include "app/porownanie_kontrahentow.h"
#include "data/baza_kontrahentow.h"
#include "data/formaty.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "data/ustawienia_ogolne.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "model/zrzut_rejestru.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/c4_exp_ustawienia.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/readers/ksapteka/tabela_dbf_testowa.h"

namespace {

using platforma::KontrolkaPamieci;
using platforma::ZapisKomunikatu;

using OknoGlowne = testy::SrodowiskoOknaGlownego;

// Starts the shared objects with no saved subjects or settings. Startup shows exactly one
// first-run window. Both format lists hold every entry of FORMATY_WEJSCIOWE and FORMATY_WYJSCIOWE
// with nothing selected. Export settings begin as the empty-settings class, and the contractor
// base and document list stay null until a subject is chosen.
TEST_F(OknoGlowne, PoStarcieListyFormatowBezWyboruIUstawieniaPuste) {
    utworzObiektyWspolne(1280);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tytul, "Pierwsze uruchomienie konwertera");
    // The window list is cleared here, so the final check proves the rest of this startup state
    // produced no further window.
    op.komunikaty.clear();
    // The fixture's temporary folder becomes the working directory, and later file paths are built
    // from it.
    EXPECT_EQ(katalogRoboczy, katalog.folder());
    // The list count is compared against the static table size, so adding a format to
    // FORMATY_WEJSCIOWE or FORMATY_WYJSCIOWE keeps this check valid without edits.
    EXPECT_EQ(wejscia.elementy.size(), std::size(FORMATY_WEJSCIOWE));
    EXPECT_EQ(wyjscia.elementy.size(), std::size(FORMATY_WYJSCIOWE));
    EXPECT_EQ(wejscia.wybrany, -1);
    EXPECT_EQ(wyjscia.wybrany, -1);
    EXPECT_EQ(podmiotyLista.wybrany, -1);
    ASSERT_NE(ustawieniaEksportu, nullptr);
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_Puste");
    EXPECT_EQ(bazaKontrahentow, nullptr);
    EXPECT_EQ(wczytaneDokumenty, nullptr);
    EXPECT_TRUE(op.komunikaty.empty());
}

// Each subject line is name;input code;output code;id. "Alfa" is a prefix of "Alfabet" and is
// listed second, so the match must be on the exact name, not on the first entry that starts with
// it. The input code I16 selects the BOLT entry and E10 selects the FAKT settings class.
TEST_F(OknoGlowne, WyborPodmiotuUstawiaJegoFormatyIUstawieniaTejKlasy) {
    zapiszPodmioty("Alfabet;I02;E01;2\nAlfa;I16;E10;1\n");
    start();
    wybierzPodmiot("Alfa");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Alfa");
    EXPECT_EQ(podmioty->idPodmiotu, "1");
    EXPECT_EQ(kodFormatuWejsciowego, "I16");
    EXPECT_EQ(kodFormatuWyjsciowego, "E10");
    EXPECT_EQ(wybranyTekst(wejscia), "BOLT - *.csv");
    EXPECT_EQ(wybranyTekst(wyjscia), "Fakt - FAKT - *.imp");
    ASSERT_NE(ustawieniaEksportu, nullptr);
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_FAKT");
    ASSERT_NE(bazaKontrahentow, nullptr);
    ASSERT_NE(wczytaneDokumenty, nullptr);
    // Selecting a subject ends with the cursor back on the arrow, even though the contractor base
    // and document list are built during the selection.
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);

    // Ponowny wybór tej samej nazwy niczego nie zmienia.
    BazaKontrahentow* baza = bazaKontrahentow;
    // Selecting the already current subject must not rebuild anything, so the contractor base
    // pointer stays the same object.
    wybierzPodmiot("Alfa");
    EXPECT_EQ(bazaKontrahentow, baza);

    // Switching to the other subject reloads its id and codes. The export settings class follows
    // the new output code E01 to InsertEPP.
    wybierzPodmiot("Alfabet");
    EXPECT_EQ(podmioty->idPodmiotu, "2");
    EXPECT_EQ(kodFormatuWejsciowego, "I02");
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_InsertEPP");
    EXPECT_TRUE(op.komunikaty.empty());
}

// An empty input code and an unknown output code X99 leave both stored codes empty, so the unknown
// code is not kept either. Both lists stay unselected and the settings fall back to the empty
// class.
TEST_F(OknoGlowne, NieznaneKodyPodmiotuZostawiajaListyBezWyboru) {
    zapiszPodmioty("Beta;;X99;4\n");
    start();
    wybierzPodmiot("Beta");
    EXPECT_EQ(kodFormatuWejsciowego, "");
    EXPECT_EQ(kodFormatuWyjsciowego, "");
    EXPECT_EQ(wejscia.wybrany, -1);
    EXPECT_EQ(wyjscia.wybrany, -1);
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_Puste");
}

// One row of the command-check table. stan indexes podmiotStanu below, polecenie is the command
// id, and the last four fields are the one window the command must show. wlascicielOknoGlowne
// chooses between the main window handle and nullptr as that window's owner.
struct PrzypadekKontroli {
    const char* opis;
    int stan;  // 0 bez podmiotu, 1 podmiot bez formatów, 2 podmiot z wejściem, 3 z oboma, 4 jak 3 po nieudanym wczytaniu
    int polecenie;
    const char* tekst;
    const char* tytul;
    unsigned flagi;
    bool wlascicielOknoGlowne;
};

TEST_F(OknoGlowne, KontrolePolecenPokazujaSwojeKomunikaty) {
    // The descriptions give the command ids: 119 modifies a subject, 210 loads, 213 generates and
    // 217 synchronises. Rows run in order and no row deselects a subject, so every stan 0 row must
    // come before the first row that selects one.
    const PrzypadekKontroli przypadki[] = {
        {"modyfikacja bez podmiotu", 0, 119, "Najpierw wybierz i wczytaj podmiot", "Wybrano nieprawidłową opcję...",
         0x2040, false},
        {"wczytanie bez podmiotu", 0, 210, "Najpierw wybierz podmiot", "Wybrano nieprawidłową opcję...", 0x2040, false},
        {"generowanie bez podmiotu", 0, 213, "Najpierw wybierz podmiot!", "Wybrano nieprawidłową opcję...", 0x2040,
         true},
        {"synchronizacja bez podmiotu", 0, 217, "Nie wczytano danych kontrahentów - wczytaj plik wejściowy",
         "Brak danych", 0x2040, false},
        {"wczytanie bez formatu", 1, 210, "Wybierz format pliku WEJŚCIOWEGO", "Wybrano nieprawidłową opcję...", 0x2040,
         false},
        {"generowanie bez formatu wejściowego", 1, 213, "Wybierz format pliku WEJŚCIOWEGO!",
         "Wybrano nieprawidłową opcję...", 0x2040, true},
        {"generowanie bez formatu wyjściowego", 2, 213, "Wybierz format pliku WYJŚCIOWEGO!",
         "Wybrano nieprawidłową opcję...", 0x2040, true},
        // Wybór podmiotu tworzy pustą listę: to jeszcze nie wczytany rejestr.
        {"generowanie bez wczytanego pliku", 3, 213, "Wczytaj prawidłowy plik WEJŚCIOWY!",
         "Wybrano nieprawidłową opcję...", 0x2040, true},
        {"wczytanie formatu bez czytnika", 3, 210, "Plik nie został wczytany", "Uwaga!", 0x2030, true},
        {"generowanie po nieudanym wczytaniu", 4, 213, "Wczytaj prawidłowy plik WEJŚCIOWY!",
         "Wybrano nieprawidłową opcję...", 0x2040, true},
    };
    // Three subjects cover the format states: Bez has no codes, We has only an input code, and Oba
    // has both.
    zapiszPodmioty("Bez;;;1\nWe;I03;;2\nOba;I03;E10;3\n");
    start();
    // stan maps to a subject name here. Stan 0 is nullptr, meaning no selection is made. Stan 3
    // and stan 4 both use Oba; stan 4 also runs a load first.
    const char* podmiotStanu[] = {nullptr, "Bez", "We", "Oba", "Oba"};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Selecting the name that is already current is a no-op, so consecutive Oba rows keep
        // whatever list and flag the previous row left.
        if (podmiotStanu[p.stan]) wybierzPodmiot(podmiotStanu[p.stan]);
        // Stan 4 runs a load with no file queued before the checked command. This puts generation
        // into its post-failure state without setting fields directly.
        if (p.stan == 4) obsluzPolecenie(POLECENIE_WCZYTAJ);
        // Clearing after the setup steps makes the size check count only the window of the checked
        // command.
        op.komunikaty.clear();
        obsluzPolecenie(p.polecenie);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, p.tekst);
        EXPECT_EQ(op.komunikaty[0].tytul, p.tytul);
        EXPECT_EQ(op.komunikaty[0].flagi, p.flagi);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, p.wlascicielOknoGlowne ? oknoGlowne : nullptr);
        // Every refused command still restores the arrow cursor.
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    }
}

// Stany, do których nie prowadzi zwykła kolejność poleceń (lista z dokumentami po pliku oznaczonym jako
// nieprawidłowy, podmiot bez listy albo bez ustawień eksportu): ustawione wprost, okno każdego z nich.
TEST_F(OknoGlowne, KontrolePolecenWStanachUstawionychWprost) {
    // These states are set by writing the fixture's fields directly, because no command sequence
    // reaches them. Each state yields exactly one distinct window.
    zapiszPodmioty("Oba;I03;E10;3\n");
    start();
    wybierzPodmiot("Oba");
    ASSERT_NE(bazaKontrahentow, nullptr);
    // The helper clears the recorded windows, runs one command, and requires exactly one window
    // with the given text, title, flags and owner.
    const auto jednoOkno = [&](int polecenie, const char* tekst, const char* tytul, unsigned flagi,
                               platforma::Uchwyt wlasciciel) {
        op.komunikaty.clear();
        obsluzPolecenie(polecenie);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, tekst);
        EXPECT_EQ(op.komunikaty[0].tytul, tytul);
        EXPECT_EQ(op.komunikaty[0].flagi, flagi);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, wlasciciel);
    };

    // A list holding a document while plikWczytany is false makes generation report a damaged
    // input structure. This window is owned by the main window and uses different flags from the
    // "Wczytaj prawidłowy plik" refusal.
    wczytaneDokumenty->dodaj(utworzDokument());
    plikWczytany = false;
    jednoOkno(213, "Plik wejściowy ma nieprawidłową strukturę lub jest uszkodzony!", "Uwaga!", 0x2010u, oknoGlowne);

    // With the document list released, synchronisation reports that no input file was loaded.
    zwolnijListeDokumentow(wczytaneDokumenty);
    jednoOkno(217, "Nie wczytano pliku wejściowego", "Brak dokumentów", 0x2040u, nullptr);

    // A fresh empty list together with null export settings makes synchronisation report the
    // missing export format instead.
    wczytaneDokumenty = new ListaDokumentow();
    ustawieniaEksportu.reset();
    jednoOkno(217, "Nie wybrano formatu exportu", "Brak formatu exportu", 0x2040u, nullptr);
}

// Ids that are not in the command table, including the name field and the subject window buttons,
// must leave the cursor and the window list untouched.
TEST_F(OknoGlowne, PolecenieBezObslugiNieRuszaKursora) {
    zapiszPodmioty("Alfa;I16;E10;1\n");
    start();
    // Pole nazwy (215), przyciski okien podmiotów (118, 120) i identyfikatory spoza tabeli są pomijane.
    for (int id : {0, 118, 120, 128, 215, 999}) {
        // The cursor is set to the wait shape before each id. If it stays at wait, the handler
        // never reached its cursor handling for that id.
        SCOPED_TRACE(id);
        platforma::ustawKursor(platforma::Kursor::czekanie);
        obsluzPolecenie(id);
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::czekanie);
        EXPECT_TRUE(op.komunikaty.empty());
    }
    // The cursor is global platform state, so it is put back to the arrow for the tests that
    // follow.
    platforma::ustawKursor(platforma::Kursor::strzalka);
}

TEST_F(OknoGlowne, WczytanieKSAptekiWybieraCzytnikPoKoncowceNazwy) {
    // A KS-Apteka subject (I01) has the load command ask for the file itself. The reader is then
    // chosen from the file extension.
    zapiszPodmioty("Apteka;I01;E10;1\n");
    start();
    wybierzPodmiot("Apteka");
    // Queued answers are used in order, one per file dialog. The first load is cancelled and the
    // second gets a .txt path that does not exist.
    op.anulujWyborPliku();
    op.wybierzPlik(katalog.sciezka("raport.txt"));
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    // Both the cancelled choice and the path with an unsupported extension end with the same
    // "could not open" window owned by the main window, and nothing else.
    ASSERT_EQ(op.komunikaty.size(), 2u);
    for (const auto& k : op.komunikaty) {
        EXPECT_EQ(k.tekst, "Nie udało się otworzyć pliku");
        EXPECT_EQ(k.tytul, "Uwaga");
        EXPECT_EQ(k.flagi, 0x2030u);
        EXPECT_EQ(k.wlasciciel, oknoGlowne);
    }
    ASSERT_EQ(op.wyboryPlikow.size(), 2u);
    // Pary opis/wzorzec, każdy zakończony zerem; oba wzorce w całości.
    std::vector<std::string> czesciFiltru;
    // The filter string is split at each NUL into description/pattern parts. For "Pliki XML
    // (*.xml)\0*.xml\0Pliki DBF (*.dbf)\0*.dbf\0" this gives four parts and an empty remainder. An
    // extra trailing NUL would add an empty fifth part and fail the vector comparison.
    std::string czesc;
    for (char znak : op.wyboryPlikow[0].filtr) {
        if (znak != '\0') {
            czesc += znak;
            continue;
        }
        czesciFiltru.push_back(czesc);
        czesc.clear();
    }
    // A non-empty remainder means the last pattern had no terminating NUL.
    EXPECT_EQ(czesc, "") << "ostatni wzorzec bez zera na końcu";
    EXPECT_EQ(czesciFiltru,
              (std::vector<std::string>{"Pliki XML (*.xml)", "*.xml", "Pliki DBF (*.dbf)", "*.dbf"}));
    // The dialog proposes xml as the default extension and is owned by the main window.
    EXPECT_EQ(op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
    EXPECT_EQ(op.wyboryPlikow[0].wlasciciel, oknoGlowne);
    // Nieudane wczytanie zostawia stan sprzed niego: żadnej ścieżki.
    EXPECT_EQ(sciezkaPlikuWejsciowego, "");
    EXPECT_FALSE(plikWczytany);
}

TEST_F(OknoGlowne, WczytanieUruchamiaCzytnikFormatuPodmiotu) {
    // A CSV file with a semicolon separator, a BOM and CRLF line ends, loaded through the reader
    // of the subject's I16 format.
    zapiszPodmioty("Taxi;I16;E10;1\n");
    start();
    wybierzPodmiot("Taxi");
    op.wybierzPlik(std::string(KATALOG_FIKSTUR) + "/bolt/bolt_srednik_bom_crlf.csv");
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    EXPECT_TRUE(plikWczytany);
    ASSERT_NE(wczytaneDokumenty, nullptr);
    EXPECT_GT(liczbaDokumentow(*wczytaneDokumenty), 0u);
    // The output name field becomes the input file's stem followed by the -ZLN-20240415 suffix.
    EXPECT_EQ(poleNazwy.tekst, "bolt_srednik_bom_crlf-ZLN-20240415");
    // Exactly one file dialog opens: the reader asks for the file, and the command does not.
    ASSERT_EQ(op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);

}

// Nieudane wczytanie (zły plik, anulowany wybór, plik, którego nie ma, plik bez dokumentów) zostawia
// poprzedni rejestr z jego ścieżką, flagą i nazwą w polu, więc generowanie tworzy plik z tego rejestru. Udane
// wczytanie zaczyna od nowego licznika pominiętych.
TEST_F(OknoGlowne, NieudaneWczytanieZostawiaPoprzedniRejestr) {
    // A successful Bolt load first sets up the registry. Each failed attempt below is then checked
    // against its pointer, size, summary, path, name field and working folder.
    zapiszPodmioty("Taxi;I16;E10;1\n");
    start();
    wybierzPodmiot("Taxi");
    // Copies the fixture into the temporary folder as bolt.csv and loads it. The returned path is
    // what sciezkaPlikuWejsciowego must keep.
    const std::string bolt = wczytajFikstureJako("bolt/bolt_formy_platnosci.csv", "bolt.csv");
    ASSERT_TRUE(plikWczytany);
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(bolt, bajty));
    const ListaDokumentow* rejestr = wczytaneDokumenty;
    const std::size_t dokumenty = wczytaneDokumenty->size();
    ASSERT_GT(dokumenty, 0u);
    const std::string podsumowanie = podsumowanieWczytanych(*wczytaneDokumenty);
    ASSERT_EQ(poleNazwy.tekst, "bolt-ZLN-20240415");

    // These are the closing windows of a failed load. Both are owned by the main window, and their
    // flags differ from the reader's own windows.
    const ZapisKomunikatu nieWczytano{oknoGlowne, "Plik nie został wczytany", "Uwaga!", 0x2030};
    const ZapisKomunikatu bezDokumentow{
        oknoGlowne, "Plik NIE został wczytany, bo nie ma w nim żadnego dokumentu do wczytania.", "Uwaga!", 0x2030};
    const std::string naglowekBolt = katalog.sciezka("naglowek.csv");
    // Keeps everything up to and including the first newline, so only the header row remains. With
    // no newline, find gives npos and npos + 1 wraps to 0, which would write an empty file.
    ASSERT_TRUE(pliki::zapisz(naglowekBolt, bajty.substr(0, bajty.find('\n') + 1)));
    // A second temporary folder. Choosing a file there moves the current directory, and the check
    // at 303 proves it is moved back.
    const testy::KatalogTymczasowy innyFolder;
    // One failed-load case. An empty plik means the dialog is cancelled, and okna lists the
    // expected windows in the order they appear.
    const struct {
        const char* opis;
        std::string plik;  // pusty: anulowany wybór
        std::vector<ZapisKomunikatu> okna;
    } przypadki[] = {
        {"plik EDI++ wybrany dla formatu Bolt", std::string(KATALOG_FIKSTUR) + "/subiekt/dobry.epp",
         {{nullptr, "Plik ma nieprawidłową strukturę!", "Błąd 243", 0x2010}, nieWczytano}},
        {"anulowany wybór", "", {nieWczytano}},
        {"plik Bolt z samym nagłówkiem", naglowekBolt,
         {{nullptr, "Ilość wczytanych poprawnie dokumentów: 0", "", 0x2040}, bezDokumentow}},
        // Wybór w innym folderze (okno wyboru ustawia go jako bieżący): bieżący katalog wraca razem z plikiem.
        {"brak pliku w innym folderze", innyFolder.sciezka("brak.csv"),
         {{nullptr,
           "Plik NIE został wczytany.\r\nNazwa pliku może zawierać nietypowe znaki, plik może być uszkodony lub nie "
           "istnieje",
           "UWAGA!", 0x2010},
          nieWczytano}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        op.komunikaty.clear();
        // An empty path queues a cancel instead of a file.
        if (p.plik.empty())
            op.anulujWyborPliku();
        else
            op.wybierzPlik(p.plik);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        // The window count is checked first, so the field comparisons below never index past the
        // recorded windows.
        ASSERT_EQ(op.komunikaty.size(), p.okna.size());
        for (std::size_t i = 0; i < p.okna.size(); ++i) {
            EXPECT_EQ(op.komunikaty[i].tekst, p.okna[i].tekst);
            EXPECT_EQ(op.komunikaty[i].tytul, p.okna[i].tytul);
            EXPECT_EQ(op.komunikaty[i].flagi, p.okna[i].flagi);
            EXPECT_EQ(op.komunikaty[i].wlasciciel, p.okna[i].wlasciciel);
        }
        // After every failure the registry is the same object, with the same size and summary, and
        // the flag, path and name field still describe bolt.csv.
        EXPECT_EQ(wczytaneDokumenty, rejestr);
        EXPECT_EQ(wczytaneDokumenty->size(), dokumenty);
        EXPECT_TRUE(plikWczytany);
        EXPECT_EQ(sciezkaPlikuWejsciowego, bolt);
        EXPECT_EQ(poleNazwy.tekst, "bolt-ZLN-20240415");
        EXPECT_EQ(podsumowanieWczytanych(*wczytaneDokumenty), podsumowanie);
        // The current directory is back in the folder of the kept file, not in the folder of the
        // rejected one.
        EXPECT_EQ(platforma::biezacyKatalog(), katalog.folder());
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    }

    // Generowanie tworzy plik z poprzedniego rejestru, obok jego pliku.
    op.komunikaty.clear();
    // Generation works from the registry that was kept, and the output file is written beside
    // bolt.csv.
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2040u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka("bolt-ZLN-20240415.imp")));
    // No output appears in the other folder, even though the last dialog was opened there.
    EXPECT_FALSE(pliki::istnieje(innyFolder.sciezka("bolt-ZLN-20240415.imp")));

    // Udane wczytanie zastępuje rejestr i nie niesie pominiętych poprzedniego.
    const std::string drugi = katalog.sciezka("drugi.csv");
    // An identical copy under a new name. A successful load replaces the path and the name field,
    // and its summary is the only window.
    ASSERT_TRUE(pliki::zapisz(drugi, bajty));
    op.komunikaty.clear();
    op.wybierzPlik(drugi);
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    EXPECT_TRUE(plikWczytany);
    EXPECT_EQ(wczytaneDokumenty->size(), dokumenty);
    EXPECT_EQ(sciezkaPlikuWejsciowego, drugi);
    EXPECT_EQ(poleNazwy.tekst, "drugi-ZLN-20240415");
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, podsumowanieWczytanych(*wczytaneDokumenty));
    // The summary contains no skipped-documents line, so the counter of skipped documents starts
    // from zero on each successful load.
    EXPECT_EQ(op.komunikaty[0].tekst.find("pominięte"), std::string::npos);
}

// Nieudane wczytanie oddaje też folder poprzedniego: bieżący katalog, który okno wyboru przeniosło do folderu
// odrzuconego pliku, wraca do folderu pliku, który został. Zrzut rejestru WAPRO Mag obok pliku zostaje zrzutem
// rejestru, który został (plik bez dokumentów w tym samym folderze go nie zastępuje); udane wczytanie go zastępuje.
TEST_F(OknoGlowne, NieudaneWczytanieOddajeFolderIZrzutPoprzedniego) {
    // A WAPRO Mag (I03) load writes the dump "Odczytane dokumenty.csv" next to the input file.
    // Rejected files, both in another folder and in the same folder, must leave that dump and the
    // current directory as they were.
    zapiszPodmioty("Hurt;I03;E10;1\n");
    start();
    wybierzPodmiot("Hurt");
    // The paths use backslash separators. They go through platforma::sciezkaSystemowa before
    // std::filesystem creates the folders.
    const std::string biuro = katalog.folder() + "\\biuro";
    const std::string inny = katalog.folder() + "\\inny";
    for (const std::string& folder : {biuro, inny})
        std::filesystem::create_directories(platforma::sciezkaSystemowa(folder));
    // The helper returns the path it wrote, so a file can be created and passed on in a single
    // expression.
    const auto zapisz = [](const std::string& sciezka, const std::string& bajty) {
        EXPECT_TRUE(pliki::zapisz(sciezka, bajty)) << sciezka;
        return sciezka;
    };
    const auto fikstura = [](const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + nazwa, bajty)) << nazwa;
        return bajty;
    };
    // Reads the dump from the folder of the registry's own file.
    const auto zrzut = [&] {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(biuro + "\\Odczytane dokumenty.csv", bajty));
        return bajty;
    };
    const std::string wapro = zapisz(biuro + "\\wapro.xml", fikstura("wapro_mag/rejestr_wapro.xml"));
    op.wybierzPlik(wapro);
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    ASSERT_TRUE(plikWczytany);
    const std::string zrzutRejestru = zrzut();
    // After a successful load the dump holds the text of the loaded documents.
    ASSERT_EQ(zrzutRejestru, tekstOdczytanychDokumentow(*wczytaneDokumenty));
    // The current directory after the good load is what each rejected load must restore.
    const std::string biezacy = platforma::biezacyKatalog();

    // A WAPRO-shaped document whose sections are all empty. The reader accepts it but finds no
    // documents.
    const std::string pusty = "<WERSJA_MAGIKA>1</WERSJA_MAGIKA><NAGLOWEK_DOKUMENTU></NAGLOWEK_DOKUMENTU>"
                              "<KARTOTEKA_KONTRAHENTOW></KARTOTEKA_KONTRAHENTOW><DOKUMENTY></DOKUMENTY>";
    // Three rejects: malformed XML in the other folder, an empty file in the other folder, and an
    // empty file in biuro itself, where it would overwrite the dump if written.
    for (const std::string& odrzucony : {zapisz(inny + "\\zly.xml", "<x/>"), zapisz(inny + "\\pusty.xml", pusty),
                                         zapisz(biuro + "\\pusty.xml", pusty)}) {
        SCOPED_TRACE(odrzucony);
        op.wybierzPlik(odrzucony);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        EXPECT_TRUE(plikWczytany);
        EXPECT_EQ(sciezkaPlikuWejsciowego, wapro);
        EXPECT_EQ(platforma::biezacyKatalog(), biezacy);
        EXPECT_TRUE(zrzut() == zrzutRejestru) << "zrzut odrzuconego pliku";
        // A rejected file in the other folder creates no dump there.
        EXPECT_FALSE(pliki::istnieje(inny + "\\Odczytane dokumenty.csv"));
        // No file is left at the temporary dump path (pliki::sciezkaTymczasowa) in biuro.
        EXPECT_FALSE(pliki::istnieje(pliki::sciezkaTymczasowa(biuro + "\\Odczytane dokumenty.csv")));
    }

    // A second real WAPRO file in the same folder loads successfully. Its dump replaces the old
    // one.
    const std::string drugi = zapisz(biuro + "\\drugi.xml", fikstura("wapro_mag/wapro_fakt.xml"));
    op.wybierzPlik(drugi);
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    ASSERT_TRUE(plikWczytany);
    EXPECT_EQ(zrzut(), tekstOdczytanychDokumentow(*wczytaneDokumenty));
    EXPECT_NE(zrzut(), zrzutRejestru);
}

// Okna pól nie do odczytania liczone na wczytanie: każde wczytanie zaczyna od trzech okien i zera w wierszu
// dalszych dokumentów.
TEST_F(OknoGlowne, OknaPolNieDoOdczytaniaNaKazdeWczytanie) {
    // The warning windows for unreadable fields are counted per load. Each load shows at most
    // three of them and counts any further such documents in one summary line.
    zapiszPodmioty("Taxi;I16;E10;1\n");
    start();
    wybierzPodmiot("Taxi");
    // This header matches the Bolt report columns. Rows below put a word in Cena netto, so the
    // amount cannot be read.
    std::string bajty = "Numer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;"
                        "NIP odbiorcy;Cena netto;VAT;Cena brutto;Metoda płatności\n";
    // Four rows, each with the unreadable net amount "dziesięć". The first three get a window, and
    // the fourth is counted as "1 (B-4)" in the summary.
    for (const char* numer : {"B-1", "B-2", "B-3", "B-4"})
        bajty += std::string(numer) + ";15.04.2024;;Jan Nowak;Taxi Jan;Alfa;;;dziesięć;0,80;10,80;Karta\n";
    const std::string plik = katalog.sciezka("bolt.csv");
    ASSERT_TRUE(pliki::zapisz(plik, bajty));
    const std::string podsumowanie =
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - zafiskalizowane - 4\r\n\r\n"
        "Dalsze dokumenty z datą lub kwotą nie do odczytania (wczytane z pustą datą lub kwotą 0): 1 (B-4)\r\n";
    const auto okno = [](const char* numer) {
        return std::string("Nie można odczytać kwoty\r\nDokument: ") + numer + "\r\nKwota w pliku: dziesięć";
    };
    // The same file is loaded twice. The second pass expects the same three windows and the same
    // count again, which shows the counters are reset for each load.
    for (int wczytanie = 1; wczytanie <= 2; ++wczytanie) {
        SCOPED_TRACE(wczytanie);
        op.komunikaty.clear();
        op.wybierzPlik(plik);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        ASSERT_TRUE(plikWczytany);
        ASSERT_EQ(wczytaneDokumenty->size(), 4u);
        // A document whose amount could not be read is still loaded, with net amount 0.
        EXPECT_EQ((*wczytaneDokumenty)[3].sumaNetto(), 0.0);
        ASSERT_EQ(op.komunikaty.size(), 4u);
        const char* const numery[] = {"B-1", "B-2", "B-3"};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(op.komunikaty[i].tekst, okno(numery[i]));
            EXPECT_EQ(op.komunikaty[i].tytul, "Błąd!");
            EXPECT_EQ(op.komunikaty[i].flagi, 0x00000010u);
            // These per-field windows have no owner and use their own flags, unlike the main
            // window's messages.
            EXPECT_EQ(op.komunikaty[i].wlasciciel, nullptr);
        }
        EXPECT_EQ(op.komunikaty[3].tekst, podsumowanie);
        EXPECT_EQ(op.komunikaty[3].tytul, "");
        EXPECT_EQ(op.komunikaty[3].flagi, 0x00002040u);
        EXPECT_EQ(op.komunikaty[3].wlasciciel, nullptr);

        // Nieudane wczytanie (anulowany wybór) między nimi nie zmienia liczników następnego.
        op.komunikaty.clear();
        // A cancelled load between the passes must not carry counters into the next pass.
        op.anulujWyborPliku();
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        EXPECT_EQ(wczytaneDokumenty->size(), 4u);
    }
}

// Plik bez żadnego dokumentu w każdym czytniku: czytnik pokazuje swoje podsumowanie z zerem, a okno główne
// mówi, że plik nie został wczytany, i zostawia poprzedni rejestr. Bez poprzedniego rejestru nie ma czego
// generować (dotąd pusty plik wyjściowy z komunikatem sukcesu). Plik z jednym dokumentem bez rozpoznanego
// rodzaju to wciąż wczytanie.
TEST_F(OknoGlowne, PlikBezDokumentowKazdegoCzytnikaNieZastepujeRejestru) {
    // For every input format, a file with no documents shows the reader's zero summary and then
    // the main window's refusal, and the earlier registry is kept. A single document of
    // unrecognised kind still counts as a load.
    zapiszPodmioty("Taxi;I16;E10;1\n");
    start();
    wybierzPodmiot("Taxi");
    auto fikstura = [](const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + nazwa, bajty)) << nazwa;
        return bajty;
    };
    // Sam wiersz nagłówka raportu CSV.
    auto naglowekFikstury = [&](const std::string& nazwa) {
        const std::string bajty = fikstura(nazwa);
        return bajty.substr(0, bajty.find('\n') + 1);
    };
    auto zapisz = [&](const std::string& nazwa, const std::string& bajty) {
        const std::string sciezka = katalog.sciezka(nazwa);
        EXPECT_TRUE(pliki::zapisz(sciezka, bajty));
        return sciezka;
    };
    // The reader's summary when nothing was loaded. Summaries with skipped documents extend it
    // with CRLF-separated lines.
    const std::string zero = "Ilość wczytanych poprawnie dokumentów: 0";
    // A thin wrapper that compares the recorded windows with the expected list through
    // testy::sprawdzOkna.
    auto sprawdzOkna = [&](const std::vector<ZapisKomunikatu>& okna) { testy::sprawdzOkna(op.komunikaty, okna); };
    const ZapisKomunikatu bezDokumentow{
        oknoGlowne, "Plik NIE został wczytany, bo nie ma w nim żadnego dokumentu do wczytania.", "Uwaga!", 0x2030};

    // Pierwsze wczytanie: nic nie wczytano, generowanie odmawia.
    op.wybierzPlik(zapisz("naglowek.csv", naglowekFikstury("bolt/bolt_formy_platnosci.csv")));
    // A header-only Bolt file loaded as the very first load: the zero summary is shown and the
    // load is refused. The list exists but is empty, and the flag, path and name field stay clear.
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    sprawdzOkna({{nullptr, zero, "", 0x2040}, bezDokumentow});
    EXPECT_FALSE(plikWczytany);
    ASSERT_NE(wczytaneDokumenty, nullptr);
    EXPECT_TRUE(wczytaneDokumenty->empty());
    EXPECT_EQ(sciezkaPlikuWejsciowego, "");
    EXPECT_EQ(poleNazwy.tekst, "");
    op.komunikaty.clear();
    // With nothing loaded, generation refuses and writes no output file.
    obsluzPolecenie(POLECENIE_GENERUJ);
    sprawdzOkna({{oknoGlowne, "Wczytaj prawidłowy plik WEJŚCIOWY!", "Wybrano nieprawidłową opcję...", 0x2040}});
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("naglowek-ZLN-20240415.imp")));

    // A real Bolt load sets up the registry that every empty-file case below must leave untouched.
    const std::string bolt = zapisz("bolt.csv", fikstura("bolt/bolt_formy_platnosci.csv"));
    op.wybierzPlik(bolt);
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    ASSERT_TRUE(plikWczytany);
    const ListaDokumentow* rejestr = wczytaneDokumenty;
    const std::size_t dokumenty = wczytaneDokumenty->size();
    ASSERT_GT(dokumenty, 0u);
    const std::string podsumowanie = podsumowanieWczytanych(*wczytaneDokumenty);

    testy::TabelaDbfTestowa dbf;
    // A dBase table with one record marked as deleted. The KS-Apteka reader skips it and reports
    // one deleted-in-pharmacy document.
    dbf.rekordy = {{{{"TYPD", "FSV"}, {"NDOK", "FS/1/24"}}, true}};  // jedyny rekord usunięty w aptece
    // One contractor and one document with anulowany = 1. The I04 reader skips the document as
    // cancelled.
    const std::string symfonia = "INFO{\n}\nKontrahent{\nid =1\n}\nDokument{\nkhnip =\nanulowany =1\n}\n";
    // kod is written straight into kodFormatuWejsciowego. Going through the input list command
    // would discard the loaded registry (see UsuniecieDokumentowOstrzegaRazICzysciFlageWczytania).
    const struct {
        const char* kod;
        std::string nazwa, bajty;
        std::string podsumowanie;  // pusty: samo zero
        bool wlascicielemOkno = false;
        std::vector<ZapisKomunikatu> oknaPrzedPodsumowaniem = {};
    } przypadki[] = {
        {"I01", "pusty.xml", "<KS-FKW-XML><naglowek>KS-AOW</naglowek><kartoteki></kartoteki></KS-FKW-XML>\n", ""},
        {"I01", "usuniety.dbf", dbf.bajty(), zero + "\r\n\r\nDokumenty pominięte (usunięte w programie apteki): 1\r\n",
         true},
        {"I02", "pusty.epp", "[INFO]\r\n\"1.11\",0,1250,\"Subiekt GT\"\r\n\r\n[NAGLOWEK]\r\n\r\n[ZAWARTOSC]\r\n", "",
         false,
         {{nullptr,
           "Czy mnemonik faktur sprzedażowych (\"FS\", \"KFS\") ma być integralną cześcią numeru faktury? ",
           "UWAGA!", 0x2124}}},
        {"I03", "pusty.xml",
         "<WERSJA_MAGIKA>1</WERSJA_MAGIKA><NAGLOWEK_DOKUMENTU></NAGLOWEK_DOKUMENTU><KARTOTEKA_KONTRAHENTOW>"
         "</KARTOTEKA_KONTRAHENTOW><DOKUMENTY></DOKUMENTY>",
         ""},
        {"I04", "anulowany.txt", symfonia, zero + "\r\n\r\nDokumenty pominięte (anulowane): 1\r\n"},
        {"I05", "puste.xml",
         "<ROOT xmlns=\"http://www.comarch.pl/cdn/optima/offline\"><REJESTRY_ZAKUPU_VAT><BAZA_ZRD_ID>K</BAZA_ZRD_ID>"
         "<IDENTYFIKATOR_KSIEGOWY/></REJESTRY_ZAKUPU_VAT><REJESTRY_SPRZEDAZY_VAT></REJESTRY_SPRZEDAZY_VAT></ROOT>",
         ""},
        {"I06", "pusty.xml", "<EXPORT ID=\"1\" PROGRAM=\"RAKS_R3\"><X><WIERSZ ID=\"0\"/></X></EXPORT>", ""},
        {"I07", "pusty.xml", "<REPORT><TITLE Align=\"1\" Height=\"2\">sprzed</TITLE><CELL></REPORT>", ""},
        {"I08", "pusty.xml", "<invoices><inv_number_string/><inv_price_net/><inv_bill_street/></invoices>", ""},
        {"I09", "pusty.xml",
         "<JPK><KodFormularza>JPK_VAT</KodFormularza><DataWytworzeniaJPK>1</DataWytworzeniaJPK>"
         "<CelZlozenia>1</CelZlozenia></JPK>",
         ""},
        {"I10", "bez_faktur.ini", "[Dokument 1]\nKONTRAHENT-NAZWA PELNA=x\nTYP=FA\nNETTO=1\n",
         zero + "\r\n\r\nDokumenty pominięte (nie są fakturami): 1\r\n"},
        {"I11", "pusty.xml", "<!-- InvoiceTaxSummaries --><PetroRetail><Receipts></Receipts></PetroRetail>", ""},
        {"I12", "pusty.xml",
         "<JPK><Naglowek><KodFormularza kodSystemowy=\"JPK_V7M (2)\">JPK_VAT</KodFormularza>"
         "<DataWytworzeniaJPK>2024-04-10</DataWytworzeniaJPK><CelZlozenia poz=\"P_7\">1</CelZlozenia></Naglowek>"
         "</JPK>",
         ""},
        {"I13", "obca.xml",
         "<JPK><KodFormularza>JPK_FA</KodFormularza><CelZlozenia>1</CelZlozenia>"
         "<DataWytworzeniaJPK>1</DataWytworzeniaJPK><Podmiot1><NIP>1111111111</NIP></Podmiot1>"
         "<Faktura><P_4B>2222222222</P_4B><P_5B>3333333333</P_5B></Faktura></JPK>",
         zero + "\r\n\r\nDokumenty pominięte (podmiot pliku nie jest sprzedawcą ani nabywcą): 1\r\n"},
        {"I14", "nieznany.xml",
         "<root><dio><documentInternalNumber>1</documentInternalNumber><documentDate>2024-04-01</documentDate>"
         "</dio></root>",
         zero + "\r\n\r\nDokumenty pominięte (nieznany rodzaj dokumentu): 1\r\n"},
        {"I15", "naglowek.csv", naglowekFikstury("uber/uber_kwoty.csv"), ""},
        {"I16", "naglowek.csv", naglowekFikstury("bolt/bolt_formy_platnosci.csv"), ""},
        {"I17", "naglowek.csv", naglowekFikstury("transsped/transsped_srednik.csv"), ""},
        {"I18", "naglowek.csv", naglowekFikstury("freenow/freenow_srednik_tysiace.csv"), ""},
        {"I19", "naglowek.csv", naglowekFikstury("redcart/redcart_kwoty.csv"), ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.kod) + " " + p.nazwa);
        // Only the stored code changes. Whether the selected input list entry stays on BOLT is
        // never checked here, so it does not affect which reader runs.
        kodFormatuWejsciowego = p.kod;
        op.komunikaty.clear();
        op.wybierzPlik(zapisz(p.nazwa, p.bajty));
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        // The expected windows are built as: the case's windows before the summary, then the
        // summary, then the refusal owned by the main window.
        std::vector<ZapisKomunikatu> okna = p.oknaPrzedPodsumowaniem;
        okna.push_back(
            {p.wlascicielemOkno ? oknoGlowne : nullptr, p.podsumowanie.empty() ? zero : p.podsumowanie, "", 0x2040});
        okna.push_back(bezDokumentow);
        sprawdzOkna(okna);
        // The registry must still be the Bolt one, with the same pointer, size, flag, path, name
        // field and summary text.
        EXPECT_EQ(wczytaneDokumenty, rejestr);
        EXPECT_EQ(wczytaneDokumenty->size(), dokumenty);
        EXPECT_TRUE(plikWczytany);
        EXPECT_EQ(sciezkaPlikuWejsciowego, bolt);
        EXPECT_EQ(poleNazwy.tekst, "bolt-ZLN-20240415");
        EXPECT_EQ(podsumowanieWczytanych(*wczytaneDokumenty), podsumowanie);
    }

    // Ten sam plik z dokumentem nieanulowanym: jeden dokument (bez rodzaju) zastępuje rejestr.
    kodFormatuWejsciowego = "I04";
    // The first match of "anulowany =1" is 12 characters, so the replace swaps exactly that text
    // for "anulowany =0".
    op.komunikaty.clear();
    std::string nieanulowany = symfonia;
    nieanulowany.replace(nieanulowany.find("anulowany =1"), 12, "anulowany =0");
    op.wybierzPlik(zapisz("nieanulowany.txt", nieanulowany));
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    // One document of unrecognised kind is still a document. Only the summary window is shown, and
    // the refusal window does not appear.
    sprawdzOkna({{nullptr, zero + "\r\n\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n", "",
                  0x2040}});
    EXPECT_TRUE(plikWczytany);
    // The single document replaces the Bolt registry, and the name field follows the new file.
    EXPECT_EQ(wczytaneDokumenty->size(), 1u);
    EXPECT_EQ(poleNazwy.tekst, "nieanulowany-ZLN-20240415");
}

TEST_F(OknoGlowne, KazdyGotowyFormatMaSwojCzytnik) {
    // Every input format except I01 must have a reader that opens one file dialog. Cancelling that
    // dialog must end with the "not loaded" window.
    zapiszPodmioty("Firma;I02;E10;1\n");
    start();
    wybierzPodmiot("Firma");
    for (const OpisFormatu& format : FORMATY_WEJSCIOWE) {
        if (format.kod == "I01") continue;  // o plik KS-Apteki pyta samo polecenie (osobne testy)
        SCOPED_TRACE(format.kod);
        // The code is set directly, as in the empty-file test, so the loop never goes through the
        // list command.
        kodFormatuWejsciowego = format.kod;
        op.komunikaty.clear();
        // Recorded dialogs are cleared on each pass, so the count below belongs to this format
        // alone.
        op.wyboryPlikow.clear();
        op.anulujWyborPliku();
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        EXPECT_EQ(op.wyboryPlikow.size(), 1u) << "czytnik pyta o plik";
        bool nieWczytano = false;
        // Other windows may come before it, so the check only requires the "not loaded" text to be
        // among the recorded windows.
        for (const auto& k : op.komunikaty) nieWczytano |= k.tekst == "Plik nie został wczytany";
        EXPECT_TRUE(nieWczytano);
        // No earlier load exists in this test, so the flag stays false after each cancel.
        EXPECT_FALSE(plikWczytany);
    }
}

TEST_F(OknoGlowne, KSAptekaXmlWczytujeSiePoKoncowceXmlWDowolnejWielkosciLiter) {
    // The .xml extension is matched case-insensitively: "raport.Xml" goes to the KS-Apteka XML
    // reader.
    zapiszPodmioty("Apteka;I01;E10;1\n");
    start();
    wybierzPodmiot("Apteka");
    std::string xml;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/ksapteka_xml/" + "ksapteka.xml", xml));
    ASSERT_TRUE(pliki::zapisz(katalog.sciezka("raport.Xml"), xml));
    op.wybierzPlik(katalog.sciezka("raport.Xml"));
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    EXPECT_TRUE(plikWczytany);
    EXPECT_GT(liczbaDokumentow(*wczytaneDokumenty), 0u);
    EXPECT_EQ(sciezkaPlikuWejsciowego, katalog.sciezka("raport.Xml"));
    // The command's own dialog supplied the file, and the XML reader opens no second one.
    EXPECT_EQ(op.wyboryPlikow.size(), 1u) << "czytnik XML nie pyta drugi raz";
}

// Zły plik dBase odrzuca tylko ten plik: jego jedno okno, program działa dalej, generowanie odmówione.
TEST_F(OknoGlowne, ZlyPlikDbfOdrzucaPlikAProgramDzialaDalej) {
    // A bad or missing dBase file ends with one window and no owner. The close hook is never
    // called, and the document list stays empty.
    zapiszPodmioty("Apteka;I01;E10;1\n");
    start();
    wybierzPodmiot("Apteka");
    // The variable is static so the lambda stored in the services struct can set it without a
    // capture.
    static bool zamknieto;
    zamknieto = false;
    uslugiOknaGlownego.zamknijOkno = [] { zamknieto = true; };
    const std::string pusty(40, '\0');  // za krótki na nagłówek z 60 polami
    ASSERT_TRUE(pliki::zapisz(katalog.sciezka("zly.dbf"), pusty));
    struct Przypadek {
        std::string plik;
        const char* tekst;
        const char* tytul;
    };
    // A missing file with the mixed-case extension .DbF is still treated as dBase and reports that
    // the file was not found.
    const Przypadek przypadki[] = {
        {katalog.sciezka("brak.DbF"), "Nie odnaleziono pliku wejściowego!", "UWAGA!"},
        {katalog.sciezka("zly.dbf"), "5488 - Błąd struktury pliku! Plik nie został wczytany!", "UWAGA"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.plik);
        op.komunikaty.clear();
        op.wybierzPlik(p.plik);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, p.tekst);
        EXPECT_EQ(op.komunikaty[0].tytul, p.tytul);
        EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
        // The close hook was not called, so the program carries on after a bad dBase file.
        EXPECT_FALSE(zamknieto);
        EXPECT_FALSE(plikWczytany);
        ASSERT_NE(wczytaneDokumenty, nullptr);
        EXPECT_TRUE(wczytaneDokumenty->empty());

        op.komunikaty.clear();
        // After each rejection generation refuses, as when nothing was loaded.
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, "Wczytaj prawidłowy plik WEJŚCIOWY!");
        EXPECT_EQ(op.komunikaty[0].tytul, "Wybrano nieprawidłową opcję...");
        EXPECT_EQ(op.komunikaty[0].flagi, 0x2040u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    }
    // The services struct is reset to its default so later tests do not keep this close hook.
    uslugiOknaGlownego = UslugiOknaGlownego{};
}

TEST_F(OknoGlowne, GenerowanieZUstawieniamiInnejKlasyOdmawiaBezPliku) {
    // Selecting a different output entry without its list command keeps the FAKT settings object.
    // Generation then fails the settings cast and shows an error window owned by the main window.
    zapiszPodmioty("Oba;I03;E10;3\n");
    start();
    wybierzPodmiot("Oba");
    // The flag is forced on so generation gets past its loaded-file check and reaches the cast.
    plikWczytany = true;
    wybierzNaLiscie(wyjscia, "Insert - REWIZOR, RACHMISTRZ - *.epp");  // bez polecenia 124
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Rzutowanie wskaźnika nie powiodło się!\r\nWskaźnik na klasę z ustawieniami eksportu jest nieprawidłowy");
    EXPECT_EQ(op.komunikaty[0].tytul, "Uwaga!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);

    // Bez zaznaczenia na liście: nic się nie dzieje, nawet komunikat.
    platforma::wybierzElementListy(wyjscia.uchwyt(), -1);
    // With no output entry selected, generation returns without any window and still leaves the
    // arrow cursor.
    op.komunikaty.clear();
    obsluzPolecenie(POLECENIE_GENERUJ);
    EXPECT_TRUE(op.komunikaty.empty());
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

TEST_F(OknoGlowne, UsuniecieDokumentowOstrzegaRazICzysciFlageWczytania) {
    // Changing the input format while documents are loaded shows one warning with no owner,
    // empties the list and clears plikWczytany, so a later generation cannot report success.
    zapiszPodmioty("Alfa;I16;E10;1\n");
    start();
    wybierzPodmiot("Alfa");
    // A default-constructed document is enough, because the warning depends only on the list not
    // being empty.
    wczytaneDokumenty->dodaj(Dokument());
    plikWczytany = true;
    wybierzNaLiscie(wejscia, "UBER - *.csv");
    obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH);
    EXPECT_EQ(kodFormatuWejsciowego, "I15");
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Wczytane dokumenty zostały usunięte z pamięci konwertera");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x30u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(liczbaDokumentow(*wczytaneDokumenty), 0u);
    EXPECT_FALSE(plikWczytany) << "po odrzuceniu dokumentów generowanie nie może udać sukcesu";
    // Ten sam wybór drugi raz: bez zmian, bez komunikatu.
    obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH);
    // Running the same list command again with the same entry changes nothing and shows no second
    // warning.
    EXPECT_EQ(op.komunikaty.size(), 1u);
}

// Zmiana formatu wejściowego albo podmiotu po wczytaniu odrzuca rejestr razem z jego plikiem: pole nazwy
// wyjściowej i ścieżka pliku wejściowego puste (dotąd pole zostawało z nazwą starego pliku), a generowanie
// mówi, że nic nie wczytano.
TEST_F(OknoGlowne, OdrzucenieRejestruCzysciNazweIPlikWejsciowy) {
    // Both ways of discarding a registry, a new input format or a new subject, give the same
    // warning. Both clear the name field and the input path, and both leave generation refusing.
    zapiszPodmioty("Taxi;I16;E10;1\nInna;I16;E10;2\n");
    start();
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/bolt/bolt_formy_platnosci.csv", bajty));
    const std::string bolt = katalog.sciezka("bolt.csv");
    ASSERT_TRUE(pliki::zapisz(bolt, bajty));
    for (const bool innyPodmiot : {false, true}) {
        SCOPED_TRACE(innyPodmiot ? "inny podmiot" : "inny format wejściowy");
        // Each pass reselects Taxi and BOLT through the list command. The first pass leaves UBER
        // selected, so this restores the starting format.
        wybierzPodmiot("Taxi");
        wybierzNaLiscie(wejscia, "BOLT - *.csv");
        obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH);
        op.wybierzPlik(bolt);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        ASSERT_TRUE(plikWczytany);
        ASSERT_EQ(poleNazwy.tekst, "bolt-ZLN-20240415");
        ASSERT_EQ(sciezkaPlikuWejsciowego, bolt);

        op.komunikaty.clear();
        if (innyPodmiot) {
            wybierzPodmiot("Inna");
        } else {
            wybierzNaLiscie(wejscia, "UBER - *.csv");
            obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH);
        }
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, "Wczytane dokumenty zostały usunięte z pamięci konwertera");
        EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
        EXPECT_EQ(op.komunikaty[0].flagi, 0x30u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
        EXPECT_FALSE(plikWczytany);
        EXPECT_EQ(poleNazwy.tekst, "");
        EXPECT_EQ(sciezkaPlikuWejsciowego, "");

        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, "Wczytaj prawidłowy plik WEJŚCIOWY!");
        EXPECT_EQ(op.komunikaty[0].tytul, "Wybrano nieprawidłową opcję...");
        EXPECT_EQ(op.komunikaty[0].flagi, 0x2040u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
        op.komunikaty.clear();
    }
}

TEST_F(OknoGlowne, UsunieciePodmiotuPytaINaNieNicNieZmienia) {
    // Deleting a subject first asks a Yes/No question with no owner. With "No" the subject stays
    // selected.
    zapiszPodmioty("Alfa;I16;E10;1\nBeta;I02;E01;2\n");
    start();
    wybierzPodmiot("Alfa");
    op.odpowiedz(platforma::ODP_NIE);
    obsluzPolecenie(POLECENIE_USUN_PODMIOT);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Czy chcesz usunąć wybrany podmiot i zawartość bazy danych związaną z tym podmiotem?");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2134u);  // Tak/Nie, "Nie" domyślne, ostrzeżenie, modalne zadania
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Alfa");

    // With "Yes" the subject is removed. Codes, list selections and settings go back to the
    // no-subject state, and the subjects file keeps only the other line.
    op.odpowiedz(platforma::ODP_TAK);
    obsluzPolecenie(POLECENIE_USUN_PODMIOT);
    EXPECT_EQ(podmioty->nazwaPodmiotu, "");
    EXPECT_EQ(kodFormatuWejsciowego, "");
    EXPECT_EQ(kodFormatuWyjsciowego, "");
    EXPECT_EQ(wejscia.wybrany, -1);
    EXPECT_EQ(wyjscia.wybrany, -1);
    EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_Puste");
    EXPECT_EQ(podmiotyLista.elementy, std::vector<std::string>{"Beta"});
    // jawny returns Pdmklc.zln as plain text, so the stored line can be compared exactly.
    EXPECT_EQ(jawny("Pdmklc.zln"), "Beta;I02;E01;2\n");
}

// Bez bieżącego podmiotu "Tak" niczego nie usuwa, więc też niczego nie zmienia: wybrany już format zostaje.
TEST_F(OknoGlowne, UsunieciePodmiotuBezWybranegoPodmiotuNicNieZmienia) {
    // Deleting when no subject is selected still asks the question. "Yes" then deletes nothing,
    // and the selected format and the settings object stay as they were.
    zapiszPodmioty("Alfa;I16;E10;1\n");
    start();
    wybierzNaLiscie(wejscia, "BOLT - *.csv");
    obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH);
    ASSERT_EQ(kodFormatuWejsciowego, "I16");
    const c4_Exp_Ustawienia* ustawienia = ustawieniaEksportu.get();
    op.odpowiedz(platforma::ODP_TAK);
    obsluzPolecenie(POLECENIE_USUN_PODMIOT);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Czy chcesz usunąć wybrany podmiot i zawartość bazy danych związaną z tym podmiotem?");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2134u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(wybranyTekst(wejscia), "BOLT - *.csv");
    EXPECT_EQ(kodFormatuWejsciowego, "I16");
    // The settings pointer is compared, not just its class, to show the object was not replaced.
    EXPECT_EQ(ustawieniaEksportu.get(), ustawienia);
    EXPECT_EQ(podmiotyLista.elementy, std::vector<std::string>{"Alfa"});
    EXPECT_EQ(jawny("Pdmklc.zln"), "Alfa;I16;E10;1\n");
}

TEST_F(OknoGlowne, ZamkniecieZapisujeBazeTylkoGdyWybranoPodmiot) {
    // Releasing the shared objects without a subject writes general settings but no contractor
    // base. The file cipher and export settings end up null.
    start();
    zwolnijObiektyWspolne();
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka("BazaKontrahentow.zln")));
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka("UstOg.zln")));
    EXPECT_EQ(szyfrator, nullptr);
    EXPECT_EQ(ustawieniaEksportu, nullptr);

    zapiszPodmioty("Alfa;I16;E10;1\n");
    start();
    wybierzPodmiot("Alfa");
    // With a subject selected, release writes BazaKontrahentow.zln and nulls the base and the
    // subject pointers.
    zwolnijObiektyWspolne();
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka("BazaKontrahentow.zln")));
    EXPECT_EQ(bazaKontrahentow, nullptr);
    EXPECT_EQ(podmioty, nullptr);
}

// Global counter of windows opened through the service hooks. policzOkno is a plain function so it
// can be assigned to those hooks.
int oknaOtwarteWTrakcie = 0;  // okna, które otworzyłoby polecenie okna głównego (podmiot, porównanie, zamknięcie)
void policzOkno() { ++oknaOtwarteWTrakcie; }

// Jedno polecenie naraz: póki okno wyboru pliku wczytania jest otwarte (bez właściciela okno główne przyjmuje
// kliknięcia), każde polecenie operatora jest pomijane: drugie wczytanie, generowanie, ustawienia, porównanie,
// polecenia podmiotu i list, zamknięcie. Jedno okno wyboru i rejestr z jednego wczytania, z tymi samymi oknami co
// zwykłe wczytanie; po wczytaniu polecenia znów działają.
TEST_F(OknoGlowne, PolecenieOperatoraWTrakcieInnegoJestPomijane) {
    // While the load's file dialog is open, every command issued from inside it is ignored. Only
    // the outer load runs, with one dialog and the same windows as a plain load.
    zapiszPodmioty("Taxi;I16;E10;1\nInny;I15;E01;2\n");
    start();
    wybierzPodmiot("Taxi");
    const std::string bolt = wczytajFikstureJako("bolt/bolt_formy_platnosci.csv", "bolt.csv");
    ASSERT_TRUE(plikWczytany);
    const std::size_t dokumenty = wczytaneDokumenty->size();
    // The windows of an ordinary load are kept as the reference for the load made while other
    // commands are attempted.
    const std::vector<ZapisKomunikatu> oknaWczytania = op.komunikaty;
    ASSERT_EQ(oknaWczytania.size(), 1u) << "podsumowanie wczytania";

    // Every hook that would open a window increments the counter, so any command that got through
    // would show up in the count.
    oknaOtwarteWTrakcie = 0;
    uslugiOknaGlownego.zamknijOkno = policzOkno;
    uslugiOknaGlownego.pokazOknoDodajPodmiot = policzOkno;
    uslugiOknaGlownego.pokazOknoModyfikujPodmiot = policzOkno;
    uslugiOknaGlownego.pokazOknoPorownania = policzOkno;
    op.komunikaty.clear();
    op.wyboryPlikow.clear();
    op.wybierzPlik(bolt);
    // Two answers are queued, so a second dialog would also get a file and its load would be
    // visible in the results.
    op.wybierzPlik(bolt);  // dla drugiego okna wyboru, gdyby się otworzyło
    // A queued "Yes" means that a delete command getting through would actually remove the
    // subject.
    op.odpowiedz(platforma::ODP_TAK);  // pytanie o usunięcie podmiotu, gdyby padło
    // Runs while the dialog is open. It changes all three lists and then fires every operator
    // command, including close.
    op.wTrakcieWyboruPliku = [&] {
        wybierzNaLiscie(podmiotyLista, "Inny");
        wybierzNaLiscie(wejscia, "UBER - *.csv");
        wybierzNaLiscie(wyjscia, "Insert - REWIZOR, RACHMISTRZ - *.epp");
        for (const int id : {POLECENIE_WCZYTAJ, POLECENIE_GENERUJ, POLECENIE_POKAZ_USTAWIENIA, POLECENIE_SYNCHRONIZUJ,
                             POLECENIE_DODAJ_PODMIOT, POLECENIE_MODYFIKUJ_PODMIOT, POLECENIE_USUN_PODMIOT,
                             POLECENIE_LISTA_PODMIOTOW, POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH,
                             POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH, POLECENIE_ZAMKNIJ})
            obsluzPolecenie(id);
    };
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    op.wTrakcieWyboruPliku = nullptr;

    // A second dialog would have used the second queued answer. The count of one shows the nested
    // load was ignored.
    EXPECT_EQ(op.wyboryPlikow.size(), 1u);
    ASSERT_TRUE(plikWczytany);
    EXPECT_EQ(wczytaneDokumenty->size(), dokumenty);
    testy::sprawdzOkna(op.komunikaty, oknaWczytania);
    EXPECT_EQ(oknaOtwarteWTrakcie, 0);
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Taxi");
    EXPECT_EQ(kodFormatuWejsciowego, "I16");
    EXPECT_EQ(kodFormatuWyjsciowego, "E10");
    // The subjects file is unchanged, so the delete command inside the dialog had no effect.
    EXPECT_EQ(jawny("Pdmklc.zln"), "Taxi;I16;E10;1\nInny;I15;E01;2\n");
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);

    // Listy pokazują to, co program trzyma, nie wybór z czasu wczytania.
    EXPECT_EQ(wybranyTekst(podmiotyLista), "Taxi");
    EXPECT_EQ(wybranyTekst(wejscia), "BOLT - *.csv");
    EXPECT_EQ(wybranyTekst(wyjscia), "Fakt - FAKT - *.imp");

    // Po wczytaniu polecenie działa: zmiana podmiotu z listy i zamknięcie.
    op.komunikaty.clear();
    // Once the load has finished, subject changes and close work again. Close counts as the one
    // opened window.
    wybierzPodmiot("Inny");
    EXPECT_EQ(podmioty->nazwaPodmiotu, "Inny");
    obsluzPolecenie(POLECENIE_ZAMKNIJ);
    EXPECT_EQ(oknaOtwarteWTrakcie, 1);
}

// Lista zmieniona przez operatora, póki okno trwającego polecenia jest otwarte (okno wyboru pliku wczytania albo
// komunikat bez właściciela o usuniętych dokumentach po zmianie formatu wejściowego): powiadomienie pominięte, a
// lista wraca do podmiotu i formatów, które program trzyma. Usuń usuwa potem podmiot, który lista pokazuje,
// a generowanie bierze format z listy bez błędu rzutowania.
TEST_F(OknoGlowne, ListaZmienionaWTrakciePoleceniaWracaDoTegoCoProgramTrzyma) {
    // A list changed during another command's window (the load dialog, or the ownerless warning
    // after an input-format change) is reset to what the program holds. Later delete and
    // generation act on that restored state.
    struct Przypadek {
        const char* opis;
        int polecenieListy;
        const char* nowyWybor;
        // True means the change happens during the warning window; false means it happens during
        // the file dialog.
        bool wTrakcieKomunikatu;  // false: w trakcie okna wyboru pliku
    };
    const Przypadek przypadki[] = {
        {"podmiot, okno wyboru", POLECENIE_LISTA_PODMIOTOW, "Beta", false},
        {"wejście, okno wyboru", POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH, "JPK_FA - *.xml", false},
        {"wyjście, okno wyboru", POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH, "Comarch - OPTIMA - *.xml", false},
        {"podmiot, komunikat", POLECENIE_LISTA_PODMIOTOW, "Beta", true},
        {"wejście, komunikat", POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH, "JPK_FA - *.xml", true},
        {"wyjście, komunikat", POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH, "Comarch - OPTIMA - *.xml", true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case restarts the shared objects and the subjects file, so no earlier case leaks
        // state into it.
        zwolnijObiektyWspolne();
        zapiszPodmioty("Alfa;I16;E10;1\nBeta;I15;E01;2\n");
        start();
        wybierzPodmiot("Alfa");
        const std::string bolt = wczytajFikstureJako("bolt/bolt_formy_platnosci.csv", "bolt.csv");
        ASSERT_TRUE(plikWczytany);
        // Picks the list control that matches the case's list command.
        KontrolkaPamieci& lista = p.polecenieListy == POLECENIE_LISTA_PODMIOTOW             ? podmiotyLista
                                  : p.polecenieListy == POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH ? wejscia
                                                                                              : wyjscia;
        // Stands in for the operator: selects a new entry and sends that list's command.
        const auto zmienListe = [&] {
            wybierzNaLiscie(lista, p.nowyWybor);
            obsluzPolecenie(p.polecenieListy);
        };
        op.komunikaty.clear();
        std::string wejscie = "BOLT - *.csv";
        if (p.wTrakcieKomunikatu) {
            // Zmiana formatu wejściowego z wczytanymi dokumentami: komunikat bez właściciela w trakcie polecenia.
            op.wTrakcieKomunikatu = zmienListe;
            wybierzNaLiscie(wejscia, "UBER - *.csv");
            obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH);
            op.wTrakcieKomunikatu = nullptr;
            // Only the warning is recorded, so the nested list command showed no window of its
            // own.
            testy::sprawdzOkna(op.komunikaty, {{nullptr, "Wczytane dokumenty zostały usunięte z pamięci konwertera",
                                                "UWAGA!", 0x30u}});  // ostrzeżenie, OK, bez trybu zadaniowego
            // The input format that did change is UBER, so the list must show it. Every other list
            // keeps its earlier entry.
            wejscie = "UBER - *.csv";
        } else {
            op.wybierzPlik(bolt);
            op.wTrakcieWyboruPliku = zmienListe;
            obsluzPolecenie(POLECENIE_WCZYTAJ);
            op.wTrakcieWyboruPliku = nullptr;
            ASSERT_TRUE(plikWczytany);
        }
        EXPECT_EQ(podmioty->nazwaPodmiotu, "Alfa");
        // In the warning case the outer command completed and stored I15. In the dialog case the
        // format stays I16.
        EXPECT_EQ(kodFormatuWejsciowego, p.wTrakcieKomunikatu ? "I15" : "I16");
        EXPECT_EQ(kodFormatuWyjsciowego, "E10");
        EXPECT_EQ(wybranyTekst(podmiotyLista), "Alfa");
        EXPECT_EQ(wybranyTekst(wejscia), wejscie);
        EXPECT_EQ(wybranyTekst(wyjscia), "Fakt - FAKT - *.imp");
        // Settings remain the FAKT class, so a later generation finds the type it expects.
        EXPECT_EQ(ustawieniaEksportu->nazwaKlasy, "c4_Exp_Ust_FAKT");

        op.komunikaty.clear();
        op.odpowiedz(platforma::ODP_TAK);
        obsluzPolecenie(POLECENIE_USUN_PODMIOT);
        // Delete removes Alfa, which is the subject the list shows. Only Beta's line remains in
        // the file.
        EXPECT_EQ(jawny("Pdmklc.zln"), "Beta;I15;E01;2\n") << "usunięty podmiot, który lista pokazywała";
        EXPECT_EQ(wybranyTekst(podmiotyLista), "<brak>");
    }
}

// Synchronizacja kontrahentów (217): wczytany dokument, licznik otwarć okna porównania.
class Synchronizacja : public OknoGlowne {
protected:
    // Sets up a subject with the given output code and one document whose key, name and NIP appear
    // in the exchange row. It also resets the counter of comparison-window openings.
    void przygotuj(const std::string& wyjscie) {
        zapiszPodmioty("Firma;I16;" + wyjscie + ";1\n");
        start();
        wybierzPodmiot("Firma");
        Dokument dokument;
        dokument.typDok = "FVZT";
        dokument.kluczKontrahenta = "K1";
        dokument.nazwaPelnaKontrahenta = "Alfa";
        dokument.NIP = "PL 123-456-78-90";
        wczytaneDokumenty->dodaj(dokument);
        otwarciaOkna = 0;
        uslugiOknaGlownego.pokazOknoPorownania = [] { ++otwarciaOkna; };
    }
    void sprawdzKomunikat(std::size_t i, const std::string& tekst, const std::string& tytul, unsigned flagi,
                          bool wlascicielOknoGlowne) {
        // Asserts that the index exists before reading the window, so a short list fails cleanly
        // instead of reading out of range.
        ASSERT_GT(op.komunikaty.size(), i);
        EXPECT_EQ(op.komunikaty[i].tekst, tekst);
        EXPECT_EQ(op.komunikaty[i].tytul, tytul);
        EXPECT_EQ(op.komunikaty[i].flagi, flagi);
        EXPECT_EQ(op.komunikaty[i].wlasciciel, wlascicielOknoGlowne ? oknoGlowne : nullptr);
    }
    // Porównanie zbudowane od nowa i okno otwarte; symbol kontrahenta jak w dokumencie.
    void sprawdzPorownanie(const std::string& symbol, int otwarcia = 1) {
        // Exactly one exchange row is expected, with the symbol as the third field. The otwarcia
        // argument is the running total of comparison openings in the test.
        ASSERT_NE(porownanieKontrahentow, nullptr);
        EXPECT_EQ(porownanieKontrahentow->wierszeWymiany,
                  std::vector<std::string>{"1;K1;" + symbol + ";;Alfa;;;;;;;PL 123-456-78-90;"});
        EXPECT_EQ(otwarciaOkna, otwarcia);
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    }
    // Polecenie 217 z odpowiedzią na pytanie o kartotekę (i plikiem dla okna wyboru, gdy podany).
    void synchronizuj(int odpowiedz, const std::string& kartoteka = "") {
        // Clears the windows, queues the answer to the contractor-file question, and queues the
        // file for the dialog only when one is named.
        op.komunikaty.clear();
        op.odpowiedz(odpowiedz);
        if (!kartoteka.empty()) op.wybierzPlik(fikstura(kartoteka));
        obsluzPolecenie(POLECENIE_SYNCHRONIZUJ);
    }
    // Full path of a contractor-file fixture.
    static std::string fikstura(const std::string& nazwa) { return std::string(KATALOG_FIKSTUR) + "/kartoteki/" + nazwa; }

    // The counter is static inline so the captureless lambda set in przygotuj can increment it.
    static inline int otwarciaOkna = 0;
};

const char* const PYTANIE_RAKS =
    "Czy chcesz wczytać plik z kartoteką kontrahentów, wyeksportowany z RaksSQL, w celu uzgodnienia/nadania "
    "numerów kont analitycznych dostawców i odbiorców?";
const char* const PYTANIE_ENOVA =
    "Czy chcesz wczytać plik z kartoteką kontrahentów, wyeksportowany z enova365, w celu uzgodnienia kodu "
    "kontrahenta?";

TEST_F(Synchronizacja, RaksSqlNaNieZostawiaSymbolNaTakWczytujeKartoteke) {
    // E06 selects the RaksSQL settings class. Its account maps are seeded with one stale entry to
    // see when they are cleared.
    przygotuj("E06");
    auto* raks = dynamic_cast<c4_Exp_Ust_RAKS*>(ustawieniaEksportu.get());
    ASSERT_NE(raks, nullptr);
    raks->kontaKontrahentow["9"] = "d:00009";
    raks->numeryKontDostawcow.insert(9);

    // With "No" the question is followed by a note owned by the main window. No dialog opens and
    // the maps keep their entry.
    synchronizuj(platforma::ODP_NIE);
    ASSERT_EQ(op.komunikaty.size(), 2u);
    sprawdzKomunikat(0, PYTANIE_RAKS, "UWAGA!", 0x2034, false);
    sprawdzKomunikat(1, "Jako numer konta zostanie podstawiony symbol (kod literowy) kontrahenta", "Informacja", 0x40,
                     true);
    EXPECT_TRUE(op.wyboryPlikow.empty());
    EXPECT_EQ(raks->kontaKontrahentow.size(), 1u) << "bez kartoteki nic się nie opróżnia";
    // The document keeps an empty symbol, and the comparison still opens once.
    sprawdzPorownanie("");

    // With "Yes" the maps are emptied before the file is read, and the document receives the
    // account symbol d:201 from the file.
    synchronizuj(platforma::ODP_TAK, "raks_kontakty.xml");
    ASSERT_EQ(op.komunikaty.size(), 1u);
    sprawdzKomunikat(0, PYTANIE_RAKS, "UWAGA!", 0x2034, false);
    EXPECT_EQ(op.wyboryPlikow.size(), 1u);
    EXPECT_EQ(raks->kontaKontrahentow.count("9"), 0u) << "przed kartoteką kontenery są opróżnione";
    EXPECT_EQ(raks->numeryKontDostawcow.count(9), 0u);
    EXPECT_EQ((*wczytaneDokumenty)[0].symbolKontrahenta(), "d:201");
    // This is the second opening, so the expected count is 2.
    sprawdzPorownanie("d:201", 2);
}

TEST_F(Synchronizacja, EnovaNaNieZostawiaSymbolNaTakWczytujeKartoteke) {
    // E04 selects the enova settings class, with one stale code entry.
    przygotuj("E04");
    auto* enova = dynamic_cast<c4_Exp_Ust_ENOVA*>(ustawieniaEksportu.get());
    ASSERT_NE(enova, nullptr);
    enova->kodyKontrahentow["9"] = "STARY";

    // With "No" the note says the code will be built from the name, and the comparison opens
    // without a file dialog.
    synchronizuj(platforma::ODP_NIE);
    ASSERT_EQ(op.komunikaty.size(), 2u);
    sprawdzKomunikat(0, PYTANIE_ENOVA, "UWAGA!", 0x2034, false);
    sprawdzKomunikat(1, "Konwerter stworzy kod kontrahenta na podstawie nazwy", "Informacja", 0x40, true);
    EXPECT_TRUE(op.wyboryPlikow.empty());
    sprawdzPorownanie("");

    // With "Yes" the code map is replaced by exactly the two entries of the file. The document's
    // symbol becomes K004.
    synchronizuj(platforma::ODP_TAK, "enova_kontrahenci.csv");
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(enova->kodyKontrahentow, (std::map<std::string, std::string>{{"1234567890", "K004"},
                                                                           {"9876543210", "K,002"}}));
    sprawdzPorownanie("K004", 2);

    // Kartoteka anulowana: komunikat ładowania, porównanie i tak się otwiera.
    op.anulujWyborPliku();
    // The queued cancel answers the dialog. A failure window follows the question, the code map is
    // left empty, and the document keeps K004 in the third comparison.
    synchronizuj(platforma::ODP_TAK);
    ASSERT_EQ(op.komunikaty.size(), 2u);
    sprawdzKomunikat(1, "Plik z kartoteką kontrahentów NIE został wczytany!", "UWAGA!", 0x2010, false);
    EXPECT_TRUE(enova->kodyKontrahentow.empty());
    sprawdzPorownanie("K004", 3);
}

// Output entries are selected without their list command, so the settings stay FAKT. A Raks or
// enova entry fails the settings cast with its own error title, while the other entries show
// nothing. The comparison opens in every case.
TEST_F(Synchronizacja, UstawieniaInnejKlasyDajaBlad165Lub166APorownanieIdzieDalej) {
    struct Przypadek {
        const char* naLiscie;
        const char* tytul;  // nullptr: bez komunikatu
    };
    // A null title marks an entry that shows no window at all.
    const Przypadek przypadki[] = {
        {"Raks - RaksSQL - *.xml", "Błąd 165!"},
        {"Soneta - ENOVA - *.xml", "Błąd 166!"},
        {"Fakt - FAKT - *.imp", nullptr},
        {"Comarch - OPTIMA - *.xml", nullptr},
    };
    przygotuj("E10");
    // The running count of openings goes up by one in each case, whether or not an error was
    // shown.
    int otwarcia = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.naLiscie);
        wybierzNaLiscie(wyjscia, p.naLiscie);  // bez polecenia 124: ustawienia zostają klasy Fakt
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_SYNCHRONIZUJ);
        if (p.tytul) {
            ASSERT_EQ(op.komunikaty.size(), 1u);
            sprawdzKomunikat(0,
                             "Rzutowanie wskaźnika nie powiodło się!\r\nWskaźnik na klasę z ustawieniami eksportu "
                             "jest nieprawidłowy",
                             p.tytul, 0x2010, true);
        } else {
            EXPECT_TRUE(op.komunikaty.empty());
        }
        sprawdzPorownanie("", ++otwarcia);
    }
    // No file dialog opens in any case: a failed cast asks no question, and the FAKT settings do
    // not ask for a contractor file.
    EXPECT_TRUE(op.wyboryPlikow.empty());
}

}  // namespace
