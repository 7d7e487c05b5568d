// Pomiar generowania pliku Symfonia FK (E05) z KNTR i MZRD na wygenerowanym rejestrze 10 000 i 100 000
// dokumentów: definicje dekretów domyślne, klucze kontrahentów z NIP-u, co czwarty dokument zagraniczny
// w EUR (zakup albo sprzedaż ze stawką 0%).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "writers/symfoniafk/eksport_symfoniafk.h"
#include "model/lista_dokumentow.h"

namespace {

// Ustawienia z wartościami domyślnymi (wzorce dekretów, opisy); przełączniki włącza pomiar.
struct UstawieniaPomiarowe : c4_Exp_Ust_SYMFONIAFK {
    UstawieniaPomiarowe() {
        for (const auto& opis : opisUstawien())
            if (opis.domyslna) this->*(opis.czlon) = opis.domyslna;
    }
};

ListaDokumentow rejestrZWaluta(std::size_t liczba) {
    ListaDokumentow lista = rejestrPomiarowy(liczba);
    for (std::size_t i = 3; i < lista.size(); i += 4) {
        Dokument d = lista[i].rozpakowany();
        d.typDok = i % 8 == 3 ? "FVZWAL" : "FVSWALZEROP";
        d.waluta = "EUR";
        d.kursWaluty = 4.3;
        d.krajKontrahenta = "Niemcy";
        d.netto0 = d.netto23 + d.netto8, d.brutto0 = d.netto0;
        d.netto23 = d.VAT23 = d.brutto23 = d.netto8 = d.VAT8 = d.brutto8 = 0;
        d.sumaNetto = d.sumaBrutto = d.netto0, d.sumaVAT = 0;
        d.netto0_WWalucie = d.brutto0_WWalucie = d.netto0 / 4.3;
        d.sumaNetto_WWalucie = d.sumaBrutto_WWalucie = d.netto0_WWalucie;
        lista.zamien(i, d);
    }
    return lista;
}

void GenerowanieSymfoniaFK(benchmark::State& stan) {
    zmierzGenerowanie<EksportSYMFONIAFK, UstawieniaPomiarowe>(
        stan, "konwerter-bench-symfoniafk", rejestrZWaluta(static_cast<std::size_t>(stan.range(0))));
}

}  // namespace

BENCHMARK(GenerowanieSymfoniaFK)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
