// Wczytanie wygenerowanych list Transsped, Uber i RedCart (10 000 i 100 000 wierszy) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/pomiar_wczytania.h"
#include "bench/wspolne/generatory_rejestrow.h"
#include "readers/redcart/czytnik_redcart_csv.h"
#include "readers/transsped/czytnik_transsped_csv.h"
#include "readers/uber/czytnik_uber_csv.h"

namespace {

// stan.range(0) is the row count. It sizes the generated text and names the file, so each size
// gets its own file, and it is passed on with them.
void wczytajTranssped(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    zmierzWczytaniePliku<CzytnikTransspedCsv>(stan, "konwerter-bench-transsped",
                                              "transsped" + std::to_string(wiersze) + ".csv",
                                              pomiary::wygenerujTranssped(wiersze), wiersze);
}

void wczytajUber(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    zmierzWczytaniePliku<CzytnikUberCsv>(stan, "konwerter-bench-uber", "uber" + std::to_string(wiersze) + ".csv",
                                         pomiary::wygenerujUber(wiersze), wiersze);
}

// Dwa wiersze na fakturę.
void wczytajRedCart(benchmark::State& stan) {
    // Here the argument counts invoices, not rows: 10 000 invoices give a file of 20 000 rows.
    const int dokumenty = static_cast<int>(stan.range(0));
    zmierzWczytaniePliku<CzytnikRedCartCsv>(stan, "konwerter-bench-redcart",
                                            "redcart" + std::to_string(dokumenty) + ".csv",
                                            pomiary::wygenerujRedCart(dokumenty), dokumenty);
}

}  // namespace

// Each reader is measured at 10 000 and 100 000, reported in milliseconds.
BENCHMARK(wczytajTranssped)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(wczytajUber)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(wczytajRedCart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
