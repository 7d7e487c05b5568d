// Pomiar generowania pliku Optima XML (E02) z KNTR i MZRD na wygenerowanym rejestrze 10 000 i 100 000
// dokumentów (zakupy, sprzedaż, raporty dobowe z SMRDF i MZKRFoFVS).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_optima.h"
#include "writers/optima/eksport_optima.h"

namespace {

void GenerowanieOptima(benchmark::State& stan) {
    zmierzGenerowanie<EksportOptima, c4_Exp_Ust_Optima>(stan, "konwerter-bench-optima",
                                                        rejestrPomiarowy(static_cast<std::size_t>(stan.range(0))));
}

}  // namespace

BENCHMARK(GenerowanieOptima)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
