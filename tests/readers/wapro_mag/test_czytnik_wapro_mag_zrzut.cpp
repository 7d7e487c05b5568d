// Zrzut rejestru WAPRO Mag ("Odczytane dokumenty.csv") obok pliku wejściowego, także gdy okno wyboru nie
// przeniosło bieżącego katalogu (ścieżka wpisana w oknie pod Wine).
#include <gtest/gtest.h>

#include <string>

#include "model/zrzut_rejestru.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "readers/wapro_mag/czytnik_wapro_mag_xml.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "tests/wspolne/katalog_tymczasowy.h"

namespace {

TEST(CzytnikWaproMagXml, ZrzutObokPlikuGdyBiezacyKatalogJestGdzieIndziej) {
    testy::SrodowiskoCzytnika s;
    testy::KatalogTymczasowy poprzedni;  // folder poprzedniego wczytania
    const std::string sciezka = s.plikZFikstury("wapro_mag/rejestr_wapro.xml", "rejestr.xml");
    s.op.wybierzPlik(sciezka);
    CzytnikWaproMagXml czytnik;
    ASSERT_EQ(testy::otworz(czytnik), 0);
    // Okno ze skryptu przenosi bieżący katalog do folderu pliku; okno z wpisaną ścieżką zostawia poprzedni.
    ASSERT_TRUE(platforma::ustawBiezacyKatalog(poprzedni.folder()));
    testy::przetworz(czytnik);
    ASSERT_EQ(s.lista.size(), 5u);

    std::string zrzut;
    ASSERT_TRUE(pliki::wczytaj(s.katalog.sciezka("Odczytane dokumenty.csv"), zrzut));
    EXPECT_EQ(zrzut, tekstOdczytanychDokumentow(s.lista));
    EXPECT_FALSE(pliki::istnieje(poprzedni.sciezka("Odczytane dokumenty.csv")));
}

}  // namespace
