// Pomiar generowania pliku enova365 (E04) z płatnościami, KNTR i MZRD na wygenerowanym rejestrze 10 000
// i 100 000 dokumentów; w drugim pomiarze co czwarty dokument to zakup walutowy z Niemiec.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_enova.h"
#include "writers/enova/eksport_enova.h"
#include "model/lista_dokumentow.h"

namespace {

void GenerowanieEnova(benchmark::State& stan) {
    zmierzGenerowanie<EksportENOVA, c4_Exp_Ust_ENOVA>(stan, "konwerter-bench-enova",
                                                     rejestrPomiarowy(static_cast<std::size_t>(stan.range(0))));
}

void GenerowanieEnovaZWalutowymi(benchmark::State& stan) {
    ListaDokumentow rejestr = rejestrPomiarowy(static_cast<std::size_t>(stan.range(0)));
    for (std::size_t i = 3; i < rejestr.size(); i += 4) {
        Dokument d = rejestr[i].rozpakowany();
        d.typDok = "FVZWAL";
        d.krajKontrahenta = "Niemcy";
        d.waluta = "EUR";
        d.sumaBrutto_WWalucie = d.sumaBrutto / 4.3;
        rejestr.zamien(i, d);
    }
    zmierzGenerowanie<EksportENOVA, c4_Exp_Ust_ENOVA>(stan, "konwerter-bench-enova", std::move(rejestr));
}

}  // namespace

BENCHMARK(GenerowanieEnova)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerowanieEnovaZWalutowymi)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
