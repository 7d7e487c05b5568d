// Wczytanie wygenerowanego eksportu RaksSQL (10 000 i 100 000 dokumentów) przez cały protokół czytnika:
// okno wyboru, odczyt, czyszczenie, artykuły, wiersze dokumentów z pozycjami, płatnościami i stawkami.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "readers/raks/czytnik_raks_xml.h"

namespace {

std::string wygenerujEksport(int dokumenty) {
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<EXPORT ID=\"1\" PROGRAM=\"RAKS_R3\">\r\n"
        "<METADANE><OPIS>FAKTURY_SPRZEDAZY, FAKTURY_ZAKUPU, WIERSZ</OPIS></METADANE>\r\n<ARTYKULY>\r\n";
    for (int i = 0; i < 500; ++i)
        tekst += "<WIERSZ ID=\"" + std::to_string(i) + "\" NAZWA=\"Towar " + std::to_string(i) +
                 "\" OZNACZENIE_GTU_VAT=\"" + (i % 3 == 0 ? std::to_string(1 + i % 13) : std::string()) + "\"/>\r\n";
    tekst += "</ARTYKULY>\r\n";
    const int zakupy = dokumenty / 4;
    for (int sekcja = 0; sekcja < 2; ++sekcja) {
        const bool zakup = sekcja == 1;
        tekst += zakup ? "<FAKTURY_ZAKUPU>\r\n" : "<FAKTURY_SPRZEDAZY>\r\n";
        const int od = zakup ? 0 : zakupy;
        const int doN = zakup ? zakupy : dokumenty;
        for (int i = od; i < doN; ++i) {
            const std::string n = std::to_string(i);
            const std::string netto = std::to_string(100 + i % 9000) + "." + std::to_string(10 + i % 90);
            const std::string strona = zakup ? "DOSTAWCY" : "NABYWCY";
            tekst += "<WIERSZ ID=\"" + n + "\" NAZWA_DOKUMENTU=\"" + (zakup ? "Faktura zakupu" : "Faktura VAT") +
                     "\" ZAFISKALIZOWANY=\"" + (i % 2 ? "True" : "False") + "\" NUMER_DOKUMENTU=\"FV/" + n +
                     "/2024\"" + (zakup ? " NUMER_FAKTURY_DOSTAWCY=\"D/" + n + "\" DATA_WYSTAWIENIA_FV_DOSTAWCY=\"2024-03-01\"" : "") +
                     " DATA_WYSTAWIENIA=\"2024-03-05 10:11:12\" DATA_SPRZEDAZY=\"2024-03-04\""
                     " DATA_PLATNOSCI=\"2024-03-19\" SPOSOB_ZAPLATY=\"" + (i % 5 ? "P" : "G") +
                     "\" NAZWA_PELNA_" + strona + "=\"Apteka pod Lipami " + std::to_string(i % 500) +
                     " Spółka z ograniczoną odpowiedzialnością\" NAZWA_SKROCONA_" + strona + "=\"APTEKA " +
                     std::to_string(i % 500) + " SP. Z O.O.\" ULICA_" + strona + "=\"Kwiatowa\" NR_DOMU_" + strona +
                     "=\"" + std::to_string(1 + i % 90) + "\" NR_LOKALU_" + strona + "=\"2\" KOD_POCZTOWY_" +
                     strona + "=\"31-147\" MIEJSCOWOSC_" + strona + "=\"Kraków\" PANSTWO_" + strona +
                     "=\"Polska\" NIP_" + strona + "=\"7010002233\" PROCEDURY_VAT=\"MPP\" UWAGI=\"Dostawa &quot;" +
                     "ekspres&quot; ; zwykła\" " +
                     (zakup ? "WARTOSC_NETTO_ZAKUPU_PLN=\"" + netto + "\" KWOTA_VAT_ZAKUPU_PLN=\"23.00\" "
                              "WARTOSC_BRUTO_ZAKUPU_PLN=\"123.00\""
                            : "WARTOSC_NETTO_ZLOTOWKOWA=\"" + netto + "\" KWOTA_VAT_ZLOTOWKOWA=\"23.00\" "
                              "WARTOSC_BRUTTO_ZLOTOWKOWA=\"123.00\"") +
                     ">\r\n<POZYCJE>\r\n";
            for (int p = 0; p < 3; ++p)
                tekst += "<WIERSZ ID=\"" + std::to_string(p) + "\" ID_ARTYKULU=\"" + std::to_string((i + p) % 500) +
                         "\" ILOSC=\"1\" CENA_NETTO=\"" + netto + "\" STAWKA_VAT=\"23\"/>\r\n";
            tekst += "</POZYCJE>\r\n<PLATNOSCI>\r\n<WIERSZ ID=\"1\" WARTOSC_PLN=\"123.00\" TERMIN=\"2024-03-19\"/>\r\n"
                     "</PLATNOSCI>\r\n<WARTOSCI_W_STAWKACH>\r\n"
                     "<WIERSZ ID=\"1\" STAWKA_VAT=\"23\" ID_STAWKI_VAT=\"1\" WARTOSC_NETTO_PLN=\"" + netto +
                     "\" KWOTA_VAT_PLN=\"23.00\" WARTOSC_BRUTTO_PLN=\"123.00\"/>\r\n"
                     "<WIERSZ ID=\"2\" STAWKA_VAT=\"8\" ID_STAWKI_VAT=\"3\" WARTOSC_NETTO_PLN=\"10.00\" "
                     "KWOTA_VAT_PLN=\"0.80\" WARTOSC_BRUTTO_PLN=\"10.80\"/>\r\n"
                     "</WARTOSCI_W_STAWKACH>\r\n</WIERSZ>\r\n";
        }
        tekst += zakup ? "</FAKTURY_ZAKUPU>\r\n" : "</FAKTURY_SPRZEDAZY>\r\n";
    }
    tekst += "</EXPORT>\r\n";
    return tekst;
}

void wczytajEksportRaks(benchmark::State& stan) {
    const int dokumenty = static_cast<int>(stan.range(0));
    std::string plik = wygenerujEksport(dokumenty);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikRaksXml>(stan, "konwerter-bench-raks", "raks" + std::to_string(dokumenty) + ".xml",
                                         std::move(plik), dokumenty);
}

}  // namespace

BENCHMARK(wczytajEksportRaks)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
