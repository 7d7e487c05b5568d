// Ustawienia exportu E03: plik XML dla WAPRO Kaper i Fakir (tylko człony klasy bazowej).
#pragma once

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_WAPRO : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E03";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_WAPRO";

    c4_Exp_Ust_WAPRO();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return KOD; }
};
