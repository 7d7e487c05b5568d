// Wczytanie wygenerowanego eksportu PetroRetail (10 000 i 100 000 dokumentów: 100 raportów dobowych,
// faktury do paragonów z NIP i faktury) przez cały protokół czytnika.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/pomiar_wczytania.h"
#include "readers/petroretail/czytnik_petroretail_xml.h"

namespace {

constexpr int RAPORTOW = 100;

std::string kwota(int grosze) { return std::to_string(grosze / 100) + "." + std::to_string(10 + grosze % 90); }

// Dokumentów = RAPORTOW + paragony z NIP + faktury (po połowie reszty).
std::string wygenerujPlik(int dokumentow) {
    const int paragonow = (dokumentow - RAPORTOW) / 2;
    const int faktur = dokumentow - RAPORTOW - paragonow;
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<PetroRetail>\r\n<VatRates>"
        "<VatRate><IdVATRate>1</IdVATRate><Symbol>23%</Symbol></VatRate>"
        "<VatRate><IdVATRate>2</IdVATRate><Symbol>8%</Symbol></VatRate>"
        "<VatRate><IdVATRate>3</IdVATRate><Symbol>Zw.</Symbol></VatRate></VatRates>\r\n<Receipts>\r\n";
    for (int i = 0; i < paragonow; ++i) {
        const int brutto = 1000 + i % 30000;
        tekst += "<Receipt>\r\n<IdReceiptType>" + std::string(i % 10 == 9 ? "2" : "1") +
                 "</IdReceiptType>\r\n<IdDailyReport>" + std::to_string(i % RAPORTOW) +
                 "</IdDailyReport>\r\n<FullNumber>PAR/" + std::to_string(i) +
                 "</FullNumber>\r\n<FiscalizationDate>2024-04-" + std::to_string(10 + i % 20) +
                 "T10:00:00</FiscalizationDate>\r\n<IsFiscal>1</IsFiscal>\r\n"
                 "<ContractorName>Stacja A&amp;B " + std::to_string(i % 500) +
                 " Sp\xF3\xB3ka z ograniczon\xB9 odpowiedzialno\x9C" "ci\xB9</ContractorName>\r\n"
                 "<ContractorStreetAddress>ul. Kwiatowa " + std::to_string(1 + i % 90) +
                 "</ContractorStreetAddress>\r\n<ContractorPostalInfoAddress>00-950 Warszawa"
                 "</ContractorPostalInfoAddress>\r\n<ContractorTaxId>PL 526-025-02-74</ContractorTaxId>\r\n"
                 "<IdInvoice></IdInvoice>\r\n<ReceiptTaxSummaries>\r\n<ReceiptTaxSummary><IdVATRate>1</IdVATRate>"
                 "<SaleGrossAmount>" + kwota(brutto) + "</SaleGrossAmount><SaleVatAmount>" + kwota(brutto / 6) +
                 "</SaleVatAmount></ReceiptTaxSummary>\r\n<ReceiptTaxSummary><IdVATRate>2</IdVATRate>"
                 "<SaleGrossAmount>10.80</SaleGrossAmount><SaleVatAmount>0.80</SaleVatAmount>"
                 "</ReceiptTaxSummary>\r\n</ReceiptTaxSummaries>\r\n<ReceiptItems>\r\n<ReceiptItem><JPK_GTU>GTU_02"
                 "</JPK_GTU><IdVatRate>1</IdVatRate></ReceiptItem>\r\n</ReceiptItems>\r\n</Receipt>\r\n";
    }
    tekst += "</Receipts>\r\n<Invoices>\r\n";
    for (int i = 0; i < faktur; ++i) {
        const int netto = 1000 + i % 90000;
        tekst += "<Invoice>\r\n<FullNumber>FV/" + std::to_string(i) + "/2024</FullNumber>\r\n<IdCorrectionInvoice>" +
                 std::string(i % 20 == 19 ? "FV/1/2024" : "") + "</IdCorrectionInvoice>\r\n<ReceiptsNumber>" +
                 std::string(i % 2 ? "PAR/1" : "") + "</ReceiptsNumber>\r\n<IssueDate>2024-04-10</IssueDate>\r\n"
                 "<DateOfSaleEnds>2024-04-10</DateOfSaleEnds>\r\n<DateCreated>2024-04-11T07:00:00</DateCreated>\r\n"
                 "<PaymentTerm>2024-04-24</PaymentTerm>\r\n<ContractorName>Firma Handlowa &quot;Omega " +
                 std::to_string(i % 700) + "&quot; S.A.</ContractorName>\r\n<ContractorStreetAddress>Al. 3 Maja " +
                 std::to_string(1 + i % 50) + "</ContractorStreetAddress>\r\n<ContractorPostalInfoAddress>31-042 "
                 "Krak\xF3w</ContractorPostalInfoAddress>\r\n<ContractorTaxId>1234563218</ContractorTaxId>\r\n"
                 "<InvoiceTaxSummaries>\r\n<InvoiceTaxSummary><IdVATRate>1</IdVATRate><GrossAmount>" +
                 kwota(netto * 123 / 100) + "</GrossAmount><VatAmount>" + kwota(netto * 23 / 100) +
                 "</VatAmount><NetAmount>" + kwota(netto) + "</NetAmount></InvoiceTaxSummary>\r\n"
                 "</InvoiceTaxSummaries>\r\n<InvoiceItems>\r\n<InvoiceItem><JPK_GTU>GTU_07</JPK_GTU>"
                 "<VatRateSymbol>23%</VatRateSymbol></InvoiceItem>\r\n</InvoiceItems>\r\n<WasPaid>" +
                 kwota(netto) + "</WasPaid>\r\n<PaymentTypes></PaymentTypes>\r\n<IsJPKTP>0</IsJPKTP>\r\n"
                 "<IsSplitPaymentInvoice>1</IsSplitPaymentInvoice>\r\n</Invoice>\r\n";
    }
    tekst += "</Invoices>\r\n<InvoiceTaxSummaries/>\r\n</PetroRetail>\r\n";
    return tekst;
}

void wczytajPetroRetail(benchmark::State& stan) {
    const int dokumentow = static_cast<int>(stan.range(0));
    std::string plik = wygenerujPlik(dokumentow);
    stan.counters["MB"] = static_cast<double>(plik.size()) / 1e6;
    zmierzWczytaniePliku<CzytnikPetroRetailXml>(stan, "konwerter-bench-petroretail",
                                                "petroretail" + std::to_string(dokumentow) + ".xml", std::move(plik),
                                                dokumentow);
}

}  // namespace

BENCHMARK(wczytajPetroRetail)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
