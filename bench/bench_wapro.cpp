// Pomiar generowania pliku WAPRO (E03) z KNTR i MZRD na wygenerowanym rejestrze 10 000 i 100 000 dokumentów;
// co czwarty dokument jest walutowy (sprzedaż ze stawką obcą albo zakup zagraniczny, w euro).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_wapro.h"
#include "writers/wapro/eksport_wapro.h"
#include "model/lista_dokumentow.h"

namespace {

ListaDokumentow rejestrZWalutowymi(std::size_t liczba) {
    ListaDokumentow lista = rejestrPomiarowy(liczba);
    // Changes indices 3, 7, 11 and so on, which is every fourth document.
    for (std::size_t i = 3; i < lista.size(); i += 4) {
        Dokument d = lista[i].rozpakowany();
        d.rodzTrans = "ZAGR";
        // Indices 3, 11 and 19 (i % 8 == 3) become foreign-rate sales, while 7, 15 and 23 become
        // purchases.
        d.typDok = i % 8 == 3 ? "FVSWALOBCA" : "FVZWAL";
        d.waluta = "EUR";
        d.kursWaluty = 4.3167;
        d.krajKontrahenta = "DE";
        d.NIP = "DE123456789";
        // Copies the 8% net and VAT into the first foreign-rate slot and gives it a 19% rate.
        d.nettoOBCA1 = d.netto8, d.VATOBCA1_kwota = d.VAT8, d.VATOBCA1_stawka = 19;
        // Each currency amount is the PLN amount divided by the rate. For example, 4316.70 PLN
        // becomes 1000 EUR.
        d.netto23_WWalucie = d.netto23 / d.kursWaluty, d.VAT23_WWalucie = d.VAT23 / d.kursWaluty;
        d.nettoOBCA1_WWalucie = d.nettoOBCA1 / d.kursWaluty, d.VATOBCA1_kwota_WWalucie = d.VATOBCA1_kwota / d.kursWaluty;
        d.sumaNetto_WWalucie = d.sumaNetto / d.kursWaluty, d.sumaBrutto_WWalucie = d.sumaBrutto / d.kursWaluty;
        // Repacks the changed record into the same position in the list.
        lista.zamien(i, d);
    }
    return lista;
}

void GenerowanieWapro(benchmark::State& stan) {
    // The register is built while the argument is evaluated, so the build happens before
    // zmierzGenerowanie starts.
    zmierzGenerowanie<EksportWAPRO, c4_Exp_Ust_WAPRO>(stan, "konwerter-bench-wapro",
                                                      rejestrZWalutowymi(static_cast<std::size_t>(stan.range(0))));
}

}  // namespace

BENCHMARK(GenerowanieWapro)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
