// Pliki formatów w Windows-1250 (EDI++, Symfonia Handel, Mała Księgowość, Transsped) zapisane ponownie
// w UTF-8, jak robi to Notatnik, z BOM albo bez: każdy czytnik wczytuje je tak samo jak oryginał.
#include <gtest/gtest.h>

#include <string>

#include "platform/cp1250.h"
#include "platform/pliki.h"
#include "readers/mala_ksiegowosc/czytnik_mala_ksiegowosc_ini.h"
#include "readers/subiekt/czytnik_subiekt_epp.h"
#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"
#include "readers/transsped/czytnik_transsped_csv.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/sklejanie_tekstu.h"

namespace {

using Wczytanie = int (*)(testy::SrodowiskoCzytnika&, const std::string&);

template <class Czytnik>
int wczytaj(testy::SrodowiskoCzytnika& s, const std::string& sciezka) {
    return s.wczytaj<Czytnik>(sciezka);
}

struct Format {
    const char* kod;
    const char* fikstura;
    Wczytanie wczytaj;
};

const Format formaty[] = {
    {"I02", "subiekt/dobry.epp", wczytaj<CzytnikSubiektEpp>},
    {"I04", "symfonia_handel/symfonia_eksport.txt", wczytaj<CzytnikSymfoniaHandelTxt>},
    {"I10", "mala_ksiegowosc/mk_dokumenty.ini", wczytaj<CzytnikMalaKsiegowoscIni>},
    {"I17", "transsped/transsped_srednik.csv", wczytaj<CzytnikTransspedCsv>},
};

std::string wczytajBajty(const Format& f, const std::string& bajty) {
    testy::SrodowiskoCzytnika s;
    const int wynik = f.wczytaj(s, s.plik("plik.txt", bajty));
    return testy::przebiegWczytania(s, wynik);
}

// Dotąd plik w UTF-8 dawał "ĹÓDĹą" zamiast "ŁÓDŹ", a w Małej Księgowości klucze "FORMA ZAPŁATY"
// i "ZAPŁACONO" nie pasowały (zapłacona faktura gotówkowa stawała się niezapłaconym przelewem).
TEST(PlikiZapisaneWUtf8, CzytajaSieJakWWindows1250) {
    for (const Format& f : formaty) {
        SCOPED_TRACE(f.kod);
        std::string oryginal;
        ASSERT_TRUE(pliki::wczytaj(testy::sciezkaFikstury(f.fikstura), oryginal));
        const std::string wUtf8 = platforma::cp1250NaUtf8(oryginal);
        ASSERT_NE(wUtf8, oryginal);  // fikstura ma polskie litery
        const std::string wzor = wczytajBajty(f, oryginal);
        EXPECT_EQ(wzor.rfind("wynik 0", 0), 0u) << wzor;
        EXPECT_EQ(wczytajBajty(f, wUtf8), wzor);
        EXPECT_EQ(wczytajBajty(f, "\xEF\xBB\xBF" + wUtf8), wzor);
    }
}

}  // namespace
