// Polecenie "GENERUJ PLIK WYJŚCIOWY" z eksportem każdego formatu: komunikat sukcesu tylko po zapisaniu pliku
// i plików pomocniczych, inaczej błąd z nazwą każdego niezapisanego pliku; pliki pomocnicze obok pliku
// wejściowego, bez względu na bieżący katalog; żaden z zapisywanych plików nie zastępuje pliku wejściowego.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/eksporty_formatow.h"
#include "app/okno_glowne.h"
#include "data/formaty.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/cp1250.h"
#include "platform/operator_skryptowy.h"
#include "platform/pamiec/kontrolka_pamieci.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/otoczenie_ustawien.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/awaria_przydzialu.h"
#include "tests/wspolne/rozpakowane.h"
#include "writers/wspolne/wariant_eksportu.h"

namespace {

struct Format {
    std::string kod;
    std::string klasa;
    std::string plik;    // nazwa pliku wyjściowego przy nazwie "wynik"
    bool mzrdPrzedKNTR;  // eksport pisze pliki pomocnicze sam po treści pliku (EDI++): MZRD pierwszy, KNTR bez nagłówka
};

// Każdy format wyjściowy rejestru formatów z eksportem, klasą ustawień i nazwą pliku z tabeli eksportów.
std::vector<Format> formatyWyjsciowe() {
    std::vector<Format> formaty;
    for (const OpisFormatu& format : FORMATY_WYJSCIOWE) {
        const OpisEksportu* eksport = eksportDlaKodu(std::string(format.kod));
        if (!eksport) {
            ADD_FAILURE() << "format bez eksportu: " << format.kod;
            continue;
        }
        const WariantEksportu& w = *eksport->wariant;
        formaty.push_back({std::string(format.kod), std::string(eksport->nazwaKlasyUstawien),
                           std::string(w.przedrostek) + "wynik" + std::string(w.rozszerzenie),
                           !w.plikiPomocniczeWPrzygotowaniu});
    }
    return formaty;
}

// Nazwa przypadku w wynikach testów: kod formatu.
void PrintTo(const Format& format, std::ostream* os) { *os << format.kod; }

const std::string KNTR = "KNTR - dane kontrahentów.csv";
const std::string MZRD = "MZRD - mies. zest. rap. dobowych.csv";

// Generowanie z kwotami, które nie dojdą do programu docelowego takie jak w rejestrze: dwa okna, ostrzeżenie
// pominięć z tym tekstem (bez właściciela, "UWAGA!", ostrzeżenie zadaniowe), potem okno sukcesu.
void sprawdzOstrzezenieISukces(const std::vector<platforma::ZapisKomunikatu>& komunikaty, const std::string& tekst) {
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[0].tekst, tekst);
    EXPECT_EQ(komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(komunikaty[0].flagi, 0x2030u);
    EXPECT_EQ(komunikaty[0].wlasciciel, nullptr);
    EXPECT_EQ(komunikaty[1].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(komunikaty[1].tytul, "");
    EXPECT_EQ(komunikaty[1].flagi, 0x2040u);
    EXPECT_EQ(komunikaty[1].wlasciciel, oknoGlowne);
}

// Podmiot z wczytanym jednym dokumentem i ustawieniami formatu z parametru.
class GenerowanieEksportu : public testy::SrodowiskoOknaGlownego, public ::testing::WithParamInterface<Format> {
protected:
    GenerowanieEksportu() {
        zapiszPodmioty(std::string("Alfa;I16;") + GetParam().kod + ";1\n");
        start();
        wybierzPodmiot("Alfa");
        Dokument d = utworzDokument();
        d.typDok = "FVSN";
        d.numerDok = "FS/1";
        d.sumaNetto = d.netto23 = 100;
        d.sumaVAT = d.VAT23 = 23;
        d.sumaBrutto = d.brutto23 = 123;
        wczytaneDokumenty->dodaj(d);
        plikWczytany = true;
        op.komunikaty.clear();
    }
};

TEST_P(GenerowanieEksportu, SukcesTylkoPoZapisaniuPliku) {
    const Format& f = GetParam();
    ASSERT_EQ(ustawieniaEksportu->nazwaKlasy, f.klasa);
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    poleNazwy.tekst = "wynik";
    obsluzPolecenie(POLECENIE_GENERUJ);
    // Eksport, który zbiera problemy (Symfonia FK), pokazuje je dopiero po oknie wyniku.
    ASSERT_GE(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2040u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka(f.plik)));

    op.komunikaty.clear();
    sciezkaPlikuWejsciowego = katalog.folder() + "\\nie ma\\raport.csv";
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_GE(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + katalog.folder() + "\\nie ma\\" + f.plik);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    for (const auto& k : op.komunikaty) EXPECT_NE(k.tytul, "") << "okno sukcesu po błędzie zapisu";
    EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
}

// Pole nazwy czytane raz na polecenie: średnik zamieniony na przecinek z jednym ostrzeżeniem (dotąd sprawdzenie
// plików i eksport czytały pole osobno, więc ostrzeżenie przychodziło dwa razy), cudzysłowy usunięte; eksport
// pisze pod tą samą nazwą, którą sprawdzono. Pole zostaje takie, jakie wpisał operator.
TEST_P(GenerowanieEksportu, PoleNazwyCzytaneRazZJednymOstrzezeniemOSredniku) {
    const Format& f = GetParam();
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    const std::string plikWynik = f.plik;
    const auto plik = [&](const std::string& nazwa) {
        return std::string(plikWynik).replace(plikWynik.find("wynik"), 5, nazwa);
    };
    struct Przypadek {
        const char* pole;
        const char* nazwa;
        bool srednik;
    };
    const Przypadek przypadki[] = {
        {"a;b", "a,b", true},
        {"\"Bolt\" kwiecień", "Bolt kwiecień", false},
        {"wynik", "wynik", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        op.komunikaty.clear();
        poleNazwy.tekst = p.pole;
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_GE(op.komunikaty.size(), p.srednik ? 2u : 1u);
        std::size_t k = 0;
        if (p.srednik) {
            EXPECT_EQ(op.komunikaty[0].tekst,
                      "W polu tekstowym wykryto niedozwolony znak: średnik \";\".\r\n"
                      "Zostanie on automatycznie zamieniony na znak przecinka \",\"");
            EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
            EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
            EXPECT_EQ(op.komunikaty[0].wlasciciel, nullptr);
            k = 1;
        }
        // Eksport, który zbiera problemy (Symfonia FK), pokazuje je po oknie wyniku: o średniku już nic.
        EXPECT_EQ(op.komunikaty[k].tekst,
                  "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
        EXPECT_EQ(op.komunikaty[k].tytul, "");
        EXPECT_EQ(op.komunikaty[k].flagi, 0x2040u);
        EXPECT_EQ(op.komunikaty[k].wlasciciel, oknoGlowne);
        for (std::size_t i = k + 1; i < op.komunikaty.size(); ++i)
            EXPECT_EQ(op.komunikaty[i].tekst.find("średnik"), std::string::npos) << i;
        EXPECT_EQ(sciezkaPlikuWyjsciowego, katalog.folder() + "\\" + plik(p.nazwa));
        EXPECT_TRUE(pliki::istnieje(katalog.sciezka(plik(p.nazwa))));
        EXPECT_EQ(poleNazwy.tekst, p.pole);
    }
}

// Do pliku nie trafia żaden dokument (rodzaj, na który żaden format nie ma miejsca; rejestr bez dokumentów):
// zamiast sukcesu ostrzeżenie, że plik jest pusty, po oknie pominięć, jeśli jakiś dokument pominięto.
TEST_P(GenerowanieEksportu, PlikBezDokumentowToNieSukces) {
    const Format& f = GetParam();
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    poleNazwy.tekst = "wynik";
    testy::zmienDokument(*wczytaneDokumenty, 0, [&](Dokument& d) { d.typDok = "MMW"; });
    const std::string pusty = "Plik WYJŚCIOWY nie zawiera żadnego dokumentu: żaden wczytany dokument do niego nie trafił";
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_EQ(op.komunikaty.size(), 2u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Do pliku wyjściowego trafiło dokumentów: 0 z 1 wczytanych. Nie trafiły do niego:\r\n"
              "   rodzaje, dla których format pliku wyjściowego nie ma miejsca: MMW (1)");
    EXPECT_EQ(op.komunikaty[0].tytul, "UWAGA!");
    EXPECT_EQ(op.komunikaty[1].tekst, pusty);
    EXPECT_EQ(op.komunikaty[1].tytul, "Uwaga!");
    EXPECT_EQ(op.komunikaty[1].flagi, 0x2030u);
    EXPECT_EQ(op.komunikaty[1].wlasciciel, oknoGlowne);
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka(f.plik))) << "plik z ramą formatu powstaje";

    // Rejestr bez dokumentów (sam nagłówek raportu): tylko ostrzeżenie o pustym pliku, także obok błędu
    // pliku pomocniczego.
    wczytaneDokumenty->clear();
    op.komunikaty.clear();
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, pusty);
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2030u);
    ustawieniaEksportu->eksportujKNTR = "1";
    const std::string zajety = katalog.folder() + "\\" + KNTR;
    std::filesystem::create_directory(platforma::sciezkaSystemowa(zajety));  // folder zamiast pliku
    op.komunikaty.clear();
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_EQ(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst, pusty + "\r\n\r\nNie udało się zapisać pliku pomocniczego:\r\n" + zajety +
                                          "\r\n\r\nW folderze jest folder o tej nazwie. Zmień nazwę tamtego folderu i "
                                          "wygeneruj plik ponownie.\r\n\r\nPliki w folderze są teraz z dwóch "
                                          "generowań. Nowe:\r\n" +
                                          sciezkaPlikuWyjsciowego +
                                          "\r\nWcześniejsze (jeśli były; nie pasują do nowego pliku WYJŚCIOWEGO):\r\n" +
                                          zajety);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
}

// Nazwy plików folderu (systemowego).
std::vector<std::string> plikiFolderu(const std::string& folder) {
    std::vector<std::string> nazwy;
    for (const auto& wpis : std::filesystem::directory_iterator(platforma::sciezkaSystemowa(folder)))
        nazwy.push_back(platforma::utf8NaCp1250(wpis.path().filename().string()));
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}

// Generowanie przerwane w dowolnym miejscu (brak pamięci przy kolejnych przydziałach, od otwarcia plików po okno
// wyniku): plik wyjściowy i pliki pomocnicze mają albo wcześniejszą treść, albo całą nową, nigdy część; pliku
// tymczasowego nie zostaje, a okno sukcesu jest tylko przy wszystkich plikach całych. Zapis jest wspólny dla
// formatów: dwa porządki plików wystarczą (pliki pomocnicze przed plikiem wyjściowym i po nim, EDI++).
class PrzerwaneGenerowanie : public GenerowanieEksportu {};

TEST_P(PrzerwaneGenerowanie, ZostawiaWczesniejszePlikiAlboCaleNowe) {
    const Format& f = GetParam();
    ustawieniaEksportu->eksportujKNTR = "1";
    ustawieniaEksportu->eksportujMZRD = "1";
    testy::zmienDokument(*wczytaneDokumenty, 0, [&](Dokument& d) { d.typDok = "RDF"; });  // także wiersz MZRD
    wczytaneDokumenty->dodaj(wczytaneDokumenty->front().rozpakowany());
    testy::zmienDokument(*wczytaneDokumenty, wczytaneDokumenty->size() - 1, [](Dokument& d) { d.typDok = "FVSN"; });
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    poleNazwy.tekst = "wynik";
    const std::vector<std::string> zapisywane = {katalog.sciezka(f.plik), katalog.sciezka(KNTR), katalog.sciezka(MZRD)};
    const auto tresci = [&] {
        std::vector<std::string> wynik;
        for (const std::string& sciezka : zapisywane) {
            std::string bajty;
            EXPECT_TRUE(pliki::wczytaj(sciezka, bajty)) << sciezka;
            wynik.push_back(bajty);
        }
        return wynik;
    };
    const auto polozWczesniejsze = [&] {
        for (const std::string& sciezka : zapisywane) ASSERT_TRUE(pliki::zapisz(sciezka, "wcześniejszy"));
    };
    // Dwa przebiegi bez awarii (pierwszy inicjuje tablice statyczne); drugi daje pełne treści i liczbę przydziałów.
    std::size_t przydzialy = 0;
    for (int proba = 0; proba < 2; ++proba) {
        ASSERT_NO_FATAL_FAILURE(polozWczesniejsze());
        testy::AwariaPrzydzialu liczenie;
        obsluzPolecenie(POLECENIE_GENERUJ);
        przydzialy = liczenie.przydzialy();
    }
    const std::vector<std::string> pelne = tresci();
    const std::vector<std::string> plikiPelne = plikiFolderu(katalog.folder());
    ASSERT_GT(przydzialy, 0u);
    for (std::size_t ktory = 1; ktory <= przydzialy; ++ktory) {
        SCOPED_TRACE(ktory);
        ASSERT_NO_FATAL_FAILURE(polozWczesniejsze());
        op.komunikaty.clear();
        try {
            testy::AwariaPrzydzialu awaria(ktory);
            obsluzPolecenie(POLECENIE_GENERUJ);
        } catch (const std::bad_alloc&) {
            // Poza samym eksportem wyjątek łapie procedura okna.
        }
        const std::vector<std::string> po = tresci();
        bool wszystkiePelne = true;
        for (std::size_t i = 0; i < zapisywane.size(); ++i) {
            EXPECT_TRUE(po[i] == "wcześniejszy" || po[i] == pelne[i]) << zapisywane[i] << ": część pliku";
            wszystkiePelne = wszystkiePelne && po[i] == pelne[i];
        }
        if (po[0] == "wcześniejszy") {
            EXPECT_TRUE(po[1] == "wcześniejszy" && po[2] == "wcześniejszy") << "pliki pomocnicze innego rejestru";
        }
        EXPECT_EQ(plikiFolderu(katalog.folder()), plikiPelne) << "plik tymczasowy został";
        const bool sukces = std::any_of(op.komunikaty.begin(), op.komunikaty.end(), [](const auto& k) {
            return k.tekst.rfind("Plik WYJŚCIOWY został utworzony", 0) == 0;
        });
        EXPECT_TRUE(!sukces || wszystkiePelne) << "okno sukcesu przy niepełnych plikach";
    }
}

// Pliku wyjściowego nie da się zastąpić (pod jego nazwą folder; plik otwarty w innym programie sprawdza test pod
// Wine): KNTR i MZRD wcześniejszego generowania zostają, jakie były (pliki obok siebie należą do jednego rejestru),
// okno mówi przeszkodę, co zrobić i które pliki pomocnicze zostały bez zmian; żaden plik tymczasowy nie zostaje.
// Po usunięciu przeszkody generowanie zastępuje wszystkie trzy.
TEST_P(GenerowanieEksportu, NieudanyPlikWyjsciowyZostawiaPlikiPomocnicze) {
    const Format& f = GetParam();
    ustawieniaEksportu->eksportujKNTR = "1";
    ustawieniaEksportu->eksportujMZRD = "1";
    testy::zmienDokument(*wczytaneDokumenty, 0, [&](Dokument& d) { d.typDok = "RDF"; });  // także wiersz MZRD
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    poleNazwy.tekst = "wynik";
    const std::string wyjsciowy = katalog.folder() + "\\" + f.plik;
    std::filesystem::create_directories(platforma::sciezkaSystemowa(wyjsciowy + "\\w"));
    for (const std::string& nazwa : {KNTR, MZRD}) ASSERT_TRUE(pliki::zapisz(katalog.sciezka(nazwa), "wcześniejszy"));
    const std::vector<std::string> przed = plikiFolderu(katalog.folder());

    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_GE(op.komunikaty.size(), 1u);
    const std::string kntr = "\r\n" + katalog.folder() + "\\" + KNTR;
    const std::string mzrd = "\r\n" + katalog.folder() + "\\" + MZRD;
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + wyjsciowy +
                  "\r\n\r\nW folderze jest folder o tej nazwie. Wpisz inną nazwę pliku WYJŚCIOWEGO albo zmień nazwę "
                  "tamtego folderu i wygeneruj plik ponownie.\r\n\r\nPliki pomocnicze też nie zostały zapisane "
                  "(wcześniejsze, jeśli są, zostały bez zmian i pasują do wcześniejszego pliku WYJŚCIOWEGO):" +
                  (f.mzrdPrzedKNTR ? mzrd + kntr : kntr + mzrd));
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    for (const auto& k : op.komunikaty) EXPECT_NE(k.tytul, "") << "okno sukcesu po błędzie zapisu";
    for (const std::string& nazwa : {KNTR, MZRD}) {
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(katalog.sciezka(nazwa), bajty));
        EXPECT_EQ(bajty, "wcześniejszy") << nazwa;
    }
    EXPECT_EQ(plikiFolderu(katalog.folder()), przed) << "plik tymczasowy został";

    std::filesystem::remove_all(platforma::sciezkaSystemowa(wyjsciowy));
    op.komunikaty.clear();
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_GE(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    for (const std::string& nazwa : {KNTR, MZRD}) {
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(katalog.sciezka(nazwa), bajty));
        EXPECT_NE(bajty, "wcześniejszy") << nazwa;
    }
    EXPECT_TRUE(pliki::istnieje(wyjsciowy));
}

// Bieżący katalog gdzie indziej niż plik wejściowy (jak po oknie wyboru kartoteki albo ścieżce wpisanej
// w oknie wyboru), z KNTR wcześniejszego przebiegu: pliki pomocnicze i tak trafiają obok pliku wejściowego,
// a w bieżącym katalogu nic się nie zmienia, także gdy pliku wyjściowego nie da się zapisać.
TEST_P(GenerowanieEksportu, PlikiPomocniczeObokPlikuWejsciowego) {
    const Format& f = GetParam();
    ustawieniaEksportu->eksportujKNTR = "1";
    ustawieniaEksportu->eksportujMZRD = "1";
    const std::string folder = katalog.folder() + "\\wejście";
    std::filesystem::create_directories(platforma::sciezkaSystemowa(folder));
    sciezkaPlikuWejsciowego = folder + "\\raport.csv";
    poleNazwy.tekst = "wynik";
    testy::KatalogTymczasowy biezacy;
    ASSERT_TRUE(pliki::zapisz(biezacy.sciezka(KNTR), "wcześniejszy\r\n"));
    ASSERT_TRUE(platforma::ustawBiezacyKatalog(biezacy.folder()));
    const auto sprawdzBiezacy = [&] {
        EXPECT_EQ(plikiFolderu(biezacy.folder()), std::vector<std::string>{KNTR});
        std::string kntr;
        EXPECT_TRUE(pliki::wczytaj(biezacy.sciezka(KNTR), kntr));
        EXPECT_EQ(kntr, "wcześniejszy\r\n");
    };

    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_GE(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2040u);
    EXPECT_EQ(plikiFolderu(folder), (std::vector<std::string>{KNTR, MZRD, f.plik}));
    std::string kntr;
    ASSERT_TRUE(pliki::wczytaj(folder + "\\" + KNTR, kntr));
    EXPECT_EQ(kntr.rfind("symbol;", 0) == 0, !f.mzrdPrzedKNTR) << "KNTR EDI++ bez nagłówka";
    sprawdzBiezacy();
    for (const std::string& nazwa : {KNTR, MZRD}) EXPECT_FALSE(pliki::istnieje(katalog.sciezka(nazwa))) << nazwa;

    // KNTR nie do zastąpienia (folder o tej nazwie), gdy plik wyjściowy już zastąpiony: plik wyjściowy i MZRD są,
    // nie ma okna sukcesu, a okno mówi, które pliki są nowe, a który został z wcześniejszego generowania.
    op.komunikaty.clear();
    std::filesystem::remove(platforma::sciezkaSystemowa(folder + "\\" + KNTR));
    std::filesystem::create_directory(platforma::sciezkaSystemowa(folder + "\\" + KNTR));
    std::filesystem::remove(platforma::sciezkaSystemowa(folder + "\\" + MZRD));
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_GE(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)"
              "\r\n\r\nNie udało się zapisać pliku pomocniczego:\r\n" + folder + "\\" + KNTR +
                  "\r\n\r\nW folderze jest folder o tej nazwie. Zmień nazwę tamtego folderu i wygeneruj plik "
                  "ponownie.\r\n\r\nPliki w folderze są teraz z dwóch generowań. Nowe:\r\n" +
                  folder + "\\" + f.plik + "\r\n" + folder + "\\" + MZRD +
                  "\r\nWcześniejsze (jeśli były; nie pasują do nowego pliku WYJŚCIOWEGO):\r\n" + folder + "\\" + KNTR);
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    for (const auto& k : op.komunikaty) EXPECT_NE(k.tytul, "") << "okno sukcesu przy niezapisanym KNTR";
    EXPECT_TRUE(pliki::istnieje(folder + "\\" + MZRD));
    sprawdzBiezacy();

    // Folder wejścia nie istnieje: ani plik wyjściowy, ani pliki pomocnicze; okno wymienia wszystkie trzy.
    op.komunikaty.clear();
    const std::string brak = katalog.folder() + "\\nie ma";
    sciezkaPlikuWejsciowego = brak + "\\raport.csv";
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_GE(op.komunikaty.size(), 1u);
    const std::string kntrBrak = "\r\n" + brak + "\\" + KNTR;
    const std::string mzrdBrak = "\r\n" + brak + "\\" + MZRD;
    EXPECT_EQ(op.komunikaty[0].tekst,
              "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + brak + "\\" + f.plik +
                  "\r\n\r\nPliki pomocnicze też nie zostały zapisane (wcześniejsze, jeśli są, zostały bez zmian i "
                  "pasują do wcześniejszego pliku WYJŚCIOWEGO):" +
                  (f.mzrdPrzedKNTR ? mzrdBrak + kntrBrak : kntrBrak + mzrdBrak));
    EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
    EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
    EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
    sprawdzBiezacy();
    EXPECT_FALSE(pliki::istnieje(katalog.sciezka(KNTR)));

    // Następne udane generowanie nie powtarza plików poprzedniego.
    op.komunikaty.clear();
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_GE(op.komunikaty.size(), 1u);
    EXPECT_EQ(op.komunikaty[0].tytul, "");
    EXPECT_TRUE(pliki::istnieje(katalog.sciezka(KNTR)));
    sprawdzBiezacy();
}

// Droga z opisu operatora: raport wczytany oknem wyboru pliku, potem porównanie kontrahentów z kartoteką enova365
// z innego folderu (okno wyboru zostawia bieżący katalog przy kartotece), potem generowanie z KNTR i MZRD.
class PlikiPomocniczePoKartotece : public testy::SrodowiskoOknaGlownego {};

TEST_F(PlikiPomocniczePoKartotece, ZostajaObokPlikuWejsciowego) {
    testy::zapiszZaszyfrowany(katalog.sciezka("Ustaw.zln"), "1;E04;eksportujKNTR;1\n1;E04;eksportujMZRD;1\n");
    zapiszPodmioty("Alfa;I16;E04;1\n");
    start();
    wybierzPodmiot("Alfa");
    const std::string przejazdy = katalog.folder() + "\\przejazdy";
    const std::string kartoteki = katalog.folder() + "\\kartoteki";
    for (const auto& [folder, plik, fikstura] : {std::tuple{przejazdy, "bolt.csv", "fakt/bolt_przejazdy.csv"},
                                                  std::tuple{kartoteki, "kontrahenci.csv",
                                                             "kartoteki/enova_kontrahenci.csv"}}) {
        std::filesystem::create_directories(platforma::sciezkaSystemowa(folder));
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + fikstura, bajty));
        ASSERT_TRUE(pliki::zapisz(folder + "\\" + plik, bajty));
    }
    op.wybierzPlik(przejazdy + "\\bolt.csv");
    obsluzPolecenie(POLECENIE_WCZYTAJ);
    ASSERT_TRUE(plikWczytany);
    op.odpowiedz(platforma::ODP_TAK);
    op.wybierzPlik(kartoteki + "\\kontrahenci.csv");
    obsluzPolecenie(POLECENIE_SYNCHRONIZUJ);
    ASSERT_EQ(op.wyboryPlikow.size(), 2u);  // raport i kartoteka
    ASSERT_EQ(platforma::sciezkaSystemowa(platforma::biezacyKatalog()), platforma::sciezkaSystemowa(kartoteki));

    op.komunikaty.clear();
    obsluzPolecenie(POLECENIE_GENERUJ);
    // Przejazd ze stawką NP: enova365 ma element NP tylko w dokumencie walutowym.
    ASSERT_NO_FATAL_FAILURE(sprawdzOstrzezenieISukces(
        op.komunikaty,
        "Format pliku wyjściowego nie ma miejsca na kwoty tych stawek VAT: nie trafiły do pliku, więc podział na "
        "stawki w programie docelowym będzie inny niż w rejestrze.\r\n"
        "   stawka NP: dokumentów 1, netto 20,00, VAT 0,00, brutto 20,00 (BOLT-2024-0003)"));
    std::string kntr;
    ASSERT_TRUE(pliki::wczytaj(przejazdy + "\\" + KNTR, kntr));
    EXPECT_EQ(kntr.rfind("symbol;nazwa krótka;", 0), 0u);
    EXPECT_TRUE(pliki::istnieje(przejazdy + "\\" + MZRD));
    EXPECT_EQ(plikiFolderu(kartoteki), std::vector<std::string>{"kontrahenci.csv"});
}

// Plik, który generowanie by zapisało, jest plikiem wejściowym: okno z jego ścieżką, nic nie zapisane, rejestr
// wczytany dalej; po zmianie nazwy generowanie działa. Wcześniejszy plik wyjściowy tej samej nazwy generowanie
// zastępuje bez pytania, a plik o nazwie tylko podobnej do wejściowej (inny folder, inne rozszerzenie) powstaje.
class GenerowanieWMiejscuWejscia : public testy::SrodowiskoOknaGlownego {
protected:
    // Fikstura jako plik wejściowy w folderze "biuro", wczytana oknem wyboru.
    void wczytaj(const std::string& nazwa, const std::string& fikstura) {
        std::filesystem::create_directories(platforma::sciezkaSystemowa(biuro + "\\kopia"));
        ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + fikstura, bajtyWejscia));
        wejscie = biuro + "\\" + nazwa;
        ASSERT_TRUE(pliki::zapisz(wejscie, bajtyWejscia));
        op.wybierzPlik(wejscie);
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        ASSERT_TRUE(plikWczytany);
        rejestr = wczytaneDokumenty;
        dokumentow = wczytaneDokumenty->size();
        ASSERT_GT(dokumentow, 0u);
        plikiPrzed = plikiFolderu(biuro);
    }
    // Jedno okno odmowy z tekstem, nic nie zapisane, rejestr i nazwa w polu bez zmian.
    void sprawdzOdmowe(const std::string& tekst) {
        ASSERT_EQ(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty[0].tekst, tekst);
        EXPECT_EQ(op.komunikaty[0].tytul, "Uwaga!");
        EXPECT_EQ(op.komunikaty[0].flagi, 0x2010u);
        EXPECT_EQ(op.komunikaty[0].wlasciciel, oknoGlowne);
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(wejscie, bajty));
        EXPECT_TRUE(bajty == bajtyWejscia) << "plik wejściowy zmieniony";
        EXPECT_EQ(plikiFolderu(biuro), plikiPrzed);
        EXPECT_TRUE(plikiFolderu(biuro + "\\kopia").empty());
        EXPECT_EQ(wczytaneDokumenty, rejestr);
        EXPECT_EQ(wczytaneDokumenty->size(), dokumentow);
        EXPECT_TRUE(plikWczytany);
        EXPECT_EQ(sciezkaPlikuWejsciowego, wejscie);
        EXPECT_EQ(platforma::biezacyKursor(), platforma::Kursor::strzalka);
    }
    // Generowanie z nazwą w polu; ostatnie okno to okno sukcesu.
    void generujZSukcesem(const std::string& nazwa) {
        poleNazwy.tekst = nazwa;
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_GE(op.komunikaty.size(), 1u);
        EXPECT_EQ(op.komunikaty.back().tekst,
                  "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)");
        EXPECT_EQ(op.komunikaty.back().tytul, "");
    }

    const std::string biuro = katalog.folder() + "\\biuro";
    std::string wejscie, bajtyWejscia;
    const ListaDokumentow* rejestr = nullptr;
    std::size_t dokumentow = 0;
    std::vector<std::string> plikiPrzed;
};

TEST_F(GenerowanieWMiejscuWejscia, PlikWyjsciowyONazwiePlikuWejsciowego) {
    testy::zapiszZaszyfrowany(katalog.sciezka("Ustaw.zln"), "1;E06;eksportujKNTR;1\n1;E06;eksportujMZRD;1\n");
    zapiszPodmioty("Apteka;I03;E06;1\n");
    start();
    wybierzPodmiot("Apteka");
    ASSERT_NO_FATAL_FAILURE(wczytaj("WAPRO.xml", "wapro_mag/wapro_fakt.xml"));
    const std::string odmowa = "Plik WYJŚCIOWY zastąpiłby plik WEJŚCIOWY:\r\n" + wejscie +
                               "\r\n\r\nNic nie zostało zapisane. Plik WYJŚCIOWY musi mieć inną nazwę niż plik "
                               "WEJŚCIOWY.";
    // RaksSQL dopisuje ".xml": każda z tych nazw to WAPRO.xml w folderze pliku wejściowego (dla Windows).
    for (const char* nazwa : {"WAPRO", "wapro"}) {
        SCOPED_TRACE(nazwa);
        poleNazwy.tekst = nazwa;
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_NO_FATAL_FAILURE(sprawdzOdmowe(odmowa));
        EXPECT_EQ(poleNazwy.tekst, nazwa);
    }
    // Ten sam plik pod inną nazwą (twarde i symboliczne dowiązanie w folderze pliku wejściowego; w Windows także
    // krótka nazwa 8.3): ta sama odmowa, a dowiązanie zostaje, jakie było.
    for (const bool twarde : {true, false}) {
        SCOPED_TRACE(twarde ? "twarde" : "symboliczne");
        const std::string lacze = biuro + (twarde ? "\\twarde.xml" : "\\lacze.xml");
        const std::filesystem::path cel = platforma::sciezkaSystemowa(wejscie);
        twarde ? std::filesystem::create_hard_link(cel, platforma::sciezkaSystemowa(lacze))
               : std::filesystem::create_symlink(cel, platforma::sciezkaSystemowa(lacze));
        plikiPrzed = plikiFolderu(biuro);
        poleNazwy.tekst = twarde ? "twarde" : "lacze";
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_NO_FATAL_FAILURE(sprawdzOdmowe(odmowa));
        EXPECT_EQ(std::filesystem::is_symlink(platforma::sciezkaSystemowa(lacze)), !twarde);
        std::filesystem::remove(platforma::sciezkaSystemowa(lacze));
    }
    plikiPrzed = plikiFolderu(biuro);

    // Po zmianie nazwy generowanie działa; powtórzone zastępuje swój wcześniejszy plik bez pytania.
    ASSERT_NO_FATAL_FAILURE(generujZSukcesem("WAPRO-raks"));
    std::string pierwszy;
    ASSERT_TRUE(pliki::wczytaj(biuro + "\\WAPRO-raks.xml", pierwszy));
    ASSERT_TRUE(pliki::zapisz(biuro + "\\WAPRO-raks.xml", "wcześniejszy"));
    ASSERT_NO_FATAL_FAILURE(generujZSukcesem("WAPRO-raks"));
    for (const auto& k : op.komunikaty) EXPECT_EQ(k.flagi & 0xFu, 0u) << "pytanie przed zastąpieniem: " << k.tekst;
    std::string drugi;
    ASSERT_TRUE(pliki::wczytaj(biuro + "\\WAPRO-raks.xml", drugi));
    EXPECT_EQ(drugi, pierwszy);
    // Nazwa wejściowa z innym rozszerzeniem to inny plik.
    wybierzNaLiscie(wyjscia, "Insert - REWIZOR, RACHMISTRZ - *.epp");
    obsluzPolecenie(POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH);
    ASSERT_NO_FATAL_FAILURE(generujZSukcesem("WAPRO"));
    EXPECT_TRUE(pliki::istnieje(biuro + "\\WAPRO.epp"));
    std::string bajty;
    ASSERT_TRUE(pliki::wczytaj(wejscie, bajty));
    EXPECT_TRUE(bajty == bajtyWejscia) << "plik wejściowy zmieniony";
}

// Pole nazwy przyjmuje samą nazwę: ścieżka (pełna ścieżka pliku wejściowego, folder, dysk, w tym wskazujące
// plik wejściowy) daje okno, że pole przyjmuje samą nazwę, i nic nie zapisuje; nazwa z kropkami i odstępami,
// bez folderu, tworzy plik w folderze pliku wejściowego.
TEST_F(GenerowanieWMiejscuWejscia, NazwaZFolderemNicNieZapisuje) {
    zapiszPodmioty("Apteka;I03;E06;1\n");
    start();
    wybierzPodmiot("Apteka");
    ASSERT_NO_FATAL_FAILURE(wczytaj("WAPRO.xml", "wapro_mag/wapro_fakt.xml"));
    const std::vector<std::string> wRoboczym = plikiFolderu(katalog.folder());
    for (const std::string& nazwa : {wejscie, biuro + "\\kopia\\WAPRO", std::string("kopia\\WAPRO"),
                                    std::string(".\\Wapro"), std::string("kopia/../wapro"), std::string("\\\\wapro"),
                                    std::string("C:wapro"), std::string("..\\g.\\rej")}) {
        SCOPED_TRACE(nazwa);
        poleNazwy.tekst = nazwa;
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_NO_FATAL_FAILURE(sprawdzOdmowe(
            "Pole nazwy pliku WYJŚCIOWEGO przyjmuje samą nazwę pliku, bez folderu i dysku:\r\n" + nazwa +
            "\r\n\r\nNic nie zostało zapisane. Plik WYJŚCIOWY zawsze powstaje w folderze pliku WEJŚCIOWEGO: wpisz "
            "samą nazwę pliku."));
        EXPECT_EQ(poleNazwy.tekst, nazwa);
        EXPECT_EQ(plikiFolderu(katalog.folder()), wRoboczym) << "nad folderem pliku wejściowego nic nowego";
    }
    // Same odstępy i kropki to żadna nazwa (plik "   .xml" albo "..xml"): osobne okno, nic nie zapisane.
    for (const std::string nazwa : {"   ", ".", "..", " . ", "..."}) {
        SCOPED_TRACE("[" + nazwa + "]");
        poleNazwy.tekst = nazwa;
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_NO_FATAL_FAILURE(sprawdzOdmowe(
            "Pole nazwy pliku WYJŚCIOWEGO zawiera same odstępy lub kropki, a nie nazwę pliku:\r\n\"" + nazwa +
            "\"\r\n\r\nNic nie zostało zapisane. Wpisz nazwę pliku albo wyczyść pole, a plik WYJŚCIOWY dostanie "
            "nazwę domyślną."));
    }
    ASSERT_NO_FATAL_FAILURE(generujZSukcesem("WAPRO marzec. v2 "));
    EXPECT_TRUE(pliki::istnieje(biuro + "\\WAPRO marzec. v2 .xml"));
}

// Plik pomocniczy (KNTR, MZRD) o ścieżce pliku wejściowego: okno bez generowania, także przy nazwie pliku
// wejściowego innymi literami (także polskimi) i gdy pod nazwą pliku pomocniczego jest dowiązanie do pliku
// wejściowego; bez tego pliku pomocniczego generowanie działa.
TEST_F(GenerowanieWMiejscuWejscia, PlikPomocniczyONazwiePlikuWejsciowego) {
    const struct {
        std::string c4_Exp_Ustawienia::*przelacznik;
        const char* nazwaWejscia;
        const char* dowiazanie;  // dowiązanie twarde do pliku wejściowego o tej nazwie
    } przypadki[] = {
        {&c4_Exp_Ustawienia::eksportujKNTR, "kntr - DANE KONTRAHENTÓW.CSV", nullptr},
        {&c4_Exp_Ustawienia::eksportujMZRD, "MZRD - mies. zest. rap. dobowych.csv", nullptr},
        {&c4_Exp_Ustawienia::eksportujKNTR, "bolt.csv", "KNTR - dane kontrahentów.csv"},
    };
    zapiszPodmioty("Taxi;I16;E10;1\n");
    start();
    wybierzPodmiot("Taxi");
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwaWejscia);
        ASSERT_NO_FATAL_FAILURE(wczytaj(p.nazwaWejscia, "bolt/bolt_formy_platnosci.csv"));
        if (p.dowiazanie) {
            std::filesystem::create_hard_link(platforma::sciezkaSystemowa(wejscie),
                                              platforma::sciezkaSystemowa(biuro + "\\" + p.dowiazanie));
            plikiPrzed = plikiFolderu(biuro);
        }
        ustawieniaEksportu->eksportujKNTR = ustawieniaEksportu->eksportujMZRD = "1";
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        ASSERT_NO_FATAL_FAILURE(sprawdzOdmowe(
            "Plik pomocniczy zastąpiłby plik WEJŚCIOWY:\r\n" + wejscie +
            "\r\n\r\nNic nie zostało zapisane. Plik pomocniczy ma stałą nazwę: zmień nazwę pliku WEJŚCIOWEGO i "
            "wczytaj go ponownie albo wyłącz ten plik pomocniczy w ustawieniach eksportu."));

        (*ustawieniaEksportu).*p.przelacznik = "0";
        ASSERT_NO_FATAL_FAILURE(generujZSukcesem(poleNazwy.tekst));
        std::string bajty;
        ASSERT_TRUE(pliki::wczytaj(wejscie, bajty));
        EXPECT_TRUE(bajty == bajtyWejscia) << "plik wejściowy zmieniony";
        EXPECT_EQ(plikiFolderu(biuro).size(), plikiPrzed.size() + 2) << "plik wyjściowy i drugi pomocniczy";
        std::filesystem::remove_all(platforma::sciezkaSystemowa(biuro));
    }
}

// Kwoty, które do programu docelowego nie dojdą takie jak w rejestrze: okno pominięć po zapisanym pliku, przed
// oknem wyniku.
class OstrzezenieOKwotach : public testy::SrodowiskoOknaGlownego {
protected:
    // Plik o tej treści wczytany poleceniem w podmiocie z tym formatem wejściowym i Małą Księgowością, z tyloma
    // dokumentami, i generowanie: okno kwot poza stawkami z tymi wierszami, potem okno sukcesu. Treść pliku INI.
    std::string generujZKwotamiPozaStawkami(const std::string& kodWejscia, const std::string& nazwa,
                                            const std::string& tresc, std::size_t dokumentow,
                                            const std::string& wierszKwot) {
        return generujZOstrzezeniem(
            kodWejscia, nazwa, tresc, dokumentow,
            "Sumy tych dokumentów są inne niż suma ich stawek VAT (rejestr nie przypisał części kwot żadnej stawce "
            "albo stawki mają więcej niż sumy): w programie docelowym wiersze stawek nie dadzą sum dokumentu.\r\n" +
                wierszKwot);
    }
    // To samo z całym tekstem okna kwot.
    std::string generujZOstrzezeniem(const std::string& kodWejscia, const std::string& nazwa,
                                     const std::string& tresc, std::size_t dokumentow,
                                     const std::string& ostrzezenie) {
        zapiszPodmioty("Alfa;" + kodWejscia + ";E08;1\n");
        start();
        wybierzPodmiot("Alfa");
        EXPECT_TRUE(pliki::zapisz(katalog.sciezka(nazwa), tresc));
        op.wybierzPlik(katalog.sciezka(nazwa));
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        EXPECT_TRUE(plikWczytany);
        EXPECT_EQ(wczytaneDokumenty->size(), dokumentow);
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_GENERUJ);
        sprawdzOstrzezenieISukces(op.komunikaty, ostrzezenie);
        std::string ini;
        EXPECT_TRUE(pliki::wczytaj(sciezkaPlikuWyjsciowego, ini));
        return ini;
    }
};

// Raport Bolt wczytany poleceniem: przejazd z VAT, który nie pasuje do żadnej stawki (netto 100, VAT 16), nie ma
// koszyka stawki; Mała Księgowość zapisuje go z kwotą bez wiersza stawki, a okno to mówi.
TEST_F(OstrzezenieOKwotach, PrzejazdBoltZVatSpozaStawek) {
    const std::string ini = generujZKwotamiPozaStawkami(
        "I16", "bolt.csv",
        "Numer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;NIP odbiorcy;Adres odbiorcy;"
        "Metoda płatności;Cena netto;VAT;Cena brutto\r\n"
        "BOLT-1;15.04.2024;15.04.2024 08:12;Jan Nowak;TAXI NOWAK;Alfa;526-025-02-74;Długa 5 00-950 Warszawa;Karta;"
        "100,00;8,00;108,00\r\n"
        "BOLT-7;16.04.2024;16.04.2024 21:40;Jan Nowak;TAXI NOWAK;Alfa;526-025-02-74;Długa 5 00-950 Warszawa;Karta;"
        "100,00;16,00;116,00\r\n",
        2,
        "   BOLT-7: sumy netto 100,00, VAT 16,00, brutto 116,00; stawki netto 0,00, VAT 0,00, brutto 0,00\r\n"
        "   kwoty bez stawki razem: dokumentów 1, netto 100,00, VAT 16,00, brutto 116,00");
    EXPECT_NE(ini.find("KWOTA=116.00\r\n"), std::string::npos);
    EXPECT_EQ(ini.find("NETTO-"), ini.rfind("NETTO-")) << "wiersz stawki tylko BOLT-1";
}

// Plik EDI++ wczytany poleceniem: faktura, której dziesięć wierszy stawki daje grosze więcej niż nagłówek (VAT
// 23,023 przy 23,00; czytnik bierze to za zaokrąglenia wierszy), i zakup z jedynym wierszem stawki "oo". Mała
// Księgowość pisze fakturze wiersz VAT 23,02 pod sumą 23,00, zakupowi sumę bez wiersza: okno wymienia oba.
TEST_F(OstrzezenieOKwotach, WierszeStawkiPonadNaglowekEdi) {
    const std::string naglowek = "\",\"\",\"\",\"\",\"\",\"ABC\",\"ABC\",\"ABC Sp. z o.o.\",\"Kraków\",\"30-001\","
                                 "\"ul. Długa 5\",\"6750000000\",\"\",\"\",\"Kraków\",20240105000000,20240105000000,"
                                 "20240105000000,\"\",1,0,";
    const std::string koniec = ",0,0,0,\"przelew\",20240119000000,0.0000,0,0,,,,,,,,,\"PLN\",1.0000,,,,,,,0,,0.0000,,"
                               "0.0000,\"Polska\",\"\",\"\",\"\"\r\n\r\n[ZAWARTOSC]\r\n";
    std::string epp = "[INFO]\r\n\"1.11\",0,1250,\"Subiekt GT\"\r\n\r\n[NAGLOWEK]\r\n\"FS\",1,0,1,\"1/2024\",\"\","
                      "\"1/2024" + naglowek + "100.1000,23.0000,123.1000" + koniec;
    for (int i = 0; i < 10; ++i) epp += "\"23\",23.0000,10.0100,2.3023,12.3123\r\n";
    epp += "\r\n[NAGLOWEK]\r\n\"FZ\",1,0,2,\"2/2024\",\"\",\"2/2024" + naglowek + "10000.0000,0.0000,10000.0000" +
           koniec + "\"oo\",0.0000,10000.0000,0.0000,10000.0000\r\n";
    const std::string ini = generujZKwotamiPozaStawkami(
        "I02", "subiekt.epp", epp, 2,
        "   FS 1/2024: sumy netto 100,10, VAT 23,00, brutto 123,10; stawki netto 100,10, VAT 23,02, brutto 123,12\r\n"
        "   2/2024: sumy netto 10000,00, VAT 0,00, brutto 10000,00; stawki netto 0,00, VAT 0,00, brutto 0,00\r\n"
        "   kwoty bez stawki razem: dokumentów 2, netto 10000,00, VAT -0,02, brutto +10000,00 i -0,02");
    EXPECT_NE(ini.find("NETTO-23=100.10\r\nVAT-23=23.02\r\n"), std::string::npos);
}

// Rejestr KS-Apteki wczytany poleceniem: faktura z VAT w polach stawki ZW (100/5/105) i faktura 0% bez VAT.
// Mała Księgowość pisze stawkę ZW samym netto obok KWOTA 105,00 (układ bez zmian), a okno wymienia tę fakturę
// ze stawką ZW, której VAT wiersz w pliku nie niesie (i brutto, które program docelowy policzy bez niego); faktura
// bez VAT nie.
TEST_F(OstrzezenieOKwotach, VatStawkiZwKsAptekiBezPolaWPliku) {
    const auto faktura = [](const char* numer, const char* stawka, const char* vat, const char* brutto) {
        return std::string("<dokument><typ-dokumentu>FS</typ-dokumentu><status-fiskalny>N</status-fiskalny>"
                           "<nr-dokumentu>") +
               numer +
               "</nr-dokumentu><data-wystawienia>2024-04-02</data-wystawienia><kontrahent>101</kontrahent><kwoty>"
               "<kwota><symbol>kwd-netto-transakcji</symbol><wartosc>100.00</wartosc></kwota>"
               "<kwota><symbol>kwd-vat-transakcji</symbol><wartosc>" + vat + "</wartosc></kwota>"
               "<kwota><symbol>kwd-brutto-transakcji</symbol><wartosc>" + brutto + "</wartosc></kwota>"
               "<kwota><symbol>kwd-netto-transakcji-" + stawka + "</symbol><wartosc>100.00</wartosc></kwota>"
               "<kwota><symbol>kwd-vat-transakcji-" + stawka + "</symbol><wartosc>" + vat + "</wartosc></kwota>"
               "<kwota><symbol>kwd-brutto-transakcji-" + stawka + "</symbol><wartosc>" + brutto +
               "</wartosc></kwota></kwoty></dokument>\r\n";
    };
    const std::string ini = generujZOstrzezeniem(
        "I01", "apteka.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<KS-FKW-XML xmlns=\"http://www.kamsoft.pl/ks/fkw\" "
        "wersja=\"1.0\">\r\n<naglowek><system>KS-AOW</system></naglowek>\r\n<kartoteki><kartoteka id=\"101\"><nazwa1>Apteka</nazwa1><nip>5260250995</nip>"
        "</kartoteka></kartoteki>\r\n<dokumenty typ=\"rejestr\">\r\n" +
            faktura("FS/1/04", "zw", "5.00", "105.00") + faktura("FS/2/04", "0", "0.00", "100.00") +
            "</dokumenty>\r\n</KS-FKW-XML>\r\n",
        2,
        "Wiersze stawek VAT tych dokumentów w pliku wyjściowym niosą inne kwoty niż stawki w rejestrze (format nie "
        "ma miejsca na VAT przy stawce 0%, ZW albo NP, brutto wiersza program docelowy liczy z netto i VAT albo "
        "plik nie ma wiersza stawki, której brutto w rejestrze jest zerowe): w programie docelowym te stawki będą "
        "inne niż w rejestrze.\r\n"
        "   FS/1/04: stawka ZW: VAT w rejestrze 5,00, w pliku 0,00, brutto w rejestrze 105,00, w programie "
        "docelowym 100,00\r\n"
        "   różnice razem (w rejestrze minus w pliku): dokumentów 1, netto 0,00, VAT 5,00, brutto 5,00");
    EXPECT_NE(ini.find("NETTO ZWOLNIONE=100.00\r\nKWOTA=105.00\r\n"), std::string::npos);
    EXPECT_NE(ini.find("NETTO-00=100.00\r\nKWOTA=100.00\r\n"), std::string::npos);
}

// Faktura w jenach z kursem o sześciu miejscach: EDI++ zapisuje kurs z czterema, a program docelowy policzy
// z niego inne netto i brutto PLN; okno podaje dokument, kurs w pliku i obie kwoty.
TEST_F(OstrzezenieOKwotach, KursJenaUcietyWPlikuEdi) {
    zapiszPodmioty("Alfa;I16;E01;1\n");
    start();
    wybierzPodmiot("Alfa");
    auto* epp = dynamic_cast<c4_Exp_Ust_InsertEPP*>(ustawieniaEksportu.get());
    ASSERT_NE(epp, nullptr);
    epp->FVSWALZEROP_decyzja = "1";
    epp->kodyDokumentowEpp["FVSWALZEROP"] = "FS";
    Dokument d = utworzDokument();
    d.typDok = "FVSWALZEROP";
    d.numerDok = "WDT/1";
    d.waluta = "JPY";
    d.kursWaluty = 0.026543;
    d.sumaNetto = d.sumaBrutto = d.netto0 = d.brutto0 = 26543;
    d.sumaNetto_WWalucie = d.sumaBrutto_WWalucie = d.netto0_WWalucie = d.brutto0_WWalucie = 1000000;
    wczytaneDokumenty->dodaj(d);
    plikWczytany = true;
    sciezkaPlikuWejsciowego = katalog.folder() + "\\raport.csv";
    poleNazwy.tekst = "wynik";

    op.komunikaty.clear();
    obsluzPolecenie(POLECENIE_GENERUJ);
    ASSERT_NO_FATAL_FAILURE(sprawdzOstrzezenieISukces(
        op.komunikaty,
        "Program docelowy policzy kwoty w PLN tych dokumentów z kwot w walucie i kursu zapisanych w pliku "
        "wyjściowym, a wyjdą one inne niż w rejestrze (kurs w pliku ma mniej miejsc po przecinku niż kurs "
        "dokumentu albo rejestr liczył kwoty w PLN inaczej, np. osobno w każdej stawce).\r\n"
        "   WDT/1: kurs 0,026543, w pliku 0,0265, netto w PLN w programie docelowym 26500,00, w rejestrze "
        "26543,00; brutto w PLN w programie docelowym 26500,00, w rejestrze 26543,00"));
    std::string edi;
    ASSERT_TRUE(pliki::wczytaj(katalog.sciezka("wynik.epp"), edi));
    EXPECT_NE(edi.find("\"JPY\",0.0265,"), std::string::npos);
}

// E01 pisze pliki pomocnicze po treści, E02 w przygotowaniu.
INSTANTIATE_TEST_SUITE_P(KazdyFormat, GenerowanieEksportu, ::testing::ValuesIn(formatyWyjsciowe()),
                         [](const auto& info) { return info.param.kod; });
INSTANTIATE_TEST_SUITE_P(DwaPorzadkiPlikow, PrzerwaneGenerowanie,
                         ::testing::Values(formatyWyjsciowe()[0], formatyWyjsciowe()[1]),
                         [](const auto& info) { return info.param.kod; });

}  // namespace
