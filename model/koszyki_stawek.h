// Koszyki stawek VAT dokumentu: netto, VAT i brutto w PLN i w walucie dokumentu, jako wskaźniki na pola,
// żeby tabele czytników mówiły, do którego koszyka trafia kwota, a jedna procedura ją dodawała.
#pragma once

#include <span>

#include "model/dokument.h"
#include "model/liczby_daty.h"
#include "model/zwarty_dokument.h"

struct KoszykStawki {
    double Dokument::*netto;
    double Dokument::*vat;
    double Dokument::*brutto;
    double Dokument::*nettoWWalucie;
    double Dokument::*vatWWalucie;
    double Dokument::*bruttoWWalucie;
};

namespace koszyki {

inline constexpr KoszykStawki STAWKA_23 = {&Dokument::netto23,          &Dokument::VAT23,
                                           &Dokument::brutto23,         &Dokument::netto23_WWalucie,
                                           &Dokument::VAT23_WWalucie,   &Dokument::brutto23_WWalucie};
inline constexpr KoszykStawki STAWKA_22 = {&Dokument::netto22,          &Dokument::VAT22,
                                           &Dokument::brutto22,         &Dokument::netto22_WWalucie,
                                           &Dokument::VAT22_WWalucie,   &Dokument::brutto22_WWalucie};
inline constexpr KoszykStawki STAWKA_8 = {&Dokument::netto8,          &Dokument::VAT8,
                                          &Dokument::brutto8,         &Dokument::netto8_WWalucie,
                                          &Dokument::VAT8_WWalucie,   &Dokument::brutto8_WWalucie};
inline constexpr KoszykStawki STAWKA_7 = {&Dokument::netto7,          &Dokument::VAT7,
                                          &Dokument::brutto7,         &Dokument::netto7_WWalucie,
                                          &Dokument::VAT7_WWalucie,   &Dokument::brutto7_WWalucie};
inline constexpr KoszykStawki STAWKA_5 = {&Dokument::netto5,          &Dokument::VAT5,
                                          &Dokument::brutto5,         &Dokument::netto5_WWalucie,
                                          &Dokument::VAT5_WWalucie,   &Dokument::brutto5_WWalucie};
inline constexpr KoszykStawki STAWKA_3 = {&Dokument::netto3,          &Dokument::VAT3,
                                          &Dokument::brutto3,         &Dokument::netto3_WWalucie,
                                          &Dokument::VAT3_WWalucie,   &Dokument::brutto3_WWalucie};
inline constexpr KoszykStawki STAWKA_0 = {&Dokument::netto0,          &Dokument::VAT0,
                                          &Dokument::brutto0,         &Dokument::netto0_WWalucie,
                                          &Dokument::VAT0_WWalucie,   &Dokument::brutto0_WWalucie};
inline constexpr KoszykStawki ZW = {&Dokument::nettoZW,          &Dokument::VATZW,
                                    &Dokument::bruttoZW,         &Dokument::nettoZW_WWalucie,
                                    &Dokument::VATZW_WWalucie,   &Dokument::bruttoZW_WWalucie};
inline constexpr KoszykStawki NP = {&Dokument::nettoNP,          &Dokument::VATNP,
                                    &Dokument::bruttoNP,         &Dokument::nettoNP_WWalucie,
                                    &Dokument::VATNP_WWalucie,   &Dokument::bruttoNP_WWalucie};
// Stawka obca: jej VAT to VATOBCA1_kwota (procent stawki stoi osobno w VATOBCA1_stawka).
inline constexpr KoszykStawki OBCA1 = {&Dokument::nettoOBCA1,              &Dokument::VATOBCA1_kwota,
                                       &Dokument::bruttoOBCA1,             &Dokument::nettoOBCA1_WWalucie,
                                       &Dokument::VATOBCA1_kwota_WWalucie, &Dokument::bruttoOBCA1_WWalucie};

// Wszystkie w kolejności rekordu: 23, 22, 8, 7, 5, 3, 0, ZW, NP, obca.
inline constexpr KoszykStawki wszystkie[] = {STAWKA_23, STAWKA_22, STAWKA_8, STAWKA_7, STAWKA_5,
                                             STAWKA_3,  STAWKA_0,  ZW,       NP,       OBCA1};

}  // namespace koszyki

// Koszyk z kwotą netto albo VAT w PLN różną od zera (kwota, która nie jest liczbą, liczy się jak zero): wiersz
// stawki, który niesie netto i VAT, ma co nieść, także przy korekcie samego VAT.
inline bool koszykZNettoLubVat(const Dokument& d, const KoszykStawki& k) {
    return rozneOdZera(d.*(k.netto)) || rozneOdZera(d.*(k.vat));
}
inline bool koszykZNettoLubVat(ZwartyDokument d, const KoszykStawki& k) {
    return rozneOdZera(d.kwota(k.netto)) || rozneOdZera(d.kwota(k.vat));
}

// Waluta sumowanych kwot koszyków i sum dokumentu: złote albo waluta dokumentu (pola _WWalucie).
enum class WalutaSum { pln, wWalucie };
// Suma brutto dokumentu, jak liczy ją format: suma brutto koszyków albo suma netto plus suma VAT (brutto koszyka
// nie zawsze jest jego netto plus VAT).
enum class SumaBrutto { zKoszykow, nettoPlusVat };

struct SumyKoszykow {
    double netto = 0.0;
    double vat = 0.0;
    double brutto = 0.0;
};

// Sumy netto, VAT i brutto koszyków tabeli, dodawanych od zera w kolejności tabeli: kolejność dodawania zmienia
// ostatnie bity sumy, więc czytnik podaje koszyki w swojej kolejności.
// W nagłówku: stała tabela czytnika rozwija się przy kompilacji w dodawanie pól pod stałymi przesunięciami.
inline SumyKoszykow sumyKoszykow(const Dokument& d, std::span<const KoszykStawki> tabela, WalutaSum waluta) {
    const bool pln = waluta == WalutaSum::pln;
    SumyKoszykow sumy;
    for (const KoszykStawki& k : tabela) {
        sumy.netto += d.*(pln ? k.netto : k.nettoWWalucie);
        sumy.vat += d.*(pln ? k.vat : k.vatWWalucie);
        sumy.brutto += d.*(pln ? k.brutto : k.bruttoWWalucie);
    }
    return sumy;
}
// Sumy dokumentu (sumaNetto, sumaVAT, sumaBrutto albo te same w walucie) z koszyków tabeli; pola drugiej waluty
// zostają.
inline void zsumujKoszyki(Dokument& d, std::span<const KoszykStawki> tabela, WalutaSum waluta, SumaBrutto brutto) {
    const SumyKoszykow sumy = sumyKoszykow(d, tabela, waluta);
    const bool pln = waluta == WalutaSum::pln;
    (pln ? d.sumaNetto : d.sumaNetto_WWalucie) = sumy.netto;
    (pln ? d.sumaVAT : d.sumaVAT_WWalucie) = sumy.vat;
    (pln ? d.sumaBrutto : d.sumaBrutto_WWalucie) =
        brutto == SumaBrutto::zKoszykow ? sumy.brutto : sumy.netto + sumy.vat;
}
