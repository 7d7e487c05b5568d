// Wczytanie wygenerowanego eksportu WAPRO Mag (10 000 i 100 000 dokumentów, 2 000 kontrahentów) przez cały
// protokół czytnika: okno wyboru, odczyt, czyszczenie, kartoteka, dokumenty, zrzut rejestru.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/wapro_mag/czytnik_wapro_mag_xml.h"

namespace {

void wczytajEksportWaproMag(benchmark::State& stan) {
    const int dokumenty = static_cast<int>(stan.range(0));
    std::string plik = pomiary::wygenerujWaproMag(dokumenty);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikWaproMagXml>(stan, "konwerter-bench-wapro-mag",
                                             "wapro" + std::to_string(dokumenty) + ".xml", std::move(plik), dokumenty);
}

}  // namespace

BENCHMARK(wczytajEksportWaproMag)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
