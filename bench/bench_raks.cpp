// Wczytanie wygenerowanego eksportu RaksSQL (10 000 i 100 000 dokumentów) przez cały protokół czytnika:
// okno wyboru, odczyt, czyszczenie, artykuły, wiersze dokumentów z pozycjami, płatnościami i stawkami.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/raks/czytnik_raks_xml.h"

namespace {

void wczytajEksportRaks(benchmark::State& stan) {
    const int dokumenty = static_cast<int>(stan.range(0));
    std::string plik = pomiary::wygenerujRaks(dokumenty);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikRaksXml>(stan, "konwerter-bench-raks", "raks" + std::to_string(dokumenty) + ".xml",
                                         std::move(plik), dokumenty);
}

}  // namespace

BENCHMARK(wczytajEksportRaks)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
