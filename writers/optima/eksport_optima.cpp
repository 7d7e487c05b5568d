#include "writers/optima/eksport_optima.h"

#include <array>
#include <cmath>
#include <iterator>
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
#include "platform/cp1250.h"
#include "platform/szukanie_bajtow.h"
#include "settings/c4_exp_ust_optima.h"
#include "settings/formy_platnosci.h"
#include "writers/wspolne/data_wplywu_zakupu.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/pamiec_ostatniego.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/tekst_xml.h"
#include "writers/wspolne/utf8_eksportu.h"
#include "writers/wspolne/znaki_sterujace.h"

namespace {

using U = c4_Exp_Ust_Optima;

// Rodzaje list eksportu z ich rejestrem i kategorią w ustawieniach; korekta: rodzaj korygujący (numer
// dokumentu korygowanego, a w zakupie także KOREKTA "Tak").
struct RodzajOptimy {
    std::string_view rodzaj;
    std::string U::*rejestr;
    std::string U::*kategoria;
    bool korekta;
};

#define RODZAJ(R, korekta) {#R, &U::R##_rejestr, &U::R##_kategoria, korekta}
const RodzajOptimy rodzajeOptimy[] = {
    RODZAJ(FVZT, false),       RODZAJ(KFVZT, true),       RODZAJ(FVZK, false),        RODZAJ(KFVZK, true),
    RODZAJ(FVZWAL, false),     RODZAJ(KFVZWAL, true),     RODZAJ(FVSF, false),        RODZAJ(KFVSF, true),
    RODZAJ(FVSN, false),       RODZAJ(KFVSN, true),       RODZAJ(RDF, false),         RODZAJ(SMRDF, false),
    RODZAJ(MZKRFoFVS, false),  RODZAJ(FVSWALOPL, false),  RODZAJ(KFVSWALOPL, true),   RODZAJ(FVSWALNP, false),
    RODZAJ(KFVSWALNP, true),   RODZAJ(FVSWALZEROP, false), RODZAJ(KFVSWALZEROP, true), RODZAJ(FVSWALOBCA, false),
    RODZAJ(KFVSWALOBCA, true),
};
#undef RODZAJ
static_assert(std::size(rodzajeOptimy) == EksportOptima::LICZBA_RODZAJOW);

const RodzajNaLiscie rodzajeNaListach[] = {
    {"FVZT", EksportOptima::dokumentyZakupu},
    {"KFVZT", EksportOptima::dokumentyZakupu},
    {"FVZK", EksportOptima::dokumentyZakupu},
    {"KFVZK", EksportOptima::dokumentyZakupu},
    {"FVSF", EksportOptima::dokumentySprzedazy},
    {"KFVSF", EksportOptima::dokumentySprzedazy},
    {"FVSN", EksportOptima::dokumentySprzedazy},
    {"KFVSN", EksportOptima::dokumentySprzedazy},
    {"RDF", EksportOptima::dokumentySprzedazy},
    {"FVSWALOPL", EksportOptima::dokumentySprzedazyWalutowe},
    {"KFVSWALOPL", EksportOptima::dokumentySprzedazyWalutowe},
    {"FVSWALNP", EksportOptima::dokumentySprzedazyWalutowe},
    {"KFVSWALNP", EksportOptima::dokumentySprzedazyWalutowe},
    {"FVSWALZEROP", EksportOptima::dokumentySprzedazyWalutowe},
    {"KFVSWALZEROP", EksportOptima::dokumentySprzedazyWalutowe},
    {"FVSWALOBCA", EksportOptima::dokumentySprzedazyWalutowe},
    {"KFVSWALOBCA", EksportOptima::dokumentySprzedazyWalutowe},
    {"FVZWAL", EksportOptima::dokumentyZakupuWalutowe},
    {"KFVZWAL", EksportOptima::dokumentyZakupuWalutowe},
};

// Zestawienia niosą kontrahenta detalicznego; symbol zostaje z ostatniego zsumowanego dokumentu.
const StalyTekst tekstyZestawien[] = {
    {&Dokument::kluczKontrahenta, SPRZEDAZ_DETALICZNA},
    {&Dokument::nazwaKrotka, SPRZEDAZ_DETALICZNA},
    {&Dokument::nazwaPelnaKontrahenta, SPRZEDAZ_DETALICZNA},
};

// Pozycja rejestru na koszyk stawki; stawka pusta: procent stawki obcej jako kwota; vatZero: VAT to "0".
struct PozycjaRejestru {
    KoszykStawki koszyk;
    Literal stawka;
    Literal status;
    bool vatZero;
};

const PozycjaRejestru pozycjeRejestru[] = {
    {koszyki::STAWKA_23, "23", "opodatkowana", false}, {koszyki::STAWKA_22, "22", "opodatkowana", false},
    {koszyki::STAWKA_8, "8", "opodatkowana", false},   {koszyki::STAWKA_7, "7", "opodatkowana", false},
    {koszyki::STAWKA_5, "5", "opodatkowana", false},   {koszyki::STAWKA_3, "3", "opodatkowana", false},
    {koszyki::STAWKA_0, "0", "opodatkowana", false},   {koszyki::ZW, "0", "zwolniona", true},
    {koszyki::NP, "0", "nie podlega", true},
};
// Tylko w sprzedaży, po NP.
const PozycjaRejestru pozycjaStawkiObcej = {koszyki::OBCA1, {}, "opodatkowana", false};
// Stawki, na które rejestr ma pozycję: zakupu bez stawki obcej, sprzedaży także z nią.
const std::uint16_t MIEJSCA_ZAKUPU = bityKoszykow(pozycjeRejestru);
const std::uint16_t MIEJSCA_SPRZEDAZY =
    static_cast<std::uint16_t>(MIEJSCA_ZAKUPU | bitKoszyka(pozycjaStawkiObcej.koszyk));

constexpr std::size_t CYFRY_PESEL = 11;
constexpr const char* PRZESTRZEN_NAZW = "http://www.comarch.pl/cdn/optima/offline";

// Tekst do pliku: z Windows-1250 (przechodzi na UTF-8 bez strat w buforze zapisu, jednym na plik) albo już
// w UTF-8 (bez bufora: buforUtf8 pusty znaczy UTF-8). Składają go tylko tekst(), cdata() i cdataUtf8().
// Widok z naUtf8 jest ważny do następnego przejścia przez ten sam bufor: zapis bierze go od razu.
struct Tekst {
    std::string_view tekst;
    std::string* buforUtf8 = nullptr;
};

std::string_view naUtf8(const Tekst& t) {
    // Tekst bez bajtów górnej połowy jest ten sam w obu stronach kodowych (daty, numery, kody): bez kopii.
    if (!t.buforUtf8 || szukanie::tylkoAscii(t.tekst.data(), t.tekst.size())) return t.tekst;
    t.buforUtf8->clear();
    dopiszCp1250NaUtf8(t.tekst, *t.buforUtf8);
    return *t.buforUtf8;
}

// Tekst złożony już regułami XML (bez CR i LF, sterujące, których XML nie dopuszcza, jako odstęp): strumień
// przepisuje go bez reguły wartości pliku tekstowego, więc tabulator i DEL zostają, jak w każdym pliku XML.
struct ZlozonyXml {
    static WierszeSkladu<ZlozonyXml> tekst(std::string_view t) { return WierszeSkladu<ZlozonyXml>(t); }
};

// Sekcja CDATA: znaki sterujące, których XML nie dopuszcza, jako odstęp, a "]]>" w tekście rozcięte między
// dwie sekcje, żeby nie zamknęło pierwszej.
struct Cdata {
    Tekst t;
};
// Pierwsza pozycja od p z bajtem sterującym albo '>' (t.size(), gdy żadnej).
std::size_t sterujacyLubZamkniecie(std::string_view t, std::size_t p) {
    return szukanie::pierwszySterujacyLub<'>'>(t.data(), p, t.size());
}

// Czy tekst ma tylko bajty 0x20..0x7F bez '>': w obu stronach kodowych ten sam i bez zmian w CDATA.
bool zwyklyAscii(std::string_view t) { return szukanie::zwykleAsciiBez<'>'>(t.data(), t.size()); }

StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const Cdata& c) {
    // Większość pól (symbole, numery, kody) to zwykły ASCII: bez przejścia na UTF-8 i szukania zamian.
    if (zwyklyAscii(c.t.tekst)) return plik << "<![CDATA[" << ZlozonyXml::tekst(c.t.tekst) << "]]>";
    const std::string_view t = naUtf8(c.t);
    // Kawałki treści między zamianami idą do pliku wprost, bez składania jej w osobnym buforze.
    plik << "<![CDATA[";
    std::size_t poczatek = 0;
    for (std::size_t p = sterujacyLubZamkniecie(t, 0); p < t.size(); p = sterujacyLubZamkniecie(t, p + 1)) {
        const auto b = static_cast<unsigned char>(t[p]);
        if (niedopuszczalnyWXml(b)) {
            plik << ZlozonyXml::tekst(t.substr(poczatek, p - poczatek)) << " ";
            poczatek = p + 1;
        } else if (b == '>' && p >= 2 && t[p - 1] == ']' && t[p - 2] == ']') {
            plik << ZlozonyXml::tekst(t.substr(poczatek, p - poczatek)) << "]]><![CDATA[";
            poczatek = p;
        }
    }
    return plik << ZlozonyXml::tekst(t.substr(poczatek)) << "]]>";
}

// Czy tekst ma tylko bajty 0x20..0x7F bez & < > ": bez zmian w obu stronach kodowych i bez zamian XML.
bool bezZamianXml(std::string_view t) { return szukanie::zwykleAsciiBez<'&', '<', '>', '"'>(t.data(), t.size()); }

// Tekst bez CDATA: znaki XML zamienione. Zwykły tekst (daty, kody, kwoty) bez zamian.
StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const Tekst& t) {
    if (bezZamianXml(t.tekst)) return plik << ZlozonyXml::tekst(t.tekst);
    return plik << xml(naUtf8(t), StronaKodowa::utf8);
}

Literal takLubNie(bool tak) { return tak ? Literal("Tak") : Literal("Nie"); }

Cdata cdata(std::string& buforUtf8, std::string_view tekst1250) { return {{tekst1250, &buforUtf8}}; }
Cdata cdataUtf8(std::string_view tekstUtf8) { return {{tekstUtf8}}; }
Tekst tekst(std::string& buforUtf8, std::string_view tekst1250) { return {tekst1250, &buforUtf8}; }

// Pola wiersza kontrahenta do POLE_NIP podzielone raz, dla zapisów, które czytają ich kilka.
class PolaWiersza {
public:
    explicit PolaWiersza(const std::string& wiersz) { widokiPol(wiersz, ';', pola); }
    std::string_view operator()(unsigned n) const { return pola[n]; }

private:
    std::array<std::string_view, POLE_NIP + 1> pola;
};

std::string data(std::string_view d) { return dataZMyslnikami(d); }

// Akronim tak, jak stoi w pliku (ten sam zapis CDATA co w elemencie), z powrotem w Windows-1250 do okna.
std::string akronimWPliku(StrumienWyjsciowy& pamiec, std::string& buforUtf8, std::string_view symbol) {
    static constexpr std::string_view POCZATEK = "<![CDATA[", KONIEC = "]]>";
    if (zwyklyAscii(symbol)) return std::string(symbol);  // w CDATA bez zmian
    pamiec << cdata(buforUtf8, symbol);
    const GotowyTekst zapis = pamiec.zabierzTresc();
    const std::string_view tresc =
        zapis.widok().substr(POCZATEK.size(), zapis.size() - POCZATEK.size() - KONIEC.size());
    return platforma::utf8NaCp1250(std::string(tresc));
}

bool literaAscii(char z) { return (z >= 'A' && z <= 'Z') || (z >= 'a' && z <= 'z'); }

// Przedrostek kraju (dwie litery ASCII na początku) i reszta NIP-u z co najmniej 4 znaków.
void podzielNIP(std::string_view nip, std::string& przedrostek, std::string& reszta) {
    przedrostek.clear();
    reszta.clear();
    if (nip.size() >= 4) {
        if (literaAscii(nip[0]) && literaAscii(nip[1])) {
            przedrostek = {nip[0], nip[1]};
            reszta = nip.substr(2);
        } else {
            reszta = nip;
        }
    }
    usunSpacjeZKoncow(przedrostek);
    usunSpacjeZKoncow(reszta);
    zamienNaWielkieLitery(przedrostek);
}

bool walutaObca(ZwartyDokument d) { return !d.waluta().empty() && d.waluta() != "PLN"; }

// Waluta obca dokumentu; PLN i brak waluty: pusta.
std::string_view walutaWPliku(ZwartyDokument d) {
    return walutaObca(d) ? std::string_view(d.waluta()) : std::string_view();
}

// Dokument walutowy: kwoty pozycji w walucie i kurs dokumentu.
bool dokumentWalutowy(ZwartyDokument d) {
    return walutaObca(d) && d.kursWaluty() > 0.0 && d.kursWaluty() != 1.0;
}

std::string okresDeklaracji(std::string_view dataDeklaracji) {
    std::string d = data(dataDeklaracji);
    if (d.size() > 7) d.resize(7);
    return d;
}

// Kurs dokumentu walutowego z czterema miejscami, inaczej "1". Zapis we własnym buforze: miejsca dziesiętne
// strumienia (kwot pliku) zostają, jakie były.
struct Kurs {
    ZwartyDokument d;
};
StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const Kurs& k) {
    if (!dokumentWalutowy(k.d)) return plik << '1';
    char bufor[NAJDLUZSZY_ZAPIS_KWOTY];
    const char* const koniec = zapiszStaloprzecinkowo(bufor, k.d.kursWaluty(), 4);
    return plik << std::string_view(bufor, static_cast<std::size_t>(koniec - bufor));
}

// Kwota VAT pozycji; zero: "0" (pozycja zwolniona albo niepodlegająca).
struct VatPozycji {
    double kwota;
    bool zero;
};
StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const VatPozycji& v) {
    return v.zero ? plik << '0' : plik << v.kwota;
}

// Wiersze waluty dokumentu od WALUTA do DATA_KURSU.
void zapiszWalute(StrumienWyjsciowy& plik, std::string& buforUtf8, ZwartyDokument d) {
    zapiszElementXml(plik, "WALUTA", cdata(buforUtf8, walutaWPliku(d)));
    zapiszElementStaly(plik, "KURS_WALUTY", "NBP");
    zapiszElementXml(plik, "NOTOWANIE_WALUTY_ILE", Kurs{d});
    zapiszElementStaly(plik, "NOTOWANIE_WALUTY_ZA_ILE", "1");
    zapiszElementXml(plik, "DATA_KURSU", tekst(buforUtf8, data(d.dataWystawienia())));
}

// Pozycje dokumentu wpisu; każda idzie też do porównania wierszy stawek (kwoty PLN, VAT "0" jako zero, bez
// brutto).
void zapiszPozycje(StrumienWyjsciowy& plik, const DokumentListy& wpis, const std::string& kategoriaUtf8, bool sprzedaz,
                   StawkiWPliku& stawkiWPliku) {
    const ZwartyDokument d = wpis.d;
    stawkiWPliku.dokument(wpis, sprzedaz ? MIEJSCA_SPRZEDAZY : MIEJSCA_ZAKUPU);
    const bool walutowy = dokumentWalutowy(d);
    const auto pozycja = [&](const PozycjaRejestru& p) {
        const KoszykStawki& k = p.koszyk;
        // Pozycja także bez netto: korekta samego VAT zmienia VAT okresu.
        if (!koszykZNettoLubVat(d, k)) return;
        const double netto = d.kwota(k.netto), kwotaVat = d.kwota(k.vat);
        const auto vat = [&](double kwota) { return VatPozycji{kwota, p.vatZero}; };
        plik << "<POZYCJA>";
        zapiszElementXml(plik, "KATEGORIA_POS", cdataUtf8(kategoriaUtf8));
        if (p.stawka.empty())
            zapiszElementXml(plik, "STAWKA_VAT", d.VATOBCA1_stawka());
        else
            zapiszElementStaly(plik, "STAWKA_VAT", p.stawka);
        zapiszElementStaly(plik, "STATUS_VAT", p.status);
        zapiszElementXml(plik, "NETTO", walutowy ? d.kwota(k.nettoWWalucie) : netto);
        zapiszElementXml(plik, "VAT", vat(walutowy ? d.kwota(k.vatWWalucie) : kwotaVat));
        zapiszElementXml(plik, "NETTO_SYS", netto);
        zapiszElementXml(plik, "VAT_SYS", vat(kwotaVat));
        zapiszElementXml(plik, "NETTO_SYS2", netto);
        zapiszElementXml(plik, "VAT_SYS2", vat(kwotaVat));
        stawkiWPliku.wierszBezBrutto(k, netto, p.vatZero ? 0.0 : kwotaVat);
        if (sprzedaz) {
            zapiszElementStaly(plik, "RODZAJ_SPRZEDAZY", "towary");
            zapiszElementStaly(plik, "UWZ_W_PROPORCJI", "tak");
        } else {
            zapiszElementStaly(plik, "RODZAJ_ZAKUPU", "towary");
            zapiszElementStaly(plik, "ODLICZENIA_VAT", "tak");
        }
        plik << "<OPIS_POS>" << cdataUtf8(kategoriaUtf8) << "</OPIS_POS></POZYCJA>\r\n";
    };
    plik << "<POZYCJE>";
    for (const PozycjaRejestru& p : pozycjeRejestru) pozycja(p);
    if (sprzedaz) pozycja(pozycjaStawkiObcej);
    plik << "</POZYCJE>\r\n";
}

// Płatność dokumentu; kierunek zależy od rejestru i znaku brutto.
void zapiszPlatnosc(StrumienWyjsciowy& plik, std::string& buforUtf8, ZwartyDokument d, const PolaWiersza& pola,
                    const std::string& forma, const char* kierunek) {
    if (d.sumaBrutto() == 0.0) return;
    plik << "<PLATNOSCI>\r\n<PLATNOSC>\r\n";
    zapiszElementXml(plik, "TERMIN_PLAT", tekst(buforUtf8, data(d.terminZaplaty())));
    zapiszElementXml(plik, "FORMA_PLATNOSCI_PLAT", tekst(buforUtf8, forma));
    zapiszElementXml(plik, "KWOTA_PLAT", std::fabs(walutaObca(d) ? d.sumaBrutto_WWalucie() : d.sumaBrutto()));
    zapiszElementXml(plik, "WALUTA_PLAT", cdata(buforUtf8, walutaWPliku(d)));
    zapiszElementStaly(plik, "KURS_WALUTY_PLAT", "NBP");
    zapiszElementXml(plik, "NOTOWANIE_WALUTY_ILE_PLAT", Kurs{d});
    zapiszElementStaly(plik, "NOTOWANIE_WALUTY_ZA_ILE_PLAT", "1");
    zapiszElementXml(plik, "KWOTA_PLN_PLAT", std::fabs(d.sumaBrutto()));
    zapiszElementXml(plik, "KIERUNEK", tekst(buforUtf8, kierunek));
    zapiszElementStaly(plik, "PODLEGA_ROZLICZENIU", "tak");
    zapiszElementXml(plik, "DATA_KURSU_PLAT", tekst(buforUtf8, data(d.dataWystawienia())));
    zapiszElementXml(plik, "WALUTA_DOK", cdata(buforUtf8, walutaWPliku(d)));
    zapiszElementStaly(plik, "PLATNOSC_TYP_PODMIOTU", "kontrahent");
    zapiszElementXml(plik, "PLATNOSC_PODMIOT", cdata(buforUtf8, pola(POLE_SYMBOLU)));
    zapiszElementXml(plik, "PLATNOSC_PODMIOT_NIP", cdata(buforUtf8, pola(POLE_NIP)));
    plik << "</PLATNOSC>\r\n</PLATNOSCI>\r\n";
}

// Wiersze kontrahenta wpisu od TYP_PODMIOTU do NAZWA2/NAZWA3.
void zapiszPodmiot(StrumienWyjsciowy& plik, std::string& buforUtf8, const PolaWiersza& pola) {
    zapiszElementStaly(plik, "TYP_PODMIOTU", "kontrahent");
    zapiszElementXml(plik, "PODMIOT", cdata(buforUtf8, pola(POLE_SYMBOLU)));
    zapiszElementXml(plik, "PODMIOT_NIP", cdata(buforUtf8, pola(POLE_NIP)));
    zapiszElementXml(plik, "NAZWA1", cdata(buforUtf8, pola(POLE_NAZWY_PELNEJ)));
    plik << "<NAZWA2></NAZWA2><NAZWA3></NAZWA3>\r\n";
}

// Adres wpisu: ULICA .. POCZTA (miasto drugi raz).
void zapiszAdres(StrumienWyjsciowy& plik, std::string& buforUtf8, const PolaWiersza& pola) {
    zapiszElementXml(plik, "ULICA", cdata(buforUtf8, pola(POLE_ULICY)));
    zapiszElementXml(plik, "NR_DOMU", cdata(buforUtf8, pola(POLE_BUDYNKU)));
    zapiszElementXml(plik, "NR_LOKALU", cdata(buforUtf8, pola(POLE_LOKALU)));
    zapiszElementXml(plik, "MIASTO", cdata(buforUtf8, pola(POLE_MIASTA)));
    zapiszElementXml(plik, "KOD_POCZTOWY", cdata(buforUtf8, pola(POLE_KODU)));
    zapiszElementXml(plik, "POCZTA", cdata(buforUtf8, pola(POLE_MIASTA)));
}

void zapiszPodzielonyNIP(StrumienWyjsciowy& plik, std::string& buforUtf8, const PolaWiersza& pola) {
    std::string przedrostek, reszta;
    podzielNIP(pola(POLE_NIP), przedrostek, reszta);
    zapiszElementXml(plik, "NIP_KRAJ", tekst(buforUtf8, przedrostek));
    zapiszElementXml(plik, "NIP", tekst(buforUtf8, reszta));
}

// Sprzedaż w procedurze OSS: oznaczenie " OSS" albo konsument (bez NIP-u) z Unii przy stawce obcej.
bool warunekOSS(ZwartyDokument d, bool krajUE) {
    return zawieraTekst(d.kodyZLN(), "OSS") || (d.NIP().empty() && d.VATOBCA1_stawka() > 1.0 && krajUE);
}

// Dostawa wewnątrzunijna: firma z Unii (NIP dłuższy niż 9 znaków) i kwota netto 0% albo NP.
bool warunekWewnatrzunijny(ZwartyDokument d, bool krajUE) {
    return d.NIP().size() > 9 && (d.netto0() != 0.0 || d.nettoNP() != 0.0) && krajUE;
}

// Rok, "Q" i kwartał miesiąca daty wystawienia: '20240515' -> '2024Q2'.
std::string okresOSS(std::string_view dataWystawienia) {
    if (dataWystawienia.size() <= 6) return {};
    std::string okres(dataWystawienia.substr(0, 4));
    okres += 'Q';
    const std::string_view miesiac = dataWystawienia.substr(4, 2);
    static constexpr std::string_view miesiace[] = {"01", "02", "03", "04", "05", "06",
                                                    "07", "08", "09", "10", "11", "12"};
    for (std::size_t i = 0; i < std::size(miesiace); ++i)
        if (miesiac == miesiace[i]) okres += static_cast<char>('1' + i / 3);
    return okres;
}

// Kraj odbiorcy: z oznaczenia KRAJDOSTAWY[xx] (dwa znaki), inaczej z kraju kontrahenta.
std::string krajOdbiorcy(ZwartyDokument d) {
    static constexpr std::string_view ZNACZNIK = "KRAJDOSTAWY[";
    if (zawieraTekst(d.kodyZLN(), ZNACZNIK)) {
        std::string ostatni;
        for (const std::string& kawalek : podzielTekst(d.kodyZLN(), ' '))
            if (zawieraTekst(kawalek, ZNACZNIK)) ostatni = kawalek;
        zamienWszystkieWMiejscu(ostatni, "[", ";");
        zamienWszystkieWMiejscu(ostatni, "]", ";");
        const std::string kod = pobierzPoleSrednik(ostatni, 1);
        if (kod.size() == 2) return kod;
    }
    return nazwaKrajuNaKod(d.krajKontrahenta());
}

}  // namespace

const WariantEksportu EksportOptima::wariant = {
    .rozszerzenie = ".xml",
    // Plik jest w UTF-8, ale wiersze kontrahentów zostają w Windows-1250 (strona domyślna): kod kraju liczy się z nich,
    // a pola przechodzą na UTF-8 bez strat dopiero przy zapisie.
    .nipZPESEL = true,
    .liczbaList = 4,
    .rodzaje = rodzajeNaListach,
    .kontrahenci = KontrahenciDokumentow::wszystkichPozaFVSF,
    .detalicznyDlaRDF = false,
    .minimalnaDlugoscWierszaBazy = 21,
    .formaMZRD = FormaMZRD::kwot24,
    .smrdf = {.numer = "SMRDF", .teksty = tekstyZestawien, .lista = dokumentySprzedazy},
    .mzkrfofvs = {.numer = "MZKRFoFVS", .teksty = tekstyZestawien, .lista = dokumentySprzedazy},
    .rodzajeJpk = rodzajeKrajoweIWalutoweJpk,
};

EksportOptima::EksportOptima(const c4_Exp_Ust_Optima& ustawienia, std::string_view nazwaPliku)
    : dane(ustawienia, wariant, nazwaPliku) {
    for (std::size_t i = 0; i < LICZBA_RODZAJOW; ++i) {
        ustawieniaRodzajowUtf8[i].rejestr = cp1250NaUtf8(ustawienia.*(rodzajeOptimy[i].rejestr));
        ustawieniaRodzajowUtf8[i].kategoria = cp1250NaUtf8(ustawienia.*(rodzajeOptimy[i].kategoria));
        ustawieniaRodzajowUtf8[i].korekta = rodzajeOptimy[i].korekta;
    }
    bazaZrodlowaUtf8 = cp1250NaUtf8(ustawienia.bazaZrodlowa);
    bazaDocelowaUtf8 = cp1250NaUtf8(ustawienia.bazaDocelowa);
    formyPlatnosciZPliku = przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI);

    dane.przygotujDaneEksportu();

    StrumienWyjsciowy& plik = dane.plik;
    plik << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << koniecWiersza;
    plik << "<ROOT xmlns=\"" << PRZESTRZEN_NAZW << "\">" << koniecWiersza;

    plik << "<KONTRAHENCI>\r\n";
    zapiszNaglowekSekcji(plik);
    // Optima rozpoznaje kontrahenta po akronimie: różne elementy o tym samym akronimie idą do ostrzeżenia.
    // Element składany w pamięci: jego bajty to dane kontrahenta w pliku.
    KluczeKontrahentow klucze(KLUCZ_KONTRAHENTA_OPTIMA);
    for (const auto& [klucz, wiersz] : dane.mapaKontrahentow) {
        const std::string_view symbol = widokPola(wiersz, POLE_SYMBOLU, ';');
        std::string akronim = akronimWPliku(pamiecKontrahenta, buforUtf8, symbol);
        zapiszKontrahentaOptima(pamiecKontrahenta, wiersz);
        const GotowyTekst element = pamiecKontrahenta.zabierzTresc();
        plik << element << "\r\n";
        klucze.dodaj(akronim, std::string(element.widok()), symbol, widokPola(wiersz, POLE_NAZWY_PELNEJ, ';'));
    }
    plik << "</KONTRAHENCI>\r\n";

    plik << "<REJESTRY_ZAKUPU_VAT>\r\n";
    zapiszNaglowekSekcji(plik);
    for (const Lista lista : {dokumentyZakupu, dokumentyZakupuWalutowe}) {
        for (const DokumentListy& wpis : dane.wybraneDokumenty()[lista]) {
            plik << "<REJESTR_ZAKUPU_VAT>";
            zapiszRejestrZakupuOptima(plik, wpis);
            plik << "</REJESTR_ZAKUPU_VAT>\r\n";
        }
    }
    plik << "</REJESTRY_ZAKUPU_VAT>\r\n";

    plik << "<REJESTRY_SPRZEDAZY_VAT>\r\n";
    zapiszNaglowekSekcji(plik);
    for (const Lista lista : {dokumentySprzedazy, dokumentySprzedazyWalutowe}) {
        for (const DokumentListy& wpis : dane.wybraneDokumenty()[lista]) {
            plik << "<REJESTR_SPRZEDAZY_VAT>";
            zapiszRejestrSprzedazyOptima(plik, wpis);
            plik << "</REJESTR_SPRZEDAZY_VAT>\r\n";
        }
    }
    plik << "</REJESTRY_SPRZEDAZY_VAT>\r\n";
    plik << "</ROOT>\r\n";
    zapisano = dane.zakonczZapis();
    klucze.pokazOstrzezenie();
}

const EksportOptima::UstawieniaRodzaju& EksportOptima::ustawieniaRodzaju(std::string_view rodzaj) {
    static const UstawieniaRodzaju puste;
    return *ustawieniaOstatniegoRodzaju(rodzaj, [&](std::string_view) -> const UstawieniaRodzaju* {
        for (std::size_t i = 0; i < LICZBA_RODZAJOW; ++i)
            if (rodzajeOptimy[i].rodzaj == rodzaj) return &ustawieniaRodzajowUtf8[i];
        return &puste;
    });
}

const EksportOptima::WierszeKontrahenta& EksportOptima::wierszeKontrahenta(const DokumentListy& wpis) {
    return wierszeKontrahentow(wpis.d.kluczKontrahenta(), [&](const std::string&) {
        const PolaWiersza pola(wpis.wierszKontrahenta);
        WierszeKontrahenta wiersze;
        zapiszPodmiot(pamiecKontrahenta, buforUtf8, pola);
        wiersze.podmiot = pamiecKontrahenta.zabierzTresc();
        zapiszAdres(pamiecKontrahenta, buforUtf8, pola);
        wiersze.adres = pamiecKontrahenta.zabierzTresc();
        return wiersze;
    });
}

EksportOptima::KodyJpk EksportOptima::kodyJpk(std::string_view kodyJPKV7) {
    std::string kody = kodyRozdzieloneOdstepami(kodyJPKV7);
    zamienWszystkieWMiejscu(kody, "  ", " ");
    zamienWszystkieWMiejscu(kody, "  ", " ");
    usunSpacjeZKoncow(kody);
    return {zawieraTekst(kodyJPKV7, "MPP"), podzielTekst(kody, ' ')};
}

void EksportOptima::zapiszKodyJpk(StrumienWyjsciowy& plik, std::string_view kodyJPKV7) {
    const auto& [mpp, lista] = kodyJpkOstatnie(kodyJPKV7, kodyJpk);
    zapiszElementStaly(plik, "MPP", takLubNie(mpp));
    if (lista.empty()) {
        plik << "<KODY_JPK/>\r\n";
        return;
    }
    plik << "<KODY_JPK>\r\n";
    for (const std::string& kod : lista) plik << "<KOD_JPK><KOD>" << cdata(buforUtf8, kod) << "</KOD></KOD_JPK>\r\n";
    plik << "</KODY_JPK>\r\n";
}

void EksportOptima::zapiszNaglowekSekcji(StrumienWyjsciowy& plik) const {
    zapiszElementStaly(plik, "WERSJA", "2.00");
    zapiszElementXml(plik, "BAZA_ZRD_ID", cdataUtf8(bazaZrodlowaUtf8));
    zapiszElementXml(plik, "BAZA_DOC_ID", cdataUtf8(bazaDocelowaUtf8));
}

void EksportOptima::zapiszKontrahentaOptima(StrumienWyjsciowy& plik, const std::string& w) {
    const PolaWiersza pola(w);
    // Kod kraju z tekstu w Windows-1250, żeby nazwy z polskimi literami się znalazły.
    std::string kraj(pola(POLE_KRAJU));
    zamienNaWielkieLitery(kraj);
    const std::string kodKraju = kraj.size() == 2 ? kraj : nazwaKrajuNaKod(kraj);
    const std::string_view nip = pola(POLE_NIP);

    plik << "<KONTRAHENT>\r\n";
    zapiszElementXml(plik, "AKRONIM", cdata(buforUtf8, pola(POLE_SYMBOLU)));
    zapiszElementXml(plik, "KRAJ_ISO", tekst(buforUtf8, kodKraju));
    zapiszElementStaly(plik, "FINALNY", takLubNie(nip.empty()));
    plik << "<ADRESY>\r\n<ADRES>\r\n";
    plik << "<NAZWA1>" << cdata(buforUtf8, pola(POLE_NAZWY_PELNEJ)) << "</NAZWA1><NAZWA2></NAZWA2>\r\n";
    zapiszElementStaly(plik, "NAZWA3", "");
    zapiszElementXml(plik, "ULICA", cdata(buforUtf8, pola(POLE_ULICY)));
    zapiszElementXml(plik, "NR_DOMU", cdata(buforUtf8, pola(POLE_BUDYNKU)));
    zapiszElementXml(plik, "NR_LOKALU", cdata(buforUtf8, pola(POLE_LOKALU)));
    zapiszElementXml(plik, "KOD_POCZTOWY", cdata(buforUtf8, pola(POLE_KODU)));
    zapiszElementXml(plik, "MIASTO", cdata(buforUtf8, pola(POLE_MIASTA)));
    // Osoba prywatna z PESEL-em: 11 cyfr w kraju polskim albo nieznanym.
    if (zostawTylkoCyfry(nip).size() == CYFRY_PESEL && (kodKraju == "PL" || kodKraju.empty())) {
        zapiszElementStaly(plik, "NIP", "");
        zapiszElementXml(plik, "PESEL", cdata(buforUtf8, nip));
    } else {
        zapiszElementXml(plik, "NIP", cdata(buforUtf8, nip));
    }
    plik << "</ADRES>\r\n</ADRESY>\r\n</KONTRAHENT>";
}

void EksportOptima::zapiszRejestrZakupuOptima(StrumienWyjsciowy& plik, const DokumentListy& wpis) {
    ZwartyDokument d = wpis.d;
    const UstawieniaRodzaju& u = ustawieniaRodzaju(d.typDok());
    // Pola wiersza kontrahenta podzielone raz na dokument.
    const PolaWiersza w(wpis.wierszKontrahenta);
    const bool korekta = u.korekta;
    const std::string forma = formaZaplaty(d.formaPlatnosci(), formyPlatnosciZPliku);  // w Windows-1250

    zapiszElementStaly(plik, "MODUL", "Rejestr Vat");
    zapiszElementStaly(plik, "TYP", "Rejestr zakupu");
    zapiszElementXml(plik, "REJESTR", cdataUtf8(u.rejestr));
    zapiszElementXml(plik, "DATA_WYSTAWIENIA", tekst(buforUtf8, data(d.dataWystawienia())));
    zapiszElementXml(plik, "DATA_ZAKUPU", tekst(buforUtf8, data(d.dataSprzedazy())));
    zapiszElementXml(plik, "DATA_WPLYWU", tekst(buforUtf8, data(dataWplywuZakupu(d))));
    zapiszElementXml(plik, "TERMIN", tekst(buforUtf8, data(d.terminZaplaty())));
    zapiszElementXml(plik, "DATA_DATAOBOWIAZKUPODATKOWEGO", tekst(buforUtf8, data(d.dataSprzedazy())));
    zapiszElementXml(plik, "DATA_DATAPRAWAODLICZENIA", tekst(buforUtf8, data(d.dataWystawienia())));
    zapiszElementXml(plik, "NUMER", cdata(buforUtf8, d.numerDok()));
    zapiszElementStaly(plik, "KOREKTA", takLubNie(korekta));
    if (korekta)
        zapiszElementXml(plik, "KOREKTA_NUMER", cdata(buforUtf8, d.nrDokKorygowanego()));
    else
        zapiszElementStaly(plik, "KOREKTA_NUMER", "");
    const WierszeKontrahenta& kontrahent = wierszeKontrahenta(wpis);
    plik << kontrahent.podmiot;
    zapiszPodzielonyNIP(plik, buforUtf8, w);
    plik << kontrahent.adres;
    zapiszElementXml(plik, "KATEGORIA", cdataUtf8(u.kategoria));
    zapiszElementXml(plik, "FORMA_PLATNOSCI", tekst(buforUtf8, forma));
    zapiszElementXml(plik, "DEKLARACJA_VAT7", tekst(buforUtf8, okresDeklaracji(d.dataWystawienia())));
    zapiszWalute(plik, buforUtf8, d);
    zapiszPozycje(plik, wpis, u.kategoria, false, dane.stawkiWPliku);
    zapiszPlatnosc(plik, buforUtf8, d, w, forma, d.sumaBrutto() < 0.0 ? "przychód" : "rozchód");
    zapiszKodyJpk(plik, wpis.kodyJPKV7);
}

void EksportOptima::zapiszRejestrSprzedazyOptima(StrumienWyjsciowy& plik, const DokumentListy& wpis) {
    ZwartyDokument d = wpis.d;
    const UstawieniaRodzaju& u = ustawieniaRodzaju(d.typDok());
    // Pola wiersza kontrahenta podzielone raz na dokument.
    const PolaWiersza w(wpis.wierszKontrahenta);
    // Zestawienie niesie NIP, kraj i oznaczenia ostatniego składnika, ale samo nie jest ani sprzedażą OSS,
    // ani dostawą wewnątrzunijną.
    const bool zestawienie = d.typDok() == "SMRDF" || d.typDok() == "MZKRFoFVS";
    const bool krajUE = krajUnii(d.krajKontrahenta(), czyKrajUE);
    const bool oss = !zestawienie && warunekOSS(d, krajUE);
    const bool wewnatrzunijny = !zestawienie && warunekWewnatrzunijny(d, krajUE);
    const std::string forma = formaZaplaty(d.formaPlatnosci(), formyPlatnosciZPliku);  // w Windows-1250

    zapiszElementStaly(plik, "MODUL", "Rejestr Vat");
    zapiszElementStaly(plik, "TYP", "Rejestr sprzedazy");
    zapiszElementXml(plik, "REJESTR", cdataUtf8(u.rejestr));
    zapiszElementXml(plik, "DATA_WYSTAWIENIA", tekst(buforUtf8, data(d.dataWystawienia())));
    zapiszElementXml(plik, "DATA_SPRZEDAZY", tekst(buforUtf8, data(d.dataSprzedazy())));
    zapiszElementXml(plik, "TERMIN", tekst(buforUtf8, data(d.terminZaplaty())));
    zapiszElementXml(plik, "DATA_DATAOBOWIAZKUPODATKOWEGO", tekst(buforUtf8, data(d.dataSprzedazy())));
    zapiszElementXml(plik, "DATA_DATAPRAWAODLICZENIA", tekst(buforUtf8, data(d.dataWystawienia())));
    zapiszElementXml(plik, "NUMER", cdata(buforUtf8, d.numerDok()));
    // Korekta po znaku brutto; przy brutto zerowym (korekta przenosząca podstawę między stawkami) po rodzaju.
    zapiszElementStaly(plik, "KOREKTA", takLubNie(d.sumaBrutto() < 0.0 || (d.sumaBrutto() == 0.0 && u.korekta)));
    if (u.korekta)
        zapiszElementXml(plik, "KOREKTA_NUMER", cdata(buforUtf8, d.nrDokKorygowanego()));
    else
        zapiszElementStaly(plik, "KOREKTA_NUMER", "");
    zapiszElementXml(plik, "EKSPORT",
                     tekst(buforUtf8, oss ? "procedura oss" : wewnatrzunijny ? "wewnątrzunijny" : "nie"));
    zapiszElementStaly(plik, "FINALNY", "Nie");
    zapiszElementStaly(plik, "PODATNIK_CZYNNY", "Tak");
    const WierszeKontrahenta& kontrahent = wierszeKontrahenta(wpis);
    plik << kontrahent.podmiot;
    if (oss) {
        zapiszElementXml(plik, "NIP_KRAJ", cdata(buforUtf8, nazwaKrajuNaKod(d.krajKontrahenta())));
        zapiszElementXml(plik, "NIP", cdata(buforUtf8, zostawTylkoCyfry(w(POLE_NIP))));
    } else if (krajUE) {
        zapiszPodzielonyNIP(plik, buforUtf8, w);
    } else {
        zapiszElementStaly(plik, "NIP_KRAJ", "");
        zapiszElementXml(plik, "NIP", cdata(buforUtf8, w(POLE_NIP)));
    }
    plik << kontrahent.adres;
    zapiszElementXml(plik, "KATEGORIA", cdataUtf8(u.kategoria));
    zapiszElementXml(plik, "FORMA_PLATNOSCI", tekst(buforUtf8, forma));
    zapiszElementXml(plik, "DEKLARACJA_VAT7",
                     tekst(buforUtf8, oss ? std::string("Nie") : okresDeklaracji(d.dataSprzedazy())));
    zapiszElementStaly(plik, "DEKLARACJA_VATUE", takLubNie(wewnatrzunijny));
    zapiszWalute(plik, buforUtf8, d);
    if (oss) {
        zapiszElementStaly(plik, "PODATEK_W_OSS", "Tak");
        zapiszElementXml(plik, "DEKLARACJA_OSS", cdata(buforUtf8, okresOSS(d.dataWystawienia())));
        zapiszElementXml(plik, "KOD_KRAJU_ODBIORCY", cdata(buforUtf8, krajOdbiorcy(d)));
    }
    zapiszPozycje(plik, wpis, u.kategoria, true, dane.stawkiWPliku);
    zapiszPlatnosc(plik, buforUtf8, d, w, forma, d.sumaBrutto() < 0.0 ? "rozchód" : "przychód");
    zapiszKodyJpk(plik, wpis.kodyJPKV7);
}
