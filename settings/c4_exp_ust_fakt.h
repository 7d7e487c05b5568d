// Ustawienia exportu E10 (plik dla programu Fakt): 28 ustawień rodzajów krajowych.
#pragma once

#include "settings/c4_exp_ustawienia.h"
#include "settings/ustawienia_krajowe.h"

class c4_Exp_Ust_FAKT : public c4_Exp_Ustawienia {
public:
    c4_Exp_Ust_FAKT();

    std::span<const OpisUstawienia> opisUstawien() const override { return opisUstawienKrajowych(); }
    std::string_view kodWlasny() const override { return "E10"; }
};
