// Wczytanie wygenerowanego rejestru Verto (10 000 i 100 000 dokumentów: sprzedaż w PLN i EUR, korekty,
// zakupy krajowe i w EUR) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "readers/verto/czytnik_verto_xml.h"

namespace {

std::string kwota(int grosze) { return std::to_string(grosze / 100) + "." + std::to_string(10 + grosze % 90); }

std::string podsumowanie(const char* kod, int netto) {
    return std::string("<tns:vatSummary><tns:code>") + kod + "</tns:code><tns:netValue>" + kwota(netto) +
           "</tns:netValue><tns:vatValue>" + kwota(netto * 23 / 100) + "</tns:vatValue><tns:grossValue>" +
           kwota(netto * 123 / 100) + "</tns:grossValue></tns:vatSummary>";
}

std::string sprzedaz(int i, bool walutowa, bool korekta) {
    const int netto = 1000 + i % 90000;
    std::string t = "<tns:dio>\r\n<tns:documentInternalNumber>" + std::to_string(i) +
                    "</tns:documentInternalNumber>\r\n<tns:documentNumber>FV/" + std::to_string(i) +
                    "/2024</tns:documentNumber>\r\n<tns:documentDate>2024-04-02T00:00:00</tns:documentDate>\r\n"
                    "<tns:saleDate>2024-04-01</tns:saleDate>\r\n<tns:dueDate>2024-04-16</tns:dueDate>\r\n"
                    "<tns:paymentMethodName>przelew</tns:paymentMethodName>\r\n";
    const char* waluta = walutowa ? "EUR" : "PLN";
    t += korekta ? std::string("<tns:currencyCode>") + waluta + "</tns:currencyCode>\r\n"
                 : std::string("<tns:currency>") + waluta + "</tns:currency>\r\n";
    t += std::string("<tns:currencyRate>") + (walutowa ? "4.3215" : "1") + "</tns:currencyRate>\r\n"
         "<tns:fiscalStatus>niefiskalizowany</tns:fiscalStatus>\r\n";
    if (korekta) {
        t += "<tns:documentSrcNumber>FV/1/2024</tns:documentSrcNumber><tns:documentSrcDate>2024-04-02"
             "</tns:documentSrcDate>\r\n<tns:deliveryPlace><tns:number>K" + std::to_string(i % 900) +
             "</tns:number><tns:fullName>Jan Kowalski</tns:fullName><tns:street>ul. Polna 12/3</tns:street>"
             "<tns:postCode>61-001</tns:postCode><tns:locality>Pozna\xC5\x84</tns:locality><tns:countryCode>PL"
             "</tns:countryCode></tns:deliveryPlace>\r\n";
    } else {
        t += "<tns:customerNumber>K" + std::to_string(i % 900) + "</tns:customerNumber>\r\n"
             "<tns:customerFullName>Przedsi\xC4\x99" "biorstwo Handlowe &amp; Us\xC5\x82ugowe " +
             std::to_string(i % 900) + " Sp\xC3\xB3\xC5\x82ka z ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85"
             "</tns:customerFullName>\r\n<tns:customerStreet>UL. D\xC5\x81UGA " + std::to_string(1 + i % 90) +
             "A/3B</tns:customerStreet>\r\n<tns:customerPostCode>00-950</tns:customerPostCode>\r\n"
             "<tns:customerLocality>Pozna\xC5\x84</tns:customerLocality>\r\n<tns:customerCountryCode>" +
             std::string(walutowa ? "DE" : "PL") + "</tns:customerCountryCode>\r\n"
             "<tns:receiverTin>7792345678</tns:receiverTin>\r\n";
    }
    t += "<tns:vatSummaries>" + podsumowanie("23%", netto) + podsumowanie("8 %", netto / 3) +
         "</tns:vatSummaries>\r\n<tns:saleDocumentItems>";
    for (const char* stawka : {"0.23", "0.08"}) {
        t += std::string("<tns:saleDocumentItem><tns:vat>") + stawka + "</tns:vat><tns:netValueDifference>-" +
             kwota(netto) + "</tns:netValueDifference><tns:vatQuotaDifference>-" + kwota(netto / 5) +
             "</tns:vatQuotaDifference><tns:grossValueDifference>-" + kwota(netto * 6 / 5) +
             "</tns:grossValueDifference></tns:saleDocumentItem>";
    }
    return t + "</tns:saleDocumentItems>\r\n</tns:dio>\r\n";
}

std::string zakup(int i, bool walutowa) {
    const int netto = 1000 + i % 90000;
    std::string t = "<tns:dio>\r\n<tns:documentInternalNumber>" + std::to_string(i) +
                    "</tns:documentInternalNumber>\r\n<tns:documentNumber>FZ/" + std::to_string(i) +
                    "/2024</tns:documentNumber>\r\n<tns:documentDefinition><tns:code>FZK koszty</tns:code>"
                    "</tns:documentDefinition>\r\n<tns:documentDate>2024-04-04</tns:documentDate>\r\n"
                    "<tns:dueDate>2024-04-18</tns:dueDate>\r\n<tns:paymentMethodName>przelew</tns:paymentMethodName>"
                    "\r\n<tns:currency><tns:code>" + std::string(walutowa ? "EUR" : "PLN") +
                    "</tns:code><tns:rate>" + (walutowa ? "4.3215" : "1") + "</tns:rate></tns:currency>\r\n"
                    "<tns:customer><tns:shortcutName>Hurtownia Farmaceutyczna " + std::to_string(i % 800) +
                    " S.A.</tns:shortcutName><tns:street>Polna 12</tns:street><tns:flatNumber>4</tns:flatNumber>"
                    "<tns:postCode>60-100</tns:postCode><tns:locality>Pozna\xC5\x84</tns:locality>"
                    "<tns:countryCode>" + (walutowa ? "DE" : "PL") + "</tns:countryCode><tns:tin>7781234567"
                    "</tns:tin></tns:customer>\r\n<tns:purchasePlace>Magazyn</tns:purchasePlace>\r\n"
                    "<tns:purchaseItems>";
    for (const char* kod : {"23%", "8 %", "zw"}) {
        t += std::string("<tns:purchaseItem><tns:vatRateCode>") + kod + "</tns:vatRateCode>"
             "<tns:netValueAfterAllowance>" + kwota(netto) + "</tns:netValueAfterAllowance>"
             "<tns:vatValueAfterAllowance>" + kwota(netto / 5) + "</tns:vatValueAfterAllowance>"
             "<tns:grossValueAfterAllowance>" + kwota(netto * 6 / 5) + "</tns:grossValueAfterAllowance>"
             "</tns:purchaseItem>";
    }
    return t + "</tns:purchaseItems>\r\n</tns:dio>\r\n";
}

std::string wygenerujPlik(int dokumentow) {
    std::string tekst = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<tns:rejestr xmlns:tns=\"http://www.streamsoft.pl/verto/rejestr\" wersja=\"1\">\r\n";
    for (int i = 0; i < dokumentow; ++i) {
        switch (i % 10) {
            case 0: case 1: case 2: case 3: tekst += sprzedaz(i, false, false); break;
            case 4: tekst += sprzedaz(i, true, false); break;
            case 5: tekst += sprzedaz(i, false, true); break;
            case 6: case 7: case 8: tekst += zakup(i, false); break;
            default: tekst += zakup(i, true); break;
        }
    }
    return tekst + "</tns:rejestr>\r\n";
}

void wczytajVerto(benchmark::State& stan) {
    const int dokumentow = static_cast<int>(stan.range(0));
    std::string plik = wygenerujPlik(dokumentow);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikVertoXml>(stan, "konwerter-bench-verto", "verto" + std::to_string(dokumentow) + ".xml",
                                          std::move(plik), dokumentow);
}

}  // namespace

BENCHMARK(wczytajVerto)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
