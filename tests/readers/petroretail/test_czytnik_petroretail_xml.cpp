/*
 * Tests CzytnikPetroRetailXml, which turns one file into daily fiscal reports built from receipts,
 * invoices issued for receipts, and standalone invoices with their corrections. plikPetroRetail
 * wraps receipts and invoices with the fixed rate table STAWKI. paragon builds one receipt with a
 * single rate-1 summary, and wczytaj loads a text through testy::SrodowiskoCzytnika, expecting
 * success. Element-level cases use CzytnikZeStawkami, because receipt summaries name rates only by
 * IdVATRate and cannot be bucketed before wczytajSymboleStawek has run. Amounts are compared in
 * grosze throughout, and hostile inputs must end in 0 or 1 within a time limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "readers/petroretail/czytnik_petroretail_xml.h"
#include "readers/xml/encje_xml.h"
#include "tests/readers/otwarcie_pliku_czytnika.h"
#include "tests/readers/przebieg_pliku_czytnika.h"
#include "tests/readers/sprawdz_dokument.h"
#include "tests/readers/sprawdz_komunikat.h"
#include "tests/readers/srodowisko_czytnika.h"
#include "model/lista_dokumentow.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

// Rate table put into every generated file: receipt tax summaries name a rate only by IdVATRate,
// and the reader resolves it through this table.
const char* const STAWKI = "<VatRates><VatRate><IdVATRate>1</IdVATRate><Symbol>23%</Symbol></VatRate>"
                           "<VatRate><IdVATRate>2</IdVATRate><Symbol>8%</Symbol></VatRate>"
                           "<VatRate><IdVATRate>3</IdVATRate><Symbol>Zw.</Symbol></VatRate></VatRates>";

// Builds a whole file around the given receipts and invoices. The rate table and an empty
// InvoiceTaxSummaries are always present, because a file missing the Receipts or
// InvoiceTaxSummaries tag is rejected with Błąd 1156.
std::string plikPetroRetail(const std::string& paragony, const std::string& faktury = "") {
    return std::string("<PetroRetail>") + STAWKI + "<Receipts>" + paragony + "</Receipts><Invoices>" + faktury +
           "</Invoices><InvoiceTaxSummaries></InvoiceTaxSummaries></PetroRetail>";
}

// Paragon ze stawką 23% (VAT to 23/123 brutto nie jest tu potrzebny: liczy się brutto).
std::string paragon(const std::string& rodzaj, const std::string& raport, const std::string& brutto,
                    const std::string& reszta = "") {
    // reszta goes inside the receipt after its single rate-1 summary, so callers can add a buyer
    // number, an own invoice id or more summaries to the same receipt. Kind 1 is a sale and 2 a
    // return; the daily report adds the first and subtracts the second.
    return "<Receipt><IdReceiptType>" + rodzaj + "</IdReceiptType><IdDailyReport>" + raport +
           "</IdDailyReport><ReceiptTaxSummary><IdVATRate>1</IdVATRate><SaleGrossAmount>" + brutto +
           "</SaleGrossAmount><SaleVatAmount>0</SaleVatAmount></ReceiptTaxSummary>" + reszta + "</Receipt>";
}

// Cały przebieg na pliku, który musi zostać przyjęty; zwraca wczytane dokumenty.
ListaDokumentow wczytaj(const std::string& tresc) {
    testy::SrodowiskoCzytnika s;
    // EXPECT, not ASSERT: googletest's fatal assertions only work in functions returning void, so
    // a failed load is recorded and the list is returned as it stands.
    EXPECT_EQ(s.wczytaj<CzytnikPetroRetailXml>(s.plik("petro.xml", tresc)), 0);
    return s.lista;
}

// Czytnik z listą stawek pliku (1: 23%, 2: 8%, 3: Zw.) do sprawdzania pojedynczych elementów.
struct CzytnikZeStawkami : CzytnikPetroRetailXml {
    // Loading the table here lets element-level cases call odczytajRaportDobowy and the other
    // methods directly with rate ids 1 and 2; the tests call them on a const reader.
    CzytnikZeStawkami() { wczytajSymboleStawek(STAWKI); }
};

// Placeholder names every buyer field gets when a receipt or report has no usable buyer name.
const std::pair<std::string, std::string> SPRZEDAZ_DETALICZNA[] = {
    {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"},
    {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"}};

// Kwoty dokumentu różne od zera (bez kursu), po nazwach pól.
std::map<std::string, double> kwotyNiezerowe(const Dokument& d) {
    // kursWaluty is skipped because its default of 1 would appear in every map. The map is
    // compared with ==, so each amount has to come out exactly, not just within a tolerance.
    std::map<std::string, double> kwoty;
    for (const OpisPolaLiczbowego& pole : polaLiczboweDokumentu)
        if (std::string(pole.nazwa) != "kursWaluty" && d.*pole.pole != 0.0) kwoty[pole.nazwa] = d.*pole.pole;
    return kwoty;
}

testy::OczekiwanyDokument raportDobowy(const std::string& numer, const std::string& data,
                                       std::vector<std::pair<std::string, double>> kwoty) {
    // Every date of a report equals its day, the payment form is G and the report is marked
    // fiscal; the four placeholder names are appended after these fields.
    testy::OczekiwanyDokument d{{{"rodzTrans", "KRJ"}, {"typDok", "RDF"}, {"numerDok", numer},
                                 {"dataWystawienia", data}, {"dataSprzedazy", data}, {"dataWplywu", data},
                                 {"terminZaplaty", data}, {"formaPlatnosci", "G"}, {"fiskalizacja", "TAK"}},
                                std::move(kwoty)};
    d.teksty.insert(d.teksty.end(), std::begin(SPRZEDAZ_DETALICZNA), std::end(SPRZEDAZ_DETALICZNA));
    return d;
}

// Trzy stawki, raporty "9" i "10" (w tej kolejności w pliku, "10" pierwszy na liście), paragony sprzedaży
// i zwrotu, faktury do paragonów, faktura do paragonów i korekta faktury.
TEST(CzytnikPetroRetailXml, PlikZRaportamiParagonamiIFakturami) {
    // Report 9 comes from sales of 123 and 615 at 23% minus a return of 24.60. That gives gross
    // 713.4, net 100 + 500 − 20 = 580 and VAT 23 + 115 − 4.6 = 133.4; with 54 at 8% the total is
    // 767.4. The correction PAR/9/2 carries the same −24.6 as the return. KOR/1/2024 is a
    // non-fiscal correction of 4711 with −12.3 left to pay.
    const std::vector<testy::OczekiwanyDokument> dokumenty = {
        raportDobowy("10", "20240410",
                     {{"netto23", 200}, {"VAT23", 46}, {"brutto23", 246}, {"netto8", 100}, {"VAT8", 8},
                      {"brutto8", 108}, {"nettoZW", 10}, {"bruttoZW", 10}, {"sumaNetto", 310}, {"sumaVAT", 54},
                      {"sumaBrutto", 364}, {"zaplaconaKwota", 364}}),
        // Sprzedaż 123 + 615, zwrot 24,60 przy 23%; data najpóźniejsza, choć ostatni paragon jest z 8 kwietnia.
        raportDobowy("9", "20240409",
                     {{"netto23", 580}, {"VAT23", 133.4}, {"brutto23", 713.4}, {"netto8", 50}, {"VAT8", 4},
                      {"brutto8", 54}, {"sumaNetto", 630}, {"sumaVAT", 137.4}, {"sumaBrutto", 767.4},
                      {"zaplaconaKwota", 767.4}}),
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "PAR/10/1"}, {"dataWystawienia", "20240410"},
          {"dataSprzedazy", "20240410"}, {"dataWplywu", "20240410"}, {"terminZaplaty", "20240410"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "STACJA A&B SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"nazwaPelnaKontrahenta", "STACJA A&B SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"symbolKontrahenta", "STACJA A&B"}, {"nazwaKrótka", "STACJA A&B"}, {"ulicaKontrahenta", "ul. Kwiatowa"},
          {"nrBudynkuKontrahenta", "15A/3"}, {"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"},
          {"krajKontrahenta", "POLSKA"}, {"NIP", "5260250274"}, {"fiskalizacja", "TAK"},
          {"kodyJPKV7", "GTU_02 GTU_10 TP"}},
         {{"netto23", 200}, {"VAT23", 46}, {"brutto23", 246}, {"nettoZW", 10}, {"bruttoZW", 10},
          {"sumaNetto", 210}, {"sumaVAT", 46}, {"sumaBrutto", 256}, {"zaplaconaKwota", 256}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSF"}, {"numerDok", "PAR/9/2"}, {"dataWystawienia", "20240409"},
          {"dataSprzedazy", "20240409"}, {"dataWplywu", "20240409"}, {"terminZaplaty", "20240409"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "JAN KOWALSKI"}, {"nazwaPelnaKontrahenta", "JAN KOWALSKI"},
          {"symbolKontrahenta", "JAN KOWALSKI"}, {"nazwaKrótka", "JAN KOWALSKI"}, {"ulicaKontrahenta", "Nowa Wieś"},
          {"nrBudynkuKontrahenta", "12"}, {"kodPocztowy", "05-500"}, {"miastoKontrahenta", "Piaseczno"},
          {"krajKontrahenta", "POLSKA"}, {"NIP", "7010002233"}, {"fiskalizacja", "TAK"}},
         {{"netto23", -20}, {"VAT23", -4.6}, {"brutto23", -24.6}, {"sumaNetto", -20}, {"sumaVAT", -4.6},
          {"sumaBrutto", -24.6}, {"zaplaconaKwota", -24.6}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "FVSF"}, {"numerDok", "FV/1/2024"}, {"dataWystawienia", "20240410"},
          {"dataSprzedazy", "20240410"}, {"dataWplywu", "20240411"}, {"terminZaplaty", "20240424"},
          {"formaPlatnosci", "G"}, {"kluczKontrahenta", "FIRMA HANDLOWA OMEGA"},
          {"nazwaPelnaKontrahenta", "FIRMA HANDLOWA OMEGA"}, {"symbolKontrahenta", "FIRMA HANDLOWA OMEGA"},
          {"nazwaKrótka", "FIRMA HANDLOWA OMEGA"}, {"ulicaKontrahenta", "Al."}, {"nrBudynkuKontrahenta", "3 Maja 7"},
          {"kodPocztowy", "31-042"}, {"miastoKontrahenta", "Kraków"}, {"krajKontrahenta", "POLSKA"},
          {"NIP", "1234563218"}, {"fiskalizacja", "TAK"}, {"kodyJPKV7", "GTU_07 MPP"}},
         {{"netto8", 100}, {"VAT8", 8}, {"brutto8", 108}, {"sumaNetto", 100}, {"sumaVAT", 8}, {"sumaBrutto", 108},
          {"zaplaconaKwota", 108}}},
        {{{"rodzTrans", "KRJ"}, {"typDok", "KFVSN"}, {"numerDok", "KOR/1/2024"}, {"nrDokKorygowanego", "4711"},
          {"dataWystawienia", "20240412"}, {"dataSprzedazy", "20240412"}, {"dataWplywu", "20240412"},
          {"formaPlatnosci", "Przelew"}, {"kluczKontrahenta", "APTEKA POD LIPAMI"},
          {"nazwaPelnaKontrahenta", "APTEKA POD LIPAMI"}, {"symbolKontrahenta", "APTEKA POD LIPAMI"},
          {"nazwaKrótka", "APTEKA POD LIPAMI"}, {"ulicaKontrahenta", "Polna"}, {"krajKontrahenta", "POLSKA"},
          {"fiskalizacja", "NIE"}},
         {{"netto23", -10}, {"VAT23", -2.3}, {"brutto23", -12.3}, {"sumaNetto", -10}, {"sumaVAT", -2.3},
          {"sumaBrutto", -12.3}, {"pozostaloDoZaplaty", -12.3}}},
    };
    testy::SrodowiskoCzytnika s;
    // The summary counts two fiscal invoices, one fiscal and one non-fiscal correction and two
    // reports, matching the six expected documents, and notes one receipt of another kind that was
    // skipped.
    testy::sprawdzWczytanyPlik<CzytnikPetroRetailXml>(
        s, std::string(KATALOG_FIKSTUR) + "/petroretail/petroretail.xml", testy::SciezkaCzytnika::zOknaWyboru,
        "petroretail-ZLN-20240415", dokumenty,
        "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
        "DOKUMENTY KRAJOWE:\r\n"
        "- faktury sprzedaży - zafiskalizowane - 2\r\n"
        "- korekty faktur sprzedaży - zafiskalizowanych - 1\r\n"
        "- korekty faktur sprzedaży - niezafiskalizowanych - 1\r\n"
        "- raporty fiskalne dobowe - 2\r\n"
        "\r\n"
        "Dokumenty pominięte (paragony innego rodzaju niż sprzedaż i zwrot): 1\r\n");
    ASSERT_EQ(s.op.wyboryPlikow.size(), 1u);
    // Same filter and extension as in the CzytnikOptimaXml test, 38 characters including the
    // embedded NULs.
    EXPECT_EQ(s.op.wyboryPlikow[0].filtr, std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38));
    EXPECT_EQ(s.op.wyboryPlikow[0].domyslneRozszerzenie, "xml");
}

TEST(CzytnikPetroRetailXml, BrakZnacznikaDajeBlad1156) {
    // Rejected texts: empty, a root tag in lower case, no Receipts tag, and no InvoiceTaxSummaries
    // tag.
    const std::string przypadki[] = {
        "",
        "<petroretail><Receipts></Receipts><InvoiceTaxSummaries/></petroretail>",
        "<PetroRetail><InvoiceTaxSummaries/></PetroRetail>",
        "<PetroRetail><Receipts></Receipts></PetroRetail>",
    };
    for (const std::string& tresc : przypadki)
        testy::sprawdzBladBudowy<CzytnikPetroRetailXml>(tresc, "Plik ma nieprawidłową strukturę!", "Błąd 1156");
}

TEST(CzytnikPetroRetailXml, AnulowanieINieistniejacyPlik) {
    // Same helper and message as for CzytnikOptimaXml: cancel returns 2, and a missing file
    // returns 1 with one warning.
    testy::sprawdzAnulowanieIBrakPliku<CzytnikPetroRetailXml>(
        std::string("xml (*.xml)\0*.xml\0All Files (*.*)\0*.*\0", 38), "xml", "nie_ma.xml",
        "Plik NIE został wczytany.\r\nMoże być uszkodony lub nie istnieje");
}

// Znaczniki to zwykłe wystąpienia tekstu: także w komentarzu. Plik bez dokumentów daje zwykłe podsumowanie.
TEST(CzytnikPetroRetailXml, ZnacznikWKomentarzuWystarczaIPlikBezDokumentow) {
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikPetroRetailXml>(
                  s.plik("pusty.xml", "<!-- InvoiceTaxSummaries --><PetroRetail><Receipts></Receipts></PetroRetail>")),
              0);
    // A return of 0 with plikWczytany set marks a loaded file even though nothing was found in it.
    EXPECT_TRUE(testy::plikWczytany);
    EXPECT_TRUE(s.lista.empty());
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    // The summary window has an empty title and the informational kind, unlike the titled error
    // windows.
    testy::sprawdzKomunikat(s.op.komunikaty[0], "Ilość wczytanych poprawnie dokumentów: 0", "",
                            testy::INFORMACJA_ZADANIOWA);
}

// Tekst elementu po czyszczeniu pliku i odczycie: encje zdekodowane (nie usunięte), reszta reguł bez zmian.
TEST(CzytnikPetroRetailXml, TekstElementuPoCzyszczeniu) {
    // Unlike CzytnikOptimaXml, which drops &amp;, this reader decodes named entities in either
    // letter case, while &quot; is dropped in both cases. A CRLF pair becomes LF but a lone CR
    // stays, and a bare trailing '&' is kept.
    const std::pair<std::string, std::string> przypadki[] = {
        {"A&amp;B", "A&B"},
        {"A&AMP;B", "A&B"},
        {"A&lt;B&gt;C", "A<B>C"},
        {"O&apos;Neil", "O'Neil"},
        {"&lt;/x&gt;B", "</x>B"},  // zdekodowane dopiero w wartości: nie kończy elementu
        {"A&amp;lt;B", "A&ltB"},  // jedno dekodowanie; ';' tekstu znika jak każdy
        {"A&quot;B&QUOT;C", "ABC"},
        {"A;B", "AB"},
        {"<![CDATA[A&B]]>", "A&B"},
        {"\"A\" \x84" "B\x94", "A B"},
        {"A\r\nB\rC", "A\nB\rC"},
        {"\xC5\x82\xC3\xB3", "\xC5\x82\xC3\xB3"},  // bez przekodowania UTF-8
        {"&#38;", "&#38"},                         // odwołanie liczbowe: zostaje, ';' znika
        {"A&", "A&"},
    };
    for (const auto& [zawartosc, tekst] : przypadki) {
        SCOPED_TRACE(zawartosc);
        // Each value is wrapped in an x element and read back with tekstElementuXml, so the cases
        // test cleaning and element reading together.
        EXPECT_EQ(tekstElementuXml(CzytnikPetroRetailXml::oczyscTekst("<x>" + zawartosc + "</x>"), "x"), tekst);
    }
    // Without its ';' a trailing &quot is still removed, whereas a bare '&' stays, as in "A&".
    EXPECT_EQ(CzytnikPetroRetailXml::oczyscTekst("a&quot"), "a");
}

// Nabywca paragonu (ten sam blok ma faktura): nazwy, ulica z numerem, kod z miastem, NIP.
TEST(CzytnikPetroRetailXml, NabywcaParagonu) {
    LicznikiWczytania liczniki;
    struct Przypadek {
        std::string elementy;
        std::vector<std::pair<std::string, std::string>> pola;
    };
    // A name with the legal form spelled out yields a short name without it, while an empty name
    // or the name X gives the placeholders. The cases fit a street split at the first space
    // followed by a digit: "Al. 3 Maja 7" gives "Al." and "3 Maja 7", while "1 Maja" stays whole.
    // Without a street, the city is used as the street. The postal code is taken only when the
    // text starts with it; a space after it is dropped, a tab is kept. The tax id keeps only
    // digits.
    const Przypadek przypadki[] = {
        {"<ContractorName>Stacja Paliw Spółka z ograniczoną odpowiedzialnością</ContractorName>",
         {{"kluczKontrahenta", "STACJA PALIW SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"nazwaPelnaKontrahenta", "STACJA PALIW SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"},
          {"symbolKontrahenta", "STACJA PALIW"}, {"nazwaKrótka", "STACJA PALIW"}}},
        {"<ContractorName></ContractorName>",
         {{"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
          {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"}}},
        {"<ContractorName>X</ContractorName>",
         {{"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}}},
        {"<ContractorStreetAddress>Kwiatowa 15A</ContractorStreetAddress>",
         {{"ulicaKontrahenta", "Kwiatowa"}, {"nrBudynkuKontrahenta", "15A"}}},
        {"<ContractorStreetAddress>Al. 3 Maja 7</ContractorStreetAddress>",
         {{"ulicaKontrahenta", "Al."}, {"nrBudynkuKontrahenta", "3 Maja 7"}}},
        {"<ContractorStreetAddress>Polna</ContractorStreetAddress>", {{"ulicaKontrahenta", "Polna"}}},
        {"<ContractorStreetAddress>1 Maja</ContractorStreetAddress>", {{"ulicaKontrahenta", "1 Maja"}}},
        {"<ContractorCity>Nowa Wieś</ContractorCity><ContractorBuildingNumber>12</ContractorBuildingNumber>",
         {{"ulicaKontrahenta", "Nowa Wieś"}, {"nrBudynkuKontrahenta", "12"}}},
        {"<ContractorPostalInfoAddress>00-950 Warszawa</ContractorPostalInfoAddress>",
         {{"kodPocztowy", "00-950"}, {"miastoKontrahenta", "Warszawa"}}},
        {"<ContractorPostalInfoAddress>Warszawa</ContractorPostalInfoAddress>", {}},
        {"<ContractorPostalInfoAddress> 00-950 Warszawa</ContractorPostalInfoAddress>", {}},
        {"<ContractorPostalInfoAddress>00-950\tWarszawa</ContractorPostalInfoAddress>",
         {{"kodPocztowy", "00-950"}, {"miastoKontrahenta", "\tWarszawa"}}},
        {"<ContractorTaxId>PL 123-456-32-18</ContractorTaxId>", {{"NIP", "1234563218"}}},
    };
    const CzytnikZeStawkami c;
    for (const Przypadek& p : przypadki) {
        Dokument d = utworzDokument();
        // A fresh document per case, so fields set by one case cannot leak into the next; the
        // counters are shared but not checked.
        c.odczytajFaktureDoParagonu(CzytnikPetroRetailXml::oczyscTekst(p.elementy), d, liczniki);
        // Pola spoza przypadku: nazwy zastępcze, pusty adres, kraj POLSKA.
        std::vector<std::pair<std::string, std::string>> oczekiwane = {
            {"kluczKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaPelnaKontrahenta", "SPRZEDAŻ DETALICZNA"},
            {"symbolKontrahenta", "SPRZEDAŻ DETALICZNA"}, {"nazwaKrótka", "SPRZEDAŻ DETALICZNA"},
            {"ulicaKontrahenta", ""}, {"nrBudynkuKontrahenta", ""}, {"kodPocztowy", ""}, {"miastoKontrahenta", ""},
            {"krajKontrahenta", "POLSKA"}, {"NIP", ""}};
        // Each field named by the case replaces its default in place; the others keep the
        // placeholder, empty or POLSKA value.
        for (const auto& [pole, wartosc] : p.pola)
            for (auto& o : oczekiwane)
                if (o.first == pole) o.second = wartosc;
        // Expected pairs are matched to field descriptors by name and compared through the member
        // pointer.
        for (const auto& [pole, wartosc] : oczekiwane)
            for (const OpisPolaTekstowego& opis : polaTekstoweDokumentu)
                if (pole == opis.nazwa) {
                    EXPECT_EQ(d.*opis.pole, wartosc) << p.elementy << ": " << pole;
                }
    }
}

// Raport dobowy z jednego paragonu: koszyki z sum stawek, pozycje gdy sumy nie dały brutto, daty, fiskalizacja.
TEST(CzytnikPetroRetailXml, RaportDobowyZParagonu) {
    LicznikiWczytania liczniki;
    // Summaries give gross and VAT per rate id, and net is gross minus VAT, so 123 − 23 = 100 at
    // 23%.
    const std::string suma23 = "<ReceiptTaxSummary><IdVATRate>1</IdVATRate><SaleGrossAmount>123.00</SaleGrossAmount>"
                               "<SaleVatAmount>23.00</SaleVatAmount></ReceiptTaxSummary>";
    const std::string suma8 = "<ReceiptTaxSummary><IdVATRate>2</IdVATRate><SaleGrossAmount>108.00</SaleGrossAmount>"
                              "<SaleVatAmount>8.00</SaleVatAmount></ReceiptTaxSummary>";
    // Item amounts use a decimal comma: 54,00 gross minus 4,00 VAT is 50 net at 8%.
    const std::string pozycja8 = "<ReceiptItem><IdVATRate>2</IdVATRate><SaleGrossAmount>54,00</SaleGrossAmount>"
                                 "<SaleVatAmount>4,00</SaleVatAmount></ReceiptItem>";
    struct Przypadek {
        std::string elementy;
        double netto23, netto8, sumaVAT, sumaBrutto;
    };
    // For the cancelling case, 10 at 23% and −10 at 8% with no VAT leave net 10 and −10. The
    // item's 50 then raises 8% to 40, so gross is 10 − 10 + 54 = 54. An id missing from the table
    // adds nothing, and two summaries of one rate add up to 200.
    const Przypadek przypadki[] = {
        {suma23 + suma8, 100, 100, 31, 231},
        {suma23 + suma23, 200, 0, 46, 246},
        {pozycja8, 0, 50, 4, 54},
        {suma23 + pozycja8, 100, 0, 23, 123},  // sumy dały brutto: pozycje pominięte
        // Sumy znoszą się do zera: pozycje dochodzą do tego, co już stoi w koszykach.
        {"<ReceiptTaxSummary><IdVATRate>1</IdVATRate><SaleGrossAmount>10</SaleGrossAmount></ReceiptTaxSummary>"
         "<ReceiptTaxSummary><IdVATRate>2</IdVATRate><SaleGrossAmount>-10</SaleGrossAmount></ReceiptTaxSummary>" +
             pozycja8,
         10, 40, 4, 54},
        {"<ReceiptTaxSummary><IdVATRate>9</IdVATRate><SaleGrossAmount>50</SaleGrossAmount></ReceiptTaxSummary>", 0,
         0, 0, 0},
    };
    const CzytnikZeStawkami c;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.elementy);
        Dokument d = utworzDokument();
        c.odczytajRaportDobowy(CzytnikPetroRetailXml::oczyscTekst(p.elementy), d, liczniki);
        EXPECT_DOUBLE_EQ(d.netto23, p.netto23);
        EXPECT_DOUBLE_EQ(d.netto8, p.netto8);
        EXPECT_DOUBLE_EQ(d.sumaNetto, p.netto23 + p.netto8);
        EXPECT_DOUBLE_EQ(d.sumaVAT, p.sumaVAT);
        EXPECT_DOUBLE_EQ(d.sumaBrutto, p.sumaBrutto);
        // A report is paid in full: the paid amount equals gross in every case.
        EXPECT_DOUBLE_EQ(d.zaplaconaKwota, p.sumaBrutto);
    }

    // Symbole spoza tabeli ("23 %", "NP") nie trafiają do koszyka ani sumy.
    CzytnikPetroRetailXml inne;
    inne.wczytajSymboleStawek("<VatRates><VatRate><IdVATRate>1</IdVATRate><Symbol>23 %</Symbol></VatRate>"
                              "<VatRate><IdVATRate>2</IdVATRate><Symbol>NP</Symbol></VatRate></VatRates>");
    Dokument d = utworzDokument();
    inne.odczytajRaportDobowy(suma23 + suma8, d, liczniki);
    EXPECT_DOUBLE_EQ(d.sumaBrutto, 0.0);

    // Both an ISO date-time and a day.month.year text give the day; without FiscalizationDate the
    // dates stay empty. Only IsFiscal 1 marks the report fiscal, so "true" gives NIE.
    const std::pair<std::string, std::string> daty[] = {
        {"<FiscalizationDate>2024-04-15T10:11:12</FiscalizationDate><IsFiscal>1</IsFiscal>", "20240415"},
        {"<FiscalizationDate>15.04.2024 08:00</FiscalizationDate><IsFiscal>true</IsFiscal>", "20240415"},
        {"<IsFiscal>1</IsFiscal>", ""},
    };
    for (const auto& [elementy, data] : daty) {
        Dokument r = utworzDokument();
        c.odczytajRaportDobowy(elementy, r, liczniki);
        EXPECT_EQ(r.dataWystawienia, data);
        EXPECT_EQ(r.terminZaplaty, data);
        EXPECT_EQ(r.fiskalizacja, elementy.find("<IsFiscal>1<") != std::string::npos ? "TAK" : "NIE");
    }
}

// Każdy symbol stawki trafia do swojego koszyka: w paragonie przez listę stawek pliku, w pozycji faktury wprost.
TEST(CzytnikPetroRetailXml, SymboleStawekIKoszyki) {
    LicznikiWczytania liczniki;
    struct Przypadek {
        const char* symbol;
        const char *netto, *vat, *brutto;
    };
    // For each symbol, the receipt goes through a one-entry table with id 4 and the invoice item
    // through a reader without a table, and both must give the same amounts. VAT comes from the
    // file, so even 0% books 10 in VAT0.
    const Przypadek przypadki[] = {
        {"22%", "netto22", "VAT22", "brutto22"}, {"7%", "netto7", "VAT7", "brutto7"},
        {"5%", "netto5", "VAT5", "brutto5"},     {"3%", "netto3", "VAT3", "brutto3"},
        {"0%", "netto0", "VAT0", "brutto0"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.symbol);
        const std::map<std::string, double> oczekiwane = {
            {p.netto, 100},    {p.vat, 10},        {p.brutto, 110},        {"sumaNetto", 100},
            {"sumaVAT", 10},   {"sumaBrutto", 110}, {"zaplaconaKwota", 110},
        };
        CzytnikPetroRetailXml c;
        c.wczytajSymboleStawek(std::string("<VatRates><VatRate><IdVATRate>4</IdVATRate><Symbol>") + p.symbol +
                               "</Symbol></VatRate></VatRates>");
        Dokument raport = utworzDokument();
        c.odczytajRaportDobowy("<ReceiptTaxSummary><IdVATRate>4</IdVATRate><SaleGrossAmount>110</SaleGrossAmount>"
                               "<SaleVatAmount>10</SaleVatAmount></ReceiptTaxSummary>",
                               raport, liczniki);
        // kwotyNiezerowe catches amounts booked into a wrong bucket as well as missing ones.
        EXPECT_EQ(kwotyNiezerowe(raport), oczekiwane);

        Dokument faktura = utworzDokument();
        // WasPaid equal to gross gives a paid amount of 110, which the expected map includes.
        CzytnikPetroRetailXml().odczytajFakture(std::string("<WasPaid>110</WasPaid><InvoiceItem><VatRateSymbol>") +
                                                    p.symbol + "</VatRateSymbol><GrossValue>110</GrossValue>"
                                                    "<VATValue>10</VATValue><NetAmount>100</NetAmount></InvoiceItem>",
                                                faktura, liczniki);
        EXPECT_EQ(kwotyNiezerowe(faktura), oczekiwane);
    }
}

// Kwoty porównywane w groszach: sumy koszyków w double niosą ślady dodawania (0.10 + 0.20 - 0.30 to nie
// dokładnie zero, 107.29 + 341.41 + 1.30 to nie dokładnie 450.00).
TEST(CzytnikPetroRetailXml, KwotyPorownywaneWGroszach) {
    LicznikiWczytania liczniki;
    // Sumy stawek dają zero groszy: pozycje dochodzą (raport dobowy, faktura do paragonu, faktura).
    const std::string znoszaceSie =
        "<ReceiptTaxSummary><IdVATRate>1</IdVATRate><SaleGrossAmount>0.10</SaleGrossAmount></ReceiptTaxSummary>"
        "<ReceiptTaxSummary><IdVATRate>1</IdVATRate><SaleGrossAmount>0.20</SaleGrossAmount></ReceiptTaxSummary>"
        "<ReceiptTaxSummary><IdVATRate>1</IdVATRate><SaleGrossAmount>-0.30</SaleGrossAmount></ReceiptTaxSummary>";
    // Items repeat the 8% amounts of 54 gross and 4 VAT, so each document must end with 50 net and
    // 54 gross.
    const std::string pozycja8 = "<SaleGrossAmount>54.00</SaleGrossAmount><SaleVatAmount>4.00</SaleVatAmount>";
    const CzytnikZeStawkami c;
    Dokument raport = utworzDokument();
    c.odczytajRaportDobowy(znoszaceSie + "<ReceiptItem><IdVATRate>2</IdVATRate>" + pozycja8 + "</ReceiptItem>",
                           raport, liczniki);
    Dokument doParagonu = utworzDokument();
    // Items of an invoice for a receipt name the rate as IdVatRate, not IdVATRate as in the daily
    // report.
    c.odczytajFaktureDoParagonu(znoszaceSie + "<ReceiptItem><IdVatRate>2</IdVatRate>" + pozycja8 + "</ReceiptItem>",
                                doParagonu, liczniki);
    Dokument faktura = utworzDokument();
    c.odczytajFakture("<InvoiceTaxSummary><IdVATRate>1</IdVATRate><GrossAmount>0.10</GrossAmount></InvoiceTaxSummary>"
                      "<InvoiceTaxSummary><IdVATRate>1</IdVATRate><GrossAmount>0.20</GrossAmount></InvoiceTaxSummary>"
                      "<InvoiceTaxSummary><IdVATRate>1</IdVATRate><GrossAmount>-0.30</GrossAmount></InvoiceTaxSummary>"
                      "<InvoiceItem><VatRateSymbol>8%</VatRateSymbol><GrossValue>54.00</GrossValue>"
                      "<VATValue>4.00</VATValue><NetAmount>50.00</NetAmount></InvoiceItem>",
                      faktura, liczniki);
    // Gross is compared within 1e-9 because the cancelled summaries can leave a tiny remainder in
    // double.
    for (const Dokument* d : {&raport, &doParagonu, &faktura}) {
        EXPECT_DOUBLE_EQ(d->brutto8, 54.0);
        EXPECT_DOUBLE_EQ(d->netto8, 50.0);
        EXPECT_NEAR(d->sumaBrutto, 54.0, 1e-9);
    }

    // Brutto 450.00 z trzech stawek: paragon z NIP daje fakturę (450.01 nie, jak w teście obok).
    const std::string nip = "<ContractorTaxId>5260250274</ContractorTaxId>";
    const std::string stawki = "<ReceiptTaxSummary><IdVATRate>2</IdVATRate><SaleGrossAmount>341.41</SaleGrossAmount>"
                               "<SaleVatAmount>25.29</SaleVatAmount></ReceiptTaxSummary><ReceiptTaxSummary>"
                               "<IdVATRate>3</IdVATRate><SaleGrossAmount>1.30</SaleGrossAmount></ReceiptTaxSummary>";
    // 107.29 at 23% plus 341.41 at 8% plus 1.30 exempt is 450.00, the limit itself, so an invoice
    // follows the report. 107.30 makes 450.01, and only the report is loaded.
    const ListaDokumentow lista = wczytaj(plikPetroRetail(paragon("1", "1", "107.29", stawki + nip)));
    EXPECT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista.back().typDok(), "FVSF");
    EXPECT_NEAR(lista.back().sumaBrutto(), 450.0, 1e-9);
    EXPECT_EQ(wczytaj(plikPetroRetail(paragon("1", "1", "107.30", stawki + nip))).size(), 1u);

    // Zapłata równa brutto z trzech stawek: gotówka, nie przelew.
    Dokument zaplacona = utworzDokument();
    // WasPaid 450.00 against summaries of 107.29, 341.41 and 1.30; compared exactly in double they
    // differ, as noted above, and the form would become P.
    c.odczytajFakture("<WasPaid>450.00</WasPaid><InvoiceTaxSummary><IdVATRate>1</IdVATRate><GrossAmount>107.29"
                      "</GrossAmount></InvoiceTaxSummary><InvoiceTaxSummary><IdVATRate>2</IdVATRate><GrossAmount>"
                      "341.41</GrossAmount></InvoiceTaxSummary><InvoiceTaxSummary><IdVATRate>3</IdVATRate>"
                      "<GrossAmount>1.30</GrossAmount></InvoiceTaxSummary>",
                      zaplacona, liczniki);
    EXPECT_EQ(zaplacona.formaPlatnosci, "G");
}

// Faktura do paragonu: pozycje czytane z "IdVatRate", oznaczenia GTU w kolejności pierwszego wystąpienia, TP.
TEST(CzytnikPetroRetailXml, FakturaDoParagonuZPozycjiIOznaczenia) {
    LicznikiWczytania liczniki;
    const CzytnikZeStawkami c;
    Dokument d = utworzDokument();
    // Kind 7 gives typDok XXX. The item reads its rate from IdVatRate (1, 23%) and ignores
    // IdVATRate 2, so nothing lands at 8%. gtu_02 counts as a repeat of GTU_02, so only GTU_02 and
    // GTU_10 remain before TP.
    c.odczytajFaktureDoParagonu(
        "<IdReceiptType>7</IdReceiptType><DateSaved>2024-04-16 12:00</DateSaved><IsJPKTP>1</IsJPKTP>"
        "<ReceiptItem><JPK_GTU>GTU_02</JPK_GTU><IdVatRate>1</IdVatRate><IdVATRate>2</IdVATRate>"
        "<SaleGrossAmount>123</SaleGrossAmount><SaleVatAmount>23</SaleVatAmount></ReceiptItem>"
        "<ReceiptItem><JPK_GTU>gtu_02</JPK_GTU></ReceiptItem><ReceiptItem><JPK_GTU>GTU_10</JPK_GTU></ReceiptItem>"
        "<ReceiptItem><JPK_GTU>GTU_02</JPK_GTU></ReceiptItem>",
        d, liczniki);
    EXPECT_EQ(d.typDok, "XXX");
    // DateSaved supplies both the issue and the receipt dates.
    EXPECT_EQ(d.dataWystawienia, "20240416");
    EXPECT_EQ(d.dataWplywu, "20240416");
    EXPECT_EQ(d.kodyJPKV7, "GTU_02 GTU_10 TP");
    EXPECT_DOUBLE_EQ(d.netto23, 100.0);
    EXPECT_DOUBLE_EQ(d.netto8, 0.0);
    EXPECT_DOUBLE_EQ(d.sumaBrutto, 123.0);
}

TEST(CzytnikPetroRetailXml, FakturaRodzajDatyPlatnoscIOznaczenia) {
    LicznikiWczytania liczniki;
    struct Przypadek {
        std::string elementy;
        const char* typDok;
        const char* fiskalizacja;
        const char* formaPlatnosci;
        double zaplacona, pozostalo;
        const char* kody;
    };
    // One 8% summary of 108 gross, so every case has 108 to pay before WasPaid is applied.
    const std::string suma = "<InvoiceTaxSummary><IdVATRate>2</IdVATRate><GrossAmount>108.00</GrossAmount>"
                             "<VatAmount>8.00</VatAmount><NetAmount>100.00</NetAmount></InvoiceTaxSummary>";
    // ReceiptsNumber marks the invoice fiscal (F), and IdCorrectionInvoice makes it a correction
    // (K) and fills nrDokKorygowanego. WasPaid equal to gross gives form G; otherwise the form is
    // P, or the PaymentTypes text as it stands, with the rest left to pay: 100 paid of 108 leaves
    // 8. TP comes before MPP.
    const Przypadek przypadki[] = {
        {"<ReceiptsNumber>0012</ReceiptsNumber><WasPaid>108</WasPaid>" + suma, "FVSF", "TAK", "G", 108, 0, ""},
        {"<IdCorrectionInvoice>4711</IdCorrectionInvoice><ReceiptsNumber>1</ReceiptsNumber>" + suma, "KFVSF",
         "TAK", "P", 0, 108, ""},
        {"<WasPaid>100</WasPaid>" + suma, "FVSN", "NIE", "P", 100, 8, ""},
        {"<IdCorrectionInvoice>4711</IdCorrectionInvoice><PaymentTypes>Przelew</PaymentTypes>" + suma, "KFVSN",
         "NIE", "Przelew", 0, 108, ""},
        {"<IsSplitPaymentInvoice>1</IsSplitPaymentInvoice>" + suma, "FVSN", "NIE", "P", 0, 108, "MPP"},
        {"<IsJPKTP>1</IsJPKTP><IsSplitPaymentInvoice>1</IsSplitPaymentInvoice><InvoiceItem><JPK_GTU>GTU_07"
         "</JPK_GTU></InvoiceItem>" + suma,
         "FVSN", "NIE", "P", 0, 108, "GTU_07 TP MPP"},
        // Brak sum i pozycji ze znanym symbolem: zera, zapłata równa brutto daje "G".
        {"<InvoiceItem><VatRateSymbol>NP</VatRateSymbol><GrossValue>5</GrossValue></InvoiceItem>", "FVSN", "NIE",
         "G", 0, 0, ""},
    };
    const CzytnikZeStawkami c;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.elementy);
        Dokument d = utworzDokument();
        c.odczytajFakture(p.elementy, d, liczniki);
        EXPECT_EQ(d.typDok, p.typDok);
        EXPECT_EQ(d.fiskalizacja, p.fiskalizacja);
        EXPECT_EQ(d.formaPlatnosci, p.formaPlatnosci);
        EXPECT_DOUBLE_EQ(d.zaplaconaKwota, p.zaplacona);
        EXPECT_DOUBLE_EQ(d.pozostaloDoZaplaty, p.pozostalo);
        EXPECT_EQ(d.kodyJPKV7, p.kody);
        EXPECT_EQ(d.nrDokKorygowanego, p.typDok[0] == 'K' ? "4711" : "");
    }

    // Netto sum stawek czytane wprost; bez sum koszyki z symboli pozycji (także bez stawki w pliku).
    Dokument d = utworzDokument();
    // Net is read as given, 99.99, not computed as 108 − 8.
    c.odczytajFakture("<InvoiceTaxSummary><IdVATRate>2</IdVATRate><GrossAmount>108.00</GrossAmount>"
                      "<VatAmount>8.00</VatAmount><NetAmount>99.99</NetAmount></InvoiceTaxSummary>",
                      d, liczniki);
    EXPECT_DOUBLE_EQ(d.netto8, 99.99);
    EXPECT_DOUBLE_EQ(d.sumaNetto, 99.99);
    CzytnikPetroRetailXml bezStawek;
    Dokument z = utworzDokument();
    // A reader without a table still buckets items by symbol; DateCreated fills the issue and sale
    // dates but not the due date.
    bezStawek.odczytajFakture("<InvoiceItem><VatRateSymbol>23%</VatRateSymbol><GrossValue>123</GrossValue>"
                              "<VATValue>23</VATValue><NetAmount>100</NetAmount></InvoiceItem>"
                              "<DateCreated>2024-04-12</DateCreated>",
                              z, liczniki);
    EXPECT_DOUBLE_EQ(z.netto23, 100.0);
    EXPECT_DOUBLE_EQ(z.sumaBrutto, 123.0);
    EXPECT_EQ(z.dataWystawienia, "20240412");
    EXPECT_EQ(z.dataSprzedazy, "20240412");
    EXPECT_EQ(z.terminZaplaty, "");
}

// Raporty dobowe sumują sprzedaż i odejmują zwroty niezależnie od kolejności paragonów w pliku.
TEST(CzytnikPetroRetailXml, RaportDobowyNiezaleznyOdKolejnosciParagonow) {
    // Two equal receipts and a return; sorting first lets next_permutation visit every distinct
    // order, here 3!/2 = 3. Each order must give 100 + 100 − 30 = 170, and the kind 3 receipt of
    // 999 stays out.
    std::vector<std::string> paragony = {paragon("1", "5", "100.00"), paragon("1", "5", "100.00"),
                                         paragon("2", "5", "30.00")};
    std::sort(paragony.begin(), paragony.end());
    do {
        std::string wszystkie;
        for (const std::string& p : paragony) wszystkie += p;
        const ListaDokumentow lista = wczytaj(plikPetroRetail(wszystkie + paragon("3", "5", "999")));
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_DOUBLE_EQ(lista[0].brutto23(), 170.0) << wszystkie;
        EXPECT_DOUBLE_EQ(lista[0].sumaBrutto(), 170.0);
    } while (std::next_permutation(paragony.begin(), paragony.end()));

    // Sam zwrot zaczyna raport od kwot ujemnych.
    const ListaDokumentow zwrot = wczytaj(plikPetroRetail(paragon("2", "6", "30")));
    ASSERT_EQ(zwrot.size(), 1u);
    EXPECT_EQ(zwrot[0].typDok(), "RDF");
    // The paid amount follows gross, so it is −30 too.
    EXPECT_DOUBLE_EQ(zwrot[0].brutto23(), -30.0);
    EXPECT_DOUBLE_EQ(zwrot[0].zaplaconaKwota(), -30.0);
}

// Drugi z czterech paragonów (każdy z innego raportu) z atrybutem: cztery raporty, nie tylko pierwszy;
// to samo dla faktury z atrybutem między dwiema innymi.
TEST(CzytnikPetroRetailXml, ElementZAtrybutemNieOdcinaDalszych) {
    std::string paragony;
    for (const char* raport : {"1", "2", "3", "4"}) {
        std::string p = paragon("1", raport, "10");
        // "<Receipt>" is 9 characters, so the replace swaps the whole opening tag for one with an
        // attribute.
        if (raport == std::string("2")) p.replace(0, 9, "<Receipt id=\"7\">");
        paragony += p;
    }
    // Invoices without summaries or items load as FVSN with their numbers, so the middle one must
    // still show up.
    const std::string faktury = "<Invoice><FullNumber>F1</FullNumber></Invoice><Invoice id=\"8\"><FullNumber>F2"
                                "</FullNumber></Invoice><Invoice><FullNumber>F3</FullNumber></Invoice>";
    std::vector<std::string> numery;
    for (const Dokument& d : testy::rozpakowane(wczytaj(plikPetroRetail(paragony, faktury)))) numery.push_back(d.typDok + " " + d.numerDok);
    // Report numbers follow the receipts' IdDailyReport values 1 to 4, then the invoices come in
    // file order.
    EXPECT_EQ(numery, (std::vector<std::string>{"RDF 1", "RDF 2", "RDF 3", "RDF 4", "FVSN F1", "FVSN F2",
                                                "FVSN F3"}));
}

// Które paragony z NIP dają fakturę: bez własnej faktury, NIP z co najmniej 10 cyfr, brutto do 450 zł
// (zwrot po zmianie znaku zawsze); rodzaj spoza 1 i 2 nie wchodzi do raportu, ale fakturę daje.
TEST(CzytnikPetroRetailXml, FakturyDoParagonow) {
    struct Przypadek {
        std::string paragon;
        std::vector<std::string> rodzaje;
        double bruttoFaktury;
    };
    // The dashes are dropped, leaving the ten digits the invoice must carry as NIP.
    const std::string nip = "<ContractorTaxId>526-025-02-74</ContractorTaxId>";
    // 450.00 is still within the limit, while 450.01 is not. Nine digits are too few. An own
    // IdInvoice blocks a second invoice. A return of 5000 yields a correction of −5000 regardless
    // of the limit. Kind 4 gives only XXX, with no report.
    const Przypadek przypadki[] = {
        {paragon("1", "1", "450.00", nip), {"RDF", "FVSF"}, 450.0},
        {paragon("1", "1", "450.01", nip), {"RDF"}, 0},
        {paragon("1", "1", "10", "<ContractorTaxId>526025027</ContractorTaxId>"), {"RDF"}, 0},
        {paragon("1", "1", "10", nip + "<IdInvoice>5</IdInvoice>"), {"RDF"}, 0},
        {paragon("2", "1", "5000", nip), {"RDF", "KFVSF"}, -5000.0},
        {paragon("4", "1", "10", nip), {"XXX"}, 10.0},
        // Paragon z atrybutem jest wczytany jak każdy inny.
        {"<Receipt nr=\"1\"><IdReceiptType>1</IdReceiptType><ReceiptTaxSummary><IdVATRate>1</IdVATRate>"
         "<SaleGrossAmount>10</SaleGrossAmount></ReceiptTaxSummary>" + nip + "</Receipt>",
         {"RDF", "FVSF"}, 10.0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.paragon);
        const ListaDokumentow lista = wczytaj(plikPetroRetail(p.paragon));
        std::vector<std::string> rodzaje;
        for (const Dokument& d : testy::rozpakowane(lista)) rodzaje.push_back(d.typDok);
        EXPECT_EQ(rodzaje, p.rodzaje);
        // Amount and NIP are checked only when the last document is an invoice, not a report.
        if (lista.empty() || lista.back().typDok() == "RDF") continue;
        EXPECT_DOUBLE_EQ(lista.back().sumaBrutto(), p.bruttoFaktury);
        EXPECT_EQ(lista.back().NIP(), "5260250274");
    }
}

// Paragon innego rodzaju niż sprzedaż i zwrot, który nie daje faktury (bez NIP, z własną fakturą, ponad 450 zł),
// przepada i jest liczony w podsumowaniu; ten, który fakturę daje, jest dokumentem bez rodzaju, a paragon
// sprzedaży ponad 450 zł jest w raporcie dobowym (żaden z nich nie jest pominięty).
TEST(CzytnikPetroRetailXml, ParagonyInnegoRodzajuLiczoneWPodsumowaniu) {
    const std::string nip = "<ContractorTaxId>5260250274</ContractorTaxId>";
    // Gross per receipt: 10 sale, 10 kind 3 without NIP, 500 kind 3 with NIP, 10 kind 3 with an
    // own invoice, 10 kind 4 with NIP, and 500 sale with NIP. The three kind 3 receipts give
    // nothing and are counted as skipped. Kind 4 yields the XXX document. Both sales go to the
    // report, 10 + 500 = 510, and the 500 sale is over the limit, so it has no invoice.
    const std::string paragony = paragon("1", "1", "10") + paragon("3", "1", "10") + paragon("3", "1", "500", nip) +
                                 paragon("3", "1", "10", nip + "<IdInvoice>5</IdInvoice>") +
                                 paragon("4", "1", "10", nip) + paragon("1", "1", "500", nip);
    testy::SrodowiskoCzytnika s;
    ASSERT_EQ(s.wczytaj<CzytnikPetroRetailXml>(s.plik("petro.xml", plikPetroRetail(paragony))), 0);
    ASSERT_EQ(s.lista.size(), 2u);
    EXPECT_EQ(s.lista[0].typDok(), "RDF");
    EXPECT_DOUBLE_EQ(s.lista[0].sumaBrutto(), 510.0);
    EXPECT_EQ(s.lista[1].typDok(), "XXX");
    ASSERT_EQ(s.op.komunikaty.size(), 1u);
    // XXX documents get their own line as not to be saved, apart from the skipped receipts.
    testy::sprawdzKomunikat(s.op.komunikaty[0],
                            "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\n"
                            "DOKUMENTY KRAJOWE:\r\n"
                            "- raporty fiskalne dobowe - 1\r\n"
                            "\r\n"
                            "Dokumenty bez rozpoznanego rodzaju (nie zostaną zapisane): 1\r\n"
                            "Dokumenty pominięte (paragony innego rodzaju niż sprzedaż i zwrot): 3\r\n",
                            "", testy::INFORMACJA_ZADANIOWA);
}

// Dowolne bajty i uszkodzona budowa: okno błędu 1156 albo wczytane to, co się dało; nigdy wywrotka
// ani zawieszenie, także na dużym wejściu z wieloma otwarciami bez zamknięć.
TEST(CzytnikPetroRetailXml, WrogieWejscieNieWywracaCzytnika) {
    const std::string znaczniki = "<PetroRetail><InvoiceTaxSummaries/>";
    std::string otwarcia = znaczniki + "<Receipts>";
    // Each repetition opens a receipt and a tax summary and never closes them.
    for (int i = 0; i < 100000; ++i) otwarcia += "<Receipt><ReceiptTaxSummary>";
    std::string wielePozycji = znaczniki + "<Receipts><Receipt><IdReceiptType>1</IdReceiptType>"
                                           "<ContractorTaxId>5260250274</ContractorTaxId>";
    for (int i = 0; i < 100000; ++i)
        wielePozycji += "<ReceiptItem><JPK_GTU>K" + std::to_string(i) + "</JPK_GTU></ReceiptItem>";
    wielePozycji += "</Receipt></Receipts>";
    std::string wieleRaportow = znaczniki + "<Receipts>";
    // Each receipt names a different daily report, so 10000 reports are built.
    for (int i = 0; i < 10000; ++i) wieleRaportow += paragon("1", std::to_string(i), "1");
    wieleRaportow += "</Receipts>";
    // Uszkodzenia w środku pliku zamkniętego "</PetroRetail>" (k); bez niego plik jest urwany.
    const std::string k = "</PetroRetail>";
    struct Przypadek {
        const char* opis;
        std::string tresc;
        bool urwany = false;
        std::size_t bledyPol = 0;  // okna "Błąd!" o polach przed podsumowaniem
    };
    // 150 characters end inside the rate table, before any section tag. The case with 1e400 and an
    // unclosed IdDailyReport expects one field error window before the summary.
    const Przypadek przypadki[] = {
        {"pusty", ""},
        {"ucięty przed znacznikami", plikPetroRetail(paragon("1", "9", "10")).substr(0, 150)},
        {"ucięty w paragonie", znaczniki + "<Receipts><Receipt><IdReceiptType>1</IdReceiptType>", true},
        {"niezamknięty paragon", znaczniki + "<Receipts><Receipt><IdReceiptType>1</IdReceiptType>" + k},
        {"źle zagnieżdżony", znaczniki + "<Receipts><Receipt></Receipts></Receipt><Invoices><Invoice>"
                                         "</Invoices></Invoice>" + k},
        {"zamknięcia przed otwarciami", znaczniki + "</Receipt></Receipts><Receipts><Receipt>1</Receipt>" + k},
        {"śmieci", testy::losoweBajty(1156, 200000)},
        {"śmieci ze znacznikami", znaczniki + "<Receipts>" + testy::losoweBajty(11, 200000) + "</Receipts>" + k},
        {"liczby nie do odczytania", plikPetroRetail(paragon("1", "1", "1e400-+.,", "<IdDailyReport>x")), false, 1},
        {"100000 otwarć bez zamknięć", otwarcia + k},
        {"100000 otwarć, urwany", otwarcia, true},
        {"100000 różnych kodów GTU", wielePozycji + k},
        {"10000 raportów", wieleRaportow + k},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        testy::SrodowiskoCzytnika s;
        const auto start = std::chrono::steady_clock::now();
        const int wynik = s.wczytaj<CzytnikPetroRetailXml>(s.plik("wrogi.xml", p.tresc));
        // Granica z dużym zapasem (także pod sanitizerami): łapie zawieszenie i koszt kwadratowy.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
        EXPECT_TRUE(wynik == 0 || wynik == 1);
        // ASSERT keeps the indexing below within the windows actually recorded.
        ASSERT_EQ(s.op.komunikaty.size(), 1u + p.bledyPol);
        for (std::size_t i = 0; i < p.bledyPol; ++i) EXPECT_EQ(s.op.komunikaty[i].tytul, "Błąd!");
        // A file without the closing root tag must be reported as truncated and load nothing.
        if (p.urwany) {
            EXPECT_EQ(wynik, 1);
            testy::sprawdzOknoUrwanego(s.op.komunikaty[0], "Błąd 1156");
            EXPECT_TRUE(s.lista.empty());
        } else if (wynik == 1) {
            testy::sprawdzKomunikat(s.op.komunikaty[0], "Plik ma nieprawidłową strukturę!", "Błąd 1156",
                                    testy::BLAD_ZADANIOWY);
            EXPECT_TRUE(s.lista.empty());
        } else {
            EXPECT_EQ(s.op.komunikaty.back().tytul, "");
        }
    }
}

}  // namespace
