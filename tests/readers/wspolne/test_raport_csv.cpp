#include "readers/wspolne/raport_csv.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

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
    // Wiersz o numerze od "X" czytnik odrzuca (jak wiersz z datą nie do odczytania).
    przetworzRaportCsv(
        tekst, KOLUMNY, KOLUMNA_DATY, zasady, false, indeksy,
        [&wynik](const PolaWiersza& pola) {
            if (pola.widok(0).starts_with("X")) return false;
            wynik.numery.emplace_back(pola.widok(0));
            return true;
        },
        [&wynik](const PolaWiersza& pola, std::ptrdiff_t roznicaPol) {
            wynik.doCzytnika.emplace_back(pola.widok(0), roznicaPol);
        });
    PominieteDokumenty pominiete;
    zamienPominieteDokumenty(pominiete);
    EXPECT_LE(pominiete.powody.size(), 1u);
    if (!pominiete.powody.empty()) {
        EXPECT_EQ(pominiete.powody[0].etykieta, ETYKIETA);
        wynik.pominiete = pominiete.powody[0].liczba;
        wynik.wiersze = pominiete.powody[0].wiersze;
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

// Urwany jest tylko ostatni wiersz bez końca linii o mniej polach niż nagłówek (bez pustych komórek na jego
// końcu); wiersz pusty (także same separatory) i wiersz z nadmiarem pól urwane nie są.
TEST(RaportCsv, OstatniWierszUrwany) {
    struct Przypadek {
        const char* opis;
        std::string tekst;
        bool urwany;
    };
    const Przypadek przypadki[] = {
        {"pełny", "Nr;Data;Kwota\nA-1;2024;5", false},
        {"krótszy", "Nr;Data;Kwota\nA-1;2024", true},
        {"same separatory", "Nr;Data;Kwota\nA-1;2024;5\n;;", false},
        {"odstępy i Ctrl-Z", "Nr;Data;Kwota\nA-1;2024;5\n \x1A", false},
        {"dłuższy", "Nr;Data;Kwota\nA-1;2024;5;6", false},
        {"bez pustych komórek nagłówka", "Nr;Data;Kwota;;\nA-1;2024;5", false},
        {"krótszy od nazwanych komórek", "Nr;Data;Kwota;;\nA-1;2024", true},
    };
    for (const Przypadek& p : przypadki) {
        const WierszeRaportuCsv w = policzWierszeRaportuCsv(p.tekst, ZasadyCsv{.polaPrzezLinie = true}, false, true);
        EXPECT_EQ(w.ostatniUrwany, p.urwany) << p.opis;
        EXPECT_EQ(policzWierszeRaportuCsv(p.tekst + "\n", ZasadyCsv{}, false, false).ostatniUrwany, false) << p.opis;
    }
}

// Ostatni wiersz bez końca linii z pełną liczbą pól: urwany, gdy ostatnie pole (tylko ono może być ucięte) to
// kwota, a kwoty wiersza nie są takie, jak w każdym całym wierszu. Cięcie, które nie zmienia kwoty ("108,0"), i
// tekst w ostatnim polu plik przepuszczają; z końcem linii wiersz nigdy nie jest urwany.
TEST(RaportCsv, OstatniWierszOsadzanyPoKwotach) {
    enum { NR, NETTO, VAT, BRUTTO, CENA };
    const std::vector<KolumnaCsv> kolumny = {
        {{"Nr"}, ""}, {{"Netto"}, ""}, {{"VAT"}, ""}, {{"Brutto"}, ""}, {{"Cena"}, ""}};
    const std::vector<KwotyWierszaCsv> zVat = {{NETTO, VAT, BRUTTO}};
    const std::vector<KwotyWierszaCsv> bezVat = {{NETTO, BRAK_KOLUMNY_CSV, BRUTTO, CENA}};
    struct Przypadek {
        const char* opis;
        std::string tekst;
        const std::vector<KwotyWierszaCsv>& kwoty;
        bool urwany;
    };
    const std::string zKolumnaVat = "Nr;Netto;VAT;Brutto\nA;1;0;1\n";
    const std::string bezKolumnyVat = "Nr;Cena;Netto;Brutto\nA;1;1;1\n";
    const Przypadek przypadki[] = {
        {"cały", zKolumnaVat + "B;100,00;8,00;108,00", zVat, false},
        {"brutto bez zera na końcu", zKolumnaVat + "B;100,00;8,00;108,0", zVat, false},
        {"brutto bez groszy", zKolumnaVat + "B;100,00;8,00;108,", zVat, false},
        {"brutto ucięte w złotych", zKolumnaVat + "B;209,49;16,76;22", zVat, true},
        {"brutto ucięte w groszach", zKolumnaVat + "B;209,49;16,76;226,2", zVat, true},
        {"brutto puste", zKolumnaVat + "B;100,00;8,00;", zVat, true},
        {"brutto w nawiasie bez zamknięcia", zKolumnaVat + "B;(100,00);(8,00);(108,0", zVat, true},
        {"grosz różnicy z zaokrągleń", zKolumnaVat + "B;18,52;1,48;20,01", zVat, false},
        {"zera, brutto puste", zKolumnaVat + "B;0,00;0,00;", zVat, false},
        {"ujemne", zKolumnaVat + "B;-100,00;-8,00;-108,00", zVat, false},
        {"ujemne ucięte", zKolumnaVat + "B;-100,00;-8,00;-10", zVat, true},
        {"netto nieczytelne (okno czytnika)", zKolumnaVat + "B;abc;8,00;10", zVat, false},
        {"VAT ostatni, ucięty", "Nr;Netto;Brutto;VAT\nA;1;1;0\nB;100,00;108,00;", zVat, true},
        {"VAT ostatni, pusty przy netto = brutto", "Nr;Netto;Brutto;VAT\nA;1;1;0\nB;100,00;100,00;", zVat, false},
        {"tekst w ostatnim polu", "Nr;Netto;VAT;Brutto;Metoda\nA;1;0;1;K\nB;100,00;8,00;108,00;Kar", zVat, false},
        {"bez kolumny VAT w nagłówku, brutto puste", "Nr;Netto;Brutto\nA;1;1\nB;100,00;", zVat, true},
        {"bez kolumny VAT w nagłówku, brutto niesprawdzalne", "Nr;Netto;Brutto\nA;1;1\nB;100,00;10", zVat, false},
        {"stawka 23 %", bezKolumnyVat + "B;100,00;100,00;123,00", bezVat, false},
        {"stawka 23 % bez zera na końcu", bezKolumnyVat + "B;100,00;100,00;123,0", bezVat, false},
        {"stawka 23 %, brutto ucięte", bezKolumnyVat + "B;130,20;260,40;32", bezVat, true},
        {"stawka 23 %, brutto ucięte w groszach", bezKolumnyVat + "B;130,20;260,40;320,2", bezVat, true},
        {"stawka 8 %", bezKolumnyVat + "B;10,00;10,00;10,80", bezVat, false},
        {"bez VAT", bezKolumnyVat + "B;10,00;10,00;10,00", bezVat, false},
        {"groszowa pozycja", bezKolumnyVat + "B;0,04;0,04;0,05", bezVat, false},
        {"groszowa pozycja ucięta", bezKolumnyVat + "B;0,50;0,50;0,6", bezVat, true},
        {"brutto pustej pozycji", bezKolumnyVat + "B;10,00;10,00;", bezVat, true},
        // Cena brutto sztuki zaokrąglona do grosza (0,41), razy dziesięć sztuk: 4,10 zamiast 4,06 z netto.
        {"cena brutto sztuki razy ilość", bezKolumnyVat + "B;0,33;3,30;4,10", bezVat, false},
        {"ujemna pozycja", bezKolumnyVat + "B;100,00;-100,00;-123,00", bezVat, false},
    };
    for (const Przypadek& p : przypadki) {
        const WierszeRaportuCsv w = policzWierszeRaportuCsv(p.tekst, ZasadyCsv{}, false, true, kolumny, p.kwoty);
        EXPECT_EQ(w.ostatniUrwany, p.urwany) << p.opis;
        EXPECT_FALSE(policzWierszeRaportuCsv(p.tekst + "\n", ZasadyCsv{}, false, false, kolumny, p.kwoty).ostatniUrwany)
            << p.opis;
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
