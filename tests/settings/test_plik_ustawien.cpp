// Plik "Ustaw.zln": wiersze innych podmiotów i formatów, usuwanie podmiotu, błędy odczytu i zapisu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/pliki.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_optima.h"
#include "settings/klasy_ustawien.h"
#include "settings/plik_ustawien.h"
#include "tests/settings/srodowisko_ustawien.h"

namespace {

// Settings fixture whose current entity has id 7, with helpers to cut leading lines and to build
// the path the application reports.
class PlikUstawienTest : public testy::SrodowiskoUstawien {
protected:
    // Returns the first wierszy lines of tekst including their '\n'. For example, "a\nb\nc" with 2
    // gives "a\nb\n".
    std::string blok(const std::string& tekst, std::size_t wierszy) {
        std::size_t pozycja = 0;
        for (std::size_t i = 0; i < wierszy && pozycja != std::string::npos; ++i) pozycja = tekst.find('\n', pozycja) + 1;
        return tekst.substr(0, pozycja);
    }
    // Built with a backslash to match the path the application prints in its messages.
    std::string sciezka() { return katalogRoboczy + "\\Ustaw.zln"; }
};

TEST_F(PlikUstawienTest, WierszeInnychPodmiotowIFormatowZostajaBajtPoBajcie) {
    // The expected tail of the saved file: foreign lines in order, "\r" kept, blank lines dropped,
    // and a '\n' added to the last line.
    const std::string obce =
        "8;E01;FVZT_decyzja;0\n"
        "7;E02;FVZT_decyzja;0\n"
        "07;E01;FVZT_decyzja;0\n"           // id porównywane jako tekst
        "bez średników \xff\r\n"             // wiersz bez pól, z CR
        "7;e01;FVZT_decyzja;0\n"            // kod porównywany z wielkością liter
        "9;E05;FVZT_WN;N(302)ENTERV(221)\n";
    zapiszPlikUstawien(
        "8;E01;FVZT_decyzja;0\n"
        "\n"
        "7;E02;FVZT_decyzja;0\n"
        "07;E01;FVZT_decyzja;0\n"
        "7;E01;FVZT_kategoria;MOJA\n"
        "7;E01;MMP_JPKV7;X\n"              // klucz, którego E01 nie ma: znika
        "7;E01;FVZT_decyzja;0\n"
        "7;E01;FVZT_decyzja;1;reszta\n"    // późniejszy wygrywa, wartość ucięta na ';'
        "7;E01;KFVZT_kategoria\n"          // bez pola wartości: pusta wartość
        "bez średników \xff\r\n"
        "\n\n"
        "7;e01;FVZT_decyzja;0\n"
        "9;E05;FVZT_WN;N(302)ENTERV(221)\n"
        "7;E01;eksportujKNTR;1");           // ostatni wiersz bez LF
    // Creating the E01 object reads the file for entity 7 and format E01.
    ustawFormat("E01");

    const auto& u = *ustawieniaEksportu;
    // Among duplicate keys the later row wins, and a value stops at the next ';'. A key that E01
    // does not have is dropped.
    EXPECT_EQ(u.ustawienie("FVZT_kategoria"), "MOJA");
    EXPECT_EQ(u.FVZT_decyzja, "1");
    EXPECT_EQ(u.ustawienie("KFVZT_kategoria"), "");
    EXPECT_EQ(u.eksportujKNTR, "1");
    EXPECT_EQ(u.FVSF_JPKV7, "FP");  // bez wiersza: wartość domyślna
    EXPECT_EQ(u.MMP_JPKV7, "");
    const std::vector<std::string> pozostale = {"8;E01;FVZT_decyzja;0",           "7;E02;FVZT_decyzja;0",
                                                "07;E01;FVZT_decyzja;0",          "bez średników \xff\r",
                                                "7;e01;FVZT_decyzja;0",           "9;E05;FVZT_WN;N(302)ENTERV(221)"};
    // Foreign lines are kept without their '\n', but with "\r" and non-ASCII bytes as they were.
    EXPECT_EQ(u.pozostaleWiersze, pozostale);

    // A return value of 0 means the save succeeded.
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const std::string plik = plikUstawien();
    const std::string zapisanyBlok = blok(plik, 71);
    // The whole file must be the 71-line E01 block followed by exactly the foreign lines, now
    // ending in '\n'.
    EXPECT_EQ(plik, zapisanyBlok + obce);
    const auto linie = wiersze(zapisanyBlok);
    // The block follows the class's key order, not the order in the input. That is why these
    // indices are fixed.
    EXPECT_EQ(linie[0], "7;E01;FVZT_decyzja;1");
    EXPECT_EQ(linie[1], "7;E01;FVZT_kategoria;MOJA");
    EXPECT_EQ(linie[4], "7;E01;KFVZT_kategoria;");
    EXPECT_EQ(linie[69], "7;E01;eksportujKNTR;1");
    EXPECT_EQ(zapisanyBlok.find("MMP_JPKV7"), std::string::npos);
    EXPECT_TRUE(op.komunikaty.empty());
}

// Own rows never reach pozostaleWiersze, even when they are short; a missing value reads as empty.
TEST_F(PlikUstawienTest, WierszBezPolaWartosciCzytanyJakoPusty) {
    struct Przypadek {
        const char* wiersz;
        const char* wartosc;
    };
    const Przypadek przypadki[] = {
        {"7;E02;bazaZrodlowa", ""},      {"7;E02;bazaZrodlowa;", ""},
        {"7;E02;bazaZrodlowa;X;Y", "X"}, {"7;E02;bazaZrodlowa;a b ", "a b "},
        {"7;E02", "BZ"},  // bez klucza: pole 2 to kod, żaden klucz, nic nie zmienia
    };
    for (const auto& p : przypadki) {
        // Every case rewrites the file and recreates the object, so no case sees another's value.
        zapiszPlikUstawien(std::string(p.wiersz) + "\n");
        ustawFormat("E02");
        EXPECT_EQ(ustawieniaEksportu->ustawienie("bazaZrodlowa"), p.wartosc) << p.wiersz;
        EXPECT_TRUE(ustawieniaEksportu->pozostaleWiersze.empty()) << p.wiersz;
    }
}

TEST_F(PlikUstawienTest, BlokiDwochFormatowTegoSamegoPodmiotuWspolistnieja) {
    ustawFormat("E01");
    ustawieniaEksportu->FVZT_decyzja = "0";
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const std::string blokE01 = plikUstawien();
    // Saved alone, the file ends with an extra empty line after the 71 keys.
    ASSERT_EQ(wiersze(blokE01).size(), 72u);  // 71 kluczy i pusty wiersz

    ustawFormat("E02");
    // E02 has no row for entity 7 yet, so its default "1" applies.
    EXPECT_EQ(ustawieniaEksportu->FVZT_decyzja, "1");
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const std::string poE02 = plikUstawien();
    // Blok E02 na początku, za nim wiersze E01 bez pustego wiersza.
    EXPECT_EQ(poE02.substr(poE02.size() - (blokE01.size() - 1)), blokE01.substr(0, blokE01.size() - 1));
    EXPECT_EQ(wiersze(poE02).size(), 96u + 71u);
    EXPECT_EQ(wiersze(poE02)[0], "7;E02;FVZT_decyzja;1");

    ustawFormat("E01");
    EXPECT_EQ(ustawieniaEksportu->FVZT_decyzja, "0");
    // On reloading E01, all 96 E02 rows become foreign lines, in file order.
    EXPECT_EQ(ustawieniaEksportu->pozostaleWiersze.size(), 96u);
    EXPECT_EQ(ustawieniaEksportu->pozostaleWiersze.front(), "7;E02;FVZT_decyzja;1");
}

TEST_F(PlikUstawienTest, InnyPodmiotTegoSamegoFormatuDostajeSwojeWartosci) {
    ustawFormat("E01");
    // The cast reaches a member of the concrete InsertEPP class; the test assumes the E01 object
    // has that type.
    static_cast<c4_Exp_Ust_InsertEPP&>(*ustawieniaEksportu).FVZT_kategoria = "SIÓDEMKA";
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);

    wybierzPodmiot("Druga", "8");
    ustawFormat("E01");  // ten sam kod, nowy obiekt
    // Entity 8 has no rows, so it gets the default "FZ-T" and not entity 7's value.
    EXPECT_EQ(ustawieniaEksportu->ustawienie("FVZT_kategoria"), "FZ-T");
    wybierzPodmiot("Firma", "7");
    ustawFormat("E01");
    EXPECT_EQ(ustawieniaEksportu->ustawienie("FVZT_kategoria"), "SIÓDEMKA");
}

TEST_F(PlikUstawienTest, UsuniecieWierszyPodmiotuNiezaleznieOdKlasyObiektu) {
    const std::string plik =
        "7;E01;FVZT_decyzja;1\n"
        "8;E01;FVZT_decyzja;0\n"
        "\n"
        "7;E05;FVZT_WN;x\n"
        "70;E01;FVZT_decyzja;1\n"
        "7\n"
        ";E01;FVZT_decyzja;1\n"
        "7;;FVZT_decyzja;1\n"
        "9;E10;eksportujKNTR;1";
    // Rows whose first field is exactly "7" go, whatever their format, including "7" alone and
    // "7;;…". "70" and an empty first field stay, blank lines are dropped and a final '\n' is
    // added.
    const std::string zostaje =
        "8;E01;FVZT_decyzja;0\n"
        "70;E01;FVZT_decyzja;1\n"
        ";E01;FVZT_decyzja;1\n"
        "9;E10;eksportujKNTR;1\n";
    // Obiekt formatu, obiekt pusty (bez formatu) i brak obiektu: wiersze znikają zawsze.
    for (const char* kod : {"E03", "", "brak"}) {
        SCOPED_TRACE(kod);
        zapiszPlikUstawien(plik);
        // "brak" tests deletion with no settings object at all; "" tests an object with an empty
        // format code.
        if (std::string(kod) == "brak")
            ustawieniaEksportu.reset();
        else
            ustawFormat(kod);
        // Deletion returns 0, clears the current format code and leaves no message.
        EXPECT_EQ(usunUstawieniaEksportuPodmiotu("7"), 0);
        EXPECT_EQ(plikUstawien(), zostaje);
        EXPECT_EQ(kodFormatuWyjsciowego, "");
        if (ustawieniaEksportu) {
            // Through each descriptor's member pointer czlon, every setting of a surviving object
            // must be emptied.
            for (const auto& opis : ustawieniaEksportu->opisUstawien())
                EXPECT_EQ((*ustawieniaEksportu).*(opis.czlon), "") << opis.klucz;
            EXPECT_TRUE(ustawieniaEksportu->pozostaleWiersze.empty());
        }
    }
    EXPECT_TRUE(op.komunikaty.empty());
}

TEST_F(PlikUstawienTest, UsuniecieBezPlikuTworzyPustyPlik) {
    ustawFormat("E01");
    // With no file present, deletion still writes one, 0 bytes long.
    EXPECT_EQ(usunUstawieniaEksportuPodmiotu("7"), 0);
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(plik("Ustaw.zln"), bajty));
    EXPECT_EQ(bajty, "");
    // Podmiot usunięty, a potem nowy z tym samym id: nie dziedziczy niczego.
    zapiszPlikUstawien("7;E01;FVZT_kategoria;STARA\n");
    EXPECT_EQ(usunUstawieniaEksportuPodmiotu("7"), 0);
    ustawFormat("E01");
    // After its rows are removed, a new entity reusing id 7 gets the default "FZ-T".
    EXPECT_EQ(ustawieniaEksportu->ustawienie("FVZT_kategoria"), "FZ-T");
}

TEST_F(PlikUstawienTest, PierwszyZapisPodmiotuStawiaBlokPrzedInnymi) {
    zapiszPlikUstawien("8;E03;FVZT_decyzja;0\n9;E03;FVZT_decyzja;1\n");
    ustawFormat("E03");
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const std::string tekst = plikUstawien();
    const auto linie = wiersze(tekst);
    // 48 keys of E03 come first, then the 2 existing foreign rows.
    ASSERT_EQ(linie.size(), 50u);
    EXPECT_EQ(linie[0], "7;E03;FVZT_decyzja;1");
    EXPECT_EQ(linie[47], "7;E03;wyborFORMYPLATNOSCI;1");
    // Each foreign row is 21 characters including '\n', so the last 42 characters are both rows.
    EXPECT_EQ(tekst.substr(tekst.size() - 42), "8;E03;FVZT_decyzja;0\n9;E03;FVZT_decyzja;1\n");
}

TEST_F(PlikUstawienTest, DowolneBajtyNieZmieniajaObcychWierszy) {
    std::string smieci;
    // Deterministic bytes covering all 256 values. For example, i = 7 gives (259 + 1) % 256 = 4.
    for (int i = 0; i < 5000; ++i) smieci += static_cast<char>((i * 37 + i / 7) % 256);
    smieci += std::string(100000, ';');  // długi wiersz samych średników
    smieci += "\n";
    zapiszPlikUstawien(smieci);
    ustawFormat("E05");
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const std::string tekst = plikUstawien();
    std::string bezPustych;  // obce wiersze wracają w kolejności, bez pustych
    for (const auto& w : PlikUstawien::niepusteWiersze(smieci)) bezPustych += w + "\n";
    // PlikUstawien::niepusteWiersze serves as the reference split: after the 120-line E05 block,
    // the foreign lines return in order without empty ones.
    EXPECT_EQ(tekst.substr(blok(tekst, 120).size()), bezPustych);
}

TEST_F(PlikUstawienTest, ZapisBezWczytaniaZachowujeWierszeZPliku) {
    ustawFormat("E01");
    zapiszPlikUstawien("8;E01;FVZT_decyzja;0\n7;E01;FVZT_decyzja;0\n");
    // With pozostaleWiersze emptied, the foreign row can survive only if the save reads the file
    // again.
    ustawieniaEksportu->wyczyscUstawienia();  // czyści też pozostaleWiersze
    kodFormatuWyjsciowego = "E01";
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const auto linie = wiersze(plikUstawien());
    ASSERT_EQ(linie.size(), 72u);
    // The old own row is replaced by the cleared value, and row 8 is kept as the 72nd line.
    EXPECT_EQ(linie[0], "7;E01;FVZT_decyzja;");
    EXPECT_EQ(linie[71], "8;E01;FVZT_decyzja;0");
}

TEST_F(PlikUstawienTest, NieczytelnyPlikNieJestNadpisywany) {
    zrobNieczytelny("Ustaw.zln");
    ustawFormat("E02");
    // Ustaw.zln is a directory here, so reading fails and the defaults remain.
    EXPECT_EQ(ustawieniaEksportu->ustawienie("bazaZrodlowa"), "BZ");  // zostają wartości domyślne
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku danych");  // komunikat szyfratora
    op.komunikaty.clear();

    // A return value of 1 means nothing was written. The directory check below confirms the path
    // was not overwritten.
    EXPECT_EQ(ustawieniaEksportu->zapiszUstawienia(), 1);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie udało się odczytać pliku ustawień exportu:\r\n" + sciezka() +
                                          "\r\nUstawienia nie zostały zapisane. Pozostałe ustawienia w pliku nie "
                                          "zmieniły się.");
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku ustawień");
    EXPECT_EQ(op.komunikaty[0].flagi, testy::FLAGI_BLEDU_PLIKU);
    EXPECT_TRUE(std::filesystem::is_directory(katalog.sciezkaSystemowa() + "/Ustaw.zln"));

    // Usunięcie podmiotu też niczego nie zapisuje.
    op.komunikaty.clear();
    // Deleting an entity while the file cannot be read also returns 1 with its own message.
    EXPECT_EQ(usunUstawieniaEksportuPodmiotu("7"), 1);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie udało się odczytać pliku ustawień exportu:\r\n" + sciezka() +
                                          "\r\nUstawienia usuwanego podmiotu nie zostały usunięte z pliku. "
                                          "Pozostałe ustawienia w pliku nie zmieniły się.");
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku ustawień");
    EXPECT_EQ(op.komunikaty[0].flagi, testy::FLAGI_BLEDU_PLIKU);
}

TEST_F(PlikUstawienTest, ZapisPoNieudanymWczytaniuCzytaPlikPonownie) {
    zrobNieczytelny("Ustaw.zln");
    ustawFormat("E02");
    // This value is set while the file cannot be read. After that, the file becomes readable again
    // with new content.
    static_cast<c4_Exp_Ust_Optima&>(*ustawieniaEksportu).bazaZrodlowa = "NOWA";
    przywrocCzytelny("Ustaw.zln");
    zapiszPlikUstawien("8;E02;bazaZrodlowa;OSIEM\n7;E02;bazaZrodlowa;STARA\n");
    op.komunikaty.clear();

    // The save reads the now-readable file: entity 8's row is kept, and entity 7's old value is
    // replaced by "NOWA".
    ASSERT_EQ(ustawieniaEksportu->zapiszUstawienia(), 0);
    const auto linie = wiersze(plikUstawien());
    // 97 lines are the 96 E02 keys plus row 8.
    ASSERT_EQ(linie.size(), 97u);
    EXPECT_EQ(linie[94], "7;E02;bazaZrodlowa;NOWA");
    EXPECT_EQ(linie[96], "8;E02;bazaZrodlowa;OSIEM");
    EXPECT_TRUE(op.komunikaty.empty());
}

TEST_F(PlikUstawienTest, NieudanyZapisJestZglaszanyAUstawieniaZostajaWPamieci) {
    const std::string poprzedni = katalogRoboczy;
    // Points the working folder at a folder that does not exist, so every write fails.
    katalogRoboczy = poprzedni + "/nie-ma-takiego-folderu";
    ustawFormat("E04");
    ustawieniaEksportu->eksportujKNTR = "1";
    op.komunikaty.clear();

    // Pierwszy błąd zapisu pokazuje jedno okno: szyfratora, wspólne dla plików danych.
    EXPECT_EQ(ustawieniaEksportu->zapiszUstawienia(), 1);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku danych");
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie można zapisać pliku danych:\r\n" + sciezka() +
                                          "\r\nWprowadzone zmiany nie zostały zapisane.");
    EXPECT_EQ(ustawieniaEksportu->eksportujKNTR, "1");

    // Każdy następny nieudany zapis też jest zgłaszany, już oknem ustawień.
    op.komunikaty.clear();
    // Every later failure is reported with the settings-file message, owned by no window.
    EXPECT_EQ(ustawieniaEksportu->zapiszUstawienia(), 1);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[0].tekst, "Nie udało się zapisać pliku ustawień exportu:\r\n" + sciezka() +
                                          "\r\nUstawienia nie zostały zapisane. Pozostałe ustawienia w pliku nie "
                                          "zmieniły się.");
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd pliku ustawień");
    EXPECT_EQ(op.komunikaty[0].flagi, testy::FLAGI_BLEDU_PLIKU);

    op.komunikaty.clear();
    EXPECT_EQ(usunUstawieniaEksportuPodmiotu("7"), 1);
    // Only the last message is checked, since deletion may show more than one.
    ASSERT_FALSE(op.komunikaty.empty());
    EXPECT_EQ(op.komunikaty.back().tekst, "Nie udało się zapisać pliku ustawień exportu:\r\n" + sciezka() +
                                              "\r\nUstawienia usuwanego podmiotu nie zostały usunięte z pliku. "
                                              "Pozostałe ustawienia w pliku nie zmieniły się.");
    EXPECT_EQ(op.komunikaty.back().flagi, testy::FLAGI_BLEDU_PLIKU);
    katalogRoboczy = poprzedni;
}

}  // namespace
