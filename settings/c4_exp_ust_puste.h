// Obiekt ustawień, gdy nie wybrano formatu wyjściowego: nie ma ustawień ani okna.
#pragma once

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_Puste : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "";  // żaden format
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_Puste";

    c4_Exp_Ust_Puste();

    int pokazOknoUstawien() override;
    int wyczyscUstawienia() override;
    int ustawDomyslne() override;
    int wpiszDoKontrolek() override;
    int pobierzZKontrolek() override;
    int zapiszUstawienia() override;
    int wczytajUstawienia() override;
    int usunUstawieniaPodmiotu(std::string idPodmiotu) override;

    std::span<const OpisUstawienia> opisUstawien() const override { return {}; }
    std::string_view kodWlasny() const override { return KOD; }
};
