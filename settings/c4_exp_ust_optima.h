// Ustawienia exportu E02: plik XML dla Optimy.
#pragma once

#include <string>

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_Optima : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E02";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_Optima";

    // Dla każdego rodzaju: rejestr VAT Optimy i kategoria dokumentu.
    std::string FVZT_rejestr, FVZT_kategoria, KFVZT_rejestr, KFVZT_kategoria, FVZK_rejestr, FVZK_kategoria,
        KFVZK_rejestr, KFVZK_kategoria, FVSF_rejestr, FVSF_kategoria, KFVSF_rejestr, KFVSF_kategoria,
        FVSN_rejestr, FVSN_kategoria, KFVSN_rejestr, KFVSN_kategoria, MMP_rejestr, MMP_kategoria, MMW_rejestr,
        MMW_kategoria, RDF_rejestr, RDF_kategoria, SMRDF_rejestr, SMRDF_kategoria, MZKRFoFVS_rejestr,
        MZKRFoFVS_kategoria, FVSWALOPL_rejestr, FVSWALOPL_kategoria, KFVSWALOPL_rejestr, KFVSWALOPL_kategoria,
        FVSWALNP_rejestr, FVSWALNP_kategoria, KFVSWALNP_rejestr, KFVSWALNP_kategoria, FVSWALZEROP_rejestr,
        FVSWALZEROP_kategoria, KFVSWALZEROP_rejestr, KFVSWALZEROP_kategoria, FVSWALOBCA_rejestr,
        FVSWALOBCA_kategoria, KFVSWALOBCA_rejestr, KFVSWALOBCA_kategoria, FVZWAL_rejestr, FVZWAL_kategoria,
        KFVZWAL_rejestr, KFVZWAL_kategoria;
    // Identyfikatory bazy źródłowej i docelowej w nagłówkach pliku.
    std::string bazaZrodlowa;
    std::string bazaDocelowa;

    c4_Exp_Ust_Optima();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return KOD; }
};
