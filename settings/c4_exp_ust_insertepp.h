// Ustawienia exportu E01: plik EDI++ dla Rewizora i Rachmistrza.
#pragma once

#include <map>
#include <string>

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_InsertEPP : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E01";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_InsertEPP";

    // Rodzaj dokumentu -> kod dokumentu EDI++ ("FZ", "KFS", ...); wypełniają go wartości domyślne.
    std::map<std::string, std::string> kodyDokumentowEpp;

    // Kategoria pisana w nagłówku dokumentu danego rodzaju.
    std::string FVZT_kategoria, KFVZT_kategoria, FVZK_kategoria, KFVZK_kategoria, FVSF_kategoria,
        KFVSF_kategoria, FVSN_kategoria, KFVSN_kategoria, MMP_kategoria, MMW_kategoria, RDF_kategoria,
        SMRDF_kategoria, MZKRFoFVS_kategoria, FVSWALOPL_kategoria, KFVSWALOPL_kategoria, FVSWALNP_kategoria,
        KFVSWALNP_kategoria, FVSWALZEROP_kategoria, KFVSWALZEROP_kategoria, FVSWALOBCA_kategoria,
        KFVSWALOBCA_kategoria, FVZWAL_kategoria, KFVZWAL_kategoria;

    c4_Exp_Ust_InsertEPP();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return KOD; }

protected:
    void wyczyscWlasne() override;
    void ustawDomyslneWlasne() override;
};
