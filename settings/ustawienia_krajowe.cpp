#include "settings/ustawienia_krajowe.h"

namespace {

using K = c4_Exp_Ustawienia;
constexpr auto P = RodzajKontrolki::przelacznik;
constexpr auto T = RodzajKontrolki::pole;

// Kolejność zapisu: rodzaje krajowe (decyzja, JPK_V7; MMP i MMW tylko decyzja), potem przełączniki.
const OpisUstawienia opis[] = {
    USTAWIENIE(K, FVZT_decyzja, "1", P),      USTAWIENIE(K, FVZT_JPKV7, "", T),
    USTAWIENIE(K, KFVZT_decyzja, "1", P),     USTAWIENIE(K, KFVZT_JPKV7, "", T),
    USTAWIENIE(K, FVZK_decyzja, "1", P),      USTAWIENIE(K, FVZK_JPKV7, "", T),
    USTAWIENIE(K, KFVZK_decyzja, "1", P),     USTAWIENIE(K, KFVZK_JPKV7, "", T),
    USTAWIENIE(K, FVSF_decyzja, "1", P),      USTAWIENIE(K, FVSF_JPKV7, "FP", T),
    USTAWIENIE(K, KFVSF_decyzja, "1", P),     USTAWIENIE(K, KFVSF_JPKV7, "", T),
    USTAWIENIE(K, FVSN_decyzja, "1", P),      USTAWIENIE(K, FVSN_JPKV7, "", T),
    USTAWIENIE(K, KFVSN_decyzja, "1", P),     USTAWIENIE(K, KFVSN_JPKV7, "", T),
    USTAWIENIE(K, MMP_decyzja, "0", P),       USTAWIENIE(K, MMW_decyzja, "0", P),
    USTAWIENIE(K, RDF_decyzja, "1", P),       USTAWIENIE(K, RDF_JPKV7, "RO", T),
    USTAWIENIE(K, SMRDF_decyzja, "0", P),     USTAWIENIE(K, SMRDF_JPKV7, "RO", T),
    USTAWIENIE(K, MZKRFoFVS_decyzja, "0", P), USTAWIENIE(K, MZKRFoFVS_JPKV7, "", T),
    USTAWIENIE(K, FVSF_tylkoNIP, "0", P),
    USTAWIENIE(K, eksportujMZRD, "0", P),
    USTAWIENIE(K, eksportujKNTR, "0", P),
    USTAWIENIE(K, wyborFORMYPLATNOSCI, "1", P),
};

}  // namespace

std::span<const OpisUstawienia> opisUstawienKrajowych() { return opis; }
