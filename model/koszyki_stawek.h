// Koszyki stawek VAT dokumentu: netto, VAT i brutto w PLN i w walucie dokumentu, jako wskaźniki na pola,
// żeby tabele czytników mówiły, do którego koszyka trafia kwota, a jedna procedura ją dodawała. Pola koszyka
// wynikają z nazw pól listy pól (model/pola_dokumentu.h).
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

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

namespace szczegoly {
// Nazwa pola równa złożeniu części.
constexpr bool nazwaZCzesci(std::string_view nazwa, std::initializer_list<std::string_view> czesci) {
    for (std::string_view czesc : czesci) {
        if (!nazwa.starts_with(czesc)) return false;
        nazwa.remove_prefix(czesc.size());
    }
    return nazwa.empty();
}
// Kwota z listy pól o nazwie złożonej z części; nazwa spoza listy się nie skompiluje.
consteval double Dokument::*kwota(std::initializer_list<std::string_view> czesci) {
    for (const OpisPolaLiczbowego& opis : polaLiczboweDokumentu)
        if (nazwaZCzesci(opis.nazwa, czesci)) return opis.pole;
    throw "brak pola o tej nazwie na liście pól";
}
}  // namespace szczegoly

// Koszyk stawki z nazw pól listy: netto<stawka>, VAT<stawka><przyrostekVat> i brutto<stawka>, w PLN i z "_WWalucie".
consteval KoszykStawki koszyk(std::string_view stawka, std::string_view przyrostekVat = "") {
    using szczegoly::kwota;
    return {kwota({"netto", stawka}),
            kwota({"VAT", stawka, przyrostekVat}),
            kwota({"brutto", stawka}),
            kwota({"netto", stawka, "_WWalucie"}),
            kwota({"VAT", stawka, przyrostekVat, "_WWalucie"}),
            kwota({"brutto", stawka, "_WWalucie"})};
}

inline constexpr KoszykStawki STAWKA_23 = koszyk("23");
inline constexpr KoszykStawki STAWKA_22 = koszyk("22");
inline constexpr KoszykStawki STAWKA_8 = koszyk("8");
inline constexpr KoszykStawki STAWKA_7 = koszyk("7");
inline constexpr KoszykStawki STAWKA_5 = koszyk("5");
inline constexpr KoszykStawki STAWKA_3 = koszyk("3");
inline constexpr KoszykStawki STAWKA_0 = koszyk("0");
inline constexpr KoszykStawki ZW = koszyk("ZW");
inline constexpr KoszykStawki NP = koszyk("NP");
// Stawka obca: jej VAT to VATOBCA1_kwota (procent stawki stoi osobno w VATOBCA1_stawka).
inline constexpr KoszykStawki OBCA1 = koszyk("OBCA1", "_kwota");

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
