// Zastępczy globalny operator new binarki testów natywnych: liczy przydziały i na żądanie rzuca std::bad_alloc
// (albo wyjątek funkcji wołanej przy awarii).
// Pamięć zawsze przez malloc/free, także dla delete: pod ASan (który podstawia własne operatory) każda para
// new/delete zostaje spójna, a malloc i free dalej śledzi sanitizer. Postacie z wyrównaniem zostają domyślne
// (mają własne pary). Budowa Windows tego pliku nie kompiluje.
#include "tests/wspolne/awaria_przydzialu.h"

#include <cstdlib>
#include <new>

namespace {

bool uzbrojona = false;
std::size_t licznik = 0;
std::size_t doAwarii = 0;  // 0: bez awarii
bool trwalaAwaria = false;
bool zadzialala = false;
void (*wywolajPrzyAwarii)() = nullptr;
void (*obserwator)(std::size_t) = nullptr;

void* przydziel(std::size_t rozmiar) {
    if (uzbrojona) {
        ++licznik;
        if (obserwator) {
            // Przydziały obserwatora poza licznikiem; obserwator nie rzuca (inaczej licznik by stanął).
            uzbrojona = false;
            obserwator(rozmiar);
            uzbrojona = true;
        }
        if (doAwarii != 0 && licznik >= doAwarii) {
            uzbrojona = false;
            const bool pierwsza = !zadzialala;
            zadzialala = true;
            // Może rzucić własny wyjątek zamiast std::bad_alloc: wtedy dalsze przydziały już nie zawodzą.
            if (pierwsza && wywolajPrzyAwarii) wywolajPrzyAwarii();
            uzbrojona = trwalaAwaria;
            throw std::bad_alloc();
        }
    }
    if (void* p = std::malloc(rozmiar != 0 ? rozmiar : 1)) return p;
    throw std::bad_alloc();
}

void* przydzielBezWyjatku(std::size_t rozmiar) noexcept {
    try {
        return przydziel(rozmiar);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

namespace testy {

AwariaPrzydzialu::AwariaPrzydzialu(std::size_t ktory, void (*przyAwarii)(), bool trwala) {
    licznik = 0;
    doAwarii = ktory;
    trwalaAwaria = trwala;
    ::zadzialala = false;
    wywolajPrzyAwarii = przyAwarii;
    obserwator = nullptr;
    uzbrojona = true;
}

AwariaPrzydzialu::~AwariaPrzydzialu() {
    uzbrojona = false;
    wywolajPrzyAwarii = nullptr;
    obserwator = nullptr;
}

void AwariaPrzydzialu::obserwuj(void (*przyPrzydziale)(std::size_t rozmiar)) { obserwator = przyPrzydziale; }

std::size_t AwariaPrzydzialu::przydzialy() const { return licznik; }

bool AwariaPrzydzialu::zadzialala() const { return ::zadzialala; }

}  // namespace testy

void* operator new(std::size_t rozmiar) { return przydziel(rozmiar); }
void* operator new[](std::size_t rozmiar) { return przydziel(rozmiar); }
void* operator new(std::size_t rozmiar, const std::nothrow_t&) noexcept { return przydzielBezWyjatku(rozmiar); }
void* operator new[](std::size_t rozmiar, const std::nothrow_t&) noexcept { return przydzielBezWyjatku(rozmiar); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
