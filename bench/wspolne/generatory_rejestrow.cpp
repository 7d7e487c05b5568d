#include "bench/wspolne/generatory_rejestrow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/cp1250.h"
#include "readers/transsped/czytnik_transsped_csv.h"
#include "tests/readers/ksapteka/tabela_dbf_testowa.h"

namespace {

std::string komorka(const std::string& tekst) { return "<CELL Align=\"Left\" Width=\"40\">" + tekst + "</CELL>"; }

std::string kwota(int grosze) { return std::to_string(grosze / 100) + "." + std::to_string(10 + grosze % 90); }

std::string podsumowanie(const char* kod, int netto) {
    return std::string("<tns:vatSummary><tns:code>") + kod + "</tns:code><tns:netValue>" + kwota(netto) +
           "</tns:netValue><tns:vatValue>" + kwota(netto * 23 / 100) + "</tns:vatValue><tns:grossValue>" +
           kwota(netto * 123 / 100) + "</tns:grossValue></tns:vatSummary>";
}

std::string sprzedazVerto(int i, bool walutowa, bool korekta) {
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

std::string zakupVerto(int i, bool walutowa) {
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

constexpr int RAPORTOW = 100;

// Kwota z groszy z dwiema cyframi po separatorze, także ujemna.
std::string kwotaDokladna(long long grosze, char separator = '.') {
    std::string t = grosze < 0 ? "-" : "";
    const long long bez = grosze < 0 ? -grosze : grosze;
    t += std::to_string(bez / 100);
    t += separator;
    t += static_cast<char>('0' + bez % 100 / 10);
    t += static_cast<char>('0' + bez % 10);
    return t;
}

// Teksty pisane w źródle (Windows-1250 w programie) dla formatów w UTF-8.
std::string utf8(const char* tekst) { return platforma::cp1250NaUtf8(tekst); }

// Polskie litery tekstu w Windows-1250 zamienione na bajty strony Mazovia (tabela dBase KS-Apteki).
std::string mazovia(const char* tekst) {
    static const std::pair<char, char> litery[] = {
        {'\xB9', '\x86'}, {'\xE6', '\x8D'}, {'\xEA', '\x91'}, {'\xB3', '\x92'}, {'\xF1', '\xA4'}, {'\xF3', '\xA2'},
        {'\x9C', '\x9E'}, {'\x9F', '\xA6'}, {'\xBF', '\xA7'}, {'\xA3', '\x9C'}, {'\x8C', '\x98'}, {'\xAF', '\xA1'},
        {'\xCA', '\x90'}, {'\xD3', '\xA3'}, {'\xA5', '\x8F'}, {'\xD1', '\xA5'}, {'\xC6', '\x95'}, {'\x8F', '\xA0'},
    };
    std::string t = tekst;
    for (char& z : t)
        for (const auto& [cp1250, bajt] : litery)
            if (z == cp1250) {
                z = bajt;
                break;
            }
    return t;
}

// Data kwietnia 2024 (1 kwietnia to poniedziałek) w zapisie RRRR-MM-DD.
std::string dataKwietnia(int dzien) {
    return std::string("2024-04-") + static_cast<char>('0' + dzien / 10) + static_cast<char>('0' + dzien % 10);
}

}  // namespace

namespace pomiary {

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
    for (int i = 0; i < dokumenty; ++i) {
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

std::string wygenerujEpp(int dokumenty) {
    std::string tekst = "[INFO]\r\n\"1.11\",0,1250,\"Subiekt GT\"\r\n\r\n";
    std::string mpp, jpk;
    for (int i = 0; i < dokumenty; ++i) {
        const std::string numer = std::to_string(i + 1) + "/2024";
        tekst += "[NAGLOWEK]\r\n\"FS\",1,0,1,\"" + numer + "\",\"\",\"" + numer +
                 "\",\"\",\"\",\"\",\"\",\"KONTR" + std::to_string(i % 500) +
                 "\",\"Kontrahent Sp. z o.o.\",\"Kontrahent, Spółka z o.o.\",\"Kraków\",\"30-001\",\"ul. Długa 5/3\","
                 "\"6750000000\",\"\",\"\",\"Kraków\",20240105000000,20240105000000,20240105000000,\"\",1,0,"
                 "150.0000,27.0000,177.0000,0,0,0,\"przelew\",20240119000000,0.0000,0,0,,,,,,,,,\"PLN\",1.0000,,,,"
                 ",,,0,,0.0000,,0.0000,\"Polska\",\"\",\"\",\"\"\r\n\r\n[ZAWARTOSC]\r\n"
                 "\"23\",23.0000,100.0000,23.0000,123.0000\r\n\"8\",8.0000,50.0000,4.0000,54.0000\r\n\r\n";
        mpp += "\"FS " + numer + "\",1\r\n";
        jpk += "\"FS " + numer + "\",1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n";
    }
    tekst += "[NAGLOWEK]\r\n\"WYMAGALNOSCMPP\"\r\n\r\n[ZAWARTOSC]\r\n" + mpp + "\r\n";
    tekst += "[NAGLOWEK]\r\n\"DOKUMENTYZNACZNIKIJPKVAT\"\r\n\r\n[ZAWARTOSC]\r\n" + jpk + "\r\n";
    return tekst;
}

std::string wygenerujBolt(int dokumenty) {
    std::string tekst =
        "\xEF\xBB\xBFNumer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;"
        "NIP odbiorcy;Cena netto;VAT;Cena brutto;Metoda p\xC5\x82" "atno\xC5\x9B" "ci\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        const int netto = 1000 + i % 9000;
        tekst += "FV/2024/" + std::to_string(i) + ";15.04.2024 10:" + std::to_string(10 + i % 50) +
                 ";15.04.2024;Jan Nowak;Nowak Transport;";
        tekst += (i % 3 == 0) ? std::string("Przedsi\xC4\x99" "biorstwo ") + std::to_string(i % 500) +
                                    " Sp\xC3\xB3\xC5\x82ka z ograniczon\xC4\x85 odpowiedzialno\xC5\x9B" "ci\xC4\x85"
                              : std::string();
        tekst += ";D\xC5\x82uga " + std::to_string(1 + i % 90) + "/2 00-950 Warszawa;PL 521-301-72-28;";
        tekst += std::to_string(netto / 100) + "," + std::to_string(10 + netto % 90) + ";" +
                 std::to_string(netto * 8 / 10000) + ",00;" + std::to_string(netto * 108 / 10000) + ",00;Karta\r\n";
    }
    return tekst;
}

std::string wygenerujTranssped(int dokumenty) {
    std::string tekst;
    for (int k = 0; k < CzytnikTransspedCsv::LICZBA_KOLUMN; ++k) {
        if (!tekst.empty()) tekst += ';';
        tekst += CzytnikTransspedCsv::nazwaKolumny(static_cast<CzytnikTransspedCsv::Kolumna>(k));
    }
    tekst += "\r\n";
    for (int i = 0; i < dokumenty; ++i) {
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

std::string wygenerujUber(int dokumenty) {
    std::string tekst =
        "\xEF\xBB\xBFinvoice_number,issue_date,trip_date,firstname,lastname,biz_name,c_nip,address1,address2,"
        "postal_code,city,country,net_value,vat_rate,vat_value,gross_value\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        tekst += "UBR-" + std::to_string(i) + ",2024-03-22 14:22:10,2024-03-22,";
        tekst += i % 4 == 0 ? "\xD0\xAD\xD0\xB4\xD1\x83\xD0\xB0\xD1\x80\xD0\xB4,"
                              "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2,,"
                            : "Jan,Kowalski,Biuro Podr\xC3\xB3\xC5\xBCy " + std::to_string(i % 300) + " Sp. z o.o.,";
        tekst += "PL 526-025-02-74,ul. Marsza\xC5\x82kowska " + std::to_string(1 + i % 90) +
                 "/2,,00-950,Warszawa,POL,18.52," + (i % 2 ? "8" : "0.08") + ",1.48,20.00\r\n";
    }
    return tekst;
}

std::string wygenerujRedCart(int dokumenty) {
    const int wiersze = 2 * dokumenty;  // dwa wiersze na fakturę
    std::string tekst =
        "\xEF\xBB\xBFNumer  faktury;Numer  zam\xC3\xB3wienia;Data  zam\xC3\xB3wienia;Imi\xC4\x99  kupuj\xC4\x85" "cego;"
        "Nazwisko  kupuj\xC4\x85" "cego;Ulica  kupuj\xC4\x85" "cego;Numer  domu  kupuj\xC4\x85" "cego;"
        "Miasto  kupuj\xC4\x85" "cego;Kraj;P\xC5\x82" "atno\xC5\x9B\xC4\x87;Waluta;Nazwa  produktu;"
        "Cena  netto  produktu;Suma  netto;Suma  brutto\r\n";
    for (int i = 0; i < wiersze; ++i) {
        const std::string numer = "FV/" + std::to_string(wiersze - i / 2);
        tekst += numer + ";Z-" + std::to_string(i / 2) + ";2024-03-22 10:15:00;Jan;Kowalski " +
                 std::to_string(i % 1000) +
                 ";ul. D\xC5\x82uga;5;Krak\xC3\xB3w;Polska;Przelew;PLN;\"Ksi\xC4\x85\xC5\xBCka; tom " +
                 std::to_string(i % 7) + "\";100,00;100,00;" + (i % 2 ? "123,00" : "108,00") + "\r\n";
    }
    return tekst;
}

std::string wygenerujUnifirma(int dokumenty) {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<REPORT>\r\n<TITLE Align=\"Center\" Height=\"20\">"
                    "Rejestr sprzeda\xC5\xBCy VAT</TITLE>\r\n<LINES Height=\"400\">\r\n<LINE Height=\"14\">";
    for (const char* n : {"Lp.", "Nr dokumentu", "Data wystawienia", "Termin p\xC5\x82" "atno\xC5\x9B" "ci",
                          "Data p\xC5\x82" "atno\xC5\x9B" "ci", "Kontrahent", "NIP", "Adres", "Netto PLN", "VAT PLN",
                          "Brutto PLN", "Typ p\xC5\x82" "atno\xC5\x9B" "ci"})
        t += komorka(n);
    t += "</LINE>\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        const std::string netto = std::to_string(100 + i % 9000) + "," + std::to_string(10 + i % 90);
        t += "<LINE Height=\"12\">" + komorka(std::to_string(i + 1)) + komorka("FV " + std::to_string(i) + "/03/2024") +
             komorka("05.03.2024") + komorka("19.03.2024") + komorka("12.03.2024") +
             komorka(i % 2 == 0 ? "&#321;&#117;&#107;&#97;&#115;&#122;&#32;&#379;&#97;&#107;&#59;"
                                : "Hurtownia &quot;Zdrowie&quot; Sp\xC3\xB3\xC5\x82ka z o.o.") +
             komorka("PL 526-025-02-74") + komorka("00-950 Warszawa, ul. D\xC5\x82uga " + std::to_string(1 + i % 90) +
                                                   "/12") +
             komorka(netto) + komorka("23,00") + komorka("1 230,50") + komorka(i % 3 == 0 ? "G" : "przelew") +
             "</LINE>\r\n";
    }
    return t + "</LINES>\r\n</REPORT>\r\n";
}

std::string wygenerujVerto(int dokumenty) {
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

std::string wygenerujWaproMag(int dokumenty) {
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

std::string wygenerujPetroRetail(int dokumenty) {
    // Dokumentów = raporty + paragony z NIP + faktury (po połowie reszty).
    const int raportow = std::min(RAPORTOW, dokumenty);
    const int paragonow = (dokumenty - raportow) / 2;
    const int faktur = dokumenty - raportow - paragonow;
    std::string tekst =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<PetroRetail>\r\n<VatRates>"
        "<VatRate><IdVATRate>1</IdVATRate><Symbol>23%</Symbol></VatRate>"
        "<VatRate><IdVATRate>2</IdVATRate><Symbol>8%</Symbol></VatRate>"
        "<VatRate><IdVATRate>3</IdVATRate><Symbol>Zw.</Symbol></VatRate></VatRates>\r\n<Receipts>\r\n";
    for (int i = 0; i < paragonow; ++i) {
        const int brutto = 1000 + i % 30000;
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

std::string wygenerujRaks(int dokumenty) {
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

std::string wygenerujSklepInternetowy(int dokumenty) {
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<invoices>\n";
    for (int i = 0; i < dokumenty; ++i) {
        const std::string netto = std::to_string(100 + i % 9000) + "." + std::to_string(10 + i % 90);
        t += "<item>\n<id>" + std::to_string(i) + "</id>\n<inv_number_string><![CDATA[FV/" + std::to_string(i) +
             "/03/2024]]></inv_number_string>\n<inv_date>2024-03-05</inv_date>\n<inv_sell_date>2024-03-04"
             "</inv_sell_date>\n<inv_bill_company><![CDATA[Przedsi\xC4\x99" "biorstwo \"Gda\xC5\x84sk\" " +
             std::to_string(i % 500) + " Sp\xC3\xB3\xC5\x82ka z o.o.]]></inv_bill_company>\n"
             "<inv_bill_code>80-001</inv_bill_code>\n<inv_bill_city>Gda\xC5\x84sk</inv_bill_city>\n"
             "<inv_bill_street>ul. D\xC5\x82uga " + std::to_string(1 + i % 90) + "/3</inv_bill_street>\n"
             "<inv_bill_vat>" + (i % 2 == 0 ? "5260250274" : "") + "</inv_bill_vat>\n<inv_price_net>" + netto +
             "</inv_price_net>\n<inv_tax>23.00</inv_tax>\n<inv_price>" + netto + "</inv_price>\n<invprice>" +
             (i % 10 == 0 ? "-" : "") + netto + "</invprice>\n</item>\n";
    }
    return t + "</invoices>\n";
}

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
                 "\tRejestr{\r\n\t\tstawka =23%\r\n\t\tnetto =" + netto +
                 "\r\n\t\tvat =23.00\r\n\t\tbrutto =123.00\r\n\t}\r\n"
                 "\tRejestr{\r\n\t\tstawka =8%\r\n\t\tnetto =10.00\r\n\t\tvat =0.80\r\n\t\tbrutto =10.80\r\n\t}\r\n";
        for (int p = 0; p < 3; ++p)
            tekst += "\tPozycja dokumentu{\r\n\t\tkod =TOWAR" + std::to_string(p) + "\r\n\t\tstawkaVAT =23%\r\n"
                     "\t\twartNetto =" + netto +
                     "\r\n\t\twartVat =23.00\r\n\t\twalnetto =0\r\n\t\twalbrutto =0\r\n\t}\r\n";
        tekst += "}\r\n";
    }
    return tekst;
}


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
        const char* status = rodzaj < 5 ? "P" : (rodzaj == 5 || korekta) ? "N" : nullptr;
        const long long znak = korekta ? -1 : 1;
        const long long netto23 = znak * (1000 + i % 90000), vat23 = netto23 * 23 / 100;
        const long long netto8 = znak * (500 + i % 3000), vat8 = netto8 * 8 / 100;
        const long long zw = i % 4 == 0 ? znak * 250 : 0;
        const long long netto = netto23 + netto8 + zw, vat = vat23 + vat8;
        const std::string n = std::to_string(i + 1);
        const std::string data = dataKwietnia(1 + i % 28);
        const std::string kontrahent = std::to_string(100 + i % KONTRAHENTOW);

        t += std::string("<dokument>\r\n<typ-dokumentu>") + typ + "</typ-dokumentu>\r\n";
        if (status) t += std::string("<status-fiskalny>") + status + "</status-fiskalny>\r\n";
        t += std::string("<nr-dokumentu>") + typ + "/" + n + "/04/2024</nr-dokumentu>\r\n<data-wystawienia>" + data +
             "</data-wystawienia>\r\n";
        if (!raport) {
            t += "<data-sprzedazy>" + dataKwietnia(1 + (i + 27) % 28) + "</data-sprzedazy>\r\n";
            if (zakup) t += "<data-otrzymania>" + data + " 10:15</data-otrzymania>\r\n";
            t += "<termin-platnosci><data>" + dataKwietnia(1 + (i + 14) % 28) + "</data></termin-platnosci>\r\n"
                 "<forma-platnosci><symbol>" + (i % 3 ? "P</symbol><nazwa>przelew" : "G</symbol><nazwa>" + gotowka) +
                 "</nazwa></forma-platnosci>\r\n";
            // Co siódma sprzedaż bez nabywcy: sprzedaż detaliczna.
            if (zakup) t += "<kontrahent>" + kontrahent + "</kontrahent>\r\n";
            else if (i % 7) t += "<nabywca>" + kontrahent + "</nabywca>\r\n";
        }
        if (korekta)
            t += "<nr-dokumentu-kor>FS/" + std::to_string(i) + "/04/2024</nr-dokumentu-kor>\r\n"
                 "<data-wystawienia-kor>" + dataKwietnia(1 + (i + 20) % 28) + "</data-wystawienia-kor>\r\n";
        t += std::string("<oznaczenia-jpk>") + (i % 5 == 0 ? "MPP,GTU_05" : "") + "</oznaczenia-jpk>\r\n<kwoty>\r\n";
        auto dopiszKwote = [&t](const char* symbol, long long grosze) {
            t += std::string("<kwota><symbol>") + symbol + "</symbol><wartosc>" + kwotaDokladna(grosze) +
                 "</wartosc></kwota>\r\n";
        };
        dopiszKwote("kwd-netto-transakcji", netto);
        dopiszKwote("kwd-vat-transakcji", vat);
        dopiszKwote("kwd-brutto-transakcji", netto + vat);
        dopiszKwote("kwd-netto-transakcji-23", netto23);
        dopiszKwote("kwd-vat-transakcji-23", vat23);
        dopiszKwote("kwd-brutto-transakcji-23", netto23 + vat23);
        dopiszKwote("kwd-netto-transakcji-8", netto8);
        dopiszKwote("kwd-vat-transakcji-8", vat8);
        dopiszKwote("kwd-brutto-transakcji-8", netto8 + vat8);
        if (zw) dopiszKwote("kwd-netto-transakcji-zw", zw);
        if (!zakup && !raport) {
            dopiszKwote("kwd-netto-zakupu", netto * 7 / 10);
            dopiszKwote("kwd-netto-zakupu-23", netto23 * 7 / 10);
            dopiszKwote("kwd-vat-zakupu-23", vat23 * 7 / 10);
        }
        if (i % 3 == 0) dopiszKwote("kwd-zaplata", netto + vat);
        t += "</kwoty>\r\n</dokument>\r\n";
    }
    return t + "</dokumenty>\r\n</KS-FKW-XML>\r\n";
}

std::string wygenerujKSAptekaDbf(int dokumenty) {
    testy::TabelaDbfTestowa tabela;
    tabela.rekordy.reserve(static_cast<std::size_t>(dokumenty));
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
        const long long znak = rodzaj == 8 ? -1 : 1;
        const long long netto23 = znak * (1000 + i % 90000), vat23 = netto23 * 23 / 100;
        const long long netto8 = znak * (500 + i % 3000), vat8 = netto8 * 8 / 100;
        const long long zw = i % 4 == 0 ? znak * 250 : 0;
        const long long netto = netto23 + netto8 + zw, vat = vat23 + vat8;
        const std::string dzien = std::to_string(10 + i % 19);
        testy::RekordTestowy r;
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
                      {"P51", kwotaDokladna(netto23)},
                      {"P61", kwotaDokladna(vat23)},
                      {"P52", kwotaDokladna(netto8)},
                      {"P62", kwotaDokladna(vat8)}};
        if (zw) r.wartosci["P55"] = kwotaDokladna(zw);
        if (!raport) {
            // Kontrahent powtarza się co 700 dokumentów; co czwarta nazwa pusta (sprzedaż detaliczna).
            r.wartosci["NZWK"] = nazwy[i % 4] + (nazwy[i % 4].empty() ? "" : " " + std::to_string(i % 700));
            r.wartosci["ADRK"] = adres + std::to_string(1 + i % 90) + "/" + std::to_string(1 + i % 12) + miasto;
            r.wartosci["NIPK"] = i % 4 == 3 ? "" : "526025" + std::to_string(1000 + i % 700);
        }
        if (rodzaj == 8) r.wartosci["NDKR"] = "FSV/" + std::to_string(i) + "/04";
        if (zakup) {
            r.wartosci["P24"] = kwotaDokladna(netto + vat);
            r.wartosci["P25"] = kwotaDokladna(netto);
            r.wartosci["P26"] = kwotaDokladna(vat);
        }
        tabela.rekordy.push_back(std::move(r));
    }
    return tabela.bajty();
}

std::string wygenerujOptima(int dokumenty) {
    const std::string sprzedazy = utf8("Rejestr sprzedaży"), rejestrSprzedazy = utf8("SPRZEDAŻ");
    const std::string spolka = utf8("Spółka z ograniczoną odpowiedzialnością");
    const std::string dluga = utf8("Długa"), krakow = utf8("Kraków"), gotowka = utf8("gotówka");
    const std::string przychod = utf8("przychód"), rozchod = utf8("rozchód");
    auto wpis = [&](int i, bool zakup) {
        const std::string element = zakup ? "REJESTR_ZAKUPU_VAT" : "REJESTR_SPRZEDAZY_VAT";
        const bool walutowy = i % 10 == 4;
        const bool korekta = i % 20 == 11;
        const std::string numer = std::string(zakup ? "FZ/" : "FS/") + std::to_string(i + 1) + "/2024";
        const std::string data = dataKwietnia(1 + i % 28);
        const int k = i % 900;
        const long long netto23 = 1000 + i % 90000, vat23 = netto23 * 23 / 100;
        const long long netto8 = 500 + i % 3000, vat8 = netto8 * 8 / 100;
        const std::string kurs = walutowy ? "432.15" : "1", zaIle = walutowy ? "100" : "1";
        auto pln = [walutowy](long long grosze) { return walutowy ? grosze * 43215 / 10000 : grosze; };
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
        if (korekta)
            t += "      <KOREKTA_NUMER>" + numer.substr(0, 3) + std::to_string(i) + "/2024</KOREKTA_NUMER>\r\n";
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
        if (walutowy) {
            pozycja("0.00", "opodatkowana", netto23 + netto8, 0);
        } else {
            pozycja("23.00", "opodatkowana", netto23, vat23);
            pozycja("8.00", "opodatkowana", netto8, vat8);
            if (i % 4 == 0) pozycja("0.00", "zwolniona", 250, 0);
        }
        t += "      </POZYCJE>\r\n";
        if (i % 5 == 0)
            t += "      <KODY_JPK>\r\n        <KOD_JPK><KOD>GTU_12</KOD></KOD_JPK>\r\n      </KODY_JPK>\r\n";
        const long long brutto = walutowy ? netto23 + netto8 : netto23 + vat23 + netto8 + vat8;
        t += "      <PLATNOSCI>\r\n        <PLATNOSC>\r\n          <KIERUNEK>" + (zakup ? rozchod : przychod) +
             "</KIERUNEK>\r\n          <KWOTA_PLAT>" + kwotaDokladna(brutto) + "</KWOTA_PLAT>\r\n          "
             "<KWOTA_PLN_PLAT>" + kwotaDokladna(pln(brutto)) + "</KWOTA_PLN_PLAT>\r\n        </PLATNOSC>\r\n"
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
    // Co czwarty dokument to zakup; wiersze zakupu po wierszach sprzedaży, jak w pliku.
    for (int i = 0; i < dokumenty; ++i) {
        if (i % 4 == 3) continue;
        const int k = i % 700;
        const long long netto23 = 1000 + i % 90000, netto8 = 500 + i % 3000;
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
        if (i % 6 == 0) t += "    <K_10>2.50</K_10>\r\n";
        t += "    <K_17>" + kwotaDokladna(netto8) + "</K_17>\r\n    <K_18>" + kwotaDokladna(netto8 * 8 / 100) +
             "</K_18>\r\n    <K_19>" + kwotaDokladna(netto23) + "</K_19>\r\n    <K_20>" +
             kwotaDokladna(netto23 * 23 / 100) + "</K_20>\r\n  </SprzedazWiersz>\r\n";
    }
    t += "  <SprzedazCtrl>\r\n    <LiczbaWierszySprzedazy>" + std::to_string(lp) +
         "</LiczbaWierszySprzedazy>\r\n    <PodatekNalezny>0.00</PodatekNalezny>\r\n  </SprzedazCtrl>\r\n";
    lp = 0;
    for (int i = 3; i < dokumenty; i += 4) {
        const long long netto = 1000 + i % 90000;
        t += "  <ZakupWiersz>\r\n    <LpZakupu>" + std::to_string(++lp) + "</LpZakupu>\r\n    <NrDostawcy>" +
             "777000" + std::to_string(1000 + i % 300) + "</NrDostawcy>\r\n    <NazwaDostawcy>" + lekow + " " +
             std::to_string(i % 300) + "</NazwaDostawcy>\r\n    <AdresDostawcy>Lekowa 3, 00-001 Warszawa"
             "</AdresDostawcy>\r\n    <DowodZakupu>FZ/" + std::to_string(i + 1) + "/2024</DowodZakupu>\r\n"
             "    <DataZakupu>" + dataKwietnia(1 + i % 28) + "</DataZakupu>\r\n    <DataWplywu>" +
             dataKwietnia(1 + (i + 2) % 28) + "</DataWplywu>\r\n    <K_45>" + kwotaDokladna(netto) +
             "</K_45>\r\n    <K_46>" + kwotaDokladna(netto * 23 / 100) + "</K_46>\r\n  </ZakupWiersz>\r\n";
    }
    t += "  <ZakupCtrl>\r\n    <LiczbaWierszyZakupow>" + std::to_string(lp) +
         "</LiczbaWierszyZakupow>\r\n    <PodatekNaliczony>0.00</PodatekNaliczony>\r\n  </ZakupCtrl>\r\n</JPK>\r\n";
    return t;
}

std::string wygenerujMalaKsiegowosc(int dokumenty) {
    std::string t = "[Nagłówek]\r\nWERSJA=1\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        // 0-4 faktura do paragonu, 5-6 faktura, 7-8 zakup, 9 korekta faktury.
        const int rodzaj = i % 10;
        const bool zakup = rodzaj == 7 || rodzaj == 8;
        const bool korekta = rodzaj == 9;
        const int k = i % 800;
        const long long znak = korekta ? -1 : 1;
        const long long netto23 = znak * (1000 + i % 90000), vat23 = netto23 * 23 / 100;
        const long long netto8 = znak * (500 + i % 3000), vat8 = netto8 * 8 / 100;
        const long long zw = i % 4 == 0 ? znak * 250 : 0;
        const long long netto = netto23 + netto8 + zw, vat = vat23 + vat8;
        const std::string dzien = std::to_string(10 + i % 19);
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
             kwotaDokladna(netto23, ',') + "\r\nVAT-23=" + kwotaDokladna(vat23, ',') + "\r\nNETTO-08=" +
             kwotaDokladna(netto8, ',') + "\r\nVAT-08=" + kwotaDokladna(vat8, ',') + "\r\n";
        if (zw) t += "NETTO ZWOLNIONE=" + kwotaDokladna(zw, ',') + "\r\n";
        t += "NETTO=" + kwotaDokladna(netto, ',') + "\r\nVAT=" + kwotaDokladna(vat, ',') + "\r\nBRUTTO=" +
             kwotaDokladna(netto + vat, ',') + "\r\nZAPŁACONO=" + (i % 3 ? "0" : kwotaDokladna(netto + vat, ',')) +
             "\r\nGTU-05=" + (i % 6 == 0 ? "tak" : "nie") + "\r\nMPP=" + (i % 5 == 0 ? "TAK" : "nie") + "\r\n";
    }
    return t;
}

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
        const long long netto23 = znak * (1000 + i % 90000), vat23 = netto23 * 23 / 100;
        const long long netto8 = znak * (500 + i % 3000), vat8 = netto8 * 8 / 100;
        const long long np = i % 6 == 0 ? znak * 300 : 0;
        const long long brutto = netto23 + vat23 + netto8 + vat8 + np;
        wartosc += brutto;
        const std::string kontrahent = (k % 2 ? "Hurtownia &amp; Dystrybucja " + std::to_string(k) + " " + spolka
                                              : "Kowalski Jan " + std::to_string(k));
        const std::string adresKontrahenta = dluga + " " + std::to_string(1 + k % 90) + ", 30-" +
                                             std::to_string(100 + k) + " " + krakow;
        const std::string nipKontrahenta =
            i % 5 == 0 && !zakup ? "brak" : "777-000-" + std::to_string(10 + k % 90) + "-22";
        t += "  <tns:Faktura typ=\"G\">\r\n    <tns:KodWaluty>PLN</tns:KodWaluty>\r\n    <tns:P_1>" +
             dataKwietnia(1 + i % 28) + "</tns:P_1>\r\n    <tns:P_2A>" + (zakup ? "FZ/" : "FS/") +
             std::to_string(i + 1) +
             "/2024</tns:P_2A>\r\n    <tns:P_3A>" + (zakup ? firma : kontrahent) + "</tns:P_3A>\r\n    <tns:P_3B>" +
             (zakup ? "Kwiatowa 5, 00-950 Warszawa" : adresKontrahenta) + "</tns:P_3B>\r\n    <tns:P_3C>" +
             (zakup ? kontrahent : firma) + "</tns:P_3C>\r\n    <tns:P_3D>" +
             (zakup ? adresKontrahenta : "Kwiatowa 5, 00-950 Warszawa") + "</tns:P_3D>\r\n";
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
    t += "  <tns:FakturaCtrl>\r\n    <tns:LiczbaFaktur>" + std::to_string(dokumenty) +
         "</tns:LiczbaFaktur>\r\n    <tns:WartoscFaktur>" + kwotaDokladna(wartosc) +
         "</tns:WartoscFaktur>\r\n  </tns:FakturaCtrl>\r\n";
    // Wiersze faktur sprzedaży po fakturach, jak w pliku.
    for (int i = 0; i < dokumenty; ++i) {
        if (i % 4 == 3) continue;
        t += "  <tns:FakturaWiersz typ=\"G\">\r\n    <tns:P_2B>FS/" + std::to_string(i + 1) + "/2024</tns:P_2B>\r\n"
             "    <tns:P_7>" + towar + "</tns:P_7>\r\n    <tns:P_8A>szt.</tns:P_8A>\r\n    <tns:P_8B>1</tns:P_8B>\r\n"
             "    <tns:P_11>" + kwotaDokladna(1000 + i % 90000) + "</tns:P_11>\r\n    <tns:P_12>23</tns:P_12>\r\n"
             "  </tns:FakturaWiersz>\r\n";
    }
    return t + "</tns:JPK>\r\n";
}

std::string wygenerujFreeNow(int dokumenty) {
    static const char* const dni[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    const std::string dluga = utf8("Długa"), gdansk = utf8("Gdańsk");
    const std::string nazwisko = utf8("Zielińska");
    std::string t = "\xEF\xBB\xBFInvoice Number,Issue Date,First Name,Last Name,Passenger Company Name,"
                    "Passenger Address,Net Amount,Tax Amount,Gross Amount\r\n";
    for (int i = 0; i < dokumenty; ++i) {
        const int dzien = 1 + i % 28;
        const int k = i % 600;
        // Co piąty przejazd rozliczony stawką 23%, reszta 8%.
        const long long netto = 1000 + i % 20000, vat = netto * (i % 5 == 4 ? 23 : 8) / 100;
        t += "FN-" + std::to_string(100000 + i) + "," + dni[(dzien - 1) % 7] + " " + (dzien < 10 ? "0" : "") +
             std::to_string(dzien) + "-Apr-2024 " + std::to_string(10 + i % 12) + ":" + std::to_string(10 + i % 50) +
             (i % 2 ? ",Jan,Kowalski," : ",Anna," + nazwisko + ",");
        if (i % 2) t += "\"ACME Transport SP. Z O.O. 52603" + std::to_string(10000 + k) + "\"";
        t += i % 9 == 8 ? ",Adres: nie podano,"
                        : ",\"" + dluga + " " + std::to_string(1 + k % 90) + "/12, 80-" + std::to_string(100 + k) +
                              " " + gdansk + "\",";
        t += kwotaDokladna(netto) + "," + kwotaDokladna(vat) + "," + kwotaDokladna(netto + vat) + "\r\n";
    }
    return t;
}

namespace {

// Kolejność kodów formatów; I01 w obu odmianach.
const OpisRejestru opisyRejestrow[] = {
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

}  // namespace

std::span<const OpisRejestru> rejestry() { return opisyRejestrow; }

const OpisRejestru* rejestrDlaKodu(std::string_view kod) {
    for (const OpisRejestru& opis : opisyRejestrow)
        if (opis.kod == kod || opis.kodFormatu == kod) return &opis;
    return nullptr;
}

}  // namespace pomiary
