// Pamięć rekordów jednej listy: kawałki, które nigdy nie zmieniają miejsca, więc wskazania do nich zostają
// ważne do wyczyszczenia albo zniszczenia areny. Bez zwalniania pojedynczych przydziałów.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class ArenaRejestru {
public:
    ArenaRejestru() = default;
    ArenaRejestru(const ArenaRejestru&) = delete;
    ArenaRejestru& operator=(const ArenaRejestru&) = delete;
    // Przeniesienie zabiera kawałki (wskazania do nich zostają ważne), przeniesiona arena jest pusta.
    ArenaRejestru(ArenaRejestru&& inna) noexcept { swap(inna); }
    ArenaRejestru& operator=(ArenaRejestru&& inna) noexcept;

    // Miejsce na rozmiar bajtów wyrównane do 8; std::bad_alloc, gdy go nie ma.
    char* przydziel(std::size_t rozmiar);
    // Zwalnia wszystkie kawałki.
    void wyczysc() noexcept;
    void swap(ArenaRejestru& inna) noexcept;
    // Bajty zajęte przez arenę: kawałki (także ich niezajęte końce) i ich spis.
    std::size_t bajty() const;

private:
    struct Kawalek {
        std::unique_ptr<char[]> dane;
        std::size_t rozmiar;
    };
    std::vector<Kawalek> kawalki;
    char* wolne = nullptr;   // początek wolnego miejsca w bieżącym kawałku
    std::size_t zostalo = 0;  // wolnych bajtów za nim
    std::size_t zajete = 0;   // suma rozmiarów kawałków
    std::size_t kolejnyKawalek = 0;  // rozmiar następnego zwykłego kawałka (0: pierwszy)
};
