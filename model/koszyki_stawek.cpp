/*
 * Adds up, in table order, the netto, VAT and brutto fields that each basket points to, in PLN or
 * in the document currency. It then writes the totals into the document's matching sum fields,
 * taking brutto either from the baskets or as netto plus VAT.
 */
#include "model/koszyki_stawek.h"

SumyKoszykow sumyKoszykow(const Dokument& d, std::span<const KoszykStawki> tabela, WalutaSum waluta) {
    const bool pln = waluta == WalutaSum::pln;
    SumyKoszykow sumy;
    for (const KoszykStawki& k : tabela) {
        sumy.netto += d.*(pln ? k.netto : k.nettoWWalucie);
        sumy.vat += d.*(pln ? k.vat : k.vatWWalucie);
        sumy.brutto += d.*(pln ? k.brutto : k.bruttoWWalucie);
    }
    return sumy;
}

void zsumujKoszyki(Dokument& d, std::span<const KoszykStawki> tabela, WalutaSum waluta, SumaBrutto brutto) {
    const SumyKoszykow sumy = sumyKoszykow(d, tabela, waluta);
    const bool pln = waluta == WalutaSum::pln;
    (pln ? d.sumaNetto : d.sumaNetto_WWalucie) = sumy.netto;
    (pln ? d.sumaVAT : d.sumaVAT_WWalucie) = sumy.vat;
    (pln ? d.sumaBrutto : d.sumaBrutto_WWalucie) =
        brutto == SumaBrutto::zKoszykow ? sumy.brutto : sumy.netto + sumy.vat;
}
