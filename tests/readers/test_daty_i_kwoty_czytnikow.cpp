// Jedna reguła dat i kwot w każdym czytniku: dzień z kalendarza w jednoznacznym zapisie i liczba czytane,
// wszystko inne nazwane w oknie "Błąd!" (dokument bez tej daty albo z kwotą 0), puste pole bez okna.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/formaty.h"
#include "readers/bolt/czytnik_bolt_csv.h"
#include "readers/freenow/czytnik_freenow_csv.h"
#include "readers/jpk/czytnik_jpk_fa_xml.h"
#include "readers/jpk/czytnik_jpk_v7_xml.h"
#include "readers/jpk/czytnik_jpk_vat_xml.h"
#include "readers/ksapteka/czytnik_ksapteka_xml.h"
#include "readers/mala_ksiegowosc/czytnik_mala_ksiegowosc_ini.h"
#include "readers/optima/czytnik_optima_xml.h"
#include "readers/petroretail/czytnik_petroretail_xml.h"
#include "readers/raks/czytnik_raks_xml.h"
#include "readers/redcart/czytnik_redcart_csv.h"
#include "readers/sklep_internetowy/czytnik_sklepu_internetowego_xml.h"
#include "readers/subiekt/czytnik_subiekt_epp.h"
#include "readers/symfonia_handel/czytnik_symfonia_handel_txt.h"
#include "readers/transsped/czytnik_transsped_csv.h"
#include "readers/uber/czytnik_uber_csv.h"
#include "readers/unifirma/czytnik_unifirma_xml.h"
#include "readers/verto/czytnik_verto_xml.h"
#include "readers/wapro_mag/czytnik_wapro_mag_xml.h"
#include "tests/readers/srodowisko_czytnika.h"

namespace {

using Szablon = std::function<std::string(const std::string& data, const std::string& kwota)>;

// Plik z jednym dokumentem (numer, data wystawienia i jedna kwota z pól szablonu) i to, czym czytnik się różni.
struct OpisCzytnika {
    // Only the first three characters are compared with the format register in
    // CzytnikKazdegoFormatuWTabeli, so "I01 XML" counts as "I01" and the rest only labels the
    // SCOPED_TRACE output.
    const char* kod;
    // Every reader is called through this one signature, and wczytaj expects it to return 0 for
    // each generated file, including files with unreadable dates or amounts.
    int (*wczytaj)(testy::SrodowiskoCzytnika&, const std::string& sciezka);
    // Builds the whole file from the date and amount strings of one case, so a single template
    // serves every date case and every amount case.
    Szablon plik;
    // Must equal the number written into the template, because oknoDaty and oknoKwoty put it into
    // the exact window text after "Dokument: ".
    const char* numer;
    // Pointer to the Dokument field that holds the amount placed in the file; wczytaj reads it
    // through kwota(c.kwota) on the last document in the list.
    double Dokument::*kwota;
    bool raportCsv = false;      // dzień pierwszy z '/' jest datą; wiersz bez daty nie jest dokumentem
    bool cyframiPory = false;    // data z porą dnia zostaje wszystkimi cyframi (format bierze z daty cyfry)
    // The value is appended to the amount cases only when not null and must read as 1250.0; I02
    // passes nullptr and I15 gives "1 250.00" instead of the default.
    const char* tysiace = "1.250,00";  // kwota z separatorem tysięcy w zapisie formatu; nullptr: bez przypadku
};

// Wraps the member template SrodowiskoCzytnika::wczytaj in a free function, so that its address
// fits the plain function pointer in OpisCzytnika.
template <typename Czytnik>
int wczytajZOkna(testy::SrodowiskoCzytnika& s, const std::string& sciezka) {
    return s.wczytaj<Czytnik>(sciezka);
}

// KS-Apteka XML: ścieżkę podaje okno główne.
int wczytajKSApteke(testy::SrodowiskoCzytnika&, const std::string& sciezka) {
    // The global path has to be set before otworz, because this reader takes its path from it and
    // not from a file dialog.
    testy::sciezkaPlikuWejsciowego = sciezka;
    CzytnikKSAptekaXml czytnik;
    const int wynik = testy::otworz(czytnik);
    // przetworz runs only when otworz returned 0; the status from otworz is what the caller
    // checks.
    if (wynik == 0) testy::przetworz(czytnik);
    return wynik;
}

// Builds one EPP header row of 63 comma-separated values: the listed positions get their text and
// every other position stays empty; each index must be below 63.
std::string naglowekEpp(std::vector<std::pair<unsigned, std::string>> pola) {
    std::vector<std::string> wartosci(63);
    for (const auto& [n, v] : pola) wartosci[n] = v;
    std::string wiersz;
    // A comma goes before every value except the first, so 63 values give 62 commas, e.g.
    // {{0,"\"FZ\""},{4,"\"Z/1\""}} starts "\"FZ\",,,,\"Z/1\",".
    for (std::size_t i = 0; i < wartosci.size(); ++i) wiersz += (i ? "," : "") + wartosci[i];
    return wiersz + "\r\n";
}

// Builds a semicolon-separated header of the 53 column names and one record with the same number
// of fields, filling only payer name, number, issue date, currency and gross sum.
std::string rekordTranssped(const std::string& data, const std::string& kwota) {
    const char* const kolumny[] = {
        "PlatnikNazwa", "PlatnikAdres", "PlatnikKod", "PlatnikMiasto", "PlatnikNIP", "PlatnikKraj", "Nr",
        "DataWystawieniaTekst", "TerminZaplatyTekst", "DataSprzedazyTekst", "WalutaTekst", "KursWyceny", "Unijna",
        "PodstawaVATZW_Waluta", "PodstawaVATNP_Waluta", "PodstawaVAT0_Waluta", "PodstawaVAT3_Waluta",
        "PodstawaVAT7_Waluta", "PodstawaVAT22_Waluta", "WartoscNetto_Waluta", "WartoscNetto_WalutaLista",
        "WartoscVAT_Waluta", "WartoscVAT_WalutaLista", "WartoscVAT3_Waluta", "WartoscVAT7_Waluta",
        "WartoscVAT22_Waluta", "WartoscBrutto_Waluta", "WartoscBrutto_WalutaLista",
        "WartoscBrutto_Waluta_Zaokraglenie", "WartoscBrutto_WalutaLista_Zaokraglenie", "PodstawaVATZW_PLN",
        "PodstawaVATNP_PLN", "PodstawaVAT0_PLN", "PodstawaVAT3_PLN", "PodstawaVAT7_PLN", "PodstawaVAT22_PLN",
        "WartoscNetto_PLN", "WartoscNetto_PLNLista", "WartoscVAT_PLN", "WartoscVAT_PLNLista", "WartoscVAT3_PLN",
        "WartoscVAT7_PLN", "WartoscVAT22_PLN", "WartoscBrutto_PLN", "WartoscBrutto_PLNLista", "WartoscNetto_EUR",
        "WartoscNetto_EURLista", "WartoscVAT_EUR", "WartoscVAT_EURLista", "WartoscBrutto_EUR",
        "WartoscBrutto_EURLista", "ZaplaconoWaluta", "DoZaplatyWaluta",
    };
    std::string naglowek, rekord;
    for (std::size_t k = 0; k < std::size(kolumny); ++k) {
        naglowek += (k ? ";" : "") + std::string(kolumny[k]);
        // The separator goes before every field but the first, exactly as in the header, so the
        // record keeps 53 fields even where it has empty values.
        rekord += k ? ";" : "";
        if (k == 0) rekord += "Firma";
        if (k == 6) rekord += "T/1";
        if (k == 7) rekord += data;
        if (k == 10) rekord += "PLN";
        if (k == 44) rekord += kwota;  // WartoscBrutto_PLNLista: suma brutto
    }
    // Both lines end in CRLF, so the record is a terminated line and the reader reads it as a
    // whole record.
    return naglowek + "\r\n" + rekord + "\r\n";
}

// The table is built once, on the first call, and is kept for the program's lifetime; its order
// must follow FORMATY_WEJSCIOWE or CzytnikKazdegoFormatuWTabeli fails.
const std::vector<OpisCzytnika>& czytniki() {
    // Fields left out keep their defaults: raportCsv and cyframiPory false, tysiace "1.250,00".
    // I01, I04 and I05 set cyframiPory, and the four CSV report readers set raportCsv.
    static const std::vector<OpisCzytnika> opisy = {
        {"I01 XML", wczytajKSApteke,
         [](const std::string& data, const std::string& kwota) {
             // The amount goes into the net value while the gross is fixed at 100, so the check
             // reads sumaNetto.
             return "<KS-FKW-XML><naglowek>KS-AOW</naglowek><kartoteki></kartoteki><dokumenty><dokument>"
                    "<typ-dokumentu>FS</typ-dokumentu><nr-dokumentu>K/1</nr-dokumentu><data-wystawienia>" + data +
                    "</data-wystawienia><kwoty><kwota><symbol>kwd-netto-transakcji</symbol><wartosc>" + kwota +
                    "</wartosc></kwota><kwota><symbol>kwd-brutto-transakcji</symbol><wartosc>100</wartosc></kwota>"
                    "</kwoty></dokument></dokumenty></KS-FKW-XML>\n";
         },
         "K/1", &Dokument::sumaNetto, false, true},
        {"I02", wczytajZOkna<CzytnikSubiektEpp>,
         [](const std::string& data, const std::string& kwota) {
             // Header fields 21 and 29 carry the date and the gross amount; the rate row repeats
             // the same amount.
             return "[INFO]\r\n\"1.11\", 0 ,1250\r\n[NAGLOWEK]\r\n" +
                    naglowekEpp({{0, "\"FZ\""}, {4, "\"Z/1\""}, {21, data}, {29, kwota}, {54, "0"}}) +
                    // Wiersz stawki z tą samą kwotą brutto: wiersze dają sumy nagłówka.
                    "\r\n[ZAWARTOSC]\r\n\"23\",23.0000,0,0," + kwota + "\r\n\r\n"
                    // Sekcja kontrahentów na końcu, jak w plikach Subiekta.
                    "[NAGLOWEK]\r\n\"KONTRAHENCI\"\r\n[ZAWARTOSC]\r\n\r\n";
         },
         "Z/1", &Dokument::sumaBrutto, false, false, nullptr},  // ',' dzieli pola EDI++
        {"I03", wczytajZOkna<CzytnikWaproMagXml>,
         [](const std::string& data, const std::string& kwota) {
             return "<WERSJA_MAGIKA>1</WERSJA_MAGIKA><NAGLOWEK_DOKUMENTU></NAGLOWEK_DOKUMENTU>"
                    "<KARTOTEKA_KONTRAHENTOW></KARTOTEKA_KONTRAHENTOW><DOKUMENTY><DOKUMENT><NUMER>W/1</NUMER>"
                    "<DATA_WYSTAWIENIA>" + data + "</DATA_WYSTAWIENIA><NETTO_SPRZEDAZY>" + kwota +
                    "</NETTO_SPRZEDAZY></DOKUMENT></DOKUMENTY>";
         },
         "W/1", &Dokument::sumaNetto},
        {"I04", wczytajZOkna<CzytnikSymfoniaHandelTxt>,
         [](const std::string& data, const std::string& kwota) {
             return "INFO{\n}\nKontrahent{\nid =1\n}\nDokument{\nFK nazwa =S/1\nkhnip =\ntyp_dk =FVZ\ndata =" + data +
                    "\nRejestr{\nstawka =23\nnetto =" + kwota + "\nvat =0\n}\n}\n";
         },
         "S/1", &Dokument::netto23, false, true},
        {"I05", wczytajZOkna<CzytnikOptimaXml>,
         [](const std::string& data, const std::string& kwota) {
             return "<ROOT xmlns=\"http://www.comarch.pl/cdn/optima/offline\"><REJESTRY_SPRZEDAZY_VAT>"
                    "<BAZA_ZRD_ID>K</BAZA_ZRD_ID><IDENTYFIKATOR_KSIEGOWY/><REJESTR_SPRZEDAZY_VAT><TYP>Sprzedaż</TYP>"
                    "<NUMER>O/1</NUMER><DATA_WYSTAWIENIA>" + data + "</DATA_WYSTAWIENIA><POZYCJE><POZYCJA>"
                    "<STAWKA_VAT>23</STAWKA_VAT><NETTO_SYS>" + kwota + "</NETTO_SYS><VAT_SYS>0</VAT_SYS></POZYCJA>"
                    "</POZYCJE></REJESTR_SPRZEDAZY_VAT></REJESTRY_SPRZEDAZY_VAT></ROOT>";
         },
         "O/1", &Dokument::sumaNetto, false, true},
        {"I06", wczytajZOkna<CzytnikRaksXml>,
         [](const std::string& data, const std::string& kwota) {
             return "<EXPORT ID=\"1\" PROGRAM=\"RAKS_R3\"><FAKTURY_SPRZEDAZY><WIERSZ ID=\"1\" "
                    "NAZWA_DOKUMENTU=\"Faktura VAT\" NUMER_DOKUMENTU=\"R/1\" DATA_WYSTAWIENIA=\"" + data +
                    "\" WARTOSC_BRUTTO_ZLOTOWKOWA=\"" + kwota + "\"/></FAKTURY_SPRZEDAZY></EXPORT>";
         },
         "R/1", &Dokument::sumaBrutto},
        {"I07", wczytajZOkna<CzytnikUnifirmaXml>,
         [](const std::string& data, const std::string& kwota) {
             std::string t = "<REPORT><TITLE Align=\"Center\" Height=\"20\">Rejestr sprzedaży</TITLE><LINES>";
             // The first LINE holds the column titles and the second the document, and both are
             // written as CELL elements in the same order.
             const std::vector<std::string> wiersze[] = {{"Nr dokumentu", "Data wystawienia", "Brutto PLN"},
                                                         {"U/1", data, kwota}};
             for (const std::vector<std::string>& w : wiersze) {
                 t += "<LINE Height=\"12\">";
                 for (const std::string& k : w) t += "<CELL Align=\"Left\">" + k + "</CELL>";
                 t += "</LINE>";
             }
             return t + "</LINES></REPORT>";
         },
         "U/1", &Dokument::sumaBrutto},
        {"I08", wczytajZOkna<CzytnikSklepuInternetowegoXml>,
         [](const std::string& data, const std::string& kwota) {
             return "<invoices><inv_number_string/><inv_price_net/><inv_bill_street/><item><inv_number_string>E/1"
                    "</inv_number_string><inv_date>" + data + "</inv_date><inv_price_net>" + kwota +
                    "</inv_price_net></item></invoices>";
         },
         "E/1", &Dokument::sumaNetto},
        {"I09", wczytajZOkna<CzytnikJpkVatXml>,
         [](const std::string& data, const std::string& kwota) {
             return "<JPK><KodFormularza>JPK_VAT</KodFormularza><CelZlozenia>0</CelZlozenia><DataWytworzeniaJPK>1"
                    "</DataWytworzeniaJPK><SprzedazWiersz><DowodSprzedazy>V/1</DowodSprzedazy><DataWystawienia>" +
                    data + "</DataWystawienia><K_19>" + kwota + "</K_19></SprzedazWiersz></JPK>";
         },
         "V/1", &Dokument::netto23},
        {"I10", wczytajZOkna<CzytnikMalaKsiegowoscIni>,
         [](const std::string& data, const std::string& kwota) {
             return "[Dokument 1]\nFAKTURA=tak\nKONTRAHENT-NAZWA PELNA=x\nTYP=FA\nSYMBOL DOKUMENTU=FA\n"
                    "NUMER FAKTURY=M/1\nDATA FAKTURY=" + data + "\nNETTO=" + kwota + "\nVAT=0\nBRUTTO=1\n";
         },
         "M/1", &Dokument::sumaNetto},
        {"I11", wczytajZOkna<CzytnikPetroRetailXml>,
         [](const std::string& data, const std::string& kwota) {
             return "<PetroRetail><VatRates><VatRate><IdVATRate>1</IdVATRate><Symbol>23%</Symbol></VatRate>"
                    "</VatRates><Receipts></Receipts><Invoices><Invoice><FullNumber>P/1</FullNumber><IssueDate>" +
                    data + "</IssueDate><InvoiceTaxSummary><IdVATRate>1</IdVATRate><GrossAmount>1</GrossAmount>"
                    "<VatAmount>0</VatAmount><NetAmount>" + kwota + "</NetAmount></InvoiceTaxSummary></Invoice>"
                    "</Invoices><InvoiceTaxSummaries></InvoiceTaxSummaries></PetroRetail>";
         },
         "P/1", &Dokument::netto23},
        {"I12", wczytajZOkna<CzytnikJpkV7Xml>,
         [](const std::string& data, const std::string& kwota) {
             return "<JPK><Naglowek><KodFormularza kodSystemowy=\"JPK_V7M (2)\">JPK_VAT</KodFormularza>"
                    "<DataWytworzeniaJPK>2024-04-10</DataWytworzeniaJPK><CelZlozenia poz=\"P_7\">1</CelZlozenia>"
                    "</Naglowek><Ewidencja><SprzedazWiersz><DowodSprzedazy>J/1</DowodSprzedazy><DataWystawienia>" +
                    data + "</DataWystawienia><K_19>" + kwota + "</K_19></SprzedazWiersz></Ewidencja></JPK>";
         },
         "J/1", &Dokument::netto23},
        {"I13", wczytajZOkna<CzytnikJpkFaXml>,
         [](const std::string& data, const std::string& kwota) {
             return "<JPK><KodFormularza>JPK_FA</KodFormularza><CelZlozenia>1</CelZlozenia><DataWytworzeniaJPK>1"
                    "</DataWytworzeniaJPK><Podmiot1><NIP>1234567890</NIP></Podmiot1><Faktura><P_2A>F/1</P_2A><P_1>" +
                    data + "</P_1><P_4B>1234567890</P_4B><P_5B>5260250274</P_5B><P_13_1>" + kwota +
                    "</P_13_1></Faktura></JPK>";
         },
         "F/1", &Dokument::netto23},
        {"I14", wczytajZOkna<CzytnikVertoXml>,
         [](const std::string& data, const std::string& kwota) {
             return "<rejestr><documentInternalNumber/><documentDate/><dio><documentNumber>T/1</documentNumber>"
                    "<documentDate>" + data + "</documentDate><saleDate></saleDate><saleDocumentItem/><vatSummary>"
                    "<code>23%</code><netValue>" + kwota + "</netValue><vatValue>0</vatValue><grossValue>1"
                    "</grossValue></vatSummary></dio></rejestr>";
         },
         "T/1", &Dokument::netto23},
        {"I15", wczytajZOkna<CzytnikUberCsv>,
         [](const std::string& data, const std::string& kwota) {
             // Fields are separated by commas here, so the thousands case uses "1 250.00" with a
             // space and a decimal point.
             return "invoice_number,issue_date,trip_date,firstname,lastname,biz_name,c_nip,address1,address2,"
                    "postal_code,city,country,net_value,vat_rate,vat_value,gross_value\nB/1," + data +
                    ",,Jan,Kowalski,Alfa,,,,,,POL," + kwota + ",0.08,0,1\n";
         },
         "B/1", &Dokument::sumaNetto, true, false, "1 250.00"},  // ',' dzieli pola
        {"I16", wczytajZOkna<CzytnikBoltCsv>,
         [](const std::string& data, const std::string& kwota) {
             // The UTF-8 escapes end in separate literals, because a hex escape would otherwise
             // also take the letter 'a' or 'c' that follows it as a hex digit.
             return "Numer faktury;Data;Data przejazdu;Kierowca;Nazwa Firmy (Kierowca);Odbiorca;Adres odbiorcy;"
                    "NIP odbiorcy;Cena netto;VAT;Cena brutto;Metoda p\xC5\x82" "atno\xC5\x9B" "ci\nB/1;" + data +
                    ";;Jan Nowak;Taxi Jan;Alfa;;;" + kwota + ";0;1;Karta\n";
         },
         "B/1", &Dokument::sumaNetto, true},
        {"I17", wczytajZOkna<CzytnikTransspedCsv>, rekordTranssped, "T/1", &Dokument::sumaBrutto, true},
        {"I18", wczytajZOkna<CzytnikFreeNowCsv>,
         [](const std::string& data, const std::string& kwota) {
             return "Invoice Number;Issue Date;First Name;Last Name;Passenger Company Name;Passenger Address;"
                    "Net Amount;Tax Amount;Gross Amount\nN/1;" + data + ";Jan;Kowalski;;;" + kwota + ";0;1\n";
         },
         "N/1", &Dokument::sumaNetto, true},
        {"I19", wczytajZOkna<CzytnikRedCartCsv>,
         [](const std::string& data, const std::string& kwota) {
             // The column names are kept with two spaces between words, as they are written here.
             return "Numer  faktury;Numer  zamówienia;Data  zamówienia;Imię  kupującego;Nazwisko  kupującego;"
                    "Suma  netto;Suma  brutto;Cena  netto  produktu\nR/1;Z/1;" + data + ";Jan;Alfa;" + kwota +
                    ";1;1\n";
         },
         "R/1", &Dokument::sumaNetto, true},
    };
    return opisy;
}

// Tabela ma czytnik każdego formatu wejściowego (pierwsze trzy znaki kodu), po jednym, w kolejności rejestru
// formatów.
TEST(DatyIKwotyCzytnikow, CzytnikKazdegoFormatuWTabeli) {
    // The string(const char*, count) constructor keeps the first 3 characters, e.g. "I01 XML"
    // becomes "I01".
    std::vector<std::string> kody;
    for (const OpisCzytnika& c : czytniki()) kody.emplace_back(c.kod, 3);
    std::vector<std::string> formaty;
    for (const OpisFormatu& f : FORMATY_WEJSCIOWE) formaty.emplace_back(f.kod);
    // Compares code and order at once, so a reader added to FORMATY_WEJSCIOWE needs a row at the
    // same position here.
    EXPECT_EQ(kody, formaty);
}

// Holds what one load produced; with no document in the list the date stays empty and the amount
// 0.
struct Wynik {
    std::string dataWystawienia;
    double kwota = 0.0;
    std::vector<std::string> bledy;  // teksty okien "Błąd!"
};

// Writes the generated file, runs the reader and checks that the list is empty exactly when no
// document is expected; it keeps only the "Błąd!" windows, each with flags 0x10 and no owner
// window.
Wynik wczytaj(const OpisCzytnika& c, const std::string& data, const std::string& kwota, bool dokument = true) {
    testy::SrodowiskoCzytnika s;
    Wynik w;
    const int wynik = c.wczytaj(s, s.plik("plik.txt", c.plik(data, kwota)));
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(s.lista.empty(), !dokument);
    for (const platforma::ZapisKomunikatu& k : s.op.komunikaty) {
        // Any other message, such as the closing summary, is skipped, so bledy holds only error
        // windows, in the order they were shown.
        if (k.tytul != "Błąd!") continue;
        EXPECT_EQ(k.flagi, 0x00000010u) << k.tekst;
        EXPECT_EQ(k.wlasciciel, nullptr);
        w.bledy.push_back(k.tekst);
    }
    if (s.lista.empty()) return w;
    // The last document is read, and each generated file describes at most one.
    w.dataWystawienia = s.lista.back().dataWystawienia();
    w.kwota = s.lista.back().kwota(c.kwota);
    return w;
}

// Exact window text with CRLF between parts, e.g. for I06 and "abc": "Nie można odczytać
// daty\r\nDokument: R/1\r\nData w pliku: abc".
std::string oknoDaty(const OpisCzytnika& c, const std::string& pole) {
    return std::string("Nie można odczytać daty\r\nDokument: ") + c.numer + "\r\nData w pliku: " + pole;
}

std::string oknoKwoty(const OpisCzytnika& c, const std::string& pole) {
    return std::string("Nie można odczytać kwoty\r\nDokument: ") + c.numer + "\r\nKwota w pliku: " + pole;
}

// Dzień z kalendarza w jednoznacznym zapisie, także z porą dnia, daje datę; dzień spoza kalendarza, zapis nie
// do odczytania i dzień pierwszy z '/' w formacie z datą od roku (Optima robiła z "05/03/2024" rok 0503) dają
// okno i dokument bez daty; w raporcie CSV wiersz z taką datą, jak wiersz bez daty, nie jest dokumentem. Dotąd
// JPK zostawiały "2024-02-30" i "31.04.2024", a WAPRO Mag i Symfonia Handel gubiły datę bez słowa.
TEST(DatyIKwotyCzytnikow, DataCzytanaAlboNazwana) {
    for (const OpisCzytnika& c : czytniki()) {
        SCOPED_TRACE(c.kod);
        struct Przypadek {
            std::string pole;
            std::string data;  // "": data nieczytelna (okno) albo pusta
            bool okno;
        };
        // "05/03/2024" becomes "20240305" without a window only in CSV reports; a time of day
        // keeps all 14 digits only where cyframiPory is set, e.g. "20240305101500".
        const std::vector<Przypadek> przypadki = {
            {"2024-03-05", "20240305", false},
            {"2024-03-05T10:15:00", c.cyframiPory ? "20240305101500" : "20240305", false},
            {"05.03.2024", "20240305", false},
            {"05/03/2024", c.raportCsv ? "20240305" : "", !c.raportCsv},
            {"2024-02-30", "", true},
            {"31.04.2024", "", true},
            {"abc", "", true},
            {"", "", false},  // raport CSV: wiersz bez daty pominięty bez okna
        };
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(p.pole);
            // The amount is fixed at "1". In a CSV report an empty or unreadable date means no
            // document, e.g. Uber with "2024-02-30" expects an empty list and still one date
            // window.
            const Wynik w = wczytaj(c, p.pole, "1", !(c.raportCsv && (p.pole.empty() || p.okno)));
            EXPECT_EQ(w.dataWystawienia, p.data);
            // Expects exactly one window with the exact text, or none, so a second window or a
            // changed wording also fails.
            EXPECT_EQ(w.bledy, p.okno ? std::vector<std::string>{oknoDaty(c, p.pole)} : std::vector<std::string>{});
        }
    }
}

// Kwota z minusem z przodu albo z tyłu, z minusem U+2212 i z separatorem tysięcy daje liczbę, pełne złote
// z kreską za separatorem ("12.-") też, bez minusa; tekst, który nie jest liczbą ("abc", "1e3": dotąd 0 i 13),
// daje okno i kwotę 0; puste pole to 0 bez okna.
TEST(DatyIKwotyCzytnikow, KwotaCzytanaAlboNazwana) {
    for (const OpisCzytnika& c : czytniki()) {
        SCOPED_TRACE(c.kod);
        struct Przypadek {
            std::string pole;
            double kwota;
            bool okno;
        };
        // "12.-" means whole złoty and gives 12, while "12.--" is not a number and gives a window
        // and 0; "\xE2\x88\x92" is the UTF-8 encoding of U+2212.
        std::vector<Przypadek> przypadki = {
            {"-12.50", -12.5, false}, {"12.50-", -12.5, false}, {"\xE2\x88\x92" "12.50", -12.5, false},
            {"abc", 0.0, true},       {"1e3", 0.0, true},       {"", 0.0, false},
            {"12.-", 12.0, false},    {"-12.-", -12.0, false},  {"12.--", 0.0, true},
        };
        if (c.tysiace) przypadki.push_back({c.tysiace, 1250.0, false});
        for (const Przypadek& p : przypadki) {
            SCOPED_TRACE(p.pole);
            // A valid date is used, so any window here can only come from the amount.
            const Wynik w = wczytaj(c, "2024-03-05", p.pole);
            EXPECT_DOUBLE_EQ(w.kwota, p.kwota);
            EXPECT_EQ(w.bledy, p.okno ? std::vector<std::string>{oknoKwoty(c, p.pole)} : std::vector<std::string>{});
        }
    }
}

// Plik z więcej niż trzema polami nie do odczytania (CSV, XML, INI): okna tylko dla pierwszych trzech pól
// wczytania, daty i kwoty razem, a dalsze dokumenty z takim polem w podsumowaniu osobnym wierszem z pierwszymi
// numerami, każdy raz (dotąd okno na każdy wiersz: 1 000 pól, 1 000 okien). Pole zostaje takie, jak dotąd
// (pusta data, kwota 0). W raporcie CSV okno daty wiersza, który nie jest dokumentem, bierze okno z tej samej
// puli; bez okna wiersz jest, jak dotąd, tylko w wierszu pominiętych.
TEST(DatyIKwotyCzytnikow, TrzyOknaPolNaWczytanie) {
    const std::string uber =
        "invoice_number,issue_date,trip_date,firstname,lastname,biz_name,c_nip,address1,address2,postal_code,city,"
        "country,net_value,vat_rate,vat_value,gross_value\n";
    // Same column layout as the I15 entry in the table, with number, date and net value as
    // parameters.
    const auto wierszUber = [](const std::string& numer, const std::string& data, const std::string& netto) {
        return numer + "," + data + ",,Jan,Kowalski,Alfa,,,,,,POL," + netto + ",0.08,0,1\n";
    };
    const auto wierszJpk = [](const std::string& numer, const std::string& data) {
        return "<SprzedazWiersz><DowodSprzedazy>" + numer + "</DowodSprzedazy><DataWystawienia>" + data +
               "</DataWystawienia><K_19>1</K_19></SprzedazWiersz>";
    };
    // Section n gets the number M/n; unlike the table entry, it also writes KOREKTA and PARAGON
    // FISKALNY.
    const auto sekcjaMk = [](int n, const std::string& data, const std::string& netto) {
        return "[Dokument " + std::to_string(n) + "]\nFAKTURA=tak\nKONTRAHENT-NAZWA PELNA=x\nTYP=FA\n"
               "SYMBOL DOKUMENTU=FA\nKOREKTA=nie\nPARAGON FISKALNY=nie\nNUMER FAKTURY=M/" + std::to_string(n) + "\nDATA FAKTURY=" + data +
               "\nNETTO=" + netto + "\nVAT=0\nBRUTTO=1\n";
    };
    const std::string dalsze =
        "Dalsze dokumenty z datą lub kwotą nie do odczytania (wczytane z pustą datą lub kwotą 0): ";
    struct Przypadek {
        const char* kod;
        int (*wczytaj)(testy::SrodowiskoCzytnika&, const std::string& sciezka);
        std::string plik;
        std::vector<std::string> okna;
        std::string podsumowanie;
        std::size_t dokumenty;
    };
    const Przypadek przypadki[] = {
        {"I15", wczytajZOkna<CzytnikUberCsv>,
         uber + wierszUber("B/1", "2024-03-05", "abc") + wierszUber("B/2", "2024-02-30", "1") +
             wierszUber("B/3", "2024-03-05", "x3") + wierszUber("B/4", "31.04.2024", "1") +
             wierszUber("B/5", "2024-03-05", "x5") + wierszUber("B/6", "2024-03-05", "x6") +
             wierszUber("B/7", "2024-03-05", "x7"),
         {"Nie można odczytać kwoty\r\nDokument: B/1\r\nKwota w pliku: abc",
          "Nie można odczytać daty\r\nDokument: B/2\r\nData w pliku: 2024-02-30",
          "Nie można odczytać kwoty\r\nDokument: B/3\r\nKwota w pliku: x3"},
         "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
         "- faktury sprzedaży - zafiskalizowane - 5\r\n\r\n"
         "Wiersze pominięte (inna liczba pól niż w nagłówku albo brak daty wystawienia): 2 (wiersze: 3, 5)\r\n" +
             dalsze + "3 (B/5, B/6, B/7)\r\n",
         5},
        {"I12", wczytajZOkna<CzytnikJpkV7Xml>,
         "<JPK><Naglowek><KodFormularza kodSystemowy=\"JPK_V7M (2)\">JPK_VAT</KodFormularza>"
         "<DataWytworzeniaJPK>2024-04-10</DataWytworzeniaJPK><CelZlozenia poz=\"P_7\">1</CelZlozenia>"
         "</Naglowek><Ewidencja>" +
             wierszJpk("J/1", "2024-02-30") + wierszJpk("J/2", "31.04.2024") + wierszJpk("J/3", "abc") +
             wierszJpk("J/4", "2024-13-01") + wierszJpk("J/5", "2024-03-05") + wierszJpk("J/6", "5 marca") +
             "</Ewidencja></JPK>",
         {"Nie można odczytać daty\r\nDokument: J/1\r\nData w pliku: 2024-02-30",
          "Nie można odczytać daty\r\nDokument: J/2\r\nData w pliku: 31.04.2024",
          "Nie można odczytać daty\r\nDokument: J/3\r\nData w pliku: abc"},
         "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
         "- faktury sprzedaży - niezafiskalizowane - 6\r\n\r\n" +
             dalsze + "2 (J/4, J/6)\r\n",
         6},
        {"I10", wczytajZOkna<CzytnikMalaKsiegowoscIni>,
         sekcjaMk(1, "2024-03-05", "abc") + sekcjaMk(2, "2024-02-30", "x2") + sekcjaMk(3, "abc", "x3") +
             sekcjaMk(4, "2024-03-05", "x4") + sekcjaMk(5, "2024-03-05", "1"),
         {"Nie można odczytać kwoty\r\nDokument: M/1\r\nKwota w pliku: abc",
          "Nie można odczytać daty\r\nDokument: M/2\r\nData w pliku: 2024-02-30",
          "Nie można odczytać kwoty\r\nDokument: M/2\r\nKwota w pliku: x2"},
         "Dokumenty zostały wczytane. Ilość wczytanych dokumentów:\r\n\r\nDOKUMENTY KRAJOWE:\r\n"
         "- faktury sprzedaży - niezafiskalizowane - 5\r\n\r\n" +
             dalsze + "2 (M/3, M/4)\r\n",
         5},
    };
    // JPK keeps all six documents: J/1–J/3 use the windows and J/4 and J/6 go to the summary. For
    // the INI file, M/2 uses two windows itself (date and amount), so M/3 and M/4 are listed.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.kod);
        testy::SrodowiskoCzytnika s;
        ASSERT_EQ(p.wczytaj(s, s.plik("plik.txt", p.plik)), 0);
        EXPECT_EQ(s.lista.size(), p.dokumenty);
        // Exactly four messages: three windows, then the summary with an empty title; a fourth
        // window would break this count.
        ASSERT_EQ(s.op.komunikaty.size(), 4u);
        for (std::size_t i = 0; i < 3; ++i)
            testy::sprawdzKomunikat(s.op.komunikaty[i], p.okna[i], "Błąd!", 0x00000010);
        testy::sprawdzKomunikat(s.op.komunikaty[3], p.podsumowanie, "", testy::INFORMACJA_ZADANIOWA);
    }
}

}  // namespace
