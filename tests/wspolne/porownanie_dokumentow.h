// Porównanie dokumentu zwartego z rekordem, pole po polu: teksty bajt w bajt, kwoty bit w bit (-0.0 i ładunek
// NaN też), zarówno odczytem po numerze pola, jak i po rozpakowaniu do rekordu z innymi wartościami.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "model/pola_dokumentu.h"
#include "model/zwarty_dokument.h"

namespace testy {

// Pusty tekst, gdy wszystkie pola są równe; inaczej nazwa pierwszego różnego pola i sposób odczytu.
inline std::string roznicaPol(const Dokument& oczekiwany, ZwartyDokument z) {
    Dokument rozpakowany;
    for (const auto& opis : polaTekstoweDokumentu) rozpakowany.*opis.pole = "stary tekst rekordu";
    for (const auto& opis : polaLiczboweDokumentu) rozpakowany.*opis.pole = -7.25;
    z.rozpakuj(rozpakowany);
    for (const auto& opis : polaTekstoweDokumentu) {
        if (z.tekst(opis.id) != oczekiwany.*opis.pole) return std::string("tekst ") + opis.nazwa;
        if (rozpakowany.*opis.pole != oczekiwany.*opis.pole) return std::string("rozpakowany ") + opis.nazwa;
    }
    const auto bity = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (const auto& opis : polaLiczboweDokumentu) {
        if (bity(z.kwota(opis.id)) != bity(oczekiwany.*opis.pole)) return std::string("kwota ") + opis.nazwa;
        if (bity(rozpakowany.*opis.pole) != bity(oczekiwany.*opis.pole))
            return std::string("rozpakowana ") + opis.nazwa;
    }
    return "";
}

}  // namespace testy
