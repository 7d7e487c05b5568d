// Cała konwersja przez prawdziwe okno główne (pod Wine): podmiot z formatami I03 i E10, wczytanie
// eksportu WAPRO Mag przez okno wyboru pliku (ze zrzutem rejestru obok pliku), generowanie pliku Fakt.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/start_win.h"
#include "data/stan_aplikacji.h"
#include "platform/operator_skryptowy.h"
#include "platform/pliki.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/katalog_tymczasowy.h"
#include "tests/wspolne/klasy_okien_win.h"

namespace {

// Fikstura spod ścieżki uniksowej: Wine widzi ją przez dysk Z:.
std::string fikstura(const std::string& nazwa) {
    // The Unix fixture path is tried first, then the same path with the "Z:" drive prefix. Only
    // the second read is an expectation, so a missing fixture fails the test once and returns
    // empty bytes.
    std::string bajty;
    const std::string sciezka = std::string(KATALOG_FIKSTUR) + "/" + nazwa;
    if (!pliki::wczytaj(sciezka, bajty)) {
        EXPECT_TRUE(pliki::wczytaj("Z:" + sciezka, bajty)) << sciezka;
    }
    return bajty;
}

class KonwersjaWaproFakt : public testy::SrodowiskoOknaGlownegoWin {
protected:
    // A failed read records a nonfatal failure naming the file and returns empty content, so the
    // byte comparisons that follow fail instead of crashing.
    std::string plikWejscia(const std::string& nazwa) {
        std::string bajty;
        EXPECT_TRUE(pliki::wczytaj(folderWejscia + "\\" + nazwa, bajty)) << nazwa;
        return bajty;
    }

    // The input folder is a "magazyn" subfolder of the temporary data folder, so the input file
    // does not sit among the data files.
    std::string folderWejscia = katalog.folder() + "\\magazyn";
};

TEST_F(KonwersjaWaproFakt, EksportWaproMagDajePlikFaktJakWzorzec) {
    testy::zapiszZaszyfrowany(katalog.sciezka("Pdmklc.zln"), "Apteka Lipowa;I03;E10;1\n");
    testy::zapiszZaszyfrowany(katalog.sciezka("Ustaw.zln"),
                              "1;E10;FVSF_decyzja;1\n1;E10;FVSF_JPKV7;\n1;E10;FVSF_tylkoNIP;0\n"
                              "1;E10;FVZT_decyzja;1\n1;E10;FVZT_JPKV7;\n1;E10;eksportujKNTR;0\n"
                              "1;E10;eksportujMZRD;0\n");
    // The folder must exist before pliki::zapisz writes the input file. It is created through the
    // system-side path, while the write uses the Windows path.
    std::filesystem::create_directories(katalog.sciezkaSystemowa() + "/magazyn");
    ASSERT_TRUE(pliki::zapisz(folderWejscia + "\\eksport.xml", fikstura("wapro_mag/wapro_fakt.xml")));
    op.ustawCzas(2024, 4, 15);

    okno = utworzOknoGlowne();
    ASSERT_NE(okno, nullptr);
    // Clearing here keeps the later count of one limited to the load summary.
    op.komunikaty.clear();  // pierwsze uruchomienie (brak UstOg.zln)

    // Control 122 is the entity list. CB_SELECTSTRING with -1 searches the whole list and returns
    // CB_ERR when no entry matches. Command 122 then applies the choice and sets both format
    // codes.
    HWND podmioty = GetDlgItem(okno, 122);
    ASSERT_NE(SendMessageA(podmioty, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("Apteka Lipowa")),
              CB_ERR);
    polecenie(122);
    ASSERT_EQ(kodFormatuWejsciowego, "I03");
    ASSERT_EQ(kodFormatuWyjsciowego, "E10");

    op.wybierzPlik(folderWejscia + "\\eksport.xml");
    polecenie(210);
    ASSERT_TRUE(plikWczytany);
    ASSERT_EQ(op.wyboryPlikow.size(), 1u);
    // The length of 38 keeps the embedded NULs of both filter pairs, the xml pair and the All
    // Files pair.
    EXPECT_EQ(op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    ASSERT_EQ(op.komunikaty.size(), 1u) << "tylko podsumowanie wczytania";
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
              "- faktury zakupu towaru - 1\r\n- faktury sprzedaży - zafiskalizowane - 1\r\n");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL));
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    // Control 215 is read into a zeroed buffer. The expected name is the input file's stem plus
    // "-ZLN-" and the fixed clock date.
    char nazwa[256] = {};
    GetWindowTextA(GetDlgItem(okno, 215), nazwa, sizeof nazwa);
    EXPECT_STREQ(nazwa, "eksport-ZLN-20240415");
    // Zrzut rejestru w folderze pliku wejściowego (okno wyboru przeniosło tam bieżący katalog).
    EXPECT_EQ(plikWejscia("Odczytane dokumenty.csv").rfind("rodzTrans;typDok;", 0), 0u);

    // Clearing first makes the single expected message the creation notice from command 213.
    op.komunikaty.clear();
    polecenie(213);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(sciezkaPlikuWyjsciowego, folderWejscia + "\\eksport-ZLN-20240415.imp");
    EXPECT_EQ(plikWejscia("eksport-ZLN-20240415.imp"), fikstura("wapro_mag/wapro_fakt.imp"));
}

}  // namespace
