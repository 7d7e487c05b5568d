/*
 * Builds synthetic input registers for load measurements, one generator per input format, each
 * turning a document count into the full file text. No random source is used here: kinds of
 * documents, VAT rates, corrections, currencies and missing fields are chosen from residues of the
 * document index. All amounts are whole grosze in long long. kwotaDokumentu spreads them by
 * document and position, stawka and vatOd add VAT rounded half away from zero, naZlote converts
 * currency amounts, and kwotaDokladna prints them with two decimals. Several generators keep
 * running control sums or build trailing sections while they loop. The table at the end maps each
 * short code and input format code to a name, an extension and a generator; rejestry exposes the
 * table and rejestrDlaKodu searches it.
 */
#include "bench/wspolne/generatory_rejestrow.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "data/formaty.h"
#include "platform/cp1250.h"
#include "readers/transsped/czytnik_transsped_csv.h"
#include "tests/readers/ksapteka/tabela_dbf_testowa.h"

namespace {

// Wraps text in a left-aligned fixed-width cell element. The text is inserted without escaping, so
// callers must pass markup that is already valid, such as the entity and character references used
// by the report generator below.
std::string komorka(const std::string& tekst) { return "<CELL Align=\"Left\" Width=\"40\">" + tekst + "</CELL>"; }

// Kwota z groszy z dwiema cyframi po separatorze, także ujemna.
std::string kwotaDokladna(long long grosze, char separator = '.') {
    // The sign is written first and the magnitude formatted on its own, so -5 grosze becomes
    // "-0.05" instead of a broken fraction. Example: -12345 gives "-", then "123", the separator
    // and "45", i.e. "-123.45".
    std::string t = grosze < 0 ? "-" : "";
    const long long bez = grosze < 0 ? -grosze : grosze;
    // Whole złoty part is the magnitude divided by 100, so 1205 grosze gives "12" and 5 grosze
    // gives "0".
    t += std::to_string(bez / 100);
    t += separator;
    // The two fraction digits come from the tens and units of the remainder, so leading zeros are
    // kept: 1205 gives '0' then '5', i.e. "12.05", and 0 gives "0.00".
    t += static_cast<char>('0' + bez % 100 / 10);
    t += static_cast<char>('0' + bez % 10);
    return t;
}

// Kwota w groszach zależna od numeru dokumentu i numeru kwoty w nim: od `od` w górę o mniej niż `zakres`,
// złote i grosze rozrzucone, ta sama dla tego samego numeru.
long long kwotaDokumentu(int i, int ktora, long long od, long long zakres) {
    // For non-negative i and ktora the remainder lies in [0, zakres), so the result is in [od, od
    // + zakres). Example: i = 0, ktora = 0, od = 1000, zakres = 90000 gives 1000 + 4111 = 5111
    // grosze (51.11). i = 1 gives 1000 + 12030 = 13030. A different ktora shifts the remainder, so
    // the amounts of one document differ from each other.
    return od + (static_cast<long long>(i) * 7919 + ktora * 104729LL + 4111) % zakres;
}

// VAT od netto w groszach przy stawce w procentach, zaokrąglony do grosza jak na fakturze (połówka od zera,
// więc korekta ma VAT faktury ze znakiem minus).
long long vatOd(long long netto, int stawka) {
    // Rounding works on the magnitude so that both signs round half away from zero. Example: 150
    // grosze at 23% gives 3450, plus 50 is 3500, divided by 100 is 35. Netto -150 gives -35, the
    // exact negative of the invoice VAT.
    const long long bez = netto < 0 ? -netto : netto;
    const long long vat = (bez * stawka + 50) / 100;
    return netto < 0 ? -vat : vat;
}

// Kwota w walucie przeliczona na złote kursem w dziesięciotysięcznych (4,3215 to 43215), do grosza.
long long naZlote(long long grosze, long long kurs) {
    // The rate is in ten-thousandths, so 5000 added before dividing by 10000 rounds to the nearest
    // grosz. Example: 1000 grosze at 43215 gives 43215000 + 5000 = 43220000, divided by 10000 is
    // 4322 grosze (43.22 zł). Negative amounts convert to the negative of the positive result.
    const long long bez = grosze < 0 ? -grosze : grosze;
    const long long zlote = (bez * kurs + 5000) / 10000;
    return grosze < 0 ? -zlote : zlote;
}

// Wiersz stawki: netto, VAT i brutto w groszach.
struct Stawka {
    // Amounts of one rate in grosze. When built through stawka the gross is net plus VAT; some
    // callers fill it directly with zero VAT for exempt or not-taxable amounts.
    long long netto, vat, brutto;
};
// A zero net gives zero VAT and gross, which generators use as the sign that a rate is absent:
// they test s.netto before writing its element.
Stawka stawka(long long netto, int procent) {
    const long long vat = vatOd(netto, procent);
    return {netto, vat, netto + vat};
}

// One summary element of the sale document: the rate code as given and the three amounts printed
// with a dot and two decimals.
std::string podsumowanieVerto(const char* kod, const Stawka& s) {
    return std::string("<tns:vatSummary><tns:code>") + kod + "</tns:code><tns:netValue>" + kwotaDokladna(s.netto) +
           "</tns:netValue><tns:vatValue>" + kwotaDokladna(s.vat) + "</tns:vatValue><tns:grossValue>" +
           kwotaDokladna(s.brutto) + "</tns:grossValue></tns:vatSummary>";
}

// Sprzedaż Verto: krajowa w 23% i 8%, walutowa dostawa wewnątrzwspólnotowa w 0%; korekta ma różnice ujemne.
std::string sprzedazVerto(int i, bool walutowa, bool korekta) {
    // The sign is applied to the net before VAT is computed, so a correction's VAT and gross are
    // the exact negatives of what a normal document with the same index would carry.
    const long long znak = korekta ? -1 : 1;
    // Foreign documents use 0% for both positions, so their VAT is zero and gross equals net.
    const Stawka s23 = stawka(znak * kwotaDokumentu(i, 0, 1000, 90000), walutowa ? 0 : 23);
    const Stawka s8 = stawka(znak * kwotaDokumentu(i, 1, 500, 30000), walutowa ? 0 : 8);
    std::string t = "<tns:dio>\r\n<tns:documentInternalNumber>" + std::to_string(i) +
                    "</tns:documentInternalNumber>\r\n<tns:documentNumber>FV/" + std::to_string(i) +
                    "/2024</tns:documentNumber>\r\n<tns:documentDate>2024-04-02T00:00:00</tns:documentDate>\r\n"
                    "<tns:saleDate>2024-04-01</tns:saleDate>\r\n<tns:dueDate>2024-04-16</tns:dueDate>\r\n"
                    "<tns:paymentMethodName>przelew</tns:paymentMethodName>\r\n";
    const char* waluta = walutowa ? "EUR" : "PLN";
    // A correction names the currency under a different element from the ordinary invoice, so both
    // element names appear in the generated file.
    t += korekta ? std::string("<tns:currencyCode>") + waluta + "</tns:currencyCode>\r\n"
                 : std::string("<tns:currency>") + waluta + "</tns:currency>\r\n";
    t += std::string("<tns:currencyRate>") + (walutowa ? "4.3215" : "1") + "</tns:currencyRate>\r\n"
         "<tns:fiscalStatus>niefiskalizowany</tns:fiscalStatus>\r\n";
    // A correction refers to the document number two below its own index and carries a delivery
    // place block in place of the customer fields; for i = 5 it refers to number 3.
    if (korekta) {
        t += "<tns:documentSrcNumber>FV/" + std::to_string(i - 2) + "/2024</tns:documentSrcNumber><tns:documentSrcDate>"
             "2024-04-02</tns:documentSrcDate>\r\n<tns:deliveryPlace><tns:number>K" + std::to_string(i % 900) +
             "</tns:number><tns:fullName>Jan Kowalski</tns:fullName><tns:street>ul. Polna 12/3</tns:street>"
             "<tns:postCode>61-001</tns:postCode><tns:locality>Pozna\xC5\x84</tns:locality><tns:countryCode>PL"
             "</tns:countryCode></tns:deliveryPlace>\r\n";
    } else {
        // Ordinary sales carry the customer fields; the country code and tax number switch between
        // a domestic and a foreign pair with the currency flag, and the name includes an escaped
        // ampersand.
        t += "<tns:customerNumber>K" + std::to_string(i % 900) + "</tns:customerNumber>\r\n"
             "<tns:customerFullName>Przedsi\xC4\x99" "biorstwo Handlowe &amp; Us\xC5\x82ugowe " +
             std::to_string(i % 900) + " Sp\xC3\xB3\xC5\x82ka z ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85"
             "</tns:customerFullName>\r\n<tns:customerStreet>UL. D\xC5\x81UGA " + std::to_string(1 + i % 90) +
             "A/3B</tns:customerStreet>\r\n<tns:customerPostCode>00-950</tns:customerPostCode>\r\n"
             "<tns:customerLocality>Pozna\xC5\x84</tns:customerLocality>\r\n<tns:customerCountryCode>" +
             std::string(walutowa ? "DE" : "PL") + "</tns:customerCountryCode>\r\n"
             "<tns:receiverTin>" + (walutowa ? "DE123456789" : "7792345678") + "</tns:receiverTin>\r\n";
    }
    // Walutowa ma jedną stawkę 0% (dwie pozycje), krajowa po pozycji w 23% i 8%.
    if (walutowa) {
        // A foreign document gets one 0% summary: both position nets are added, VAT is zero and
        // gross equals that sum.
        const long long netto = s23.netto + s8.netto;
        t += "<tns:vatSummaries>" + podsumowanieVerto("0%", {netto, 0, netto});
    } else {
        // The two domestic summary codes are spelled differently, one without and one with a space
        // before the percent sign; the generated text keeps both spellings.
        t += "<tns:vatSummaries>" + podsumowanieVerto("23%", s23) + podsumowanieVerto("8 %", s8);
    }
    t += "</tns:vatSummaries>\r\n<tns:saleDocumentItems>";
    // Positions carry the rate as a fraction string, "0" for foreign documents, while the
    // summaries above use percent codes.
    const std::pair<const char*, Stawka> pozycje[] = {{walutowa ? "0" : "0.23", s23}, {walutowa ? "0" : "0.08", s8}};
    for (const auto& [stawkaPozycji, s] : pozycje) {
        t += std::string("<tns:saleDocumentItem><tns:vat>") + stawkaPozycji + "</tns:vat><tns:netValueDifference>" +
             kwotaDokladna(s.netto) + "</tns:netValueDifference><tns:vatQuotaDifference>" + kwotaDokladna(s.vat) +
             "</tns:vatQuotaDifference><tns:grossValueDifference>" + kwotaDokladna(s.brutto) +
             "</tns:grossValueDifference></tns:saleDocumentItem>";
    }
    // Every element line ends with CRLF, including the closing one, so documents can be
    // concatenated directly.
    return t + "</tns:saleDocumentItems>\r\n</tns:dio>\r\n";
}

// Zakup Verto: krajowy w 23%, 8% i zw, walutowy od dostawcy z Niemiec nie podlega VAT w kraju (np).
std::string zakupVerto(int i, bool walutowa) {
    // The purchase header nests the currency code and its rate inside one element, unlike the sale
    // builder, and includes a fixed document definition code and supplier block.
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
    // The code and percent tables are parallel: the same index gives "23%" with 23, "8 %" with 8
    // and "zw" with 0.
    static const char* const kodyKrajowe[] = {"23%", "8 %", "zw"};
    static const int procentyKrajowe[] = {23, 8, 0};
    // Domestic purchases get three positions, foreign ones two, each with the "np" code at 0%.
    for (int p = 0; p < (walutowa ? 2 : 3); ++p) {
        const char* kod = walutowa ? "np" : kodyKrajowe[p];
        // The position index is passed as ktora, so each position of a document gets its own
        // amount.
        const Stawka s = stawka(kwotaDokumentu(i, p, 1000, 90000), walutowa ? 0 : procentyKrajowe[p]);
        t += std::string("<tns:purchaseItem><tns:vatRateCode>") + kod + "</tns:vatRateCode>"
             "<tns:netValueAfterAllowance>" + kwotaDokladna(s.netto) + "</tns:netValueAfterAllowance>"
             "<tns:vatValueAfterAllowance>" + kwotaDokladna(s.vat) + "</tns:vatValueAfterAllowance>"
             "<tns:grossValueAfterAllowance>" + kwotaDokladna(s.brutto) + "</tns:grossValueAfterAllowance>"
             "</tns:purchaseItem>";
    }
    return t + "</tns:purchaseItems>\r\n</tns:dio>\r\n";
}

// Upper limit on the number of daily reports in the fuel station register.
constexpr int RAPORTOW = 100;

// Teksty pisane w źródle (Windows-1250 w programie) dla formatów w UTF-8.
std::string utf8(const char* tekst) { return platforma::cp1250NaUtf8(tekst); }

// Polskie litery tekstu w Windows-1250 zamienione na bajty strony Mazovia (tabela dBase KS-Apteki).
std::string mazovia(const char* tekst) {
    // Each pair maps one source byte to the byte the dBase table should hold; bytes not listed are
    // left unchanged.
    static const std::pair<char, char> litery[] = {
        {'\xB9', '\x86'}, {'\xE6', '\x8D'}, {'\xEA', '\x91'}, {'\xB3', '\x92'}, {'\xF1', '\xA4'}, {'\xF3', '\xA2'},
        {'\x9C', '\x9E'}, {'\x9F', '\xA6'}, {'\xBF', '\xA7'}, {'\xA3', '\x9C'}, {'\x8C', '\x98'}, {'\xAF', '\xA1'},
        {'\xCA', '\x90'}, {'\xD3', '\xA3'}, {'\xA5', '\x8F'}, {'\xD1', '\xA5'}, {'\xC6', '\x95'}, {'\x8F', '\xA0'},
    };
    std::string t = tekst;
    // Each character is compared with the pairs in order and replaced by the first match only.
    for (char& z : t)
        for (const auto& [cp1250, bajt] : litery)
            if (z == cp1250) {
                z = bajt;
                // Stopping after one replacement keeps a byte that was just written from being
                // matched again by a later pair whose source byte equals it.
                break;
            }
    return t;
}

// Data kwietnia 2024 (1 kwietnia to poniedziałek) w zapisie RRRR-MM-DD.
std::string dataKwietnia(int dzien) {
    // Builds the two-digit day from the tens and units, so 5 gives "05"; callers pass days from 1
    // to 28.
    return std::string("2024-04-") + static_cast<char>('0' + dzien / 10) + static_cast<char>('0' + dzien % 10);
}

}  // namespace

namespace pomiary {

// Emits a fixed header, then one sales row for every index with i % 4 != 3, then one purchase row
// for every other index, each section closed with its row count and tax sum. Example for 8
// documents: sales from i = 0, 1, 2, 4, 5, 6 (six rows) and purchases from i = 3 and 7 (two rows),
// eight rows in total.
std::string wygenerujJpkV7(int dokumenty) {
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<tns:JPK xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2021/06/08/eD/DefinicjeTypy/\" "
        "xmlns:tns=\"http://crd.gov.pl/wzor/2021/12/27/11148/\">\r\n"
        "<tns:Naglowek><tns:KodFormularza kodSystemowy=\"JPK_V7M (2)\" wersjaSchemy=\"1-0E\">JPK_VAT"
        "</tns:KodFormularza><tns:DataWytworzeniaJPK>2024-04-10T10:00:00Z</tns:DataWytworzeniaJPK>"
        "<tns:CelZlozenia poz=\"P_7\">1</tns:CelZlozenia></tns:Naglowek>\r\n"
        "<tns:Deklaracja><tns:PozycjeSzczegolowe><tns:P_19>100</tns:P_19></tns:PozycjeSzczegolowe>"
        "</tns:Deklaracja>\r\n<tns:Ewidencja>\r\n";
    // Wiersze sprzedaży, potem zakupu, każda część ze swoją sumą kontrolną; co czwarty dokument to zakup.
    long long nalezny = 0, naliczony = 0;
    // Separate counters give ordinal numbers that run from 1 within each section, independent of
    // the document index.
    int sprzedazy = 0, zakupow = 0;
    for (int i = 0; i < dokumenty; ++i) {
        // Indexes 3, 7, 11 and so on are left for the purchase loop below.
        if (i % 4 == 3) continue;
        const std::string lp = std::to_string(++sprzedazy);
        // Co dwudziesty wiersz to korekta (kwoty ujemne); obok 23% bywa 8%, 5% i sprzedaż zwolniona.
        const long long znak = i % 20 == 9 ? -1 : 1;
        // The 23% amount is always present; 8% is added only for i % 3 == 1, 5% for i % 7 == 2,
        // and exempt sales for i % 5 == 0. Absent rates get a zero net and are skipped when
        // writing.
        const Stawka s23 = stawka(znak * kwotaDokumentu(i, 0, 10000, 900000), 23);
        const Stawka s8 = stawka(i % 3 == 1 ? znak * kwotaDokumentu(i, 1, 500, 300000) : 0, 8);
        const Stawka s5 = stawka(i % 7 == 2 ? znak * kwotaDokumentu(i, 2, 500, 50000) : 0, 5);
        const long long zw = i % 5 == 0 ? znak * kwotaDokumentu(i, 3, 100, 20000) : 0;
        // Due tax sums the VAT of all taxed rates in grosze; exempt sales carry no VAT and stay
        // out.
        nalezny += s23.vat + s8.vat + s5.vat;
        tekst += "<tns:SprzedazWiersz>\r\n<tns:LpSprzedazy>" + lp + "</tns:LpSprzedazy>\r\n"
                 "<tns:KodKrajuNadaniaTIN>PL</tns:KodKrajuNadaniaTIN>\r\n"
                 "<tns:NrKontrahenta>7010002233</tns:NrKontrahenta>\r\n"
                 "<tns:NazwaKontrahenta>Apteka pod Lipami " + std::to_string(i % 500) +
                 " sp. z o.o.</tns:NazwaKontrahenta>\r\n"
                 "<tns:AdresKontrahenta>Kwiatowa " + std::to_string(1 + i % 90) +
                 " 31-147 Krak\xC3\xB3w</tns:AdresKontrahenta>\r\n"
                 "<tns:DowodSprzedazy>FV/" + std::to_string(i + 1) + "/03/2024</tns:DowodSprzedazy>\r\n"
                 "<tns:DataWystawienia>2024-03-05</tns:DataWystawienia>\r\n"
                 "<tns:DataSprzedazy>2024-03-04</tns:DataSprzedazy>\r\n"
                 "<tns:GTU_01>1</tns:GTU_01>\r\n<tns:MPP>1</tns:MPP>\r\n";
        // Exempt, 5% and 8% elements are written only when nonzero, so rows differ in which fields
        // they hold.
        if (zw) tekst += "<tns:K_10>" + kwotaDokladna(zw) + "</tns:K_10>\r\n";
        if (s5.netto)
            tekst += "<tns:K_15>" + kwotaDokladna(s5.netto) + "</tns:K_15>\r\n<tns:K_16>" + kwotaDokladna(s5.vat) +
                     "</tns:K_16>\r\n";
        if (s8.netto)
            tekst += "<tns:K_17>" + kwotaDokladna(s8.netto) + "</tns:K_17>\r\n<tns:K_18>" + kwotaDokladna(s8.vat) +
                     "</tns:K_18>\r\n";
        // The 23% pair is written for every sales row and closes the row.
        tekst += "<tns:K_19>" + kwotaDokladna(s23.netto) + "</tns:K_19>\r\n<tns:K_20>" + kwotaDokladna(s23.vat) +
                 "</tns:K_20>\r\n</tns:SprzedazWiersz>\r\n";
    }
    // The control element repeats the number of rows written and the summed due tax, so both must
    // be updated together if the row rules change.
    tekst += "<tns:SprzedazCtrl><tns:LiczbaWierszySprzedazy>" + std::to_string(sprzedazy) +
             "</tns:LiczbaWierszySprzedazy><tns:PodatekNalezny>" + kwotaDokladna(nalezny) +
             "</tns:PodatekNalezny></tns:SprzedazCtrl>\r\n";
    // Starting at 3 with step 4 visits exactly the indexes the sales loop skipped.
    for (int i = 3; i < dokumenty; i += 4) {
        const std::string lp = std::to_string(++zakupow);
        // Zakupy towarów w 23% albo 8%, co trzeci z 23% ma też środek trwały (K_40, K_41).
        const Stawka s = stawka(kwotaDokumentu(i, 0, 10000, 900000), i % 8 == 7 ? 8 : 23);
        // A fixed asset appears only when i % 8 == 3 and i % 3 == 0, which holds for i = 3, 27,
        // 51, every 24th index; otherwise the zero net suppresses its elements.
        const Stawka trwale = stawka(i % 8 == 3 && i % 3 == 0 ? kwotaDokumentu(i, 1, 100000, 2000000) : 0, 23);
        // Input tax adds the goods VAT and the fixed asset VAT, which is zero when absent.
        naliczony += s.vat + trwale.vat;
        tekst += "<tns:ZakupWiersz>\r\n<tns:LpZakupu>" + lp + "</tns:LpZakupu>\r\n"
                 "<tns:NrDostawcy>5213001122</tns:NrDostawcy>\r\n"
                 "<tns:NazwaDostawcy>Hurtownia Farmaceutyczna &quot;Zdrowie&quot; Sp\xC3\xB3\xC5\x82ka z "
                 "ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85</tns:NazwaDostawcy>\r\n"
                 "<tns:AdresDostawcy>ul. D\xC5\x82uga " + std::to_string(1 + i % 90) +
                 "/2, 00-950 Warszawa</tns:AdresDostawcy>\r\n"
                 "<tns:DowodZakupu>FZ/" + std::to_string(i + 1) + "/2024</tns:DowodZakupu>\r\n"
                 "<tns:DataZakupu>2024-03-15</tns:DataZakupu>\r\n<tns:DataWplywu>2024-03-18</tns:DataWplywu>\r\n";
        if (trwale.netto)
            tekst += "<tns:K_40>" + kwotaDokladna(trwale.netto) + "</tns:K_40>\r\n<tns:K_41>" +
                     kwotaDokladna(trwale.vat) + "</tns:K_41>\r\n";
        tekst += "<tns:K_42>" + kwotaDokladna(s.netto) + "</tns:K_42>\r\n<tns:K_43>" + kwotaDokladna(s.vat) +
                 "</tns:K_43>\r\n</tns:ZakupWiersz>\r\n";
    }
    tekst += "<tns:ZakupCtrl><tns:LiczbaWierszyZakupow>" + std::to_string(zakupow) +
             "</tns:LiczbaWierszyZakupow><tns:PodatekNaliczony>" + kwotaDokladna(naliczony) +
             "</tns:PodatekNaliczony></tns:ZakupCtrl>\r\n</tns:Ewidencja>\r\n</tns:JPK>\r\n";
    return tekst;
}

// Writes an info block, then a header and content section per document, then two trailing sections
// whose lines are gathered during the main loop and keyed by each document's kind and number.
std::string wygenerujEpp(int dokumenty) {
    // Kwota EDI++: cztery miejsca po kropce.
    auto kwota4 = [](long long grosze) { return kwotaDokladna(grosze) + "00"; };
    std::string tekst = "[INFO]\r\n\"1.11\",0,1250,\"Subiekt GT\"\r\n\r\n";
    // Lines for the two trailing sections are collected here so they can be written after every
    // document.
    std::string mpp, jpk;
    for (int i = 0; i < dokumenty; ++i) {
        // Co dwudziesty dokument to korekta poprzedniej faktury (kwoty ujemne).
        const bool korekta = i % 20 == 9;
        const long long znak = korekta ? -1 : 1;
        const std::string numer = std::to_string(i + 1) + "/2024";
        // The key matches the kind and number written in the header, e.g. i = 9 gives "KFS
        // 10/2024"; the trailing sections refer to documents by this key.
        const std::string klucz = (korekta ? "KFS " : "FS ") + numer;
        const Stawka s23 = stawka(znak * kwotaDokumentu(i, 0, 1000, 90000), 23);
        const Stawka s8 = stawka(znak * kwotaDokumentu(i, 1, 500, 30000), 8);
        const Stawka s5 = stawka(i % 5 == 2 ? znak * kwotaDokumentu(i, 2, 500, 10000) : 0, 5);
        // Exempt amounts come only on every fourth document and are included in the net total but
        // not in VAT.
        const long long zw = i % 4 == 0 ? znak * kwotaDokumentu(i, 3, 100, 5000) : 0;
        const long long netto = s23.netto + s8.netto + s5.netto + zw, vat = s23.vat + s8.vat + s5.vat;
        // A correction names the corrected document as "FS " followed by its own index, which is
        // the number given to the document one index earlier, and gets a date in place of an empty
        // field.
        tekst += std::string("[NAGLOWEK]\r\n\"") + (korekta ? "KFS" : "FS") + "\",1,0,1,\"" + numer + "\",\"\",\"" +
                 numer + "\",\"" + (korekta ? "FS " + std::to_string(i) + "/2024" : std::string()) + "\"," +
                 (korekta ? "20240105000000" : "\"\"") + ",\"\",\"\",\"KONTR" + std::to_string(i % 500) +
                 "\",\"Kontrahent Sp. z o.o.\",\"Kontrahent, Spółka z o.o.\",\"Kraków\",\"30-001\",\"ul. Długa 5/3\","
                 "\"6750000000\",\"\",\"\",\"Kraków\",20240105000000,20240105000000,20240105000000,\"\",1,0," +
                 kwota4(netto) + "," + kwota4(vat) + "," + kwota4(netto + vat) +
                 ",0,0,0,\"przelew\",20240119000000,0.0000,0,0,,,,,,,,,\"PLN\",1.0000,,,,"
                 ",,,0,,0.0000,,0.0000,\"Polska\",\"\",\"\",\"\"\r\n\r\n[ZAWARTOSC]\r\n";
        // Appends one content line: rate symbol, rate with four decimals, then net, VAT and gross
        // in four-decimal form.
        auto wiersz = [&](const char* symbol, const char* procent, const Stawka& s) {
            tekst += std::string("\"") + symbol + "\"," + procent + "," + kwota4(s.netto) + "," + kwota4(s.vat) + "," +
                     kwota4(s.brutto) + "\r\n";
        };
        // 23% and 8% lines are always written; 5% only when nonzero; exempt lines are written with
        // zero VAT and gross equal to net.
        wiersz("23", "23.0000", s23);
        wiersz("8", "8.0000", s8);
        if (s5.netto) wiersz("5", "5.0000", s5);
        if (zw) wiersz("zw", "0.0000", {zw, 0, zw});
        // A blank line ends each document's content section, as the info block above ends with
        // one.
        tekst += "\r\n";
        // Every document gets a line in both trailing sections, so both grow with the document
        // count.
        mpp += "\"" + klucz + "\",1\r\n";
        jpk += "\"" + klucz + "\",1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n";
    }
    // Both trailing sections use the same header and content layout as documents, with a name in
    // place of the document fields.
    tekst += "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n" + mpp + "\r\n";
    tekst += "[NAGLOWEK]\r\n\"DOKUMENTYZNACZNIKIJPKVAT\"\r\n\r\n[ZAWARTOSC]\r\n" + jpk + "\r\n";
    return tekst;
}

// A CSV with a byte order mark and a header row, semicolon-separated, with a comma as the decimal
// separator in amounts.
std::string wygenerujBolt(int dokumenty) {
    std::string tekst =
        "\xEF\xBB\xBFNumer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;"
        "NIP odbiorcy;Cena netto;VAT;Cena brutto;Metoda p\xC5\x82" "atno\xC5\x9B" "ci\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        // Przewóz osób: 8%.
        const Stawka s = stawka(kwotaDokumentu(i, 0, 1000, 9000), 8);
        // The time part changes with the index, its minutes running from 10 to 59.
        tekst += "FV/2024/" + std::to_string(i) + ";15.04.2024 10:" + std::to_string(10 + i % 50) +
                 ";15.04.2024;Jan Nowak;Nowak Transport;";
        // Every third row names a company; the others leave that field empty, though the separator
        // still follows.
        tekst += (i % 3 == 0) ? std::string("Przedsi\xC4\x99" "biorstwo ") + std::to_string(i % 500) +
                                    " Sp\xC3\xB3\xC5\x82ka z ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85"
                              : std::string();
        tekst += ";D\xC5\x82uga " + std::to_string(1 + i % 90) + "/2 00-950 Warszawa;PL 521-301-72-28;";
        // Amounts use a comma so they do not collide with the field separator.
        tekst += kwotaDokladna(s.netto, ',') + ";" + kwotaDokladna(s.vat, ',') + ";" + kwotaDokladna(s.brutto, ',') +
                 ";Karta\r\n";
    }
    return tekst;
}

// The header is built from the reader's own column names in enumeration order, so generated
// columns always line up with what that reader expects.
std::string wygenerujTranssped(int dokumenty) {
    using K = CzytnikTransspedCsv;
    std::string tekst;
    for (int k = 0; k < K::LICZBA_KOLUMN; ++k) {
        if (!tekst.empty()) tekst += ';';
        tekst += K::nazwaKolumny(static_cast<K::Kolumna>(k));
    }
    tekst += "\r\n";
    // Field values are kept per column index and reused for every document.
    std::string pola[K::LICZBA_KOLUMN];
    for (int i = 0; i < dokumenty; ++i) {
        // Krajowy przewóz w 23% (co czwarty z przewozem osób w 8%); co piąty dokument w euro dla płatnika
        // z Niemiec: usługa poza krajem (np) albo przewóz międzynarodowy w 0%.
        const bool euro = i % 5 == 0;
        // The rate 43000 means 4.3000 in naZlote terms and matches the "4,30" written in the rate
        // column.
        constexpr long long KURS = 43000;
        // Clearing every field stops values from the previous document leaking into columns this
        // document does not fill.
        for (std::string& pole : pola) pole.clear();
        pola[K::PLATNIK_NAZWA] = "Przedsi\xEA" "biorstwo " + std::to_string(i % 700) + " Sp\xF3\xB3ka z o.o.";
        // The address is pre-quoted and contains a line break, so this field spans two physical
        // lines of the file.
        pola[K::PLATNIK_ADRES] = "\"D\xB3uga " + std::to_string(1 + i % 90) + "/2\r\nlok. 3\"";
        pola[K::PLATNIK_KOD] = "00-950";
        pola[K::PLATNIK_MIASTO] = "Warszawa";
        pola[K::PLATNIK_NIP] = "526-025-02-74";
        pola[K::PLATNIK_KRAJ] = euro ? "Niemcy" : "Polska";
        pola[K::NR] = "FV " + std::to_string(i) + "/2024";
        pola[K::DATA_WYSTAWIENIA] = "2024-03-22";
        pola[K::TERMIN_ZAPLATY] = "2024-04-05";
        pola[K::DATA_SPRZEDAZY] = "2024-03-22";
        pola[K::WALUTA] = euro ? "EUR" : "PLN";
        pola[K::KURS_WYCENY] = euro ? "4,30" : "1";
        pola[K::UNIJNA] = euro ? "1" : "0";
        // Kwoty stawki w walucie dokumentu i w złotych (VAT od podstawy w złotych); stawki 0% i np nie mają
        // kolumn VAT (LICZBA_KOLUMN w ich miejscu).
        long long nettoWaluta = 0, vatWaluta = 0, nettoPln = 0, vatPln = 0;
        // Fills one rate's columns and adds its amounts to the document totals. A VAT column equal
        // to LICZBA_KOLUMN marks a rate with no VAT columns, which then get nothing.
        auto wpisz = [&](K::Kolumna podstawaWaluta, K::Kolumna vatWalutaKolumna, K::Kolumna podstawaPln,
                         K::Kolumna vatPlnKolumna, long long netto, int procent) {
            const Stawka w = stawka(netto, procent);
            // For euro documents the złoty net is converted and its VAT recomputed from that base:
            // net 10000 grosze at 43000 gives (430000000 + 5000) / 10000 = 43000 grosze, i.e.
            // 430.00 zł.
            const Stawka z = euro ? stawka(naZlote(netto, KURS), procent) : w;
            pola[podstawaWaluta] = kwotaDokladna(w.netto, ',');
            pola[podstawaPln] = kwotaDokladna(z.netto, ',');
            if (vatWalutaKolumna != K::LICZBA_KOLUMN) {
                pola[vatWalutaKolumna] = kwotaDokladna(w.vat, ',');
                pola[vatPlnKolumna] = kwotaDokladna(z.vat, ',');
            }
            // Running sums across the rates of this document feed the total columns written below.
            nettoWaluta += w.netto;
            vatWaluta += w.vat;
            nettoPln += z.netto;
            vatPln += z.vat;
        };
        const long long netto = kwotaDokumentu(i, 0, 10000, 90000);
        // Domestic documents always have 23%, plus 8% when i % 4 == 1.
        if (!euro) {
            wpisz(K::PODSTAWA_22_WALUTA, K::VAT22_WALUTA, K::PODSTAWA_22_PLN, K::VAT22_PLN, netto, 23);
            if (i % 4 == 1)
                wpisz(K::PODSTAWA_7_WALUTA, K::VAT7_WALUTA, K::PODSTAWA_7_PLN, K::VAT7_PLN,
                      kwotaDokumentu(i, 1, 5000, 30000), 8);
        } else if (i % 10 == 0) {
            // Among euro documents (i % 5 == 0), i % 10 == 0 gives the not-taxable rate and i % 10
            // == 5 the 0% rate.
            wpisz(K::PODSTAWA_NP_WALUTA, K::LICZBA_KOLUMN, K::PODSTAWA_NP_PLN, K::LICZBA_KOLUMN, netto, 0);
        } else {
            wpisz(K::PODSTAWA_0_WALUTA, K::LICZBA_KOLUMN, K::PODSTAWA_0_PLN, K::LICZBA_KOLUMN, netto, 0);
        }
        // Totals are computed once and copied into every column that repeats them, including list
        // and rounding variants.
        const std::string nettoW = kwotaDokladna(nettoWaluta, ','), vatW = kwotaDokladna(vatWaluta, ',');
        const std::string bruttoW = kwotaDokladna(nettoWaluta + vatWaluta, ',');
        for (K::Kolumna k : {K::NETTO_WALUTA, K::NETTO_WALUTA_LISTA}) pola[k] = nettoW;
        for (K::Kolumna k : {K::VAT_WALUTA, K::VAT_WALUTA_LISTA}) pola[k] = vatW;
        for (K::Kolumna k : {K::BRUTTO_WALUTA, K::BRUTTO_WALUTA_LISTA, K::BRUTTO_WALUTA_ZAOKRAGLENIE,
                             K::BRUTTO_WALUTA_LISTA_ZAOKRAGLENIE})
            pola[k] = bruttoW;
        for (K::Kolumna k : {K::NETTO_PLN, K::NETTO_PLN_LISTA}) pola[k] = kwotaDokladna(nettoPln, ',');
        for (K::Kolumna k : {K::VAT_PLN, K::VAT_PLN_LISTA}) pola[k] = kwotaDokladna(vatPln, ',');
        for (K::Kolumna k : {K::BRUTTO_PLN, K::BRUTTO_PLN_LISTA}) pola[k] = kwotaDokladna(nettoPln + vatPln, ',');
        // The euro total columns are filled only for euro documents; for others they stay empty
        // from the clearing above.
        if (euro) {
            for (K::Kolumna k : {K::NETTO_EUR, K::NETTO_EUR_LISTA}) pola[k] = nettoW;
            for (K::Kolumna k : {K::VAT_EUR, K::VAT_EUR_LISTA}) pola[k] = vatW;
            for (K::Kolumna k : {K::BRUTTO_EUR, K::BRUTTO_EUR_LISTA}) pola[k] = bruttoW;
        }
        // Co trzecia faktura zapłacona w całości.
        pola[K::ZAPLACONO_WALUTA] = i % 3 == 0 ? bruttoW : "0,00";
        // What is due is the complement of what is paid: fully paid documents owe zero, the rest
        // owe the whole gross.
        pola[K::DO_ZAPLATY_WALUTA] = i % 3 == 0 ? "0,00" : bruttoW;
        // Fields are joined with semicolons as stored, with no quoting added here; only the
        // pre-quoted address contains separators or line breaks.
        for (int k = 0; k < K::LICZBA_KOLUMN; ++k) {
            if (k) tekst += ';';
            tekst += pola[k];
        }
        tekst += "\r\n";
    }
    return tekst;
}

// A comma-separated file with a byte order mark and header row; amounts use a dot so they do not
// clash with the separator.
std::string wygenerujUber(int dokumenty) {
    std::string tekst =
        "\xEF\xBB\xBFinvoice_number,issue_date,trip_date,firstname,lastname,biz_name,c_nip,address1,address2,"
        "postal_code,city,country,net_value,vat_rate,vat_value,gross_value\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        // Przewóz osób: 8%.
        const Stawka s = stawka(kwotaDokumentu(i, 0, 1000, 20000), 8);
        tekst += "UBR-" + std::to_string(i) + ",2024-03-22 14:22:10,2024-03-22,";
        // Every fourth row uses a different pair of name bytes and leaves the company name empty;
        // the other rows give a fixed person and a numbered company.
        tekst += i % 4 == 0 ? "\xD0\xAD\xD0\xB4\xD1\x83\xD0\xB0\xD1\x80\xD0\xB4,"
                              "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2,,"
                            : "Jan,Kowalski,Biuro Podr\xC3\xB3\xC5\xBCy " + std::to_string(i % 300) + " Sp. z o.o.,";
        // The rate column alternates between "8" and "0.08", two spellings of the same rate.
        tekst += "PL 526-025-02-74,ul. Marsza\xC5\x82kowska " + std::to_string(1 + i % 90) +
                 "/2,,00-950,Warszawa,POL," +
                 kwotaDokladna(s.netto) + "," + (i % 2 ? "8" : "0.08") + "," + kwotaDokladna(s.vat) + "," +
                 kwotaDokladna(s.brutto) + "\r\n";
    }
    return tekst;
}

// The count is taken as invoices; each invoice becomes two rows, one per product.
std::string wygenerujRedCart(int dokumenty) {
    const int wiersze = 2 * dokumenty;  // dwa wiersze na fakturę
    std::string tekst =
        "\xEF\xBB\xBFNumer  faktury;Numer  zam\xC3\xB3wienia;Data  zam\xC3\xB3wienia;Imi\xC4\x99  kupuj\xC4\x85" "cego;"
        "Nazwisko  kupuj\xC4\x85" "cego;Ulica  kupuj\xC4\x85" "cego;Numer  domu  kupuj\xC4\x85" "cego;"
        "Miasto  kupuj\xC4\x85" "cego;Kraj;P\xC5\x82" "atno\xC5\x9B\xC4\x87;Waluta;Nazwa  produktu;"
        "Cena  netto  produktu;Suma  netto;Suma  brutto\r\n";
    for (int i = 0; i < wiersze; ++i) {
        // Wiersz na produkt: książka w 5%, zakładka w 23%; suma netto to cena razy ilość, VAT od sumy.
        const bool ksiazka = i % 2 == 0;
        // Rows of one invoice share a number and an order number, and numbers descend: for 2
        // invoices, rows 0 and 1 get FV/4 and rows 2 and 3 get FV/3.
        const std::string numer = "FV/" + std::to_string(wiersze - i / 2);
        const long long cena = kwotaDokumentu(i, 0, 990, 20000);
        // The row net is the unit price times a quantity of 1 to 3, and VAT is taken from that
        // product.
        const Stawka s = stawka(cena * (1 + i % 3), ksiazka ? 5 : 23);
        // The product name is quoted because it contains the field separator.
        tekst += numer + ";Z-" + std::to_string(i / 2) + ";2024-03-22 10:15:00;Jan;Kowalski " +
                 std::to_string(i % 1000) + ";ul. D\xC5\x82uga;5;Krak\xC3\xB3w;Polska;Przelew;PLN;\"" +
                 (ksiazka ? "Ksi\xC4\x85\xC5\xBCka; tom " : "Zak\xC5\x82" "adka; wz\xC3\xB3r ") +
                 std::to_string(i % 7) + "\";" + kwotaDokladna(cena, ',') + ";" + kwotaDokladna(s.netto, ',') + ";" +
                 kwotaDokladna(s.brutto, ',') + "\r\n";
    }
    return tekst;
}

// An XML report with a title, a header line of cells and one line of cells per document.
std::string wygenerujUnifirma(int dokumenty) {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<REPORT>\r\n<TITLE Align=\"Center\" Height=\"20\">"
                    "Rejestr sprzeda\xC5\xBCy VAT</TITLE>\r\n<LINES Height=\"400\">\r\n<LINE Height=\"14\">";
    for (const char* n : {"Lp.", "Nr dokumentu", "Data wystawienia", "Termin p\xC5\x82" "atno\xC5\x9B" "ci",
                          "Data p\xC5\x82" "atno\xC5\x9B" "ci", "Kontrahent", "NIP", "Adres", "Netto PLN", "VAT PLN",
                          "Brutto PLN", "Typ p\xC5\x82" "atno\xC5\x9B" "ci"})
        t += komorka(n);
    t += "</LINE>\r\n";
    // Kwota jak na wydruku: tysiące oddzielone odstępem, przecinek dziesiętny.
    auto kwotaWydruku = [](long long grosze) {
        std::string t = kwotaDokladna(grosze, ',');
        for (std::size_t p = t.size() - 3; p > 3 && std::isdigit(static_cast<unsigned char>(t[p - 4])); p -= 3)
            t.insert(p - 3, 1, ' ');
        return t;
    };
    for (int i = 0; i < dokumenty; ++i) {
        // Rejestr sprzedaży w 23%.
        const Stawka s = stawka(kwotaDokumentu(i, 0, 10000, 900000), 23);
        // Cell values are already escaped; the contractor alternates between character references
        // and a plain name with entity quotes.
        t += "<LINE Height=\"12\">" + komorka(std::to_string(i + 1)) + komorka("FV " + std::to_string(i) + "/03/2024") +
             komorka("05.03.2024") + komorka("19.03.2024") + komorka("12.03.2024") +
             komorka(i % 2 == 0 ? "&#321;&#117;&#107;&#97;&#115;&#122;&#32;&#379;&#97;&#107;&#59;"
                                : "Hurtownia &quot;Zdrowie&quot; Sp\xC3\xB3\xC5\x82ka z o.o.") +
             komorka("PL 526-025-02-74") + komorka("00-950 Warszawa, ul. D\xC5\x82uga " + std::to_string(1 + i % 90) +
                                                   "/12") +
             komorka(kwotaWydruku(s.netto)) + komorka(kwotaWydruku(s.vat)) + komorka(kwotaWydruku(s.brutto)) +
             komorka(i % 3 == 0 ? "G" : "przelew") +
             "</LINE>\r\n";
    }
    return t + "</LINES>\r\n</REPORT>\r\n";
}

// Chooses the document kind from i % 10: four domestic sales, one foreign sale, one correction,
// three domestic purchases and one foreign purchase per ten documents. A correction at i % 10 == 5
// refers to index i - 2, a domestic sale.
std::string wygenerujVerto(int dokumenty) {
    // The byte order mark is placed before the XML declaration.
    std::string tekst = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<tns:rejestr xmlns:tns=\"http://www.streamsoft.pl/verto/rejestr\" wersja=\"1\">\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        switch (i % 10) {
            case 0: case 1: case 2: case 3: tekst += sprzedazVerto(i, false, false); break;
            case 4: tekst += sprzedazVerto(i, true, false); break;
            case 5: tekst += sprzedazVerto(i, false, true); break;
            case 6: case 7: case 8: tekst += zakupVerto(i, false); break;
            default: tekst += zakupVerto(i, true); break;
        }
    }
    return tekst + "</tns:rejestr>\r\n";
}

// Writes a fixed block of 2000 contractors before the documents, whatever the count, then one
// document per index referring to a contractor by id.
std::string wygenerujWaproMag(int dokumenty) {
    std::string t = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<MAGIK_EKSPORT>\r\n<INFO_EKSPORTU>"
                    "<WERSJA_MAGIKA>9.10.1.0</WERSJA_MAGIKA></INFO_EKSPORTU>\r\n<KARTOTEKA_KONTRAHENTOW>\r\n";
    // Contractor ids run from 0 to 1999, and every tenth has a foreign country code.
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
        // Sprzedaż i zakupy w 23% i 8%, co szósty dokument z pozycją zwolnioną; co piąty w euro (kwoty
        // w złotych to przeliczone kwoty w euro, VAT w złotych od przeliczonej podstawy).
        const bool waluta = i % 5 == 4;
        constexpr long long KURS = 43000;
        // One rate row holds its amounts in the document currency and in złoty; for złoty
        // documents both are the same.
        struct Wiersz {
            const char* kod;
            Stawka waluta, zlote;
        };
        // At most three rows occur: 23%, 8% and the exempt one.
        Wiersz wiersze[3];
        int ile = 0;
        auto dodaj = [&](const char* kod, long long netto, int procent) {
            const Stawka w = stawka(netto, procent);
            // In euro documents the złoty net is converted with the fixed rate and its VAT
            // recomputed from that base.
            wiersze[ile++] = {kod, w, waluta ? stawka(naZlote(netto, KURS), procent) : w};
        };
        dodaj("23", kwotaDokumentu(i, 0, 10000, 900000), 23);
        dodaj("8", kwotaDokumentu(i, 1, 100, 100000), 8);
        // The exempt row appears for i % 6 == 1.
        if (i % 6 == 1) dodaj("zw", kwotaDokumentu(i, 2, 100, 10000), 0);
        // Totals in złoty and in currency are summed row by row for the header.
        Stawka suma{}, sumaWaluty{};
        std::string stawki;
        for (int w = 0; w < ile; ++w) {
            const Wiersz& wiersz = wiersze[w];
            suma = {suma.netto + wiersz.zlote.netto, suma.vat + wiersz.zlote.vat, suma.brutto + wiersz.zlote.brutto};
            sumaWaluty = {sumaWaluty.netto + wiersz.waluta.netto, sumaWaluty.vat + wiersz.waluta.vat,
                          sumaWaluty.brutto + wiersz.waluta.brutto};
            // Each rate element carries złoty amounts; the currency amounts follow only in euro
            // documents.
            stawki += std::string("<STAWKA><KOD_VAT>") + wiersz.kod + "</KOD_VAT><NETTO>" +
                      kwotaDokladna(wiersz.zlote.netto) + "</NETTO><VAT>" + kwotaDokladna(wiersz.zlote.vat) + "</VAT>";
            if (waluta)
                stawki += "<NETTO_WALUTA>" + kwotaDokladna(wiersz.waluta.netto) + "</NETTO_WALUTA><VAT_WALUTA>" +
                          kwotaDokladna(wiersz.waluta.vat) + "</VAT_WALUTA>";
            stawki += "</STAWKA>\r\n";
        }
        // Co czwarty dokument rozliczony w całości.
        const bool zaplacony = i % 4 == 0;
        // The type is "FZ" for i % 3 == 0 and "FV" otherwise, while the number always begins with
        // "FV"; the contractor id i % 2000 always points into the block above.
        t += std::string("<DOKUMENT>\r\n<NAGLOWEK_DOKUMENTU>\r\n<TYP_DOKUMENTU>") + (i % 3 == 0 ? "FZ" : "FV") +
             "</TYP_DOKUMENTU>\r\n<NUMER>FV " + std::to_string(i) + "/03/2024</NUMER>\r\n<SYM_WAL>" +
             (waluta ? "EUR" : "PLN") + "</SYM_WAL>\r\n<KURS_WALUTY>" + (waluta ? "4.3000" : "1.0000") +
             "</KURS_WALUTY>\r\n<DATA_WYSTAWIENIA>81517</DATA_WYSTAWIENIA>\r\n<DATA_SPRZEDAZY>81516"
             "</DATA_SPRZEDAZY>\r\n<TERMIN_PLATNOSCI>81531</TERMIN_PLATNOSCI>\r\n<FORMA_PLATNOSCI>przelew"
             "</FORMA_PLATNOSCI>\r\n<ID_KONTRAHENTA>" + std::to_string(i % 2000) + "</ID_KONTRAHENTA>\r\n"
             "<CZY_FISKALNY>0</CZY_FISKALNY>\r\n<FAKTURA_DO_PARAGONU>" + (i % 7 == 0 ? "1" : "0") +
             "</FAKTURA_DO_PARAGONU>\r\n<NETTO_SPRZEDAZY>" + kwotaDokladna(suma.netto) +
             "</NETTO_SPRZEDAZY>\r\n<BRUTTO_SPRZEDAZY>" + kwotaDokladna(suma.brutto) + "</BRUTTO_SPRZEDAZY>\r\n";
        // Currency totals appear in the header only for euro documents.
        if (waluta)
            t += "<NETTO_SPRZEDAZY_WALUTA>" + kwotaDokladna(sumaWaluty.netto) + "</NETTO_SPRZEDAZY_WALUTA>\r\n"
                 "<BRUTTO_SPRZEDAZY_WALUTA>" + kwotaDokladna(sumaWaluty.brutto) + "</BRUTTO_SPRZEDAZY_WALUTA>\r\n";
        // The settlement amount is the złoty gross for every fourth document and zero otherwise;
        // its currency amount is nonzero only when the document is both paid and in euro.
        t += "<RODZAJ_TRANSAKCJI_HANDLOWEJ>GTU_01</RODZAJ_TRANSAKCJI_HANDLOWEJ>\r\n"
             "<PODLEGA_PP>1</PODLEGA_PP>\r\n</NAGLOWEK_DOKUMENTU>\r\n<ROZLICZENIA><ROZLICZENIE><KWOTA>" +
             kwotaDokladna(zaplacony ? suma.brutto : 0) + "</KWOTA><KWOTA_W>" +
             kwotaDokladna(zaplacony && waluta ? sumaWaluty.brutto : 0) + "</KWOTA_W></ROZLICZENIE></ROZLICZENIA>\r\n"
             "<VAT>\r\n" + stawki + "</VAT>\r\n</DOKUMENT>\r\n";
    }
    return t + "</DOKUMENTY>\r\n</MAGIK_EKSPORT>\r\n";
}

// Splits the count into daily reports, receipts and invoices, writes receipts and invoices, and
// ends with an empty summary element.
std::string wygenerujPetroRetail(int dokumenty) {
    // Dokumentów = raporty + paragony z NIP + faktury (po połowie reszty). Raport powstaje z paragonów swojego
    // dnia, więc raportów jest najwyżej tyle, co paragonów.
    const int raportow = std::min(RAPORTOW, dokumenty / 3);
    // With fewer than three documents there are no reports, so receipts are set to zero; this also
    // keeps the report modulo below from dividing by zero.
    const int paragonow = raportow ? (dokumenty - raportow) / 2 : 0;
    const int faktur = dokumenty - raportow - paragonow;
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<PetroRetail>\r\n<VatRates>"
        "<VatRate><IdVATRate>1</IdVATRate><Symbol>23%</Symbol></VatRate>"
        "<VatRate><IdVATRate>2</IdVATRate><Symbol>8%</Symbol></VatRate>"
        "<VatRate><IdVATRate>3</IdVATRate><Symbol>Zw.</Symbol></VatRate></VatRates>\r\n<Receipts>\r\n";
    // Each receipt points to report i % raportow; since receipts are at least as many as reports,
    // every report id receives a receipt.
    for (int i = 0; i < paragonow; ++i) {
        // Paliwo w 23% i sklep w 8%, razem do 450 zł brutto (paragon z NIP-em nabywcy zamiast faktury).
        const Stawka s23 = stawka(kwotaDokumentu(i, 0, 800, 24000), 23);
        const Stawka s8 = stawka(kwotaDokumentu(i, 1, 100, 5000), 8);
        // Every tenth receipt gets type 2, the rest type 1.
        tekst += "<Receipt>\r\n<IdReceiptType>" + std::string(i % 10 == 9 ? "2" : "1") +
                 "</IdReceiptType>\r\n<IdDailyReport>" + std::to_string(i % raportow) +
                 "</IdDailyReport>\r\n<FullNumber>PAR/" + std::to_string(i) +
                 "</FullNumber>\r\n<FiscalizationDate>2024-04-" + std::to_string(10 + i % 20) +
                 "T10:00:00</FiscalizationDate>\r\n<IsFiscal>1</IsFiscal>\r\n"
                 "<ContractorName>Stacja A&amp;B " + std::to_string(i % 500) +
                 " Sp\xF3\xB3ka z ograniczon\xB9 odpowiedzialno\x9C" "ci\xB9</ContractorName>\r\n"
                 "<ContractorStreetAddress>ul. Kwiatowa " + std::to_string(1 + i % 90) +
                 "</ContractorStreetAddress>\r\n<ContractorPostalInfoAddress>00-950 Warszawa"
                 "</ContractorPostalInfoAddress>\r\n<ContractorTaxId>PL 526-025-02-74</ContractorTaxId>\r\n"
                 "<IdInvoice></IdInvoice>\r\n<ReceiptTaxSummaries>\r\n<ReceiptTaxSummary><IdVATRate>1</IdVATRate>"
                 "<SaleGrossAmount>" + kwotaDokladna(s23.brutto) + "</SaleGrossAmount><SaleVatAmount>" +
                 kwotaDokladna(s23.vat) + "</SaleVatAmount></ReceiptTaxSummary>\r\n<ReceiptTaxSummary><IdVATRate>2"
                 "</IdVATRate><SaleGrossAmount>" + kwotaDokladna(s8.brutto) + "</SaleGrossAmount><SaleVatAmount>" +
                 kwotaDokladna(s8.vat) + "</SaleVatAmount></ReceiptTaxSummary>\r\n</ReceiptTaxSummaries>\r\n"
                 "<ReceiptItems>\r\n<ReceiptItem><JPK_GTU>GTU_02</JPK_GTU><IdVatRate>1</IdVatRate></ReceiptItem>\r\n"
                 "<ReceiptItem><JPK_GTU></JPK_GTU><IdVatRate>2</IdVatRate></ReceiptItem>\r\n</ReceiptItems>\r\n"
                 "</Receipt>\r\n";
    }
    tekst += "</Receipts>\r\n<Invoices>\r\n";
    for (int i = 0; i < faktur; ++i) {
        // Faktury w 23%, co trzecia także z towarem w 8%; faktura do paragonów jest zapłacona na stacji.
        const bool doParagonow = i % 2;
        const Stawka s23 = stawka(kwotaDokumentu(i, 0, 1000, 90000), 23);
        const Stawka s8 = stawka(i % 3 == 1 ? kwotaDokumentu(i, 1, 100, 20000) : 0, 8);
        std::string podsumowania = "<InvoiceTaxSummary><IdVATRate>1</IdVATRate><GrossAmount>" +
                                   kwotaDokladna(s23.brutto) + "</GrossAmount><VatAmount>" + kwotaDokladna(s23.vat) +
                                   "</VatAmount><NetAmount>" + kwotaDokladna(s23.netto) +
                                   "</NetAmount></InvoiceTaxSummary>\r\n";
        std::string pozycje =
            "<InvoiceItem><JPK_GTU>GTU_07</JPK_GTU><VatRateSymbol>23%</VatRateSymbol></InvoiceItem>\r\n";
        // The 8% summary and item are added only when that rate has a net, i.e. for i % 3 == 1.
        if (s8.netto) {
            podsumowania += "<InvoiceTaxSummary><IdVATRate>2</IdVATRate><GrossAmount>" + kwotaDokladna(s8.brutto) +
                            "</GrossAmount><VatAmount>" + kwotaDokladna(s8.vat) + "</VatAmount><NetAmount>" +
                            kwotaDokladna(s8.netto) + "</NetAmount></InvoiceTaxSummary>\r\n";
            pozycje += "<InvoiceItem><JPK_GTU></JPK_GTU><VatRateSymbol>8%</VatRateSymbol></InvoiceItem>\r\n";
        }
        // Every twentieth invoice, at i % 20 == 19, names a corrected invoice; the paid amount is
        // the gross of both rates for linked invoices and zero otherwise.
        tekst += "<Invoice>\r\n<FullNumber>FV/" + std::to_string(i) + "/2024</FullNumber>\r\n<IdCorrectionInvoice>" +
                 std::string(i % 20 == 19 ? "FV/1/2024" : "") + "</IdCorrectionInvoice>\r\n<ReceiptsNumber>" +
                 std::string(doParagonow ? "PAR/1" : "") + "</ReceiptsNumber>\r\n<IssueDate>2024-04-10</IssueDate>\r\n"
                 "<DateOfSaleEnds>2024-04-10</DateOfSaleEnds>\r\n<DateCreated>2024-04-11T07:00:00</DateCreated>\r\n"
                 "<PaymentTerm>2024-04-24</PaymentTerm>\r\n<ContractorName>Firma Handlowa &quot;Omega " +
                 std::to_string(i % 700) + "&quot; S.A.</ContractorName>\r\n<ContractorStreetAddress>Al. 3 Maja " +
                 std::to_string(1 + i % 50) + "</ContractorStreetAddress>\r\n<ContractorPostalInfoAddress>31-042 "
                 "Krak\xF3w</ContractorPostalInfoAddress>\r\n<ContractorTaxId>1234563218</ContractorTaxId>\r\n"
                 "<InvoiceTaxSummaries>\r\n" + podsumowania + "</InvoiceTaxSummaries>\r\n<InvoiceItems>\r\n" +
                 pozycje + "</InvoiceItems>\r\n<WasPaid>" +
                 kwotaDokladna(doParagonow ? s23.brutto + s8.brutto : 0) +
                 "</WasPaid>\r\n<PaymentTypes></PaymentTypes>\r\n"
                 "<IsJPKTP>0</IsJPKTP>\r\n<IsSplitPaymentInvoice>1</IsSplitPaymentInvoice>\r\n</Invoice>\r\n";
    }
    tekst += "</Invoices>\r\n<InvoiceTaxSummaries/>\r\n</PetroRetail>\r\n";
    return tekst;
}

// Writes 500 article rows, then a sales section and a purchase section; each document lists
// positions that refer to those articles, a payment and per-rate values.
std::string wygenerujRaks(int dokumenty) {
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<EXPORT ID=\"1\" PROGRAM=\"RAKS_R3\">\r\n"
        "<METADANE><OPIS>FAKTURY_SPRZEDAZY, FAKTURY_ZAKUPU, WIERSZ</OPIS></METADANE>\r\n<ARTYKULY>\r\n";
    // Every third article carries a goods code from 1 to 13; the rest leave it empty.
    for (int i = 0; i < 500; ++i)
        tekst += "<WIERSZ ID=\"" + std::to_string(i) + "\" NAZWA=\"Towar " + std::to_string(i) +
                 "\" OZNACZENIE_GTU_VAT=\"" + (i % 3 == 0 ? std::to_string(1 + i % 13) : std::string()) + "\"/>\r\n";
    tekst += "</ARTYKULY>\r\n";
    // The first quarter of indexes goes to purchases and the rest to sales, but sales are written
    // first. Example: 10 documents give purchases 0 and 1 and sales 2 to 9.
    const int zakupy = dokumenty / 4;
    for (int sekcja = 0; sekcja < 2; ++sekcja) {
        const bool zakup = sekcja == 1;
        tekst += zakup ? "<FAKTURY_ZAKUPU>\r\n" : "<FAKTURY_SPRZEDAZY>\r\n";
        const int od = zakup ? 0 : zakupy;
        const int doN = zakup ? zakupy : dokumenty;
        for (int i = od; i < doN; ++i) {
            const std::string n = std::to_string(i);
            // The suffix selects the supplier or buyer variant of every contractor attribute name.
            const std::string strona = zakup ? "DOSTAWCY" : "NABYWCY";
            // Dwie pozycje w 23% i jedna w 8%, co piąty dokument także ze sprzedażą zwolnioną (stawka 0 o id 6).
            const long long pierwsza = kwotaDokumentu(i, 0, 500, 45000), druga = kwotaDokumentu(i, 1, 500, 45000);
            // The two 23% positions are added before VAT, so rate VAT is rounded once on the sum.
            const Stawka s23 = stawka(pierwsza + druga, 23);
            const Stawka s8 = stawka(kwotaDokumentu(i, 2, 100, 10000), 8);
            const long long zw = i % 5 == 3 ? kwotaDokumentu(i, 3, 100, 5000) : 0;
            // Exempt amounts add to net and gross but not VAT.
            const Stawka suma{s23.netto + s8.netto + zw, s23.vat + s8.vat, s23.brutto + s8.brutto + zw};
            const std::string netto = kwotaDokladna(suma.netto), vat = kwotaDokladna(suma.vat);
            const std::string brutto = kwotaDokladna(suma.brutto);
            // Purchases add the supplier's invoice number and date, and the three amount
            // attributes use different names in each section.
            tekst += "<WIERSZ ID=\"" + n + "\" NAZWA_DOKUMENTU=\"" + (zakup ? "Faktura zakupu" : "Faktura VAT") +
                     "\" ZAFISKALIZOWANY=\"" + (i % 2 ? "True" : "False") + "\" NUMER_DOKUMENTU=\"FV/" + n +
                     "/2024\"" +
                     (zakup ? " NUMER_FAKTURY_DOSTAWCY=\"D/" + n + "\" DATA_WYSTAWIENIA_FV_DOSTAWCY=\"2024-03-01\""
                            : "") +
                     " DATA_WYSTAWIENIA=\"2024-03-05 10:11:12\" DATA_SPRZEDAZY=\"2024-03-04\""
                     " DATA_PLATNOSCI=\"2024-03-19\" SPOSOB_ZAPLATY=\"" + (i % 5 ? "P" : "G") +
                     "\" NAZWA_PELNA_" + strona + "=\"Apteka pod Lipami " + std::to_string(i % 500) +
                     " Spółka z ograniczoną odpowiedzialnością\" NAZWA_SKROCONA_" + strona + "=\"APTEKA " +
                     std::to_string(i % 500) + " SP. Z O.O.\" ULICA_" + strona + "=\"Kwiatowa\" NR_DOMU_" + strona +
                     "=\"" + std::to_string(1 + i % 90) + "\" NR_LOKALU_" + strona + "=\"2\" KOD_POCZTOWY_" +
                     strona + "=\"31-147\" MIEJSCOWOSC_" + strona + "=\"Kraków\" PANSTWO_" + strona +
                     "=\"Polska\" NIP_" + strona + "=\"7010002233\" PROCEDURY_VAT=\"MPP\" UWAGI=\"Dostawa &quot;" +
                     "ekspres&quot; ; zwykła\" " +
                     (zakup ? "WARTOSC_NETTO_ZAKUPU_PLN=\"" + netto + "\" KWOTA_VAT_ZAKUPU_PLN=\"" + vat +
                                  "\" WARTOSC_BRUTO_ZAKUPU_PLN=\"" + brutto + "\""
                            : "WARTOSC_NETTO_ZLOTOWKOWA=\"" + netto + "\" KWOTA_VAT_ZLOTOWKOWA=\"" + vat +
                                  "\" WARTOSC_BRUTTO_ZLOTOWKOWA=\"" + brutto + "\"") +
                     ">\r\n<POZYCJE>\r\n";
            // Positions pair a net with its rate; the fourth, exempt one is used only when
            // present.
            const std::pair<long long, const char*> pozycje[] = {
                {pierwsza, "23"}, {druga, "23"}, {s8.netto, "8"}, {zw, "0"}};
            for (int p = 0; p < (zw ? 4 : 3); ++p)
                tekst += "<WIERSZ ID=\"" + std::to_string(p) + "\" ID_ARTYKULU=\"" + std::to_string((i + p) % 500) +
                         "\" ILOSC=\"1\" CENA_NETTO=\"" + kwotaDokladna(pozycje[p].first) + "\" STAWKA_VAT=\"" +
                         pozycje[p].second + "\"/>\r\n";
            // Builds one per-rate row with its rate, a rate id and the three złoty amounts.
            auto wierszStawki = [](int id, const char* stawkaVat, const char* idStawki, const Stawka& s) {
                return "<WIERSZ ID=\"" + std::to_string(id) + "\" STAWKA_VAT=\"" + stawkaVat + "\" ID_STAWKI_VAT=\"" +
                       idStawki + "\" WARTOSC_NETTO_PLN=\"" + kwotaDokladna(s.netto) + "\" KWOTA_VAT_PLN=\"" +
                       kwotaDokladna(s.vat) + "\" WARTOSC_BRUTTO_PLN=\"" + kwotaDokladna(s.brutto) + "\"/>\r\n";
            };
            // A single payment of the whole gross is written before the per-rate rows; the exempt
            // row uses rate id 6.
            tekst += "</POZYCJE>\r\n<PLATNOSCI>\r\n<WIERSZ ID=\"1\" WARTOSC_PLN=\"" + brutto +
                     "\" TERMIN=\"2024-03-19\"/>\r\n</PLATNOSCI>\r\n<WARTOSCI_W_STAWKACH>\r\n" +
                     wierszStawki(1, "23", "1", s23) + wierszStawki(2, "8", "3", s8) +
                     (zw ? wierszStawki(3, "0", "6", {zw, 0, zw}) : std::string()) +
                     "</WARTOSCI_W_STAWKACH>\r\n</WIERSZ>\r\n";
        }
        tekst += zakup ? "</FAKTURY_ZAKUPU>\r\n" : "</FAKTURY_SPRZEDAZY>\r\n";
    }
    tekst += "</EXPORT>\r\n";
    return tekst;
}

// An XML list with LF line endings and texts in CDATA, one item per document.
std::string wygenerujSklepInternetowy(int dokumenty) {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<invoices>\n";
    for (int i = 0; i < dokumenty; ++i) {
        // Sprzedaż w 23%; co dziesiąta faktura to korekta z kwotami ujemnymi.
        const Stawka s = stawka((i % 10 == 0 ? -1 : 1) * kwotaDokumentu(i, 0, 1000, 900000), 23);
        // Even items carry a buyer tax number, odd ones leave it empty; gross is written in two
        // elements.
        t += "<item>\n<id>" + std::to_string(i) + "</id>\n<inv_number_string><![CDATA[FV/" + std::to_string(i) +
             "/03/2024]]></inv_number_string>\n<inv_date>2024-03-05</inv_date>\n<inv_sell_date>2024-03-04"
             "</inv_sell_date>\n<inv_bill_company><![CDATA[Przedsi\xC4\x99" "biorstwo \"Gda\xC5\x84sk\" " +
             std::to_string(i % 500) + " Sp\xC3\xB3\xC5\x82ka z o.o.]]></inv_bill_company>\n"
             "<inv_bill_code>80-001</inv_bill_code>\n<inv_bill_city>Gda\xC5\x84sk</inv_bill_city>\n"
             "<inv_bill_street>ul. D\xC5\x82uga " + std::to_string(1 + i % 90) + "/3</inv_bill_street>\n"
             "<inv_bill_vat>" + (i % 2 == 0 ? "5260250274" : "") + "</inv_bill_vat>\n<inv_price_net>" +
             kwotaDokladna(s.netto) + "</inv_price_net>\n<inv_tax>" + kwotaDokladna(s.vat) + "</inv_tax>\n<inv_price>" +
             kwotaDokladna(s.brutto) + "</inv_price>\n<invprice>" + kwotaDokladna(s.brutto) + "</invprice>\n</item>\n";
    }
    return t + "</invoices>\n";
}

// Writes a program info block, 500 contractor blocks and then one block per document with its
// payments, per-rate register entries and positions.
std::string wygenerujSymfoniaHandel(int dokumenty) {
    std::string tekst = "INFO{\r\n\tNazwa programu =Sage Symfonia 2.0 Handel\r\n\tKontrahent{\r\n\t\tid =0\r\n"
                        "\t\tnazwa =Nasza Firma Sp. z o.o.\r\n\t}\r\n}\r\n";
    for (int i = 0; i < 500; ++i)
        tekst += "Kontrahent{\r\n\tid =" + std::to_string(i) + "\r\n\tkod =K" + std::to_string(i) +
                 "\r\n\tnazwa =Hurtownia Farmaceutyczna \"Zdrowie " + std::to_string(i) +
                 "\" Spółka z ograniczoną odpowiedzialnością\r\n\tulica =Długa\r\n\tdom =5\r\n\tlokal =2\r\n"
                 "\tkodpocz =00-950\r\n\tmiejscowosc =Warszawa\r\n\tkrajKod =PL\r\n\tnip =526-025-09-95\r\n}\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        const std::string n = std::to_string(i);
        // Dwie pozycje w 23% i jedna w 8%; rejestr VAT sumuje je po stawkach.
        const long long pozycje[] = {kwotaDokumentu(i, 0, 500, 45000), kwotaDokumentu(i, 1, 500, 45000),
                                     kwotaDokumentu(i, 2, 100, 10000)};
        const int stawkiPozycji[] = {23, 23, 8};
        // Register VAT is rounded on the summed 23% net, while position VAT below is rounded per
        // position, so they can differ by a grosz. Example: positions of 150 and 150 grosze give
        // 35 + 35 = 70, but 300 gives 69.
        const Stawka s23 = stawka(pozycje[0] + pozycje[1], 23), s8 = stawka(pozycje[2], 8);
        // Every fourth document has only the contractor id, without the name and address fields.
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
        // The document kind matches the type chosen above: purchase for i % 3 == 0, sale
        // otherwise. The payment amount is the gross of both rates.
        tekst += "\tparagon =" + std::string(i % 2 ? "1" : "0") + "\r\n\trodzaj_dok =" +
                 (i % 3 == 0 ? "zakupu" : "sprzedaży") + "\r\n\tuwagi =Dostawa 'ekspres'; zwykła & szybka\r\n"
                 "\tJPK_V7 =MPP,GTU_12\r\n\twaluta =PLN\r\n\tkurs =1\r\n"
                 "\tHandel_RL{\r\n\t\tdata =2024-03-05\r\n\t\tkwota =" + kwotaDokladna(s23.brutto + s8.brutto) +
                 "\r\n\t}\r\n";
        // One register block per rate, first 23% then 8%.
        for (const auto& [nazwa, s] : {std::pair("23%", s23), std::pair("8%", s8)})
            tekst += std::string("\tRejestr{\r\n\t\tstawka =") + nazwa + "\r\n\t\tnetto =" + kwotaDokladna(s.netto) +
                     "\r\n\t\tvat =" + kwotaDokladna(s.vat) + "\r\n\t\tbrutto =" + kwotaDokladna(s.brutto) +
                     "\r\n\t}\r\n";
        for (int p = 0; p < 3; ++p)
            tekst += "\tPozycja dokumentu{\r\n\t\tkod =TOWAR" + std::to_string(p) + "\r\n\t\tstawkaVAT =" +
                     std::to_string(stawkiPozycji[p]) + "%\r\n\t\twartNetto =" + kwotaDokladna(pozycje[p]) +
                     "\r\n\t\twartVat =" + kwotaDokladna(vatOd(pozycje[p], stawkiPozycji[p])) +
                     "\r\n\t\twalnetto =0\r\n\t\twalbrutto =0\r\n\t}\r\n";
        tekst += "}\r\n";
    }
    return tekst;
}


// Writes 2000 contractor cards with ids 100 to 2099, then one document per index, whose contractor
// reference 100 + i % 2000 always names one of those cards.
std::string wygenerujKSAptekaXml(int dokumenty) {
    constexpr int KONTRAHENTOW = 2000;
    const std::string spolka = utf8("SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ");
    const std::string lodz = utf8("Łódź");
    const std::string gotowka = utf8("gotówka");
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<KS-FKW-XML xmlns=\"http://www.kamsoft.pl/ks/fkw\" wersja=\"1.0\">\r\n"
                    "<naglowek><system>KS-AOW</system><data-utworzenia>2024-04-30</data-utworzenia></naglowek>\r\n"
                    "<kartoteki>\r\n";
    for (int k = 0; k < KONTRAHENTOW; ++k) {
        const std::string id = std::to_string(100 + k);
        t += "<kartoteka id=\"" + id + "\">\r\n<nazwa1>" +
             (k % 3 == 0 ? "Hurtownia Farmaceutyczna &quot;Cefarm " + id + "&quot;" : "Apteka pod Lipami " + id) +
             "</nazwa1>\r\n<nazwa2>" + (k % 2 ? spolka : std::string()) + "</nazwa2>\r\n<adres>ul. Kwiatowa " +
             std::to_string(1 + k % 90) + (k % 4 ? " m. " + std::to_string(1 + k % 12) : std::string()) +
             "</adres>\r\n<kod-pocztowy>90-" + std::to_string(100 + k % 900) + "</kod-pocztowy>\r\n<miejscowosc>" +
             lodz + "</miejscowosc>\r\n<nip>526-025-" + std::to_string(10 + k % 90) + "-95</nip>\r\n<kraj>" +
             (k % 50 == 49 ? "Niemcy" : "") + "</kraj>\r\n</kartoteka>\r\n";
    }
    t += "</kartoteki>\r\n<dokumenty typ=\"rejestr\">\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        // 0-4 sprzedaż fiskalna, 5 niefiskalna, 6-7 zakup, 8 korekta sprzedaży, 9 raport kasy fiskalnej.
        const int rodzaj = i % 10;
        const bool zakup = rodzaj == 6 || rodzaj == 7;
        const bool korekta = rodzaj == 8;
        const bool raport = rodzaj == 9;
        const char* typ = zakup ? "FZ" : korekta ? "KFS" : raport ? "SBKF" : "FS";
        // Fiscal status is "P" for kinds 0 to 4, "N" for kind 5 and corrections, and is omitted
        // for purchases and reports.
        const char* status = rodzaj < 5 ? "P" : (rodzaj == 5 || korekta) ? "N" : nullptr;
        // Leki w 8%, reszta w 23%, co szósty dokument z 5%, co czwarty ze sprzedażą zwolnioną.
        const long long znak = korekta ? -1 : 1;
        const Stawka s23 = stawka(znak * kwotaDokumentu(i, 0, 1000, 90000), 23);
        const Stawka s8 = stawka(znak * kwotaDokumentu(i, 1, 500, 30000), 8);
        const Stawka s5 = stawka(i % 6 == 1 ? znak * kwotaDokumentu(i, 2, 100, 5000) : 0, 5);
        const long long zw = i % 4 == 0 ? znak * kwotaDokumentu(i, 3, 100, 1000) : 0;
        const long long netto = s23.netto + s8.netto + s5.netto + zw, vat = s23.vat + s8.vat + s5.vat;
        const std::string n = std::to_string(i + 1);
        // Issue days run from 1 to 28 and repeat every 28 documents.
        const std::string data = dataKwietnia(1 + i % 28);
        const std::string kontrahent = std::to_string(100 + i % KONTRAHENTOW);

        t += std::string("<dokument>\r\n<typ-dokumentu>") + typ + "</typ-dokumentu>\r\n";
        if (status) t += std::string("<status-fiskalny>") + status + "</status-fiskalny>\r\n";
        t += std::string("<nr-dokumentu>") + typ + "/" + n + "/04/2024</nr-dokumentu>\r\n<data-wystawienia>" + data +
             "</data-wystawienia>\r\n";
        // Reports carry no sale date, payment or contractor.
        if (!raport) {
            // The sale day is the previous day, wrapping: issue day 1 (i = 0) gets sale day 28.
            t += "<data-sprzedazy>" + dataKwietnia(1 + (i + 27) % 28) + "</data-sprzedazy>\r\n";
            if (zakup) t += "<data-otrzymania>" + data + " 10:15</data-otrzymania>\r\n";
            t += "<termin-platnosci><data>" + dataKwietnia(1 + (i + 14) % 28) + "</data></termin-platnosci>\r\n"
                 "<forma-platnosci><symbol>" + (i % 3 ? "P</symbol><nazwa>przelew" : "G</symbol><nazwa>" + gotowka) +
                 "</nazwa></forma-platnosci>\r\n";
            // Co siódma sprzedaż bez nabywcy: sprzedaż detaliczna.
            if (zakup) t += "<kontrahent>" + kontrahent + "</kontrahent>\r\n";
            else if (i % 7) t += "<nabywca>" + kontrahent + "</nabywca>\r\n";
        }
        // Corrections add the corrected number, built from the current index, and its date.
        if (korekta)
            t += "<nr-dokumentu-kor>FS/" + std::to_string(i) + "/04/2024</nr-dokumentu-kor>\r\n"
                 "<data-wystawienia-kor>" + dataKwietnia(1 + (i + 20) % 28) + "</data-wystawienia-kor>\r\n";
        t += std::string("<oznaczenia-jpk>") + (i % 5 == 0 ? "MPP,GTU_05" : "") + "</oznaczenia-jpk>\r\n<kwoty>\r\n";
        // Appends one amount element with its symbol and value in two-decimal form.
        auto dopiszKwote = [&t](const std::string& symbol, long long grosze) {
            t += "<kwota><symbol>" + symbol + "</symbol><wartosc>" + kwotaDokladna(grosze) + "</wartosc></kwota>\r\n";
        };
        // Kwoty stawki: netto i VAT, w sprzedaży (transakcji) także brutto.
        auto dopiszStawke = [&](const std::string& rodzaj, const char* symbolStawki, const Stawka& s) {
            const std::string koniec = "-" + rodzaj + "-" + symbolStawki;
            dopiszKwote("kwd-netto" + koniec, s.netto);
            dopiszKwote("kwd-vat" + koniec, s.vat);
            if (rodzaj == "transakcji") dopiszKwote("kwd-brutto" + koniec, s.brutto);
        };
        // Document totals come before the per-rate amounts; the exempt amount counts in net and
        // gross but not VAT.
        dopiszKwote("kwd-netto-transakcji", netto);
        dopiszKwote("kwd-vat-transakcji", vat);
        dopiszKwote("kwd-brutto-transakcji", netto + vat);
        dopiszStawke("transakcji", "23", s23);
        dopiszStawke("transakcji", "8", s8);
        if (s5.netto) dopiszStawke("transakcji", "5", s5);
        if (zw) dopiszStawke("transakcji", "zw", {zw, 0, zw});
        // Purchase value of goods sold is added for sales and corrections only.
        if (!zakup && !raport) {
            // Wartość zakupu sprzedanych towarów: 70% wartości sprzedaży w każdej stawce.
            const Stawka z23 = stawka(s23.netto * 7 / 10, 23), z8 = stawka(s8.netto * 7 / 10, 8);
            const Stawka z5 = stawka(s5.netto * 7 / 10, 5);
            const long long zakupZw = zw * 7 / 10;
            dopiszKwote("kwd-netto-zakupu", z23.netto + z8.netto + z5.netto + zakupZw);
            dopiszKwote("kwd-vat-zakupu", z23.vat + z8.vat + z5.vat);
            dopiszKwote("kwd-brutto-zakupu", z23.brutto + z8.brutto + z5.brutto + zakupZw);
            dopiszStawke("zakupu", "23", z23);
            dopiszStawke("zakupu", "8", z8);
            if (z5.netto) dopiszStawke("zakupu", "5", z5);
            if (zakupZw) dopiszStawke("zakupu", "zw", {zakupZw, 0, zakupZw});
        }
        // Every third document carries a payment of the full gross.
        if (i % 3 == 0) dopiszKwote("kwd-zaplata", netto + vat);
        t += "</kwoty>\r\n</dokument>\r\n";
    }
    return t + "</dokumenty>\r\n</KS-FKW-XML>\r\n";
}

// Builds dBase records through the test table helper and returns its serialized bytes; text values
// are passed through mazovia first.
std::string wygenerujKSAptekaDbf(int dokumenty) {
    testy::TabelaDbfTestowa tabela;
    tabela.rekordy.reserve(static_cast<std::size_t>(dokumenty));
    // The fourth name is empty; it is chosen for i % 4 == 3, the same documents that get no tax
    // number below.
    const std::string nazwy[] = {mazovia("Hurtownia Farmaceutyczna Sp. z o.o."),
                                 mazovia("Przedsiębiorstwo Usługowe ŁAŃCUT Spółka z ograniczoną"),
                                 mazovia("Apteka Pod Świerkami s.c."), std::string()};
    const std::string adres = mazovia("Długa ");
    const std::string miasto = mazovia(" 00-950 Warszawa"), gotowka = mazovia("gotówka");
    for (int i = 0; i < dokumenty; ++i) {
        // 0-5 sprzedaż (fiskalna i nie), 6-7 zakup, 8 korekta sprzedaży, 9 raport kasy fiskalnej.
        const int rodzaj = i % 10;
        const bool zakup = rodzaj == 6 || rodzaj == 7;
        const bool raport = rodzaj == 9;
        const char* typd = zakup ? "FZV" : rodzaj == 8 ? "KSV" : raport ? "SBK" : "FSV";
        // Leki w 8%, reszta w 23%, co szósty dokument z 5%, co czwarty ze sprzedażą zwolnioną.
        const long long znak = rodzaj == 8 ? -1 : 1;
        const Stawka s23 = stawka(znak * kwotaDokumentu(i, 0, 1000, 90000), 23);
        const Stawka s8 = stawka(znak * kwotaDokumentu(i, 1, 500, 30000), 8);
        const Stawka s5 = stawka(i % 6 == 1 ? znak * kwotaDokumentu(i, 2, 100, 5000) : 0, 5);
        const long long zw = i % 4 == 0 ? znak * kwotaDokumentu(i, 3, 100, 1000) : 0;
        const long long netto = s23.netto + s8.netto + s5.netto + zw, vat = s23.vat + s8.vat + s5.vat;
        const std::string dzien = std::to_string(10 + i % 19);
        testy::RekordTestowy r;
        // The fiscal flag alternates with the parity of the kind.
        r.wartosci = {{"TYPD", typd},
                      {"FISO", rodzaj % 2 ? "N" : "Z"},
                      {"NDOK", std::string(typd) + "/" + std::to_string(i + 1) + "/04"},
                      {"DTA2", "202404" + dzien},
                      {"DTA3", "202404" + dzien},
                      {"DTA4", "2024050" + std::to_string(1 + i % 9)},
                      {"FPLT", i % 3 ? "przelew" : gotowka},
                      {"P11", kwotaDokladna(netto + vat)},
                      {"P12", kwotaDokladna(netto)},
                      {"P13", kwotaDokladna(vat)},
                      {"P51", kwotaDokladna(s23.netto)},
                      {"P61", kwotaDokladna(s23.vat)},
                      {"P52", kwotaDokladna(s8.netto)},
                      {"P62", kwotaDokladna(s8.vat)}};
        // 5% fields appear only when that rate has a net; the exempt net has no VAT field.
        if (s5.netto) {
            r.wartosci["P53"] = kwotaDokladna(s5.netto);
            r.wartosci["P63"] = kwotaDokladna(s5.vat);
        }
        if (zw) r.wartosci["P55"] = kwotaDokladna(zw);
        // Reports carry no contractor fields.
        if (!raport) {
            // Kontrahent powtarza się co 700 dokumentów; co czwarta nazwa pusta (sprzedaż detaliczna).
            r.wartosci["NZWK"] = nazwy[i % 4] + (nazwy[i % 4].empty() ? "" : " " + std::to_string(i % 700));
            r.wartosci["ADRK"] = adres + std::to_string(1 + i % 90) + "/" + std::to_string(1 + i % 12) + miasto;
            r.wartosci["NIPK"] = i % 4 == 3 ? "" : "526025" + std::to_string(1000 + i % 700);
        }
        // Corrections name a corrected number built from the current index.
        if (rodzaj == 8) r.wartosci["NDKR"] = "FSV/" + std::to_string(i) + "/04";
        // Purchases repeat the document totals in a second group of fields.
        if (zakup) {
            r.wartosci["P24"] = kwotaDokladna(netto + vat);
            r.wartosci["P25"] = kwotaDokladna(netto);
            r.wartosci["P26"] = kwotaDokladna(vat);
        }
        tabela.rekordy.push_back(std::move(r));
    }
    return tabela.bajty();
}

// Builds each entry with the wpis lambda and writes all sales entries (i % 4 != 3) in one section
// and all purchases in a second, each section opened with the same three version fields.
std::string wygenerujOptima(int dokumenty) {
    const std::string sprzedazy = utf8("Rejestr sprzedaży"), rejestrSprzedazy = utf8("SPRZEDAŻ");
    const std::string spolka = utf8("Spółka z ograniczoną odpowiedzialnością");
    const std::string dluga = utf8("Długa"), krakow = utf8("Kraków"), gotowka = utf8("gotówka");
    const std::string przychod = utf8("przychód"), rozchod = utf8("rozchód");
    auto wpis = [&](int i, bool zakup) {
        const std::string element = zakup ? "REJESTR_ZAKUPU_VAT" : "REJESTR_SPRZEDAZY_VAT";
        // Foreign entries fall on i % 10 == 4, and those indexes are never of the form 4k + 3, so
        // purchases are never foreign.
        const bool walutowy = i % 10 == 4;
        // Corrections fall on i % 20 == 11, and every such index has i % 4 == 3, so only purchase
        // entries are corrections.
        const bool korekta = i % 20 == 11;
        const std::string numer = std::string(zakup ? "FZ/" : "FS/") + std::to_string(i + 1) + "/2024";
        const std::string data = dataKwietnia(1 + i % 28);
        const int k = i % 900;
        // Krajowe w 23% i 8% (co czwarty dokument także zwolniona), walutowe w 0%; korekta z kwotami ujemnymi.
        const long long znak = korekta ? -1 : 1;
        const Stawka s23 = stawka(znak * kwotaDokumentu(i, 0, 1000, 90000), 23);
        const Stawka s8 = stawka(znak * kwotaDokumentu(i, 1, 500, 30000), 8);
        const long long zw = i % 4 == 0 ? znak * kwotaDokumentu(i, 2, 100, 1000) : 0;
        // The rate is given as 432.15 złoty for 100 units, the same ratio as 43215 ten-thousandths
        // per unit used in pln.
        const std::string kurs = walutowy ? "432.15" : "1", zaIle = walutowy ? "100" : "1";
        // Converts a currency amount to złoty grosze for foreign entries and passes other amounts
        // unchanged.
        auto pln = [walutowy](long long grosze) { return walutowy ? naZlote(grosze, 43215) : grosze; };
        std::string t = "    <" + element + ">\r\n      <ID_ZRODLA>" + std::to_string(1000000 + i) +
                        "</ID_ZRODLA>\r\n      <MODUL>Rejestr Vat</MODUL>\r\n      <TYP>" +
                        (zakup ? std::string("Rejestr zakupu") : sprzedazy) + "</TYP>\r\n      <REJESTR>" +
                        (zakup ? std::string("ZAKUP") : rejestrSprzedazy) + "</REJESTR>\r\n      <DATA_WYSTAWIENIA>" +
                        data + "</DATA_WYSTAWIENIA>\r\n";
        t += zakup ? "      <DATA_ZAKUPU>" + data + "</DATA_ZAKUPU>\r\n      <DATA_WPLYWU>" + data +
                         "</DATA_WPLYWU>\r\n"
                   : "      <DATA_SPRZEDAZY>" + data + "</DATA_SPRZEDAZY>\r\n";
        t += "      <TERMIN>" + dataKwietnia(1 + (i + 14) % 28) + "</TERMIN>\r\n      <NUMER>" + numer +
             "</NUMER>\r\n      <KOREKTA>" + (korekta ? "Tak" : "Nie") + "</KOREKTA>\r\n";
        // The corrected number keeps the first three characters of the entry's own number and puts
        // the index in place of the ordinal.
        if (korekta)
            t += "      <KOREKTA_NUMER>" + numer.substr(0, 3) + std::to_string(i) + "/2024</KOREKTA_NUMER>\r\n";
        // Only sales with odd index are fiscal; the name is in CDATA with a raw ampersand when k %
        // 3 == 0 and escaped otherwise.
        t += std::string("      <FISKALNA>") + (!zakup && i % 2 ? "Tak" : "Nie") + "</FISKALNA>\r\n      <MPP>" +
             (i % 5 == 0 ? "Tak" : "Nie") + "</MPP>\r\n      <IDENTYFIKATOR_KSIEGOWY>" + numer +
             "</IDENTYFIKATOR_KSIEGOWY>\r\n      <PODMIOT>KONTR" + std::to_string(k) + "</PODMIOT>\r\n      <NAZWA1>" +
             (k % 3 ? "Hurtownia &quot;Zdrowie&quot; " + std::to_string(k) : "<![CDATA[Apteka Lipowa & Syn " +
                                                                               std::to_string(k) + "]]>") +
             "</NAZWA1>\r\n      <NAZWA2>" + (k % 2 ? spolka : std::string()) +
             "</NAZWA2>\r\n      <NAZWA3></NAZWA3>\r\n      <KRAJ>" + (walutowy ? "Niemcy" : "Polska") +
             "</KRAJ>\r\n      <ULICA>" + dluga + "</ULICA>\r\n      <NR_DOMU>" + std::to_string(1 + k % 90) +
             "</NR_DOMU>\r\n      <NR_LOKALU>" + (k % 4 ? std::to_string(1 + k % 12) : std::string()) +
             "</NR_LOKALU>\r\n      <MIASTO>" + krakow + "</MIASTO>\r\n      <KOD_POCZTOWY>30-" +
             std::to_string(100 + k) + "</KOD_POCZTOWY>\r\n      <POCZTA></POCZTA>\r\n      <NIP_KRAJ>" +
             (walutowy ? "DE" : "PL") + "</NIP_KRAJ>\r\n      <NIP>" +
             (walutowy ? "123456789" : "526025" + std::to_string(1000 + k)) + "</NIP>\r\n      <FORMA_PLATNOSCI>" +
             (i % 3 ? std::string("przelew") : gotowka) + "</FORMA_PLATNOSCI>\r\n      <WALUTA>" +
             (walutowy ? "EUR" : "PLN") + "</WALUTA>\r\n      <NOTOWANIE_WALUTY_ILE>" + kurs +
             "</NOTOWANIE_WALUTY_ILE>\r\n      <NOTOWANIE_WALUTY_ZA_ILE>" + zaIle +
             "</NOTOWANIE_WALUTY_ZA_ILE>\r\n      <POZYCJE>\r\n";
        auto pozycja = [&t, &pln](const char* stawka, const char* status, long long netto, long long vat) {
            t += std::string("        <POZYCJA>\r\n          <STAWKA_VAT>") + stawka +
                 "</STAWKA_VAT>\r\n          <STATUS_VAT>" + status + "</STATUS_VAT>\r\n          <NETTO>" +
                 kwotaDokladna(netto) + "</NETTO>\r\n          <VAT>" + kwotaDokladna(vat) +
                 "</VAT>\r\n          <NETTO_SYS>" + kwotaDokladna(pln(netto)) + "</NETTO_SYS>\r\n          <VAT_SYS>" +
                 kwotaDokladna(pln(vat)) + "</VAT_SYS>\r\n        </POZYCJA>\r\n";
        };
        // A foreign entry has one 0% position holding both nets; domestic entries list 23%, 8%
        // and, when present, the exempt position.
        if (walutowy) {
            pozycja("0.00", "opodatkowana", s23.netto + s8.netto, 0);
        } else {
            pozycja("23.00", "opodatkowana", s23.netto, s23.vat);
            pozycja("8.00", "opodatkowana", s8.netto, s8.vat);
            if (zw) pozycja("0.00", "zwolniona", zw, 0);
        }
        t += "      </POZYCJE>\r\n";
        if (i % 5 == 0)
            t += "      <KODY_JPK>\r\n        <KOD_JPK><KOD>GTU_12</KOD></KOD_JPK>\r\n      </KODY_JPK>\r\n";
        // Płatność na kwotę brutto bez znaku; zwrot z korekty idzie w drugą stronę.
        const long long brutto = walutowy ? s23.netto + s8.netto : s23.brutto + s8.brutto + zw;
        const long long doZaplaty = brutto < 0 ? -brutto : brutto;
        // The direction flips for corrections: an ordinary purchase is outgoing, a corrective
        // purchase incoming, and sales are incoming.
        const bool rozchodem = zakup != korekta;
        t += "      <PLATNOSCI>\r\n        <PLATNOSC>\r\n          <KIERUNEK>" + (rozchodem ? rozchod : przychod) +
             "</KIERUNEK>\r\n          <KWOTA_PLAT>" + kwotaDokladna(doZaplaty) + "</KWOTA_PLAT>\r\n          "
             "<KWOTA_PLN_PLAT>" + kwotaDokladna(pln(doZaplaty)) + "</KWOTA_PLN_PLAT>\r\n        </PLATNOSC>\r\n"
             "      </PLATNOSCI>\r\n    </" + element + ">\r\n";
        return t;
    };
    const std::string poczatekRejestrow = "    <WERSJA>2.00</WERSJA>\r\n    <BAZA_ZRD_ID>KSIEG</BAZA_ZRD_ID>\r\n"
                                          "    <BAZA_DOC_ID>KSIEG</BAZA_DOC_ID>\r\n";
    std::string t = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                    "<ROOT xmlns=\"http://www.comarch.pl/cdn/optima/offline\">\r\n  <REJESTRY_SPRZEDAZY_VAT>\r\n" +
                    poczatekRejestrow;
    // Co czwarty dokument to zakup.
    for (int i = 0; i < dokumenty; ++i)
        if (i % 4 != 3) t += wpis(i, false);
    t += "  </REJESTRY_SPRZEDAZY_VAT>\r\n  <REJESTRY_ZAKUPU_VAT>\r\n" + poczatekRejestrow;
    for (int i = 3; i < dokumenty; i += 4) t += wpis(i, true);
    return t + "  </REJESTRY_ZAKUPU_VAT>\r\n</ROOT>\r\n";
}

// Writes a header, a sales section with its control, then a purchase section with its control,
// choosing rows from the index as the other register generator does.
std::string wygenerujJpkVat(int dokumenty) {
    const std::string krakow = utf8("Kraków"), lekow = utf8("Hurtownia Leków &quot;Zdrowie&quot; Sp. z o.o.");
    const std::string dluga = utf8("Długa");
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<JPK xmlns=\"http://jpk.mf.gov.pl/wzor/2017/11/13/1113/\" "
                    "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/\">\r\n"
                    "  <Naglowek>\r\n    <KodFormularza kodSystemowy=\"JPK_VAT (3)\" wersjaSchemy=\"1-1\">JPK_VAT"
                    "</KodFormularza>\r\n    <WariantFormularza>3</WariantFormularza>\r\n    <CelZlozenia>0"
                    "</CelZlozenia>\r\n    <DataWytworzeniaJPK>2024-05-10T12:00:00</DataWytworzeniaJPK>\r\n"
                    "    <DataOd>2024-04-01</DataOd>\r\n    <DataDo>2024-04-30</DataDo>\r\n  </Naglowek>\r\n"
                    "  <Podmiot1>\r\n    <etd:NIP>5260250995</etd:NIP>\r\n"
                    "    <etd:PelnaNazwa>Firma</etd:PelnaNazwa>\r\n  </Podmiot1>\r\n";
    int lp = 0;
    long long nalezny = 0;
    // Co czwarty dokument to zakup; wiersze zakupu po wierszach sprzedaży, jak w pliku.
    for (int i = 0; i < dokumenty; ++i) {
        if (i % 4 == 3) continue;
        const int k = i % 700;
        // Sprzedaż w 23% i 8%, co szósta także zwolniona.
        const Stawka s23 = stawka(kwotaDokumentu(i, 0, 1000, 90000), 23);
        const Stawka s8 = stawka(kwotaDokumentu(i, 1, 500, 30000), 8);
        // Due tax includes only 23% and 8%; the exempt amount added below is not taxed.
        nalezny += s23.vat + s8.vat;
        t += "  <SprzedazWiersz>\r\n    <LpSprzedazy>" + std::to_string(++lp) +
             "</LpSprzedazy>\r\n    <NrKontrahenta>" +
             (i % 5 == 0 ? std::string("brak") : "526025" + std::to_string(1000 + k)) +
             "</NrKontrahenta>\r\n    <NazwaKontrahenta>" +
             (k % 2 ? "Apteka &amp; Drogeria " + std::to_string(k) + " sp. z o.o."
                    : "Kowalski Jan " + std::to_string(k)) +
             "</NazwaKontrahenta>\r\n    <AdresKontrahenta>" + dluga + " " + std::to_string(1 + k % 90) +
             "/2, 30-001 " + krakow + "</AdresKontrahenta>\r\n    <DowodSprzedazy>FV/" + std::to_string(i + 1) +
             "/04/2024</DowodSprzedazy>\r\n    <DataWystawienia>" + dataKwietnia(1 + i % 28) +
             "</DataWystawienia>\r\n    <DataSprzedazy>" + dataKwietnia(1 + (i + 27) % 28) + "</DataSprzedazy>\r\n";
        // Every sixth sales row also carries an exempt amount.
        if (i % 6 == 0) t += "    <K_10>" + kwotaDokladna(kwotaDokumentu(i, 2, 100, 1000)) + "</K_10>\r\n";
        t += "    <K_17>" + kwotaDokladna(s8.netto) + "</K_17>\r\n    <K_18>" + kwotaDokladna(s8.vat) +
             "</K_18>\r\n    <K_19>" + kwotaDokladna(s23.netto) + "</K_19>\r\n    <K_20>" + kwotaDokladna(s23.vat) +
             "</K_20>\r\n  </SprzedazWiersz>\r\n";
    }
    t += "  <SprzedazCtrl>\r\n    <LiczbaWierszySprzedazy>" + std::to_string(lp) +
         "</LiczbaWierszySprzedazy>\r\n    <PodatekNalezny>" + kwotaDokladna(nalezny) +
         "</PodatekNalezny>\r\n  </SprzedazCtrl>\r\n";
    // Purchase ordinals restart at 1 for their own section.
    lp = 0;
    long long naliczony = 0;
    for (int i = 3; i < dokumenty; i += 4) {
        // Zakupy w 23%, co drugi w 8%.
        const Stawka s = stawka(kwotaDokumentu(i, 0, 1000, 90000), i % 8 == 7 ? 8 : 23);
        naliczony += s.vat;
        t += "  <ZakupWiersz>\r\n    <LpZakupu>" + std::to_string(++lp) + "</LpZakupu>\r\n    <NrDostawcy>" +
             "777000" + std::to_string(1000 + i % 300) + "</NrDostawcy>\r\n    <NazwaDostawcy>" + lekow + " " +
             std::to_string(i % 300) + "</NazwaDostawcy>\r\n    <AdresDostawcy>Lekowa 3, 00-001 Warszawa"
             "</AdresDostawcy>\r\n    <DowodZakupu>FZ/" + std::to_string(i + 1) + "/2024</DowodZakupu>\r\n"
             "    <DataZakupu>" + dataKwietnia(1 + i % 28) + "</DataZakupu>\r\n    <DataWplywu>" +
             dataKwietnia(1 + (i + 2) % 28) + "</DataWplywu>\r\n    <K_45>" + kwotaDokladna(s.netto) +
             "</K_45>\r\n    <K_46>" + kwotaDokladna(s.vat) + "</K_46>\r\n  </ZakupWiersz>\r\n";
    }
    t += "  <ZakupCtrl>\r\n    <LiczbaWierszyZakupow>" + std::to_string(lp) +
         "</LiczbaWierszyZakupow>\r\n    <PodatekNaliczony>" + kwotaDokladna(naliczony) +
         "</PodatekNaliczony>\r\n  </ZakupCtrl>\r\n</JPK>\r\n";
    return t;
}

// Writes an INI-like file with one numbered section per document; key names and some values
// contain non-ASCII text taken directly from the source.
std::string wygenerujMalaKsiegowosc(int dokumenty) {
    std::string t = "[Nagłówek]\r\nWERSJA=1\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        // 0-4 faktura do paragonu, 5-6 faktura, 7-8 zakup, 9 korekta faktury.
        const int rodzaj = i % 10;
        const bool zakup = rodzaj == 7 || rodzaj == 8;
        const bool korekta = rodzaj == 9;
        const int k = i % 800;
        const long long znak = korekta ? -1 : 1;
        const Stawka s23 = stawka(znak * kwotaDokumentu(i, 0, 1000, 90000), 23);
        const Stawka s8 = stawka(znak * kwotaDokumentu(i, 1, 500, 30000), 8);
        const long long zw = i % 4 == 0 ? znak * kwotaDokumentu(i, 2, 100, 1000) : 0;
        const long long netto = s23.netto + s8.netto + zw, vat = s23.vat + s8.vat;
        const std::string dzien = std::to_string(10 + i % 19);
        // Every section is marked as an invoice; purchases use a different type and symbol, and
        // the fiscal receipt flag is set for kinds 0 to 4.
        t += "[Dokument " + std::to_string(i + 1) + "]\r\nFAKTURA=tak\r\nTYP=" + (zakup ? "PZ" : "FA") +
             "\r\nSYMBOL DOKUMENTU=" + (zakup ? "PZ" : "FA") + "\r\nKOREKTA=" + (korekta ? "tak" : "nie") +
             "\r\nPARAGON FISKALNY=" + (rodzaj < 5 ? "tak" : "nie") + "\r\nNUMER FAKTURY=" + (zakup ? "FZ " : "FV ") +
             std::to_string(i + 1) + "/04/2024\r\nDATA FAKTURY=" + dzien + ".04.2024\r\nDATA DOSTAWY=" +
             (i % 3 ? "2024-04-" + dzien : std::string()) + "\r\nTERMIN ZAPŁATY=" + dzien +
             "-05-2024\r\nFORMA ZAPŁATY=" +
             (i % 3 ? "przelew" : "gotówka") + "\r\nKONTRAHENT-NAZWA PELNA=" +
             (k % 2 ? "Firma \"Żuraw\" " + std::to_string(k) + " Sp. z o.o."
                    : "Przedsiębiorstwo Handlowe O'Neil & Syn " + std::to_string(k) + " SPÓŁKA AKCYJNA") +
             "\r\nKONTRAHENT-ULICA=" + (k % 5 ? "Długa " : "3 Maja ") + std::to_string(1 + k % 90) +
             "\r\nKONTRAHENT-KOD POCZTOWY=00-" + std::to_string(100 + k) +
             "\r\nKONTRAHENT-MIEJSCOWOSC=Łódź\r\nKONTRAHENT-KRAJ=Polska\r\nKONTRAHENT-NIP=" +
             (k % 7 ? "521-301-" + std::to_string(10 + k % 90) + "-28" : std::string()) + "\r\nNETTO-23=" +
             kwotaDokladna(s23.netto, ',') + "\r\nVAT-23=" + kwotaDokladna(s23.vat, ',') + "\r\nNETTO-08=" +
             kwotaDokladna(s8.netto, ',') + "\r\nVAT-08=" + kwotaDokladna(s8.vat, ',') + "\r\n";
        // The exempt net key appears only when there is an exempt amount.
        if (zw) t += "NETTO ZWOLNIONE=" + kwotaDokladna(zw, ',') + "\r\n";
        // The paid amount is the gross for every third document and the bare "0" otherwise.
        t += "NETTO=" + kwotaDokladna(netto, ',') + "\r\nVAT=" + kwotaDokladna(vat, ',') + "\r\nBRUTTO=" +
             kwotaDokladna(netto + vat, ',') + "\r\nZAPŁACONO=" + (i % 3 ? "0" : kwotaDokladna(netto + vat, ',')) +
             "\r\nGTU-05=" + (i % 6 == 0 ? "tak" : "nie") + "\r\nMPP=" + (i % 5 == 0 ? "TAK" : "nie") + "\r\n";
    }
    return t;
}

// Writes a header, one invoice element per document with a control of their count and gross sum,
// then row elements for sales invoices only with their own count and net sum.
std::string wygenerujJpkFa(int dokumenty) {
    const std::string dluga = utf8("Długa"), krakow = utf8("Kraków");
    const std::string spolka = utf8("Spółka z ograniczoną odpowiedzialnością"), towar = utf8("Środek opatrunkowy");
    const std::string firma = "Apteka &quot;Pod Or" + utf8("ł") + "em&quot; Sp. z o.o.";
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<tns:JPK xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/\" "
                    "xmlns:tns=\"http://jpk.mf.gov.pl/wzor/2019/09/27/09271/\">\r\n  <tns:Naglowek>\r\n"
                    "    <tns:KodFormularza kodSystemowy=\"JPK_FA (3)\" wersjaSchemy=\"1-0\">JPK_FA"
                    "</tns:KodFormularza>\r\n    <tns:WariantFormularza>3</tns:WariantFormularza>\r\n"
                    "    <tns:CelZlozenia>1</tns:CelZlozenia>\r\n"
                    "    <tns:DataWytworzeniaJPK>2024-05-02T09:00:00</tns:DataWytworzeniaJPK>\r\n"
                    "    <tns:DataOd>2024-04-01</tns:DataOd>\r\n    <tns:DataDo>2024-04-30</tns:DataDo>\r\n"
                    "    <tns:KodUrzedu>1471</tns:KodUrzedu>\r\n  </tns:Naglowek>\r\n  <tns:Podmiot1>\r\n"
                    "    <tns:IdentyfikatorPodmiotu>\r\n      <etd:NIP>5260250995</etd:NIP>\r\n"
                    "      <etd:PelnaNazwa>" + firma +
                    "</etd:PelnaNazwa>\r\n    </tns:IdentyfikatorPodmiotu>\r\n  </tns:Podmiot1>\r\n";
    long long wartosc = 0;
    for (int i = 0; i < dokumenty; ++i) {
        // Co czwarta faktura to zakup (NIP podmiotu po stronie nabywcy), co dwudziesta to korekta.
        const bool zakup = i % 4 == 3;
        const bool korekta = i % 20 == 9;
        const int k = i % 700;
        const long long znak = korekta ? -1 : 1;
        // VAT is computed directly with vatOd and signed with the net, so corrections have
        // negative VAT.
        const long long netto23 = znak * kwotaDokumentu(i, 0, 1000, 90000), vat23 = vatOd(netto23, 23);
        const long long netto8 = znak * kwotaDokumentu(i, 1, 500, 30000), vat8 = vatOd(netto8, 8);
        const long long np = i % 6 == 0 ? znak * kwotaDokumentu(i, 2, 100, 1000) : 0;
        // Gross includes the not-taxable amount, which has no VAT.
        const long long brutto = netto23 + vat23 + netto8 + vat8 + np;
        wartosc += brutto;
        const std::string kontrahent = (k % 2 ? "Hurtownia &amp; Dystrybucja " + std::to_string(k) + " " + spolka
                                              : "Kowalski Jan " + std::to_string(k));
        const std::string adresKontrahenta = dluga + " " + std::to_string(1 + k % 90) + ", 30-" +
                                             std::to_string(100 + k) + " " + krakow;
        // Sales with i % 5 == 0 give "brak" as the buyer tax number; purchases always get a
        // number.
        const std::string nipKontrahenta =
            i % 5 == 0 && !zakup ? "brak" : "777-000-" + std::to_string(10 + k % 90) + "-22";
        // Purchases swap the seller and buyer roles: the entity name and address go to the seller
        // fields and the contractor to the buyer.
        t += "  <tns:Faktura typ=\"G\">\r\n    <tns:KodWaluty>PLN</tns:KodWaluty>\r\n    <tns:P_1>" +
             dataKwietnia(1 + i % 28) + "</tns:P_1>\r\n    <tns:P_2A>" + (zakup ? "FZ/" : "FS/") +
             std::to_string(i + 1) +
             "/2024</tns:P_2A>\r\n    <tns:P_3A>" + (zakup ? firma : kontrahent) + "</tns:P_3A>\r\n    <tns:P_3B>" +
             (zakup ? "Kwiatowa 5, 00-950 Warszawa" : adresKontrahenta) + "</tns:P_3B>\r\n    <tns:P_3C>" +
             (zakup ? kontrahent : firma) + "</tns:P_3C>\r\n    <tns:P_3D>" +
             (zakup ? adresKontrahenta : "Kwiatowa 5, 00-950 Warszawa") + "</tns:P_3D>\r\n";
        // The buyer country prefix appears only on sales.
        if (!zakup) t += "    <tns:P_4A>PL</tns:P_4A>\r\n";
        t += "    <tns:P_4B>" + (zakup ? nipKontrahenta : std::string("5260250995")) + "</tns:P_4B>\r\n    <tns:P_5B>" +
             (zakup ? std::string("526-025-09-95") : nipKontrahenta) + "</tns:P_5B>\r\n    <tns:P_6>" +
             dataKwietnia(1 + (i + 27) % 28) + "</tns:P_6>\r\n    <tns:P_13_1>" + kwotaDokladna(netto23) +
             "</tns:P_13_1>\r\n    <tns:P_14_1>" + kwotaDokladna(vat23) + "</tns:P_14_1>\r\n    <tns:P_13_2>" +
             kwotaDokladna(netto8) + "</tns:P_13_2>\r\n    <tns:P_14_2>" + kwotaDokladna(vat8) + "</tns:P_14_2>\r\n";
        if (np) t += "    <tns:P_13_5>" + kwotaDokladna(np) + "</tns:P_13_5>\r\n";
        t += "    <tns:P_15>" + kwotaDokladna(brutto) + "</tns:P_15>\r\n    <tns:P_16>false</tns:P_16>\r\n"
             "    <tns:P_18>false</tns:P_18>\r\n    <tns:RodzajFaktury>" + (korekta ? "KOREKTA" : "VAT") +
             "</tns:RodzajFaktury>\r\n";
        if (korekta)
            t += "    <tns:PrzyczynaKorekty>Zwrot towaru</tns:PrzyczynaKorekty>\r\n    <tns:NrFaKorygowanej>FS/" +
                 std::to_string(i) + "/2024</tns:NrFaKorygowanej>\r\n";
        t += "  </tns:Faktura>\r\n";
    }
    // The invoice count equals the whole document count, because purchases are listed as invoices
    // too.
    t += "  <tns:FakturaCtrl>\r\n    <tns:LiczbaFaktur>" + std::to_string(dokumenty) +
         "</tns:LiczbaFaktur>\r\n    <tns:WartoscFaktur>" + kwotaDokladna(wartosc) +
         "</tns:WartoscFaktur>\r\n  </tns:FakturaCtrl>\r\n";
    // Wiersze faktur sprzedaży po fakturach, jak w pliku: wiersz na stawkę, wartość netto wiersza ze znakiem
    // faktury.
    long long wierszy = 0, wartoscWierszy = 0;
    for (int i = 0; i < dokumenty; ++i) {
        // Rows are written for sales invoices only.
        if (i % 4 == 3) continue;
        const long long znak = i % 20 == 9 ? -1 : 1;
        // Up to three rows per invoice, signed like the invoice; the not-taxable row is zero
        // except when i % 6 == 0.
        const std::pair<long long, const char*> wiersze[] = {
            {znak * kwotaDokumentu(i, 0, 1000, 90000), "23"},
            {znak * kwotaDokumentu(i, 1, 500, 30000), "8"},
            {i % 6 == 0 ? znak * kwotaDokumentu(i, 2, 100, 1000) : 0, "np"}};
        for (const auto& [netto, stawkaWiersza] : wiersze) {
            // Zero rows are skipped; the 23% and 8% nets start at 1000 and 500 grosze, so only the
            // third row can be skipped.
            if (!netto) continue;
            ++wierszy;
            wartoscWierszy += netto;
            t += "  <tns:FakturaWiersz typ=\"G\">\r\n    <tns:P_2B>FS/" + std::to_string(i + 1) + "/2024</tns:P_2B>\r\n"
                 "    <tns:P_7>" + towar +
                 "</tns:P_7>\r\n    <tns:P_8A>szt.</tns:P_8A>\r\n    <tns:P_8B>1</tns:P_8B>\r\n"
                 "    <tns:P_11>" + kwotaDokladna(netto) + "</tns:P_11>\r\n    <tns:P_12>" + stawkaWiersza +
                 "</tns:P_12>\r\n  </tns:FakturaWiersz>\r\n";
        }
    }
    // The row control counts only rows written and sums their signed nets.
    t += "  <tns:FakturaWierszCtrl>\r\n    <tns:LiczbaWierszyFaktur>" + std::to_string(wierszy) +
         "</tns:LiczbaWierszyFaktur>\r\n    <tns:WartoscWierszyFaktur>" + kwotaDokladna(wartoscWierszy) +
         "</tns:WartoscWierszyFaktur>\r\n  </tns:FakturaWierszCtrl>\r\n";
    return t + "</tns:JPK>\r\n";
}

// A comma-separated file with a byte order mark and header row, one row per ride.
std::string wygenerujFreeNow(int dokumenty) {
    // Day 1 takes the first name in the table and the names repeat every seven days.
    static const char* const dni[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const std::string dluga = utf8("Długa"), gdansk = utf8("Gdańsk");
    const std::string nazwisko = utf8("Zielińska");
    std::string t = "\xEF\xBB\xBFInvoice Number,Issue Date,First Name,Last Name,Passenger Company Name,"
                    "Passenger Address,Net Amount,Tax Amount,Gross Amount\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        const int dzien = 1 + i % 28;
        const int k = i % 600;
        // Co piąty przejazd rozliczony stawką 23%, reszta 8%.
        const Stawka s = stawka(kwotaDokumentu(i, 0, 1000, 20000), i % 5 == 4 ? 23 : 8);
        // The day is zero-padded; hours run from 10 to 21 and minutes from 10 to 59.
        t += "FN-" + std::to_string(100000 + i) + "," + dni[(dzien - 1) % 7] + " " + (dzien < 10 ? "0" : "") +
             std::to_string(dzien) + "-Apr-2024 " + std::to_string(10 + i % 12) + ":" + std::to_string(10 + i % 50) +
             (i % 2 ? ",Jan,Kowalski," : ",Anna," + nazwisko + ",");
        // Odd rows carry a quoted company name, even ones leave that field empty.
        if (i % 2) t += "\"ACME Transport SP. Z O.O. 52603" + std::to_string(10000 + k) + "\"";
        // Every ninth row gives an unquoted placeholder address; the others quote the address
        // because it contains a comma.
        t += i % 9 == 8 ? ",Adres: nie podano,"
                        : ",\"" + dluga + " " + std::to_string(1 + k % 90) + "/12, 80-" + std::to_string(100 + k) +
                              " " + gdansk + "\",";
        t += kwotaDokladna(s.netto) + "," + kwotaDokladna(s.vat) + "," + kwotaDokladna(s.brutto) + "\r\n";
    }
    return t;
}

namespace {

// Kolejność kodów formatów; I01 w obu odmianach.
constexpr OpisRejestru opisyRejestrow[] = {
    {"ksapteka", "I01", "KS-Apteka XML", ".xml", wygenerujKSAptekaXml},
    {"ksapteka_dbf", "I01", "KS-Apteka dBase", ".dbf", wygenerujKSAptekaDbf},
    {"epp", "I02", "EDI++", ".epp", wygenerujEpp},
    {"wapro_mag", "I03", "WAPRO Mag", ".xml", wygenerujWaproMag},
    {"symfonia", "I04", "Symfonia Handel", ".txt", wygenerujSymfoniaHandel},
    {"optima", "I05", "Optima", ".xml", wygenerujOptima},
    {"raks", "I06", "RaksSQL", ".xml", wygenerujRaks},
    {"unifirma", "I07", "Unifirma", ".xml", wygenerujUnifirma},
    {"sklep", "I08", "sklep internetowy", ".xml", wygenerujSklepInternetowy},
    {"jpk_vat", "I09", "JPK_VAT", ".xml", wygenerujJpkVat},
    {"mk", "I10", "Mała Księgowość", ".ini", wygenerujMalaKsiegowosc},
    {"petroretail", "I11", "PetroRetail", ".xml", wygenerujPetroRetail},
    {"jpk", "I12", "JPK_V7M", ".xml", wygenerujJpkV7},
    {"jpk_fa", "I13", "JPK_FA", ".xml", wygenerujJpkFa},
    {"verto", "I14", "Verto", ".xml", wygenerujVerto},
    {"uber", "I15", "Uber", ".csv", wygenerujUber},
    {"bolt", "I16", "Bolt", ".csv", wygenerujBolt},
    {"transsped", "I17", "Transsped", ".csv", wygenerujTranssped},
    {"freenow", "I18", "FreeNow", ".csv", wygenerujFreeNow},
    {"redcart", "I19", "RedCart", ".csv", wygenerujRedCart},
};
// Build-time check, through kazdyFormatWTabeli over the format code field and FORMATY_WEJSCIOWE,
// that fails compilation when the table does not cover the input formats as its message states.
static_assert(kazdyFormatWTabeli(opisyRejestrow, &OpisRejestru::kodFormatu, FORMATY_WEJSCIOWE),
              "rejestry do pomiarów: generator każdego formatu wejściowego rejestru formatów");

}  // namespace

// Exposes the whole table in its listed order.
std::span<const OpisRejestru> rejestry() { return opisyRejestrow; }

// Linear search matching either the short code or the input format code. The first match wins, so
// "I01" returns the XML entry listed before the dBase one; an unknown code returns nullptr.
const OpisRejestru* rejestrDlaKodu(std::string_view kod) {
    for (const OpisRejestru& opis : opisyRejestrow)
        if (opis.kod == kod || opis.kodFormatu == kod) return &opis;
    return nullptr;
}

}  // namespace pomiary
