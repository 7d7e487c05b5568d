// Wczytanie wygenerowanego raportu Bolt (10 000 i 100 000 wierszy) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/pomiar_wczytania.h"
#include "readers/bolt/czytnik_bolt_csv.h"

namespace {

std::string wygenerujRaport(int wiersze) {
    std::string tekst =
        "\xEF\xBB\xBFNumer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;"
        "NIP odbiorcy;Cena netto;VAT;Cena brutto;Metoda p\xC5\x82" "atno\xC5\x9B" "ci\r\n";
    for (int i = 0; i < wiersze; ++i) {
        const int netto = 1000 + i % 9000;
        tekst += "FV/2024/" + std::to_string(i) + ";15.04.2024 10:" + std::to_string(10 + i % 50) +
                 ";15.04.2024;Jan Nowak;Nowak Transport;";
        tekst += (i % 3 == 0) ? std::string("Przedsi\xC4\x99" "biorstwo ") + std::to_string(i % 500) +
                                    " Sp\xC3\xB3\xC5\x82ka z ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85"
                              : std::string();
        tekst += ";D\xC5\x82uga " + std::to_string(1 + i % 90) + "/2 00-950 Warszawa;PL 521-301-72-28;";
        tekst += std::to_string(netto / 100) + "," + std::to_string(10 + netto % 90) + ";" +
                 std::to_string(netto * 8 / 10000) + ",00;" + std::to_string(netto * 108 / 10000) + ",00;Karta\r\n";
    }
    return tekst;
}

void wczytajRaportBolt(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    zmierzWczytaniePliku<CzytnikBoltCsv>(stan, "konwerter-bench-bolt", "bolt" + std::to_string(wiersze) + ".csv",
                                         wygenerujRaport(wiersze), wiersze);
}

}  // namespace

BENCHMARK(wczytajRaportBolt)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
