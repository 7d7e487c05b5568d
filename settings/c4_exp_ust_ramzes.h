// Ustawienia exportu E07 (plik dla programu Ramzes): 28 ustawień rodzajów krajowych.
#pragma once

#include "settings/c4_exp_ustawienia.h"
#include "settings/ustawienia_krajowe.h"

class c4_Exp_Ust_RAMZES : public c4_Exp_Ustawienia {
public:
    c4_Exp_Ust_RAMZES();

    std::span<const OpisUstawienia> opisUstawien() const override { return opisUstawienKrajowych(); }
    std::string_view kodWlasny() const override { return "E07"; }
};
