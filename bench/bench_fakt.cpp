// Pomiar generowania pliku Fakt (E10) z KNTR i MZRD na wygenerowanym rejestrze 10 000 dokumentów, w procesie.
// Skala i pamięć konwersji: bench/pomiar_procesow.sh (całe procesy); tu kolejne przebiegi dostają ciepłą pamięć.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_fakt.h"
#include "writers/fakt/eksport_fakt.h"

namespace {

void GenerowanieFakt(benchmark::State& stan) {
    zmierzGenerowanie<EksportFAKT, c4_Exp_Ust_FAKT>(stan, "konwerter-bench-fakt",
                                                   rejestrPomiarowy(static_cast<std::size_t>(stan.range(0))));
}

}  // namespace

BENCHMARK(GenerowanieFakt)->Arg(10'000)->Unit(benchmark::kMillisecond);
