/*
 * Implements the chainable row builders of TabelaUstawien: each method appends one or more
 * OpisUstawienia rows to the vector and returns *this, so a settings class can build its whole
 * table in one expression, in write order. Rows for document kinds are taken from
 * RODZAJE_DOKUMENTOW. A kind's own default wins; otherwise the defaults passed at construction
 * apply, chosen by whether the kind number is below PIERWSZY_ZAGRANICZNY.
 */
#include "settings/tabela_ustawien.h"

#include "settings/rodzaje_dokumentow.h"

namespace {

using K = c4_Exp_Ustawienia;
constexpr auto P = RodzajKontrolki::przelacznik;

}  // namespace

TabelaUstawien& TabelaUstawien::dodaj(const OpisUstawienia& wiersz) {
    tabela.push_back(wiersz);
    return *this;
}

TabelaUstawien& TabelaUstawien::dodaj(std::span<const OpisUstawienia> wiersze) {
    tabela.insert(tabela.end(), wiersze.begin(), wiersze.end());
    return *this;
}

TabelaUstawien& TabelaUstawien::decyzja(std::size_t rodzaj) {
    const auto& r = RODZAJE_DOKUMENTOW[rodzaj];
    // Domestic kinds (numbers 0 to 12) use their own default, e.g. FVZT gives "1". Foreign kinds
    // have nullptr there and take domyslne.decyzjaZagraniczna instead, "1" unless the class passed
    // another value.
    return dodaj(r.wierszDecyzji(rodzaj < PIERWSZY_ZAGRANICZNY ? r.domyslnaDecyzja : domyslne.decyzjaZagraniczna));
}

TabelaUstawien& TabelaUstawien::jpkv7(std::size_t rodzaj) {
    const auto& r = RODZAJE_DOKUMENTOW[rodzaj];
    // MMP and MMW add no row, but the chain still continues.
    if (!r.maJpkv7) return *this;
    // A shared marker overrides the class defaults: FVSF always gets "FP", and RDF and SMRDF
    // always get "RO".
    if (r.domyslnaJpkv7) return dodaj(r.wierszJpkv7(r.domyslnaJpkv7));
    return dodaj(r.wierszJpkv7(rodzaj < PIERWSZY_ZAGRANICZNY ? domyslne.pustaJpkv7Krajowa
                                                             : domyslne.pustaJpkv7Zagraniczna));
}

TabelaUstawien& TabelaUstawien::tylkoNip() { return dodaj(USTAWIENIE(K, FVSF_tylkoNIP, "0", P)); }

TabelaUstawien& TabelaUstawien::plikiDodatkoweIFormaPlatnosci(RodzajKontrolki kontrolkaFormy) {
    return dodaj(USTAWIENIE(K, eksportujMZRD, "0", P))
        .dodaj(USTAWIENIE(K, eksportujKNTR, "0", P))
        .dodaj(USTAWIENIE(K, wyborFORMYPLATNOSCI, "1", kontrolkaFormy));
}
