// Wczytanie wygenerowanego eksportu Symfonii Handel (10 000 i 100 000 dokumentów) przez cały protokół
// czytnika: okno wyboru, odczyt, czyszczenie, karty kontrahentów, bloki dokumentów z rejestrami i pozycjami.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"

namespace {

std::string wygenerujEksport(int dokumenty) {
    std::string tekst = "INFO{\r\n\tNazwa programu =Sage Symfonia 2.0 Handel\r\n\tKontrahent{\r\n\t\tid =0\r\n"
                        "\t\tnazwa =Nasza Firma Sp. z o.o.\r\n\t}\r\n}\r\n";
    for (int i = 0; i < 500; ++i)
        tekst += "Kontrahent{\r\n\tid =" + std::to_string(i) + "\r\n\tkod =K" + std::to_string(i) +
                 "\r\n\tnazwa =Hurtownia Farmaceutyczna \"Zdrowie " + std::to_string(i) +
                 "\" Spółka z ograniczoną odpowiedzialnością\r\n\tulica =Długa\r\n\tdom =5\r\n\tlokal =2\r\n"
                 "\tkodpocz =00-950\r\n\tmiejscowosc =Warszawa\r\n\tkrajKod =PL\r\n\tnip =526-025-09-95\r\n}\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        const std::string n = std::to_string(i);
        const std::string netto = std::to_string(100 + i % 9000) + ".00";
        const bool zKarty = i % 4 == 0;
        tekst += "Dokument{\r\n\ttyp_dk =" + std::string(i % 3 == 0 ? "FVZ" : "FVS") + "\r\n\tkod =FV/" + n +
                 "/2024\r\n\tFK nazwa =FV/" + n + "/2024 [" + n + "]\r\n\tdata =2024-03-05\r\n\tdatasp =2024-03-04\r\n"
                 "\tplattermin =2024-03-19\r\n\tforma_platnosci =" + (i % 5 ? "Przelew" : "Gotówka") +
                 "\r\n\tkhid =" + std::to_string(i % 500) + "\r\n";
        if (!zKarty)
            tekst += "\tkhnazwa =Apteka pod Lipami " + std::to_string(i % 700) +
                     " Sp. z o.o.\r\n\tkhadres =Kwiatowa\r\n\tkhdom =" + std::to_string(1 + i % 90) +
                     "\r\n\tkhlokal =2\r\n\tkhkodpocz =31-147\r\n\tkhmiasto =Kraków\r\n\tkhKrajNazwa =Polska\r\n"
                     "\tkhnip =701-000-22-33\r\n";
        tekst += "\tparagon =" + std::string(i % 2 ? "1" : "0") + "\r\n\trodzaj_dok =" +
                 (i % 3 == 0 ? "zakupu" : "sprzedaży") + "\r\n\tuwagi =Dostawa 'ekspres'; zwykła & szybka\r\n"
                 "\tJPK_V7 =MPP,GTU_12\r\n\twaluta =PLN\r\n\tkurs =1\r\n"
                 "\tHandel_RL{\r\n\t\tdata =2024-03-05\r\n\t\tkwota =123.00\r\n\t}\r\n"
                 "\tRejestr{\r\n\t\tstawka =23%\r\n\t\tnetto =" + netto + "\r\n\t\tvat =23.00\r\n\t\tbrutto =123.00\r\n\t}\r\n"
                 "\tRejestr{\r\n\t\tstawka =8%\r\n\t\tnetto =10.00\r\n\t\tvat =0.80\r\n\t\tbrutto =10.80\r\n\t}\r\n";
        for (int p = 0; p < 3; ++p)
            tekst += "\tPozycja dokumentu{\r\n\t\tkod =TOWAR" + std::to_string(p) + "\r\n\t\tstawkaVAT =23%\r\n"
                     "\t\twartNetto =" + netto + "\r\n\t\twartVat =23.00\r\n\t\twalnetto =0\r\n\t\twalbrutto =0\r\n\t}\r\n";
        tekst += "}\r\n";
    }
    return tekst;
}

void wczytajEksportSymfonii(benchmark::State& stan) {
    const int dokumenty = static_cast<int>(stan.range(0));
    std::string plik = wygenerujEksport(dokumenty);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikSymfoniaHandelTxt>(stan, "konwerter-bench-symfonia",
                                                   "symfonia" + std::to_string(dokumenty) + ".txt", std::move(plik),
                                                   dokumenty);
}

}  // namespace

BENCHMARK(wczytajEksportSymfonii)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
