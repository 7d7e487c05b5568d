// Zestawienie raportów dobowych w formie 24 kwot (z NP po każdej kwocie ZW) i wiersze zbioru
// kontrahentów; forma 21 kwot jest we wzorcach eksportu Fakt.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "model/dokument.h"
#include "writers/wspolne/pliki_pomocnicze.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

// Three documents go in, but only the one typed exactly "RDF" gives a data row: "FVSN" and
// lowercase "rdf" leave no row.
TEST(PlikiPomocnicze, ZestawienieRaportowWFormie24Kwot) {
    Dokument r = utworzDokument();
    r.typDok = "RDF";
    r.numerDok = "R1";
    r.dataSprzedazy = "20240401";
    r.netto23 = 100, r.VAT23 = 23, r.brutto23 = 123;
    r.nettoZW = 10, r.bruttoZW = 10;
    r.nettoNP = 5, r.bruttoNP = 5;
    // The 22% amounts have no column, so netto22 stays out of netto23 and sumaNetto keeps its own
    // value of 115.
    r.netto22 = 7, r.VAT22 = 1.54, r.brutto22 = 8.54;  // stawka 22% poza zestawieniem
    r.sumaNetto = 115, r.sumaVAT = 23, r.sumaBrutto = 138, r.zaplaconaKwota = 138;
    r.sumaNettoZakupu = 90.5;
    Dokument faktura = r;
    faktura.typDok = "FVSN";
    Dokument malymi = r;
    malymi.typDok = "rdf";

    StrumienWyjsciowy plik;
    EXPECT_EQ(zapiszZestawienieRaportowDobowych(plik, {faktura, r, malymi}, FormaMZRD::kwot24), 0);

    // The NP columns follow ZW in each of the netto, VAT and brutto groups. "do zapłaty" is 0
    // here, with sumaBrutto and zaplaconaKwota both 138.
    EXPECT_EQ(plik.tresc(),
              "numer;data;netto23;netto8;netto5;netto0;nettoZW;nettoNP;vat23;vat8;vat5;vat0;vatZW;vatNP;"
              "brutto23;brutto8;brutto5;brutto0;bruttoZW;bruttoNP;sumaNetto;sumaVAT;sumaBrutto;zapłacono;"
              "do zapłaty;koszt zakupu\r\n"
              "R1;20240401;100,000000;0,000000;0,000000;0,000000;10,000000;5,000000;"
              "23,000000;0,000000;0,000000;0,000000;0,000000;0,000000;"
              "123,000000;0,000000;0,000000;0,000000;10,000000;5,000000;"
              "115,000000;23,000000;138,000000;138,000000;0,000000;90,500000;\r\n");
}

// ';' z pliku wejściowego w numerze albo dacie nie przesuwa kolumn zestawienia.
TEST(PlikiPomocnicze, SrednikWTekscieRaportuJakoPrzecinek) {
    Dokument r = utworzDokument();
    r.typDok = "RDF";
    r.numerDok = "R;1";
    r.dataSprzedazy = "2024;04";
    StrumienWyjsciowy plik;
    // With no form argument the default form is used, so the row has fewer columns than in the
    // 24-amount test.
    EXPECT_EQ(zapiszZestawienieRaportowDobowych(plik, {r}), 0);
    const std::string tresc = plik.tresc();
    const std::string wiersz = tresc.substr(tresc.find("\r\n") + 2);
    EXPECT_EQ(wiersz.substr(0, 22), "R,1;2024,04;0,000000;0");
    // Each field ends with ';', so 23 separators mean 23 columns and no extra split from the text.
    EXPECT_EQ(std::count(wiersz.begin(), wiersz.end(), ';'), 23);

    std::string pola = "7";
    // Each call adds ';' and then the field with its ';' turned to ','; an empty field still adds
    // an empty column.
    dopiszPoleZSrednikiem(pola, "A;B;");
    dopiszPoleZSrednikiem(pola, "");
    dopiszPoleZSrednikiem(pola, "C");
    EXPECT_EQ(pola, "7;A,B,;;C");
}

TEST(PlikiPomocnicze, WierszeZbioruWPorzadkuBajtow) {
    StrumienWyjsciowy plik;
    // std::set orders std::string by unsigned bytes, so UTF-8 "Ź" sorts after ASCII "b".
    const std::set<std::string> wiersze{"b;2", "Ź;3", "a;1"};
    EXPECT_EQ(zapiszWierszeZbioru(plik, wiersze), 0);
    EXPECT_EQ(plik.tresc(), "a;1\r\nb;2\r\nŹ;3\r\n");
}

}  // namespace
