// Wczytanie wygenerowanego raportu Unifirma AS (10 000 i 100 000 wierszy) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/unifirma/czytnik_unifirma_xml.h"

namespace {

// The file is generated once per argument, outside the timed part. MB reports its size in decimal
// megabytes, and the helper receives the name "unifirma10000.xml" for 10000 rows.
void wczytajRaportUnifirma(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    std::string plik = pomiary::wygenerujUnifirma(wiersze);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikUnifirmaXml>(stan, "konwerter-bench-unifirma",
                                             "unifirma" + std::to_string(wiersze) + ".xml", std::move(plik), wiersze);
}

}  // namespace

BENCHMARK(wczytajRaportUnifirma)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
