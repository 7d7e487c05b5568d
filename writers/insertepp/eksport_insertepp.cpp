#include "writers/insertepp/eksport_insertepp.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <ctime>
#include <iterator>

#include "data/baza_kontrahentow.h"
#include "data/stan_aplikacji.h"
#include "model/kody_jpk.h"
#include "model/koszyki_stawek.h"
#include "model/kraje.h"
#include "model/tekst.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "platform/szukanie_bajtow.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/formy_platnosci.h"
#include "writers/insertepp/wiersz_epp.h"
#include "writers/wspolne/pliki_pomocnicze.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

// Tożsamość nadawcy w wierszu [INFO]: stała tożsamość programu wystawiającego plik.
constexpr std::string_view MIASTO_NADAWCY = "Warszawa";
constexpr std::string_view KOD_POCZTOWY_NADAWCY = "00-001";
constexpr std::string_view NIP_NADAWCY = "111-111-11-11";

constexpr const char* BRAK_USTAWIEN = "Nieprawidłowy wskaźnik inpwsk_ustawienInsertEPP";

// Zestawienia nie mają kontrahenta: teksty od klucza do NIP puste.
const StalyTekst tekstyKontrahentaPuste[] = {
    {&Dokument::kluczKontrahenta, ""},     {&Dokument::symbolKontrahenta, ""},
    {&Dokument::nazwaKrotka, ""},          {&Dokument::nazwaPelnaKontrahenta, ""},
    {&Dokument::ulicaKontrahenta, ""},     {&Dokument::nrBudynkuKontrahenta, ""},
    {&Dokument::nrLokaluKontrahenta, ""},  {&Dokument::kodPocztowy, ""},
    {&Dokument::miastoKontrahenta, ""},    {&Dokument::krajKontrahenta, ""},
    {&Dokument::NIP, ""},
};

const std::string_view rodzajeZakupu[] = {"FVZT", "KFVZT", "FVZK", "KFVZK", "FVZWAL", "KFVZWAL"};
// Korekty, które bez numeru korygowanego podają własny numer.
const std::string_view korektyZWlasnymNumerem[] = {"KFVZT", "KFVZK", "KFVSF", "KFVSN", "KFVZWAL"};

bool jestWsrod(const std::string& rodzaj, std::span<const std::string_view> rodzaje) {
    return std::find(rodzaje.begin(), rodzaje.end(), rodzaj) != rodzaje.end();
}

std::string_view przytnij(std::string_view tekst, std::size_t n) { return {tekst.data(), std::min(tekst.size(), n)}; }

// Wiersze stawek faktur i raportów: pola kodu i wartości stawki (gotowe, z przecinkami) i koszyk kwot.
enum class RodzajStawki { zwykla, zerowaWalutowa, obca };
struct StawkaEpp {
    std::string_view pola;  // "kod",wartość,
    KoszykStawki koszyk;
    RodzajStawki rodzaj = RodzajStawki::zwykla;
};

const StawkaEpp stawkiKrajowe[] = {
    {"\"23\",23.0000,", koszyki::STAWKA_23}, {"\"8\",8.0000,", koszyki::STAWKA_8},
    {"\"7\",7.0000,", koszyki::STAWKA_7},    {"\"5\",5.0000,", koszyki::STAWKA_5},
    {"\"3\",3.0000,", koszyki::STAWKA_3},    {"\"0\",0.0000,", koszyki::STAWKA_0},
    {"\"zw\",-1.0000,", koszyki::ZW},       {"\"npo\",-4.0000,", koszyki::NP},
};

const StawkaEpp stawkiWalutowe[] = {
    {"\"23\",23.0000,", koszyki::STAWKA_23},
    {"\"22\",22.0000,", koszyki::STAWKA_22},
    {"\"8\",8.0000,", koszyki::STAWKA_8},
    {"\"7\",7.0000,", koszyki::STAWKA_7},
    {"\"5\",5.0000,", koszyki::STAWKA_5},
    {"\"3\",3.0000,", koszyki::STAWKA_3},
    {"\"0\",0.0000,", koszyki::STAWKA_0, RodzajStawki::zerowaWalutowa},
    {"\"zw\",-1.0000,", koszyki::ZW},
    {"\"npo\",-4.0000,", koszyki::NP},
    {"", koszyki::OBCA1, RodzajStawki::obca},
};

// Raport dobowy: sprzedaż niepodlegająca pod kodem "ue".
const StawkaEpp stawkiRaportu[] = {
    {"\"23\",23.0000,", koszyki::STAWKA_23}, {"\"8\",8.0000,", koszyki::STAWKA_8},
    {"\"7\",7.0000,", koszyki::STAWKA_7},    {"\"5\",5.0000,", koszyki::STAWKA_5},
    {"\"0\",0.0000,", koszyki::STAWKA_0},    {"\"zw\",-1.0000,", koszyki::ZW},
    {"\"ue\",-3.0000,", koszyki::NP},
};

// Znaczniki sekcji DOKUMENTYZNACZNIKIJPKVAT w kolejności pól; znacznik jest, gdy jest któryś z jego kodów.
// Prowizję B_MPV_PROWIZJA czytnik EDI++ zapisuje jako B_SPV_PROWIZJA: liczy się każda z form.
struct ZnacznikJpk {
    std::string_view kod;
    std::string_view innaForma;
};
const ZnacznikJpk znacznikiJpk[] = {
    {"SW", ""},     {"EE", ""},     {"TP", ""},     {"TT_WNT", ""}, {"TT_D", ""},
    {"MR_T", ""},   {"MR_UZ", ""},  {"I_42", ""},   {"I_63", ""},   {"B_SPV", ""},
    {"B_SPV_DOSTAWA", ""},          {"B_SPV_PROWIZJA", "B_MPV_PROWIZJA"},
    {"MPP", ""},    {"IMP", ""},    {"GTU_01", ""}, {"GTU_02", ""}, {"GTU_03", ""},
    {"GTU_04", ""}, {"GTU_05", ""}, {"GTU_06", ""}, {"GTU_07", ""}, {"GTU_08", ""},
    {"GTU_09", ""}, {"GTU_10", ""}, {"GTU_11", ""}, {"GTU_12", ""}, {"GTU_13", ""},
};
static_assert(std::size(znacznikiJpk) == 27);

// Typ dokumentu JPK: pierwszy obecny kod.
struct TypDokumentuJpk {
    std::string_view kod;
    char typ;
};
const TypDokumentuJpk typyDokumentuJpk[] = {{"RO", '1'}, {"WEW", '2'}, {"FP", '3'}, {"MK", '4'}, {"VAT_RR", '5'}};

char typDokumentuJpk(const std::string& kody) {
    for (const auto& t : typyDokumentuJpk)
        if (zawieraKodJpk(kody, t.kod)) return t.typ;
    return '0';
}

// Forma płatności (pole 34) i płatność kartą (pola 56, 57).
struct PlatnoscEpp {
    std::string_view forma;
    bool karta = false;
    std::string_view pole = {};  // stała forma gotowa do wpisania ("forma",), pusta dla formy z dokumentu
};

constexpr std::string_view GOTOWKA = "Gotówka", POLE_GOTOWKI = "\"Gotówka\",";
constexpr std::string_view PRZELEW = "Przelew", POLE_PRZELEWU = "\"Przelew\",";

const PlatnoscEpp gotowka{GOTOWKA, false, POLE_GOTOWKI}, przelew{PRZELEW, false, POLE_PRZELEWU};

// Formy płatności z pliku (inaczej tylko gotówka albo przelew według reguły gotówki).
PlatnoscEpp platnoscZPliku(const Dokument& d) {
    std::string P = d.formaPlatnosci;
    zamienNaWielkieLitery(P);
    if (P == "G") return gotowka;
    if (P == "P" || P.empty()) return przelew;
    return {d.formaPlatnosci, P.find("KART") != std::string::npos || P == "KK"};
}

// Dane kontrahenta nagłówka faktury przycięte do szerokości pól; wiersz zbioru z nich.
// Pola to widoki wiersza bazy, dokumentu, nazwy kraju z indeksu albo bufora adresu: bez kopii na dokument.
struct KontrahentEpp {
    bool brak = false;  // zestawienie bez kontrahenta: siedem pustych pól, pusty wiersz
    std::string_view symbol, nazwaKrotka, nazwaPelna, miasto, kodPocztowy, adres, kraj, NIP;
    std::string_view krajCaly;  // nazwa kraju przed cięciem do 20 znaków: tylko z niej szuka się kodu
};

constexpr std::size_t DLUGOSC_WIERSZA_BAZY = 20;  // wiersz bazy liczy się, gdy jest dłuższy

std::string_view ustawAdres(std::string& adres, std::string_view ulica, std::string_view budynek,
                            std::string_view lokal) {
    // Jedna zmiana długości i kopie części wprost (bez dopisywania po kawałku).
    adres.resize(ulica.size() + 1 + budynek.size() + (lokal.empty() ? 0 : 1 + lokal.size()));
    char* p = adres.data();
    const auto dopisz = [&](std::string_view czesc) {
        kopiowanie::kopiujWPrzod(p, czesc.data(), czesc.size());
        p += czesc.size();
    };
    dopisz(ulica);
    *p++ = ' ';
    dopisz(budynek);
    if (!lokal.empty()) {
        *p++ = '/';
        dopisz(lokal);
    }
    return przytnij(adres, 50);
}

// adres: bufor na złożony adres, żyje dłużej niż wynik.
template <class NazwaKraju>
KontrahentEpp kontrahentFaktury(const Dokument& d, bool zestawienie, const std::string* wierszBazy,
                                NazwaKraju nazwaZKodu, std::string& adres) {
    KontrahentEpp k;
    std::string_view kraj;
    if (wierszBazy) {
        const std::string_view w(*wierszBazy);
        const auto pole = [&](unsigned n) { return widokPola(w, n, ';'); };
        k.symbol = przytnij(pole(2), 20);
        k.nazwaKrotka = przytnij(pole(3), 40);
        k.nazwaPelna = przytnij(pole(4), 255);
        k.adres = ustawAdres(adres, pole(5), pole(6), pole(7));
        k.kodPocztowy = przytnij(pole(8), 6);
        k.miasto = przytnij(pole(9), 30);
        kraj = pole(10);
        k.NIP = przytnij(pole(11), 20);
    } else if (zestawienie) {
        k.brak = true;
        return k;
    } else {
        k.symbol = przytnij(d.symbolKontrahenta, 20);
        k.nazwaKrotka = przytnij(d.nazwaKrotka, 40);
        k.nazwaPelna = przytnij(d.nazwaPelnaKontrahenta, 255);
        k.adres = ustawAdres(adres, d.ulicaKontrahenta, d.nrBudynkuKontrahenta, d.nrLokaluKontrahenta);
        k.kodPocztowy = przytnij(d.kodPocztowy, 6);
        k.miasto = przytnij(d.miastoKontrahenta, 30);
        kraj = d.krajKontrahenta;
        k.NIP = przytnij(d.NIP, 20);
    }
    if (kraj.size() == 2) kraj = nazwaZKodu(kraj);
    k.kraj = przytnij(kraj, 20);
    k.krajCaly = kraj;
    return k;
}

// symbol;nazwa krótka;nazwa pełna;miasto;kod;adres;kraj;NIP bez przecinków. ';' z tekstów dokumentu staje się
// ',' jak we wspólnych wierszach kontrahentów (sekcja KONTRAHENCI i KNTR dzielą wiersz na ';'), więc też znika:
// pola kopiowane wprost bez ',' i ';' (zwykle bez nich: jedną kopią).
void wierszKontrahentaEpp(const KontrahentEpp& k, std::string& wiersz) {
    wiersz.clear();
    if (k.brak) return;
    const std::string_view pola[] = {k.symbol, k.nazwaKrotka, k.nazwaPelna, k.miasto,
                                     k.kodPocztowy, k.adres, k.kraj, k.NIP};
    std::size_t dlugosc = std::size(pola) - 1;
    for (const std::string_view pole : pola) dlugosc += pole.size();
    wiersz.resize(dlugosc);
    char* p = wiersz.data();
    for (const std::string_view pole : pola) {
        if (!kopiowanie::kopiujSprawdzajac<',', ';'>(p, pole.data(), pole.size())) {
            p += pole.size();
        } else {
            for (const char z : pole)
                if (z != ',' && z != ';') *p++ = z;
        }
        *p++ = ';';
    }
    wiersz.resize(static_cast<std::size_t>(p - 1 - wiersz.data()));  // bez ';' po NIP
}

const std::string* wierszBazy(const std::string& klucz) {
    if (!bazaKontrahentow) return nullptr;
    const auto it = bazaKontrahentow->kontrahenci.find(klucz);
    if (it == bazaKontrahentow->kontrahenci.end() || it->second.size() <= DLUGOSC_WIERSZA_BAZY) return nullptr;
    return &it->second;
}

bool wlaczony(const std::string& przelacznik) { return rowneKody(przelacznik, "1"); }

// Kwota wiersza stawki: w walucie dokumentu albo w PLN.
double kwotaKoszyka(const Dokument& d, double Dokument::*pln, double Dokument::*wWalucie, bool walutowy) {
    return walutowy ? d.*wWalucie : d.*pln;
}

}  // namespace

const WariantEksportu EksportInsertEPP::wariant = {
    .przedrostek = "",
    .rozszerzenie = ".epp",
    .miejscaDziesietne = 4,
    .liczbaList = 2,
    .rodzaje = rodzajeKrajoweIWalutowe,
    .kontrahenci = KontrahenciDokumentow::przyjetych,
    .detalicznyDlaRDF = false,
    .minimalnaDlugoscWierszaBazy = DLUGOSC_WIERSZA_BAZY + 1,
    .numeracja = NumeracjaKontrahentow::brak,
    .formaMZRD = FormaMZRD::kwot21,
    .smrdf = {.numer = "SMRDF", .teksty = tekstyKontrahentaPuste, .lista = LISTA_KRAJOWA},
    .mzkrfofvs = {.numer = "MZKRFoFVS", .teksty = tekstyKontrahentaPuste, .lista = LISTA_KRAJOWA},
    .zrodloMZKRFoFVS = ZrodloMZKRFoFVS::wybraneFVSFiKFVSF,
    .jpkWZestawieniach = true,
    .rodzajeJpk = rodzajeKrajoweIWalutoweJpk,
};

EksportInsertEPP::EksportInsertEPP(const c4_Exp_Ust_InsertEPP& ustawienia_)
    : dane(ustawienia_, wariant), ustawienia(ustawienia_) {
    // Przecinki znikają z kopii przygotowania, nie z wczytanych dokumentów.
    dane.usunPrzecinkiZDanychKontrahentow();
    dane.wybierzDokumenty();
    dane.dodajDokumentyZbiorcze();
    dane.uzupelnijDateSprzedazy(LISTA_KRAJOWA);
    dane.zastosujOznaczeniaJpkV7();
    // Wiersze sekcji zamykających rosną do końca pliku: miejsce na zwykłą długość wierszy od razu, bez
    // przepisywania przy każdym podwojeniu (część nie zapisana nie zajmuje stron pamięci).
    const std::size_t dokumentow = dokumentyKrajowe().size() + dokumentyWalutowe().size();
    wierszeDatZakonczenia.zarezerwuj(dokumentow * 48);
    wierszeDokumentowFiskalnych.zarezerwuj(dokumentow * 32);
    wierszeWymagalnosciMpp.zarezerwuj(dokumentow * 32);
    wierszeZnacznikowJpk.zarezerwuj(dokumentow * 96);
    licznikDokumentowZakupu = 0;
    fvsfBezFP = zawieraKodJpk(ustawienia.FVSF_JPKV7, "-FP");
    dane.ustalSciezkeWyjsciowa();
    dane.otworzPlikWyjsciowy();
    StrumienWyjsciowy& plik = dane.plik;

    zapiszNaglowekInfoInsertEPP(plik);
    const ListaWyboru& krajowe = dokumentyKrajowe();
    for (std::size_t i = 0; i < krajowe.size(); ++i) {
        const Dokument& d = krajowe[i];
        const CechyRodzaju& rodzaj = cechyRodzaju(d.typDok);
        if (!rodzaj.maKod || d.sumaBrutto == 0.0) continue;
        if (rodzaj.raport)
            zapiszRaportFiskalnyInsertEPP(d, plik);
        else
            zapiszDokumentKrajowyInsertEPP(d, plik, wierszeKontrahentowEpp);
    }
    for (const Dokument& d : dokumentyWalutowe())
        if (cechyRodzaju(d.typDok).maKod && d.sumaBrutto != 0.0)
            zapiszDokumentWalutowyInsertEPP(d, plik, wierszeKontrahentowEpp);
    plik << koniecWiersza;
    zapiszSekcjeZamykajace(plik);
    zapiszPlikiPomocnicze();
    zapisano = dane.zakonczZapis();
    klucze.pokazOstrzezenie();
}

bool EksportInsertEPP::generuj(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik) {
    if (!dynamic_cast<const c4_Exp_Ust_InsertEPP*>(&ustawienia)) {
        platforma::pokazBlad(nullptr, BRAK_USTAWIEN, "UWAGA!");
        return false;
    }
    return generujEksport<EksportInsertEPP, c4_Exp_Ust_InsertEPP>(ustawienia, pokazWynik);
}

const std::string* EksportInsertEPP::kodDokumentu(const std::string& rodzaj) const {
    const auto it = ustawienia.kodyDokumentowEpp.find(rodzaj);
    return it == ustawienia.kodyDokumentowEpp.end() ? nullptr : &it->second;
}

const EksportInsertEPP::CechyRodzaju& EksportInsertEPP::cechyRodzaju(const std::string& rodzaj) {
    return cechyOstatniegoRodzaju(rodzaj, [&](const std::string&) {
        CechyRodzaju cechy;
        cechy.zakup = jestWsrod(rodzaj, rodzajeZakupu);
        const std::string* kod = kodDokumentu(rodzaj);
        cechy.maKod = kod != nullptr;
        const auto jest = [&](std::string_view r) { return rowneKody(rodzaj, r); };
        cechy.raport = (jest("RDF") && wlaczony(ustawienia.RDF_decyzja)) ||
                       (jest("SMRDF") && wlaczony(ustawienia.SMRDF_decyzja));
        cechy.zestawienie = jest("RDF") || jest("SMRDF") || jest("MZKRFoFVS");
        cechy.fvsf = jest("FVSF");
        cechy.fvsfLubKorekta = jest("FVSF") || jest("KFVSF");
        cechy.walutowaOpl = jest("FVSWALOPL") || jest("KFVSWALOPL");
        cechy.walutowaObca = jest("FVSWALOBCA") || jest("KFVSWALOBCA");
        cechy.korektaZWlasnymNumerem = jestWsrod(rodzaj, korektyZWlasnymNumerem);
        static const std::string brakKodu;
        BuforWiersza bufor;
        WierszEpp pola(bufor);
        pola.stale("[NAGLOWEK]\r\n").tekst(kod ? *kod : brakKodu);
        cechy.poleKodu.assign(pola.widok());
        cechy.poczatekId.assign(pola.widok().substr(12, pola.dlugosc() - 12 - 2)).push_back(' ');  // bez [NAGLOWEK], ",
        WierszEpp polaKategorii(bufor);
        polaKategorii.tekst(kategoria(rodzaj)).stale("\"Dokument\",");
        cechy.poleKategorii.assign(polaKategorii.widok());
        return cechy;
    });
}

bool EksportInsertEPP::gotowkowa(const std::string& forma) { return gotowkowaOstatnia(forma, formaGotowkowa); }

const std::string& EksportInsertEPP::kategoria(const std::string& rodzaj) {
    auto it = kategorie.find(rodzaj);
    if (it == kategorie.end()) it = kategorie.emplace(rodzaj, &ustawienia.ustawienie(rodzaj + "_kategoria")).first;
    return *it->second;
}

const std::string& EksportInsertEPP::kodZNazwyKraju(std::string_view nazwa) {
    auto it = kodyKrajow.find(nazwa);
    if (it == kodyKrajow.end()) {
        std::string tekst(nazwa);
        std::string kod = nazwaKrajuNaKod(tekst);
        it = kodyKrajow.emplace(std::move(tekst), std::move(kod)).first;
    }
    return it->second;
}

const std::string& EksportInsertEPP::nazwaZKoduKraju(std::string_view kod) {
    auto it = nazwyKrajow.find(kod);
    if (it == nazwyKrajow.end()) {
        std::string tekst(kod);
        std::string nazwa = kodKrajuNaNazwe(tekst);
        it = nazwyKrajow.emplace(std::move(tekst), std::move(nazwa)).first;
    }
    return it->second;
}

// Nazwa i kod kraju z pola kraju wiersza kontrahenta (nagłówek faktury i sekcja KONTRAHENCI); widok tekstu
// kraj albo tekstu z indeksu.
std::string_view EksportInsertEPP::nazwaKrajuEpp(std::string_view kraj) {
    if (kraj.size() != 2) return kraj;
    const std::string& nazwa = nazwaZKoduKraju(kraj);
    return nazwa.empty() ? std::string_view("Polska") : std::string_view(nazwa);
}

std::string_view EksportInsertEPP::kodKrajuEpp(std::string_view kraj) {
    if (kraj.size() == 2) return kraj;
    const std::string& kod = kodZNazwyKraju(kraj);
    return kod.empty() ? std::string_view("PL") : std::string_view(kod);
}

bool EksportInsertEPP::krajUE(std::string_view kraj) {
    auto it = krajeUE.find(kraj);
    if (it == krajeUE.end())
        it = krajeUE.emplace(kraj, czyKrajUE(kraj.size() > 2 ? kodZNazwyKraju(kraj) : std::string(kraj))).first;
    return it->second;
}

int EksportInsertEPP::zapiszNaglowekInfoInsertEPP(StrumienWyjsciowy& plik) {
    // Pierwsza i ostatnia data sprzedaży listy krajowej w porządku bajtów (także niezapisanych dokumentów).
    const std::string* pierwsza = nullptr;
    const std::string* ostatnia = nullptr;
    for (const Dokument& d : dokumentyKrajowe()) {
        if (!pierwsza || szukanie::porownajBajty(d.dataSprzedazy, *pierwsza) < 0) pierwsza = &d.dataSprzedazy;
        if (!ostatnia || szukanie::porownajBajty(d.dataSprzedazy, *ostatnia) > 0) ostatnia = &d.dataSprzedazy;
    }
    const std::tm czas = platforma::czasLokalny();
    char utworzono[32] = {};
    std::strftime(utworzono, sizeof utworzono, "%Y%m%d%H%M%S", &czas);

    WierszEpp w(buforWiersza);
    w.tekst("1.09").stale("0,1250,").tekst("Subiekt GT");
    w.tekst("Zelanor").tekst("Zelanor").tekst("Zelanor");
    w.tekst(MIASTO_NADAWCY).tekst(KOD_POCZTOWY_NADAWCY).tekst(MIASTO_NADAWCY).tekst(NIP_NADAWCY);
    w.tekst("MAG").tekst("Główny").tekst("Magazyn główny").tekst("1").stale("1,");
    if (pierwsza)
        w.data(*pierwsza).data(*ostatnia);
    else
        w.puste(2);
    w.tekst("Zelanor").surowe(utworzono).tekst("Polska").tekst("PL").puste().stale("0,").koniecWiersza();
    plik << "[INFO]\r\n" << w.wiersze() << koniecWiersza;
    return 0;
}

int EksportInsertEPP::zapiszDokumentKrajowyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik,
                                                     ZbiorWierszy& wierszeKontrahentow) {
    return zapiszFaktureInsertEPP(d, false, plik, wierszeKontrahentow);
}

int EksportInsertEPP::zapiszDokumentWalutowyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik,
                                                      ZbiorWierszy& wierszeKontrahentow) {
    return zapiszFaktureInsertEPP(d, true, plik, wierszeKontrahentow);
}

int EksportInsertEPP::zapiszFaktureInsertEPP(const Dokument& d, bool zListyWalutowej, StrumienWyjsciowy& plik,
                                             ZbiorWierszy& wierszeKontrahentow) {
    const std::string_view numerBiezacy = przytnij(d.numerDok, 30);
    const CechyRodzaju& rodzaj = cechyRodzaju(d.typDok);
    const bool zakup = rodzaj.zakup;
    if (zakup) ++licznikDokumentowZakupu;

    const std::string* linia = wierszBazy(d.kluczKontrahenta);
    const auto nazwaZKodu = [this](std::string_view kod) -> const std::string& { return nazwaZKoduKraju(kod); };
    const KontrahentEpp k = kontrahentFaktury(d, rodzaj.zestawienie, linia, nazwaZKodu, buforAdresu);
    std::string& wiersz = buforKontrahenta;
    wierszKontrahentaEpp(k, wiersz);
    // Kraj wiersza (pole 6, bez przecinków i ';') daje nazwę kraju nagłówka; kod kraju daje ta sama nazwa
    // przed cięciem do 20 znaków ("Zjednoczone Emiraty Arabskie" ucięte nie ma kodu).
    // Pole kraju wiersza to kraj bez ',' i ';': bez nich sam kraj, bez szukania pola w wierszu.
    const std::string_view krajWiersza =
        szukanie::maZnak<',', ';'>(k.kraj.data(), k.kraj.size()) ? widokPola(wiersz, 6, ';') : k.kraj;
    std::string_view kraj = k.krajCaly;
    if (std::any_of(kraj.begin(), kraj.end(), [](char z) { return z == ',' || z == ';'; })) {
        buforKraju.assign(kraj);
        std::erase_if(buforKraju, [](char z) { return z == ',' || z == ';'; });
        kraj = buforKraju;
    }
    if (kraj.size() > krajWiersza.size()) kodyKrajowUcietych.try_emplace(wiersz, kodZNazwyKraju(kraj));

    // Dokument w walucie: kwoty z pól _WWalucie (tylko na liście walutowej).
    const bool wWalucie = zListyWalutowej && !d.waluta.empty() && !rowneKody(d.waluta, "PLN");
    const auto kwota = [&](double Dokument::*pln, double Dokument::*waluta) {
        return kwotaKoszyka(d, pln, waluta, wWalucie);
    };
    // Kod rodzaju transakcji i stawki 0.
    const std::string_view kodKraju = kraj.size() > 2 ? std::string_view(kodZNazwyKraju(kraj)) : kraj;
    const bool zagranica = !kodKraju.empty() && !rowneKody(kodKraju, "PL") && !d.NIP.empty();

    // Flaga fiskalna nagłówka i wiersza DOKUMENTYFISKALNEVAT.
    const bool bezFP = fvsfBezFP;
    const bool fp = rowneKody(d.fiskalizacja, "TAK") || oznaczenia(d.kodyJPKV7).fp;
    bool fiskalnyNaglowek, fiskalnyWiersz;
    if (zListyWalutowej) {
        fiskalnyNaglowek = fp;
        fiskalnyWiersz = !bezFP && fp;
    } else {
        fiskalnyNaglowek = fiskalnyWiersz = !(rodzaj.fvsfLubKorekta && bezFP) && (rodzaj.fvsf || fp);
    }

    // Rodzaj transakcji (pole 55) z czterema pustymi polami i dwoma zerami przed nim.
    std::string_view rodzajTransakcji = ",,,,0,0,0,";
    if (zListyWalutowej) {
        if (rodzaj.walutowaOpl)
            rodzajTransakcji = ",,,,0,0,12,";
        else if (rodzaj.walutowaObca || zawieraKodJpk(d.kodyZLN, "OSS"))
            rodzajTransakcji = ",,,,0,0,23,";
        else if (zagranica)
            rodzajTransakcji = krajUE(kodKraju) ? ",,,,0,0,2," : ",,,,0,0,1,";
    }

    // Cała sekcja dokumentu (nagłówek i stawki) w buforze, do pliku jednym dopisaniem.
    WierszEpp w(buforWiersza);
    w.gotowe(rodzaj.poleKodu);
    if (fiskalnyNaglowek)
        w.stale("1,1,0,");
    else
        w.stale("1,0,0,");
    // Numer w polu 5 (do 20 znaków) i w polu 7, w nim zakup z licznikiem w nawiasie; pole 7 daje też nazwę
    // dokumentu w sekcjach zamykających. Zapis tekstu to zapis kolejnych znaków, więc krótki numer pola 5 jest
    // gotowym początkiem pola 7.
    const std::size_t pole5 = w.dlugosc();
    w.tekst(przytnij(numerBiezacy, 20)).puste();
    const std::size_t pole7 = w.dlugosc();
    if (numerBiezacy.size() <= 20)
        w.kopiuj(pole5, pole7 - 1);
    else
        w.tekst(numerBiezacy);
    if (zakup) {
        char licznik[16];
        const auto koniec = std::to_chars(licznik, licznik + sizeof licznik, licznikDokumentowZakupu).ptr;
        w.cofnij(2).stale(" [").gotowe({licznik, static_cast<std::size_t>(koniec - licznik)}).stale("]\",");
    }
    const std::size_t pole8 = w.dlugosc();
    const bool maKorygowany = d.nrDokKorygowanego.size() > 1;
    if (maKorygowany || rodzaj.korektaZWlasnymNumerem) {
        w.tekst(przytnij(maKorygowany ? d.nrDokKorygowanego : d.numerDok, 30));
        if (d.dataDokKorygowanego.size() > 5)
            w.tekst(dataEpp(d.dataDokKorygowanego)).stale(",,");
        else
            w.stale("\"\",,,");
    } else {
        w.stale(",,,,");
    }
    if (k.brak)
        w.puste(7);
    else
        w.tekst(k.symbol).tekst(k.nazwaKrotka).tekst(k.nazwaPelna).tekst(k.miasto).tekst(k.kodPocztowy).tekst(k.adres)
            .tekst(k.NIP);
    w.gotowe(rodzaj.poleKategorii);
    w.tekst(linia ? przytnij(widokPola(*linia, 9, ';'), 30) : std::string_view(d.miastoKontrahenta));
    w.data(d.dataWystawienia).data(d.dataSprzedazy).data(d.dataWplywu.empty() ? d.dataWystawienia : d.dataWplywu);
    w.stale("1,1,\"Cena ostatniej dost.\",");
    // Sumy nagłówka: wiersz jedynej stawki ma zwykle te same trzy kwoty, kopiowane wtedy z ich zapisu.
    const double sumy[] = {kwota(&Dokument::sumaNetto, &Dokument::sumaNetto_WWalucie),
                           kwota(&Dokument::sumaVAT, &Dokument::sumaVAT_WWalucie),
                           kwota(&Dokument::sumaBrutto, &Dokument::sumaBrutto_WWalucie)};
    const std::size_t sumyOd = w.dlugosc();
    w.kwota(sumy[0]).kwota(sumy[1]).kwota(sumy[2]);
    const std::size_t sumyDo = w.dlugosc();
    w.stale("0.0000,,0.0000,");
    const PlatnoscEpp p = wlaczony(ustawienia.wyborFORMYPLATNOSCI) ? platnoscZPliku(d)
                          : gotowkowa(d.formaPlatnosci)               ? gotowka
                                                                      : przelew;
    if (!p.pole.empty())
        w.gotowe(p.pole);
    else
        w.tekst(p.forma);
    w.data(d.terminZaplaty.size() >= 6 ? d.terminZaplaty : d.dataWystawienia);
    w.kwota(kwota(&Dokument::zaplaconaKwota, &Dokument::zaplaconaKwota_WWalucie))
        .kwota(kwota(&Dokument::sumaBrutto, &Dokument::sumaBrutto_WWalucie));
    w.stale("0,0,1,0,\"Administrator\",,,0.0000,0.0000,");
    if (wWalucie)
        w.tekst(d.waluta).kwota(d.kursWaluty);
    else
        w.stale("\"PLN\",1.0000,");
    w.gotowe(rodzajTransakcji);
    if (p.karta)
        w.tekst(d.formaPlatnosci).kwota(d.zaplaconaKwota).stale(",0.0000,");
    else
        w.stale(",0.0000,,0.0000,");
    w.gotowe(polaKraju(std::tie(krajWiersza, kraj), [&](const auto&) {
        BuforWiersza bufor;
        WierszEpp pola(bufor);
        pola.tekst(nazwaKrajuEpp(krajWiersza)).tekst(kodKrajuEpp(kraj));
        return std::string(pola.widok());
    }));
    if (zListyWalutowej && krajUE(kraj))
        w.stale("1\r\n\r\n[ZAWARTOSC]\r\n");
    else
        w.stale("0\r\n\r\n[ZAWARTOSC]\r\n");
    for (const StawkaEpp& s : zListyWalutowej ? std::span<const StawkaEpp>(stawkiWalutowe)
                                              : std::span<const StawkaEpp>(stawkiKrajowe)) {
        if (d.*(s.koszyk.brutto) == 0.0) continue;
        switch (s.rodzaj) {
            case RodzajStawki::zwykla:
                w.gotowe(s.pola);
                break;
            case RodzajStawki::zerowaWalutowa:
                if (wWalucie && zagranica && krajUE(kodKraju))
                    w.stale("\"ue\",-3.0000,");
                else if (wWalucie && zagranica)
                    w.stale("\"ex\",-2.0000,");
                else
                    w.gotowe(s.pola);
                break;
            case RodzajStawki::obca: {
                std::string stawka;
                dopiszKwoteEpp(stawka, d.VATOBCA1_stawka);
                w.tekst(stawka).surowe(stawka);
                break;
            }
        }
        // Netto, VAT i brutto dwa razy: drugi raz kopia zapisu pierwszego.
        const std::size_t kwoty = w.dlugosc();
        const double stawki[] = {kwota(s.koszyk.netto, s.koszyk.nettoWWalucie),
                                 kwota(s.koszyk.vat, s.koszyk.vatWWalucie),
                                 kwota(s.koszyk.brutto, s.koszyk.bruttoWWalucie)};
        if (std::memcmp(stawki, sumy, sizeof sumy) == 0)  // te same bity: ten sam zapis
            w.kopiuj(sumyOd, sumyDo);
        else
            w.kwota(stawki[0]).kwota(stawki[1]).kwota(stawki[2]);
        w.kopiuj(kwoty, w.dlugosc());
        w.stale("0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000,0.0000\r\n");
    }
    w.stale("\r\n");
    plik << w.wiersze();

    // Wiersz już zebrany: bez kopii, jedno szukanie. Nowy wiersz (kontrahent z danymi) idzie do ostrzeżenia
    // o wspólnych symbolach z symbolem i nazwą sprzed cięcia, jak w porównaniu kontrahentów.
    if (wierszeKontrahentow.insert(wiersz).second && !k.brak)
        klucze.dodaj(widokPola(wiersz, 0, ';'), wiersz,
                     linia ? widokPola(*linia, 2, ';') : std::string_view(d.symbolKontrahenta),
                     linia ? widokPola(*linia, 4, ';') : std::string_view(d.nazwaPelnaKontrahenta));
    // "kod numer": początek z cech rodzaju, numer z pola 7 (bez cudzysłowu na początku i przecinka na końcu).
    WierszEpp id(buforId);
    id.gotowe(rodzaj.poczatekId).gotowe(w.widok().substr(pole7 + 1, pole8 - pole7 - 2));
    dodajWierszeZamykajace(d, id.widok(), fiskalnyWiersz, false);
    return 0;
}

int EksportInsertEPP::zapiszRaportFiskalnyInsertEPP(const Dokument& d, StrumienWyjsciowy& plik) {
    const std::string_view numerBiezacy = przytnij(d.numerDok, 30);
    // Wiersze raportu: każde pole kończy przecinek, także ostatnie.
    WierszEpp w(buforWiersza);
    const std::string& kategoriaRaportu =
        rowneKody(d.typDok, "SMRDF") ? ustawienia.SMRDF_kategoria : ustawienia.RDF_kategoria;
    w.stale("[NAGLOWEK]\r\n\"RF\",1,").tekst(numerBiezacy).tekst(kategoriaRaportu).stale("\"\",");
    w.data(d.dataWystawienia).data(d.dataWystawienia).data(d.dataWystawienia);
    w.kwota(d.sumaNetto).kwota(d.sumaVAT).kwota(d.sumaBrutto).stale("\"\",\"\",1,");
    w.data(d.dataWystawienia).kwota(d.sumaBrutto).stale("1,\"\",\"\",\r\n\r\n[ZAWARTOSC]\r\n");
    for (const StawkaEpp& s : stawkiRaportu) {
        if (d.*(s.koszyk.brutto) == 0.0) continue;
        w.gotowe(s.pola);
        w.kwota(d.*(s.koszyk.netto)).kwota(d.*(s.koszyk.vat)).kwota(d.*(s.koszyk.brutto));
        w.stale("0,0,0,0,0,0,0,0,0,0,0,0,0,\r\n");  // trzynaście zer
    }
    w.stale("\r\n");
    plik << w.wiersze();

    WierszEpp id(buforId);
    id.tekst("RF " + std::string(numerBiezacy));
    dodajWierszeZamykajace(d, id.widok().substr(0, id.dlugosc() - 1), true, true);  // bez przecinka pola
    return 0;
}

void EksportInsertEPP::dodajWierszeZamykajace(const Dokument& d, std::string_view id, bool fiskalny, bool raport) {
    wierszeDatZakonczenia.dodajZData(id, d.dataSprzedazy);
    wierszeDokumentowFiskalnych.dodaj(id, fiskalny ? ",1" : ",0");
    if (!raport) wierszeWymagalnosciMpp.dodaj(id, oznaczenia(d.kodyJPKV7).mpp ? ",1" : ",0");
    if (raport) {
        // Raport bez znaczników; typ dokumentu z jego oznaczeń.
        std::string znaczniki;
        for (std::size_t i = 0; i < std::size(znacznikiJpk); ++i) znaczniki += ",0";
        znaczniki += ',';
        znaczniki += typDokumentuJpk(d.kodyJPKV7);
        wierszeZnacznikowJpk.dodaj(id, znaczniki);
    } else {
        wierszeZnacznikowJpk.dodaj(id, oznaczenia(d.kodyJPKV7).koncowkaZnacznikow);
    }
}

const EksportInsertEPP::OznaczeniaEpp& EksportInsertEPP::oznaczenia(const std::string& kody) {
    return oznaczeniaOstatnie(kody, [](const std::string& kody) {
        OznaczeniaEpp o;
        for (const ZnacznikJpk& z : znacznikiJpk) {
            const bool jest = zawieraKodJpk(kody, z.kod) || (!z.innaForma.empty() && zawieraKodJpk(kody, z.innaForma));
            o.koncowkaZnacznikow += jest ? ",1" : ",0";
        }
        o.koncowkaZnacznikow += ',';
        o.koncowkaZnacznikow += typDokumentuJpk(kody);
        o.fp = zawieraKodJpk(kody, "FP");
        o.mpp = zawieraKodJpk(kody, "MPP");
        return o;
    });
}

void WierszeSekcji::zarezerwuj(std::size_t bajty) {
    if (bajty <= pojemnosc) return;
    std::unique_ptr<char[]> nowa = std::make_unique_for_overwrite<char[]>(bajty);
    if (zajete) std::memcpy(nowa.get(), pamiec.get(), zajete);
    pamiec = std::move(nowa);
    pojemnosc = bajty;
}

void WierszeSekcji::powieksz(std::size_t bajty) { zarezerwuj(std::max(2 * pojemnosc, zajete + bajty)); }

void WierszeSekcji::zapisz(StrumienWyjsciowy& plik) const { plik << WierszeSkladu<WierszeSekcji>(tresc()); }

void EksportInsertEPP::zapiszSekcjeZamykajace(StrumienWyjsciowy& plik) {
    const auto sekcja = [&](const char* nazwa, const WierszeSekcji& wiersze) {
        plik << "[NAGLOWEK]" << koniecWiersza << '"' << nazwa << '"' << koniecWiersza << koniecWiersza;
        plik << "[ZAWARTOSC]\r\n";
        wiersze.zapisz(plik);
        plik << koniecWiersza;
    };
    // Sekcja KONTRAHENCI i plik KNTR w porządku bajtów wierszy.
    kontrahenciPosortowani.clear();
    kontrahenciPosortowani.reserve(wierszeKontrahentowEpp.size());
    for (const std::string& wiersz : wierszeKontrahentowEpp) kontrahenciPosortowani.push_back(&wiersz);
    std::sort(kontrahenciPosortowani.begin(), kontrahenciPosortowani.end(),
              [](const std::string* a, const std::string* b) { return *a < *b; });
    plik << "[NAGLOWEK]" << koniecWiersza << "\"KONTRAHENCI\"" << koniecWiersza << koniecWiersza;
    plik << "[ZAWARTOSC]\r\n";
    for (const std::string* wskaznik : kontrahenciPosortowani) {
        const std::string& wiersz = *wskaznik;
        std::array<std::string_view, 8> pola;
        widokiPol(wiersz, ';', pola);
        const auto pole = [&](unsigned n) { return pola[n]; };
        if (pole(2).empty()) continue;
        const std::string kraj(pole(6));
        // Nazwa ucięta w wierszu: kod z całej nazwy, zapamiętany przy budowie wiersza.
        const auto ucieta = kodyKrajowUcietych.find(wiersz);
        const std::string& kodNazwy = ucieta != kodyKrajowUcietych.end() ? ucieta->second : kodZNazwyKraju(kraj);
        const std::string kod = kodNazwy.empty() ? std::string("PL") : kodNazwy;
        WierszEpp w(buforWiersza);
        w.stale("0,").tekst(pole(0)).tekst(pole(1)).tekst(pole(2)).tekst(pole(3)).tekst(pole(4)).tekst(pole(5));
        w.tekst(pole(7)).puste(19).tekst(nazwaKrajuEpp(kraj)).tekst(kod);
        w.znak(krajUE(kodNazwy) && !pole(7).empty() ? '1' : '0').tekst(kod).koniecWiersza();
        plik << w.wiersze();
    }
    plik << koniecWiersza;
    sekcja("DATYZAKONCZENIA", wierszeDatZakonczenia);
    sekcja("DOKUMENTYFISKALNEVAT", wierszeDokumentowFiskalnych);
    sekcja("WYMAGALNOSCMPP", wierszeWymagalnosciMpp);
    sekcja("DOKUMENTYZNACZNIKIJPKVAT", wierszeZnacznikowJpk);
}

void EksportInsertEPP::zapiszPlikiPomocnicze() const {
    const std::string& folder = dane.folderWyjsciowy;
    if (wlaczony(ustawienia.eksportujMZRD) && wczytaneDokumenty)
        zapiszPlikMZRD(folder, *wczytaneDokumenty, FormaMZRD::kwot21);
    if (wlaczony(ustawienia.eksportujKNTR))
        zapiszPlikPomocniczy(folder, NAZWA_PLIKU_KNTR, [&](StrumienWyjsciowy& kntr) {
            for (const std::string* wiersz : kontrahenciPosortowani) kntr << *wiersz << koniecWiersza;
        });
}
