// Który eksport tworzy który format wyjściowy (polecenie "GENERUJ PLIK WYJŚCIOWY").
#pragma once

#include <string>
#include <string_view>

#include "writers/wspolne/generowanie_eksportu.h"

class c4_Exp_Ustawienia;
struct WariantEksportu;

struct OpisEksportu {
    std::string_view kod;
    std::string_view nazwaKlasyUstawien;  // klasa ustawień, której eksport wymaga
    // Tworzy plik wyjściowy o podanej nazwie (pusta: nazwa domyślna); true, gdy plik został w całości zapisany.
    // Okno wyniku pokazuje przez pokazWynik, póki eksport istnieje.
    bool (*generuj)(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik, std::string_view nazwaPliku);
    // Wariant, którym eksport ustala ścieżkę pliku wyjściowego (sprawdzaną przed generowaniem).
    const WariantEksportu* wariant;
};

// Opis eksportu formatu o danym kodzie; nullptr dla kodu bez eksportu (także "").
const OpisEksportu* eksportDlaKodu(const std::string& kod);
