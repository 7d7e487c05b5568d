/*
 * Supplies the SuperKsięga settings table: decisions, one account symbol per domestic kind, JPK_V7
 * lists and switches, built by zbudujOpis and returned through opisUstawien.
 */
#include "settings/c4_exp_ust_superksiega.h"

#include "settings/rodzaje_dokumentow.h"
#include "settings/tabela_ustawien.h"

namespace {

using K = c4_Exp_Ust_SUPERKSIEGA;
// T makes every account symbol a single-line edit field.
constexpr auto T = RodzajKontrolki::pole;

// Symbol konta każdego rodzaju krajowego, w kolejności rodzajów.
constexpr OpisUstawienia symboleKont[] = {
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
};
// Fails the build unless there is exactly one symbol row for each domestic kind, in kind order, so
// the rows line up with RODZAJE_KRAJOWE.
static_assert(std::size(symboleKont) == RODZAJE_KRAJOWE.size() && wKolejnosciRodzajow(symboleKont));

// Kolejność zapisu: 13 decyzji, 13 symboli kont, 11 list JPK_V7 (bez MMP i MMW), przełączniki.
// Okno nie pokazuje wyborFORMYPLATNOSCI: zostaje wartość domyślna albo wczytana.
std::vector<OpisUstawienia> zbudujOpis() {
    TabelaUstawien tabela({.pustaJpkv7Krajowa = ""});
    for (std::size_t r : RODZAJE_KRAJOWE) tabela.decyzja(r);
    tabela.dodaj(symboleKont);
    for (std::size_t r : RODZAJE_KRAJOWE) tabela.jpkv7(r);
    // With RodzajKontrolki::brak, pobierzZKontrolek leaves wyborFORMYPLATNOSCI unchanged even if a
    // control carries its key.
    return tabela.tylkoNip().plikiDodatkoweIFormaPlatnosci(RodzajKontrolki::brak).wiersze();
}

}  // namespace

c4_Exp_Ust_SUPERKSIEGA::c4_Exp_Ust_SUPERKSIEGA() : c4_Exp_Ustawienia(NAZWA_KLASY) {}


std::span<const OpisUstawienia> c4_Exp_Ust_SUPERKSIEGA::opisUstawien() const {
    // The returned span refers to the table that zbudujOpis builds.
    return tabelaZbudowanaRaz<zbudujOpis>();
}
