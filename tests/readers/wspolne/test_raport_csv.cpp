#include "readers/wspolne/raport_csv.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

const std::string ETYKIETA = "Wiersze pominięte (inna liczba pól niż w nagłówku albo brak daty wystawienia): ";

// Raport o kolumnach Nr, Data, Kwota; data wystawienia w kolumnie Data (numer 1 na liście kolumn).
const std::vector<KolumnaCsv> KOLUMNY = {{{"Nr"}, ""}, {{"Data"}, ""}, {{"Kwota"}, ""}};
constexpr std::size_t KOLUMNA_DATY = 1;

struct Wynik {
    std::vector<std::string> numery;  // pierwsze pole wierszy, które są dokumentami
    unsigned pominiete = 0;
    std::vector<std::size_t> wiersze;  // numery pierwszych pominiętych wierszy
    // Pominięte wiersze, jak je dostał czytnik: pierwsze pole i różnica liczby pól.
    std::vector<std::pair<std::string, std::ptrdiff_t>> doCzytnika;
};

Wynik przetworz(std::string tekst, bool polaPrzezLinie = true) {
    testy::SrodowiskoCzytnika srodowisko;
    const ZasadyCsv zasady{.pusteKomorkiNaglowka = true, .polaPrzezLinie = polaPrzezLinie, .brakujacePolaPuste = true};
    std::vector<int> indeksy(KOLUMNY.size(), -1);
    Wynik wynik;
    LicznikiWczytania liczniki;
    // Wiersz o numerze od "X" czytnik odrzuca (jak wiersz z datą nie do odczytania).
    przetworzRaportCsv(
        tekst, KOLUMNY, KOLUMNA_DATY, zasady, false, indeksy, liczniki,
        [&wynik](const PolaWiersza& pola) {
            if (pola.widok(0).starts_with("X")) return false;
            wynik.numery.emplace_back(pola.widok(0));
            return true;
        },
        [&wynik](const PolaWiersza& pola, std::ptrdiff_t roznicaPol) {
            wynik.doCzytnika.emplace_back(pola.widok(0), roznicaPol);
        });
    // Pominięte z podsumowania: jedyny wiersz pod "Ilość wczytanych poprawnie dokumentów: 0", z liczbą i numerami
    // wierszy ("ETYKIETA N (wiersze: a, b, ...)").
    const std::string podsumowanie = podsumowanieWczytanych(ListaDokumentow(), liczniki);
    const std::string bezPominietych = "Ilość wczytanych poprawnie dokumentów: 0";
    if (podsumowanie == bezPominietych) return wynik;
    const std::string przed = bezPominietych + "\r\n\r\n" + ETYKIETA;
    EXPECT_TRUE(podsumowanie.starts_with(przed) && podsumowanie.ends_with(")\r\n")) << podsumowanie;
    std::size_t i = przed.size();
    std::size_t koniec = podsumowanie.find(" (wiersze: ", i);
    wynik.pominiete = static_cast<unsigned>(std::stoul(podsumowanie.substr(i, koniec - i)));
    for (i = koniec + 11; podsumowanie[i] != '.'; i = koniec + 2) {
        koniec = podsumowanie.find_first_of(",)", i);
        wynik.wiersze.push_back(std::stoul(podsumowanie.substr(i, koniec - i)));
        if (podsumowanie[koniec] == ')') break;
    }
    return wynik;
}

// Wiersz danych jest dokumentem tylko z liczbą pól nagłówka i z datą wystawienia; inny liczony z numerem
// wiersza w pliku (nagłówek to wiersz 1), pusty pomijany bez słowa.
TEST(RaportCsv, WierszeNieBedaceDokumentami) {
    struct Przypadek {
        const char* opis;
        std::string tekst;
        std::vector<std::string> numery;
        std::vector<std::size_t> pominiete;
    };
    const std::string nag = "Nr;Data;Kwota\n";
    const Przypadek przypadki[] = {
        {"pełne wiersze, ostatni bez końca linii", nag + "A-1;2024-01-02;10\nA-2;2024-01-03;5", {"A-1", "A-2"}, {}},
        {"separator w nazwie bez cudzysłowu: pole więcej", nag + "A-1;2024-01-02;Alfa; Beta\nA-2;2024-01-03;5\n",
         {"A-2"}, {2}},
        {"separator w polu w cudzysłowie", nag + "A-1;2024-01-02;\"Alfa; Beta\"\n", {"A-1"}, {}},
        // Cudzysłów zamknięty przed tekstem jest zwykłym znakiem: ';' w środku rozdziela pola.
        {"cudzysłów zamknięty przed tekstem: pole więcej",
         nag + "A-1;2024-01-02;\"Alfa; Pawilon 15\" 00-950\nA-2;2024-01-03;5\n", {"A-2"}, {2}},
        {"pole mniej w środku", nag + "A-1;2024-01-02;5\nA-2;15,00\nA-3;2024-01-03;5\n", {"A-1", "A-3"}, {3}},
        {"bez daty wystawienia: suma arkusza", nag + "A-1;2024-01-02;5\nRazem;;5\nRazem; \t;5\n", {"A-1"}, {3, 4}},
        {"puste wiersze bez słowa",
         nag + ";;;;;;;;\n      \n" + std::string(8, '\0') + "\n;; ;\t;;\r\n\"\";\"\";\x1A\nA-1;2024-01-02;5\n",
         {"A-1"}, {}},
        // Krótkie linie to też wiersze pliku; pole przez podział wiersza wiersza nie dzieli.
        {"numery wierszy jak w arkuszu", nag + "\r\nxy\nA-1;;5\n\"A-2\nb\";2024-01-02;5\nA-3;;5\n", {"A-2 b"},
         {4, 6}},
        // Wiersz z polem przez podział wiersza i polem więcej albo mniej jest jednym wierszem: ani się nie
        // rozpada, ani nie łączy z następnym.
        {"pole więcej obok pola przez podział wiersza", "Nr;Data;Adres;Kwota\nA-1;2024;\"x\ny\";5;6\nA-2;2024;z;5\n",
         {"A-2"}, {2}},
        {"pole mniej obok pola przez podział wiersza", "Nr;Data;Adres;Kwota\nA-1;2024;\"x\ny\"\nA-2;2024;z;5\n",
         {"A-2"}, {2}},
        {"puste komórki na końcu nagłówka",
         "Nr;Data;Kwota;;\nA-1;2024;5\nA-2;2024;5;\nA-3;2024;5;;\nA-4;2024;5;;;\nA-5;2024\n", {"A-1", "A-2", "A-3"},
         {5, 6}},
        {"bez kolumny daty nic nie wyklucza", "Nr;Kwota;Inna\nA-10;;\nA-2;5;x\n", {"A-10", "A-2"}, {}},
        // Samo CR kończy wiersz wszędzie (dotąd tylko na końcu pliku: dwa wiersze sklejone w jeden o nadmiarze pól),
        // poza polem w cudzysłowie, gdzie jest tekstem pola; CR LF to jeden koniec.
        {"samo CR między wierszami", nag + "A-1;2024-01-02;5\rA-2;2024-01-03;5\r\nA-3;2024-01-04;5\r",
         {"A-1", "A-2", "A-3"}, {}},
        {"CR w polu w cudzysłowie", nag + "A-1;2024-01-02;\"Alfa\rBeta\"\rA-2;2024-01-03;5", {"A-1", "A-2"}, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Wynik w = przetworz(p.tekst);
        EXPECT_EQ(w.numery, p.numery);
        EXPECT_EQ(w.pominiete, p.pominiete.size());
        EXPECT_EQ(w.wiersze, p.pominiete);
    }
}

// Każdy pominięty wiersz, także odrzucony przez czytnik, wraca do czytnika z różnicą liczby pól względem
// nagłówka (puste komórki na jego końcu wiersz może mieć albo nie); pusty nie wraca.
TEST(RaportCsv, PominieteWierszeWracajaDoCzytnika) {
    const Wynik w = przetworz("Nr;Data;Kwota;;\nA-1;2024;5\nA-2;2024;5;;;;\nA-3;2024\nA-4000\nA-5;;5\nX-6;2024;5;\n"
                              ";;;;\nA-7;2024;5;;\n");
    EXPECT_EQ(w.numery, (std::vector<std::string>{"A-1", "A-7"}));
    EXPECT_EQ(w.wiersze, (std::vector<std::size_t>{3, 4, 5, 6, 7}));
    const std::vector<std::pair<std::string, std::ptrdiff_t>> doCzytnika = {
        {"A-2", 2}, {"A-3", -1}, {"A-4000", -2}, {"A-5", 0}, {"X-6", 0}};
    EXPECT_EQ(w.doCzytnika, doCzytnika);
}

// Bez pól przez podział wiersza (Bolt, FreeNow) numer wiersza to numer linii.
TEST(RaportCsv, NumeryWierszyBezPolPrzezLinie) {
    const Wynik w = przetworz("Nr;Data;Kwota\nA-1;;5\n\nA-2;2024;5\nA-3;;5\n", false);
    EXPECT_EQ(w.numery, std::vector<std::string>{"A-2"});
    EXPECT_EQ(w.wiersze, (std::vector<std::size_t>{2, 5}));
}

// W podsumowaniu pierwszych pięć numerów; dalsze tylko w liczbie.
TEST(RaportCsv, NajwyzejPiecNumerowWierszy) {
    std::string tekst = "Nr;Data;Kwota\n";
    for (int i = 0; i < 8; ++i) tekst += "Razem;;" + std::to_string(i) + "\n";
    const Wynik w = przetworz(tekst);
    EXPECT_TRUE(w.numery.empty());
    EXPECT_EQ(w.pominiete, 8u);
    EXPECT_EQ(w.wiersze, (std::vector<std::size_t>{2, 3, 4, 5, 6}));
}

// Ostatni wiersz bez końca linii: urwany tylko w kształcie, którego nie ma żaden cały wiersz (mniej pól niż nazwane
// komórki nagłówka, ostatnie pole otwiera cudzysłów bez zamknięcia, kwota w ostatnim polu kończy się separatorem
// dziesiętnym, jest samym znakiem albo nawiasem bez zamknięcia). Każdy inny może być cały: wczytany, a podsumowanie
// nazywa dokument (bez numeru: wiersz pliku), kolumnę i wartość. Arytmetyka kwot nie decyduje (cały wiersz różni się
// o 2 grosze, RedCart ma stawki 19-21 %), tekst i puste pole też nie. Z końcem linii wiersz nigdy nie jest urwany.
TEST(RaportCsv, OstatniWierszBezKoncaLinii) {
    enum { NR, NETTO, VAT, BRUTTO, METODA };
    const std::vector<KolumnaCsv> kolumny = {
        {{"Nr"}, ""}, {{"Netto"}, ""}, {{"VAT"}, ""}, {{"Brutto"}, ""}, {{"Metoda płatności"}, ""}};
    const KolumnyKoncaCsv konca{.numer = NR, .kwoty = {NETTO, VAT, BRUTTO}};
    const std::string URWANY = "";
    struct Przypadek {
        const char* opis;
        std::string tekst;
        std::string sprawdz;  // część wiersza podsumowania za "sprawdź: "; URWANY: plik urwany
    };
    const std::string kwoty = "Nr;Netto;VAT;Brutto\nA;1;0;1\n";
    const std::string zMetoda = "Nr;Netto;VAT;Brutto;Metoda płatności\nA;1;0;1;Karta\n";
    const Przypadek przypadki[] = {
        {"cały", kwoty + "B;100,00;8,00;108,00", "B, Brutto = \"108,00\""},
        {"brutto bez zera na końcu", kwoty + "B;100,00;8,00;108,0", "B, Brutto = \"108,0\""},
        {"brutto ucięte w złotych (dotąd odrzucony arytmetyką)", kwoty + "B;209,49;16,76;22", "B, Brutto = \"22\""},
        {"2 grosze różnicy (dotąd odrzucony)", kwoty + "B;18,52;1,48;20,02", "B, Brutto = \"20,02\""},
        {"brutto puste: puste pole na końcu", kwoty + "B;100,00;8,00;", "B, Brutto = \"\""},
        {"ujemne ucięte", kwoty + "B;-100,00;-8,00;-10", "B, Brutto = \"-10\""},
        {"brutto bez groszy", kwoty + "B;100,00;8,00;108,", URWANY},
        {"brutto bez groszy z kropką", kwoty + "B;100.00;8.00;108.", URWANY},
        {"sam znak", kwoty + "B;-100,00;-8,00;-", URWANY},
        {"nawias bez zamknięcia", kwoty + "B;(100,00);(8,00);(108,0", URWANY},
        {"krótszy", kwoty + "B;100,00", URWANY},
        {"krótszy o puste pola", kwoty + "B;100,00;8,00", URWANY},
        {"tekst w ostatnim polu", zMetoda + "B;100,00;8,00;108,00;Got", "B, Metoda płatności = \"Got\""},
        {"tekst pusty", zMetoda + "B;100,00;8,00;108,00;", "B, Metoda płatności = \"\""},
        {"tekst w cudzysłowie", zMetoda + "B;100,00;8,00;108,00;\"Got\"", "B, Metoda płatności = \"Got\""},
        {"cudzysłów bez zamknięcia", zMetoda + "B;100,00;8,00;108,00;\"Got", URWANY},
        {"kwota w otwartym cudzysłowie", kwoty + "B;100,00;8,00;\"108,00", URWANY},
        {"cudzysłów w środku ostatniego pola", zMetoda + "B;100,00;8,00;108,00;Karta \"X",
         "B, Metoda płatności = \"Karta X\""},
        {"bez numeru", kwoty + ";100,00;8,00;108,00", "wiersz 3, Brutto = \"108,00\""},
        {"same separatory", kwoty + ";;", "wiersz 3, VAT = \"\""},
        {"dłuższy", kwoty + "B;1;0;1;6", "B, \"6\""},
        {"bez pustych komórek nagłówka", "Nr;Netto;VAT;Brutto;;\nB;1;0;1", "B, Brutto = \"1\""},
        {"krótszy od nazwanych komórek", "Nr;Netto;VAT;Brutto;;\nB;1;0", URWANY},
        // Raport bez kolumny VAT (RedCart): faktura dla konsumenta z UE w stawce 19 % (dotąd odrzucana).
        {"bez kolumny VAT, stawka 19 %", "Nr;Netto;Brutto\nA;1;1\nB;100,00;119,00", "B, Brutto = \"119,00\""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const WierszeRaportuCsv w = policzWierszeRaportuCsv(p.tekst, ZasadyCsv{}, false, true, kolumny, konca);
        EXPECT_EQ(w.ostatniUrwany, p.sprawdz == URWANY);
        ASSERT_EQ(w.liniaBezKonca.has_value(), p.sprawdz != URWANY);
        if (w.liniaBezKonca) {
            EXPECT_EQ(wierszLiniiBezKonca(*w.liniaBezKonca),
                      "Plik kończy się bez znaku końca wiersza; jeśli został ucięty, sprawdź: " + p.sprawdz);
        }
        const WierszeRaportuCsv zKoncem =
            policzWierszeRaportuCsv(p.tekst + "\n", ZasadyCsv{}, false, false, kolumny, konca);
        EXPECT_FALSE(zKoncem.ostatniUrwany);
        EXPECT_FALSE(zKoncem.liniaBezKonca);
    }
}

// Sam nagłówek bez końca linii: urwany, gdy brak w nim kolumny z oknem braku (eksport ma ją zawsze); brak
// kolumny bez okna i nagłówek z końcem linii urwane nie są (raport bez wierszy).
TEST(RaportCsv, SamNaglowekBezKoncaLinii) {
    const std::vector<KolumnaCsv> kolumny = {{{"Nr"}, "Brak kolumny: numer"}, {{"Kwota"}, "Brak kolumny: kwota"},
                                             {{"Uwagi"}, ""}};
    const std::pair<const char*, bool> przypadki[] = {
        {"Nr;Kwota;Uwagi", false},
        {"Nr;Kwota", false},
        {"Nr;Kwo", true},
        {"Nr;Kwota;Uwagi;", false},
    };
    for (const auto& [tekst, urwany] : przypadki) {
        EXPECT_EQ(policzWierszeRaportuCsv(tekst, ZasadyCsv{}, false, true, kolumny).ostatniUrwany, urwany) << tekst;
        EXPECT_FALSE(policzWierszeRaportuCsv(std::string(tekst) + "\n", ZasadyCsv{}, false, false, kolumny).ostatniUrwany)
            << tekst;
    }
}

}  // namespace
