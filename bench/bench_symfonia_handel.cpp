// Wczytanie wygenerowanego eksportu Symfonii Handel (10 000 i 100 000 dokumentów) przez cały protokół
// czytnika: okno wyboru, odczyt, czyszczenie, karty kontrahentów, bloki dokumentów z rejestrami i pozycjami.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"

namespace {

void wczytajEksportSymfonii(benchmark::State& stan) {
    const int dokumenty = static_cast<int>(stan.range(0));
    std::string plik = pomiary::wygenerujSymfoniaHandel(dokumenty);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikSymfoniaHandelTxt>(stan, "konwerter-bench-symfonia",
                                                   "symfonia" + std::to_string(dokumenty) + ".txt", std::move(plik),
                                                   dokumenty);
}

}  // namespace

BENCHMARK(wczytajEksportSymfonii)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
