/*
 * Reads an XML sales export of receipts and invoices into documents. przetworzPlik first loads the
 * file's VAT rate id-to-symbol map into symboleStawekVat, which koszykStawki uses for every
 * amount. A first pass folds each sale or return receipt into the daily report of its report
 * number, held in the member raportyDobowe. The same pass collects receipts that have a buyer NIP
 * but no invoice of their own. Daily reports go on the list first, then one invoice per collected
 * receipt within the gross limit, then the file's own invoices. A single Dokument record is
 * cleared with wyczyscRekord and reused for each invoice.
 */
#include "readers/petroretail/czytnik_petroretail_xml.h"

#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "platform/kursor_czekania.h"
#include "readers/wspolne/forma_prawna.h"
#include "model/koszyki_stawek.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/xml/encje_xml.h"
#include "readers/xml/komentarze_i_koniec_xml.h"
#include "readers/xml/otwarcie_pliku_xml.h"

using namespace komunikaty_czytnikow;

using namespace std::string_view_literals;

namespace {

using czyszczenie::Akcja;
using czyszczenie::Regula;

// Encje do odczytu idą przed tą tabelą (polaczReguly), więc "&lt;" i "&gt;" zostają do zdekodowania.
const Regula regulyPliku[] = {
    {";"sv, ""sv},
    {"&quot"sv, ""sv, Akcja::zamien, 6},  // z ';' encji
    {"&QUOT"sv, ""sv, Akcja::zamien, 6},
    {"<![CDATA["sv, ""sv},
    {"]]>"sv, ""sv},
    {"\""sv, ""sv},
    {"\x84"sv, ""sv},
    {"\x94"sv, ""sv},
    {"\r\n"sv, "\n"sv},
};

// The combined rule list is built once, on the first call, with the entity-reading rules placed
// ahead of regulyPliku.
const std::vector<Regula>& regulyCzyszczenia() {
    static const std::vector<Regula> reguly =
        czyszczenie::polaczReguly({czyszczenie::REGULY_ENCJI_DO_ODCZYTU, regulyPliku});
    return reguly;
}

// Znacznik w komentarzu też się liczy, więc szukane przed usunięciem komentarzy; czyszczenie nie usuwa liter.
const OpisPlikuXml opisPliku = {
    .sekcjeCdata = SekcjeCdata::zostaw,  // osłony CDATA zdejmuje czyszczenie
    .znaczniki = {"PetroRetail", "Receipts", "InvoiceTaxSummaries"},
    .tekstBledu = STRUKTURA,
    .tytulBledu = TYTUL_BLAD_1156,
    .oczysc = [](std::string& tekst) { czyszczenie::oczyscWMiejscu(tekst, regulyCzyszczenia(), tekst.size()); },
    .jedenEksport = true,
    .znacznikiWSurowymTekscie = true,
};

// Symbol stawki wybiera koszyk; inny symbol (także pusty) nie trafia do żadnego koszyka ani sumy.
struct SymbolStawki {
    // The symbol must match exactly: "23 %" or "zw." find no bucket.
    std::string_view symbol;
    const KoszykStawki* koszyk;
};
// No symbol maps to the not-subject or foreign buckets, so those stay zero for this format.
constexpr SymbolStawki symboleStawek[] = {
    {"23%", &koszyki::STAWKA_23}, {"22%", &koszyki::STAWKA_22}, {"8%", &koszyki::STAWKA_8},
    {"7%", &koszyki::STAWKA_7},   {"5%", &koszyki::STAWKA_5},   {"3%", &koszyki::STAWKA_3},
    {"0%", &koszyki::STAWKA_0},   {"Zw.", &koszyki::ZW},
};

const KoszykStawki* koszykSymbolu(std::string_view symbol) {
    for (const SymbolStawki& s : symboleStawek)
        if (s.symbol == symbol) return s.koszyk;
    return nullptr;
}

// Sumy ze wszystkich koszyków: symbole stawek wypełniają tylko swoje, pozostałe (NP, obca) są zerami i sum nie
// zmieniają.
void zsumujKoszykiDokumentu(Dokument& d) {
    zsumujKoszyki(d, koszyki::wszystkie, WalutaSum::pln, SumaBrutto::zKoszykow);
}

// Data elementu (także z porą dnia); gdy jest pusty albo nie do odczytania, z elementu zastępczego.
std::string dataElementu(PolaDokumentu& p, std::string_view element, std::string_view nazwa,
                         std::string_view zastepczy = {}) {
    std::string data;
    // The substitute element is read only when the first one fails and a substitute name is given.
    // For example, an invoice with an empty DateOfSaleEnds takes DateCreated.
    if (!p.data(tekstElementuXml(element, nazwa), data) && !zastepczy.empty())
        p.data(tekstElementuXml(element, zastepczy), data);
    return data;
}

// Oznaczenia JPK: kod, którego tekst jeszcze nie zawiera (bez względu na wielkość liter), po odstępie.
// Prawdziwy tekst oznaczeń to kilkanaście kodów: za tą długością wrogi plik nie dokłada już kodów
// z pozycji, więc sprawdzanie zawierania nie rośnie z liczbą pozycji.
constexpr std::size_t NAJDLUZSZE_KODY_POZYCJI = 4096;

void dopiszOznaczenie(std::string& kody, const std::string& kod) {
    if (zawieraTekst(kody, kod)) return;
    kody += ' ';
    kody += kod;
    // Trimming removes the leading space left when the code list was empty, so "" becomes "TP"
    // rather than " TP".
    usunSpacjeZKoncow(kody);
}

void dopiszKodyGtu(std::string& kody, const WidokiElementow& pozycje) {
    for (std::string_view pozycja : pozycje) {
        // The length is checked before each append, so the text can go past the limit by one code.
        if (kody.size() >= NAJDLUZSZE_KODY_POZYCJI) return;
        dopiszOznaczenie(kody, tekstElementuXml(pozycja, "JPK_GTU"));
    }
}

void dopiszOznaczeniePrzelacznika(std::string& kody, std::string_view element, std::string_view przelacznik,
                                  const char* kod) {
    // The switch counts only when its text is exactly "1".
    if (tekstElementuXml(element, przelacznik) == "1") dopiszOznaczenie(kody, kod);
}

// Nabywca paragonu albo faktury: nazwy, ulica z numerem, kod z miastem, kraj i NIP.
void ustawKontrahenta(std::string_view element, Dokument& d) {
    std::string nazwa = tekstElementuXml(element, "ContractorName");
    // Names shorter than 2 characters are treated as retail sales.
    if (nazwa.size() < 2) nazwa = SPRZEDAZ_DETALICZNA;
    NazwyKontrahenta nazwy = zlozNazwyKontrahenta(nazwa);
    d.kluczKontrahenta = nazwy.pelna;
    d.nazwaPelnaKontrahenta = std::move(nazwy.pelna);
    d.symbolKontrahenta = std::move(nazwy.symbol);
    d.nazwaKrotka = std::move(nazwy.krotka);

    // Numer budynku od pierwszej cyfry od czwartego znaku.
    std::string ulica = tekstElementuXml(element, "ContractorStreetAddress");
    if (ulica.empty())
        ulica = tekstElementuXml(element, "ContractorCity") + " " + tekstElementuXml(element, "ContractorBuildingNumber");
    std::string budynek;
    if (ulica.size() > 3) {
        // The digit search starts at index 3, so a leading number stays in the street. For
        // example, "3 Maja 5" gives street "3 Maja" and building "5".
        const std::size_t cyfra = ulica.find_first_of("0123456789", 3);
        if (cyfra != std::string::npos) {
            budynek = ulica.substr(cyfra);
            ulica.resize(cyfra);
        }
    }
    usunSpacjeZKoncow(ulica);
    usunSpacjeZKoncow(budynek);
    d.ulicaKontrahenta = std::move(ulica);
    d.nrBudynkuKontrahenta = std::move(budynek);

    // Kod pocztowy do pierwszego białego znaku, jeśli ten stoi najwcześniej na czwartym miejscu.
    const std::string poczta = tekstElementuXml(element, "ContractorPostalInfoAddress");
    if (poczta.size() > 3) {
        const std::size_t odstep = poczta.find_first_of(" \t\n\v\f\r");
        // For example, "00-950 Warszawa" gives code "00-950" and city "Warszawa". A whitespace
        // character before index 3, or no whitespace at all, leaves both fields unset.
        if (odstep != std::string::npos && odstep >= 3) {
            d.kodPocztowy = poczta.substr(0, odstep);
            d.miastoKontrahenta = poczta.substr(odstep);
            usunSpacjeZKoncow(d.kodPocztowy);
            usunSpacjeZKoncow(d.miastoKontrahenta);
        }
    }
    // The country is always "POLSKA", whatever the file says.
    d.krajKontrahenta = "POLSKA";
    // Only the digits of the tax id are kept.
    d.NIP = zostawTylkoCyfry(tekstElementuXml(element, "ContractorTaxId"));
}

// Zmiana znaku dokumentu: odjęty od pustego i scalony z powrotem (teksty, kurs i stawka obca zostają,
// sumy zakupu znikają).
void zaneguj(Dokument& d) {
    Dokument ujemny = utworzDokument();
    ujemny.odejmijOdZestawienia(d);
    d.scalDokument(ujemny);
}

// Receipt kinds are compared as text with the IdReceiptType value.
const char* const RODZAJ_PARAGONU_SPRZEDAZY = "1";
const char* const RODZAJ_PARAGONU_ZWROTU = "2";
// The limit is compared in groszy against the invoice's gross total.
constexpr double NAJWIEKSZY_PARAGON_Z_FAKTURA = 450.0;
constexpr std::size_t NAJKROTSZY_NIP = 10;

}  // namespace

std::string CzytnikPetroRetailXml::oczyscTekst(const std::string& tekst) {
    return czyszczenie::oczysc(tekst, regulyCzyszczenia(), tekst.size());
}

OtwarciePliku CzytnikPetroRetailXml::wczytajPlik(Wczytanie& wczytanie) { return otworzPlikXml(wczytanie, opisPliku, tekstPliku); }

void CzytnikPetroRetailXml::wczytajSymboleStawek(std::string_view tekst) {
    // A repeated rate id overwrites the earlier symbol. The map is a member and is not emptied
    // here.
    for (std::string_view stawka : widokiZawartosciZnacznika("VatRate", widokZawartosciZnacznika("VatRates", tekst)))
        symboleStawekVat.insert_or_assign(tekstElementuXml(stawka, "IdVATRate"), tekstElementuXml(stawka, "Symbol"));
}

KoniecWczytania CzytnikPetroRetailXml::przetworzPlik(Wczytanie& wczytanie) {
    KursorCzekania kursor;
    ListaDokumentow& lista = wczytanie.lista;
    const std::string_view tekst(tekstPliku);
    wczytajSymboleStawek(tekst);
    const WidokiElementow paragony =
        widokiZawartosciZnacznika("Receipt", widokZawartosciZnacznika("Receipts", tekst));
    const WidokiElementow faktury =
        widokiZawartosciZnacznika("Invoice", widokZawartosciZnacznika("Invoices", tekst));

    // Pierwsze przejście: paragony sprzedaży dodane do raportu swojego dnia, zwroty odjęte. Przy okazji
    // paragony, które mogą dać fakturę (bez własnej faktury, z NIP nabywcy), na drugie przejście.
    std::vector<std::size_t> zNipem;
    for (std::size_t i = 0; i < paragony.size(); ++i) {
        const std::string_view paragon = paragony[i];
        const std::string rodzaj = tekstElementuXml(paragon, "IdReceiptType");
        const bool zwrot = rodzaj == RODZAJ_PARAGONU_ZWROTU;
        if (zwrot || rodzaj == RODZAJ_PARAGONU_SPRZEDAZY) {
            Dokument raport = utworzDokument();
            odczytajRaportDobowy(paragon, raport, wczytanie.liczniki);
            // The first receipt of a report number moves in whole, negated if it is a return.
            // Later receipts are added or subtracted.
            const auto [miejsce, nowy] = raportyDobowe.try_emplace(raport.numerDok);
            if (nowy) {
                miejsce->second = std::move(raport);
                if (zwrot) zaneguj(miejsce->second);
            } else if (zwrot) {
                miejsce->second.odejmijOdZestawienia(raport);
            } else {
                miejsce->second.dodajDoZestawienia(raport);
            }
        }
        // A receipt goes to the second pass whatever its kind when it has no IdInvoice and at
        // least 10 NIP digits. Otherwise only receipts that are neither sales nor returns count as
        // skipped.
        if (widokZawartosciZnacznika("IdInvoice", paragon).empty() &&
            zostawTylkoCyfry(tekstElementuXml(paragon, "ContractorTaxId")).size() >= NAJKROTSZY_NIP)
            zNipem.push_back(i);
        else if (!zwrot && rodzaj != RODZAJ_PARAGONU_SPRZEDAZY)
            wczytanie.liczniki.policzPominietyDokument(POMINIETE_PARAGONY);
    }

    zarezerwujDokumenty(lista, raportyDobowe.size() + zNipem.size() + faktury.size());
    // Raporty w porządku bajtów numerów ("10" przed "9").
    for (const auto& [numer, raport] : raportyDobowe) lista.dodaj(raport);
    // Clearing the map means a later przetworzPlik on the same object starts with no reports.
    raportyDobowe.clear();

    // Jeden rekord dokument po dokumencie; faktura do paragonu ponad 450 zł brutto nie trafia na listę.
    Dokument faktura;
    for (std::size_t i : zNipem) {
        wyczyscRekord(faktura);
        odczytajFaktureDoParagonu(paragony[i], faktura, wczytanie.liczniki);
        const std::string rodzaj = tekstElementuXml(paragony[i], "IdReceiptType");
        // A return is negated before the limit check. Its negative gross is always below the
        // limit, so, for example, a 600 return still becomes a correction on the list.
        if (rodzaj == RODZAJ_PARAGONU_ZWROTU) zaneguj(faktura);
        // At exactly 450.00 the invoice is added. At 450.01 it is dropped.
        if (kwotaWGroszach(faktura.sumaBrutto) > kwotaWGroszach(NAJWIEKSZY_PARAGON_Z_FAKTURA)) {
            // Paragon sprzedaży albo zwrotu jest w raporcie dobowym; innego rodzaju przepada.
            if (rodzaj != RODZAJ_PARAGONU_SPRZEDAZY && rodzaj != RODZAJ_PARAGONU_ZWROTU)
                wczytanie.liczniki.policzPominietyDokument(POMINIETE_PARAGONY);
        } else {
            lista.dodaj(faktura);
        }
    }
    for (std::string_view element : faktury) {
        wyczyscRekord(faktura);
        odczytajFakture(element, faktura, wczytanie.liczniki);
        // Correction invoices are negated after reading, so their amounts come from the file with
        // the opposite sign.
        if (!widokZawartosciZnacznika("IdCorrectionInvoice", element).empty()) zaneguj(faktura);
        lista.dodaj(faktura);
    }
    return zakonczWczytanie(wczytanie);
}

void CzytnikPetroRetailXml::odczytajRaportDobowy(std::string_view paragon, Dokument& d,
                                                 LicznikiWczytania& liczniki) const {
    d.rodzTrans = "KRJ";
    // One daily report document collects the receipts of one report number, keyed by numerDok.
    d.typDok = "RDF";
    d.numerDok = tekstElementuXml(paragon, "IdDailyReport");
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    d.dataWystawienia = dataElementu(p, paragon, "FiscalizationDate");
    d.dataSprzedazy = d.dataWplywu = d.terminZaplaty = d.dataWystawienia;
    d.formaPlatnosci = std::string("G");  // przez std::string: GCC 12 ostrzega fałszywie (-Wrestrict)
    d.kluczKontrahenta = d.symbolKontrahenta = d.nazwaKrotka = d.nazwaPelnaKontrahenta = SPRZEDAZ_DETALICZNA;
    d.fiskalizacja = tekstElementuXml(paragon, "IsFiscal") == "1" ? "TAK" : "NIE";

    // Items are read only when the tax summaries give zero gross in groszy. This keeps the same
    // receipt from being counted twice.
    dodajKwotyParagonu(widokiZawartosciZnacznika("ReceiptTaxSummary", paragon), "IdVATRate", d, p);
    zsumujKoszykiDokumentu(d);
    if (kwotaWGroszach(d.sumaBrutto) == 0) {
        dodajKwotyParagonu(widokiZawartosciZnacznika("ReceiptItem", paragon), "IdVATRate", d, p);
        zsumujKoszykiDokumentu(d);
    }
    // A daily report counts as fully paid.
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;
    p.zglosBledy(d.numerDok);
}

void CzytnikPetroRetailXml::odczytajFaktureDoParagonu(std::string_view paragon, Dokument& d,
                                                      LicznikiWczytania& liczniki) const {
    const std::string rodzaj = tekstElementuXml(paragon, "IdReceiptType");
    d.rodzTrans = "KRJ";
    // The kind follows the receipt kind: a sale gives "FVSF", a return "KFVSF", anything else
    // "XXX".
    d.typDok = rodzaj == RODZAJ_PARAGONU_SPRZEDAZY ? "FVSF" : rodzaj == RODZAJ_PARAGONU_ZWROTU ? "KFVSF" : "XXX";
    d.numerDok = tekstElementuXml(paragon, "FullNumber");
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    // DateSaved is used only when FiscalizationDate cannot be read.
    d.dataWystawienia = dataElementu(p, paragon, "FiscalizationDate", "DateSaved");
    d.dataSprzedazy = d.dataWplywu = d.terminZaplaty = d.dataWystawienia;
    d.formaPlatnosci = std::string("G");
    ustawKontrahenta(paragon, d);
    d.fiskalizacja = tekstElementuXml(paragon, "IsFiscal") == "1" ? "TAK" : "NIE";

    // Pozycje paragonu podają stawkę w "IdVatRate" (inaczej niż sumy stawek).
    const WidokiElementow pozycje = widokiZawartosciZnacznika("ReceiptItem", paragon);
    dodajKwotyParagonu(widokiZawartosciZnacznika("ReceiptTaxSummary", paragon), "IdVATRate", d, p);
    zsumujKoszykiDokumentu(d);
    if (kwotaWGroszach(d.sumaBrutto) == 0) {
        dodajKwotyParagonu(pozycje, "IdVatRate", d, p);
        zsumujKoszykiDokumentu(d);
    }
    d.zaplaconaKwota = d.sumaBrutto;
    d.pozostaloDoZaplaty = 0.0;

    // GTU codes come from the items even when the amounts came from the summaries.
    dopiszKodyGtu(d.kodyJPKV7, pozycje);
    dopiszOznaczeniePrzelacznika(d.kodyJPKV7, paragon, "IsJPKTP", "TP");
    p.zglosBledy(d.numerDok);
}

void CzytnikPetroRetailXml::odczytajFakture(std::string_view faktura, Dokument& d,
                                            LicznikiWczytania& liczniki) const {
    const std::string korygowana = tekstElementuXml(faktura, "IdCorrectionInvoice");
    const bool doParagonow = !widokZawartosciZnacznika("ReceiptsNumber", faktura).empty();
    d.rodzTrans = "KRJ";
    // A correction id adds "K", and a ReceiptsNumber element makes it a fiscal invoice.
    d.typDok = korygowana.empty() ? (doParagonow ? "FVSF" : "FVSN") : (doParagonow ? "KFVSF" : "KFVSN");
    d.fiskalizacja = doParagonow ? "TAK" : "NIE";
    d.numerDok = tekstElementuXml(faktura, "FullNumber");
    d.nrDokKorygowanego = korygowana;
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    d.dataWystawienia = dataElementu(p, faktura, "IssueDate", "DateCreated");
    d.dataSprzedazy = dataElementu(p, faktura, "DateOfSaleEnds", "DateCreated");
    d.dataWplywu = dataElementu(p, faktura, "DateCreated", "IssueDate");
    d.terminZaplaty = dataElementu(p, faktura, "PaymentTerm", "IssueDate");
    ustawKontrahenta(faktura, d);

    // Sumy stawek podają netto wprost (nie z brutto minus VAT).
    for (std::string_view suma : widokiZawartosciZnacznika("InvoiceTaxSummary", faktura)) {
        const KoszykStawki* koszyk = koszykStawki(tekstElementuXml(suma, "IdVATRate"));
        if (koszyk == nullptr) continue;
        d.*koszyk->brutto += kwotaElementuXml(suma, "GrossAmount", p);
        d.*koszyk->vat += kwotaElementuXml(suma, "VatAmount", p);
        d.*koszyk->netto += kwotaElementuXml(suma, "NetAmount", p);
    }
    zsumujKoszykiDokumentu(d);
    const WidokiElementow pozycje = widokiZawartosciZnacznika("InvoiceItem", faktura);
    // GTU codes are read before the zero-gross test, so they are kept in either case.
    dopiszKodyGtu(d.kodyJPKV7, pozycje);
    // Items are a fallback used only when the summaries sum to zero gross.
    if (kwotaWGroszach(d.sumaBrutto) == 0) {
        // Pozycje podają symbol stawki wprost, bez listy stawek pliku.
        for (std::string_view pozycja : pozycje) {
            const KoszykStawki* koszyk = koszykSymbolu(tekstElementuXml(pozycja, "VatRateSymbol"));
            if (koszyk == nullptr) continue;
            d.*koszyk->brutto += kwotaElementuXml(pozycja, "GrossValue", p);
            d.*koszyk->vat += kwotaElementuXml(pozycja, "VATValue", p);
            d.*koszyk->netto += kwotaElementuXml(pozycja, "NetAmount", p);
        }
    }
    zsumujKoszykiDokumentu(d);

    d.zaplaconaKwota = kwotaElementuXml(faktura, "WasPaid", p);
    // The unpaid rest is gross minus WasPaid.
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
    d.formaPlatnosci = tekstElementuXml(faktura, "PaymentTypes");
    if (d.formaPlatnosci.empty())
        d.formaPlatnosci = std::string(kwotaWGroszach(d.zaplaconaKwota) == kwotaWGroszach(d.sumaBrutto) ? "G" : "P");

    dopiszOznaczeniePrzelacznika(d.kodyJPKV7, faktura, "IsJPKTP", "TP");
    dopiszOznaczeniePrzelacznika(d.kodyJPKV7, faktura, "IsSplitPaymentInvoice", "MPP");
    p.zglosBledy(d.numerDok);
}

// The lookup goes from rate id to the file's symbol, then to a bucket. An unknown id, or an
// unknown symbol, gives nullptr.
const KoszykStawki* CzytnikPetroRetailXml::koszykStawki(const std::string& idStawki) const {
    const auto symbol = symboleStawekVat.find(idStawki);
    return symbol == symboleStawekVat.end() ? nullptr : koszykSymbolu(symbol->second);
}

// Brutto i VAT dodane do koszyka stawki, netto z ich bieżącej różnicy.
void CzytnikPetroRetailXml::dodajKwotyParagonu(const WidokiElementow& elementy, std::string_view nazwaStawki,
                                               Dokument& d, PolaDokumentu& p) const {
    for (std::string_view element : elementy) {
        const KoszykStawki* koszyk = koszykStawki(tekstElementuXml(element, nazwaStawki));
        if (koszyk == nullptr) continue;
        d.*koszyk->brutto += kwotaElementuXml(element, "SaleGrossAmount", p);
        d.*koszyk->vat += kwotaElementuXml(element, "SaleVatAmount", p);
        // Net is recomputed as the running difference. For example, 123 and 23 give net 100, and a
        // second item of 123 and 23 raises it to 200.
        d.*koszyk->netto = d.*koszyk->brutto - d.*koszyk->vat;
    }
}
