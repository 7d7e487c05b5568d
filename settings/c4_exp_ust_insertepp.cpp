/*
 * Defines the E01 export settings: a per-kind category table, a table builder that opisUstawien
 * serves, and a kind-to-document-code map kept outside that table. wyczyscWlasne empties the map
 * and ustawDomyslneWlasne refills it from kodyEpp. Defaults therefore overwrite the listed kinds,
 * but a cleared map stays empty until defaults are set.
 */
#include "settings/c4_exp_ust_insertepp.h"

#include "settings/rodzaje_dokumentow.h"
#include "settings/tabela_ustawien.h"

namespace {

using K = c4_Exp_Ust_InsertEPP;
constexpr auto T = RodzajKontrolki::pole;

// Kategoria każdego rodzaju, w kolejności rodzajów.
constexpr OpisUstawienia kategorie[] = {
    USTAWIENIE(K, FVZT_kategoria, "FZ-T", T),
    USTAWIENIE(K, KFVZT_kategoria, "KFZ-T", T),
    USTAWIENIE(K, FVZK_kategoria, "FZ-K", T),
    USTAWIENIE(K, KFVZK_kategoria, "KFZ-K", T),
    USTAWIENIE(K, FVSF_kategoria, "FSF", T),
    USTAWIENIE(K, KFVSF_kategoria, "KFSF", T),
    USTAWIENIE(K, FVSN_kategoria, "FSN", T),
    USTAWIENIE(K, KFVSN_kategoria, "KFSN", T),
    USTAWIENIE(K, MMP_kategoria, "PW", T),
    USTAWIENIE(K, MMW_kategoria, "RW", T),
    USTAWIENIE(K, RDF_kategoria, "RF", T),
    USTAWIENIE(K, SMRDF_kategoria, "RF-SM", T),
    USTAWIENIE(K, MZKRFoFVS_kategoria, "MZKRFoFVSF", T),
    USTAWIENIE(K, FVSWALOPL_kategoria, "FVSWALOPL", T),
    USTAWIENIE(K, KFVSWALOPL_kategoria, "FVSWALOPL", T),
    USTAWIENIE(K, FVSWALNP_kategoria, "FVSWALNP", T),
    USTAWIENIE(K, KFVSWALNP_kategoria, "FVSWALNP", T),
    USTAWIENIE(K, FVSWALZEROP_kategoria, "FVSWALZEROP", T),
    USTAWIENIE(K, KFVSWALZEROP_kategoria, "KFVSWALZEROP", T),
    USTAWIENIE(K, FVSWALOBCA_kategoria, "FVSWALOBCA", T),
    USTAWIENIE(K, KFVSWALOBCA_kategoria, "KFVSWALOBCA", T),
    USTAWIENIE(K, FVZWAL_kategoria, "FVZWAL", T),
    USTAWIENIE(K, KFVZWAL_kategoria, "KFVZWAL", T),
};
// zbudujOpis indexes kategorie by kind number r, so a row added, dropped or moved out of step with
// WSZYSTKIE_RODZAJE fails to compile here.
static_assert(std::size(kategorie) == WSZYSTKIE_RODZAJE.size() && wKolejnosciRodzajow(kategorie));

// Kolejność zapisu: dla każdego rodzaju decyzja, kategoria, JPK_V7 (MMP i MMW bez JPK_V7); między
// krajowymi a zagranicznymi FVSF_tylkoNIP. Rodzaje zagraniczne domyślnie nie idą do pliku.
std::vector<OpisUstawienia> zbudujOpis() {
    // Foreign kinds default to "0", and neither JPK_V7 list has a default value.
    TabelaUstawien tabela({.decyzjaZagraniczna = "0",
                           .pustaJpkv7Krajowa = BEZ_DOMYSLNEJ,
                           .pustaJpkv7Zagraniczna = BEZ_DOMYSLNEJ});
    // Each kind adds its decision, category and JPK_V7 rows in that order, which fixes their saved
    // order.
    for (std::size_t r : RODZAJE_KRAJOWE) tabela.decyzja(r).dodaj(kategorie[r]).jpkv7(r);
    tabela.tylkoNip();
    for (std::size_t r : RODZAJE_ZAGRANICZNE) tabela.decyzja(r).dodaj(kategorie[r]).jpkv7(r);
    // File and payment-form rows come after every kind row.
    return tabela.plikiDodatkoweIFormaPlatnosci().wiersze();
}

struct KodEpp {
    const char* rodzaj;
    const char* kod;
};

// Several kinds share one code; for example FVZT and FVZK both map to "FZ", and RDF, SMRDF and
// MZKRFoFVS all map to "RF".
const KodEpp kodyEpp[] = {
    {"FVZT", "FZ"},         {"KFVZT", "KFZ"},        {"FVZK", "FZ"},         {"KFVZK", "KFZ"},
    {"FVSF", "FS"},         {"KFVSF", "KFS"},        {"FVSN", "FS"},         {"KFVSN", "KFS"},
    {"MMP", "PW"},          {"MMW", "RW"},           {"RDF", "RF"},          {"SMRDF", "RF"},
    {"MZKRFoFVS", "RF"},    {"FVSWALOPL", "FS"},     {"KFVSWALOPL", "KFS"},  {"FVSWALNP", "FS"},
    {"KFVSWALNP", "KFS"},   {"FVSWALZEROP", "FS"},   {"KFVSWALZEROP", "KFS"}, {"FVSWALOBCA", "FS"},
    {"KFVSWALOBCA", "KFS"}, {"FVZWAL", "FZ"},        {"KFVZWAL", "KFZ"},
};

}  // namespace

c4_Exp_Ust_InsertEPP::c4_Exp_Ust_InsertEPP() : c4_Exp_Ustawienia(NAZWA_KLASY) {}


std::span<const OpisUstawienia> c4_Exp_Ust_InsertEPP::opisUstawien() const { return tabelaZbudowanaRaz<zbudujOpis>(); }

void c4_Exp_Ust_InsertEPP::wyczyscWlasne() { kodyDokumentowEpp.clear(); }

void c4_Exp_Ust_InsertEPP::ustawDomyslneWlasne() {
    // Assigns rather than inserts, so a repeated call resets each listed kind to its code.
    for (const auto& [rodzaj, kod] : kodyEpp) kodyDokumentowEpp[rodzaj] = kod;
}
