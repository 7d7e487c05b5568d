// Dokument z kwotą w każdym koszyku stawek, do testów tabel stawek eksportów. Każdy koszyk ma inne kwoty,
// a kwoty w walucie są inne niż w PLN, więc wiersz z kwotami innego koszyka lub innej waluty widać od razu.
// VAT przy 0%, ZW i NP też nie jest zerem, żeby pomylone pole VAT dało inną liczbę.
//
//   koszyk   PLN netto / VAT / brutto     waluta netto / VAT / brutto
//   23%      100 / 23 / 123               25 / 5.75 / 30.75
//   22%      200 / 44 / 244               50 / 11 / 61
//   8%       300 / 24 / 324               75 / 6 / 81
//   7%       400 / 28 / 428               100 / 7 / 107
//   5%       500 / 25 / 525               125 / 6.25 / 131.25
//   3%       600 / 18 / 618               150 / 4.5 / 154.5
//   0%       700 / 0.01 / 700.01          175 / 0.25 / 175.25
//   ZW       800 / 0.02 / 800.02          200 / 0.5 / 200.5
//   NP       900 / 0.03 / 900.03          225 / 0.75 / 225.75
//   obca 19% 1000 / 190 / 1190            250 / 47.5 / 297.5   (stawka w walucie 21: nikt jej nie pisze)
//   sumy     5500 / 352.06 / 5852.06      1375 / 89.5 / 1464.5
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/dokument.h"

namespace testy {

inline void wypelnijWszystkieKoszyki(Dokument& d) {
    d.netto23 = 100, d.VAT23 = 23, d.brutto23 = 123;
    d.netto22 = 200, d.VAT22 = 44, d.brutto22 = 244;
    d.netto8 = 300, d.VAT8 = 24, d.brutto8 = 324;
    d.netto7 = 400, d.VAT7 = 28, d.brutto7 = 428;
    d.netto5 = 500, d.VAT5 = 25, d.brutto5 = 525;
    d.netto3 = 600, d.VAT3 = 18, d.brutto3 = 618;
    d.netto0 = 700, d.VAT0 = 0.01, d.brutto0 = 700.01;
    d.nettoZW = 800, d.VATZW = 0.02, d.bruttoZW = 800.02;
    d.nettoNP = 900, d.VATNP = 0.03, d.bruttoNP = 900.03;
    d.VATOBCA1_stawka = 19;
    d.nettoOBCA1 = 1000, d.VATOBCA1_kwota = 190, d.bruttoOBCA1 = 1190;
    d.sumaNetto = 5500, d.sumaVAT = 352.06, d.sumaBrutto = 5852.06;

    d.netto23_WWalucie = 25, d.VAT23_WWalucie = 5.75, d.brutto23_WWalucie = 30.75;
    d.netto22_WWalucie = 50, d.VAT22_WWalucie = 11, d.brutto22_WWalucie = 61;
    d.netto8_WWalucie = 75, d.VAT8_WWalucie = 6, d.brutto8_WWalucie = 81;
    d.netto7_WWalucie = 100, d.VAT7_WWalucie = 7, d.brutto7_WWalucie = 107;
    d.netto5_WWalucie = 125, d.VAT5_WWalucie = 6.25, d.brutto5_WWalucie = 131.25;
    d.netto3_WWalucie = 150, d.VAT3_WWalucie = 4.5, d.brutto3_WWalucie = 154.5;
    d.netto0_WWalucie = 175, d.VAT0_WWalucie = 0.25, d.brutto0_WWalucie = 175.25;
    d.nettoZW_WWalucie = 200, d.VATZW_WWalucie = 0.5, d.bruttoZW_WWalucie = 200.5;
    d.nettoNP_WWalucie = 225, d.VATNP_WWalucie = 0.75, d.bruttoNP_WWalucie = 225.75;
    d.VATOBCA1_stawka_WWalucie = 21;
    d.nettoOBCA1_WWalucie = 250, d.VATOBCA1_kwota_WWalucie = 47.5, d.bruttoOBCA1_WWalucie = 297.5;
    d.sumaNetto_WWalucie = 1375, d.sumaVAT_WWalucie = 89.5, d.sumaBrutto_WWalucie = 1464.5;
}

// Kody GTU_02 ... GTU_12, które testy tabel eksportów ustawiają po jednym.
inline constexpr int PIERWSZY_GTU = 2;
inline constexpr int OSTATNI_GTU = 12;

inline std::string kodGtu(int n) { return (n < 10 ? "GTU_0" : "GTU_") + std::to_string(n); }

// Parametr testu: numer kodu GTU; test nazwany kodem.
inline auto zakresGtu() { return ::testing::Range(PIERWSZY_GTU, OSTATNI_GTU + 1); }
inline std::string nazwaTestuGtu(const ::testing::TestParamInfo<int>& parametr) { return kodGtu(parametr.param); }

}  // namespace testy
