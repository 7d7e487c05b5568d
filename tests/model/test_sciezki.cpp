#include "model/sciezki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/pliki.h"
#include "platform/platforma.h"
#include "tests/wspolne/katalog_tymczasowy.h"

namespace {

// Bieżący katalog jak po oknie wyboru pliku wejściowego.
const std::string biezacy = "C:\\Biuro\\Dane";

TEST(PostacPorownawczaSciezki, TenSamPlikJakWWindows) {
    const struct {
        const char* a;
        const char* b;
        bool tenSam;
    } przypadki[] = {
        {"C:\\Biuro\\Dane\\WAPRO.XML", "c:/biuro/dane/wapro.xml", true},
        {"C:\\Biuro\\Dane\\Łódź Śródmieście.xml", "c:\\BIURO\\dane\\łÓDŹ śRÓDMIEŚCIE.XML", true},
        {"C:\\Biuro\\Dane\\wapro.xml", "wapro.xml", true},
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\\\wapro.xml", true},
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\.\\wapro.xml", true},
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\kopia\\..\\wapro.xml", true},
        {"C:\\Biuro\\Dane\\wapro.xml", "..\\Dane\\wapro.xml", true},
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\..\\..\\Biuro\\Dane\\wapro.xml", true},  // nie wyżej niż korzeń
        {"C:\\Biuro\\Dane\\wapro.xml", "\\Biuro\\Dane\\wapro.xml", true},            // korzeń bieżącego dysku
        {"C:\\Biuro\\Dane\\wapro.xml", "c:wapro.xml", true},                         // bieżący katalog dysku C
        {"\\\\serwer\\udział\\wapro.xml", "//SERWER/UDZIAŁ/dane/../wapro.xml", true},
        // Kropki i odstępy na końcu segmentu Windows pomija.
        {"C:\\Biuro\\g\\rej.xml", "..\\g.\\rej.xml", true},
        {"C:\\Biuro\\g\\rej.xml", "C:\\Biuro\\g \\rej.xml", true},
        {"C:\\Biuro\\g\\rej.xml", "C:\\Biuro\\g. .\\rej.xml. ", true},
        {"C:\\Biuro\\Dane\\rej.xml", "C:\\Biuro\\Dane\\...\\rej.xml", true},  // segment z samych kropek
        // Obok: inna nazwa, rozszerzenie, folder albo dysk to inny plik.
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\wapro.epp", false},
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\wapro.xml.xml", false},
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\kopia\\wapro.xml", false},
        {"C:\\Biuro\\Dane\\wapro.xml", "D:\\Biuro\\Dane\\wapro.xml", false},
        {"C:\\Biuro\\Dane\\wapro.xml", "d:wapro.xml", false},
        {"C:\\Biuro\\Dane\\łódź.xml", "C:\\Biuro\\Dane\\lodz.xml", false},
        {"\\\\serwer\\udział\\wapro.xml", "\\\\serwer\\udział\\..\\inny\\wapro.xml", false},  // udział zostaje
        {"C:\\Biuro\\g\\rej.xml", "C:\\Biuro\\.g\\rej.xml", false},  // kropka na początku zostaje
        {"C:\\Biuro\\Dane\\rej.xml", "C:\\Biuro\\Dane\\rej..xml", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.a) + " | " + p.b);
        EXPECT_EQ(postacPorownawczaSciezki(p.a, biezacy) == postacPorownawczaSciezki(p.b, biezacy), p.tenSam);
    }
    EXPECT_EQ(postacPorownawczaSciezki("kopia\\..//Łódź.xml", biezacy), "C:\\BIURO\\DANE\\ŁÓDŹ.XML");
    EXPECT_EQ(postacPorownawczaSciezki("//serwer/udział/../x.xml", biezacy), "\\\\SERWER\\UDZIAŁ\\X.XML");
    // Ścieżka systemu bez liter dysków (budowa natywna): od korzenia.
    EXPECT_EQ(postacPorownawczaSciezki("dane\\wapro.xml", "/tmp/biuro"), "\\TMP\\BIURO\\DANE\\WAPRO.XML");
}

// Zapis zastąpiłby plik wejściowy: tę samą ścieżkę tekstem (także zanim plik powstał) i ten sam plik pod inną
// nazwą na dysku. Inny plik nie, także plik wejściowy o nazwie pliku tymczasowego zapisu (plik tymczasowy
// powstaje tylko pod nazwą, pod którą nic nie ma).
TEST(ZapisZastapilbyPlik, TekstemINaDysku) {
    testy::KatalogTymczasowy katalog;
    const std::string wejscie = katalog.sciezka("rej.xml");
    ASSERT_TRUE(pliki::zapisz(wejscie, "rejestr"));
    std::filesystem::create_hard_link(platforma::sciezkaSystemowa(wejscie),
                                      platforma::sciezkaSystemowa(katalog.sciezka("kopia.xml")));
    const std::string wejscieTymczasowe = pliki::sciezkaTymczasowa(katalog.sciezka("wynik.xml"));
    ASSERT_TRUE(pliki::zapisz(wejscieTymczasowe, "rejestr"));
    const struct {
        std::string zapisywany;
        std::string chroniony;
        bool zastapilby;
    } przypadki[] = {
        {wejscie, wejscie, true},
        {katalog.folder() + "\\.\\REJ.XML", wejscie, true},
        {katalog.sciezka("kopia.xml"), wejscie, true},
        {katalog.sciezka("nowy.xml"), katalog.sciezka("nowy.xml"), true},  // jeszcze nie ma żadnego
        {katalog.sciezka("wynik.xml"), wejscieTymczasowe, false},
        {katalog.sciezka("wynik.xml"), wejscie, false},
        {katalog.sciezka("rej.xml.tmp"), wejscie, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zapisywany + " | " + p.chroniony);
        EXPECT_EQ(zapisZastapilbyPlik(p.zapisywany, p.chroniony), p.zastapilby);
    }
}

}  // namespace
