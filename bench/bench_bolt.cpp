// Wczytanie wygenerowanego raportu Bolt (10 000 wierszy) przez cały protokół czytnika, w procesie.
// Skala i pamięć: bench/pomiar_procesow.sh (całe procesy); tu kolejne przebiegi dostają ciepłą pamięć.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/bolt/czytnik_bolt_csv.h"

namespace {

void wczytajRaportBolt(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    zmierzWczytaniePliku<CzytnikBoltCsv>(stan, "konwerter-bench-bolt", "bolt" + std::to_string(wiersze) + ".csv",
                                         pomiary::wygenerujBolt(wiersze), wiersze);
}

}  // namespace

BENCHMARK(wczytajRaportBolt)->Arg(10000)->Unit(benchmark::kMillisecond);
