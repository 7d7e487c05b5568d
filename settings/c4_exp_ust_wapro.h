// Ustawienia exportu E03: plik XML dla WAPRO Kaper i Fakir (tylko człony klasy bazowej).
#pragma once

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_WAPRO : public c4_Exp_Ustawienia {
public:
    c4_Exp_Ust_WAPRO();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return "E03"; }
};
