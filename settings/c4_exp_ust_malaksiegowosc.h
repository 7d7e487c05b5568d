// Ustawienia exportu E08 (plik dla programu Małej Księgowości Rzeczpospolitej): 28 ustawień rodzajów krajowych.
#pragma once

#include "settings/c4_exp_ustawienia.h"
#include "settings/ustawienia_krajowe.h"

class c4_Exp_Ust_MALAKSIEGOWOSC : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E08";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_MALAKSIEGOWOSC";

    c4_Exp_Ust_MALAKSIEGOWOSC();

    std::span<const OpisUstawienia> opisUstawien() const override { return opisUstawienKrajowych(); }
    std::string_view kodWlasny() const override { return KOD; }
};
