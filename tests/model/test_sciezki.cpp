#include "model/sciezki.h"

#include <gtest/gtest.h>

#include <string>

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
        // Obok: inna nazwa, rozszerzenie, folder albo dysk to inny plik.
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\wapro.epp", false},
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\wapro.xml.xml", false},
        {"C:\\Biuro\\Dane\\wapro.xml", "C:\\Biuro\\Dane\\kopia\\wapro.xml", false},
        {"C:\\Biuro\\Dane\\wapro.xml", "D:\\Biuro\\Dane\\wapro.xml", false},
        {"C:\\Biuro\\Dane\\wapro.xml", "d:wapro.xml", false},
        {"C:\\Biuro\\Dane\\łódź.xml", "C:\\Biuro\\Dane\\lodz.xml", false},
        {"\\\\serwer\\udział\\wapro.xml", "\\\\serwer\\udział\\..\\inny\\wapro.xml", false},  // udział zostaje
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

}  // namespace
