// Wczytanie wygenerowanego eksportu WAPRO Mag (10 000 i 100 000 dokumentów, 2 000 kontrahentów) przez cały
// protokół czytnika: okno wyboru, odczyt, czyszczenie, kartoteka, dokumenty, zrzut rejestru.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "readers/wapro_mag/czytnik_wapro_mag_xml.h"

namespace {

std::string wygenerujEksport(int dokumenty) {
    std::string t = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<MAGIK_EKSPORT>\r\n<INFO_EKSPORTU>"
                    "<WERSJA_MAGIKA>9.10.1.0</WERSJA_MAGIKA></INFO_EKSPORTU>\r\n<KARTOTEKA_KONTRAHENTOW>\r\n";
    for (int k = 0; k < 2000; ++k) {
        const std::string id = std::to_string(k);
        t += "<KONTRAHENT>\r\n<ID_KONTRAHENTA>" + id + "</ID_KONTRAHENTA>\r\n<NAZWA_PELNA>Hurtownia &quot;Apteka " +
             id + "&quot; Sp\xF3\xB3ka z ograniczon\xB9 odpowiedzialno\x9C" "ci\xB9</NAZWA_PELNA>\r\n"
             "<NAZWA>Apteka " + id + " sp. z o.o.</NAZWA>\r\n<ADRES>00-950 Warszawa, ul. D\xB3uga " +
             std::to_string(1 + k % 90) + "/2</ADRES>\r\n<SYMBOL_KRAJU_KONTRAHENTA>" + (k % 10 == 0 ? "DE" : "PL") +
             "</SYMBOL_KRAJU_KONTRAHENTA>\r\n<NIP>526-025-09-95</NIP>\r\n<PESEL></PESEL>\r\n</KONTRAHENT>\r\n";
    }
    t += "</KARTOTEKA_KONTRAHENTOW>\r\n<DOKUMENTY>\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        const std::string netto = std::to_string(100 + i % 9000) + "." + std::to_string(10 + i % 90);
        const bool waluta = i % 5 == 4;
        t += std::string("<DOKUMENT>\r\n<NAGLOWEK_DOKUMENTU>\r\n<TYP_DOKUMENTU>") + (i % 3 == 0 ? "FZ" : "FV") +
             "</TYP_DOKUMENTU>\r\n<NUMER>FV " + std::to_string(i) + "/03/2024</NUMER>\r\n<SYM_WAL>" +
             (waluta ? "EUR" : "PLN") + "</SYM_WAL>\r\n<KURS_WALUTY>" + (waluta ? "4.3000" : "1.0000") +
             "</KURS_WALUTY>\r\n<DATA_WYSTAWIENIA>81517</DATA_WYSTAWIENIA>\r\n<DATA_SPRZEDAZY>81516"
             "</DATA_SPRZEDAZY>\r\n<TERMIN_PLATNOSCI>81531</TERMIN_PLATNOSCI>\r\n<FORMA_PLATNOSCI>przelew"
             "</FORMA_PLATNOSCI>\r\n<ID_KONTRAHENTA>" + std::to_string(i % 2000) + "</ID_KONTRAHENTA>\r\n"
             "<CZY_FISKALNY>0</CZY_FISKALNY>\r\n<FAKTURA_DO_PARAGONU>" + (i % 7 == 0 ? "1" : "0") +
             "</FAKTURA_DO_PARAGONU>\r\n<NETTO_SPRZEDAZY>" + netto + "</NETTO_SPRZEDAZY>\r\n<BRUTTO_SPRZEDAZY>" +
             netto + "</BRUTTO_SPRZEDAZY>\r\n<NETTO_SPRZEDAZY_WALUTA>" + netto +
             "</NETTO_SPRZEDAZY_WALUTA>\r\n<RODZAJ_TRANSAKCJI_HANDLOWEJ>GTU_01</RODZAJ_TRANSAKCJI_HANDLOWEJ>\r\n"
             "<PODLEGA_PP>1</PODLEGA_PP>\r\n</NAGLOWEK_DOKUMENTU>\r\n<ROZLICZENIA><ROZLICZENIE><KWOTA>10.00</KWOTA>"
             "<KWOTA_W>2.00</KWOTA_W></ROZLICZENIE></ROZLICZENIA>\r\n<VAT>\r\n<STAWKA><KOD_VAT>23</KOD_VAT><NETTO>" +
             netto + "</NETTO><VAT>23.00</VAT><NETTO_WALUTA>" + netto + "</NETTO_WALUTA><VAT_WALUTA>5.35"
             "</VAT_WALUTA></STAWKA>\r\n<STAWKA><KOD_VAT>np</KOD_VAT><NETTO>1.00</NETTO><VAT>0.00</VAT></STAWKA>\r\n"
             "</VAT>\r\n</DOKUMENT>\r\n";
    }
    return t + "</DOKUMENTY>\r\n</MAGIK_EKSPORT>\r\n";
}

void wczytajEksportWaproMag(benchmark::State& stan) {
    const int dokumenty = static_cast<int>(stan.range(0));
    std::string plik = wygenerujEksport(dokumenty);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikWaproMagXml>(stan, "konwerter-bench-wapro-mag",
                                             "wapro" + std::to_string(dokumenty) + ".xml", std::move(plik), dokumenty);
}

}  // namespace

BENCHMARK(wczytajEksportWaproMag)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
