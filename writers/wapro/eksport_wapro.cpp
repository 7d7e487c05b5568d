/*
 * Writes the selected documents and their contractors as one WAPRO MAG XML file. The constructor
 * prepares the data through dane, writes the export header, then every domestic document followed
 * by every currency document through zapiszDokument. Each document gets a header section
 * (description, dates, totals) and one VAT block per rate bucket with amounts. WAPRO type codes
 * come from fixed tables; in the currency table the first row whose condition holds decides.
 * Contractor cards follow the documents, and cards sharing a computed KOD_KONTRAHENTA are gathered
 * in KluczeKontrahentow and reported after dane.zakonczZapis.
 */
#include "writers/wapro/eksport_wapro.h"

#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/koszyki_stawek.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/zwarty_dokument.h"
#include "platform/platforma.h"
#include "settings/c4_exp_ust_wapro.h"
#include "settings/formy_platnosci.h"
#include "writers/wspolne/adres_i_nip.h"
#include "writers/wspolne/data_wplywu_zakupu.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/tekst_xml.h"

namespace {

// Rodzaje listy krajowej: typ dokumentu WAPRO, znacznik korekty, zakup albo sprzedaż.
struct RodzajKrajowy {
    std::string_view rodzaj;
    Literal typ;
    Literal korekta;
    Literal zakupSprzedaz;
};

// Found by exact type string; corrections map to the "k" variant with korekta "1", and any type
// not listed falls back to rodzajKrajowyNieznany.
const RodzajKrajowy rodzajeKrajoweWAPRO[] = {
    {"FVZT", "FZ", "0", "z"},      {"KFVZT", "FZk", "1", "z"},    {"FVZK", "FZ", "0", "z"},
    {"KFVZK", "FZk", "1", "z"},    {"FVSF", "FV", "0", "s"},      {"KFVSF", "FVk", "1", "s"},
    {"FVSN", "FV", "0", "s"},      {"KFVSN", "FVk", "1", "s"},    {"MMP", "MP", "0", "s"},
    {"MMW", "MW", "0", "s"},       {"RDF", "PR", "0", "s"},       {"KRDF", "PRk", "1", "s"},
    {"KRDFoFSF", "PRk", "1", "s"}, {"SMRDF", "PR", "0", "s"},     {"MZKRFoFVS", "PRk", "1", "s"},
};
// An unknown domestic type is written as "XXX", not a correction, and a sale.
const RodzajKrajowy rodzajKrajowyNieznany = {"", "XXX", "0", "s"};

// Rodzaje listy walutowej: typ zależny od waluty albo od kontrahenta z Unii z NIP-em; pierwszy pasujący
// wiersz rozstrzyga.
enum class Warunek { zawsze, walutaObca, kontrahentUE };

struct RodzajWalutowy {
    std::string_view rodzaj;
    Warunek warunek;
    Literal typ;
};

// Row order matters: for each type a conditional row comes before its "zawsze" row. E.g. FVSWALOPL
// in EUR matches the walutaObca row and gets "FW"; in PLN that row is skipped and the next gives
// "FV". A type missing here keeps TYP_NIEZNANY.
const RodzajWalutowy rodzajeWalutoweWAPRO[] = {
    {"FVSWALOPL", Warunek::walutaObca, "FW"},      {"KFVSWALOPL", Warunek::walutaObca, "FWk"},
    {"FVSWALOPL", Warunek::zawsze, "FV"},          {"KFVSWALOPL", Warunek::zawsze, "FVk"},
    {"FVSWALNP", Warunek::zawsze, "FV"},           {"KFVSWALNP", Warunek::zawsze, "FVk"},
    {"FVSWALZEROP", Warunek::kontrahentUE, "FUE"}, {"KFVSWALZEROP", Warunek::kontrahentUE, "FUEk"},
    {"FVSWALZEROP", Warunek::zawsze, "FV"},        {"KFVSWALZEROP", Warunek::zawsze, "FVk"},
    {"FVSWALOBCA", Warunek::kontrahentUE, "FUE"},  {"KFVSWALOBCA", Warunek::kontrahentUE, "FUEk"},
    {"FVSWALOBCA", Warunek::zawsze, "FW"},         {"KFVSWALOBCA", Warunek::zawsze, "FWk"},
    {"FVZWAL", Warunek::kontrahentUE, "FZUE"},     {"KFVZWAL", Warunek::kontrahentUE, "FZUEk"},
    {"FVZWAL", Warunek::zawsze, "FZ"},             {"KFVZWAL", Warunek::zawsze, "FZk"},
};
constexpr Literal TYP_NIEZNANY = "XXX";
// Stałe, nie literały wprost w inicjatorach pól: clang 16 nie liczy tam konstruktora consteval przy kompilacji.
constexpr Literal BEZ_KOREKTY = "0", SPRZEDAZ = "s";

// Numer formy płatności WAPRO dla nazwy, którą nadają jej reguły nazw E03 (te same, które pokazuje okno
// form płatności w ustawieniach).
struct NumerFormyPlatnosci {
    std::string_view nazwa;
    Literal id;
};

// Names are compared exactly with the text from nazwaFormyPlatnosci, before any XML escaping.
const NumerFormyPlatnosci numeryFormPlatnosci[] = {
    {"kredyt gotówkowy", "8"},    {"gotówka", "1"},       {"przelew", "3"},           {"karta kredytowa", "2"},
    {"pobranie", "4"},            {"zaliczenie pocztowe", "5"}, {"przedpłata", "6"},    {"czek", "7"},
    {"akredytywa", "9"},          {"sprzedaż ratalna", "10"},   {"przekaz pocztowy", "11"}, {"barter", "12"},
};
// Id used when the payment form's name is not in the table.
constexpr Literal NUMER_PRZELEWU = "3";


// formaZPliku takes the names from the WAPRO payment-form settings, otherwise from the
// cash-or-transfer pair; the escaped name goes to the XML text, while the id is looked up with the
// raw name and defaults to "3".
EksportWAPRO::FormaPlatnosci formaPlatnosci(ZwartyDokument d, bool formaZPliku) {
    const std::string nazwa =
        nazwaFormyPlatnosci(formaZPliku ? formyPlatnosciWAPRO.nazwy : nazwyGotowkaIPrzelew, d.formaPlatnosci());
    EksportWAPRO::FormaPlatnosci forma{{}, NUMER_PRZELEWU};
    forma.nazwa << xml(nazwa);
    for (const NumerFormyPlatnosci& n : numeryFormPlatnosci)
        if (n.nazwa == nazwa) {
            forma.id = n.id;
            break;
        }
    return forma;
}

// Numer dnia daty (dataNaNumerDnia) po zamianach XML.
GotowyTekst numerDniaXml(std::string_view data) {
    GotowyTekst numer;
    numer << xml(dataNaNumerDnia(data));
    return numer;
}

// Bloki stawek w kolejności pliku (0% na końcu). Dwa bloki łamią wiersze inaczej: w bloku 0% NETTO i VAT
// stoją w jednym wierszu, w bloku 5% ODWROTNY_TOWAR_USLUGA i koniec bloku.
struct BlokStawki {
    Literal kod;
    KoszykStawki koszyk;
    bool nettoIVatRazem;
    bool koniecRazem;
};

// Table order is the order of STAWKA blocks in the file; kod is written as KOD_VAT.
const BlokStawki blokiStawek[] = {
    {"23", koszyki::STAWKA_23, false, false}, {"22", koszyki::STAWKA_22, false, false},
    {"8", koszyki::STAWKA_8, false, false},   {"7", koszyki::STAWKA_7, false, false},
    {"5", koszyki::STAWKA_5, false, true},    {"3", koszyki::STAWKA_3, false, false},
    {"ZW", koszyki::ZW, false, false},        {"NP", koszyki::NP, false, false},
    {"0", koszyki::STAWKA_0, true, false},
};
// Stawki, na które dokument ma blok: z tabeli bloków, walutowy także stawkę obcą.
const std::uint16_t MIEJSCA_KRAJOWE = bityKoszykow(blokiStawek);
// One bit per bucket; the currency mask adds OBCA1, whose block zapiszStawki writes after the
// table loop.
const std::uint16_t MIEJSCA_WALUTOWE = static_cast<std::uint16_t>(MIEJSCA_KRAJOWE | bitKoszyka(koszyki::OBCA1));

// Wartość elementu: kwota pisana przez strumień (cztery miejsca) albo stały tekst (niepusty).
struct Wartosc {
    // An empty staly marks an amount, so a constant text must be non-empty or the stored 0.0 is
    // printed instead.
    Literal staly;
    double kwota;
};
Wartosc kwota(double k) { return {{}, k}; }
Wartosc staly(Literal t) { return {t, 0.0}; }

StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const Wartosc& w) {
    return w.staly.empty() ? plik << w.kwota : plik << w.staly;
}

Literal jedenLubZero(bool jeden) { return jeden ? Literal("1") : Literal("0"); }


// Stawka obca jako kod: część całkowita. NaN, liczba ujemna i liczba poza zakresem nie mają części całkowitej
// bez znaku (zamiana byłaby nieokreślona): dwie pierwsze dają 0, ostatnia największy kod.
unsigned kodStawkiObcej(double stawka) {
    constexpr double NAJWIEKSZY = 4294967295.0;
    // The negated comparison also catches NaN, since every comparison with NaN is false. E.g. 23.9
    // gives 23, -5 and NaN give 0, 5e9 gives 4294967295.
    if (!(stawka > 0.0)) return 0;
    if (stawka >= NAJWIEKSZY) return static_cast<unsigned>(NAJWIEKSZY);
    return static_cast<unsigned>(stawka);
}

struct WartosciBloku {
    Wartosc netto, vat, nettoWaluta, vatWaluta, kurs;
};

// Kod stawki: stała z tabeli bloków albo liczba (stawka obca).
template <class Kod>
void zapiszBlokStawki(StrumienWyjsciowy& plik, const Kod& kod, const WartosciBloku& w, const GotowyTekst& dataVat,
                      bool nettoIVatRazem, bool koniecRazem) {
    // Kod is either a Literal from blokiStawek or the unsigned code of the foreign rate.
    plik << "<STAWKA>\r\n";
    zapiszElementXml(plik, "KOD_VAT", kod);
    plik << "<NETTO>" << w.netto << "</NETTO>";
    // With nettoIVatRazem the VAT element follows NETTO on the same line.
    if (!nettoIVatRazem) plik << koniecWiersza;
    zapiszElementXml(plik, "VAT", w.vat);
    zapiszElementXml(plik, "NETTO_WALUTA", w.nettoWaluta);
    zapiszElementXml(plik, "VAT_WALUTA", w.vatWaluta);
    plik << "<KW_NABYCIA>.00</KW_NABYCIA>\r\n";
    plik << "<MARZA>0</MARZA>\r\n";
    // DATA_VAT and DATA_KURSU both take the sale date's day number.
    zapiszElementStaly(plik, "DATA_VAT", dataVat);
    zapiszElementStaly(plik, "DATA_KURSU", dataVat);
    zapiszElementXml(plik, "KURS_VAT", w.kurs);
    plik << "<ODWROTNY>0</ODWROTNY>\r\n";
    plik << "<ODWROTNY_TOWAR_USLUGA/>";
    // With koniecRazem the closing tag stays on the line of ODWROTNY_TOWAR_USLUGA.
    if (!koniecRazem) plik << koniecWiersza;
    plik << "</STAWKA>\r\n";
}

// substr from position 0 does not throw, and an n past the end returns the whole text.
std::string_view poczatek(std::string_view tekst, std::size_t n) { return tekst.substr(0, n); }


// Card text limits, applied by cutting the text to that many chars of the string.
constexpr std::size_t DLUGOSC_NAZWY = 50, DLUGOSC_NIP = 30, DLUGOSC_KODU = 20, DLUGOSC_MIASTA = 50,
                      DLUGOSC_ULICY = 50, DLUGOSC_NAZWY_PELNEJ = 200, DLUGOSC_ADRESU = 50;
constexpr std::size_t CYFRY_NIP_BEZ_DOPISANIA = 6, DOPISYWANE_CYFRY_NIP = 3;
// Compared with the NIP text as it stands, separators included.
constexpr std::size_t NAJKROTSZY_NIP_UE = 10;  // "więcej niż 9 znaków"
// idDokumentuOryg starts here and is incremented before each document, so the first one gets
// 10001.
constexpr long long PIERWSZY_ID_DOKUMENTU = 10000;

// KOD_KONTRAHENTA: kod liczbowy z nazwy (już przyciętej do 50 znaków), ulicy i budynku, a gdy NIP (przycięty
// do 30 znaków) ma więcej niż 6 cyfr, jego trzy ostatnie cyfry.
std::string kodKontrahenta(const std::string& nazwa, const std::string& ulica, const std::string& budynek,
                           const std::string& NIP) {
    // Example: NIP "123-456-78-90" gives the digits "1234567890"; ten is more than six, so
    // appending from position 7 adds "890". Six digits or fewer add nothing. The caller passes
    // name and NIP already cut to their card lengths.
    std::string kod = wyliczKodLiczbowy(nazwa + ulica + " " + budynek);
    if (const std::string cyfry = zostawTylkoCyfry(NIP); cyfry.size() > CYFRY_NIP_BEZ_DOPISANIA)
        kod.append(cyfry, cyfry.size() - DOPISYWANE_CYFRY_NIP);
    return kod;
}

}  // namespace

// Settings read by the shared export code: four decimal places, two lists, contractors numbered by
// key from one.
const WariantEksportu EksportWAPRO::wariant = {
    .rozszerzenie = ".xml",
    .miejscaDziesietne = 4,
    .liczbaList = 2,
    .rodzaje = rodzajeKrajoweIWalutowe,
    .numeracja = NumeracjaKontrahentow::wedlugKluczyOdJedynki,
    // SMRDF zachowuje adres ostatniego raportu, MZKRFoFVS nie niesie adresu ostatniej faktury.
    .smrdf = {.numer = "SMRDF", .teksty = tekstyDetaliczne, .lista = LISTA_KRAJOWA},
    .mzkrfofvs = {.numer = "MZKRFoFVS", .teksty = tekstyDetaliczneBezAdresu, .lista = LISTA_KRAJOWA},
    .rodzajeJpk = rodzajeKrajoweIWalutoweJpk,
};

EksportWAPRO::EksportWAPRO(const c4_Exp_Ust_WAPRO& ustawienia, std::string_view nazwaPliku)
    : dane(ustawienia, wariant, nazwaPliku) {
    // Has to run before anything else: it fills the document lists, the contractor map and the
    // stream used below.
    dane.przygotujDaneEksportu();
    const ListaWyboru& krajowe = dane.wybraneDokumenty()[LISTA_KRAJOWA];
    const ListaWyboru& walutowe = dane.wybraneDokumenty()[LISTA_WALUTOWA];
    StrumienWyjsciowy& plik = dane.plik;

    // Data i godzina z jednego odczytu zegara.
    const std::tm czas = platforma::czasLokalny();
    // Twenty bytes hold "dd-mm-yyyy" and "hh:mm:ss" with their terminators.
    char data[20] = {}, godzina[20] = {};
    std::strftime(data, sizeof data, "%d-%m-%Y", &czas);
    std::strftime(godzina, sizeof godzina, "%H:%M:%S", &czas);

    plik << "<?xml version=\"1.0\" encoding=\"windows-1250\"?>" << koniecWiersza;
    plik << "<MAGIK_EKSPORT>\r\n";
    plik << "<INFO_EKSPORTU>\r\n";
    plik << "<WERSJA_MAGIKA>4.2.0</WERSJA_MAGIKA>\r\n";
    plik << "<NAZWA_PROGRAMU>WAPRO MAG</NAZWA_PROGRAMU>\r\n";
    plik << "<WERSJA_PROGRAMU>8.60.0</WERSJA_PROGRAMU>\r\n";
    zapiszElementXml(plik, "DATA_EKSPORTU", std::string_view(data));
    zapiszElementXml(plik, "GODZINA_EKSPORTU", std::string_view(godzina));
    // The count covers both lists, matching the documents written below.
    zapiszElementXml(plik, "LICZBA_DOKUMENTOW", walutowe.size() + krajowe.size());
    plik << "</INFO_EKSPORTU>\r\n";
    plik << "<DOKUMENTY>\r\n";

    // Obie listy jedną numeracją: waluty dalej po krajowych.
    licznikDokumentow = 0;
    // Both counters are members read by zapiszOpisDokumentu; licznikDokumentow runs on from the
    // domestic list into the currency list, so WYROZNIK goes 1..N over the whole file.
    idDokumentuOryg = PIERWSZY_ID_DOKUMENTU;
    for (const DokumentListy& wpis : krajowe) {
        ++licznikDokumentow;
        zapiszDokumentKrajowyWAPRO(wpis, plik, ustawienia);
    }
    for (const DokumentListy& wpis : walutowe) {
        ++licznikDokumentow;
        zapiszDokumentWalutowyWAPRO(wpis, plik, ustawienia);
    }
    plik << "</DOKUMENTY>\r\n<KARTOTEKA_KONTRAHENTOW>\r\n";
    // WAPRO łączy kontrahentów po KOD_KONTRAHENTA: różne karty o tym samym kodzie idą do ostrzeżenia.
    KluczeKontrahentow klucze(KLUCZ_KONTRAHENTA_WAPRO);
    // One card per entry of dane.mapaKontrahentow, in map order, after all documents.
    for (const auto& [klucz, wiersz] : dane.mapaKontrahentow) zapiszKontrahentaWAPRO(plik, wiersz, &klucze);
    plik << "</KARTOTEKA_KONTRAHENTOW>\r\n";
    plik << "<KARTOTEKA_PRACOWNIKOW>\r\n</KARTOTEKA_PRACOWNIKOW>\r\n";
    plik << "<KARTOTEKA_ARTYKULOW>\r\n</KARTOTEKA_ARTYKULOW>\r\n";
    plik << "</MAGIK_EKSPORT>\r\n";
    // The warning comes after dane.zakonczZapis, so collisions do not stop the file from being
    // written.
    zapisano = dane.zakonczZapis();
    klucze.pokazOstrzezenie();
}

// Both wrappers always return 0; the flag picks the currency path in zapiszDokument.
int EksportWAPRO::zapiszDokumentKrajowyWAPRO(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                             const c4_Exp_Ust_WAPRO& ustawienia) {
    zapiszDokument(wpis, plik, ustawienia, false);
    return 0;
}

int EksportWAPRO::zapiszDokumentWalutowyWAPRO(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                              const c4_Exp_Ust_WAPRO& ustawienia) {
    zapiszDokument(wpis, plik, ustawienia, true);
    return 0;
}

// Typ dokumentu WAPRO i to, co od niego zależy: znacznik korekty, zakup albo sprzedaż, znacznik UE, waluta.
struct RodzajDokumentuWAPRO {
    // The defaults describe an unknown sale in PLN, which rodzajWalutowy keeps for types its table
    // lacks.
    Literal typ = TYP_NIEZNANY;
    Literal korekta = BEZ_KOREKTY;
    Literal zakupSprzedaz = SPRZEDAZ;
    bool potwierdzonyUE = false;
    std::string_view symbolWaluty = "PLN";
};

namespace {

RodzajDokumentuWAPRO rodzajKrajowy(ZwartyDokument d) {
    // Starts at the unknown row, so an unmatched type still gets all three literals.
    const RodzajKrajowy* rodzaj = &rodzajKrajowyNieznany;
    for (const RodzajKrajowy& r : rodzajeKrajoweWAPRO)
        if (r.rodzaj == d.typDok()) {
            rodzaj = &r;
            break;
        }
    return {.typ = rodzaj->typ, .korekta = rodzaj->korekta, .zakupSprzedaz = rodzaj->zakupSprzedaz};
}

// Typ z pierwszego pasującego wiersza tabeli walutowej; korekta i zakup z samego rodzaju.
RodzajDokumentuWAPRO rodzajWalutowy(ZwartyDokument d) {
    RodzajDokumentuWAPRO rodzaj;
    // Foreign here means only a non-empty currency other than "PLN"; the rate is not checked.
    const bool walutaObca = !d.waluta().empty() && d.waluta() != "PLN";
    // Length is taken on the raw NIP text, so separators count towards the ten-character minimum.
    rodzaj.potwierdzonyUE = czyKrajUE(d.krajKontrahenta()) && d.NIP().size() >= NAJKROTSZY_NIP_UE;
    for (const RodzajWalutowy& r : rodzajeWalutoweWAPRO) {
        if (r.rodzaj != d.typDok()) continue;
        if ((r.warunek == Warunek::walutaObca && !walutaObca) ||
            (r.warunek == Warunek::kontrahentUE && !rodzaj.potwierdzonyUE))
            continue;
        rodzaj.typ = r.typ;
        break;
    }
    // Read from the type name: a leading 'K' on a name of at least two characters, e.g. "KFVZWAL"
    // gives "1".
    rodzaj.korekta = jedenLubZero(d.typDok().size() >= 2 && d.typDok()[0] == 'K');
    // Only the two purchase types get "z"; every other type is a sale.
    rodzaj.zakupSprzedaz = d.typDok() == "FVZWAL" || d.typDok() == "KFVZWAL" ? Literal("z") : Literal("s");
    if (walutaObca) rodzaj.symbolWaluty = d.waluta();
    return rodzaj;
}

// Element PODZIELONA_PLATNOSC: przy MPP numer dokumentu, cyfry NIP i VAT dokumentu, bez MPP puste.
void zapiszPodzielonaPlatnosc(StrumienWyjsciowy& plik, ZwartyDokument d, bool mpp,
                              const GotowyTekst& numerDokumentuXml) {
    // Without MPP the number and NIP elements are empty and both VAT amounts are the constant
    // ".00".
    plik << "<PODZIELONA_PLATNOSC>\r\n";
    zapiszElementStaly(plik, "PP", jedenLubZero(mpp));
    if (mpp) {
        zapiszElementStaly(plik, "PP_NR_FAKTURY", numerDokumentuXml);
        zapiszElementXml(plik, "PP_NIP", zostawTylkoCyfry(d.NIP()));
    } else {
        plik << "<PP_NR_FAKTURY/>\r\n";
        plik << "<PP_NIP/>\r\n";
    }
    const Wartosc vatPP = mpp ? kwota(d.sumaVAT()) : staly(".00");
    zapiszElementXml(plik, "PP_KW_VAT_K", vatPP);
    zapiszElementXml(plik, "PP_KW_VAT_R", vatPP);
    plik << "</PODZIELONA_PLATNOSC>\r\n";
}

// Constant zero texts with four and eight decimals.
const Wartosc ZERO_WALUTY = staly(".0000"), ZERO_KURSU = staly(".00000000");

// Element WARTOSCI_NAGLOWKA: sumy w PLN, w walucie (w krajowym stałe zera) i kurs.
void zapiszWartosciNaglowka(StrumienWyjsciowy& plik, ZwartyDokument d, bool walutowy) {
    plik << "<WARTOSCI_NAGLOWKA>\r\n";
    zapiszElementXml(plik, "NETTO_SPRZEDAZY", d.sumaNetto());
    zapiszElementXml(plik, "BRUTTO_SPRZEDAZY", d.sumaBrutto());
    // Currency columns hold amounts only for currency documents, purchase columns only for
    // domestic ones, so a currency document always shows zero purchase totals.
    zapiszElementXml(plik, "NETTO_SPRZEDAZY_WALUTA", walutowy ? kwota(d.sumaNetto_WWalucie()) : ZERO_WALUTY);
    zapiszElementXml(plik, "BRUTTO_SPRZEDAZY_WALUTA", walutowy ? kwota(d.sumaBrutto_WWalucie()) : ZERO_WALUTY);
    zapiszElementXml(plik, "NETTO_ZAKUPU", walutowy ? ZERO_WALUTY : kwota(d.sumaNettoZakupu()));
    zapiszElementXml(plik, "BRUTTO_ZAKUPU", walutowy ? ZERO_WALUTY : kwota(d.sumaBruttoZakupu()));
    zapiszElementXml(plik, "SUMA_NETTO_POZYCJI_FAKTURY_ZALICZKOWEJ", ZERO_WALUTY);
    zapiszElementXml(plik, "SUMA_NETTO_POZ_FZAL_WAL", ZERO_WALUTY);
    zapiszElementXml(plik, "KW_ROZRACH", d.sumaBrutto());
    zapiszElementXml(plik, "KW_ROZRACH_W", walutowy ? kwota(d.sumaBrutto_WWalucie()) : ZERO_WALUTY);
    zapiszElementXml(plik, "KURS_WALUTY", walutowy ? kwota(d.kursWaluty()) : ZERO_KURSU);
    zapiszElementXml(plik, "KURS_WALUTY_PZ", walutowy ? kwota(d.kursWaluty()) : ZERO_KURSU);
    plik << "</WARTOSCI_NAGLOWKA>\r\n";
}

}  // namespace

// Dokument walutowy ma te same wiersze co krajowy; różnią się typ, waluta, znacznik UE, kwoty w walucie
// (w krajowym stałe zera), kurs i blok stawki obcej.
void EksportWAPRO::zapiszDokument(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                  const c4_Exp_Ust_WAPRO& ustawienia, bool walutowy) {
    const ZwartyDokument d = wpis.d;
    // Incremented before anything is written, so each document in the file gets its own
    // ID_DOKUMENTU_ORYG.
    ++idDokumentuOryg;
    // Numer dokumentu po zamianach XML raz, choć idzie do kilku elementów.
    numerDokumentuXml.clear();
    numerDokumentuXml << xml(d.numerDok());
    // Computed once and passed to the dates section and to every rate block.
    const GotowyTekst& dataSprzedazy = numerDniaSprzedazy(d.dataSprzedazy(), numerDniaXml);

    plik << "<DOKUMENT>\r\n";
    plik << "<NAGLOWEK_DOKUMENTU>\r\n";
    // The list decides how the type is resolved: the currency table with its conditions, or the
    // domestic table.
    zapiszOpisDokumentu(wpis, plik, ustawienia, walutowy ? rodzajWalutowy(d) : rodzajKrajowy(d));
    zapiszDaty(d, plik, dataSprzedazy);
    zapiszWartosciNaglowka(plik, d, walutowy);
    plik << "</NAGLOWEK_DOKUMENTU>\r\n";
    zapiszStawki(wpis, plik, dataSprzedazy, walutowy);
    plik << "</DOKUMENT>\r\n";
}

// Nagłówek dokumentu do dat: numery, kontrahent, typ, waluta, znaczniki, forma płatności, podzielona płatność
// i rodzaj transakcji z kodów JPK_V7.
void EksportWAPRO::zapiszOpisDokumentu(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                       const c4_Exp_Ust_WAPRO& ustawienia, const RodzajDokumentuWAPRO& rodzaj) {
    const ZwartyDokument d = wpis.d;
    const std::string_view kodyJpk = wpis.kodyJPKV7;
    const GotowyTekst& idKontrahentaXml = numerKontrahentaXml(wpis);
    // formaDokumentu is given the lambda that builds the form; the settings switch chooses the
    // name table it uses.
    const FormaPlatnosci& forma = formaDokumentu(d.formaPlatnosci(), [&](std::string_view) {
        return formaPlatnosci(d, przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI));
    });
    // MPP among the document's JPK_V7 codes turns on the split-payment elements below.
    const bool mpp = zawieraKodJpk(kodyJpk, "MPP");

    plik << "<RODZAJ_DOKUMENTU>H</RODZAJ_DOKUMENTU>\r\n";
    zapiszElementStaly(plik, "NUMER", numerDokumentuXml);
    // Numer korygowanego w jednym wierszu z oboma znacznikami: złamanie wiersza byłoby częścią numeru.
    zapiszElementXml(plik, "NR_DOK_ORYG", d.nrDokKorygowanego());
    zapiszElementXml(plik, "ID_DOKUMENTU_ORYG", idDokumentuOryg);
    plik << "<DOK_ZBIOR>0</DOK_ZBIOR>\r\n";
    zapiszElementStaly(plik, "ID_KONTRAHENTA", idKontrahentaXml);
    zapiszElementStaly(plik, "ID_PLATNIKA", idKontrahentaXml);
    zapiszElementStaly(plik, "ID_OPERATORA", idKontrahentaXml);
    plik << "<ID_KONTRAHENTA_JST>0</ID_KONTRAHENTA_JST>\r\n";
    zapiszElementStaly(plik, "ZAKUP_SPRZEDAZ", rodzaj.zakupSprzedaz);
    plik << "<ID_MAGAZYNU>1</ID_MAGAZYNU>\r\n";
    plik << "<SYMBOL_MAGAZYNU>MG</SYMBOL_MAGAZYNU>\r\n";
    plik << "<ID_ROZRACHUNKU>0</ID_ROZRACHUNKU>\r\n";
    plik << "<OBLICZANIE_WG_CEN>Netto</OBLICZANIE_WG_CEN>\r\n";
    zapiszElementStaly(plik, "TYP_DOKUMENTU", rodzaj.typ);
    plik << "<OPIS/>\r\n";
    zapiszElementXml(plik, "SYM_WAL", rodzaj.symbolWaluty);
    zapiszElementStaly(plik, "NR_PODSTAWY", numerDokumentuXml);
    plik << "<ID_KASY>0</ID_KASY>\r\n";
    plik << "<SYMBOL_KASY/>\r\n";
    plik << "<ID_RACHUNKU>0</ID_RACHUNKU>\r\n";
    plik << "<NUMER_RACHUNKU/>\r\n";
    plik << "<TYP_PLATNIKA/>\r\n";
    zapiszElementStaly(plik, "CZY_DOKUMENT_KOREKTY", rodzaj.korekta);
    zapiszElementXml(plik, "WYROZNIK", licznikDokumentow);
    plik << "<CZY_FAKTURA_ZALICZKOWA>0</CZY_FAKTURA_ZALICZKOWA>\r\n";
    plik << "<CZY_FAKTURA_KONCOWA>0</CZY_FAKTURA_KONCOWA>\r\n";
    plik << "<CZY_KOREKTA_FZAL>0</CZY_KOREKTA_FZAL>\r\n";
    plik << "<CZY_KOREKTA_FZAL_KONCOWEJ>0</CZY_KOREKTA_FZAL_KONCOWEJ>\r\n";
    plik << "<CZY_FZAL_100_PROCENT_BEZ_WZ>0</CZY_FZAL_100_PROCENT_BEZ_WZ>\r\n";
    plik << "<CZY_FZAL_100_PROCENT_Z_WZ>0</CZY_FZAL_100_PROCENT_Z_WZ>\r\n";
    zapiszElementStaly(plik, "POTWIERDZONY_UE", jedenLubZero(rodzaj.potwierdzonyUE));
    // The fiscal flag is 1 only for the exact text "TAK".
    zapiszElementStaly(plik, "CZY_FISKALNY", jedenLubZero(d.fiskalizacja() == "TAK"));
    zapiszElementStaly(plik, "NR_DOKM", numerDokumentuXml);
    zapiszElementStaly(plik, "FORMA_PLATNOSCI", forma.nazwa);
    zapiszElementStaly(plik, "ID_FORMY_PLAT", forma.id);
    plik << "<CZY_POZ_KOSZTOWE_BAZOWE>0</CZY_POZ_KOSZTOWE_BAZOWE>\r\n";
    plik << "<TROJSTRONNY_UE>0</TROJSTRONNY_UE>\r\n";
    plik << "<WEWNETRZNY>0</WEWNETRZNY>\r\n";
    plik << "<MP>0</MP>\r\n";
    plik << "<METODA_KASOWA>0</METODA_KASOWA>\r\n";
    plik << "<ODWROTNY>0</ODWROTNY>\r\n";
    plik << "<ZALICZKA_ODROCZONA>0</ZALICZKA_ODROCZONA>\r\n";
    zapiszElementStaly(plik, "FAKTURA_DO_PARAGONU", jedenLubZero(zawieraKodJpk(kodyJpk, "FP")));
    zapiszElementStaly(plik, "PODLEGA_PP", jedenLubZero(mpp));
    zapiszPodzielonaPlatnosc(plik, d, mpp, numerDokumentuXml);
    // With at least two characters of codes the element holds the codes without repeats, followed
    // by a space before the closing tag; shorter text gives an empty element.
    plik << rodzajTransakcji(kodyJpk, [](std::string_view kody) {
        GotowyTekst wiersz;
        if (kody.size() >= 2)
            wiersz << "<RODZAJ_TRANSAKCJI_HANDLOWEJ>" << xml(kodyBezPowtorzen(kody))
                   << " </RODZAJ_TRANSAKCJI_HANDLOWEJ>\r\n";
        else
            wiersz << "<RODZAJ_TRANSAKCJI_HANDLOWEJ/>\r\n";
        return wiersz;
    });
}

// Numer kontrahenta po zamianach XML (idzie do trzech elementów). Dokument bez wiersza kontrahenta (np.
// z pustym kluczem) ma puste identyfikatory; mapa się nie zmienia, więc kartoteka nie dostaje pustego elementu.
const GotowyTekst& EksportWAPRO::numerKontrahentaXml(const DokumentListy& wpis) {
    // The lambda reads the number field of the document's contractor row and escapes it.
    return numeryKontrahentowXml(wpis.d.kluczKontrahenta(), [&](std::string_view) {
        GotowyTekst numer;
        numer << xml(widokPola(wpis.wierszKontrahenta, POLE_NUMERU, ';'));
        return numer;
    });
}

// Element DATY: numery dni dat dokumentu.
void EksportWAPRO::zapiszDaty(ZwartyDokument d, StrumienWyjsciowy& plik, const GotowyTekst& dataSprzedazy) {
    plik << "<DATY>\r\n";
    zapiszElementStaly(plik, "DATA_WYSTAWIENIA", numerDniaWystawienia(d.dataWystawienia(), numerDniaXml));
    zapiszElementStaly(plik, "DATA_SPRZEDAZY", dataSprzedazy);
    // The receipt date comes from dataWplywuZakupu, not straight from a document field.
    zapiszElementStaly(plik, "DATA_WPLYWU", numerDniaWplywu(dataWplywuZakupu(d), numerDniaXml));
    zapiszElementStaly(plik, "TERMIN_PLATNOSCI", numerDniaTerminu(d.terminZaplaty(), numerDniaXml));
    plik << "</DATY>\r\n";
}

// Element VAT: blok na każdą stawkę z netto lub VAT, w walutowym także stawka obca. Blok niesie netto i VAT
// w PLN, bez brutto; datą VAT i kursu jest data sprzedaży.
void EksportWAPRO::zapiszStawki(const DokumentListy& wpis, StrumienWyjsciowy& plik, const GotowyTekst& dataSprzedazy,
                                bool walutowy) {
    const ZwartyDokument d = wpis.d;
    plik << "<VAT>\r\n";
    // Registers the document's bucket mask before any row is reported below.
    dane.stawkiWPliku.dokument(wpis, walutowy ? MIEJSCA_WALUTOWE : MIEJSCA_KRAJOWE);
    // Domestic blocks carry the fixed rate text, currency blocks the document's rate.
    const Wartosc kurs = walutowy ? kwota(d.kursWaluty()) : staly("1.00000000");
    for (const BlokStawki& b : blokiStawek) {
        const KoszykStawki& k = b.koszyk;
        // Blok także bez netto: korekta samego VAT zmienia VAT okresu.
        if (!koszykZNettoLubVat(d, k)) continue;
        const WartosciBloku w = {kwota(d.kwota(k.netto)), kwota(d.kwota(k.vat)),
                                 walutowy ? kwota(d.kwota(k.nettoWWalucie)) : ZERO_WALUTY,
                                 walutowy ? kwota(d.kwota(k.vatWWalucie)) : ZERO_WALUTY, kurs};
        zapiszBlokStawki(plik, b.kod, w, dataSprzedazy, b.nettoIVatRazem, b.koniecRazem);
        // Each written block is also reported to stawkiWPliku with its net and VAT, without gross.
        dane.stawkiWPliku.wierszBezBrutto(k, d.kwota(k.netto), d.kwota(k.vat));
    }
    // The foreign-rate block comes last, after the 0% block, and only in currency documents; its
    // code is the whole part of the document's foreign rate, e.g. 19.0 gives 19, and NETTO and VAT
    // share a line.
    if (walutowy && koszykZNettoLubVat(d, koszyki::OBCA1)) {
        const KoszykStawki& k = koszyki::OBCA1;
        const WartosciBloku w = {kwota(d.kwota(k.netto)), kwota(d.kwota(k.vat)), kwota(d.kwota(k.nettoWWalucie)),
                                 kwota(d.kwota(k.vatWWalucie)), kurs};
        zapiszBlokStawki(plik, kodStawkiObcej(d.VATOBCA1_stawka()), w, dataSprzedazy, true, false);
        dane.stawkiWPliku.wierszBezBrutto(k, d.kwota(k.netto), d.kwota(k.vat));
    }
    plik << "</VAT>\r\n";
}

int EksportWAPRO::zapiszKontrahentaWAPRO(StrumienWyjsciowy& plik, const std::string& wiersz,
                                         KluczeKontrahentow* klucze) {
    // Name and NIP are cut before kodKontrahenta, so the code is built from the text the card
    // shows.
    const std::string nazwa = pobierzPoleSrednik(wiersz, POLE_NAZWY_KROTKIEJ).substr(0, DLUGOSC_NAZWY);
    const std::string ulica = pobierzPoleSrednik(wiersz, POLE_ULICY);
    const std::string budynek = pobierzPoleSrednik(wiersz, POLE_BUDYNKU);
    const std::string lokal = pobierzPoleSrednik(wiersz, POLE_LOKALU);
    const std::string NIP = pobierzPoleSrednik(wiersz, POLE_NIP).substr(0, DLUGOSC_NIP);
    const std::string kodPocztowy = pobierzPoleSrednik(wiersz, POLE_KODU);
    const std::string miasto = pobierzPoleSrednik(wiersz, POLE_MIASTA);
    const std::string nazwaPelna = pobierzPoleSrednik(wiersz, POLE_NAZWY_PELNEJ);
    const std::string kraj = pobierzPoleSrednik(wiersz, POLE_KRAJU);

    const std::string kod = kodKontrahenta(nazwa, ulica, budynek, NIP);
    std::string ulicaLokal;
    ulicaZNumerami(ulicaLokal, ulica, budynek, lokal);
    std::string adres;
    polaczCzesciAdresu(adres, {kodPocztowy, miasto});
    // The ", " is added only when both the postal part and the street part are non-empty.
    if (!adres.empty() && !ulicaLokal.empty()) adres += ", ";
    adres += ulicaLokal;
    // A two-character country is used as is, a longer name goes through the country table, and
    // empty or one character becomes "PL".
    const std::string symbolKraju = kraj.size() == 2 ? kraj : kraj.size() > 2 ? nazwaKrajuNaKod(kraj) : "PL";
    // Teksty karty, jak idą do pliku: te same trafiają do ostrzeżenia o wspólnych kodach.
    const std::string_view kodPocztowyKarty = poczatek(kodPocztowy, DLUGOSC_KODU);
    const std::string_view miastoKarty = poczatek(miasto, DLUGOSC_MIASTA);
    const std::string_view ulicaLokalKarty = poczatek(ulicaLokal, DLUGOSC_ULICY);
    const std::string_view nazwaPelnaKarty = poczatek(nazwaPelna, DLUGOSC_NAZWY_PELNEJ);
    // These views point into the local strings above, which live until the function returns, so
    // they remain valid for klucze->dodaj.
    const std::string_view adresKarty = poczatek(adres, DLUGOSC_ADRESU);

    plik << "<KONTRAHENT>\r\n";
    // The number field is written uncut, unlike the name and NIP.
    zapiszElementXml(plik, "ID_KONTRAHENTA", pobierzPoleSrednik(wiersz, POLE_NUMERU));
    zapiszElementXml(plik, "KOD_KONTRAHENTA", kod);
    zapiszElementXml(plik, "NAZWA", nazwa);
    zapiszElementXml(plik, "NIP", NIP);
    plik << "<PESEL/>\r\n";
    plik << "<RODZAJ_EWIDENCJI>1</RODZAJ_EWIDENCJI>\r\n";
    plik << "<VAT_CZYNNY>1</VAT_CZYNNY>\r\n";
    zapiszElementXml(plik, "KOD_POCZTOWY", kodPocztowyKarty);
    zapiszElementXml(plik, "MIEJSCOWOSC", miastoKarty);
    zapiszElementXml(plik, "ULICA_LOKAL", ulicaLokalKarty);
    zapiszElementXml(plik, "NAZWA_PELNA", nazwaPelnaKarty);
    zapiszElementXml(plik, "ADRES", adresKarty);
    zapiszElementXml(plik, "SYMBOL_KRAJU_KONTRAHENTA", symbolKraju);
    plik << "<NAZWA_KLASYFIKACJI>Ogólna</NAZWA_KLASYFIKACJI>\r\n";
    plik << "<NAZWA_GRUPY>Ogólna</NAZWA_GRUPY>\r\n";
    plik << "<ODBIORCA>1</ODBIORCA>\r\n";
    plik << "<DOSTAWCA>1</DOSTAWCA>\r\n";
    plik << "<ID_KLASYFIKACJI>1</ID_KLASYFIKACJI>\r\n";
    plik << "<ID_GRUPY>1</ID_GRUPY>\r\n";
    plik << "<CZY_KONTRAHENT_UE>0</CZY_KONTRAHENT_UE>\r\n";
    plik << "<RAKS_KOD_KONTRAHENTA/>\r\n";
    plik << "<ID_KONTRAHENTA_JST>0</ID_KONTRAHENTA_JST>\r\n";
    plik << "</KONTRAHENT>\r\n";

    // ID_KONTRAHENTA to tylko pozycja wiersza w mapie, symbolu karta nie ma: oba nie różnią kontrahentów.
    if (klucze)
        klucze->dodaj(kod,
                      daneElementuXml({nazwa, NIP, kodPocztowyKarty, miastoKarty, ulicaLokalKarty, nazwaPelnaKarty,
                                       adresKarty, symbolKraju}),
                      widokPola(wiersz, POLE_SYMBOLU, ';'), nazwaPelna);
    // Always returns 0; with a null klucze the card is written but not recorded for the warning.
    return 0;
}
