// Wczytanie wygenerowanego eksportu faktur sklepu internetowego (10 000 i 100 000 faktur) przez cały
// protokół czytnika: okno wyboru, odczyt, czyszczenie, przekodowanie, elementy "item".
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/sklep_internetowy/czytnik_sklepu_internetowego_xml.h"

namespace {

void wczytajEksportSklepu(benchmark::State& stan) {
    const int faktury = static_cast<int>(stan.range(0));
    std::string plik = pomiary::wygenerujSklepInternetowy(faktury);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikSklepuInternetowegoXml>(stan, "konwerter-bench-sklep",
                                                        "sklep" + std::to_string(faktury) + ".xml", std::move(plik),
                                                        faktury);
}

}  // namespace

BENCHMARK(wczytajEksportSklepu)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
