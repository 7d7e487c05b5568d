// Ustawienia exportu E05: tekst księgowań dla Symfonii FK, z definicją dekretu każdego rodzaju.
#pragma once

#include <string>

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_SYMFONIAFK : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E05";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_SYMFONIAFK";

    // Dekret rodzaju: opis dokumentu oraz wzorce księgowań strony WN i MA (złamania wierszy
    // zapisane jako "ENTER").
    std::string FVZT_opis, FVZT_WN, FVZT_MA, KFVZT_opis, KFVZT_WN, KFVZT_MA, FVZK_opis, FVZK_WN, FVZK_MA,
        KFVZK_opis, KFVZK_WN, KFVZK_MA, FVSF_opis, FVSF_WN, FVSF_MA, KFVSF_opis, KFVSF_WN, KFVSF_MA, FVSN_opis,
        FVSN_WN, FVSN_MA, KFVSN_opis, KFVSN_WN, KFVSN_MA;
    std::string FVSWALOPL_opis, FVSWALOPL_WN, FVSWALOPL_MA, KFVSWALOPL_opis, KFVSWALOPL_WN, KFVSWALOPL_MA,
        FVSWALNP_opis, FVSWALNP_WN, FVSWALNP_MA, KFVSWALNP_opis, KFVSWALNP_WN, KFVSWALNP_MA, FVSWALZEROP_opis,
        FVSWALZEROP_WN, FVSWALZEROP_MA, KFVSWALZEROP_opis, KFVSWALZEROP_WN, KFVSWALZEROP_MA, FVSWALOBCA_opis,
        FVSWALOBCA_WN, FVSWALOBCA_MA, KFVSWALOBCA_opis, KFVSWALOBCA_WN, KFVSWALOBCA_MA, FVZWAL_opis, FVZWAL_WN,
        FVZWAL_MA, KFVZWAL_opis, KFVZWAL_WN, KFVZWAL_MA;
    std::string MMP_opis, MMP_WN, MMP_MA, MMW_opis, MMW_WN, MMW_MA, RDF_opis, RDF_WN, RDF_MA, SMRDF_opis,
        SMRDF_WN, SMRDF_MA, MZKRFoFVS_opis, MZKRFoFVS_WN, MZKRFoFVS_MA;
    // "1": NIP dłuższy niż 8 znaków staje się kodem kontrahenta.
    std::string wyborKODTONIP;

    c4_Exp_Ust_SYMFONIAFK();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return KOD; }
};
