// Pliki biura bezpieczne od poleceń programu, na prawdziwym oknie głównym pod Wine z prawdziwym oknem wyboru
// pliku: nieudane wczytanie oddaje poprzedni rejestr z jego plikiem, drugie kliknięcie w trakcie wczytania jest
// pomijane, krótka nazwa 8.3 pliku wejściowego nie zastępuje go.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/stan_aplikacji.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "tests/app/konwersja_przez_okno_win.h"
#include "tests/wspolne/okno_wyboru_win.h"

namespace {

class PlikiOperatora : public testy::KonwersjaPrzezOkno {
protected:
    PlikiOperatora() { op.prawdziweOknoWyboruPliku = true; }

    void ustawNazweWyjsciowa(const std::string& nazwa) { SetWindowTextA(GetDlgItem(okno, 215), nazwa.c_str()); }
    static std::size_t plikowWFolderze(const std::string& folder) {
        std::size_t plikow = 0;
        for ([[maybe_unused]] const auto& wpis : std::filesystem::directory_iterator(folder)) ++plikow;
        return plikow;
    }

    testy::ProwadzenieOknaWyboru oknoWyboru;
};

const char* const ODMOWA_POCZATEK = "Plik WYJŚCIOWY zastąpiłby plik WEJŚCIOWY:\r\n";
const char* const ODMOWA_KONIEC =
    "\r\n\r\nNic nie zostało zapisane. Plik WYJŚCIOWY musi mieć inną nazwę niż plik WEJŚCIOWY.";

// RaksSQL do Optimy: plik wczytany, potem plik z dwoma złączonymi eksportami z innego folderu odrzucony (okno
// wyboru przenosi bieżący katalog tam); nazwa pierwszego pliku jako nazwa wyjściowa daje odmowę z jego ścieżką, a
// generowanie pod inną nazwą pisze plik wyjściowy i KNTR obok pliku rejestru, który został.
TEST_F(PlikiOperatora, OdrzuconeWczytanieOddajePoprzedniPlikWejsciowy) {
    zaszyfruj("Pdmklc.zln", "Biuro;I06;E02;1\n");
    zaszyfruj("Ustaw.zln", "1;E02;eksportujKNTR;1\n");
    ASSERT_NO_FATAL_FAILURE(polozPlikWejscia("raks_oryginal.xml", "raks/raks_eksport.xml"));
    const std::string inny = katalog.folder() + "\\inny";
    std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/inny");
    const std::string jeden = plikWejscia("raks_oryginal.xml");
    ASSERT_TRUE(pliki::zapisz(inny + "\\raks_dwa_razem.xml", jeden + jeden));
    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Biuro"));

    const std::string oryginal = folderWejscia + "\\raks_oryginal.xml";
    oknoWyboru.wybierz(oryginal);
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    const ListaDokumentow* rejestr = wczytaneDokumenty;
    const std::size_t dokumentow = wczytaneDokumenty->size();
    const std::string sciezkaWczytana = sciezkaPlikuWejsciowego;
    const std::string proponowana = poleNazwyWyjsciowej();
    ASSERT_EQ(proponowana.rfind("raks_oryginal-ZLN-", 0), 0u);
    ASSERT_EQ(platforma::biezacyKatalog(), folderWejscia) << "okno wyboru przenosi bieżący katalog";

    op.komunikaty.clear();
    oknoWyboru.wybierz(inny + "\\raks_dwa_razem.xml");
    polecenie(210);
    EXPECT_EQ(oknoWyboru.otwarteOkna, 2);
    testy::sprawdzOkna(op.komunikaty, {{nullptr,
                                        "Plik zawiera więcej niż jeden eksport (kilka plików złączonych w jeden).\r\n"
                                        "Wczytaj każdy eksport z osobnego pliku.",
                                        "Błąd 211", MB_OK | MB_ICONERROR | MB_TASKMODAL},
                                       {okno, "Plik nie został wczytany", "Uwaga!",
                                        MB_OK | MB_ICONWARNING | MB_TASKMODAL}});
    EXPECT_TRUE(plikWczytany);
    EXPECT_EQ(wczytaneDokumenty, rejestr);
    EXPECT_EQ(wczytaneDokumenty->size(), dokumentow);
    EXPECT_EQ(sciezkaPlikuWejsciowego, sciezkaWczytana);
    EXPECT_EQ(poleNazwyWyjsciowej(), proponowana);
    EXPECT_EQ(platforma::biezacyKatalog(), folderWejscia) << "bieżący katalog wraca do folderu pliku";

    ustawNazweWyjsciowa("raks_oryginal");
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, ODMOWA_POCZATEK + sciezkaWczytana + ODMOWA_KONIEC);
    EXPECT_EQ(op.komunikaty[0].tytul, "Uwaga!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
    EXPECT_TRUE(plikWejscia("raks_oryginal.xml") == jeden) << "plik wejściowy zmieniony";

    ustawNazweWyjsciowa("raks_wynik");
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_FALSE(op.komunikaty.empty());
    EXPECT_EQ(op.komunikaty.back().tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty.back().tytul, "");
    EXPECT_EQ(op.komunikaty.back().flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty.back().wlasciciel, okno);
    EXPECT_TRUE(pliki::istnieje(folderWejscia + "\\raks_wynik.xml"));
    EXPECT_TRUE(pliki::istnieje(folderWejscia + "\\KNTR - dane kontrahentów.csv"));
    EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/przejazdy"), 3u);
    EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/inny"), 1u) << "w folderze odrzuconego pliku nic nowego";
}

// Drugie kliknięcie "WCZYTAJ PLIK WEJŚCIOWY", a z nim "GENERUJ PLIK WYJŚCIOWY" i zamknięcie okna, póki okno wyboru
// pierwszego wczytania jest otwarte: pominięte. Jedno okno wyboru, rejestr z jednego wczytania, okno zostaje.
TEST_F(PlikiOperatora, KlikniecieWTrakcieWczytaniaJestPomijane) {
    zaszyfruj("Pdmklc.zln", "Uber;I15;E10;1\n");
    ASSERT_NO_FATAL_FAILURE(polozPlikWejscia("uber.csv", "uber/uber_kwoty.csv"));
    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Uber"));
    const std::string uber = folderWejscia + "\\uber.csv";
    HWND wczytaj = GetDlgItem(okno, 210);

    // Zwykłe wczytanie kliknięciem: tyle dokumentów i to okno podsumowania.
    oknoWyboru.wybierz(uber);
    SendMessageA(wczytaj, BM_CLICK, 0, 0);
    ASSERT_EQ(oknoWyboru.otwarteOkna, 1) << "kliknięcie uruchamia wczytanie";
    ASSERT_TRUE(plikWczytany);
    const std::size_t dokumentow = wczytaneDokumenty->size();
    ASSERT_GT(dokumentow, 0u);
    const std::vector<platforma::ZapisKomunikatu> oknaWczytania = op.komunikaty;

    op.komunikaty.clear();
    oknoWyboru.wybierz(uber);
    oknoWyboru.wybierz(uber);  // dla drugiego okna wyboru, gdyby się otworzyło
    oknoWyboru.wTrakcieWyboru = [&] {
        SendMessageA(wczytaj, BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(okno, 213), BM_CLICK, 0, 0);
        SendMessageA(okno, WM_CLOSE, 0, 0);
    };
    SendMessageA(wczytaj, BM_CLICK, 0, 0);
    oknoWyboru.wTrakcieWyboru = nullptr;
    EXPECT_EQ(oknoWyboru.otwarteOkna, 2) << "jedno okno wyboru na drugie wczytanie";
    ASSERT_TRUE(IsWindow(okno));
    ASSERT_TRUE(plikWczytany);
    EXPECT_EQ(wczytaneDokumenty->size(), dokumentow);
    testy::sprawdzOkna(op.komunikaty, oknaWczytania);

    // Po wczytaniu polecenia działają: generowanie, zamknięcie.
    ASSERT_NO_FATAL_FAILURE(generujPlikWyjsciowy());
    SendMessageA(okno, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(okno));
}

// Krótka nazwa 8.3 pliku wejściowego (pod Wine nazwa z sumą, np. "RAKS_~1A.XML") wpisana jako nazwa wyjściowa:
// ten sam plik na dysku, więc odmowa i plik wejściowy nietknięty.
TEST_F(PlikiOperatora, KrotkaNazwaPlikuWejsciowegoNieZastepujeGo) {
    zaszyfruj("Pdmklc.zln", "Biuro;I06;E02;1\n");
    ASSERT_NO_FATAL_FAILURE(polozPlikWejscia("raks_oryginal_marzec.xml", "raks/raks_eksport.xml"));
    ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Biuro"));
    const std::string wejscie = folderWejscia + "\\raks_oryginal_marzec.xml";
    char krotka[MAX_PATH] = {};
    ASSERT_GT(GetShortPathNameA(wejscie.c_str(), krotka, sizeof krotka), 0u);
    std::string nazwa = krotka;
    nazwa = nazwa.substr(nazwa.find_last_of('\\') + 1);
    ASSERT_NE(nazwa, "raks_oryginal_marzec.xml");
    nazwa = nazwa.substr(0, nazwa.rfind('.'));
    const std::string bajty = plikWejscia("raks_oryginal_marzec.xml");
    oknoWyboru.wybierz(wejscie);
    polecenie(210);
    ASSERT_TRUE(plikWczytany);

    ustawNazweWyjsciowa(nazwa);
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u) << nazwa;
    EXPECT_EQ(op.komunikaty[0].tekst, ODMOWA_POCZATEK + sciezkaPlikuWejsciowego + ODMOWA_KONIEC);
    EXPECT_EQ(op.komunikaty[0].tytul, "Uwaga!");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
    EXPECT_TRUE(plikWejscia("raks_oryginal_marzec.xml") == bajty) << "plik wejściowy zmieniony";
    EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/przejazdy"), 1u);
}

}  // namespace
