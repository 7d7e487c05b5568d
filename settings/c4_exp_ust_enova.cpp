#include "settings/c4_exp_ust_enova.h"

namespace {

using K = c4_Exp_Ust_ENOVA;
constexpr auto P = RodzajKontrolki::przelacznik;

// Kolejność zapisu: decyzje krajowe, FVSF_tylkoNIP, decyzje zagraniczne (bez FVSWALOBCA i KFVSWALOBCA),
// przełączniki. Ta klasa nie ma list JPK_V7.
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
    USTAWIENIE(K, FVSF_tylkoNIP, "0", P),
    USTAWIENIE(K, FVSWALOPL_decyzja, "1", P),
    USTAWIENIE(K, KFVSWALOPL_decyzja, "1", P),
    USTAWIENIE(K, FVSWALNP_decyzja, "1", P),
    USTAWIENIE(K, KFVSWALNP_decyzja, "1", P),
    USTAWIENIE(K, FVSWALZEROP_decyzja, "1", P),
    USTAWIENIE(K, KFVSWALZEROP_decyzja, "1", P),
    USTAWIENIE(K, FVZWAL_decyzja, "1", P),
    USTAWIENIE(K, KFVZWAL_decyzja, "1", P),
    USTAWIENIE(K, eksportujMZRD, "0", P),
    USTAWIENIE(K, eksportujKNTR, "0", P),
    USTAWIENIE(K, generujPlatnosci, "0", P),
    USTAWIENIE(K, wyborFORMYPLATNOSCI, "0", P),
    USTAWIENIE(K, wyborAUTOOBETNIJDANETEKSTOWE, "1", P),
};

}  // namespace

c4_Exp_Ust_ENOVA::c4_Exp_Ust_ENOVA() : c4_Exp_Ustawienia("c4_Exp_Ust_ENOVA") {}

int c4_Exp_Ust_ENOVA::pokazOknoUstawien() { return 0; }

std::span<const OpisUstawienia> c4_Exp_Ust_ENOVA::opisUstawien() const { return opis; }
