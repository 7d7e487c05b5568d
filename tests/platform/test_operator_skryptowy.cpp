/*
 * Tests the scripted operator: while an OperatorSkryptowy object exists, message boxes, file-open
 * dialogs and the clock go through it, so each test queues answers first, then calls the platform
 * functions and reads back the logs on the object. The path helpers and the in-memory controls are
 * checked too.
 */
#include <gtest/gtest.h>

#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/platforma.h"
#include "tests/wspolne/katalog_tymczasowy.h"

namespace {

using namespace platforma;

TEST(OperatorSkryptowy, DziennikKomunikatowIKolejkaOdpowiedzi) {
    OperatorSkryptowy op;
    KontrolkaPamieci wlasciciel;
    op.odpowiedz(ODP_NIE);
    // The queued ODP_NIE is used up by this first message; the combined flags are logged as 0x2034
    // (yes/no, warning icon, task modal).
    EXPECT_EQ(pokazKomunikat(wlasciciel.uchwyt(), "Czy usun\xB9\xE6?", "UWAGA!",
                             KOM_TAK_NIE | KOM_IKONA_OSTRZEZENIE | KOM_MODALNY_ZADANIA),
              ODP_NIE);
    // Bez zaplanowanej odpowiedzi: pierwszy przycisk zestawu.
    EXPECT_EQ(pokazKomunikat(nullptr, "Gotowe", "", KOM_OK), ODP_OK);
    // With no queued answer, the yes/no set returns its first button, TAK.
    EXPECT_EQ(pokazKomunikat(nullptr, "Dalej?", "", KOM_TAK_NIE), ODP_TAK);

    // Every call is logged, answered from the queue or not, with owner, text, title, flags and the
    // answer returned.
    ASSERT_EQ(op.komunikaty.size(), 3u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, wlasciciel.uchwyt());
    EXPECT_EQ(op.komunikaty[0].tekst, "Czy usun\xB9\xE6?");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2034u);
    EXPECT_EQ(op.komunikaty[0].odpowiedz, ODP_NIE);
    EXPECT_EQ(op.komunikaty[1].wlasciciel, nullptr);
    EXPECT_EQ(op.komunikaty[2].odpowiedz, ODP_TAK);
}

TEST(OperatorSkryptowy, WyborPlikuZmieniaBiezacyKatalogAAnulowanieNie) {
    testy::KatalogTymczasowy katalog;
    const std::string poprzedni = biezacyKatalog();
    OperatorSkryptowy op;
    const std::string sciezka = katalog.sciezka("rejestr.csv");
    // Choices are used in queue order: this path answers the first dialog, the cancel answers the
    // second.
    op.wybierzPlik(sciezka);
    op.anulujWyborPliku();

    std::string wybrana;
    // The filter holds embedded NULs, so it is built with an explicit length of 16; a plain
    // literal would end at the first NUL.
    ASSERT_TRUE(wybierzPlikDoOtwarcia(nullptr, std::string("Pliki CSV\0*.csv\0", 16), "csv", wybrana));
    EXPECT_EQ(wybrana, sciezka);
    // A successful choice also moves the current directory to the folder of the chosen file.
    EXPECT_EQ(biezacyKatalog(), katalog.folder());

    // Restored first, so the next check shows that cancelling leaves the current directory
    // unchanged.
    ustawBiezacyKatalog(poprzedni);
    wybrana = "bez zmian";
    EXPECT_FALSE(wybierzPlikDoOtwarcia(nullptr, "", "", wybrana));
    EXPECT_EQ(wybrana, "bez zmian");
    EXPECT_EQ(biezacyKatalog(), poprzedni);
    // Pusta kolejka: jak anulowanie.
    EXPECT_FALSE(wybierzPlikDoOtwarcia(nullptr, "", "", wybrana));

    // Three dialogs are logged, including the one shown with an empty queue.
    ASSERT_EQ(op.wyboryPlikow.size(), 3u);
    EXPECT_EQ(op.wyboryPlikow[0].filtr, std::string("Pliki CSV\0*.csv\0", 16));
    EXPECT_EQ(op.wyboryPlikow[0].domyslneRozszerzenie, "csv");
}

TEST(OperatorSkryptowy, UstalonyZegarNiezaleznyOdStrefy) {
    OperatorSkryptowy op;
    // The fields map to std::tm as usual: 2024 gives tm_year 124, month 4 gives tm_mon 3, and
    // tm_yday 105 = 31+29+31+14 in a leap year. teraz() reads the same fields as UTC.
    op.ustawCzas(2024, 4, 15, 10, 30, 5);
    const std::tm t = czasLokalny();
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 3);
    EXPECT_EQ(t.tm_mday, 15);
    EXPECT_EQ(t.tm_hour, 10);
    EXPECT_EQ(t.tm_wday, 1);  // poniedziałek
    EXPECT_EQ(t.tm_yday, 105);
    EXPECT_EQ(teraz(), static_cast<std::time_t>(1713177005));
}

TEST(Sciezki, FolderSciezkiISciezkaSystemowa) {
    struct Przypadek {
        const char* sciezka;
        const char* folder;
    };
    const Przypadek przypadki[] = {
        {"C:\\dane\\plik.xml", "C:\\dane"}, {"C:\\plik.xml", "C:\\"}, {"/tmp/a/b.csv", "/tmp/a"},
        {"/b.csv", "/"},                    {"plik.csv", "."},      {"d:/x\\y/z.txt", "d:/x\\y"},
    };
    // Drive roots keep their backslash, a bare name gives ".", and either separator ends the
    // folder part.
    for (const auto& p : przypadki) EXPECT_EQ(folderSciezki(p.sciezka), p.folder) << p.sciezka;
    // Windows-1250 "Łódź\plik" na ścieżkę UTF-8 z ukośnikami.
    EXPECT_EQ(sciezkaSystemowa("\xA3\xF3\x64\x9F\\plik"), "\xC5\x81\xC3\xB3\x64\xC5\xBA/plik");
}

// Lists start with no selection (-1); an item index past the end or a control that is not a list
// gives -1 as the length.
TEST(Kontrolki, TekstZaznaczenieIListaWPamieci) {
    KontrolkaPamieci pole, pole2, lista;
    lista.lista = true;
    ustawTekstOkna(pole.uchwyt(), "abc");
    EXPECT_EQ(pobierzTekstOkna(pole.uchwyt()), "abc");
    ustawZaznaczenie(pole2.uchwyt(), true);
    EXPECT_TRUE(czyZaznaczona(pole2.uchwyt()));
    EXPECT_EQ(wybranyElementListy(lista.uchwyt()), -1);
    EXPECT_EQ(dodajElementListy(lista.uchwyt(), "E10"), 0);
    EXPECT_EQ(dodajElementListy(lista.uchwyt(), "E01"), 1);
    wybierzElementListy(lista.uchwyt(), 1);
    EXPECT_EQ(wybranyElementListy(lista.uchwyt()), 1);
    EXPECT_EQ(pobierzTekstOkna(lista.uchwyt()), "E01");
    EXPECT_EQ(dlugoscElementuListy(lista.uchwyt(), 0), 3);
    EXPECT_EQ(dlugoscElementuListy(lista.uchwyt(), 2), -1);
    EXPECT_EQ(dlugoscElementuListy(pole.uchwyt(), 0), -1);
}

}  // namespace
