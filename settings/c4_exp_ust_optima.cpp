/*
 * Defines the E02 export settings. Each kind has a category and a VAT register, built as a pair by
 * a macro and checked against the kind order. zbudujOpis assembles the pairs into the table that
 * opisUstawien returns.
 */
#include "settings/c4_exp_ust_optima.h"

#include "settings/rodzaje_dokumentow.h"
#include "settings/tabela_ustawien.h"

namespace {

using K = c4_Exp_Ust_Optima;
constexpr auto T = RodzajKontrolki::pole;

// Kategoria i rejestr VAT każdego rodzaju, w kolejności rodzajów.
#define KATEGORIA_I_REJESTR(R, kategoria, rejestr) \
    { USTAWIENIE(K, R##_kategoria, kategoria, T), USTAWIENIE(K, R##_rejestr, rejestr, T) }
// Each row holds the category first, then the register, so one dodaj adds both in that order. MMP
// and MMW have no default register.
constexpr OpisUstawienia kategorieIRejestry[][2] = {
    KATEGORIA_I_REJESTR(FVZT, "ZAKUP", "ZAKUP"),
    KATEGORIA_I_REJESTR(KFVZT, "ZAKUP", "ZAKUP"),
    KATEGORIA_I_REJESTR(FVZK, "ZAKUP", "ZAKUP"),
    KATEGORIA_I_REJESTR(KFVZK, "ZAKUP", "ZAKUP"),
    KATEGORIA_I_REJESTR(FVSF, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(KFVSF, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(FVSN, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(KFVSN, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(MMP, "przyjęcie wewnętrzne", BEZ_DOMYSLNEJ),
    KATEGORIA_I_REJESTR(MMW, "wydanie wewnętrzne", BEZ_DOMYSLNEJ),
    KATEGORIA_I_REJESTR(RDF, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(SMRDF, "RAPORTY FISKALNE", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(MZKRFoFVS, "RAPORTY FISKALNE", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(FVSWALOPL, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(KFVSWALOPL, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(FVSWALNP, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(KFVSWALNP, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(FVSWALZEROP, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(KFVSWALZEROP, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(FVSWALOBCA, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(KFVSWALOBCA, "SPRZEDAŻ", "SPRZEDAŻ"),
    KATEGORIA_I_REJESTR(FVZWAL, "ZAKUP", "ZAKUP"),
    KATEGORIA_I_REJESTR(KFVZWAL, "ZAKUP", "ZAKUP"),
};
#undef KATEGORIA_I_REJESTR
// Rows are indexed by kind number r, and this assert keeps that indexing valid when kinds change.
static_assert(std::size(kategorieIRejestry) == WSZYSTKIE_RODZAJE.size() && wKolejnosciRodzajow(kategorieIRejestry));

// Kolejność zapisu: faktury krajowe FVZT..KFVSN, dziesięć zagranicznych, potem MMP, MMW, RDF, SMRDF,
// MZKRFoFVS; w rodzaju decyzja, kategoria, rejestr, JPK_V7 (MMP i MMW bez JPK_V7); na końcu przełączniki
// i bazy.
std::vector<OpisUstawienia> zbudujOpis() {
    // Foreign decisions default to "1". An empty domestic JPK_V7 has no default, while a foreign
    // one defaults to the empty string.
    TabelaUstawien tabela({.decyzjaZagraniczna = "1", .pustaJpkv7Krajowa = BEZ_DOMYSLNEJ, .pustaJpkv7Zagraniczna = ""});
    // Kinds are visited in three groups rather than array order; for example, RDF (row 10) is
    // saved after all ten foreign kinds.
    const auto rodzaj = [&](std::size_t r) { tabela.decyzja(r).dodaj(kategorieIRejestry[r]).jpkv7(r); };
    for (std::size_t r : FAKTURY_KRAJOWE) rodzaj(r);
    for (std::size_t r : RODZAJE_ZAGRANICZNE) rodzaj(r);
    for (std::size_t r : PRZESUNIECIA_I_RAPORTY) rodzaj(r);
    // Here tylkoNip follows all kinds, unlike E01, where it sits between the domestic and foreign
    // kinds.
    return tabela.tylkoNip()
        .plikiDodatkoweIFormaPlatnosci()
        .dodaj(USTAWIENIE(K, bazaZrodlowa, "BZ", T))
        .dodaj(USTAWIENIE(K, bazaDocelowa, "BD", T))
        .wiersze();
}

}  // namespace

c4_Exp_Ust_Optima::c4_Exp_Ust_Optima() : c4_Exp_Ustawienia(NAZWA_KLASY) {}


std::span<const OpisUstawienia> c4_Exp_Ust_Optima::opisUstawien() const { return tabelaZbudowanaRaz<zbudujOpis>(); }
