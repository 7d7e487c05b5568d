#include "settings/c4_exp_ust_optima.h"

namespace {

using K = c4_Exp_Ust_Optima;
constexpr auto P = RodzajKontrolki::przelacznik;
constexpr auto T = RodzajKontrolki::pole;

// Kolejność zapisu: krajowe FVZT..KFVSN, dziesięć zagranicznych, potem MMP, MMW, RDF, SMRDF, MZKRFoFVS;
// w rodzaju decyzja, kategoria, rejestr, JPK_V7 (MMP i MMW bez JPK_V7).
const OpisUstawienia opis[] = {
    USTAWIENIE(K, FVZT_decyzja, "1", P),           USTAWIENIE(K, FVZT_kategoria, "ZAKUP", T),
    USTAWIENIE(K, FVZT_rejestr, "ZAKUP", T),       USTAWIENIE(K, FVZT_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, KFVZT_decyzja, "1", P),          USTAWIENIE(K, KFVZT_kategoria, "ZAKUP", T),
    USTAWIENIE(K, KFVZT_rejestr, "ZAKUP", T),      USTAWIENIE(K, KFVZT_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVZK_decyzja, "1", P),           USTAWIENIE(K, FVZK_kategoria, "ZAKUP", T),
    USTAWIENIE(K, FVZK_rejestr, "ZAKUP", T),       USTAWIENIE(K, FVZK_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, KFVZK_decyzja, "1", P),          USTAWIENIE(K, KFVZK_kategoria, "ZAKUP", T),
    USTAWIENIE(K, KFVZK_rejestr, "ZAKUP", T),      USTAWIENIE(K, KFVZK_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSF_decyzja, "1", P),           USTAWIENIE(K, FVSF_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, FVSF_rejestr, "SPRZEDAŻ", T),    USTAWIENIE(K, FVSF_JPKV7, "FP", T),
    USTAWIENIE(K, KFVSF_decyzja, "1", P),          USTAWIENIE(K, KFVSF_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, KFVSF_rejestr, "SPRZEDAŻ", T),   USTAWIENIE(K, KFVSF_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSN_decyzja, "1", P),           USTAWIENIE(K, FVSN_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, FVSN_rejestr, "SPRZEDAŻ", T),    USTAWIENIE(K, FVSN_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, KFVSN_decyzja, "1", P),          USTAWIENIE(K, KFVSN_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, KFVSN_rejestr, "SPRZEDAŻ", T),   USTAWIENIE(K, KFVSN_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSWALOPL_decyzja, "1", P),      USTAWIENIE(K, FVSWALOPL_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, FVSWALOPL_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, FVSWALOPL_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALOPL_decyzja, "1", P),     USTAWIENIE(K, KFVSWALOPL_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, KFVSWALOPL_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, KFVSWALOPL_JPKV7, "", T),
    USTAWIENIE(K, FVSWALNP_decyzja, "1", P),       USTAWIENIE(K, FVSWALNP_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, FVSWALNP_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, FVSWALNP_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALNP_decyzja, "1", P),      USTAWIENIE(K, KFVSWALNP_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, KFVSWALNP_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, KFVSWALNP_JPKV7, "", T),
    USTAWIENIE(K, FVSWALZEROP_decyzja, "1", P),    USTAWIENIE(K, FVSWALZEROP_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, FVSWALZEROP_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, FVSWALZEROP_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALZEROP_decyzja, "1", P),   USTAWIENIE(K, KFVSWALZEROP_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, KFVSWALZEROP_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, KFVSWALZEROP_JPKV7, "", T),
    USTAWIENIE(K, FVSWALOBCA_decyzja, "1", P),     USTAWIENIE(K, FVSWALOBCA_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, FVSWALOBCA_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, FVSWALOBCA_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALOBCA_decyzja, "1", P),    USTAWIENIE(K, KFVSWALOBCA_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, KFVSWALOBCA_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, KFVSWALOBCA_JPKV7, "", T),
    USTAWIENIE(K, FVZWAL_decyzja, "1", P),         USTAWIENIE(K, FVZWAL_kategoria, "ZAKUP", T),
    USTAWIENIE(K, FVZWAL_rejestr, "ZAKUP", T),     USTAWIENIE(K, FVZWAL_JPKV7, "", T),
    USTAWIENIE(K, KFVZWAL_decyzja, "1", P),        USTAWIENIE(K, KFVZWAL_kategoria, "ZAKUP", T),
    USTAWIENIE(K, KFVZWAL_rejestr, "ZAKUP", T),    USTAWIENIE(K, KFVZWAL_JPKV7, "", T),
    USTAWIENIE(K, MMP_decyzja, "0", P),            USTAWIENIE(K, MMP_kategoria, "przyjęcie wewnętrzne", T),
    USTAWIENIE(K, MMP_rejestr, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, MMW_decyzja, "0", P),            USTAWIENIE(K, MMW_kategoria, "wydanie wewnętrzne", T),
    USTAWIENIE(K, MMW_rejestr, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, RDF_decyzja, "1", P),            USTAWIENIE(K, RDF_kategoria, "SPRZEDAŻ", T),
    USTAWIENIE(K, RDF_rejestr, "SPRZEDAŻ", T),     USTAWIENIE(K, RDF_JPKV7, "RO", T),
    USTAWIENIE(K, SMRDF_decyzja, "0", P),          USTAWIENIE(K, SMRDF_kategoria, "RAPORTY FISKALNE", T),
    USTAWIENIE(K, SMRDF_rejestr, "SPRZEDAŻ", T),   USTAWIENIE(K, SMRDF_JPKV7, "RO", T),
    USTAWIENIE(K, MZKRFoFVS_decyzja, "0", P),      USTAWIENIE(K, MZKRFoFVS_kategoria, "RAPORTY FISKALNE", T),
    USTAWIENIE(K, MZKRFoFVS_rejestr, "SPRZEDAŻ", T), USTAWIENIE(K, MZKRFoFVS_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSF_tylkoNIP, "0", P),
    USTAWIENIE(K, eksportujMZRD, "0", P),
    USTAWIENIE(K, eksportujKNTR, "0", P),
    USTAWIENIE(K, wyborFORMYPLATNOSCI, "1", P),
    USTAWIENIE(K, bazaZrodlowa, "BZ", T),
    USTAWIENIE(K, bazaDocelowa, "BD", T),
};

}  // namespace

c4_Exp_Ust_Optima::c4_Exp_Ust_Optima() : c4_Exp_Ustawienia("c4_Exp_Ust_Optima") {}

int c4_Exp_Ust_Optima::pokazOknoUstawien() { return 0; }

std::span<const OpisUstawienia> c4_Exp_Ust_Optima::opisUstawien() const { return opis; }
