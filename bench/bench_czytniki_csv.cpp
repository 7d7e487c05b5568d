// Wczytanie wygenerowanych list Transsped, Uber i RedCart (10 000 i 100 000 wierszy) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/pomiar_wczytania.h"
#include "readers/redcart/czytnik_redcart_csv.h"
#include "readers/transsped/czytnik_transsped_csv.h"
#include "readers/uber/czytnik_uber_csv.h"

namespace {

std::string listaTranssped(int wiersze) {
    std::string tekst;
    for (int k = 0; k < CzytnikTransspedCsv::LICZBA_KOLUMN; ++k) {
        if (!tekst.empty()) tekst += ';';
        tekst += CzytnikTransspedCsv::nazwaKolumny(static_cast<CzytnikTransspedCsv::Kolumna>(k));
    }
    tekst += "\r\n";
    for (int i = 0; i < wiersze; ++i) {
        const std::string netto = std::to_string(100 + i % 900) + ",00";
        const bool euro = i % 5 == 0;
        tekst += "Przedsi\xEA" "biorstwo " + std::to_string(i % 700) + " Sp\xF3\xB3ka z o.o.;\"D\xB3uga " +
                 std::to_string(1 + i % 90) + "/2\r\nlok. 3\";00-950;Warszawa;526-025-02-74;" +
                 (euro ? "Niemcy" : "Polska") + ";FV " + std::to_string(i) + "/2024;2024-03-22;2024-04-05;" +
                 "2024-03-22;" + (euro ? "EUR;4,30" : "PLN;1") + ";0;;;;;;" + netto + ";" + netto + ";" + netto +
                 ";23,00;23,00;;;23,00;" + netto + ";" + netto + ";" + netto + ";" + netto + ";;;;;;" + netto + ";" +
                 netto + ";" + netto + ";23,00;23,00;;;23,00;" + netto + ";" + netto + ";;;;;;;10,00;0\r\n";
    }
    return tekst;
}

std::string listaUber(int wiersze) {
    std::string tekst =
        "\xEF\xBB\xBFinvoice_number,issue_date,trip_date,firstname,lastname,biz_name,c_nip,address1,address2,"
        "postal_code,city,country,net_value,vat_rate,vat_value,gross_value\r\n";
    for (int i = 0; i < wiersze; ++i) {
        tekst += "UBR-" + std::to_string(i) + ",2024-03-22 14:22:10,2024-03-22,";
        tekst += i % 4 == 0 ? "\xD0\xAD\xD0\xB4\xD1\x83\xD0\xB0\xD1\x80\xD0\xB4,\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2,,"
                            : "Jan,Kowalski,Biuro Podr\xC3\xB3\xC5\xBCy " + std::to_string(i % 300) + " Sp. z o.o.,";
        tekst += "PL 526-025-02-74,ul. Marsza\xC5\x82kowska " + std::to_string(1 + i % 90) +
                 "/2,,00-950,Warszawa,POL,18.52," + (i % 2 ? "8" : "0.08") + ",1.48,20.00\r\n";
    }
    return tekst;
}

// Dwie pozycje na fakturę (8% i 23%), numery w kolejności malejącej.
std::string listaRedCart(int wiersze) {
    std::string tekst =
        "\xEF\xBB\xBFNumer  faktury;Numer  zam\xC3\xB3wienia;Data  zam\xC3\xB3wienia;Imi\xC4\x99  kupuj\xC4\x85" "cego;"
        "Nazwisko  kupuj\xC4\x85" "cego;Ulica  kupuj\xC4\x85" "cego;Numer  domu  kupuj\xC4\x85" "cego;"
        "Miasto  kupuj\xC4\x85" "cego;Kraj;P\xC5\x82" "atno\xC5\x9B\xC4\x87;Waluta;Nazwa  produktu;"
        "Cena  netto  produktu;Suma  netto;Suma  brutto\r\n";
    for (int i = 0; i < wiersze; ++i) {
        const std::string numer = "FV/" + std::to_string(wiersze - i / 2);
        tekst += numer + ";Z-" + std::to_string(i / 2) + ";2024-03-22 10:15:00;Jan;Kowalski " +
                 std::to_string(i % 1000) + ";ul. D\xC5\x82uga;5;Krak\xC3\xB3w;Polska;Przelew;PLN;\"Ksi\xC4\x85\xC5\xBCka; tom " +
                 std::to_string(i % 7) + "\";100,00;100,00;" + (i % 2 ? "123,00" : "108,00") + "\r\n";
    }
    return tekst;
}

void wczytajTranssped(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    zmierzWczytaniePliku<CzytnikTransspedCsv>(stan, "konwerter-bench-transsped",
                                              "transsped" + std::to_string(wiersze) + ".csv", listaTranssped(wiersze),
                                              wiersze);
}

void wczytajUber(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    zmierzWczytaniePliku<CzytnikUberCsv>(stan, "konwerter-bench-uber", "uber" + std::to_string(wiersze) + ".csv",
                                         listaUber(wiersze), wiersze);
}

void wczytajRedCart(benchmark::State& stan) {
    const int wiersze = static_cast<int>(stan.range(0));
    zmierzWczytaniePliku<CzytnikRedCartCsv>(stan, "konwerter-bench-redcart",
                                            "redcart" + std::to_string(wiersze) + ".csv", listaRedCart(wiersze),
                                            wiersze / 2);
}

}  // namespace

BENCHMARK(wczytajTranssped)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(wczytajUber)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(wczytajRedCart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
