/*
 * Writes the SuperKsięga XML file. The constructor first prepares the data. It then writes an INFO
 * header stamped with the local time, one Kontrahent element per entry of dane.zbiorKontrahentow,
 * and one Dokument element per entry of the first selected list, and closes the file. Each
 * Kontrahent element also goes into KluczeKontrahentow, and each shortened document number goes
 * into numery; both show their warnings only after zakonczZapis. Document elements take kind
 * settings from opisyRodzajow and keep XML-escaped symbols, dates and JPK markings in member
 * caches. Their amounts follow the kwoty table and are reported to dane.stawkiWPliku.
 */
#include "writers/superksiega/eksport_superksiega.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <string_view>

#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "model/zwarty_dokument.h"
#include "platform/platforma.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "writers/wspolne/adres_i_nip.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/tekst_xml.h"

namespace {

// The group chooses TYP_VAT ("4" for purchase, "0" for sale) and which TYP_DOK code list applies.
enum class Grupa { zakup, sprzedaz };

// Symbol konta z ustawienia <rodzaj>_kategoria, opis, grupa rodzaju i znacznik korekty.
struct OpisRodzaju {
    std::string_view rodzaj;
    // Member pointer: the account symbol is read from the settings object passed to
    // zapiszDokumentSUPERKSIEGA.
    std::string c4_Exp_Ust_SUPERKSIEGA::*kategoria;
    Literal opis;
    Grupa grupa;
    // Written verbatim as KOREKTA: "1" for correction kinds, "0" otherwise.
    Literal korekta;
};

using U = c4_Exp_Ust_SUPERKSIEGA;
// A kind missing here gets " " in SYMBOL_KONTA, OPIS, TYP_VAT and KOREKTA, and takes the
// non-purchase TYP_DOK list.
const OpisRodzaju opisyRodzajow[] = {
    {"FVZT", &U::FVZT_kategoria, "faktura zakupu", Grupa::zakup, "0"},
    {"KFVZT", &U::KFVZT_kategoria, "korekta f. zakupu", Grupa::zakup, "1"},
    {"FVZK", &U::FVZK_kategoria, "faktura zakupu", Grupa::zakup, "0"},
    {"KFVZK", &U::KFVZK_kategoria, "korekta f. zakupu", Grupa::zakup, "1"},
    {"FVSF", &U::FVSF_kategoria, "faktura sprzedaży", Grupa::sprzedaz, "0"},
    {"KFVSF", &U::KFVSF_kategoria, "korekta f. sprzed.", Grupa::sprzedaz, "1"},
    {"FVSN", &U::FVSN_kategoria, "faktura sprzedaży", Grupa::sprzedaz, "0"},
    {"KFVSN", &U::KFVSN_kategoria, "korekta f. sprzed.", Grupa::sprzedaz, "1"},
    {"RDF", &U::RDF_kategoria, "raporty fiskalne", Grupa::sprzedaz, "0"},
    {"SMRDF", &U::SMRDF_kategoria, "raporty fiskalne", Grupa::sprzedaz, "0"},
    {"MZKRFoFVS", &U::MZKRFoFVS_kategoria, "korekta rap. fisk.", Grupa::sprzedaz, "1"},
};

// Linear search by exact kind text; nullptr when nothing matches.
const OpisRodzaju* opisRodzaju(std::string_view rodzaj) {
    for (const OpisRodzaju& o : opisyRodzajow)
        if (o.rodzaj == rodzaj) return &o;
    return nullptr;
}

// TYP_DOK: pierwszy obecny kod daje 1, 2 albo 3; żaden: 0.
constexpr std::string_view typyDokumentuZakupu[] = {"MK", "VAT_RR", "WEW"};
// Position i maps to typy[i] in typDokumentu, so order decides ties: a purchase carrying both "MK"
// and "WEW" gets "1".
constexpr std::string_view typyDokumentuInne[] = {"FP", "RO", "WEW"};

// Kwoty dokumentu w kolejności elementów; pole nullptr: element bez danych ("0"). Kwoty (cyfry, znak,
// przecinek) i stałe elementy nie potrzebują zamian XML ani sprawdzania końców wierszy: idą do pliku ze
// znacznikami złożonymi raz.
struct Kwota {
    Literal otwarcie, zamkniecie;
    // A null field writes the literal "0" and is not reported to the rate comparison.
    double Dokument::*pole;
};

// The tag is stringized: KWOTA(BRUTTO, ...) yields "<BRUTTO>" and "</BRUTTO>\r\n".
#define KWOTA(Z, pole) {"<" #Z ">", "</" #Z ">\r\n", pole}
// The order of this table is the order of amount elements inside every Dokument.
const Kwota kwoty[] = {
    KWOTA(BRUTTO, &Dokument::sumaBrutto), KWOTA(NET_23, &Dokument::netto23), KWOTA(VAT_23, &Dokument::VAT23),
    KWOTA(NET_8, &Dokument::netto8),      KWOTA(VAT_8, &Dokument::VAT8),     KWOTA(NET_5, &Dokument::netto5),
    KWOTA(VAT_5, &Dokument::VAT5),        KWOTA(NET_22, &Dokument::netto22), KWOTA(VAT_22, &Dokument::VAT22),
    KWOTA(NET_7, &Dokument::netto7),      KWOTA(VAT_7, &Dokument::VAT7),     KWOTA(NET_0, &Dokument::netto0),
    KWOTA(NET_ZWOLN, &Dokument::nettoZW), KWOTA(NET_BO, nullptr),            KWOTA(NET_DOD1, nullptr),
    KWOTA(VAT_DOD1, nullptr),             KWOTA(NET_DOD2, nullptr),          KWOTA(VAT_DOD2, nullptr),
    KWOTA(NET_DOD3, nullptr),             KWOTA(VAT_DOD3, nullptr),          KWOTA(NET_NP1, nullptr),
    KWOTA(NET_NP0, &Dokument::nettoNP),
};
#undef KWOTA

// Stawki, na które dokument ma elementy: koszyki pól tabeli (bez 3% i stawki obcej).
std::uint16_t miejscaKwot() {
    // Sets a bucket's bit when some kwoty field equals that bucket's netto, vat or brutto field;
    // rows with a null field add nothing.
    std::uint16_t bity = 0;
    for (const Kwota& k : kwoty)
        for (const KoszykStawki& koszyk : koszyki::wszystkie)
            if (k.pole && (k.pole == koszyk.netto || k.pole == koszyk.vat || k.pole == koszyk.brutto))
                bity = static_cast<std::uint16_t>(bity | bitKoszyka(koszyk));
    return bity;
}
// Computed once at static initialisation and passed to stawkiWPliku.dokument for every document.
const std::uint16_t MIEJSCA_STAWEK = miejscaKwot();

// Maximum character lengths of the numbered document, SYMBOL, NAZWA_SKR, full name, each name
// part, postcode, city and address.
constexpr std::size_t DLUGOSC_NUMERU = 22, DLUGOSC_SYMBOLU = 30, DLUGOSC_NAZWY_SKR = 30, DLUGOSC_NAZWY = 80,
                      DLUGOSC_CZESCI_NAZWY = 40, DLUGOSC_KODU = 6, DLUGOSC_MIASTA = 20, DLUGOSC_ADRESU = 35;

// substr from position 0 never throws, and an n past the end yields the whole text.
std::string_view poczatek(std::string_view tekst, std::size_t n) { return tekst.substr(0, n); }


// Numer dłuższy niż 22 znaki: bez odstępów, '/' i '-', a gdy nadal za długi, pierwsze 22 znaki (w krotszy).
std::string_view numerDokumentu(std::string_view numer, std::string& krotszy) {
    // A number of 22 characters or fewer is returned untouched, separators included.
    if (numer.size() <= DLUGOSC_NUMERU) return numer;
    // The returned view points into krotszy, so the caller must keep that string alive while using
    // the number.
    krotszy = numer;
    std::erase(krotszy, ' ');
    std::erase(krotszy, '/');
    std::erase(krotszy, '-');
    // Example: "AB 123/456/789-0123/4567" (24 characters) becomes "AB1234567890123 4567" minus the
    // space, i.e. 19 characters, with no cut. Cutting can make different numbers equal, which
    // numery reports.
    if (krotszy.size() > DLUGOSC_NUMERU) krotszy.resize(DLUGOSC_NUMERU);
    return krotszy;
}

// Checks the codes of the chosen list in order and returns the code of the first one present.
Literal typDokumentu(std::string_view kodyJPKV7, bool zakup) {
    static constexpr Literal typy[] = {"1", "2", "3"};
    const auto& kody = zakup ? typyDokumentuZakupu : typyDokumentuInne;
    for (std::size_t i = 0; i < std::size(kody); ++i)
        if (zawieraKodJpk(kodyJPKV7, kody[i])) return typy[i];
    return "0";
}

}  // namespace

// Kontrahenci pliku to zbiór różnych kontrahentów.
const WariantEksportu EksportSUPERKSIEGA::wariant = wariantJednejListyKrajowej("ZS_", ".xml", true);

// Steps run in file order: header, contractors, documents, then closing; warnings come after the
// file is finished.
EksportSUPERKSIEGA::EksportSUPERKSIEGA(const c4_Exp_Ust_SUPERKSIEGA& ustawienia, std::string_view nazwaPliku)
    : dane(ustawienia, wariant, nazwaPliku) {
    // Must run before wybraneDokumenty, zbiorKontrahentow and plik are used.
    dane.przygotujDaneEksportu();
    const ListaWyboru& dokumenty = dane.wybraneDokumenty()[0];
    StrumienWyjsciowy& plik = dane.plik;

    const std::tm czas = platforma::czasLokalny();
    // Zero-filled so that a failed strftime (which returns 0) leaves an empty text.
    char chwila[32] = {};
    // On success the text holds 14 digits; DataUtworzenia takes the first eight and
    // GodzinaUtworzenia digits 9 to 12, so seconds are dropped.
    std::strftime(chwila, sizeof chwila, "%Y%m%d%H%M%S", &czas);
    const std::string_view utworzenie(chwila);
    plik << "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\"?>\r\n";
    plik << "<Wymiana>\r\n";
    plik << "<INFO>\r\n";
    plik << "<PolskieZnaki>Windows-1250</PolskieZnaki>\r\n";
    plik << "<TypKsiegowosci>kpir</TypKsiegowosci>\r\n";
    zapiszElementXml(plik, "DataUtworzenia", utworzenie.substr(0, 8));
    // The min keeps substr from throwing on an empty stamp: the offset becomes 0 and the element
    // is empty.
    zapiszElementXml(plik, "GodzinaUtworzenia", utworzenie.substr(std::min<std::size_t>(8, utworzenie.size()), 4));
    plik << "</INFO>\r\n";

    plik << "<KONTRAHENCI>\r\n";
    // Dokumenty wskazują kontrahenta symbolem (30 znaków): różni kontrahenci o tym samym idą do ostrzeżenia.
    KluczeKontrahentow klucze(KLUCZ_KONTRAHENTA_SUPERKSIEGA);
    for (const std::string& kontrahent : dane.zbiorKontrahentow) zapiszKontrahentaSUPERKSIEGA(plik, kontrahent, klucze);
    plik << "</KONTRAHENCI>\r\n";

    // Reset before the documents; zapiszDokumentSUPERKSIEGA increments it once per entry.
    licznikDokumentow = 0;
    plik << "<DOKUMENTY>\r\n";
    for (const DokumentListy& wpis : dokumenty) zapiszDokumentSUPERKSIEGA(wpis, plik, ustawienia);
    plik << "</DOKUMENTY>\r\n";
    plik << "</Wymiana>\r\n";
    // Closing comes before both warnings, so the messages appear only after the file is written.
    zapisano = dane.zakonczZapis();
    klucze.pokazOstrzezenie();
    numery.pokazOstrzezenie();
}

int EksportSUPERKSIEGA::zapiszKontrahentaSUPERKSIEGA(StrumienWyjsciowy& plik, const std::string& kontrahent,
                                                     KluczeKontrahentow& klucze) {
    // The contractor line is split once; fields past POLE_NIP are not needed.
    std::array<std::string_view, POLE_NIP + 1> pola;  // jeden podział wiersza
    widokiPol(kontrahent, ';', pola);
    // NIP z przedrostkiem kraju, gdy zaczyna się dwiema literami i bez myślników ma co najmniej 11 znaków; numer
    // od trzeciego znaku zapisu, gdy co najmniej 12, bez odstępów i myślników za przedrostkiem ("PL 521-301-72-28":
    // "PL" i "521-301-72-28"). NIP z cyfr, także z odstępami ("521 301 72 28"), bez przedrostka, jak stoi.
    const std::string_view NIP = pola[POLE_NIP];
    // Counts characters other than hyphens; a NIP made only of hyphens counts as 0 and is written
    // as "brak".
    const std::size_t dlugoscBezMyslnikow = NIP.size() - static_cast<std::size_t>(std::ranges::count(NIP, '-'));
    const auto litera = [](char z) { return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z'); };
    // The length test runs first, so NIP[0] and NIP[1] are read only when the field has at least
    // 11 characters.
    const bool zPrzedrostkiem = dlugoscBezMyslnikow >= 11 && litera(NIP[0]) && litera(NIP[1]);
    const std::string_view przedrostekNIP = zPrzedrostkiem ? NIP.substr(0, 2) : " ";
    // "PL5213017228" gives prefix "PL" and number "5213017228". "DE123456789" has exactly 11
    // characters, so it gets prefix "DE" but keeps the whole text as its number. "5213017228" gets
    // prefix " " and stays as it is.
    std::string_view numerNIP = zPrzedrostkiem && dlugoscBezMyslnikow >= 12 ? NIP.substr(2)
                                : dlugoscBezMyslnikow == 0                ? "brak"
                                                                          : NIP;
    if (zPrzedrostkiem && dlugoscBezMyslnikow >= 12)
        numerNIP.remove_prefix(std::min(numerNIP.find_first_not_of(" -"), numerNIP.size()));
    const std::string_view symbol = pola[POLE_SYMBOLU];
    const std::string_view nazwaPelna = pola[POLE_NAZWY_PELNEJ];
    // The full name is cut to 80 characters, then podzielNaSlowie splits it with limit 40; the
    // second part is cut to 40 again below.
    std::string nazwa(nazwaPelna.substr(0, DLUGOSC_NAZWY));
    std::string drugaCzescNazwy;
    podzielNaSlowie(nazwa, drugaCzescNazwy, DLUGOSC_CZESCI_NAZWY);
    const std::string_view nazwaSkrocona = pola[POLE_NAZWY_KROTKIEJ];
    const std::string_view kod = pola[POLE_KODU];
    const std::string_view miasto = pola[POLE_MIASTA];
    std::string adres;
    ulicaZNumerami(adres, pola[POLE_ULICY], pola[POLE_BUDYNKU], pola[POLE_LOKALU]);

    // Teksty elementu, jak idą do pliku: te same trafiają do ostrzeżenia o wspólnych symbolach.
    const std::string_view symbolElementu = poczatek(symbol, DLUGOSC_SYMBOLU);
    const std::string_view nazwaSkroconaElementu = poczatek(nazwaSkrocona, DLUGOSC_NAZWY_SKR);
    const std::string_view drugaCzescElementu = poczatek(drugaCzescNazwy, DLUGOSC_CZESCI_NAZWY);
    const std::string_view kodElementu = poczatek(kod, DLUGOSC_KODU);
    const std::string_view miastoElementu = poczatek(miasto, DLUGOSC_MIASTA);
    const std::string_view adresElementu = poczatek(adres, DLUGOSC_ADRESU);

    plik << "<Kontrahent>\r\n";
    zapiszElementXml(plik, "SYMBOL", symbolElementu);
    // Fixed placeholder elements hold only a space or "0" and are written without escaping.
    plik << "<TYP> </TYP>\r\n";
    plik << "<MP>0</MP>\r\n";
    zapiszElementXml(plik, "PREFIXNIP", przedrostekNIP);
    zapiszElementXml(plik, "NIP", numerNIP);
    zapiszElementXml(plik, "NAZWA_SKR", nazwaSkroconaElementu);
    zapiszElementXml(plik, "NAZWA_1", nazwa);
    zapiszElementXml(plik, "NAZWA_2", drugaCzescElementu);
    zapiszElementXml(plik, "KOD_POCZT", kodElementu);
    zapiszElementXml(plik, "MIASTO", miastoElementu);
    zapiszElementXml(plik, "ADRES", adresElementu);
    plik << "<BANK> </BANK>\r\n";
    plik << "<KONTO> </KONTO>\r\n";
    plik << "<NOTATKI> </NOTATKI>\r\n";
    plik << "<MAIL> </MAIL>\r\n";
    plik << "<UPOWAZNIONY> </UPOWAZNIONY>\r\n";
    plik << "<CENNIK> </CENNIK>\r\n";
    plik << "<RABAT> </RABAT>\r\n";
    plik << "<TERMIN> </TERMIN>\r\n";
    plik << "<FORMA_PLATN>0</FORMA_PLATN>\r\n";
    plik << "</Kontrahent>\r\n";

    // Kraju element nie ma, a dłuższe teksty są w nim przycięte: różnice tam nie różnią kontrahentów.
    klucze.dodaj(symbolElementu,
                 daneElementuXml({przedrostekNIP, numerNIP, nazwaSkroconaElementu, nazwa, drugaCzescElementu,
                                  kodElementu, miastoElementu, adresElementu}),
                 symbol, nazwaPelna);
    // Always 0.
    return 0;
}

namespace {

// Escapes once into a GotowyTekst that the member caches keep and reuse.
GotowyTekst poZamianachXml(std::string_view tekst) {
    GotowyTekst poZamianach;
    poZamianach << xml(tekst);
    return poZamianach;
}

}  // namespace

int EksportSUPERKSIEGA::zapiszDokumentSUPERKSIEGA(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                                  const c4_Exp_Ust_SUPERKSIEGA& ustawienia) {
    ZwartyDokument d = wpis.d;
    std::string_view kodyJpk = wpis.kodyJPKV7;
    // Incremented before anything is written, so the first document counts as 1.
    ++licznikDokumentow;
    // May be null for kinds missing from opisyRodzajow; every use below checks it.
    const OpisRodzaju* rodzaj = opisRodzaju(d.typDok());
    // Symbol konta rodzaju i symbol kontrahenta po zamianach XML raz na rodzaj i kontrahenta.
    const GotowyTekst& symbolKontaXml = symbolKontaRodzaju(d.typDok(), [&](std::string_view) {
        // The lambda ignores its argument and uses the captured kind; it runs only when the cache
        // holds no value for this kind.
        return rodzaj ? poZamianachXml(ustawienia.*(rodzaj->kategoria)) : poZamianachXml(" ");
    });
    const GotowyTekst& symbolKontrahentaXml = symboleKontrahentowXml(d.kluczKontrahenta(), [&](std::string_view) {
        // The same 30-character cut as the Kontrahent SYMBOL, so the reference matches the element
        // written earlier.
        return poZamianachXml(poczatek(widokPola(wpis.wierszKontrahenta, POLE_SYMBOLU, ';'), DLUGOSC_SYMBOLU));
    });

    plik << "<Dokument>\r\n";
    zapiszElementStaly(plik, "SYMBOL_KONTA", symbolKontaXml);
    zapiszElementStaly(plik, "SYMBOL_KONTRAH", symbolKontrahentaXml);
    // The date caches hold the escaped text, so repeated dates are not escaped again.
    zapiszElementStaly(plik, "DATA_1", dataWystawieniaXml(d.dataWystawienia(), poZamianachXml));
    zapiszElementStaly(plik, "DATA_2", dataSprzedazyXml(d.dataSprzedazy(), poZamianachXml));
    const bool dataPelna = d.dataWystawienia().size() == 8;
    // An issue date of exactly 8 characters gives its last two as the day; any other length gives
    // "1".
    const std::string_view dzien = dataPelna ? std::string_view(d.dataWystawienia()).substr(6) : "1";
    zapiszElementStaly(plik, "DZIEN_KPR", dzienXml(dzien, poZamianachXml));
    std::string krotszyNumer;
    const std::string_view numer = numerDokumentu(d.numerDok(), krotszyNumer);
    // Stores the written number with the original one so that different originals cut to the same
    // number can be warned about.
    numery.dodaj(numer, d.numerDok());
    zapiszElementXml(plik, "DOKUMENT", numer);
    zapiszElementStaly(plik, "OPIS", rodzaj ? rodzaj->opis : Literal(" "));
    plik << "<UWAGI> </UWAGI>\r\n";
    zapiszElementStaly(plik, "TYP_VAT", !rodzaj                          ? Literal(" ")
                                        : rodzaj->grupa == Grupa::zakup ? Literal("4")
                                                                        : Literal("0"));
    zapiszElementStaly(plik, "KOREKTA", rodzaj ? rodzaj->korekta : Literal(" "));
    plik << "<PRZES_VAT>0</PRZES_VAT>\r\n";
    plik << "<TYLKO_MIES>0</TYLKO_MIES>\r\n";
    // Buffer reused by kwotaZPrzecinkiem for every amount of this document.
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    // Elementy stawek: netto i VAT (0%, ZW i NP samo netto), bez brutto; BRUTTO to suma dokumentu.
    dane.stawkiWPliku.dokument(wpis, MIEJSCA_STAWEK);
    for (const Kwota& k : kwoty) {
        plik << k.otwarcie;
        if (!k.pole) {
            plik << "0";
        } else {
            const double kwota = d.kwota(k.pole);
            plik << kwotaZPrzecinkiem(bufor, kwota);
            dane.stawkiWPliku.kwotaStawki(k.pole, kwota);
        }
        plik << k.zamkniecie;
    }
    plik << "<KONTO_UE> </KONTO_UE>\r\n";
    plik << "<NUPT>0</NUPT>\r\n";
    plik << "<TR_UE3>0</TR_UE3>\r\n";
    plik << "<TERMIN_ZAPL> </TERMIN_ZAPL>\r\n";
    plik << "<KONTO_ZAPL> </KONTO_ZAPL>\r\n";
    plik << "<DATA_ZAPL> </DATA_ZAPL>\r\n";
    plik << "<KWOTA_ZAPL>0</KWOTA_ZAPL>\r\n";
    plik << "<OPIS_ZAPL> </OPIS_ZAPL>\r\n";
    // Cached per JPK text; both TYP_DOK variants are computed so one result serves purchase and
    // sale. Procedure codes are also wrapped in GTU tags.
    const auto& [typZakupu, typInny, listaGTU] = oznaczenia(kodyJpk, [](std::string_view kody) {
        OznaczeniaDokumentu o{typDokumentu(kody, true), typDokumentu(kody, false), {}};
        for (std::string_view kod : KODY_GTU)
            if (zawieraKodJpk(kody, kod)) o.listaGTU << "<GTU>" << kod << "</GTU>";
        for (std::string_view kod : KODY_PROCEDUR)
            if (zawieraKodJpk(kody, kod)) o.listaGTU << "<GTU>" << kod << "</GTU>";
        return o;
    });
    // An unknown kind counts as non-purchase and takes typInny.
    const bool zakup = rodzaj && rodzaj->grupa == Grupa::zakup;
    zapiszElementStaly(plik, "TYP_DOK", zakup ? typZakupu : typInny);
    // Lista złożona ze stałych kodów; koniec dokumentu w tym samym wierszu pliku.
    plik << "<LISTA_GTU>" << listaGTU << "</LISTA_GTU>";
    plik << "</Dokument>\r\n";
    return 0;
}
