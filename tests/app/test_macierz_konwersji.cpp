// Macierz konwersji: fikstura każdego formatu wejściowego wczytana poleceniem "WCZYTAJ PLIK WEJŚCIOWY"
// i z niej każdy format wyjściowy, który ma eksport w tabeli polecenia "GENERUJ PLIK WYJŚCIOWY".
// Dla każdej pary: bez awarii i zawieszenia, okno sukcesu tylko przy zapisanym pliku, każdy plik XML
// poprawny dla xmllint, w plikach tekstowych żaden CR ani LF w środku pola, a plik formatu, który mamy
// też czytnik, wczytuje się z powrotem. Formaty bez eksportu są pomijane i wypisywane.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/eksporty_formatow.h"
#include "app/okno_glowne.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "model/dokument.h"
#include "platform/cp1250.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/otoczenie_ustawien.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/xmllint.h"

namespace {

struct Wejscie {
    const char* kod;
    const char* fikstura;  // względem KATALOG_FIKSTUR; nazwa pliku zostaje
};

// Jedna fikstura na format (I01 w obu odmianach, XML i dBase).
const Wejscie WEJSCIA[] = {
    {"I01", "ksapteka_xml/ksapteka.xml"},
    {"I01", "ksapteka_dbf/rejestr.dbf"},
    {"I02", "subiekt/dobry.epp"},
    {"I03", "wapro_mag/rejestr_wapro.xml"},
    {"I04", "symfonia_handel/symfonia_eksport.txt"},
    {"I05", "optima/rejestry_vat.xml"},
    {"I06", "raks/raks_eksport.xml"},
    {"I07", "unifirma/rejestr_sprzedazy.xml"},
    {"I08", "sklep_internetowy/faktury_sklepu.xml"},
    {"I09", "jpk_vat/jpk_vat.xml"},
    {"I10", "mala_ksiegowosc/mk_dokumenty.ini"},
    {"I11", "petroretail/petroretail.xml"},
    {"I12", "jpk_v7/jpk_v7m.xml"},
    {"I13", "jpk_fa/jpk_fa.xml"},
    {"I14", "verto/verto.xml"},
    {"I15", "uber/uber_cyrylica.csv"},
    {"I16", "bolt/bolt_formy_platnosci.csv"},
    {"I17", "transsped/transsped_srednik.csv"},
    {"I18", "freenow/freenow_przecinek_bom_crlf.csv"},
    {"I19", "redcart/redcart_dwie_stawki.csv"},
};

const char* const WYJSCIA[] = {"E01", "E02", "E03", "E04", "E05", "E06", "E07", "E08", "E09", "E10"};

// Plik wyjściowy, który czyta też nasz czytnik: format wyjściowy -> kod formatu wejściowego.
struct OdczytZwrotny {
    std::string_view wyjscie;
    const char* wejscie;
};
const OdczytZwrotny ODCZYTY_ZWROTNE[] = {
    {"E01", "I02"},  // EDI++
};

const char* const RODZAJE[] = {"FVZT",      "KFVZT",      "FVZK",     "KFVZK",       "FVSF",         "KFVSF",
                               "FVSN",      "KFVSN",      "MMP",      "MMW",         "RDF",          "SMRDF",
                               "MZKRFoFVS", "FVSWALOPL",  "KFVSWALOPL", "FVSWALNP",  "KFVSWALNP",    "FVSWALZEROP",
                               "KFVSWALZEROP", "FVSWALOBCA", "KFVSWALOBCA", "FVZWAL", "KFVZWAL"};

const std::string SUKCES =
    "Plik WYJŚCIOWY został utworzony\r\n(w tym samym folderze, w którym znajduje się plik WEJŚCIOWY)";

std::string rozszerzenie(const std::string& sciezka) {
    const auto kropka = sciezka.rfind('.');
    std::string r = kropka == std::string::npos ? std::string() : sciezka.substr(kropka);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char z) { return static_cast<char>(std::tolower(z)); });
    return r;
}

// Wiersze pliku tekstowego: wszystkie kończą się tak samo (CR LF albo samo LF), a poza końcami wierszy
// nie ma ani CR, ani LF. Pusty opis: plik dobry.
std::string sprawdzKonceWierszy(const std::string& bajty, std::vector<std::string>& wiersze) {
    const auto pierwszyLF = bajty.find('\n');
    const bool crlf = pierwszyLF != std::string::npos && pierwszyLF > 0 && bajty[pierwszyLF - 1] == '\r';
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        if (bajty[i] == '\r' && !(crlf && i + 1 < bajty.size() && bajty[i + 1] == '\n'))
            return "samotne CR na bajcie " + std::to_string(i);
        if (bajty[i] != '\n') continue;
        if (crlf != (i > 0 && bajty[i - 1] == '\r')) return "inny koniec wiersza na bajcie " + std::to_string(i);
        wiersze.push_back(bajty.substr(poczatek, i - poczatek - (crlf ? 1 : 0)));
        poczatek = i + 1;
    }
    if (poczatek < bajty.size()) wiersze.push_back(bajty.substr(poczatek));
    return "";
}

// EDI++: teksty w cudzysłowach (cudzysłów w tekście podwojony), więc w każdym wierszu parzysta liczba
// cudzysłowów; nieparzysta znaczy, że pole przechodzi do następnego wiersza.
std::string sprawdzCudzyslowy(const std::vector<std::string>& wiersze) {
    for (std::size_t n = 0; n < wiersze.size(); ++n)
        if (std::count(wiersze[n].begin(), wiersze[n].end(), '"') % 2 != 0)
            return "nieparzyste cudzysłowy w wierszu " + std::to_string(n + 1) + ": " + wiersze[n];
    return "";
}

// CSV (pliki pomocnicze, zrzut rejestru): każdy wiersz ma tyle średników co pierwszy niepusty (nagłówek albo,
// w KNTR bez nagłówka eksportu EDI++, pierwszy kontrahent) albo o jeden więcej (średnik zamykający wiersz).
// Pusty wiersz to kontrahent bez danych (zestawienie MZKRFoFVS w KNTR eksportu EDI++).
std::string sprawdzKolumny(const std::vector<std::string>& wiersze) {
    std::ptrdiff_t kolumny = -1;
    for (std::size_t n = 0; n < wiersze.size(); ++n) {
        if (wiersze[n].empty()) continue;
        const auto srednikow = std::count(wiersze[n].begin(), wiersze[n].end(), ';');
        if (kolumny < 0)
            kolumny = srednikow;
        else if (srednikow != kolumny && srednikow != kolumny + 1)
            return "inna liczba pól w wierszu " + std::to_string(n + 1) + ": " + wiersze[n];
    }
    return "";
}

// Klucz=wartość (INI, IMP): każdy niepusty wiersz to [sekcja] albo klucz=wartość.
std::string sprawdzKluczeIWartosci(const std::vector<std::string>& wiersze) {
    for (std::size_t n = 0; n < wiersze.size(); ++n) {
        const std::string& w = wiersze[n];
        if (w.empty() || (w.front() == '[' && w.back() == ']') || w.find('=') != std::string::npos) continue;
        return "wiersz " + std::to_string(n + 1) + " ani sekcją, ani kluczem: " + w;
    }
    return "";
}

// Tekst blokowy (Symfonia FK): po wcięciu tabulatorami wiersz otwiera blok ("Nazwa{"), zamyka go ("}")
// albo jest parą "klucz =wartość".
std::string sprawdzBloki(const std::vector<std::string>& wiersze) {
    for (std::size_t n = 0; n < wiersze.size(); ++n) {
        const std::string w = wiersze[n].substr(std::min(wiersze[n].find_first_not_of('\t'), wiersze[n].size()));
        if (w.empty() || w == "}" || w.back() == '{' || w.find('=') != std::string::npos) continue;
        return "wiersz " + std::to_string(n + 1) + " ani blokiem, ani kluczem: " + w;
    }
    return "";
}

// Sprawdzenie budowy pliku wyjściowego według rozszerzenia; pusty opis: plik dobry. Plik tekstowy
// najpierw przechodzi sprawdzenie końców wierszy.
struct RodzajPliku {
    std::string_view rozszerzenie;
    std::string (*sprawdzWiersze)(const std::vector<std::string>& wiersze);  // nullptr: XML
};
const RodzajPliku RODZAJE_PLIKOW[] = {
    {".xml", nullptr},
    {".epp", sprawdzCudzyslowy},
    {".csv", sprawdzKolumny},
    {".ini", sprawdzKluczeIWartosci},
    {".imp", sprawdzKluczeIWartosci},
    {".txt", sprawdzBloki},
};

std::string sprawdzPlikWyjsciowy(const std::string& sciezka) {
    std::string bajty;
    if (!pliki::wczytaj(sciezka, bajty)) return "nie da się przeczytać";
    const std::string r = rozszerzenie(sciezka);
    for (const RodzajPliku& rodzaj : RODZAJE_PLIKOW) {
        if (rodzaj.rozszerzenie != r) continue;
        if (!rodzaj.sprawdzWiersze) return testy::bledyXmllint(bajty);
        std::vector<std::string> wiersze;
        if (std::string blad = sprawdzKonceWierszy(bajty, wiersze); !blad.empty()) return blad;
        return rodzaj.sprawdzWiersze(wiersze);
    }
    return "nieznany rodzaj pliku wyjściowego: " + r;
}

// Pliki folderu (ścieżki Windows-1250) poza podanym.
std::vector<std::string> plikiFolderu(const std::string& folderSystemowy, const std::string& pominiety) {
    std::vector<std::string> wynik;
    for (const auto& wpis : std::filesystem::directory_iterator(folderSystemowy)) {
        const std::string sciezka = platforma::utf8NaCp1250(wpis.path().string());
        if (wpis.is_regular_file() && sciezka != pominiety) wynik.push_back(sciezka);
    }
    std::sort(wynik.begin(), wynik.end());
    return wynik;
}

// Sprawdzenie budowy odrzuca pole rozbite na dwa wiersze w każdym rodzaju pliku (inaczej macierz
// przechodziłaby bez względu na wyjście).
TEST(MacierzKonwersjiSprawdzenie, PoleZKoncemWierszaJestBledem) {
    struct Przypadek {
        const char* nazwa;
        std::string bajty;
        bool dobry;
    };
    const Przypadek przypadki[] = {
        {"a.xml", "<?xml version=\"1.0\"?>\r\n<A>x\r\ny</A>\r\n", true},
        {"a.xml", "<?xml version=\"1.0\"?>\r\n<A>x</B>\r\n", false},
        {"a.epp", "[NAGLOWEK]\r\n\"FZ\",1,\"A \"\"B\"\"\"\r\n", true},
        {"a.epp", "[NAGLOWEK]\r\n\"FZ\",1,\"A\r\nB\"\r\n", false},
        {"a.epp", "[NAGLOWEK]\r\n\"FZ\",1,\"A\nB\"\r\n", false},
        {"a.csv", "a;b;c\r\n1;2;3;\r\n4;5;6\r\n", true},
        {"a.csv", "a;b;c\r\n1;2\r\n;3;\r\n", false},
        {"a.csv", "a;b;c\r\n1;2\r;3;\r\n", false},
        {"a.csv", "\r\nA;B;C\r\nD;E;F\r\n", true},
        {"a.csv", "\r\nA;B;C\r\nD;E\r\n", false},
        {"a.ini", "[Dokument 1]\r\nTYP=FA\r\n\r\n", true},
        {"a.ini", "[Dokument 1]\r\nOPIS=A\r\nB\r\n", false},
        {"a.imp", "[faktura]\nkontrahent1=A\nB\n", false},
        {"a.imp", "[faktura]\nkontrahent1=A\n", true},
        {"a.txt", "INFO{\r\n\tNazwa =A\r\n}\r\n", true},
        {"a.txt", "INFO{\r\n\tNazwa =A\r\nB\r\n}\r\n", false},
        {"a.dat", "x\r\n", false},
    };
    testy::KatalogTymczasowy katalog;
    for (const Przypadek& p : przypadki) {
        const std::string sciezka = katalog.sciezka(p.nazwa);
        ASSERT_TRUE(pliki::zapisz(sciezka, p.bajty));
        EXPECT_EQ(sprawdzPlikWyjsciowy(sciezka).empty(), p.dobry) << p.nazwa << ": " << p.bajty;
    }
}

class MacierzKonwersji : public testy::SrodowiskoOknaGlownego {
protected:
    MacierzKonwersji() {
        // Wszystkie rodzaje dokumentów i oba pliki pomocnicze w każdym formacie wyjściowym.
        std::string ustawienia;
        for (const char* kod : WYJSCIA) {
            for (const char* rodzaj : RODZAJE) ustawienia += std::string("1;") + kod + ";" + rodzaj + "_decyzja;1\n";
            ustawienia += std::string("1;") + kod + ";eksportujKNTR;1\n1;" + kod + ";eksportujMZRD;1\n";
        }
        testy::zapiszZaszyfrowany(katalog.sciezka("Ustaw.zln"), ustawienia);
        zapiszPodmioty("Alfa;I16;E10;1\n");
        start();
        wybierzPodmiot("Alfa");
    }

    void wybierzFormat(bool wejscie, const std::string& kod) {
        platforma::KontrolkaPamieci& lista = wejscie ? wejscia : wyjscia;
        wybierzNaLiscie(lista, wejscie ? ustawieniaOgolne->nazwaFormatuWejsciowego(kod)
                                       : ustawieniaOgolne->nazwaFormatuWyjsciowego(kod));
        obsluzPolecenie(wejscie ? POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH : POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH);
    }

    // Polecenie 210 z wyborem pliku jak operator; true, gdy plik wczytany.
    bool wczytaj(const std::string& kod, const std::string& sciezka) {
        wybierzFormat(true, kod);
        op.wybierzPlik(sciezka);
        op.komunikaty.clear();
        obsluzPolecenie(POLECENIE_WCZYTAJ);
        return plikWczytany;
    }
};

TEST_F(MacierzKonwersji, KazdeWejscieDoKazdegoWyjscia) {
    std::vector<std::string> bezEksportu;
    for (const char* kodWyjscia : WYJSCIA) {
        const OpisEksportu* eksport = eksportDlaKodu(kodWyjscia);
        ASSERT_NE(eksport, nullptr) << kodWyjscia;  // każdy kod ma wiersz w tabeli
        if (!eksport->generuj) {
            bezEksportu.push_back(kodWyjscia);
            continue;
        }
        const OdczytZwrotny* zwrotny = nullptr;
        for (const OdczytZwrotny& o : ODCZYTY_ZWROTNE)
            if (o.wyjscie == kodWyjscia) zwrotny = &o;

        for (const Wejscie& wejscie : WEJSCIA) {
            const std::string para = std::string(wejscie.kod) + " " + wejscie.fikstura + " -> " + kodWyjscia;
            SCOPED_TRACE(para);
            // Osobny folder na parę: tam plik wejściowy, wyjściowy i pliki pomocnicze.
            const std::string nazwaFolderu = std::string(kodWyjscia) + "-" + wejscie.kod + "-" +
                                             std::filesystem::path(wejscie.fikstura).extension().string().substr(1);
            const std::string folderSystemowy = katalog.sciezkaSystemowa() + "/" + nazwaFolderu;
            std::filesystem::create_directories(folderSystemowy);
            std::string bajty;
            ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + wejscie.fikstura, bajty));
            const std::string sciezkaWejscia =
                katalog.sciezka(nazwaFolderu + "/" + std::filesystem::path(wejscie.fikstura).filename().string());
            ASSERT_TRUE(pliki::zapisz(sciezkaWejscia, bajty));

            ASSERT_TRUE(wczytaj(wejscie.kod, sciezkaWejscia)) << "fikstura się nie wczytała";
            const std::size_t dokumentow = wczytaneDokumenty->size();
            wybierzFormat(false, kodWyjscia);
            ASSERT_EQ(ustawieniaEksportu->nazwaKlasy, eksport->nazwaKlasyUstawien);

            op.komunikaty.clear();
            sciezkaPlikuWyjsciowego.clear();
            const auto start = std::chrono::steady_clock::now();
            obsluzPolecenie(POLECENIE_GENERUJ);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));

            const auto sukcesy = std::count_if(op.komunikaty.begin(), op.komunikaty.end(),
                                               [](const platforma::ZapisKomunikatu& k) { return k.tekst == SUKCES; });
            const bool zapisany = !sciezkaPlikuWyjsciowego.empty() && pliki::istnieje(sciezkaPlikuWyjsciowego);
            EXPECT_LE(sukcesy, 1);
            if (sukcesy == 1) {
                EXPECT_TRUE(zapisany) << sciezkaPlikuWyjsciowego;
            } else {
                // Bez sukcesu: okno błędu zapisu z nazwą pliku.
                ASSERT_FALSE(op.komunikaty.empty());
                EXPECT_EQ(op.komunikaty[0].tekst, "Nie udało się zapisać pliku WYJŚCIOWEGO:\r\n" + sciezkaPlikuWyjsciowego);
                EXPECT_EQ(op.komunikaty[0].tytul, "Błąd zapisu");
            }
            // Z poprawnej fikstury z dokumentami plik powstaje.
            if (dokumentow > 0) {
                EXPECT_EQ(sukcesy, 1) << "dokumentów: " << dokumentow;
            }

            for (const std::string& plik : plikiFolderu(folderSystemowy, sciezkaWejscia)) {
                EXPECT_EQ(sprawdzPlikWyjsciowy(plik), "") << plik;
            }

            if (zwrotny && zapisany) {
                const std::string wyjscie = sciezkaPlikuWyjsciowego;
                EXPECT_TRUE(wczytaj(zwrotny->wejscie, wyjscie)) << "odczyt " << wyjscie << " czytnikiem "
                                                                << zwrotny->wejscie;
                EXPECT_GT(wczytaneDokumenty->size(), 0u) << wyjscie;
            }
        }
    }
    std::string pominiete;
    for (const std::string& kod : bezEksportu) pominiete += (pominiete.empty() ? "" : " ") + kod;
    if (!pominiete.empty()) {
        std::cout << "[ POMINIETE ] formaty wyjsciowe bez eksportu: " << pominiete << "\n";
        RecordProperty("pominiete", pominiete);
    }
    EXPECT_LT(bezEksportu.size(), std::size(WYJSCIA));
}

}  // namespace
