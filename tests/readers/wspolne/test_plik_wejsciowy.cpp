/*
 * Tests the shared input-file helpers of the readers through SrodowiskoCzytnika, whose op records
 * file dialogs and message boxes instead of showing them. The tests cover NUL-separated filter
 * strings, choosing or cancelling a file, reading a whole file with CRLF folded to LF, checking
 * required markers, and the full read flow with a preparation callback. For that flow, each case
 * checks the result, the stored path, the text, the cursor and the error window. Each case builds
 * its own environment, so the recorded dialogs and messages start empty.
 */
#include "readers/wspolne/plik_wejsciowy.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "tests/readers/srodowisko_czytnika.h"

namespace {

// Every error window expected in this file carries exactly this flag combination, compared as a
// whole value.
constexpr unsigned BLAD_ZADANIOWY = 0x00000010 | 0x00002000;  // MB_ICONERROR | MB_TASKMODAL

// The length is given explicitly because a string built from a char pointer would stop at the
// first NUL: "csv (*.csv)" is 11 bytes, plus NUL, plus 5 for "*.csv", plus NUL, which gives 18.
TEST(PlikWejsciowy, FiltrOknaToParyZakonczoneZnakiemNul) {
    EXPECT_EQ(filtrCsv(), std::string("csv (*.csv)\0*.csv\0", 18));
    // Pairs are concatenated with no extra terminator: 18 bytes for the ini pair plus 15+1+3+1 for
    // the second pair gives 38.
    EXPECT_EQ(filtrOkna({{"ini (*.ini)", "*.ini"}, {"All Files (*.*)", "*.*"}}),
              std::string("ini (*.ini)\0*.ini\0All Files (*.*)\0*.*\0", 38));
}

// A cancelled choice returns false and leaves the previous path in place, and it is still recorded
// as a dialog, which is why two selections are expected after the second call.
TEST(PlikWejsciowy, WyborPlikuIAnulowanie) {
    testy::SrodowiskoCzytnika srodowisko;
    Wczytanie& wczytanie = srodowisko.wczytanie;
    wczytanie.sciezka = "poprzednia";
    srodowisko.op.anulujWyborPliku();
    EXPECT_FALSE(wybierzPlikWejsciowy(wczytanie, filtrCsv(), "csv"));
    EXPECT_EQ(wczytanie.sciezka, "poprzednia");

    const std::string sciezka = srodowisko.plik("a.csv", "x");
    srodowisko.op.wybierzPlik(sciezka);
    EXPECT_TRUE(wybierzPlikWejsciowy(wczytanie, filtrCsv(), "csv"));
    EXPECT_EQ(wczytanie.sciezka, sciezka);
    ASSERT_EQ(srodowisko.op.wyboryPlikow.size(), 2u);
    EXPECT_EQ(srodowisko.op.wyboryPlikow[1].wlasciciel, nullptr);
    EXPECT_EQ(srodowisko.op.wyboryPlikow[1].domyslneRozszerzenie, "csv");
    EXPECT_TRUE(srodowisko.op.komunikaty.empty());
}

// Only CR LF pairs collapse; a lone CR and an embedded NUL survive. The 10 input bytes lose one
// byte per CR LF pair, leaving 8.
TEST(PlikWejsciowy, CalyPlikZCrLfJakoLfIBladOtwarcia) {
    testy::SrodowiskoCzytnika srodowisko;
    const std::string sciezka = srodowisko.plik("a.txt", std::string("a\r\nb\rc\r\n\0z", 10));
    std::string tekst;
    ASSERT_TRUE(wczytajCalyPlik(sciezka, tekst, "nieużywany"));
    EXPECT_EQ(tekst, std::string("a\nb\rc\n\0z", 8));
    EXPECT_TRUE(srodowisko.op.komunikaty.empty());

    // The message argument is shown only on failure, and the output text is cleared even though it
    // held the previous content.
    EXPECT_FALSE(wczytajCalyPlik(srodowisko.katalog.sciezka("brak.csv"), tekst,
                                 "Plik NIE został wczytany.\r\nNazwa pliku może zawierać nietypowe znaki, plik może "
                                 "być uszkodony lub nie istnieje"));
    EXPECT_EQ(tekst, "");
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    const auto& k = srodowisko.op.komunikaty[0];
    EXPECT_EQ(k.wlasciciel, nullptr);
    EXPECT_EQ(k.tytul, "UWAGA!");
    EXPECT_EQ(k.tekst,
              "Plik NIE został wczytany.\r\nNazwa pliku może zawierać nietypowe znaki, plik może być uszkodony lub "
              "nie istnieje");
    EXPECT_EQ(k.flagi, BLAD_ZADANIOWY);
}

// Marker matching is case-sensitive: "kierowca" does not satisfy "Kierowca", so the window uses
// the given text and title.
TEST(PlikWejsciowy, ZnacznikiAlboOknoBleduStruktury) {
    testy::SrodowiskoCzytnika srodowisko;
    EXPECT_TRUE(sprawdzZnaczniki("xx Kierowca yy Data", {"Kierowca", "Data"}, "t", "Błąd 1"));
    EXPECT_TRUE(srodowisko.op.komunikaty.empty());

    EXPECT_FALSE(sprawdzZnaczniki("xx kierowca yy Data", {"Kierowca", "Data"}, "Plik ma nieprawidłową strukturę!",
                                  "Błąd 243"));
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    EXPECT_EQ(srodowisko.op.komunikaty[0].tekst, "Plik ma nieprawidłową strukturę!");
    EXPECT_EQ(srodowisko.op.komunikaty[0].tytul, "Błąd 243");
    EXPECT_EQ(srodowisko.op.komunikaty[0].flagi, BLAD_ZADANIOWY);
    EXPECT_EQ(srodowisko.op.komunikaty[0].wlasciciel, nullptr);
}

// Przebieg wczytajPlik: co zwraca, jaka ścieżka zostaje w wczytaniu, co w tekście, jakie okno widać. Brak pamięci wychodzi
// wyjątkiem (okno to sprawa polecenia wczytania), inny wyjątek daje okno nieudanego odczytu i odrzucono.
TEST(PlikWejsciowy, PrzebiegWczytaniaPlikuCzytnika) {
    enum class Przygotowanie { zgoda, odmowa, brakPamieci, innyWyjatek };
    // Sentinel left in wynik only when bad_alloc escapes before the assignment at the call, so it
    // distinguishes an escaped exception from any enum result.
    constexpr int WYSZEDL_BRAK_PAMIECI = -1;
    constexpr int WCZYTANO = static_cast<int>(OtwarciePliku::otwarto);
    constexpr int ODRZUCONO = static_cast<int>(OtwarciePliku::odrzucono);
    constexpr int ANULOWANO = static_cast<int>(OtwarciePliku::anulowano);
    struct Przypadek {
        std::string opis;
        bool wybrany;
        bool istnieje;
        Przygotowanie przygotowanie;
        int wynik;
        bool sciezkaWczytania;
        bool przygotowywany;
        std::string tekst;
        bool oknoBledu;
    };
    const Przypadek przypadki[] = {
        {"anulowanie", false, true, Przygotowanie::zgoda, ANULOWANO, false, false, "przed", false},
        {"brak pliku", true, false, Przygotowanie::zgoda, ODRZUCONO, true, false, "", true},
        {"przygotowany", true, true, Przygotowanie::zgoda, WCZYTANO, true, true, "a\nb!", false},
        {"odmowa przygotowania", true, true, Przygotowanie::odmowa, ODRZUCONO, true, true, "a\nb!", false},
        {"brak pamięci", true, true, Przygotowanie::brakPamieci, WYSZEDL_BRAK_PAMIECI, true, true, "", false},
        {"inny wyjątek", true, true, Przygotowanie::innyWyjatek, ODRZUCONO, true, true, "", true},
    };
    for (const auto& p : przypadki) {
        testy::SrodowiskoCzytnika srodowisko;
        // The cursor is reset here so the check after the call proves the flow restores the arrow
        // itself.
        platforma::ustawKursor(platforma::Kursor::strzalka);  // niezależnie od poprzednich testów
        const std::string sciezka =
            p.istnieje ? srodowisko.plik("a.txt", "a\r\nb") : srodowisko.katalog.sciezka("brak.txt");
        if (p.wybrany)
            srodowisko.op.wybierzPlik(sciezka);
        else
            srodowisko.op.anulujWyborPliku();
        std::string tekst = "przed";
        bool przygotowywany = false;
        int wynik = WYSZEDL_BRAK_PAMIECI;
        try {
            wynik = static_cast<int>(wczytajPlikCzytnika(srodowisko.wczytanie, filtrCsv(), "csv", "Nie ma pliku",
                                                         tekst, [&](std::string& t) {
                przygotowywany = true;
                EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::czekanie) << p.opis;
                t += '!';
                if (p.przygotowanie == Przygotowanie::brakPamieci) throw std::bad_alloc();
                if (p.przygotowanie == Przygotowanie::innyWyjatek) throw std::runtime_error("inny");
                return p.przygotowanie == Przygotowanie::zgoda;
            }));
        } catch (const std::bad_alloc&) {
        }
        EXPECT_EQ(wynik, p.wynik) << p.opis;
        // The path is stored whenever a file was picked, even if it does not exist; only
        // cancellation leaves it empty.
        EXPECT_EQ(srodowisko.wczytanie.sciezka, p.sciezkaWczytania ? sciezka : "") << p.opis;
        EXPECT_EQ(przygotowywany, p.przygotowywany) << p.opis;
        EXPECT_EQ(tekst, p.tekst) << p.opis;
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka) << p.opis;
        ASSERT_EQ(srodowisko.op.komunikaty.size(), p.oknoBledu ? 1u : 0u) << p.opis;
        if (p.oknoBledu) {
            EXPECT_EQ(srodowisko.op.komunikaty[0].tekst, "Nie ma pliku") << p.opis;
            EXPECT_EQ(srodowisko.op.komunikaty[0].tytul, "UWAGA!") << p.opis;
            EXPECT_EQ(srodowisko.op.komunikaty[0].flagi, BLAD_ZADANIOWY) << p.opis;
            EXPECT_EQ(srodowisko.op.komunikaty[0].wlasciciel, nullptr) << p.opis;
        }
    }
}

// Plik wybrany już przez polecenie wczytania (KS-Apteka): bez okna wyboru, ścieżka z wczytania, reszta jak
// w przebiegu wczytajPlikCzytnika.
TEST(PlikWejsciowy, WybranyPlikBezOknaWyboru) {
    // The path is preset, so no selection dialog is scripted; the function must read from
    // wczytanie.sciezka directly.
    testy::SrodowiskoCzytnika srodowisko;
    srodowisko.wczytanie.sciezka = srodowisko.plik("a.xml", "a\r\nb");
    std::string tekst;
    EXPECT_EQ(wczytajWybranyPlik(srodowisko.wczytanie, "Nie ma pliku", tekst,
                                 [](std::string& t) {
                                     EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::czekanie);
                                     t += '!';
                                     return true;
                                 }),
              OtwarciePliku::otwarto);
    EXPECT_EQ(tekst, "a\nb!");
    EXPECT_TRUE(srodowisko.op.komunikaty.empty());

    // A throwing preparation yields odrzucono, clears the text produced by the first call,
    // restores the cursor and shows the caller's message as the only window.
    EXPECT_EQ(wczytajWybranyPlik(srodowisko.wczytanie, "Nie ma pliku", tekst,
                                 [](std::string&) -> bool { throw std::runtime_error("inny"); }),
              OtwarciePliku::odrzucono);
    EXPECT_EQ(tekst, "");
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    // This confirms no dialog was opened by either call.
    EXPECT_TRUE(srodowisko.op.wyboryPlikow.empty());
    ASSERT_EQ(srodowisko.op.komunikaty.size(), 1u);
    EXPECT_EQ(srodowisko.op.komunikaty[0].tekst, "Nie ma pliku");
    EXPECT_EQ(srodowisko.op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(srodowisko.op.komunikaty[0].flagi, BLAD_ZADANIOWY);
    EXPECT_EQ(srodowisko.op.komunikaty[0].wlasciciel, nullptr);
}

}  // namespace
