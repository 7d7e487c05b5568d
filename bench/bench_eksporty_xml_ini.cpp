// Pomiar generowania plików Ramzes (E07), Mała Księgowość (E08) i SuperKsięga (E09) z KNTR i MZRD
// na wygenerowanym rejestrze 10 000 i 100 000 dokumentów.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/ramzes/eksport_ramzes.h"
#include "writers/superksiega/eksport_superksiega.h"

namespace {

// Shared by the three formats: one scratch directory name and a register of stan.range(0)
// documents, built before zmierzGenerowanie is entered.
template <class Eksport, class Ustawienia>
void zmierz(benchmark::State& stan) {
    zmierzGenerowanie<Eksport, Ustawienia>(stan, "konwerter-bench-eksporty",
                                           rejestrPomiarowy(static_cast<std::size_t>(stan.range(0))));
}

// Each wrapper only fixes the export class and its matching settings class.
void GenerowanieRamzes(benchmark::State& stan) { zmierz<EksportRAMZES, c4_Exp_Ust_RAMZES>(stan); }
void GenerowanieMalaKsiegowosc(benchmark::State& stan) {
    zmierz<EksportMALAKSIEGOWOSC, c4_Exp_Ust_MALAKSIEGOWOSC>(stan);
}
void GenerowanieSuperKsiega(benchmark::State& stan) {
    zmierz<EksportSUPERKSIEGA, c4_Exp_Ust_SUPERKSIEGA>(stan);
}

}  // namespace

// Each format runs at 10 000 and 100 000 documents.
BENCHMARK(GenerowanieRamzes)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerowanieMalaKsiegowosc)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerowanieSuperKsiega)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
