// Pomiar generowania pliku EDI++ (E01) z KNTR i MZRD na wygenerowanym rejestrze 10 000 i 100 000 dokumentów,
// w procesie; co dziesiąty dokument to sprzedaż walutowa w euro do Niemiec (lista walutowa).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "writers/insertepp/eksport_insertepp.h"
#include "model/lista_dokumentow.h"

namespace {

// Maps each document type to its code. The lambda given to zmierzGenerowanie copies every pair
// into kodyDokumentowEpp, overwriting any code already set for that type.
const char* const kodyEpp[][2] = {
    {"FVZT", "FZ"},         {"KFVZT", "KFZ"},         {"FVZK", "FZ"},        {"KFVZK", "KFZ"},
    {"FVSF", "FS"},         {"KFVSF", "KFS"},         {"FVSN", "FS"},        {"KFVSN", "KFS"},
    {"RDF", "RF"},          {"SMRDF", "RF"},          {"MZKRFoFVS", "RF"},   {"FVSWALZEROP", "FS"},
};

ListaDokumentow rejestrEpp(std::size_t liczba) {
    ListaDokumentow lista = rejestrPomiarowy(liczba);
    // Starts at index 9 and steps by 10: with 10 000 documents, indices 9, 19, … 9 999 change, 1
    // 000 in all.
    for (std::size_t i = 9; i < lista.size(); i += 10) {
        Dokument d = lista[i].rozpakowany();
        d.typDok = "FVSWALZEROP";
        d.krajKontrahenta = "Niemcy";
        d.NIP = "DE123456789";
        d.waluta = "EUR";
        d.kursWaluty = 4.3;
        d.netto0 = d.brutto0 = d.sumaNetto = d.sumaBrutto;
        // Foreign amounts are the gross divided by the 4.3 rate, so 430.00 gives 100.00. The whole
        // gross also becomes the zero-rate net and gross.
        d.netto0_WWalucie = d.brutto0_WWalucie = d.sumaBrutto_WWalucie = d.sumaBrutto / 4.3;
        lista.zamien(i, d);
    }
    return lista;
}

void GenerowanieInsertEpp(benchmark::State& stan) {
    zmierzGenerowanie<EksportInsertEPP, c4_Exp_Ust_InsertEPP>(
        stan, "konwerter-bench-insertepp", rejestrEpp(static_cast<std::size_t>(stan.range(0))),
        [](c4_Exp_Ust_InsertEPP& u) {
            for (const auto& [rodzaj, kod] : kodyEpp) u.kodyDokumentowEpp[rodzaj] = kod;
        });
}

}  // namespace

BENCHMARK(GenerowanieInsertEpp)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
