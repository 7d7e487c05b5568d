// Ustawienia exportu E06 (plik dla programu RaksSQL): 28 ustawień rodzajów krajowych.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "settings/c4_exp_ustawienia.h"
#include "settings/ustawienia_krajowe.h"

class c4_Exp_Ust_RAKS : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E06";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_RAKS";

    // Z kartoteki kontrahentów RaksSQL: NIP -> "d:NNNNN o:NNNNN" oraz numery kont już zajęte.
    // Nie są zapisywane; czyszczenie ustawień je opróżnia.
    std::map<std::string, std::string> kontaKontrahentow;
    std::set<std::uint64_t> numeryKontDostawcow;
    std::set<std::uint64_t> numeryKontOdbiorcow;

    c4_Exp_Ust_RAKS();

    std::span<const OpisUstawienia> opisUstawien() const override { return opisUstawienKrajowych(); }
    std::string_view kodWlasny() const override { return KOD; }

    // Czyta kartotekę kontrahentów RaksSQL do trzech kontenerów i nadaje wczytanym dokumentom konta
    // kontrahentów; woła ją tylko okno główne (synchronizacja kontrahentów).
    int wczytajKartotekeKontrahentow();

protected:
    void wyczyscWlasne() override;
};
