#include "settings/c4_exp_ust_superksiega.h"

namespace {

using K = c4_Exp_Ust_SUPERKSIEGA;
constexpr auto P = RodzajKontrolki::przelacznik;
constexpr auto T = RodzajKontrolki::pole;

// Kolejność zapisu: 13 decyzji, 13 symboli kont, 11 list JPK_V7 (bez MMP i MMW), przełączniki.
// Okno nie pokazuje wyborFORMYPLATNOSCI: zostaje wartość domyślna albo wczytana.
const OpisUstawienia opis[] = {
    USTAWIENIE(K, FVZT_decyzja, "1", P),
    USTAWIENIE(K, KFVZT_decyzja, "1", P),
    USTAWIENIE(K, FVZK_decyzja, "1", P),
    USTAWIENIE(K, KFVZK_decyzja, "1", P),
    USTAWIENIE(K, FVSF_decyzja, "1", P),
    USTAWIENIE(K, KFVSF_decyzja, "1", P),
    USTAWIENIE(K, FVSN_decyzja, "1", P),
    USTAWIENIE(K, KFVSN_decyzja, "1", P),
    USTAWIENIE(K, MMP_decyzja, "0", P),
    USTAWIENIE(K, MMW_decyzja, "0", P),
    USTAWIENIE(K, RDF_decyzja, "1", P),
    USTAWIENIE(K, SMRDF_decyzja, "0", P),
    USTAWIENIE(K, MZKRFoFVS_decyzja, "0", P),

    USTAWIENIE(K, FVZT_kategoria, "ZAKUP", T),
    USTAWIENIE(K, KFVZT_kategoria, "ZAKUP", T),
    USTAWIENIE(K, FVZK_kategoria, "ZAKUP", T),
    USTAWIENIE(K, KFVZK_kategoria, "ZAKUP", T),
    USTAWIENIE(K, FVSF_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, KFVSF_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, FVSN_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, KFVSN_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, MMP_kategoria, "0", T),
    USTAWIENIE(K, MMW_kategoria, "0", T),
    USTAWIENIE(K, RDF_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, SMRDF_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, MZKRFoFVS_kategoria, "SPRZEDAŻ", T),

    USTAWIENIE(K, FVZT_JPKV7, "", T),
    USTAWIENIE(K, KFVZT_JPKV7, "", T),
    USTAWIENIE(K, FVZK_JPKV7, "", T),
    USTAWIENIE(K, KFVZK_JPKV7, "", T),
    USTAWIENIE(K, FVSF_JPKV7, "FP", T),
    USTAWIENIE(K, KFVSF_JPKV7, "", T),
    USTAWIENIE(K, FVSN_JPKV7, "", T),
    USTAWIENIE(K, KFVSN_JPKV7, "", T),
    USTAWIENIE(K, RDF_JPKV7, "RO", T),
    USTAWIENIE(K, SMRDF_JPKV7, "RO", T),
    USTAWIENIE(K, MZKRFoFVS_JPKV7, "", T),

    USTAWIENIE(K, FVSF_tylkoNIP, "0", P),
    USTAWIENIE(K, eksportujMZRD, "0", P),
    USTAWIENIE(K, eksportujKNTR, "0", P),
    USTAWIENIE(K, wyborFORMYPLATNOSCI, "1", RodzajKontrolki::brak),
};

}  // namespace

c4_Exp_Ust_SUPERKSIEGA::c4_Exp_Ust_SUPERKSIEGA() : c4_Exp_Ustawienia("c4_Exp_Ust_SUPERKSIEGA") {}

int c4_Exp_Ust_SUPERKSIEGA::pokazOknoUstawien() { return 0; }

std::span<const OpisUstawienia> c4_Exp_Ust_SUPERKSIEGA::opisUstawien() const { return opis; }
