// Wczytanie przez prawdziwe okno główne (pod Wine): podmiot z formatem I04 albo I06, przycisk wczytania
// (polecenie 210) z plikiem z okna wyboru, podsumowanie, proponowana nazwa i dokumenty rejestru.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/fikstury_win.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/klasy_okien_win.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

using testy::fikstura;

// One case for sprawdz: the subject row written to the subjects file and the name chosen in the
// combo box, and the input format code that choice must set. It also holds the fixture and the
// name it is saved under, the expected proposed output name, the document types in list order and
// the exact summary text.
struct Wczytanie {
    const char* podmiot;         // wiersz pliku podmiotów
    const char* nazwaPodmiotu;
    const char* kod;
    const char* sciezkaFikstury;
    const char* plik;            // nazwa pliku w folderze wejścia
    const char* nazwaWyjsciowa;
    std::vector<std::string> rodzaje;
    const char* podsumowanie;
};

class WczytanieSymfoniaRaks : public testy::SrodowiskoOknaGlownegoWin {
protected:
    void sprawdz(const Wczytanie& w) {
        SCOPED_TRACE(w.kod);
        // The encrypted subjects file holds only this case's row, so the combo box lists just this
        // subject.
        testy::zapiszZaszyfrowany(katalog.sciezka("Pdmklc.zln"), w.podmiot);
        // The folder is created through the system path, while the program is given backslash
        // paths built from folder().
        std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/eksport");
        const std::string folder = katalog.folder() + "\\eksport";
        ASSERT_TRUE(pliki::zapisz(folder + "\\" + w.plik, fikstura(w.sciezkaFikstury)));
        // The operator's clock is fixed, so the proposed output name ends in the same date stamp
        // as nazwaWyjsciowa on every run.
        op.ustawCzas(2024, 4, 15);

        okno = utworzOknoGlowne();
        ASSERT_NE(okno, nullptr);
        op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)
        // CB_SELECTSTRING with -1 searches the whole list and selects the first item beginning
        // with the name; CB_ERR means no item matched. Command 122 is then sent so the program
        // acts on the selection and sets kodFormatuWejsciowego.
        ASSERT_NE(SendMessageA(GetDlgItem(okno, 122), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                               reinterpret_cast<LPARAM>(w.nazwaPodmiotu)),
                  CB_ERR);
        polecenie(122);
        ASSERT_EQ(kodFormatuWejsciowego, w.kod);

        // The file is queued in the script operator before command 210, so the file choice window
        // returns it.
        op.wybierzPlik(folder + "\\" + w.plik);
        polecenie(210);
        ASSERT_TRUE(plikWczytany);
        EXPECT_EQ(sciezkaPlikuWejsciowego, folder + "\\" + w.plik);
        // Exactly one message is allowed: the summary, with no title and no owner, and MB_OK |
        // MB_ICONINFORMATION | MB_TASKMODAL.
        ASSERT_EQ(op.komunikaty.size(), 1u) << "tylko podsumowanie wczytania";
        EXPECT_EQ(op.komunikaty[0].tekst, w.podsumowanie);
        EXPECT_EQ(op.komunikaty[0].tytul, "");
        EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
        EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
        char nazwa[256] = {};
        // Control 215 holds the proposed output file name after loading.
        GetWindowTextA(GetDlgItem(okno, 215), nazwa, sizeof nazwa);
        EXPECT_STREQ(nazwa, w.nazwaWyjsciowa);

        ASSERT_NE(wczytaneDokumenty, nullptr);
        std::vector<std::string> rodzaje;
        // Types are compared in list order, so both the count and the order of the loaded
        // documents matter.
        for (const Dokument& d : testy::rozpakowane(*wczytaneDokumenty)) rodzaje.push_back(d.typDok);
        EXPECT_EQ(rodzaje, w.rodzaje);
    }
};

// Four documents reach the list. The one cancelled document is only counted under skipped
// documents in the summary and does not appear among the types.
TEST_F(WczytanieSymfoniaRaks, EksportSymfoniiHandelPrzezOknoGlowne) {
    sprawdz({"Hurtownia Nowak;I04;E10;1\n", "Hurtownia Nowak", "I04", "symfonia_handel/symfonia_eksport.txt",
             "symfonia_eksport.txt", "symfonia_eksport-ZLN-20240415", {"FVSF", "KFVZT", "FVSWALZEROP", "RDF"},
             "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
             "DOKUMENTY KRAJOWE:\r\n"
             "- korekty faktur zakupu towaru - 1\r\n"
             "- faktury sprzedaży - zafiskalizowane - 1\r\n"
             "- raporty fiskalne dobowe - 1\r\n"
             "\r\nDOKUMENTY ZAGRANICZNE:\r\n"
             "- faktury sprzedaży zagraniczne opodatkowane stawką 0% - 1\r\n"
             "\r\nDokumenty pominięte (anulowane): 1\r\n"});
}

// Eight documents, including one of type "XXX" with no recognised kind. It stays in the list, and
// the summary reports it as a document that will not be saved.
TEST_F(WczytanieSymfoniaRaks, EksportRaksSqlPrzezOknoGlowne) {
    sprawdz({"Apteka Lipowa;I06;E10;1\n", "Apteka Lipowa", "I06", "raks/raks_eksport.xml", "raks.xml",
             "raks-ZLN-20240415", {"FVZT", "FVZT", "KFVZT", "FVSF", "FVSN", "KFVSN", "XXX", "RDF"},
             "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
             "DOKUMENTY KRAJOWE:\r\n"
             "- faktury zakupu towaru - 2\r\n"
             "- korekty faktur zakupu towaru - 1\r\n"
             "- faktury sprzedaży - zafiskalizowane - 1\r\n"
             "- faktury sprzedaży - niezafiskalizowane - 1\r\n"
             "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
             "- raporty fiskalne dobowe - 1\r\n"
             "\r\nDokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n"});
}

}  // namespace
