// Ustawienia exportu E09: plik XML dla SuperKsięgi Podatkowej, z symbolem konta każdego rodzaju krajowego.
#pragma once

#include <string>

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_SUPERKSIEGA : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E09";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_SUPERKSIEGA";

    // Symbol konta dokumentów rodzaju (w oknie kolumna "Symbol konta:").
    std::string FVZT_kategoria, KFVZT_kategoria, FVZK_kategoria, KFVZK_kategoria, FVSF_kategoria,
        KFVSF_kategoria, FVSN_kategoria, KFVSN_kategoria, MMP_kategoria, MMW_kategoria, RDF_kategoria,
        SMRDF_kategoria, MZKRFoFVS_kategoria;

    c4_Exp_Ust_SUPERKSIEGA();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return KOD; }
};
