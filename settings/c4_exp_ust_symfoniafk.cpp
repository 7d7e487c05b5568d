#include "settings/c4_exp_ust_symfoniafk.h"

namespace {

using K = c4_Exp_Ust_SYMFONIAFK;
constexpr auto P = RodzajKontrolki::przelacznik;
constexpr auto T = RodzajKontrolki::pole;
constexpr auto W = RodzajKontrolki::poleWieloliniowe;
constexpr auto BRAK = RodzajKontrolki::brakOdczytPusty;

// Wzorce domyślne (odstępy dokładnie takie, jak tu stoją).
constexpr const char* ZAKUP_WN = "N(302-2-2)R  V(221-2)R";
constexpr const char* ZAKUP_MA = "B(202-3-1-K)R";
constexpr const char* ZAKUP_ZAGR_MA = "B(204-3-1-K)R";
constexpr const char* SPRZEDAZ_WN = "B(201-3-1-K)R";
constexpr const char* SPRZEDAZ_ZAGR_WN = "B(203-3-1-K)R";
constexpr const char* SPRZEDAZ_MA = "N(731-2)  V(221-1)R";

// Kolejność zapisu: 23 decyzje, przełączniki, potem dla każdego rodzaju opis, WN, MA, JPK_V7.
// Tylko ta klasa zapisuje MMP_JPKV7 i MMW_JPKV7; żadne okno ich nie pokazuje.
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
    USTAWIENIE(K, FVSWALOPL_decyzja, "0", P),
    USTAWIENIE(K, KFVSWALOPL_decyzja, "0", P),
    USTAWIENIE(K, FVSWALNP_decyzja, "0", P),
    USTAWIENIE(K, KFVSWALNP_decyzja, "0", P),
    USTAWIENIE(K, FVSWALZEROP_decyzja, "0", P),
    USTAWIENIE(K, KFVSWALZEROP_decyzja, "0", P),
    USTAWIENIE(K, FVSWALOBCA_decyzja, "0", P),
    USTAWIENIE(K, KFVSWALOBCA_decyzja, "0", P),
    USTAWIENIE(K, FVZWAL_decyzja, "0", P),
    USTAWIENIE(K, KFVZWAL_decyzja, "0", P),

    USTAWIENIE(K, FVSF_tylkoNIP, "0", P),
    USTAWIENIE(K, eksportujMZRD, "0", P),
    USTAWIENIE(K, eksportujKNTR, "0", P),
    USTAWIENIE(K, wyborFORMYPLATNOSCI, "1", P),
    USTAWIENIE(K, wyborKODTONIP, "1", P),

    USTAWIENIE(K, FVZT_opis, "FV zakupu towaru", T),
    USTAWIENIE(K, FVZT_WN, ZAKUP_WN, W),
    USTAWIENIE(K, FVZT_MA, ZAKUP_MA, W),
    USTAWIENIE(K, FVZT_JPKV7, "", T),
    USTAWIENIE(K, KFVZT_opis, "korekta FV zakupu towaru", T),
    USTAWIENIE(K, KFVZT_WN, ZAKUP_WN, W),
    USTAWIENIE(K, KFVZT_MA, ZAKUP_MA, W),
    USTAWIENIE(K, KFVZT_JPKV7, "", T),
    USTAWIENIE(K, FVZK_opis, "FV zakupu kosztowa", T),
    USTAWIENIE(K, FVZK_WN, ZAKUP_WN, W),
    USTAWIENIE(K, FVZK_MA, ZAKUP_MA, W),
    USTAWIENIE(K, FVZK_JPKV7, "", T),
    USTAWIENIE(K, KFVZK_opis, "korekta FV kosztowej", T),
    USTAWIENIE(K, KFVZK_WN, ZAKUP_WN, W),
    USTAWIENIE(K, KFVZK_MA, ZAKUP_MA, W),
    USTAWIENIE(K, KFVZK_JPKV7, "", T),
    USTAWIENIE(K, FVSF_opis, "FV do sprzedaży zafiskalizowanej", T),
    USTAWIENIE(K, FVSF_WN, "B(201-3-1-K)R -B(201-3-1-K)R", W),
    USTAWIENIE(K, FVSF_MA, "N(731-2) V(221-1)R -N(731-2) -V(221-1)R", W),
    USTAWIENIE(K, FVSF_JPKV7, "FP", T),
    USTAWIENIE(K, KFVSF_opis, "korekta FV sprzedaży zafiskalizowanej", T),
    USTAWIENIE(K, KFVSF_WN, SPRZEDAZ_WN, W),
    USTAWIENIE(K, KFVSF_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, KFVSF_JPKV7, "", T),
    USTAWIENIE(K, FVSN_opis, "FV sprzedaży", T),
    USTAWIENIE(K, FVSN_WN, SPRZEDAZ_WN, W),
    USTAWIENIE(K, FVSN_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, FVSN_JPKV7, "", T),
    USTAWIENIE(K, KFVSN_opis, "korekta FV sprzedaży", T),
    USTAWIENIE(K, KFVSN_WN, SPRZEDAZ_WN, W),
    USTAWIENIE(K, KFVSN_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, KFVSN_JPKV7, "", T),
    USTAWIENIE(K, MMP_opis, "przes. międzymagazynowe - przyjęcie", T),
    USTAWIENIE(K, MMP_WN, "", W),
    USTAWIENIE(K, MMP_MA, "", W),
    USTAWIENIE(K, MMP_JPKV7, BEZ_DOMYSLNEJ, BRAK),
    USTAWIENIE(K, MMW_opis, "przes. międzymagazynowe - wydanie", T),
    USTAWIENIE(K, MMW_WN, "", W),
    USTAWIENIE(K, MMW_MA, "", W),
    USTAWIENIE(K, MMW_JPKV7, BEZ_DOMYSLNEJ, BRAK),
    USTAWIENIE(K, RDF_opis, "raport dobowy z kasy fiskalnej", T),
    USTAWIENIE(K, RDF_WN, SPRZEDAZ_WN, W),
    USTAWIENIE(K, RDF_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, RDF_JPKV7, "RO", T),
    USTAWIENIE(K, SMRDF_opis, "suma miesięczna rap. dobowych z kasy fisk.", T),
    USTAWIENIE(K, SMRDF_WN, SPRZEDAZ_WN, W),
    USTAWIENIE(K, SMRDF_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, SMRDF_JPKV7, "RO", T),
    USTAWIENIE(K, MZKRFoFVS_opis, "mies. zest. koryg. rap. fisk. o FVS zafisk.", T),
    USTAWIENIE(K, MZKRFoFVS_WN, SPRZEDAZ_WN, W),
    USTAWIENIE(K, MZKRFoFVS_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, MZKRFoFVS_JPKV7, "", T),
    USTAWIENIE(K, FVSWALOPL_opis, "F. sprzed. zagaran. - opod. PL", T),
    USTAWIENIE(K, FVSWALOPL_WN, SPRZEDAZ_ZAGR_WN, W),
    USTAWIENIE(K, FVSWALOPL_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, FVSWALOPL_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALOPL_opis, "Kor. f. sprzed. zagaran. - opod. PL", T),
    USTAWIENIE(K, KFVSWALOPL_WN, SPRZEDAZ_ZAGR_WN, W),
    USTAWIENIE(K, KFVSWALOPL_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, KFVSWALOPL_JPKV7, "", T),
    USTAWIENIE(K, FVSWALNP_opis, "f. sprzd. zagr. - stawka NP", T),
    USTAWIENIE(K, FVSWALNP_WN, SPRZEDAZ_ZAGR_WN, W),
    USTAWIENIE(K, FVSWALNP_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, FVSWALNP_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALNP_opis, "Kor. f. sprzd. zagr. - stawka NP", T),
    USTAWIENIE(K, KFVSWALNP_WN, SPRZEDAZ_ZAGR_WN, W),
    USTAWIENIE(K, KFVSWALNP_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, KFVSWALNP_JPKV7, "", T),
    USTAWIENIE(K, FVSWALZEROP_opis, "F. sprzd. zagr. - stawka 0", T),
    USTAWIENIE(K, FVSWALZEROP_WN, SPRZEDAZ_ZAGR_WN, W),
    USTAWIENIE(K, FVSWALZEROP_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, FVSWALZEROP_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALZEROP_opis, "Kor. F. sprzd. zagr. - stawka 0", T),
    USTAWIENIE(K, KFVSWALZEROP_WN, SPRZEDAZ_ZAGR_WN, W),
    USTAWIENIE(K, KFVSWALZEROP_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, KFVSWALZEROP_JPKV7, "", T),
    USTAWIENIE(K, FVSWALOBCA_opis, "F. sprzd. zagr. - opod. zagr.", T),
    USTAWIENIE(K, FVSWALOBCA_WN, SPRZEDAZ_ZAGR_WN, W),
    USTAWIENIE(K, FVSWALOBCA_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, FVSWALOBCA_JPKV7, "", T),
    USTAWIENIE(K, KFVSWALOBCA_opis, "Kor. F. sprzd. zagr. - opod. zagr.", T),
    USTAWIENIE(K, KFVSWALOBCA_WN, SPRZEDAZ_ZAGR_WN, W),
    USTAWIENIE(K, KFVSWALOBCA_MA, SPRZEDAZ_MA, W),
    USTAWIENIE(K, KFVSWALOBCA_JPKV7, "", T),
    USTAWIENIE(K, FVZWAL_opis, "F. zakupu zagraniczna", T),
    USTAWIENIE(K, FVZWAL_WN, ZAKUP_WN, W),
    USTAWIENIE(K, FVZWAL_MA, ZAKUP_ZAGR_MA, W),
    USTAWIENIE(K, FVZWAL_JPKV7, "", T),
    USTAWIENIE(K, KFVZWAL_opis, "Kor. f. zakupu zagraniczna", T),
    USTAWIENIE(K, KFVZWAL_WN, ZAKUP_WN, W),
    USTAWIENIE(K, KFVZWAL_MA, ZAKUP_ZAGR_MA, W),
    USTAWIENIE(K, KFVZWAL_JPKV7, "", T),
};

}  // namespace

c4_Exp_Ust_SYMFONIAFK::c4_Exp_Ust_SYMFONIAFK() : c4_Exp_Ustawienia("c4_Exp_Ust_SYMFONIAFK") {}

int c4_Exp_Ust_SYMFONIAFK::pokazOknoUstawien() { return 0; }

std::span<const OpisUstawienia> c4_Exp_Ust_SYMFONIAFK::opisUstawien() const { return opis; }
