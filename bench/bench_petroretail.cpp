// Wczytanie wygenerowanego eksportu PetroRetail (10 000 i 100 000 dokumentów: 100 raportów dobowych,
// faktury do paragonów z NIP i faktury) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/petroretail/czytnik_petroretail_xml.h"

namespace {

void wczytajPetroRetail(benchmark::State& stan) {
    const int dokumentow = static_cast<int>(stan.range(0));
    std::string plik = pomiary::wygenerujPetroRetail(dokumentow);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikPetroRetailXml>(stan, "konwerter-bench-petroretail",
                                                "petroretail" + std::to_string(dokumentow) + ".xml", std::move(plik),
                                                dokumentow);
}

}  // namespace

BENCHMARK(wczytajPetroRetail)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
