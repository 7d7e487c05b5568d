// Ustawienia exportu E09: plik XML dla SuperKsięgi Podatkowej, z symbolem konta każdego rodzaju krajowego.
#pragma once

#include <string>

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_SUPERKSIEGA : public c4_Exp_Ustawienia {
public:
    // Symbol konta dokumentów rodzaju (w oknie kolumna "Symbol konta:").
    std::string FVZT_kategoria, KFVZT_kategoria, FVZK_kategoria, KFVZK_kategoria, FVSF_kategoria,
        KFVSF_kategoria, FVSN_kategoria, KFVSN_kategoria, MMP_kategoria, MMW_kategoria, RDF_kategoria,
        SMRDF_kategoria, MZKRFoFVS_kategoria;

    c4_Exp_Ust_SUPERKSIEGA();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return "E09"; }
};
