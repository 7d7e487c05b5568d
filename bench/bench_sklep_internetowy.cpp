// Wczytanie wygenerowanego eksportu faktur sklepu internetowego (10 000 i 100 000 faktur) przez cały
// protokół czytnika: okno wyboru, odczyt, czyszczenie, przekodowanie, elementy "item".
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "readers/sklep_internetowy/czytnik_sklepu_internetowego_xml.h"

namespace {

std::string wygenerujEksport(int faktury) {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<invoices>\n";
    for (int i = 0; i < faktury; ++i) {
        const std::string netto = std::to_string(100 + i % 9000) + "." + std::to_string(10 + i % 90);
        t += "<item>\n<id>" + std::to_string(i) + "</id>\n<inv_number_string><![CDATA[FV/" + std::to_string(i) +
             "/03/2024]]></inv_number_string>\n<inv_date>2024-03-05</inv_date>\n<inv_sell_date>2024-03-04"
             "</inv_sell_date>\n<inv_bill_company><![CDATA[Przedsi\xC4\x99" "biorstwo \"Gda\xC5\x84sk\" " +
             std::to_string(i % 500) + " Sp\xC3\xB3\xC5\x82ka z o.o.]]></inv_bill_company>\n"
             "<inv_bill_code>80-001</inv_bill_code>\n<inv_bill_city>Gda\xC5\x84sk</inv_bill_city>\n"
             "<inv_bill_street>ul. D\xC5\x82uga " + std::to_string(1 + i % 90) + "/3</inv_bill_street>\n"
             "<inv_bill_vat>" + (i % 2 == 0 ? "5260250274" : "") + "</inv_bill_vat>\n<inv_price_net>" + netto +
             "</inv_price_net>\n<inv_tax>23.00</inv_tax>\n<inv_price>" + netto + "</inv_price>\n<invprice>" +
             (i % 10 == 0 ? "-" : "") + netto + "</invprice>\n</item>\n";
    }
    return t + "</invoices>\n";
}

void wczytajEksportSklepu(benchmark::State& stan) {
    const int faktury = static_cast<int>(stan.range(0));
    std::string plik = wygenerujEksport(faktury);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikSklepuInternetowegoXml>(stan, "konwerter-bench-sklep",
                                                        "sklep" + std::to_string(faktury) + ".xml", std::move(plik),
                                                        faktury);
}

}  // namespace

BENCHMARK(wczytajEksportSklepu)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
