// Macierz konwersji: fikstura każdego formatu wejściowego wczytana poleceniem "WCZYTAJ PLIK WEJŚCIOWY"
// i z niej każdy format wyjściowy rejestru formatów (data/formaty.h) eksportem z tabeli polecenia "GENERUJ PLIK
// WYJŚCIOWY".
// Dla każdej pary: bez awarii i zawieszenia, okno sukcesu tylko przy zapisanym pliku, każdy plik XML
// poprawny dla xmllint, w plikach tekstowych żaden CR ani LF w środku pola, a plik formatu, który mamy
// też czytnik, wczytuje się z powrotem. Każdy format ma eksport (tabela eksportów sprawdza to przy kompilacji).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/eksporty_formatow.h"
#include "app/okno_glowne.h"
#include "data/formaty.h"
#include "data/stan_aplikacji.h"
#include "data/ustawienia_ogolne.h"
#include "fuzz/sprawdzenie_wyjsc.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "platform/cp1250.h"
#include "platform/pliki.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/otoczenie_ustawien.h"
#include "tests/app/srodowisko_okna_glownego.h"
#include "tests/wspolne/xmllint.h"

namespace {

struct Wejscie {
    std::string_view kod;
    const char* fikstura;  // względem KATALOG_FIKSTUR; nazwa pliku zostaje
};

// Jedna fikstura na format (I01 w obu odmianach, XML i dBase); każdy format rejestru formatów ma tu wiersz.
constexpr Wejscie WEJSCIA[] = {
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

static_assert(kazdyFormatWTabeli(WEJSCIA, &Wejscie::kod, FORMATY_WEJSCIOWE),
              "macierz: fikstura każdego formatu wejściowego rejestru formatów i tylko ich");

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

// Budowa pliku wyjściowego według rozszerzenia, tym samym sprawdzeniem co w celach fuzz (końce wierszy,
// pola rozbite na dwa wiersze, składnia XML), a XML także xmllint; pusty opis: plik dobry.
std::string sprawdzPlikWyjsciowy(const std::string& sciezka) {
    std::string bajty;
    if (!pliki::wczytaj(sciezka, bajty)) return "nie da się przeczytać";
    const std::string_view nazwa(sciezka);
    if (nazwa.size() >= 4 && nazwa.substr(nazwa.size() - 4) == ".xml")
        if (std::string blad = testy::bledyXmllint(bajty); !blad.empty()) return blad;
    return fuzz::bledyPlikuWyjsciowego(sciezka, bajty);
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
        {"a.csv", "a;b;c;d;e;f;g;h\r\n1;2;3;4;5;6;7;8;\r\n4;5;6;7;8;9;0;1;\r\n", true},
        {"a.csv", "a;b;c;d;e;f;g;h\r\n1;2\r\n;3;4;5;6;7;8;\r\n", false},
        {"a.csv", "a;b;c;d;e;f;g;h\r\n1;2\r;3;4;5;6;7;8;\r\n", false},
        {"a.csv", "\r\nA;B;C;D;E;F;G;H\r\nA;B;C;D;E;F;G;H\r\n", true},
        {"a.csv", "\r\nA;B;C;D;E;F;G;H\r\nA;B;C;D;E;F;G\r\n", false},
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
        for (const OpisFormatu& wyjscie : FORMATY_WYJSCIOWE) {
            const std::string kod(wyjscie.kod);
            for (const char* rodzaj : RODZAJE) ustawienia += "1;" + kod + ";" + rodzaj + "_decyzja;1\n";
            ustawienia += "1;" + kod + ";eksportujKNTR;1\n1;" + kod + ";eksportujMZRD;1\n";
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
    std::string odrzuconeZwrotnie;  // pary, których plik czytnik odrzucił
    for (const OpisFormatu& wyjscie : FORMATY_WYJSCIOWE) {
        const std::string kodWyjscia(wyjscie.kod);
        const OpisEksportu* eksport = eksportDlaKodu(kodWyjscia);
        ASSERT_NE(eksport, nullptr) << kodWyjscia;
        const OdczytZwrotny* zwrotny = nullptr;
        for (const OdczytZwrotny& o : ODCZYTY_ZWROTNE)
            if (o.wyjscie == kodWyjscia) zwrotny = &o;

        for (const Wejscie& wejscie : WEJSCIA) {
            const std::string para = std::string(wejscie.kod) + " " + wejscie.fikstura + " -> " + kodWyjscia;
            SCOPED_TRACE(para);
            // Osobny folder na parę: tam plik wejściowy, wyjściowy i pliki pomocnicze.
            const std::string nazwaFolderu = kodWyjscia + "-" + std::string(wejscie.kod) + "-" +
                                             std::filesystem::path(wejscie.fikstura).extension().string().substr(1);
            const std::string folderSystemowy = katalog.sciezkaSystemowa() + "/" + nazwaFolderu;
            std::filesystem::create_directories(folderSystemowy);
            std::string bajty;
            ASSERT_TRUE(pliki::wczytaj(std::string(KATALOG_FIKSTUR) + "/" + wejscie.fikstura, bajty));
            const std::string sciezkaWejscia =
                katalog.sciezka(nazwaFolderu + "/" + std::filesystem::path(wejscie.fikstura).filename().string());
            ASSERT_TRUE(pliki::zapisz(sciezkaWejscia, bajty));

            ASSERT_TRUE(wczytaj(std::string(wejscie.kod), sciezkaWejscia)) << "fikstura się nie wczytała";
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
                // Dokument z sumami innymi niż stawki (nazwany w ostrzeżeniu eksportu) ma w pliku EDI++ sumy
                // nagłówka inne niż wiersze stawek: czytnik odrzuca taki plik oknem błędu struktury.
                const bool kwotyBezStawki =
                    std::any_of(op.komunikaty.begin(), op.komunikaty.end(), [](const platforma::ZapisKomunikatu& k) {
                        return k.tekst.find("   kwoty bez stawki razem: ") != std::string::npos;
                    });
                const std::string wyjscie = sciezkaPlikuWyjsciowego;
                if (wczytaj(zwrotny->wejscie, wyjscie)) {
                    EXPECT_GT(wczytaneDokumenty->size(), 0u) << wyjscie;
                } else {
                    EXPECT_TRUE(kwotyBezStawki) << "odczyt " << wyjscie << " czytnikiem " << zwrotny->wejscie;
                    // Przed nim mogą być okna pól nie do odczytania (data "000000" dokumentu bez daty).
                    const auto blad =
                        std::find_if(op.komunikaty.begin(), op.komunikaty.end(),
                                     [](const platforma::ZapisKomunikatu& k) { return k.tytul == "Błąd 211"; });
                    ASSERT_NE(blad, op.komunikaty.end());
                    EXPECT_EQ(blad->tekst,
                              "Plik został wczytany, ale ma nieprawidłową strukturę.\r\n"
                              "Przekonwertowanie tego pliku jest niemożliwe.");
                    odrzuconeZwrotnie += std::string(odrzuconeZwrotnie.empty() ? "" : ", ") + std::string(wejscie.kod) + " " +
                                         wejscie.fikstura;
                }
            }
        }
    }
    // Fikstury z dokumentami, których kwoty nie trafiły do żadnej stawki (bez wierszy stawek albo z wierszami innymi
    // niż sumy): zakup i sprzedaż RaksSQL bez stawek i korekta ze stawką 0% o innym identyfikatorze, raporty
    // KS-Apteki bez stawek, faktura RedCart bez stawek.
    EXPECT_EQ(odrzuconeZwrotnie,
              "I01 ksapteka_xml/ksapteka.xml, I06 raks/raks_eksport.xml, I19 redcart/redcart_dwie_stawki.csv");
}

}  // namespace
