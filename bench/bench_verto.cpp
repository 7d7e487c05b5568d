// Wczytanie wygenerowanego rejestru Verto (10 000 i 100 000 dokumentów: sprzedaż w PLN i EUR, korekty,
// zakupy krajowe i w EUR) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/verto/czytnik_verto_xml.h"

namespace {

void wczytajVerto(benchmark::State& stan) {
    const int dokumentow = static_cast<int>(stan.range(0));
    std::string plik = pomiary::wygenerujVerto(dokumentow);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikVertoXml>(stan, "konwerter-bench-verto", "verto" + std::to_string(dokumentow) + ".xml",
                                          std::move(plik), dokumentow);
}

}  // namespace

BENCHMARK(wczytajVerto)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
