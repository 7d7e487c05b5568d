// Pomiar generowania pliku EDI++ (E01) z KNTR i MZRD na wygenerowanym rejestrze 10 000 i 100 000 dokumentów,
// w procesie; co dziesiąty dokument to sprzedaż walutowa w euro do Niemiec (lista walutowa).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "bench/pomiar_generowania.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "writers/insertepp/eksport_insertepp.h"

namespace {

const char* const kodyEpp[][2] = {
    {"FVZT", "FZ"},         {"KFVZT", "KFZ"},         {"FVZK", "FZ"},        {"KFVZK", "KFZ"},
    {"FVSF", "FS"},         {"KFVSF", "KFS"},         {"FVSN", "FS"},        {"KFVSN", "KFS"},
    {"RDF", "RF"},          {"SMRDF", "RF"},          {"MZKRFoFVS", "RF"},   {"FVSWALZEROP", "FS"},
};

ListaDokumentow rejestrEpp(std::size_t liczba) {
    ListaDokumentow lista = rejestrPomiarowy(liczba);
    for (std::size_t i = 9; i < lista.size(); i += 10) {
        Dokument& d = lista[i];
        d.typDok = "FVSWALZEROP";
        d.krajKontrahenta = "Niemcy";
        d.NIP = "DE123456789";
        d.waluta = "EUR";
        d.kursWaluty = 4.3;
        d.netto0 = d.brutto0 = d.sumaNetto = d.sumaBrutto;
        d.netto0_WWalucie = d.brutto0_WWalucie = d.sumaBrutto_WWalucie = d.sumaBrutto / 4.3;
    }
    return lista;
}

void GenerowanieInsertEpp(benchmark::State& stan) {
    const std::filesystem::path katalog = std::filesystem::temp_directory_path() / "konwerter-bench-insertepp";
    std::filesystem::create_directories(katalog);
    const std::string poprzedni = platforma::biezacyKatalog();
    platforma::ustawBiezacyKatalog(katalog.string());
    sciezkaPlikuWejsciowego = katalog.string() + "/raport.csv";
    podmioty = new RejestrPodmiotow();
    podmioty->idPodmiotu = "1";
    bazaKontrahentow = new BazaKontrahentow("1");
    wczytaneDokumenty = new ListaDokumentow(rejestrEpp(static_cast<std::size_t>(stan.range(0))));
    c4_Exp_Ust_InsertEPP ustawienia;
    for (const auto& opis : ustawienia.opisUstawien()) {
        if (opis.domyslna) ustawienia.*(opis.czlon) = opis.domyslna;
        if (opis.kontrolka == RodzajKontrolki::przelacznik) ustawienia.*(opis.czlon) = "1";
    }
    ustawienia.FVSF_tylkoNIP = "0";
    for (const auto& [rodzaj, kod] : kodyEpp) ustawienia.kodyDokumentowEpp[rodzaj] = kod;

    for (auto _ : stan) {
        const EksportInsertEPP eksport(ustawienia);
        if (!eksport.czyZapisano()) stan.SkipWithError("plik nie został zapisany");
    }
    stan.SetItemsProcessed(static_cast<std::int64_t>(stan.iterations()) * stan.range(0));

    zwolnijListeDokumentow(wczytaneDokumenty);
    zwolnijBazeKontrahentow();
    delete podmioty;
    podmioty = nullptr;
    platforma::ustawBiezacyKatalog(poprzedni);
    std::filesystem::remove_all(katalog);
}

}  // namespace

BENCHMARK(GenerowanieInsertEpp)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
