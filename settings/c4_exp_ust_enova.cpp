/*
 * Builds the enova365 settings table once and serves it from opisUstawien. Foreign decisions
 * default to "1", and FVSWALOBCA and KFVSWALOBCA get no decision row.
 */
#include "settings/c4_exp_ust_enova.h"

#include "settings/rodzaje_dokumentow.h"
#include "settings/tabela_ustawien.h"

namespace {

using K = c4_Exp_Ust_ENOVA;
constexpr auto P = RodzajKontrolki::przelacznik;

// Kolejność zapisu: decyzje krajowe, FVSF_tylkoNIP, decyzje zagraniczne (bez FVSWALOBCA i KFVSWALOBCA),
// przełączniki. Ta klasa nie ma list JPK_V7.
std::vector<OpisUstawienia> zbudujOpis() {
    TabelaUstawien tabela({.decyzjaZagraniczna = "1"});
    for (std::size_t r : RODZAJE_KRAJOWE) tabela.decyzja(r);
    tabela.tylkoNip();
    for (std::size_t r : RODZAJE_ZAGRANICZNE)
        if (r != numerRodzaju("FVSWALOBCA") && r != numerRodzaju("KFVSWALOBCA")) tabela.decyzja(r);
    // The five switches close the table; all default to "0" except wyborAUTOOBETNIJDANETEKSTOWE,
    // which defaults to "1".
    return tabela.dodaj(USTAWIENIE(K, eksportujMZRD, "0", P))
        .dodaj(USTAWIENIE(K, eksportujKNTR, "0", P))
        .dodaj(USTAWIENIE(K, generujPlatnosci, "0", P))
        .dodaj(USTAWIENIE(K, wyborFORMYPLATNOSCI, "0", P))
        .dodaj(USTAWIENIE(K, wyborAUTOOBETNIJDANETEKSTOWE, "1", P))
        .wiersze();
}

}  // namespace

c4_Exp_Ust_ENOVA::c4_Exp_Ust_ENOVA() : c4_Exp_Ustawienia(NAZWA_KLASY) {}


std::span<const OpisUstawienia> c4_Exp_Ust_ENOVA::opisUstawien() const { return tabelaZbudowanaRaz<zbudujOpis>(); }
