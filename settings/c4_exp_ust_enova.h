// Ustawienia exportu E04: plik XML dla enova365.
#pragma once

#include <map>
#include <string>

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_ENOVA : public c4_Exp_Ustawienia {
public:
    // Kod formatu wyjściowego klasy i nazwa klasy: z nich jest wiersz klasy w tabeli klas ustawień.
    static constexpr std::string_view KOD = "E04";
    static constexpr const char* NAZWA_KLASY = "c4_Exp_Ust_ENOVA";

    // "1": każdy dokument dostaje w pliku blok płatności.
    std::string generujPlatnosci;
    // Cyfry NIP -> kod kontrahenta w enova365, z kartoteki kontrahentów; nie jest zapisywana,
    // a czyszczenie ustawień jej nie rusza.
    std::map<std::string, std::string> kodyKontrahentow;

    c4_Exp_Ust_ENOVA();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return KOD; }

    // Czyta kartotekę kontrahentów z enova365 do kodyKontrahentow i poprawia symbole kontrahentów
    // wczytanych dokumentów; woła ją tylko okno główne (synchronizacja kontrahentów).
    int wczytajKartotekeKontrahentow();
};
