/*
 * Tests the recoding of domestic documents by contractor country and amounts. The first test fills
 * one list from a case table, runs oznaczDokumentyZagraniczne once over the whole list, and
 * compares each row's typDok with the expected type; rodzTrans must stay "KRJ". Two smaller tests
 * check that country trimming happens only on request and that a list built from the same document
 * is left untouched.
 */
#include "readers/wspolne/dokumenty_zagraniczne.h"

#include <gtest/gtest.h>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

// One table row: input type and country, the net buckets and their total, and the expected type.
// vatOBCA1 and sumaVAT default to zero, so most rows give only net amounts.
struct Przypadek {
    std::string typDok;
    std::string kraj;
    double netto0, nettoOBCA1, nettoNP, sumaNetto;
    std::string wynik;
    double vatOBCA1 = 0, sumaVAT = 0;  // korekty samego VAT
};

// Row order matters because results are compared by index. Untrimmed " PL" and "POLSKA " count as
// foreign, while "" and "D" stay FVSN. The sign of the amount picks the K form: DE with netto0 100
// and nettoNP -50 (total 50) gives FVSWALZEROP, but netto0 -100 gives KFVSWALZEROP. With every
// bucket zero and sumaNetto 100, FVSN is left as it is.
const Przypadek przypadki[] = {
    {"FVSN", "pl", 100, 0, 0, 100, "FVSN"},
    {"FVSN", "Polska", 100, 0, 0, 100, "FVSN"},
    {"FVSN", "Poland", 100, 0, 0, 100, "FVSN"},
    {"FVSN", " PL", 100, 0, 0, 100, "FVSWALZEROP"},
    {"FVSN", "POLSKA ", 100, 0, 0, 100, "FVSWALZEROP"},
    {"FVSN", "RZECZPOSPOLITA POLSKA", 100, 0, 0, 100, "FVSWALZEROP"},
    {"FVSN", "", 100, 0, 0, 100, "FVSN"},
    {"FVSN", "D", 100, 0, 0, 100, "FVSN"},
    {"FVSN", "DE", 0, 0, 0, 100, "FVSN"},
    {"FVSN", "DE", 100, 0, -50, 50, "FVSWALZEROP"},
    {"FVSN", "DE", -100, 0, 0, -100, "KFVSWALZEROP"},
    {"KFVSF", "CZ", 0, -12.5, 0, -12.5, "KFVSWALOBCA"},
    {"FVSF", "CZ", 0, 12.5, 3, 15.5, "FVSWALOBCA"},
    {"FVSWALOPL", "DE", 0, 0, 40, 40, "FVSWALNP"},
    {"FVSN", "de", 0, 0, -40, -40, "KFVSWALNP"},
    {"FVSWALOPL", "DE", 0, 0, 0, 40, "FVSWALOPL"},
    {"fvsn", "DE", 10, 0, 0, 10, "FVSWALZEROP"},  // rodzaj bez względu na wielkość liter
    {"FVZK", "DE", 0, 0, 0, -10, "KFVZWAL"},
    {"FVZK", "DE", 0, 0, 0, 0, "FVZK"},
    {"FVZT", "DE", 0, 0, 0, 10, "FVZWAL"},
    {"KFVZWAL", "DE", 0, 0, 0, 10, "FVZWAL"},
    {"FVZT", "PL", 0, 0, 0, 10, "FVZT"},
    {"RDF", "DE", 10, 0, 0, 10, "RDF"},
    {"XXX", "DE", 10, 0, 0, 10, "XXX"},
    // Kwota, która jest zerem tylko w groszach (ślad sumowania), nie decyduje.
    {"FVSN", "DE", 0.1 + 0.2 - 0.3, 0, 40, 40, "FVSWALNP"},
    {"FVZT", "DE", 0, 0, 0, 0.1 + 0.2 - 0.3, "FVZT"},
    // Netto zero: rodzaj ze znaku VAT (dotąd korekta samego VAT zostawała rodzajem krajowym).
    {"KFVSN", "CZ", 0, 0, 0, 0, "KFVSWALOBCA", -2.3, -2.3},
    {"FVZT", "DE", 0, 0, 0, 0, "KFVZWAL", 0, -23},
    {"KFVZT", "DE", 0, 0, 0, 0, "FVZWAL", 0, 23},
};

TEST(DokumentyZagraniczne, RodzajePoKrajuIKwotach) {
    testy::SrodowiskoCzytnika s;  // lista wczytania; poprzednia wraca także po nieudanym sprawdzeniu
    ListaDokumentow& lista = s.lista;
    for (const auto& p : przypadki) {
        Dokument d;
        d.rodzTrans = "KRJ";
        d.typDok = p.typDok;
        d.krajKontrahenta = p.kraj;
        d.netto0 = p.netto0;
        d.nettoOBCA1 = p.nettoOBCA1;
        d.nettoNP = p.nettoNP;
        d.sumaNetto = p.sumaNetto;
        d.VATOBCA1_kwota = p.vatOBCA1;
        // Gross amounts are derived from the row. For example, the KFVSN/CZ row gives bruttoOBCA1
        // = 0 + (-2.3) = -2.3.
        d.bruttoOBCA1 = p.nettoOBCA1 + p.vatOBCA1;
        d.sumaVAT = p.sumaVAT;
        // For example, the first zero-net FVZT row gives sumaBrutto = 0 + (-23) = -23, so only the
        // VAT sign can decide its type.
        d.sumaBrutto = p.sumaNetto + p.sumaVAT;
        lista.dodaj(d);
    }
    oznaczDokumentyZagraniczne(lista);
    // The count check guards the indexed loop below, so that lista[i] and przypadki[i] always
    // describe the same row.
    ASSERT_EQ(lista.size(), std::size(przypadki));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i].typDok(), przypadki[i].wynik) << przypadki[i].typDok << " " << przypadki[i].kraj;
        // Only the type may change; the transaction kind is checked on every row.
        EXPECT_EQ(lista[i].rodzTrans(), "KRJ");
    }
}

TEST(DokumentyZagraniczne, KrajPrzycinanyNaZyczenie) {
    Dokument d;
    d.typDok = "FVSN";
    d.krajKontrahenta = " pl ";
    d.netto0 = 5;
    // With the second argument true, " pl " is trimmed, recognised as domestic, and the type stays
    // FVSN. The default call compares the untrimmed text, so the country counts as foreign and
    // netto0 5 gives FVSWALZEROP.
    oznaczDokumentZagraniczny(d, true);
    EXPECT_EQ(d.typDok, "FVSN");
    oznaczDokumentZagraniczny(d);
    EXPECT_EQ(d.typDok, "FVSWALZEROP");
}

// Przekodowanie dotyczy tylko podanej listy: inna lista (np. poprzedni rejestr) zostaje, jaka była.
TEST(DokumentyZagraniczne, TylkoPodanaLista) {
    Dokument d;
    d.rodzTrans = "KRJ";
    d.typDok = "FVSN";
    d.krajKontrahenta = "DE";
    d.netto0 = d.sumaNetto = d.brutto0 = d.sumaBrutto = 100;
    // inna is const and is built from the same d before the call. Checking its first entry
    // afterwards shows that recoding lista does not reach another list's copy.
    const ListaDokumentow inna{d};
    ListaDokumentow lista{d};
    oznaczDokumentyZagraniczne(lista);
    EXPECT_EQ(inna[0].typDok(), "FVSN");
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].typDok(), "FVSWALZEROP");
}

}  // namespace
