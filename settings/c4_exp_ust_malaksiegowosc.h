// Ustawienia exportu E08 (plik dla programu Małej Księgowości Rzeczpospolitej): 28 ustawień rodzajów krajowych.
#pragma once

#include "settings/c4_exp_ustawienia.h"
#include "settings/ustawienia_krajowe.h"

class c4_Exp_Ust_MALAKSIEGOWOSC : public c4_Exp_Ustawienia {
public:
    c4_Exp_Ust_MALAKSIEGOWOSC();

    std::span<const OpisUstawienia> opisUstawien() const override { return opisUstawienKrajowych(); }
    std::string_view kodWlasny() const override { return "E08"; }
};
