// Wczytanie wygenerowanego pliku JPK_V7M (10 000 i 100 000 wierszy, a także ok. 100 MB przy 170 000) przez cały
// protokół czytnika: okno wyboru, odczyt, prefiksy i czyszczenie, wycięcie deklaracji, wiersze.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"

namespace {

std::string wygenerujJpkV7(int wiersze) {
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<tns:JPK xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/\" "
        "xmlns:tns=\"http://crd.gov.pl/wzor/2021/12/27/11148/\">\r\n"
        "<tns:Naglowek><tns:KodFormularza kodSystemowy=\"JPK_V7M (2)\" wersjaSchemy=\"1-0E\">JPK_VAT"
        "</tns:KodFormularza><tns:DataWytworzeniaJPK>2024-04-10T10:00:00Z</tns:DataWytworzeniaJPK>"
        "<tns:CelZlozenia poz=\"P_7\">1</tns:CelZlozenia></tns:Naglowek>\r\n"
        "<tns:Deklaracja><tns:PozycjeSzczegolowe><tns:P_19>100</tns:P_19></tns:PozycjeSzczegolowe>"
        "</tns:Deklaracja>\r\n<tns:Ewidencja>\r\n";
    for (int i = 0; i < wiersze; ++i) {
        const std::string lp = std::to_string(i + 1);
        const std::string netto = std::to_string(100 + i % 9000) + "." + std::to_string(10 + i % 90);
        if (i % 4 == 3) {
            tekst += "<tns:ZakupWiersz>\r\n<tns:LpZakupu>" + lp + "</tns:LpZakupu>\r\n"
                     "<tns:NrDostawcy>5213001122</tns:NrDostawcy>\r\n"
                     "<tns:NazwaDostawcy>Hurtownia Farmaceutyczna &quot;Zdrowie&quot; Sp\xC3\xB3\xC5\x82ka z "
                     "ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85</tns:NazwaDostawcy>\r\n"
                     "<tns:AdresDostawcy>ul. D\xC5\x82uga " + std::to_string(1 + i % 90) +
                     "/2, 00-950 Warszawa</tns:AdresDostawcy>\r\n"
                     "<tns:DowodZakupu>FZ/" + lp + "/2024</tns:DowodZakupu>\r\n"
                     "<tns:DataZakupu>2024-03-15</tns:DataZakupu>\r\n<tns:DataWplywu>2024-03-18</tns:DataWplywu>\r\n"
                     "<tns:K_42>" + netto + "</tns:K_42>\r\n<tns:K_43>" + netto + "</tns:K_43>\r\n"
                     "</tns:ZakupWiersz>\r\n";
        } else {
            tekst += "<tns:SprzedazWiersz>\r\n<tns:LpSprzedazy>" + lp + "</tns:LpSprzedazy>\r\n"
                     "<tns:KodKrajuNadaniaTIN>PL</tns:KodKrajuNadaniaTIN>\r\n"
                     "<tns:NrKontrahenta>7010002233</tns:NrKontrahenta>\r\n"
                     "<tns:NazwaKontrahenta>Apteka pod Lipami " + std::to_string(i % 500) +
                     " sp. z o.o.</tns:NazwaKontrahenta>\r\n"
                     "<tns:AdresKontrahenta>Kwiatowa " + std::to_string(1 + i % 90) +
                     " 31-147 Krak\xC3\xB3w</tns:AdresKontrahenta>\r\n"
                     "<tns:DowodSprzedazy>FV/" + lp + "/03/2024</tns:DowodSprzedazy>\r\n"
                     "<tns:DataWystawienia>2024-03-05</tns:DataWystawienia>\r\n"
                     "<tns:DataSprzedazy>2024-03-04</tns:DataSprzedazy>\r\n"
                     "<tns:GTU_01>1</tns:GTU_01>\r\n<tns:MPP>1</tns:MPP>\r\n"
                     "<tns:K_19>" + netto + "</tns:K_19>\r\n<tns:K_20>23.00</tns:K_20>\r\n"
                     "</tns:SprzedazWiersz>\r\n";
        }
    }
    tekst += "</tns:Ewidencja>\r\n</tns:JPK>\r\n";
    return tekst;
}

void wczytajJpkV7(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    std::string plik = wygenerujJpkV7(wiersze);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikJpkV7Xml>(stan, "konwerter-bench-jpk", "jpk" + std::to_string(wiersze) + ".xml",
                                          std::move(plik), wiersze);
}

}  // namespace

BENCHMARK(wczytajJpkV7)->Arg(10000)->Arg(100000)->Arg(170000)->Unit(benchmark::kMillisecond);
