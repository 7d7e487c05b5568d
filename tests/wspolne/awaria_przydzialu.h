// Brak pamięci na żądanie w testach natywnych: wskazany z kolei przydział operatora new rzuca std::bad_alloc.
// Działa przez zastępczy globalny operator new binarki testów (awaria_przydzialu.cpp), bez dużych plików.
#pragma once

#include <cstddef>

namespace testy {

class AwariaPrzydzialu {
public:
    // ktory > 0: ktory-ty przydział od teraz rzuca std::bad_alloc (jeden raz, a gdy trwala, także każdy
    // dalszy aż do rozbrojenia); 0: tylko liczenie.
    // przyAwarii: wołana tuż przed pierwszym rzuceniem (jej własne przydziały nie są liczone ani nie zawodzą),
    // np. by zajrzeć w stan; może rzucić własny wyjątek zamiast std::bad_alloc (awaria inna niż brak pamięci,
    // np. błąd czytnika w środku pliku), wtedy jednorazowy także przy trwala.
    explicit AwariaPrzydzialu(std::size_t ktory = 0, void (*przyAwarii)() = nullptr, bool trwala = false);
    ~AwariaPrzydzialu();  // rozbraja
    AwariaPrzydzialu(const AwariaPrzydzialu&) = delete;
    AwariaPrzydzialu& operator=(const AwariaPrzydzialu&) = delete;

    // Wołana przy każdym liczonym przydziale, przed nim, z jego rozmiarem (jej własne przydziały nie są liczone
    // ani nie zawodzą), np. by zapisać stan przed każdym przydziałem przebiegu bez awarii. Nie rzuca.
    void obserwuj(void (*przyPrzydziale)(std::size_t rozmiar));

    // Przydziały od uzbrojenia; po jednorazowej awarii licznik stoi (nieudany liczony).
    std::size_t przydzialy() const;
    bool zadzialala() const;
};

}  // namespace testy
