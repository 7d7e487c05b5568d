/*
 * Tests `rozpoznajStawkeZProporcji`, which classifies a document by the ratio of its total VAT to
 * total net. When the ratio falls inside a rate's window, the totals are copied into that rate's
 * net, VAT and gross fields, and every other bucket stays zero. A table of pointers to members
 * lets one loop check all nine buckets per case. The second test shows that passing
 * `KoszykBezVat::ZW` sends zero-VAT documents to ZW instead of NP.
 */
#include "readers/wspolne/stawki.h"

#include <gtest/gtest.h>

#include "model/dokument.h"

namespace {

// Bucket name plus pointers to its three `Dokument` fields, read generically as `d.*k.netto`.
struct Koszyk {
    const char* nazwa;
    double Dokument::*netto;
    double Dokument::*vat;
    double Dokument::*brutto;
};
const Koszyk koszyki[] = {
    {"23", &Dokument::netto23, &Dokument::VAT23, &Dokument::brutto23},
    {"8", &Dokument::netto8, &Dokument::VAT8, &Dokument::brutto8},
    {"7", &Dokument::netto7, &Dokument::VAT7, &Dokument::brutto7},
    {"5", &Dokument::netto5, &Dokument::VAT5, &Dokument::brutto5},
    {"3", &Dokument::netto3, &Dokument::VAT3, &Dokument::brutto3},
    {"NP", &Dokument::nettoNP, &Dokument::VATNP, &Dokument::bruttoNP},
    {"22", &Dokument::netto22, &Dokument::VAT22, &Dokument::brutto22},
    {"0", &Dokument::netto0, &Dokument::VAT0, &Dokument::brutto0},
    {"ZW", &Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW},
};

TEST(StawkaZProporcji, OknaProporcji) {
    struct Przypadek {
        double netto, vat;
        std::string koszyk;  // "" = żaden
    };
    // Worked windows: 80.5/1000 = 8.05% lands in 8, but 8.2% and 7.8% land nowhere; 0.9/1000 lands
    // in NP, 1/1000 does not; zero net matches no bucket.
    const Przypadek przypadki[] = {
        {100, 8, "8"},       {1000, 80.5, "8"},  {1000, 82, ""},    {1000, 78, ""},   {100, 7, "7"},
        {100, 5, "5"},       {100, 3, "3"},      {100, 23, "23"},   {1000, 225, ""},  {1000, 235, ""},
        {100, 15, ""},       {1000, 0.9, "NP"},  {1000, 1, ""},     {100, 0, "NP"},   {-100, 0, "NP"},
        {-100, -8, "8"},     {0, 0, ""},         {0, 5, ""},        {100, -23, ""},   {-100, -23, "23"},
    };
    for (const auto& p : przypadki) {
        Dokument d;
        d.sumaNetto = p.netto;
        d.sumaVAT = p.vat;
        d.sumaBrutto = p.netto + p.vat;
        rozpoznajStawkeZProporcji(d);
        for (const Koszyk& k : koszyki) {
            // An empty expected name equals no bucket name, so every bucket must stay zero.
            const bool ten = p.koszyk == k.nazwa;
            EXPECT_EQ(d.*k.netto, ten ? p.netto : 0.0) << p.netto << "/" << p.vat << " koszyk " << k.nazwa;
            EXPECT_EQ(d.*k.vat, ten ? p.vat : 0.0) << p.netto << "/" << p.vat << " koszyk " << k.nazwa;
            EXPECT_EQ(d.*k.brutto, ten ? p.netto + p.vat : 0.0) << p.netto << "/" << p.vat << " koszyk " << k.nazwa;
        }
        EXPECT_EQ(d.sumaNetto, p.netto);  // sumy bez zmian
    }
}

// RedCart: wiersz bez VAT trafia do koszyka ZW; pozostałe okna jak zwykle.
TEST(StawkaZProporcji, KoszykBezVatZW) {
    struct Przypadek {
        double netto, vat;
        std::string koszyk;
    };
    // Zero or near-zero VAT goes to ZW here; other windows behave as in the previous test.
    const Przypadek przypadki[] = {{100, 0, "ZW"}, {1000, 0.9, "ZW"}, {100, 8, "8"}, {100, 23, "23"}, {0, 0, ""}};
    for (const auto& p : przypadki) {
        Dokument d;
        d.sumaNetto = p.netto;
        d.sumaVAT = p.vat;
        d.sumaBrutto = p.netto + p.vat;
        rozpoznajStawkeZProporcji(d, KoszykBezVat::ZW);
        for (const Koszyk& k : koszyki) {
            const bool ten = p.koszyk == k.nazwa;
            EXPECT_EQ(d.*k.netto, ten ? p.netto : 0.0) << p.netto << "/" << p.vat << " koszyk " << k.nazwa;
            // VAT fields are not checked in this test.
            EXPECT_EQ(d.*k.brutto, ten ? p.netto + p.vat : 0.0) << p.netto << "/" << p.vat << " koszyk " << k.nazwa;
        }
    }
}

}  // namespace
