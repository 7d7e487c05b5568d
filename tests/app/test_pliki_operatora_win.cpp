// Pliki biura bezpieczne od poleceń programu, na prawdziwym oknie głównym pod Wine z prawdziwym oknem wyboru
// pliku: nieudane wczytanie oddaje poprzedni rejestr z jego plikiem, drugie kliknięcie w trakcie wczytania jest
// pomijane, krótka nazwa 8.3 pliku wejściowego nie zastępuje go.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/stan_aplikacji.h"
#include "data/wczytany_rejestr.h"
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

    // Polecenie 213: ostatnie okno to okno sukcesu (przed nim ostrzeżenie o tym, co nie trafiło do pliku).
    void generujZSukcesem() {
        op.komunikaty.clear();
        polecenie(213);
        ASSERT_FALSE(op.komunikaty.empty());
        EXPECT_EQ(op.komunikaty.back().tekst,
                  "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
        EXPECT_EQ(op.komunikaty.back().tytul, "");
        EXPECT_EQ(op.komunikaty.back().flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
        EXPECT_EQ(op.komunikaty.back().wlasciciel, okno);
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
    ASSERT_NO_FATAL_FAILURE(generujZSukcesem());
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

// Optima z RaksSQL, KNTR włączony, plik wyjściowy "raks_wynik.xml" już wygenerowany.
class PlikiOperatoraRaks : public PlikiOperatora {
protected:
    void przygotuj() {
        zaszyfruj("Pdmklc.zln", "Biuro;I06;E02;1\n");
        zaszyfruj("Ustaw.zln", "1;E02;eksportujKNTR;1\n");
        ASSERT_NO_FATAL_FAILURE(polozPlikWejscia("raks.xml", "raks/raks_eksport.xml"));
        ASSERT_NO_FATAL_FAILURE(otworzOknoZPodmiotem("Biuro"));
        oknoWyboru.wybierz(folderWejscia + "\\raks.xml");
        polecenie(210);
        ASSERT_TRUE(plikWczytany);
        ustawNazweWyjsciowa("raks_wynik");
        ASSERT_NO_FATAL_FAILURE(generujZSukcesem());
    }
    // Plik otwarty jak w arkuszu: inni mogą go czytać, nikt nie może go zastąpić ani usunąć.
    HANDLE otworzJakInnyProgram(const std::string& sciezka) {
        HANDLE h = CreateFileA(sciezka.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(h, INVALID_HANDLE_VALUE) << sciezka;
        return h;
    }
    // Ostatnie okno polecenia (przed nim może być ostrzeżenie o tym, co nie trafiło do zapisanego pliku).
    void sprawdzBladZapisu(const std::string& tekst) {
        ASSERT_FALSE(op.komunikaty.empty());
        const auto& blad = op.komunikaty.back();
        EXPECT_EQ(blad.tekst, tekst);
        EXPECT_EQ(blad.tytul, "Błąd zapisu");
        EXPECT_EQ(blad.flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
        EXPECT_EQ(blad.wlasciciel, okno);
    }

    const std::string wynik = folderWejscia + "\\raks_wynik.xml";
    const std::string kntr = folderWejscia + "\\KNTR - dane kontrahentów.csv";
};

// Plik wyjściowy otwarty w innym programie: GENERUJ mówi, że plik jest otwarty i co zrobić, a KNTR obok niego
// zostaje, jaki był (pasuje do pliku wyjściowego, który został). KNTR otwarty w innym programie: plik wyjściowy
// zastąpiony, KNTR nie; okno mówi, którego pliku pomocniczego i dlaczego nie zapisano, i które pliki są nowe,
// a który wcześniejszy. Po zamknięciu wszystko się zapisuje, plików tymczasowych nie zostaje.
TEST_F(PlikiOperatoraRaks, PlikOtwartyWInnymProgramie) {
    ASSERT_NO_FATAL_FAILURE(przygotuj());
    const std::string nowyKntr = plikWejscia("KNTR - dane kontrahentów.csv");
    const std::string uzyty =
        "\r\n\r\nPlik jest otwarty w innym programie. Zamknij go w tamtym programie i wygeneruj plik ponownie.";
    ASSERT_TRUE(pliki::zapisz(wynik, "wcześniejszy wynik"));
    ASSERT_TRUE(pliki::zapisz(kntr, "wcześniejszy KNTR"));

    HANDLE otwarty = otworzJakInnyProgram(wynik);
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_NO_FATAL_FAILURE(sprawdzBladZapisu(
        "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + wynik + uzyty +
        "\r\n\r\nPliki pomocnicze też nie zostały zapisane (wcześniejsze, jeśli są, zostały bez zmian i pasują do "
        "wcześniejszego pliku WYJŚCIOWEGO):\r\n" + kntr));
    CloseHandle(otwarty);
    EXPECT_EQ(plikWejscia("raks_wynik.xml"), "wcześniejszy wynik");
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), "wcześniejszy KNTR");
    EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/przejazdy"), 3u) << "plik tymczasowy został";

    otwarty = otworzJakInnyProgram(kntr);
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_NO_FATAL_FAILURE(sprawdzBladZapisu(
        "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)"
        "\r\n\r\nNie udało się zapisać pliku pomocniczego:\r\n" + kntr + uzyty +
        "\r\n\r\nPliki w folderze są teraz z dwóch generowań. Nowe:\r\n" + wynik +
        "\r\nWcześniejsze (jeśli były; nie pasują do nowego pliku WYJŚCIOWEGO):\r\n" + kntr));
    CloseHandle(otwarty);
    EXPECT_NE(plikWejscia("raks_wynik.xml"), "wcześniejszy wynik");
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), "wcześniejszy KNTR");
    EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/przejazdy"), 3u);

    ASSERT_NO_FATAL_FAILURE(generujZSukcesem());
    EXPECT_TRUE(plikWejscia("KNTR - dane kontrahentów.csv") == nowyKntr);
    EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/przejazdy"), 3u);
}

// Pod nazwą pliku wyjściowego folder: okno mówi, że to folder, KNTR zostaje, jaki był.
TEST_F(PlikiOperatoraRaks, FolderONazwiePlikuWyjsciowego) {
    ASSERT_NO_FATAL_FAILURE(przygotuj());
    ASSERT_TRUE(pliki::zapisz(kntr, "wcześniejszy KNTR"));
    ASSERT_TRUE(CreateDirectoryA((folderWejscia + "\\raks_folder.xml").c_str(), nullptr));
    ustawNazweWyjsciowa("raks_folder");
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_NO_FATAL_FAILURE(sprawdzBladZapisu(
        "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + folderWejscia + "\\raks_folder.xml"
        "\r\n\r\nW folderze jest folder o tej nazwie. Wpisz inną nazwę pliku WYJŚCIOWEGO albo zmień nazwę tamtego "
        "folderu i wygeneruj plik ponownie.\r\n\r\nPliki pomocnicze też nie zostały zapisane (wcześniejsze, jeśli "
        "są, zostały bez zmian i pasują do wcześniejszego pliku WYJŚCIOWEGO):\r\n" + kntr));
    EXPECT_EQ(plikWejscia("KNTR - dane kontrahentów.csv"), "wcześniejszy KNTR");
    EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/przejazdy"), 4u);
}

// Pliki operatora o nazwach jak pliki tymczasowe (stara końcówka ".tmp" i nazwa pierwszego pliku tymczasowego
// zapisu) zostają nietknięte, a generowanie się udaje; nazwa z samych odstępów albo kropek daje okno nazwy
// i nic nie zapisuje.
TEST_F(PlikiOperatoraRaks, PlikiOperatoraONazwachTymczasowychINazwaBezZnakow) {
    ASSERT_NO_FATAL_FAILURE(przygotuj());
    const std::string wlasne[] = {wynik + ".tmp", kntr + ".tmp", wynik + ".~1.tmp", kntr + ".~1.tmp"};
    for (const std::string& sciezka : wlasne) ASSERT_TRUE(pliki::zapisz(sciezka, "plik operatora"));
    ASSERT_NO_FATAL_FAILURE(generujZSukcesem());
    for (const std::string& sciezka : wlasne) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(sciezka, bajty)) << sciezka;
        EXPECT_EQ(bajty, "plik operatora") << sciezka;
    }
    EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/przejazdy"), 7u);

    for (const std::string nazwa : {"   ", ".", ".."}) {
        SCOPED_TRACE("[" + nazwa + "]");
        ustawNazweWyjsciowa(nazwa);
        op.komunikaty.clear();
        polecenie(213);
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst,
                  "Pole nazwy pliku WYJŚCIOWEGO zawiera same odstępy lub kropki, a nie nazwę pliku:\r\n\"" + nazwa +
                      "\"\r\n\r\nNic nie zostało zapisane. Wpisz nazwę pliku albo wyczyść pole, a plik WYJŚCIOWY "
                      "dostanie nazwę domyślną.");
        EXPECT_EQ(op.komunikaty[0].tytul, "Uwaga!");
        EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONERROR | MB_TASKMODAL));
        EXPECT_EQ(op.komunikaty[0].wlasciciel, okno);
        EXPECT_EQ(plikowWFolderze(katalog.sciezkaSystemowa() + "/przejazdy"), 7u);
    }
}

}  // namespace
