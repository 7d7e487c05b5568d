// Wczytanie wygenerowanego raportu Unifirma AS (10 000 i 100 000 wierszy) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "readers/unifirma/czytnik_unifirma_xml.h"

namespace {

std::string komorka(const std::string& tekst) { return "<CELL Align=\"Left\" Width=\"40\">" + tekst + "</CELL>"; }

std::string wygenerujRaport(int wiersze) {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<REPORT>\r\n<TITLE Align=\"Center\" Height=\"20\">"
                    "Rejestr sprzeda\xC5\xBCy VAT</TITLE>\r\n<LINES Height=\"400\">\r\n<LINE Height=\"14\">";
    for (const char* n : {"Lp.", "Nr dokumentu", "Data wystawienia", "Termin p\xC5\x82" "atno\xC5\x9B" "ci",
                          "Data p\xC5\x82" "atno\xC5\x9B" "ci", "Kontrahent", "NIP", "Adres", "Netto PLN", "VAT PLN",
                          "Brutto PLN", "Typ p\xC5\x82" "atno\xC5\x9B" "ci"})
        t += komorka(n);
    t += "</LINE>\r\n";
    for (int i = 0; i < wiersze; ++i) {
        const std::string netto = std::to_string(100 + i % 9000) + "," + std::to_string(10 + i % 90);
        t += "<LINE Height=\"12\">" + komorka(std::to_string(i + 1)) + komorka("FV " + std::to_string(i) + "/03/2024") +
             komorka("05.03.2024") + komorka("19.03.2024") + komorka("12.03.2024") +
             komorka(i % 2 == 0 ? "&#321;&#117;&#107;&#97;&#115;&#122;&#32;&#379;&#97;&#107;&#59;"
                                : "Hurtownia &quot;Zdrowie&quot; Sp\xC3\xB3\xC5\x82ka z o.o.") +
             komorka("PL 526-025-02-74") + komorka("00-950 Warszawa, ul. D\xC5\x82uga " + std::to_string(1 + i % 90) +
                                                   "/12") +
             komorka(netto) + komorka("23,00") + komorka("1 230,50") + komorka(i % 3 == 0 ? "G" : "przelew") +
             "</LINE>\r\n";
    }
    return t + "</LINES>\r\n</REPORT>\r\n";
}

void wczytajRaportUnifirma(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    std::string plik = wygenerujRaport(wiersze);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikUnifirmaXml>(stan, "konwerter-bench-unifirma",
                                             "unifirma" + std::to_string(wiersze) + ".xml", std::move(plik), wiersze);
}

}  // namespace

BENCHMARK(wczytajRaportUnifirma)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
