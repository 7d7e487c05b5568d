// Wczytanie wygenerowanego pliku JPK_V7M (10 000 wierszy) przez cały protokół czytnika, w procesie: okno
// wyboru, odczyt, prefiksy i czyszczenie, wycięcie deklaracji, wiersze. Skala i pamięć:
// bench/pomiar_procesow.sh (całe procesy); tu kolejne przebiegi dostają ciepłą pamięć.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"

namespace {

void wczytajJpkV7(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    std::string plik = pomiary::wygenerujJpkV7(wiersze);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikJpkV7Xml>(stan, "konwerter-bench-jpk", "jpk" + std::to_string(wiersze) + ".xml",
                                          std::move(plik), wiersze);
}

}  // namespace

BENCHMARK(wczytajJpkV7)->Arg(10000)->Unit(benchmark::kMillisecond);
