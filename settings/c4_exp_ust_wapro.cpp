#include "settings/c4_exp_ust_wapro.h"

namespace {

using K = c4_Exp_Ust_WAPRO;
constexpr auto P = RodzajKontrolki::przelacznik;
constexpr auto T = RodzajKontrolki::pole;

// Kolejność zapisu: rodzaje krajowe (decyzja, JPK_V7; MMP i MMW tylko decyzja), FVSF_tylkoNIP,
// rodzaje zagraniczne, na końcu pliki dodatkowe i formy płatności.
const OpisUstawienia opis[] = {
    USTAWIENIE(K, FVZT_decyzja, "1", P),         USTAWIENIE(K, FVZT_JPKV7, "", T),
    USTAWIENIE(K, KFVZT_decyzja, "1", P),        USTAWIENIE(K, KFVZT_JPKV7, "", T),
    USTAWIENIE(K, FVZK_decyzja, "1", P),         USTAWIENIE(K, FVZK_JPKV7, "", T),
    USTAWIENIE(K, KFVZK_decyzja, "1", P),        USTAWIENIE(K, KFVZK_JPKV7, "", T),
    USTAWIENIE(K, FVSF_decyzja, "1", P),         USTAWIENIE(K, FVSF_JPKV7, "FP", T),
    USTAWIENIE(K, KFVSF_decyzja, "1", P),        USTAWIENIE(K, KFVSF_JPKV7, "", T),
    USTAWIENIE(K, FVSN_decyzja, "1", P),         USTAWIENIE(K, FVSN_JPKV7, "", T),
    USTAWIENIE(K, KFVSN_decyzja, "1", P),        USTAWIENIE(K, KFVSN_JPKV7, "", T),
    USTAWIENIE(K, MMP_decyzja, "0", P),          USTAWIENIE(K, MMW_decyzja, "0", P),
    USTAWIENIE(K, RDF_decyzja, "1", P),          USTAWIENIE(K, RDF_JPKV7, "RO", T),
    USTAWIENIE(K, SMRDF_decyzja, "0", P),        USTAWIENIE(K, SMRDF_JPKV7, "RO", T),
    USTAWIENIE(K, MZKRFoFVS_decyzja, "0", P),    USTAWIENIE(K, MZKRFoFVS_JPKV7, "", T),
    USTAWIENIE(K, FVSF_tylkoNIP, "0", P),
    USTAWIENIE(K, FVSWALOPL_decyzja, "1", P),    USTAWIENIE(K, FVSWALOPL_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALOPL_decyzja, "1", P),   USTAWIENIE(K, KFVSWALOPL_JPKV7, "", T),
    USTAWIENIE(K, FVSWALNP_decyzja, "1", P),     USTAWIENIE(K, FVSWALNP_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALNP_decyzja, "1", P),    USTAWIENIE(K, KFVSWALNP_JPKV7, "", T),
    USTAWIENIE(K, FVSWALZEROP_decyzja, "1", P),  USTAWIENIE(K, FVSWALZEROP_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALZEROP_decyzja, "1", P), USTAWIENIE(K, KFVSWALZEROP_JPKV7, "", T),
    USTAWIENIE(K, FVSWALOBCA_decyzja, "1", P),   USTAWIENIE(K, FVSWALOBCA_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALOBCA_decyzja, "1", P),  USTAWIENIE(K, KFVSWALOBCA_JPKV7, "", T),
    USTAWIENIE(K, FVZWAL_decyzja, "1", P),       USTAWIENIE(K, FVZWAL_JPKV7, "", T),
    USTAWIENIE(K, KFVZWAL_decyzja, "1", P),      USTAWIENIE(K, KFVZWAL_JPKV7, "", T),
    USTAWIENIE(K, eksportujMZRD, "0", P),
    USTAWIENIE(K, eksportujKNTR, "0", P),
    USTAWIENIE(K, wyborFORMYPLATNOSCI, "1", P),
};

}  // namespace

c4_Exp_Ust_WAPRO::c4_Exp_Ust_WAPRO() : c4_Exp_Ustawienia("c4_Exp_Ust_WAPRO") {}

int c4_Exp_Ust_WAPRO::pokazOknoUstawien() { return 0; }

std::span<const OpisUstawienia> c4_Exp_Ust_WAPRO::opisUstawien() const { return opis; }
