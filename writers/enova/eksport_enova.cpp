#include "writers/enova/eksport_enova.h"

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/koszyki_stawek.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/cp1250.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "settings/c4_exp_ust_enova.h"
#include "writers/enova/kody_krajow_enova.h"
#include "writers/enova/komunikaty_enova.h"
#include "writers/wspolne/data_wplywu_zakupu.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/komunikaty_eksportu.h"
#include "writers/wspolne/stawki_w_pliku.h"
#include "writers/wspolne/strumien_wyjsciowy.h"
#include "writers/wspolne/tekst_xml.h"
#include "writers/wspolne/utf8_eksportu.h"

namespace {

constexpr StronaKodowa UTF8 = StronaKodowa::utf8;

// Rodzaje wyboru: krajowe na listę PLN, walutowe (bez FVSWALOBCA i KFVSWALOBCA) na listę walutową.
const RodzajNaLiscie rodzajeENOVA[] = {
    {"FVZT", 0},       {"KFVZT", 0},      {"FVZK", 0},      {"KFVZK", 0},       {"FVSF", 0},
    {"KFVSF", 0},      {"FVSN", 0},       {"KFVSN", 0},     {"RDF", 0},         {"FVSWALOPL", 1},
    {"KFVSWALOPL", 1}, {"FVSWALNP", 1},   {"KFVSWALNP", 1}, {"FVSWALZEROP", 1}, {"KFVSWALZEROP", 1},
    {"FVZWAL", 1},     {"KFVZWAL", 1},
};

bool jestWsrod(std::string_view rodzaj, std::initializer_list<std::string_view> rodzaje) {
    return std::find(rodzaje.begin(), rodzaje.end(), rodzaj) != rodzaje.end();
}

constexpr Literal KRAJ_POLSKA = "00000000-0001-0010-0183-000000000000";
constexpr Literal DEFINICJA_OBOWIAZKU = "00000000-0012-0002-0021-000000000000";

// Stałe teksty z polskimi literami w UTF-8 (plik jest w UTF-8, źródła w Windows-1250): ą C4 85, ł C5 82,
// ó C3 B3, ż C5 BC.
constexpr Literal SPRZEDAZ = "Sprzeda\xC5\xBC";
constexpr Literal SPRZEDAZ_EWIDENCJA = "Sprzeda\xC5\xBC" "Ewidencja";
constexpr Literal ZAKUP_TOWAROW = "ZakupTowar\xC3\xB3w";
constexpr Literal DANE_KONTRAHENTOW = "Dane_kontrahent\xC3\xB3w";
constexpr Literal POWSTANIE_OBOWIAZKU =
    "<PowstanieObowiazku><Zasada>Memoria\xC5\x82owa</Zasada><Memorialowe>WgDatyOperacji</Memorialowe><Kasowe>"
    "Cz\xC4\x85stkowoPrzyRozliczeniach</Kasowe><Warunek>Brak</Warunek><IloscDniWarunku>0</IloscDniWarunku>"
    "<WarunekPrawoOdliczenia>False</WarunekPrawoOdliczenia></PowstanieObowiazku>";

// Co zależy od strony dokumentu (zakup albo sprzedaż).
struct StronaDokumentu {
    Literal otwarcieDokumentu;  // do "DokEwidencji_" włącznie
    Literal typDokumentu;
    Literal definicja;          // rejestru dokumentu krajowego
    Literal ewidencjaSP;
    Literal klasaNaglowka;
    Literal typ;                // nagłówka i elementów
    Literal klasaElementu;
    Literal kolumna;
    Literal kierunekDodatni, kierunekUjemny;
};

const StronaDokumentu ZAKUP = {
    "<DokEwidencji xmlns=\"\" class=\"Soneta.EwidencjaVat.ZakupEwidencja,Soneta.Ksiega\" id=\"DokEwidencji_",
    "ZakupEwidencja",
    "00000000-0012-0003-0002-000000000000",
    "00000000-0003-0002-0002-000000000000",
    "NagEwidencjiVATZakup",
    "Zakup",
    "ElemEwidencjiVATZakup",
    ZAKUP_TOWAROW,
    "Rozchod",
    "Przychod",
};

const StronaDokumentu SPRZEDAZ_STRONA = {
    "<DokEwidencji xmlns=\"\" class = \"Soneta.EwidencjaVat.SprzedazEwidencja,Soneta.Ksiega\" id = \"DokEwidencji_",
    SPRZEDAZ_EWIDENCJA,
    "00000000-0012-0003-0001-000000000000",
    "00000000-0003-0002-0001-000000000000",
    "NagEwidencjiVATSprzedaz",
    SPRZEDAZ,
    "ElemEwidencjiVATSprzedaz",
    SPRZEDAZ,
    "Przychod",
    "Rozchod",
};

// Opisy rodzajów (Windows-1250); rodzaj spoza tabel: "faktura".
struct OpisRodzaju {
    std::string_view rodzaj;
    const char* opis;
};

const OpisRodzaju opisyKrajowe[] = {
    {"FVZT", "faktura zakupu - towar"},
    {"KFVZT", "korekta zakupu - towar"},
    {"FVZK", "faktura zakupu - koszty"},
    {"KFVZK", "korekta zakupu - koszty"},
    {"FVSF", "faktura sprzedaży"},
    {"FVSN", "faktura sprzedaży"},
    {"KFVSF", "korekta faktury sprzedaży"},
    {"KFVSN", "korekta faktury sprzedaży"},
    {"RDF", "raporty fiskalne dobowe"},
    {"SMRDF", "miesięczne zest. rap. fiskalnych"},
    {"MZKRFoFVS", "miesięczne zest. korygujące rap. fiskalne"},
};

const OpisRodzaju opisyWalutowe[] = {
    {"FVSWALOPL", "FVS zagraniczna opod. PL"},
    {"KFVSWALOPL", "korekta FVS zagr. opod. PL"},
    {"FVSWALNP", "FVS stawka NP"},
    {"KFVSWALNP", "korekta FVS stawka NP"},
    {"FVSWALZEROP", "FVS stawka 0%"},
    {"KFVSWALZEROP", "korekta FVS stawka 0%"},
    {"FVZWAL", "Faktura zakupu zagraniczna"},
    {"KFVZWAL", "Korekta faktury zak. zagr."},
};

const char* opisRodzaju(std::string_view rodzaj, std::span<const OpisRodzaju> opisy) {
    for (const OpisRodzaju& o : opisy)
        if (o.rodzaj == rodzaj) return o.opis;
    return "faktura";
}

// Stawki elementów VAT w kolejności zapisu. NP tylko w dokumencie walutowym; stawka 0% ma tam procent "0%".
struct StawkaENOVA {
    KoszykStawki koszyk;
    Literal definicja;
    Literal status;
    Literal procent;
    Literal procentWalutowy;
    bool tylkoWalutowa;
};

const StawkaENOVA stawki[] = {
    {koszyki::STAWKA_23, "00000000-0001-0003-0010-000000000000",
     "Opodatkowana", "23%", "23%", false},
    {koszyki::STAWKA_22, "00000000-0001-0003-0003-000000000000",
     "Opodatkowana", "22%", "22%", false},
    {koszyki::STAWKA_8, "00000000-0001-0003-0011-000000000000",
     "Opodatkowana", "8%", "8%", false},
    {koszyki::STAWKA_7, "00000000-0001-0003-0005-000000000000",
     "Opodatkowana", "7%", "7%", false},
    {koszyki::STAWKA_5, "00000000-0001-0003-0008-000000000000",
     "Opodatkowana", "5%", "5%", false},
    {koszyki::STAWKA_3, "00000000-0001-0003-0006-000000000000",
     "Opodatkowana", "3%", "3%", false},
    {koszyki::ZW, "00000000-0001-0003-0002-000000000000",
     "Zwolniona", "0", "0", false},
    {koszyki::STAWKA_0, "00000000-0001-0003-0007-000000000000",
     "Opodatkowana", "0.00%", "0%", false},
    {koszyki::NP, "00000000-0001-0003-0001-000000000000",
     "Opodatkowana", "NP%", "NP%", true},
};

// Stawki, na które dokument ma element: walutowy każdej z tabeli, krajowy bez tych tylko walutowych.
std::uint16_t miejscaStawek(bool walutowy) {
    std::uint16_t bity = 0;
    for (const StawkaENOVA& s : stawki)
        if (walutowy || !s.tylkoWalutowa) bity = static_cast<std::uint16_t>(bity | bitKoszyka(s.koszyk));
    return bity;
}
const std::uint16_t MIEJSCA_KRAJOWE = miejscaStawek(false);
const std::uint16_t MIEJSCA_WALUTOWE = miejscaStawek(true);

// Relacje procedur: kod JPK_V7 (cały kod, bez względu na wielkość liter) i numer procedury enova365.
struct ProceduraENOVA {
    std::string_view kod;
    Literal numer;
};

const ProceduraENOVA proceduryNaSprzedazy[] = {
    {"GTU_01", "0001"}, {"GTU_02", "0002"},         {"GTU_03", "0003"},        {"GTU_04", "0004"},
    {"GTU_05", "0005"}, {"GTU_06", "0006"},         {"GTU_07", "0007"},        {"GTU_08", "0008"},
    {"GTU_09", "0009"}, {"GTU_10", "0010"},         {"GTU_11", "0011"},        {"GTU_12", "0012"},
    {"GTU_13", "0013"}, {"FP", "0014"},             {"RO", "0015"},            {"WEW", "0016"},
    {"B_MPV_Prowizja", "0020"}, {"B_SPV", "0021"},  {"B_SPV_Dostawa", "0022"}, {"EE", "0023"},
    {"I_42", "0024"},   {"I_63", "0025"},           {"IED", "0036"},           {"MPP", "0026"},
    {"MR_T", "0027"},   {"MR_UZ", "0028"},          {"SW", "0029"},            {"TP", "0030"},
    {"TT_D", "0031"},   {"TT_WNT", "0032"},         {"WSTO_EE", "0035"},
};

const ProceduraENOVA proceduryNaZakupie[] = {
    {"MK", "0017"}, {"VAT_RR", "0018"}, {"WEW", "0019"}, {"IMP", "0033"}, {"MPP", "0034"},
};
// Procedury dokumentu pamiętane jako bity jednego słowa.
static_assert(std::size(proceduryNaSprzedazy) <= 64 && std::size(proceduryNaZakupie) <= 64);

// Sposób zapłaty: forma płatności wielkimi literami zawiera któryś tekst albo jest którymś z tekstów.
struct SposobZaplaty {
    std::initializer_list<std::string_view> zawiera;
    std::initializer_list<std::string_view> jest;
    Literal identyfikator;
};

constexpr Literal PRZELEW = "00000000-0003-0004-0002-000000000000";

// Pierwszy wiersz to gotówka: bez pełnej tabeli form płatności liczy się tylko on, reszta to przelew.
const SposobZaplaty sposobyZaplaty[] = {
    {{"GOT"}, {"G"}, "00000000-0003-0004-0001-000000000000"},
    {{"PRZEL"}, {"P", ""}, PRZELEW},
    {{"KART"}, {"KK"}, "00000000-0003-0004-0003-000000000000"},
    {{"CZEK"}, {}, "00000000-0003-0004-0004-000000000000"},
    {{"POBR", "ODBIORZE"}, {}, "791a9f49-14e5-473c-a5cf-23a50688f9c3"},
    {{"POCZT", "PRZEKAZ"}, {}, "e2c91224-77e5-4ecd-8a49-5ef2d07e0ce8"},
    {{"MPP", "PODZIEL", "SPLIT"}, {}, "00000000-0003-0004-0005-000000000000"},
    {{"KRED"}, {}, "e3b133d8-bdf4-4374-831e-f5827fe97729"},
    {{"ZALICZENIE"}, {}, "e6fbd4c3-df8a-40c5-b054-1ca23dfc92fb"},
};

Literal identyfikatorSposobuZaplaty(std::string_view formaPlatnosci, bool pelnaTabela) {
    std::string t(formaPlatnosci);
    zamienNaWielkieLitery(t);
    const std::size_t wierszy = pelnaTabela ? std::size(sposobyZaplaty) : 1;
    for (std::size_t i = 0; i < wierszy; ++i) {
        const SposobZaplaty& s = sposobyZaplaty[i];
        for (std::string_view z : s.zawiera)
            if (t.find(z) != std::string::npos) return s.identyfikator;
        for (std::string_view j : s.jest)
            if (t == j) return s.identyfikator;
    }
    return PRZELEW;
}

// Kwota bez znaku; zero zawsze jako 0.00, nie -0.00.
double bezZnaku(double kwota) { return kwota > 0.0 ? kwota : (kwota < 0.0 ? -kwota : 0.0); }

// Kwota z walutą, jedna forma każdego takiego elementu: "<Wartosc>1230.00 PLN</Wartosc>". W miejscu wywołania
// (jak zapiszElementWWierszu): stały znacznik kopiuje się tam ze znaną długością.
[[gnu::always_inline]] inline void zapiszKwoteZWaluta(StrumienWyjsciowy& plik, Literal znacznik, double kwota,
                                                      const GotowyTekst& waluta) {
    plik.otworzZnacznik(znacznik) << kwota << " " << waluta;
    plik.zamknijZnacznik(znacznik);
}

// Odwołanie do innego obiektu pliku: "<Dokument>DokEwidencji_7</Dokument>", "<Podmiot>Kontrahent_12</Podmiot>".
template <class Numer>
[[gnu::always_inline]] inline void zapiszOdwolanie(StrumienWyjsciowy& plik, Literal znacznik, Literal obiekt,
                                                   const Numer& numer) {
    plik.otworzZnacznik(znacznik) << obiekt << numer;
    plik.zamknijZnacznik(znacznik);
}

// Rejestr dokumentu: krajowy według strony, walutowy także według kraju kontrahenta z NIP-em z Unii.
Literal definicjaRejestru(ZwartyDokument d, bool walutowy, bool zakup, const StronaDokumentu& strona) {
    if (!walutowy) return strona.definicja;
    const bool unijnyZNIP = !d.NIP().empty() && czyKrajUE(d.krajKontrahenta());
    if (zakup)
        return unijnyZNIP ? Literal("00000000-0012-0003-0014-000000000000")
                          : Literal("00000000-0012-0003-0002-000000000000");
    if (jestWsrod(d.typDok(), {"FVSWALZEROP", "KFVSWALZEROP"}) && unijnyZNIP)
        return "00000000-0012-0003-0012-000000000000";
    return "00000000-0012-0003-0001-000000000000";
}


// Ostatnie pole wiersza: numer kontrahenta dopisany przy numeracji.
std::string_view ostatniePole(std::string_view wiersz) {
    const std::size_t p = wiersz.rfind(';');
    return p == std::string_view::npos ? wiersz : wiersz.substr(p + 1);
}

// Wpis kontrahenta: ";" + wiersz od drugiego ';' (wiersz z mniej niż dwoma ';' cały).
std::string wpisKontrahenta(const std::string& wiersz) {
    std::string wpis(1, ';');
    wpis.append(daneKontrahenta(wiersz));
    return wpis;
}

// Pole kontrahenta z ostrzeżeniem o długości (w bajtach UTF-8).
struct PoleZDlugoscia {
    unsigned pole;
    std::size_t dlugosc;
    const char* poczatek;
    const char* koniec;
};

const PoleZDlugoscia polaZDlugoscia[] = {
    {POLE_ULICY, 50, ULICA_ZA_DLUGA_POCZATEK, ULICA_ZA_DLUGA_KONIEC},
    {POLE_BUDYNKU, 9, BUDYNEK_ZA_DLUGI_POCZATEK, BUDYNEK_ZA_DLUGI_KONIEC},
    {POLE_LOKALU, 10, LOKAL_ZA_DLUGI_POCZATEK, LOKAL_ZA_DLUGI_KONIEC},
    {POLE_MIASTA, 26, MIASTO_ZA_DLUGIE_POCZATEK, MIASTO_ZA_DLUGIE_KONIEC},
};

constexpr std::size_t DLUGOSC_SYMBOLU = 20;
constexpr std::size_t DLUGOSC_KODU_POCZTOWEGO = 10;

void pokazOstrzezenie(const std::string& tekst) {
    platforma::pokazOstrzezenie(nullptr, tekst, TYTUL_UWAGA_ENOVA);
}

}  // namespace

const WariantEksportu EksportENOVA::wariant = {
    .rozszerzenie = ".xml",
    // Wiersze kontrahentów zostają w Windows-1250 (strona domyślna): eksport przekłada pola na UTF-8 przy zapisie
    // (bez strat), a kraj i teksty okien czyta z Windows-1250. Bez rodzajeJpk: dokumenty zostają przy
    // oznaczeniach z wczytania.
    .liczbaList = 2,
    .rodzaje = rodzajeENOVA,
    .numeracja = NumeracjaKontrahentow::wedlugDanychOdZera,
    .smrdf = {.numer = "SMRDF nr", .teksty = tekstyDetaliczne, .lista = 0},
    .mzkrfofvs = {.numer = "MZKRFoFVS nr", .teksty = tekstyDetaliczneBezAdresu, .lista = 0},
};

EksportENOVA::EksportENOVA(const c4_Exp_Ust_ENOVA& ustawienia, std::string_view nazwaPliku)
    : dane(ustawienia, wariant, nazwaPliku) {
    walutaPLN << "PLN";
    wypelnijKodyKrajowENOVA();
    dane.przygotujDaneEksportu();

    // Elementy w porządku bajtów wpisów w UTF-8; równe wpisy (te same dane i numer) dają jeden element.
    // Drugi człon pary rozróżnia wpisy, które w UTF-8 wyglądają tak samo, a mają różne numery.
    std::set<std::pair<std::string, std::string>> wpisy;
    for (const auto& [klucz, wiersz] : dane.mapaKontrahentow) {
        std::string wpis = wpisKontrahenta(wiersz);
        std::string wpisUtf8 = cp1250NaUtf8(wpis);
        wpisy.emplace(std::move(wpisUtf8), std::move(wpis));
    }

    StrumienWyjsciowy& plik = dane.plik;
    plik << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << koniecWiersza;
    plik << "<session xmlns=\"http://" << HOST_PRZESTRZENI_ENOVA << "/schema/business\" business=\"true\">"
         << koniecWiersza;
    // enova365 łączy kontrahentów po kodzie (atrybut key): różni kontrahenci o tym samym kodzie idą do ostrzeżenia.
    KluczeKontrahentow klucze(KLUCZ_KONTRAHENTA_ENOVA);
    for (const auto& [wpisUtf8, wpis] : wpisy) zapiszKontrahentaENOVA(plik, ustawienia, wpis, &klucze);
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[0]) zapiszDokumentKrajowyENOVA(wpis, plik, ustawienia);
    for (const DokumentListy& wpis : dane.wybraneDokumenty()[1]) zapiszDokumentWalutowyENOVA(wpis, plik, ustawienia);
    plik << "</session>" << koniecWiersza;
    zapisano = dane.zakonczZapis();
    klucze.pokazOstrzezenie();
}

void EksportENOVA::wypelnijKodyKrajowENOVA() {
    for (const KrajENOVA& k : krajeENOVA()) {
        std::string identyfikator = "00000000-0001-0010-";
        identyfikator.append(k.numer).append("-000000000000");
        kodyKrajowENOVA[std::string(k.kod)] = std::move(identyfikator);
    }
}

int EksportENOVA::zapiszKontrahentaENOVA(StrumienWyjsciowy& plik, const c4_Exp_Ust_ENOVA& ustawienia,
                                         std::string_view wpis, KluczeKontrahentow* klucze) {
    const bool przycinaj = przelacznikWlaczony(ustawienia.wyborAUTOOBETNIJDANETEKSTOWE);
    std::string utf8[POLE_NUMERU - POLE_SYMBOLU + 1];  // pola od symbolu do numeru w UTF-8
    for (unsigned pole = POLE_SYMBOLU; pole <= POLE_NUMERU; ++pole)
        utf8[pole - POLE_SYMBOLU] = cp1250NaUtf8(widokPola(wpis, pole, ';'));
    const auto pole = [&](unsigned n) -> const std::string& { return utf8[n - POLE_SYMBOLU]; };
    const auto przytnij = [&](unsigned n, std::size_t dlugosc) -> std::string_view {
        return przycinaj ? przytnijUtf8(pole(n), dlugosc) : std::string_view(pole(n));
    };

    // Symbol i nazwa w komunikatach: tekst wpisu w Windows-1250, bez przejścia tam i z powrotem.
    const std::string_view symbol = widokPola(wpis, POLE_SYMBOLU, ';');
    const std::string_view nazwa = widokPola(wpis, POLE_NAZWY_PELNEJ, ';');
    if (!przycinaj) {
        for (const PoleZDlugoscia& p : polaZDlugoscia) {
            if (pole(p.pole).size() <= p.dlugosc) continue;
            std::string tekst = p.poczatek;
            tekst.append(symbol).append(NAZWA_W_OSTRZEZENIU_ENOVA).append(nazwa).append(p.koniec);
            tekst.append("\r\n\r\n").append(ZAKONCZENIE_OSTRZEZENIA_ENOVA);
            pokazOstrzezenie(tekst);
        }
        if (pole(POLE_SYMBOLU).size() > DLUGOSC_SYMBOLU) {
            std::string tekst = SYMBOL_ZA_DLUGI_POCZATEK;
            tekst.append(symbol).append(SYMBOL_ZA_DLUGI_KONIEC).append("\r\n\r\n").append(ZAKONCZENIE_OSTRZEZENIA_ENOVA);
            pokazOstrzezenie(tekst);
        }
    }

    // Teksty elementu, jak idą do pliku: te same trafiają do ostrzeżenia o wspólnych kodach.
    const std::string_view kod = przytnij(POLE_SYMBOLU, DLUGOSC_SYMBOLU);
    const std::string NIP = zostawTylkoCyfry(pole(POLE_NIP));
    const std::string_view kodPocztowy = przytnij(POLE_KODU, DLUGOSC_KODU_POCZTOWEGO);
    const std::string_view miejscowosc = przytnij(POLE_MIASTA, 26);
    const std::string_view ulica = przytnij(POLE_ULICY, 50);
    const std::string_view nrDomu = przytnij(POLE_BUDYNKU, 9);
    const std::string_view nrLokalu = przytnij(POLE_LOKALU, 10);
    // Nazwę kraju rozpoznaje się w Windows-1250 (tabela nazw jest w tej stronie), wynik idzie w UTF-8.
    const std::string kodKraju =
        pole(POLE_KRAJU).size() == 2 ? pole(POLE_KRAJU)
                                     : cp1250NaUtf8(nazwaKrajuNaKod(std::string(widokPola(wpis, POLE_KRAJU, ';'))));

    // Numer kontrahenta to ostatnie pole wpisu (pole 12 przy pełnym wierszu bazy).
    plik << "<Kontrahent xmlns=\"\" key=\"Kod=" << atrybutXml(kod, UTF8) << "\" id=\"Kontrahent_"
         << atrybutXml(ostatniePole(wpis), UTF8) << "\">" << koniecWiersza;
    zapiszElementWWierszu(plik, "Kod", kod, UTF8);
    zapiszElementWWierszu(plik, "Nazwa", pole(POLE_NAZWY_PELNEJ), UTF8);
    zapiszElementWWierszu(plik, "NIP", NIP, UTF8);  // same cyfry
    plik << "<Adres>";
    zapiszElementWWierszu(plik, "KodPocztowyS", kodPocztowy, UTF8);
    zapiszElementWWierszu(plik, "Poczta", pole(POLE_MIASTA), UTF8);
    zapiszElementWWierszu(plik, "Miejscowosc", miejscowosc, UTF8);
    zapiszElementWWierszu(plik, "Ulica", ulica, UTF8);
    zapiszElementWWierszu(plik, "NrDomu", nrDomu, UTF8);
    zapiszElementWWierszu(plik, "NrLokalu", nrLokalu, UTF8);
    zapiszElementWWierszu(plik, "KodKraju", kodKraju, UTF8);
    plik << "</Adres></Kontrahent>";

    // Numer (id) to tylko pozycja, a nazwy krótkiej element nie ma: nie różnią kontrahentów. Kod w oknie
    // w Windows-1250, jak symbol i nazwa.
    if (klucze)
        klucze->dodaj(platforma::utf8NaCp1250(std::string(kod)),
                      daneElementuXml({pole(POLE_NAZWY_PELNEJ), NIP, kodPocztowy, pole(POLE_MIASTA), miejscowosc, ulica,
                                       nrDomu, nrLokalu, kodKraju},
                                      UTF8),
                      symbol, nazwa);
    return 0;
}

std::string_view EksportENOVA::numerKontrahenta(const std::string& wierszKontrahenta) const {
    if (!wierszKontrahenta.empty()) return ostatniePole(wierszKontrahenta);
    const auto detaliczny = dane.mapaKontrahentow.find(SPRZEDAZ_DETALICZNA);
    return detaliczny == dane.mapaKontrahentow.end() ? std::string_view() : ostatniePole(detaliczny->second);
}

void EksportENOVA::ustawTekstXml(GotowyTekst& cel, std::string_view tekst) {
    bufor.clear();
    dopiszCp1250NaUtf8(tekst, bufor);
    cel.clear();
    cel << xml(bufor, UTF8);
}

int EksportENOVA::zapiszDokumentKrajowyENOVA(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                             const c4_Exp_Ust_ENOVA& ustawienia) {
    return zapiszDokumentENOVA(wpis, plik, ustawienia, false);
}

int EksportENOVA::zapiszDokumentWalutowyENOVA(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                              const c4_Exp_Ust_ENOVA& ustawienia) {
    return zapiszDokumentENOVA(wpis, plik, ustawienia, true);
}

// Co zapis dokumentu ustala raz, a czyta każda jego sekcja.
struct EksportENOVA::ZapisDokumentu {
    ZwartyDokument d;
    bool walutowy;  // z listy walutowej
    bool zakup;
    const StronaDokumentu& strona;
    Literal definicja;  // rejestru
    unsigned numer;     // DokEwidencji_ i NagEwidencjiVATAkcyzy_
    double brutto;               // wartość i płatność: w walucie albo w PLN
    const GotowyTekst& waluta;   // ich waluta
    const GotowyTekst& wplyw;    // data wpływu (równa wystawieniu: tekst wystawienia)
};

int EksportENOVA::zapiszDokumentENOVA(const DokumentListy& wpis, StrumienWyjsciowy& plik,
                                      const c4_Exp_Ust_ENOVA& ustawienia, bool walutowy) {
    ZwartyDokument d = wpis.d;
    const bool zakup = walutowy ? jestWsrod(d.typDok(), {"FVZWAL", "KFVZWAL"})
                                : jestWsrod(d.typDok(), {"FVZT", "KFVZT", "FVZK", "KFVZK"});
    const StronaDokumentu& strona = zakup ? ZAKUP : SPRZEDAZ_STRONA;
    // Kwoty w walucie dokumentu tylko przy jego danych walutowych; dokument bez nich (np. faktura w PLN
    // dla kontrahenta z zagranicy na liście walutowej) ma wartość i płatność w PLN.
    const bool wWalucie = walutowy && rozneOdZera(d.sumaBrutto_WWalucie()) && !d.waluta().empty();
    const GotowyTekst& wplyw = ustawTekstyDokumentu(d, wpis.wierszKontrahenta, wWalucie);
    const ZapisDokumentu z{d,
                           walutowy,
                           zakup,
                           strona,
                           definicjaRejestru(d, walutowy, zakup, strona),
                           ++numerDokumentuEwidencji,
                           wWalucie ? d.sumaBrutto_WWalucie() : d.sumaBrutto(),
                           wWalucie ? walutaXml : walutaPLN,
                           wplyw};

    dane.stawkiWPliku.dokument(wpis, walutowy ? MIEJSCA_WALUTOWE : MIEJSCA_KRAJOWE);
    zapiszNaglowekDokumentu(plik, z);
    // Dokument z brutto zerowym (korekta przenosząca podstawę między stawkami) nie ma czego rozliczać: bez
    // płatności, jak w Optimie (kierunek i kwota zerowej płatności nic by nie znaczyły).
    if (przelacznikWlaczony(ustawienia.generujPlatnosci) && d.sumaBrutto() != 0.0)
        zapiszPlatnosc(plik, z, przelacznikWlaczony(ustawienia.wyborFORMYPLATNOSCI));
    plik.otworzZnacznik(DANE_KONTRAHENTOW);
    zapiszOdwolanieDoKontrahenta(plik, "DaneKontrahenta");
    plik.zamknijZnacznik(DANE_KONTRAHENTOW);
    zapiszNaglowekVAT(plik, z);
    // Dokument krajowy ma wartość jeszcze raz na końcu.
    if (!walutowy) zapiszKwoteZWaluta(plik, "Wartosc", z.brutto, z.waluta);
    plik << "</DokEwidencji>\r\n";
    // Relacje procedur tylko przy dokumentach krajowych.
    if (!walutowy) zapiszRelacjeProcedur(plik, z, wpis.kodyJPKV7);
    return 0;
}

// Teksty z dokumentu powtarzają się w nim kilka razy: zamiany XML raz, potem szybką drogą strumienia (po
// zamianach nie mają CR ani LF). Znaczniki, identyfikatory z tabel, kwoty i liczby składa sam program.
const GotowyTekst& EksportENOVA::ustawTekstyDokumentu(ZwartyDokument d, const std::string& wierszKontrahenta,
                                                       bool wWalucie) {
    kontrahentXml.clear();
    kontrahentXml << xml(numerKontrahenta(wierszKontrahenta), UTF8);
    ustawTekstXml(numerXml, d.numerDok());
    ustawTekstXml(wystawienieXml, dataZMyslnikami(d.dataWystawienia()));
    ustawTekstXml(sprzedazXml, dataZMyslnikami(d.dataSprzedazy()));
    if (wWalucie) ustawTekstXml(walutaXml, d.waluta());
    // Data wpływu równa dacie wystawienia (także wystawienia wybrana w jej miejsce) ma już swój tekst.
    const std::string_view wplyw = dataWplywuZakupu(d);
    if (wplyw == d.dataWystawienia()) return wystawienieXml;
    ustawTekstXml(wplywXml, dataZMyslnikami(wplyw));
    return wplywXml;
}

[[gnu::always_inline]] inline void EksportENOVA::zapiszOdwolanieDoKontrahenta(StrumienWyjsciowy& plik,
                                                                              Literal znacznik) {
    zapiszOdwolanie(plik, znacznik, "Kontrahent_", kontrahentXml);
}

void EksportENOVA::zapiszNaglowekDokumentu(StrumienWyjsciowy& plik, const ZapisDokumentu& z) {
    plik << z.strona.otwarcieDokumentu << z.numer << "\">";
    zapiszOdwolanieDoKontrahenta(plik, "Podmiot");
    zapiszElementWWierszu(plik, "Definicja", z.definicja);
    zapiszElementWWierszu(plik, "Typ", z.strona.typDokumentu);
    plik << "<Stan>Bufor</Stan><BuforK>True</BuforK>";
    bufor.clear();
    dopiszCp1250NaUtf8(opisRodzaju(z.d.typDok(), z.walutowy ? std::span<const OpisRodzaju>(opisyWalutowe)
                                                          : std::span<const OpisRodzaju>(opisyKrajowe)),
                       bufor);
    zapiszElementWWierszu(plik, "Opis", bufor, UTF8);
    // Elementy dokumentu bez końców wierszy: dokument to jeden wiersz pliku.
    zapiszElementWWierszu(plik, "NumerDokumentu", numerXml);
    zapiszElementWWierszu(plik, "DataDokumentu", wystawienieXml);
    zapiszElementWWierszu(plik, "DataOperacji", sprzedazXml);
    zapiszElementWWierszu(plik, "DataWplywu", z.wplyw);
    zapiszElementWWierszu(plik, "DataEwidencji", sprzedazXml);
    zapiszKwoteZWaluta(plik, "Wartosc", z.brutto, z.waluta);
}

void EksportENOVA::zapiszPlatnosc(StrumienWyjsciowy& plik, const ZapisDokumentu& z, bool pelnaTabelaForm) {
    ZwartyDokument d = z.d;
    plik << "<Platnosci xmlns=\"http://" << HOST_PRZESTRZENI_ENOVA << "/schema/business\"><Platnosc id=\"Platnosc_"
         << ++numerPlatnosci << "\" class=\"Soneta.Kasa.Zobowiazanie,Soneta.Kasa\" business=\"false\">";
    zapiszOdwolanieDoKontrahenta(plik, "Podmiot");
    zapiszOdwolanie(plik, "Dokument", "DokEwidencji_", z.numer);
    zapiszElementWWierszu(plik, "EwidencjaSP", z.strona.ewidencjaSP);
    plik << "<Bufor>True</Bufor><Rozliczana>True</Rozliczana>";
    zapiszElementWWierszu(plik, "Kierunek", d.sumaBrutto() > 0.0 ? z.strona.kierunekDodatni : z.strona.kierunekUjemny);
    zapiszElementWWierszu(plik, "SposobZaplaty", identyfikatorSposobuZaplaty(d.formaPlatnosci(), pelnaTabelaForm));
    plik << "<TypPrzelewu>Standardowy</TypPrzelewu>";
    const bool terminPozniejszy = d.terminZaplaty().size() == 8 && czyTekstWiekszy(d.terminZaplaty(), d.dataWystawienia());
    const GotowyTekst& termin = terminPozniejszy ? terminXml : wystawienieXml;
    if (terminPozniejszy) ustawTekstXml(terminXml, dataZMyslnikami(d.terminZaplaty()));
    zapiszElementWWierszu(plik, "Termin", termin);
    zapiszElementWWierszu(plik, "TerminLiczonyOd", wystawienieXml);
    // Dokument krajowy: kwota bez waluty i jeszcze raz jako kwota księgi.
    const double kwota = bezZnaku(z.brutto);
    if (z.walutowy)
        zapiszKwoteZWaluta(plik, "Kwota", kwota, z.waluta);
    else
        zapiszElementWWierszu(plik, "Kwota", kwota);
    plik << "<Priorytet>0</Priorytet>";
    if (!z.walutowy) zapiszElementWWierszu(plik, "KwotaKsiegi", kwota);
    plik << "<KsiegujZbiorczo>False</KsiegujZbiorczo><ZwrotInfo>Dokument</ZwrotInfo>";
    zapiszElementWWierszu(plik, "Opis", numerXml);
    zapiszElementWWierszu(plik, "NumerDokumentu", numerXml);
    zapiszElementWWierszu(plik, "DataDokumentu", wystawienieXml);
    plik << "<Automatyczne>False</Automatyczne><DataRozliczenia>(max)</DataRozliczenia>";
    zapiszKwoteZWaluta(plik, "KwotaRozliczona", 0.0, z.waluta);
    zapiszElementWWierszu(plik, "TerminPlanowany", termin);
    plik << "</Platnosc></Platnosci>";
}

// Nagłówek VAT w pojemniku o tej samej nazwie, z elementami stawek.
void EksportENOVA::zapiszNaglowekVAT(StrumienWyjsciowy& plik, const ZapisDokumentu& z) {
    ZwartyDokument d = z.d;
    plik << "<NagEwidencjiVATAkcyzy><NagEwidencjiVATAkcyzy class=\"Soneta.EwidencjaVat." << z.strona.klasaNaglowka
         << ",Soneta.Ksiega\" id=\"NagEwidencjiVATAkcyzy_" << z.numer << "\" business=\"false\">";
    zapiszOdwolanie(plik, "Ewidencja", "DokEwidencji_", z.numer);
    zapiszElementWWierszu(plik, "Typ", z.strona.typ);
    zapiszElementWWierszu(plik, "NumerDokumentu", numerXml);
    zapiszElementWWierszu(plik, "Definicja", z.definicja);
    zapiszOdwolanieDoKontrahenta(plik, "Podmiot");
    zapiszElementWWierszu(plik, "DataZaewidencjonowania", sprzedazXml);
    zapiszElementWWierszu(plik, "Kraj", KRAJ_POLSKA);
    zapiszElementWWierszu(plik, "DefinicjaPowstaniaObowiazku", DEFINICJA_OBOWIAZKU);
    plik << POWSTANIE_OBOWIAZKU;
    zapiszKwoteZWaluta(plik, "Netto", d.sumaNetto(), walutaPLN);
    zapiszKwoteZWaluta(plik, "VAT", d.sumaVAT(), walutaPLN);
    zapiszKwoteZWaluta(plik, "Brutto", d.sumaBrutto(), walutaPLN);
    const std::string* krajWydania = nullptr;
    if (z.walutowy && !d.krajKontrahenta().empty()) {
        const std::string kod = nazwaKrajuNaKod(d.krajKontrahenta());
        if (const auto kraj = kodyKrajowENOVA.find(kod); kraj != kodyKrajowENOVA.end()) krajWydania = &kraj->second;
    }
    if (krajWydania)
        zapiszElementWWierszu(plik, "KrajWydania", *krajWydania, UTF8);
    else
        zapiszElementWWierszu(plik, "KrajWydania", KRAJ_POLSKA);
    plik << "<ProceduraOSS>Brak</ProceduraOSS><Elementy>";
    zapiszElementyStawek(plik, z);
    plik << "</Elementy></NagEwidencjiVATAkcyzy></NagEwidencjiVATAkcyzy>";
}

void EksportENOVA::zapiszElementyStawek(StrumienWyjsciowy& plik, const ZapisDokumentu& z) {
    ZwartyDokument d = z.d;
    lpElementu = 0;
    for (const StawkaENOVA& s : stawki) {
        if (s.tylkoWalutowa && !z.walutowy) continue;
        if (!rozneOdZera(d.kwota(s.koszyk.brutto))) continue;
        plik << "<ElemEwidencjiVATAkcyzy class=\"Soneta.EwidencjaVat." << z.strona.klasaElementu
             << ",Soneta.Ksiega\" id=\"ElemEwidencjiVATAkcyzy_" << ++numerElementuEwidencji << "\">";
        zapiszOdwolanie(plik, "Naglowek", "NagEwidencjiVATAkcyzy_", z.numer);
        zapiszElementWWierszu(plik, "Lp", ++lpElementu);
        zapiszElementWWierszu(plik, "Typ", z.strona.typ);
        zapiszElementWWierszu(plik, "NumerDokumentu", numerXml);
        zapiszElementWWierszu(plik, "Definicja", z.definicja);
        zapiszOdwolanieDoKontrahenta(plik, "Podmiot");
        zapiszElementWWierszu(plik, "DataZaewidencjonowania", sprzedazXml);
        zapiszElementWWierszu(plik, "DefinicjaStawki", s.definicja);
        const Literal procent = z.walutowy ? s.procentWalutowy : s.procent;
        // Stawka to same stałe z tabeli: jednym ciągiem.
        plik << "<Stawka><Status>" << s.status << "</Status><Procent>" << procent << "</Procent><Zrodlowa>" << procent
             << "</Zrodlowa><Kraj>" << KRAJ_POLSKA << "</Kraj></Stawka>";
        zapiszElementWWierszu(plik, "Netto", d.kwota(s.koszyk.netto));
        zapiszElementWWierszu(plik, "VAT", d.kwota(s.koszyk.vat));
        zapiszElementWWierszu(plik, "Brutto", d.kwota(s.koszyk.brutto));
        dane.stawkiWPliku.wiersz(s.koszyk, d.kwota(s.koszyk.netto), d.kwota(s.koszyk.vat), d.kwota(s.koszyk.brutto));
        zapiszElementWWierszu(plik, "Kolumna", z.strona.kolumna);
        plik << "</ElemEwidencjiVATAkcyzy>";
    }
}

// Relacje RelProceduraVAT: każdy w swoich wierszach. Raporty dobowe i zestawienia ich nie mają.
void EksportENOVA::zapiszRelacjeProcedur(StrumienWyjsciowy& plik, const ZapisDokumentu& z,
                                         std::string_view kodyJpk) {
    std::span<const ProceduraENOVA> procedury;
    if (z.zakup)
        procedury = proceduryNaZakupie;
    else if (jestWsrod(z.d.typDok(), {"FVSF", "KFVSF", "FVSN", "KFVSN"}))
        procedury = proceduryNaSprzedazy;
    if (procedury.empty()) return;
    // Bit i: procedura i tabeli (zakupu albo sprzedaży) jest wśród kodów.
    const std::uint64_t bity = bityProcedur(std::tie(z.zakup, kodyJpk), [&](const auto&) {
        std::uint64_t b = 0;
        for (std::size_t i = 0; i < procedury.size(); ++i)
            if (zawieraKodJpk(kodyJpk, procedury[i].kod)) b |= std::uint64_t{1} << i;
        return b;
    });
    for (std::size_t i = 0; i < procedury.size(); ++i) {
        if (!(bity >> i & 1)) continue;
        plik << "<RelProceduraVAT id=\"RelProceduraVAT_" << ++numerRelacjiProcedury;
        plik << "\" business=\"false\">\r\n <Dokument>DokEwidencji_" << z.numer;
        plik << "</Dokument>\r\n<Procedura>00000000-0001-0044-" << procedury[i].numer
             << "-000000000000</Procedura>\r\n</RelProceduraVAT>\r\n";
    }
}
