// Pomiar generowania pliku RaksSQL (E06, UTF-8) z KNTR i MZRD na wygenerowanym rejestrze 10 000
// i 100 000 dokumentów.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_raks.h"
#include "writers/raks/eksport_raks.h"

namespace {

void GenerowanieRaks(benchmark::State& stan) {
    zmierzGenerowanie<EksportRAKS, c4_Exp_Ust_RAKS>(stan, "konwerter-bench-eksport-raks",
                                                    rejestrPomiarowy(static_cast<std::size_t>(stan.range(0))));
}

}  // namespace

BENCHMARK(GenerowanieRaks)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
