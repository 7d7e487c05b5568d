// Pomiary procedur modelu na wygenerowanym tekście (5 i 50 MB): wycinanie znaczników i przekodowania.
#include <benchmark/benchmark.h>

#include <string>

#include "model/strony_kodowe.h"
#include "model/znaczniki.h"

namespace {

// Rejestr w stylu JPK: elementy najwyższego poziomu z zagnieżdżonymi polami, polskie litery w UTF-8.
std::string rejestrXml(std::size_t rozmiar) {
    const std::string wiersz =
        "<SprzedazWiersz><LpSprzedazy>1</LpSprzedazy><NrKontrahenta>5260250995</NrKontrahenta>"
        "<NazwaKontrahenta>Spó\xC5\x82ka Zaż\xC3\xB3\xC5\x82\xC4\x87 G\xC4\x99\xC5\x9Bl\xC4\x85 Ja\xC5\xBA\xC5\x84 "
        "sp. z o.o.</NazwaKontrahenta><DowodSprzedazy>FV/2024/01/0001</DowodSprzedazy>"
        "<K_19>1234.56</K_19><K_20>283.95</K_20></SprzedazWiersz>\n";
    std::string tekst = "<JPK>";
    // The loop stops at the first size reaching rozmiar, at most one row past it. The reserve
    // covers that overshoot, and the closing tag fits in the 16 spare bytes.
    tekst.reserve(rozmiar + wiersz.size() + 16);
    while (tekst.size() < rozmiar) tekst += wiersz;
    tekst += "</JPK>";
    return tekst;
}

const std::string& tekstTestowy(std::size_t megabajty) {
    // Both statics are built on the first call, whatever its argument. 5u << 20 is 5 242 880 bytes
    // and 50u << 20 is 52 428 800; any argument other than 5 gets the larger text.
    static const std::string maly = rejestrXml(5u << 20);
    static const std::string duzy = rejestrXml(50u << 20);
    return megabajty == 5 ? maly : duzy;
}

void WszystkieZawartosciZnacznika(benchmark::State& stan) {
    const std::string& tekst = tekstTestowy(static_cast<std::size_t>(stan.range(0)));
    for (auto _ : stan) {
        // DoNotOptimize on the result's data keeps the call from being dropped as unused.
        auto wiersze = pobierzZawartosciZnacznika("SprzedazWiersz", tekst);
        benchmark::DoNotOptimize(wiersze.data());
    }
    // Bytes per iteration are the full input size, so throughput reads as input scanned per
    // second.
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(tekst.size()));
}

void ZawartoscZnacznikaZAtrybutami(benchmark::State& stan) {
    const std::string& tekst = tekstTestowy(static_cast<std::size_t>(stan.range(0)));
    for (auto _ : stan) {
        auto wiersze = pobierzZawartosciZnacznikaZAtrybutami("K_19", tekst);
        benchmark::DoNotOptimize(wiersze.data());
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(tekst.size()));
}

void TekstyMiedzy(benchmark::State& stan) {
    const std::string& tekst = tekstTestowy(static_cast<std::size_t>(stan.range(0)));
    for (auto _ : stan) {
        auto teksty = pobierzTekstyMiedzy("<K_20>", "</K_20>", tekst);
        benchmark::DoNotOptimize(teksty.data());
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(tekst.size()));
}

void Utf8NaCp1250(benchmark::State& stan) {
    const std::string& tekst = tekstTestowy(static_cast<std::size_t>(stan.range(0)));
    for (auto _ : stan) {
        std::string wynik = konwertujUtf8NaCp1250(tekst);
        benchmark::DoNotOptimize(wynik.data());
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(tekst.size()));
}

void Cp1250NaUtf8(benchmark::State& stan) {
    // Converted once before the loop, so only the reverse conversion is timed. The bytes counted
    // are those of the CP1250 text, fewer than in the UTF-8 source when its multi-byte letters map
    // to single bytes.
    const std::string tekst = konwertujUtf8NaCp1250(tekstTestowy(static_cast<std::size_t>(stan.range(0))));
    for (auto _ : stan) {
        std::string wynik = konwertujCp1250NaUtf8(tekst);
        benchmark::DoNotOptimize(wynik.data());
    }
    stan.SetBytesProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(tekst.size()));
}

}  // namespace

BENCHMARK(WszystkieZawartosciZnacznika)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(ZawartoscZnacznikaZAtrybutami)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(TekstyMiedzy)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(Utf8NaCp1250)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(Cp1250NaUtf8)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
