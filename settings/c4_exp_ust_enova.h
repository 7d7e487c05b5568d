// Ustawienia exportu E04: plik XML dla enova365.
#pragma once

#include <map>
#include <string>

#include "settings/c4_exp_ustawienia.h"

class c4_Exp_Ust_ENOVA : public c4_Exp_Ustawienia {
public:
    // "1": każdy dokument dostaje w pliku blok płatności.
    std::string generujPlatnosci;
    // Cyfry NIP -> kod kontrahenta w enova365, z kartoteki kontrahentów; nie jest zapisywana,
    // a czyszczenie ustawień jej nie rusza.
    std::map<std::string, std::string> kodyKontrahentow;

    c4_Exp_Ust_ENOVA();

    std::span<const OpisUstawienia> opisUstawien() const override;
    std::string_view kodWlasny() const override { return "E04"; }

    // Czyta kartotekę kontrahentów z enova365 do kodyKontrahentow i poprawia symbole kontrahentów
    // wczytanych dokumentów; woła ją tylko okno główne (synchronizacja kontrahentów).
    int wczytajKartotekeKontrahentow();
};
