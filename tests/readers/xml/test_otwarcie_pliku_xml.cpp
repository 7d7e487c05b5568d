#include "readers/xml/otwarcie_pliku_xml.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "readers/wspolne/plik_wejsciowy.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

void bezSrednikow(std::string& tekst) { std::erase(tekst, ';'); }

constexpr OpisPlikuXml OPIS_BEZ_CZYSZCZENIA = {
    .sekcjeCdata = SekcjeCdata::jakoTekst,
    .znaczniki = {"<A>", "<B>", "<C"},
    .tekstBledu = "Plik ma nieprawidłową strukturę!",
    .tytulBledu = "Błąd 211",
};

enum class Czyszczenie { brak, przedTestem, przyjetego };

OpisPlikuXml zCzyszczeniem(Czyszczenie czyszczenie, bool znacznikiWSurowym) {
    OpisPlikuXml opis = OPIS_BEZ_CZYSZCZENIA;
    if (czyszczenie == Czyszczenie::przedTestem) opis.oczysc = bezSrednikow;
    if (czyszczenie == Czyszczenie::przyjetego) opis.oczyscPrzyjety = bezSrednikow;
    opis.znacznikiWSurowymTekscie = znacznikiWSurowym;
    return opis;
}

// Kolejność kroków przygotowania pliku: czyszczenie czytnika przed testem znaczników (znacznik złożony dopiero
// przez czyszczenie się liczy, bez czyszczenia nie), plik bez znaczników ma okno błędu struktury także wtedy,
// gdy jest urwany, a urwany ze znacznikami okno pliku niekompletnego. Znaczniki w surowym tekście: szukane
// przed przygotowaniem i czyszczeniem (znacznik w komentarzu się liczy, złożony przez czyszczenie nie).
// Czyszczenie przyjętego pliku dopiero po wszystkich testach.
TEST(OtwarciePlikuXml, CzyszczenieZnacznikiIPlikUrwanyWTejKolejnosci) {
    enum class Okno { brak, struktura, urwany };
    struct Przypadek {
        const char* opis;
        Czyszczenie czyszczenie;
        bool znacznikiWSurowym;
        std::string tekst;
        Okno okno;
        std::string poPrzygotowaniu;  // przy oknie brak
    };
    const Czyszczenie bez = Czyszczenie::brak, przed = Czyszczenie::przedTestem, po = Czyszczenie::przyjetego;
    const Przypadek przypadki[] = {
        {"cały ze znacznikami", bez, false, "<r><A>1</A><B>2</B><C/></r>", Okno::brak, "<r><A>1</A><B>2</B><C/></r>"},
        {"czyszczenie przed testem", przed, false, "<r><A>;1</A><;B>2</B><C/></r>", Okno::brak,
         "<r><A>1</A><B>2</B><C/></r>"},
        {"bez czyszczenia", bez, false, "<r><A>;1</A><;B>2</B><C/></r>", Okno::struktura, ""},
        {"brak znacznika", przed, false, "<r><A>1</A><B>2</B><c/></r>", Okno::struktura, ""},
        {"urwany bez znacznika", przed, false, "<r><A>1</A><B>2</B>", Okno::struktura, ""},
        {"urwany ze znacznikami", przed, false, "<r><A>1</A><B>2</B><C/>", Okno::urwany, ""},
        {"znacznik w komentarzu się nie liczy", bez, false, "<r><!-- <A> --><B>2</B><C/></r>", Okno::struktura, ""},
        {"czyszczenie przyjętego po teście", po, false, "<r><A>;1</A><;B>2</B><C/></r>", Okno::struktura, ""},
        {"czyszczenie przyjętego", po, false, "<r><A>;1</A><B>2</B><C/></r>", Okno::brak,
         "<r><A>1</A><B>2</B><C/></r>"},
        {"w surowym znacznik w komentarzu się liczy", bez, true, "<r><!-- <A> --><B>2</B><C/></r>", Okno::brak,
         "<r><B>2</B><C/></r>"},
        {"w surowym przed czyszczeniem", przed, true, "<r><A>;1</A><;B>2</B><C/></r>", Okno::struktura, ""},
        {"w surowym urwany bez znacznika", bez, true, "<r><A>1</A><B>2</B>", Okno::struktura, ""},
        {"w surowym urwany ze znacznikami", przed, true, "<r><A>1</A><B>2</B><C/>", Okno::urwany, ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika s;
        std::string tekst = p.tekst;
        const OpisPlikuXml opis = zCzyszczeniem(p.czyszczenie, p.znacznikiWSurowym);
        EXPECT_EQ(przygotujPlikXml(opis, tekst, s.wczytanie.liczniki), p.okno == Okno::brak);
        if (p.okno == Okno::brak) {
            EXPECT_TRUE(s.op.komunikaty.empty());
            EXPECT_EQ(tekst, p.poPrzygotowaniu);
            continue;
        }
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        if (p.okno == Okno::urwany)
            testy::sprawdzOknoUrwanego(s.op.komunikaty[0], "Błąd 211");
        else
            testy::sprawdzKomunikat(s.op.komunikaty[0], "Plik ma nieprawidłową strukturę!", "Błąd 211",
                                    testy::BLAD_ZADANIOWY);
    }
}

// Wyjątek w przygotowaniu pliku czytnika XML (tu z czyszczenia przyjętego pliku, gdy test znaczników uznał go
// już za wczytany): brak pamięci wychodzi do polecenia wczytania z tekstem już zwolnionym, inny daje okno
// nieudanego odczytu i plik niewczytany. Kursor czekania tylko na czas wczytania.
TEST(OtwarciePlikuXml, WyjatekWPrzygotowaniuPliku) {
    struct Przypadek {
        const char* opis;
        void (*oczyscPrzyjety)(std::string&);
        bool brakPamieci;
    };
    const Przypadek przypadki[] = {
        {"brak pamięci", [](std::string&) { throw std::bad_alloc(); }, true},
        {"inny wyjątek", [](std::string&) { throw std::runtime_error("inny"); }, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika s;
        s.op.wybierzPlik(s.plik("a.xml", "<r><A>1</A><B>2</B><C/></r>"));
        OpisPlikuXml opis = OPIS_BEZ_CZYSZCZENIA;
        opis.oczyscPrzyjety = p.oczyscPrzyjety;
        std::string tekst = "przed";
        OtwarciePliku wynik = OtwarciePliku::anulowano;
        bool wyszedlBrakPamieci = false;
        try {
            wynik = otworzPlikXml(s.wczytanie, opis, tekst);
        } catch (const std::bad_alloc&) {
            wyszedlBrakPamieci = true;
        }
        EXPECT_EQ(wyszedlBrakPamieci, p.brakPamieci);
        EXPECT_EQ(s.wczytanie.sciezka, s.katalog.sciezka("a.xml"));
        EXPECT_EQ(tekst, "");
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
        if (p.brakPamieci) {
            EXPECT_TRUE(s.op.komunikaty.empty());
            continue;
        }
        EXPECT_EQ(wynik, OtwarciePliku::odrzucono);
        ASSERT_EQ(s.op.komunikaty.size(), 1u);
        testy::sprawdzKomunikat(s.op.komunikaty[0], "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje",
                                "UWAGA!", testy::BLAD_ZADANIOWY);
        EXPECT_EQ(s.op.komunikaty[0].wlasciciel, nullptr);
    }
}

}  // namespace
