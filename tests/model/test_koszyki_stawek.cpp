#include "model/koszyki_stawek.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Sumy zależą od kolejności tabeli co do ostatniego bitu: 0,1 + 0,2 + 0,3 to 0,6000000000000001, a 0,3 + 0,2 + 0,1
// to 0,6. Koszyk spoza tabeli (stawka obca) nie trafia do sum.
TEST(KoszykiStawek, SumyWKolejnosciTabeli) {
    Dokument d;
    d.netto23 = 0.1;
    d.netto22 = 0.2;
    d.netto8 = 0.3;
    d.VAT23 = 0.3;
    d.VAT22 = 0.2;
    d.VAT8 = 0.1;
    d.brutto23 = 1.0;
    d.nettoOBCA1 = 1000.0;
    d.VATOBCA1_kwota = 1000.0;
    d.bruttoOBCA1 = 1000.0;

    EXPECT_EQ(sumyKoszykow(d, koszyki::wszystkie, WalutaSum::pln).brutto, 1001.0);
    const std::vector<KoszykStawki> odKonca = {koszyki::STAWKA_8, koszyki::STAWKA_22, koszyki::STAWKA_23};
    const SumyKoszykow bezObcej = sumyKoszykow(d, odKonca, WalutaSum::pln);
    EXPECT_EQ(bezObcej.netto, 0.6);
    EXPECT_EQ(bezObcej.vat, 0.6000000000000001);
    EXPECT_EQ(bezObcej.brutto, 1.0);
    const std::vector<KoszykStawki> rosnaco = {koszyki::STAWKA_23, koszyki::STAWKA_22, koszyki::STAWKA_8};
    EXPECT_EQ(sumyKoszykow(d, rosnaco, WalutaSum::pln).netto, 0.6000000000000001);

    const SumyKoszykow pusta = sumyKoszykow(d, {}, WalutaSum::pln);
    EXPECT_EQ(pusta.netto, 0.0);
    EXPECT_EQ(pusta.vat, 0.0);
    EXPECT_EQ(pusta.brutto, 0.0);
}

// Sumy dokumentu w złotych albo w walucie, brutto z koszyków albo z netto i VAT; sum drugiej waluty nic nie rusza.
TEST(KoszykiStawek, SumyDokumentu) {
    struct Przypadek {
        const char* opis;
        WalutaSum waluta;
        SumaBrutto brutto;
        double netto, vat, sumaBrutto;  // oczekiwane sumy wskazanej waluty
    };
    const Przypadek przypadki[] = {
        {"złote, brutto koszyków", WalutaSum::pln, SumaBrutto::zKoszykow, 150.0, 28.5, 178.52},
        {"złote, netto plus VAT", WalutaSum::pln, SumaBrutto::nettoPlusVat, 150.0, 28.5, 178.5},
        {"waluta, brutto koszyków", WalutaSum::wWalucie, SumaBrutto::zKoszykow, 30.0, 5.7, 35.8},
        {"waluta, netto plus VAT", WalutaSum::wWalucie, SumaBrutto::nettoPlusVat, 30.0, 5.7, 35.7},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Dokument d;
        // Brutto koszyków o grosz wyższe niż netto plus VAT (wiersze zaokrąglane osobno).
        d.netto23 = 100.0;
        d.VAT23 = 23.0;
        d.brutto23 = 123.01;
        d.netto5 = 50.0;
        d.VAT5 = 5.5;
        d.brutto5 = 55.51;
        d.netto23_WWalucie = 20.0;
        d.VAT23_WWalucie = 4.6;
        d.brutto23_WWalucie = 24.65;
        d.netto5_WWalucie = 10.0;
        d.VAT5_WWalucie = 1.1;
        d.brutto5_WWalucie = 11.15;
        d.sumaNetto = d.sumaVAT = d.sumaBrutto = -1.0;
        d.sumaNetto_WWalucie = d.sumaVAT_WWalucie = d.sumaBrutto_WWalucie = -1.0;

        zsumujKoszyki(d, koszyki::wszystkie, p.waluta, p.brutto);
        const bool pln = p.waluta == WalutaSum::pln;
        EXPECT_DOUBLE_EQ(pln ? d.sumaNetto : d.sumaNetto_WWalucie, p.netto);
        EXPECT_DOUBLE_EQ(pln ? d.sumaVAT : d.sumaVAT_WWalucie, p.vat);
        EXPECT_DOUBLE_EQ(pln ? d.sumaBrutto : d.sumaBrutto_WWalucie, p.sumaBrutto);
        EXPECT_EQ(pln ? d.sumaNetto_WWalucie : d.sumaNetto, -1.0);
        EXPECT_EQ(pln ? d.sumaVAT_WWalucie : d.sumaVAT, -1.0);
        EXPECT_EQ(pln ? d.sumaBrutto_WWalucie : d.sumaBrutto, -1.0);
    }
}

}  // namespace
