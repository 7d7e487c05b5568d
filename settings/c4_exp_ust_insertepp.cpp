#include "settings/c4_exp_ust_insertepp.h"

namespace {

using K = c4_Exp_Ust_InsertEPP;
constexpr auto P = RodzajKontrolki::przelacznik;
constexpr auto T = RodzajKontrolki::pole;

// Kolejność zapisu: dla każdego rodzaju decyzja, kategoria, JPK_V7 (MMP i MMW bez JPK_V7).
const OpisUstawienia opis[] = {
    USTAWIENIE(K, FVZT_decyzja, "1", P),         USTAWIENIE(K, FVZT_kategoria, "FZ-T", T),
    USTAWIENIE(K, FVZT_JPKV7, BEZ_DOMYSLNEJ, T), USTAWIENIE(K, KFVZT_decyzja, "1", P),
    USTAWIENIE(K, KFVZT_kategoria, "KFZ-T", T),  USTAWIENIE(K, KFVZT_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVZK_decyzja, "1", P),         USTAWIENIE(K, FVZK_kategoria, "FZ-K", T),
    USTAWIENIE(K, FVZK_JPKV7, BEZ_DOMYSLNEJ, T), USTAWIENIE(K, KFVZK_decyzja, "1", P),
    USTAWIENIE(K, KFVZK_kategoria, "KFZ-K", T),  USTAWIENIE(K, KFVZK_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSF_decyzja, "1", P),         USTAWIENIE(K, FVSF_kategoria, "FSF", T),
    USTAWIENIE(K, FVSF_JPKV7, "FP", T),          USTAWIENIE(K, KFVSF_decyzja, "1", P),
    USTAWIENIE(K, KFVSF_kategoria, "KFSF", T),   USTAWIENIE(K, KFVSF_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSN_decyzja, "1", P),         USTAWIENIE(K, FVSN_kategoria, "FSN", T),
    USTAWIENIE(K, FVSN_JPKV7, BEZ_DOMYSLNEJ, T), USTAWIENIE(K, KFVSN_decyzja, "1", P),
    USTAWIENIE(K, KFVSN_kategoria, "KFSN", T),   USTAWIENIE(K, KFVSN_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, MMP_decyzja, "0", P),          USTAWIENIE(K, MMP_kategoria, "PW", T),
    USTAWIENIE(K, MMW_decyzja, "0", P),          USTAWIENIE(K, MMW_kategoria, "RW", T),
    USTAWIENIE(K, RDF_decyzja, "1", P),          USTAWIENIE(K, RDF_kategoria, "RF", T),
    USTAWIENIE(K, RDF_JPKV7, "RO", T),           USTAWIENIE(K, SMRDF_decyzja, "0", P),
    USTAWIENIE(K, SMRDF_kategoria, "RF-SM", T),  USTAWIENIE(K, SMRDF_JPKV7, "RO", T),
    USTAWIENIE(K, MZKRFoFVS_decyzja, "0", P),    USTAWIENIE(K, MZKRFoFVS_kategoria, "MZKRFoFVSF", T),
    USTAWIENIE(K, MZKRFoFVS_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSF_tylkoNIP, "0", P),
    USTAWIENIE(K, FVSWALOPL_decyzja, "0", P),    USTAWIENIE(K, FVSWALOPL_kategoria, "FVSWALOPL", T),
    USTAWIENIE(K, FVSWALOPL_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, KFVSWALOPL_decyzja, "0", P),   USTAWIENIE(K, KFVSWALOPL_kategoria, "FVSWALOPL", T),
    USTAWIENIE(K, KFVSWALOPL_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSWALNP_decyzja, "0", P),     USTAWIENIE(K, FVSWALNP_kategoria, "FVSWALNP", T),
    USTAWIENIE(K, FVSWALNP_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, KFVSWALNP_decyzja, "0", P),    USTAWIENIE(K, KFVSWALNP_kategoria, "FVSWALNP", T),
    USTAWIENIE(K, KFVSWALNP_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSWALZEROP_decyzja, "0", P),  USTAWIENIE(K, FVSWALZEROP_kategoria, "FVSWALZEROP", T),
    USTAWIENIE(K, FVSWALZEROP_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, KFVSWALZEROP_decyzja, "0", P), USTAWIENIE(K, KFVSWALZEROP_kategoria, "KFVSWALZEROP", T),
    USTAWIENIE(K, KFVSWALZEROP_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVSWALOBCA_decyzja, "0", P),   USTAWIENIE(K, FVSWALOBCA_kategoria, "FVSWALOBCA", T),
    USTAWIENIE(K, FVSWALOBCA_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, KFVSWALOBCA_decyzja, "0", P),  USTAWIENIE(K, KFVSWALOBCA_kategoria, "KFVSWALOBCA", T),
    USTAWIENIE(K, KFVSWALOBCA_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, FVZWAL_decyzja, "0", P),       USTAWIENIE(K, FVZWAL_kategoria, "FVZWAL", T),
    USTAWIENIE(K, FVZWAL_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, KFVZWAL_decyzja, "0", P),      USTAWIENIE(K, KFVZWAL_kategoria, "KFVZWAL", T),
    USTAWIENIE(K, KFVZWAL_JPKV7, BEZ_DOMYSLNEJ, T),
    USTAWIENIE(K, eksportujMZRD, "0", P),
    USTAWIENIE(K, eksportujKNTR, "0", P),
    USTAWIENIE(K, wyborFORMYPLATNOSCI, "1", P),
};

struct KodEpp {
    const char* rodzaj;
    const char* kod;
};

const KodEpp kodyEpp[] = {
    {"FVZT", "FZ"},         {"KFVZT", "KFZ"},        {"FVZK", "FZ"},         {"KFVZK", "KFZ"},
    {"FVSF", "FS"},         {"KFVSF", "KFS"},        {"FVSN", "FS"},         {"KFVSN", "KFS"},
    {"MMP", "PW"},          {"MMW", "RW"},           {"RDF", "RF"},          {"SMRDF", "RF"},
    {"MZKRFoFVS", "RF"},    {"FVSWALOPL", "FS"},     {"KFVSWALOPL", "KFS"},  {"FVSWALNP", "FS"},
    {"KFVSWALNP", "KFS"},   {"FVSWALZEROP", "FS"},   {"KFVSWALZEROP", "KFS"}, {"FVSWALOBCA", "FS"},
    {"KFVSWALOBCA", "KFS"}, {"FVZWAL", "FZ"},        {"KFVZWAL", "KFZ"},
};

}  // namespace

c4_Exp_Ust_InsertEPP::c4_Exp_Ust_InsertEPP() : c4_Exp_Ustawienia("c4_Exp_Ust_InsertEPP") {}

int c4_Exp_Ust_InsertEPP::pokazOknoUstawien() { return 0; }

std::span<const OpisUstawienia> c4_Exp_Ust_InsertEPP::opisUstawien() const { return opis; }

void c4_Exp_Ust_InsertEPP::wyczyscWlasne() { kodyDokumentowEpp.clear(); }

void c4_Exp_Ust_InsertEPP::ustawDomyslneWlasne() {
    for (const auto& [rodzaj, kod] : kodyEpp) kodyDokumentowEpp[rodzaj] = kod;
}
