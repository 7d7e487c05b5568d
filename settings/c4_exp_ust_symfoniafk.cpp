/*
 * Supplies the Symfonia FK settings table, in which each kind in WSZYSTKIE_RODZAJE gets a
 * decision. After the decisions come the shared switches and wyborKODTONIP. Then, for each kind,
 * come its description, its WN and MA posting patterns, and its JPK_V7 list. The DEKRET rows hold
 * the per-kind texts and defaults, and opisUstawien returns the table that zbudujOpis builds.
 */
#include "settings/c4_exp_ust_symfoniafk.h"

#include "settings/rodzaje_dokumentow.h"
#include "settings/tabela_ustawien.h"

namespace {

using K = c4_Exp_Ust_SYMFONIAFK;
constexpr auto P = RodzajKontrolki::przelacznik;
constexpr auto T = RodzajKontrolki::pole;
constexpr auto W = RodzajKontrolki::poleWieloliniowe;

// Wzorce domyślne (odstępy dokładnie takie, jak tu stoją).
constexpr const char* ZAKUP_WN = "N(302-2-2)R  V(221-2)R";
constexpr const char* ZAKUP_MA = "B(202-3-1-K)R";
constexpr const char* ZAKUP_ZAGR_MA = "B(204-3-1-K)R";
constexpr const char* SPRZEDAZ_WN = "B(201-3-1-K)R";
constexpr const char* SPRZEDAZ_ZAGR_WN = "B(203-3-1-K)R";
constexpr const char* SPRZEDAZ_MA = "N(731-2)  V(221-1)R";

// Dekret każdego rodzaju, w kolejności rodzajów: opis, wzorzec WN, wzorzec MA.
#define DEKRET(R, opis, wn, ma) \
    { USTAWIENIE(K, R##_opis, opis, T), USTAWIENIE(K, R##_WN, wn, W), USTAWIENIE(K, R##_MA, ma, W) }
// Each inner array holds one kind's three rows; token pasting turns FVZT into the members
// FVZT_opis, FVZT_WN and FVZT_MA, so a misspelt kind fails to compile. The MMP and MMW patterns
// default to "", which is not nullptr, so ustawDomyslne sets them to empty text instead of leaving
// them as they were.
constexpr OpisUstawienia dekrety[][3] = {
    DEKRET(FVZT, "FV zakupu towaru", ZAKUP_WN, ZAKUP_MA),
    DEKRET(KFVZT, "korekta FV zakupu towaru", ZAKUP_WN, ZAKUP_MA),
    DEKRET(FVZK, "FV zakupu kosztowa", ZAKUP_WN, ZAKUP_MA),
    DEKRET(KFVZK, "korekta FV kosztowej", ZAKUP_WN, ZAKUP_MA),
    DEKRET(FVSF, "FV do sprzedaży zafiskalizowanej", "B(201-3-1-K)R -B(201-3-1-K)R",
           "N(731-2) V(221-1)R -N(731-2) -V(221-1)R"),
    DEKRET(KFVSF, "korekta FV sprzedaży zafiskalizowanej", SPRZEDAZ_WN, SPRZEDAZ_MA),
    DEKRET(FVSN, "FV sprzedaży", SPRZEDAZ_WN, SPRZEDAZ_MA),
    DEKRET(KFVSN, "korekta FV sprzedaży", SPRZEDAZ_WN, SPRZEDAZ_MA),
    DEKRET(MMP, "przes. międzymagazynowe - przyjęcie", "", ""),
    DEKRET(MMW, "przes. międzymagazynowe - wydanie", "", ""),
    DEKRET(RDF, "raport dobowy z kasy fiskalnej", SPRZEDAZ_WN, SPRZEDAZ_MA),
    DEKRET(SMRDF, "suma miesięczna rap. dobowych z kasy fisk.", SPRZEDAZ_WN, SPRZEDAZ_MA),
    DEKRET(MZKRFoFVS, "mies. zest. koryg. rap. fisk. o FVS zafisk.", SPRZEDAZ_WN, SPRZEDAZ_MA),
    DEKRET(FVSWALOPL, "F. sprzed. zagaran. - opod. PL", SPRZEDAZ_ZAGR_WN, SPRZEDAZ_MA),
    DEKRET(KFVSWALOPL, "Kor. f. sprzed. zagaran. - opod. PL", SPRZEDAZ_ZAGR_WN, SPRZEDAZ_MA),
    DEKRET(FVSWALNP, "f. sprzd. zagr. - stawka NP", SPRZEDAZ_ZAGR_WN, SPRZEDAZ_MA),
    DEKRET(KFVSWALNP, "Kor. f. sprzd. zagr. - stawka NP", SPRZEDAZ_ZAGR_WN, SPRZEDAZ_MA),
    DEKRET(FVSWALZEROP, "F. sprzd. zagr. - stawka 0", SPRZEDAZ_ZAGR_WN, SPRZEDAZ_MA),
    DEKRET(KFVSWALZEROP, "Kor. F. sprzd. zagr. - stawka 0", SPRZEDAZ_ZAGR_WN, SPRZEDAZ_MA),
    DEKRET(FVSWALOBCA, "F. sprzd. zagr. - opod. zagr.", SPRZEDAZ_ZAGR_WN, SPRZEDAZ_MA),
    DEKRET(KFVSWALOBCA, "Kor. F. sprzd. zagr. - opod. zagr.", SPRZEDAZ_ZAGR_WN, SPRZEDAZ_MA),
    DEKRET(FVZWAL, "F. zakupu zagraniczna", ZAKUP_WN, ZAKUP_ZAGR_MA),
    DEKRET(KFVZWAL, "Kor. f. zakupu zagraniczna", ZAKUP_WN, ZAKUP_ZAGR_MA),
};
#undef DEKRET
// Fails the build unless there is one three-row entry for each kind in WSZYSTKIE_RODZAJE, in kind
// order, so dekrety[r] below belongs to kind r.
static_assert(std::size(dekrety) == WSZYSTKIE_RODZAJE.size() && wKolejnosciRodzajow(dekrety));

// Kolejność zapisu: 23 decyzje, przełączniki, potem dla każdego rodzaju opis, WN, MA, JPK_V7.
std::vector<OpisUstawienia> zbudujOpis() {
    // Compared with the WAPRO table, decyzjaZagraniczna differs: "0" here and "1" there.
    TabelaUstawien tabela({.decyzjaZagraniczna = "0", .pustaJpkv7Krajowa = "", .pustaJpkv7Zagraniczna = ""});
    for (std::size_t r : WSZYSTKIE_RODZAJE) tabela.decyzja(r);
    // wyborKODTONIP is a switch with default "1", written after the shared switches and before the
    // first kind's rows.
    tabela.tylkoNip().plikiDodatkoweIFormaPlatnosci().dodaj(USTAWIENIE(K, wyborKODTONIP, "1", P));
    for (std::size_t r : WSZYSTKIE_RODZAJE) {
        // For FVZT, the rows added are FVZT_opis, FVZT_WN and FVZT_MA, then FVZT_JPKV7.
        tabela.dodaj(dekrety[r]);
        // Tylko ta klasa zapisuje MMP_JPKV7 i MMW_JPKV7; żadne okno ich nie pokazuje.
        if (RODZAJE_DOKUMENTOW[r].maJpkv7)
            tabela.jpkv7(r);
        else
            tabela.dodaj(RODZAJE_DOKUMENTOW[r].wierszJpkv7(BEZ_DOMYSLNEJ, RodzajKontrolki::brak));
    }
    // This order is the order in the file; rows are read back by key, so changing the order
    // changes only the layout of the file.
    return tabela.wiersze();
}

}  // namespace

c4_Exp_Ust_SYMFONIAFK::c4_Exp_Ust_SYMFONIAFK() : c4_Exp_Ustawienia(NAZWA_KLASY) {}


std::span<const OpisUstawienia> c4_Exp_Ust_SYMFONIAFK::opisUstawien() const { return tabelaZbudowanaRaz<zbudujOpis>(); }
