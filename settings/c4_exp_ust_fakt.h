// Ustawienia exportu E10 (plik dla programu Fakt): 28 ustawień rodzajów krajowych.
#pragma once

#include "settings/c4_exp_ustawienia.h"
#include "settings/ustawienia_krajowe.h"

class c4_Exp_Ust_FAKT : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E10";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_FAKT";

    c4_Exp_Ust_FAKT();

    std::span<const OpisUstawienia> opisUstawien() const override { return opisUstawienKrajowych(); }
    std::string_view kodWlasny() const override { return KOD; }
};
