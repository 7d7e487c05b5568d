#include "writers/wspolne/przygotowanie_eksportu.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <unordered_set>

#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "model/kody_jpk.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "settings/c4_exp_ustawienia.h"
#include "writers/wspolne/pliki_pomocnicze.h"
#include "writers/wspolne/sciezki_generowania.h"
#include "writers/wspolne/utf8_eksportu.h"

const StalyTekst tekstyDetaliczne[4] = {
    {&Dokument::kluczKontrahenta, SPRZEDAZ_DETALICZNA},
    {&Dokument::symbolKontrahenta, SPRZEDAZ_DETALICZNA},
    {&Dokument::nazwaKrotka, SPRZEDAZ_DETALICZNA},
    {&Dokument::nazwaPelnaKontrahenta, SPRZEDAZ_DETALICZNA},
};

const StalyTekst tekstyDetaliczneBezAdresu[11] = {
    {&Dokument::kluczKontrahenta, SPRZEDAZ_DETALICZNA},
    {&Dokument::symbolKontrahenta, SPRZEDAZ_DETALICZNA},
    {&Dokument::nazwaKrotka, SPRZEDAZ_DETALICZNA},
    {&Dokument::nazwaPelnaKontrahenta, SPRZEDAZ_DETALICZNA},
    {&Dokument::ulicaKontrahenta, ""},
    {&Dokument::nrBudynkuKontrahenta, ""},
    {&Dokument::nrLokaluKontrahenta, ""},
    {&Dokument::kodPocztowy, ""},
    {&Dokument::miastoKontrahenta, ""},
    {&Dokument::krajKontrahenta, ""},
    {&Dokument::NIP, ""},
};

const std::string_view rodzajeKrajoweJpk[11] = {"FVZT", "KFVZT", "FVZK",  "KFVZK", "FVSF",     "KFVSF",
                                                "FVSN", "KFVSN", "RDF",   "SMRDF", "MZKRFoFVS"};

const std::string_view rodzajeKrajoweIWalutoweJpk[21] = {
    "FVZT",      "KFVZT",      "FVZK",        "KFVZK",        "FVSF",       "KFVSF",       "FVSN",
    "KFVSN",     "RDF",        "SMRDF",       "MZKRFoFVS",    "FVSWALOPL",  "KFVSWALOPL",  "FVSWALNP",
    "KFVSWALNP", "FVSWALZEROP", "KFVSWALZEROP", "FVSWALOBCA", "KFVSWALOBCA", "FVZWAL",    "KFVZWAL"};

const RodzajNaLiscie rodzajeKrajowe[9] = {
    {"FVZT", 0}, {"KFVZT", 0}, {"FVZK", 0}, {"KFVZK", 0}, {"FVSF", 0},
    {"KFVSF", 0}, {"FVSN", 0}, {"KFVSN", 0}, {"RDF", 0},
};

const RodzajNaLiscie rodzajeKrajoweIWalutowe[19] = {
    {"FVZT", 0},        {"KFVZT", 0},      {"FVZK", 0},         {"KFVZK", 0},        {"FVSF", 0},
    {"KFVSF", 0},       {"FVSN", 0},       {"KFVSN", 0},        {"RDF", 0},          {"FVSWALOPL", 1},
    {"KFVSWALOPL", 1},  {"FVSWALNP", 1},   {"KFVSWALNP", 1},    {"FVSWALZEROP", 1},  {"KFVSWALZEROP", 1},
    {"FVSWALOBCA", 1},  {"KFVSWALOBCA", 1}, {"FVZWAL", 1},      {"KFVZWAL", 1},
};

WariantEksportu wariantJednejListyKrajowej(std::string_view przedrostek, std::string_view rozszerzenie,
                                          bool zbiorKontrahentow,
                                          std::uint16_t (*koszykiBezMiejsca)(const Dokument&, std::size_t),
                                          WierszStawki wierszStawki) {
    return {
        .przedrostek = przedrostek,
        .rozszerzenie = rozszerzenie,
        .miejscaDziesietne = 2,
        .stronaWierszyKontrahentow = StronaKodowa::cp1250,
        .liczbaList = 1,
        .rodzaje = rodzajeKrajowe,
        .kontrahenci = KontrahenciDokumentow::przyjetych,
        .detalicznyDlaRDF = true,
        .minimalnaDlugoscWierszaBazy = 6,
        .numeracja = NumeracjaKontrahentow::wedlugDanychOdJedynki,
        .formaMZRD = FormaMZRD::kwot21,
        .smrdf = {.numer = "SMRDF nr", .teksty = tekstyDetaliczne, .lista = 0},
        .mzkrfofvs = {.numer = "MZKRFoFVS nr", .teksty = tekstyDetaliczne, .lista = 0},
        .zrodloMZKRFoFVS = ZrodloMZKRFoFVS::wczytaneFVSF,
        .jpkWZestawieniach = false,
        .rodzajeJpk = rodzajeKrajoweJpk,
        .zbiorKontrahentow = zbiorKontrahentow,
        .koszykiBezMiejsca = koszykiBezMiejsca,
        .wierszStawki = wierszStawki,
    };
}

namespace {

constexpr std::size_t NAJKROTSZY_NIP_FVSF = 10;  // "dłuższy niż 9 znaków"

constexpr unsigned POLE_SYMBOLU_WIERSZA = 2;

// Pole n (od 0) wiersza rozdzielanego ';' zastąpione tekstem (';' tekstu jako ','); brakujące pola przed nim
// dochodzą puste.
void zastapPole(std::string& wiersz, unsigned n, std::string_view tekst) {
    std::size_t poczatek = 0;
    for (unsigned i = 0; i < n; ++i) {
        std::size_t p = wiersz.find(';', poczatek);
        if (p == std::string::npos) {
            p = wiersz.size();
            wiersz.append(1, ';');
        }
        poczatek = p + 1;
    }
    std::size_t koniec = wiersz.find(';', poczatek);
    if (koniec == std::string::npos) koniec = wiersz.size();
    std::string pole;
    dopiszPoleZSrednikiem(pole, tekst);
    wiersz.replace(poczatek, koniec - poczatek, std::string_view(pole).substr(1));
}

bool czyFVSF(const std::string& rodzaj) { return rowneKody(rodzaj, "FVSF") || rowneKody(rodzaj, "KFVSF"); }

// Składniki zestawienia łączone paczkami (Dokument::dodajDoZestawienia dla wielu naraz): teksty przepisuje
// się raz na paczkę, a pamięć na wskazania nie rośnie z liczbą dokumentów.
class SkladnikiZestawienia {
public:
    SkladnikiZestawienia(Dokument& zestawienie, bool dodaj) : zestawienie(zestawienie), dodajKwoty(dodaj) {}
    void dodaj(const Dokument& d) {
        paczka[liczba++] = &d;
        groszeZaokraglenSkladnikow += groszeZaokraglen(d);
        if (liczba == paczka.size()) polacz();
    }
    // Zestawienie niesie zaokrąglenia każdego składnika: jego różnica sum i stawek to suma różnic składników.
    long long zaokraglenia() const { return groszeZaokraglenSkladnikow; }
    void polacz() {
        const std::span<const Dokument* const> skladniki(paczka.data(), liczba);
        if (dodajKwoty)
            zestawienie.dodajDoZestawienia(skladniki);
        else
            zestawienie.odejmijOdZestawienia(skladniki);
        liczba = 0;
    }

private:
    Dokument& zestawienie;
    bool dodajKwoty;
    std::array<const Dokument*, 512> paczka{};
    std::size_t liczba = 0;
    long long groszeZaokraglenSkladnikow = 0;
};

}  // namespace

namespace {

constexpr std::uint64_t MNOZNIK_SKROTU = 0x9E3779B97F4A7C15ull;

std::uint64_t wymieszaj(std::uint64_t x) {
    x *= MNOZNIK_SKROTU;
    return x ^ (x >> 29);
}

}  // namespace

std::size_t skrotTekstu(std::string_view t) {
    const std::size_t n = t.size();
    std::uint64_t h = (n + 1) * MNOZNIK_SKROTU;
    if (n >= 8) {
        std::uint64_t slowo;
        for (std::size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&slowo, t.data() + i, 8);
            h = wymieszaj(h ^ slowo);
        }
        std::memcpy(&slowo, t.data() + n - 8, 8);
        h = wymieszaj(h ^ slowo);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, t.data(), 4);
        std::memcpy(&b, t.data() + n - 4, 4);
        h = wymieszaj(h ^ (a | static_cast<std::uint64_t>(b) << 32));
    } else if (n > 0) {
        const auto bajt = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(t[i])); };
        h = wymieszaj(h ^ (bajt(0) | bajt(n / 2) << 8 | bajt(n - 1) << 16));
    }
    return static_cast<std::size_t>(h ^ (h >> 32));
}

std::string_view daneKontrahenta(std::string_view wiersz) {
    const std::size_t pierwszy = wiersz.find(';');
    const std::size_t drugi = pierwszy == std::string_view::npos ? pierwszy : wiersz.find(';', pierwszy + 1);
    return drugi == std::string_view::npos ? wiersz : wiersz.substr(drugi);
}

std::string& polaczCzesciAdresu(std::string& cel, std::initializer_list<std::string_view> czesci) {
    cel.clear();
    for (std::string_view czesc : czesci) {
        czesc = przycietyWidok(czesc);
        if (czesc.empty()) continue;
        if (!cel.empty()) cel += ' ';
        cel += czesc;
    }
    return cel;
}

std::string& ulicaZNumerami(std::string& cel, std::string_view ulica, std::string_view budynek,
                            std::string_view lokal) {
    polaczCzesciAdresu(cel, {ulica});
    budynek = przycietyWidok(budynek);
    lokal = przycietyWidok(lokal);
    if (budynek.empty() && lokal.empty()) return cel;
    if (!cel.empty()) cel += ' ';
    cel += budynek;
    if (!lokal.empty()) cel.append(1, '/').append(lokal);
    return cel;
}

std::string_view kluczKoduZNIP(std::string_view kod, std::string& bufor, bool* wBuforze) {
    const auto cyfra = [](char z) { return static_cast<unsigned char>(z - '0') <= 9; };
    // Zwykle cyfry stoją jednym odcinkiem (sam NIP albo z przedrostkiem kraju): widok kodu, bez kopii.
    std::size_t poczatek = 0;
    while (poczatek < kod.size() && !cyfra(kod[poczatek])) ++poczatek;
    if (poczatek == kod.size()) return kod;
    std::size_t koniec = poczatek;
    while (koniec < kod.size() && cyfra(kod[koniec])) ++koniec;
    std::size_t i = koniec;
    while (i < kod.size() && !cyfra(kod[i])) ++i;
    if (i == kod.size()) return kod.substr(poczatek, koniec - poczatek);
    // Cyfry w kilku odcinkach (myślniki, odstępy): złożone w miejscu na cały kod, potem jedną kopią do bufora.
    char naStosie[32];
    std::string zDlugiego;
    if (kod.size() > sizeof naStosie) zDlugiego.resize(kod.size());
    char* const cyfry = kod.size() > sizeof naStosie ? zDlugiego.data() : naStosie;
    std::size_t n = 0;
    for (std::size_t j = poczatek; j < kod.size(); ++j) {
        cyfry[n] = kod[j];
        n += cyfra(kod[j]);
    }
    bufor.assign(cyfry, n);
    if (wBuforze) *wBuforze = true;
    return bufor;
}

const std::string& dataWplywuZakupu(const Dokument& d) {
    if (d.dataWplywu.empty()) return d.dataWystawienia;
    for (const std::string_view rodzaj : RODZAJE_ZAKUPU)
        if (rowneKody(d.typDok, rodzaj)) return d.dataWplywu;
    return d.dataWystawienia;
}

PrzygotowanieEksportu::PrzygotowanieEksportu(const c4_Exp_Ustawienia& ustawienia_, const WariantEksportu& wariant_)
    : wybraneDokumenty(wariant_.liczbaList), ustawienia(ustawienia_), wariant(wariant_) {}

void PrzygotowanieEksportu::przygotujDaneEksportu() {
    ustalSciezkeWyjsciowa();
    otworzPlikWyjsciowy();
    if (wariant.bezPrzecinkowWKontrahentach) usunPrzecinkiZDanychKontrahentow();
    if (wariant.nipZPESEL) uzupelnijNIPZPESEL();
    if (wariant.wierszeKontrahentow) {
        zbierzKontrahentow();
        dodajWierszDetaliczny();
        ponumerujKontrahentow();
    }
    if (wariant.plikiPomocniczeWPrzygotowaniu) zapiszPlikiPomocnicze();
    if (wariant.wierszeKontrahentow && wariant.stronaWierszyKontrahentow == StronaKodowa::utf8)
        przekodujWierszeKontrahentowNaUtf8();
    wybierzDokumenty();
    dodajDokumentyZbiorcze();
    if (wariant.listaDatySprzedazy >= 0) uzupelnijDateSprzedazy(wariant.listaDatySprzedazy);
    zastosujOznaczeniaJpkV7();
    if (wariant.wierszeKontrahentow && wariant.zbiorKontrahentow) zbierzRozneKontrahenty();
}

const ListaDokumentow& PrzygotowanieEksportu::wczytane() const {
    static const ListaDokumentow pusta;
    return wczytaneDokumenty ? *wczytaneDokumenty : pusta;
}

bool PrzygotowanieEksportu::przelacznik(std::string_view rodzaj) const {
    return przelacznikWlaczony(ustawienia.decyzja(rodzaj));
}

ListaWyboru* PrzygotowanieEksportu::lista(int numer) {
    if (numer < 0 || static_cast<std::size_t>(numer) >= wybraneDokumenty.size()) return nullptr;
    return &wybraneDokumenty[static_cast<std::size_t>(numer)];
}

void PrzygotowanieEksportu::ustalSciezkeWyjsciowa() {
    sciezkaPlikuWyjsciowego.clear();
    niezapisanePlikiPomocnicze.clear();
    SciezkiGenerowania sciezki = sciezkiGenerowania(ustawienia, wariant);
    folderWyjsciowy = std::move(sciezki.folder);
    sciezkaPlikuWyjsciowego = std::move(sciezki.wyjsciowy);
}

void PrzygotowanieEksportu::otworzPlikWyjsciowy() {
    plik.otworz(sciezkaPlikuWyjsciowego);
    plik.ustawMiejscaDziesietne(wariant.miejscaDziesietne);
}

bool PrzygotowanieEksportu::przechodziRegulaNIP(const Dokument& d) const {
    return !przelacznikWlaczony(ustawienia.FVSF_tylkoNIP) || d.NIP.size() >= NAJKROTSZY_NIP_FVSF;
}

PrzygotowanieEksportu::RegulyRodzaju PrzygotowanieEksportu::policzReguly(const std::string& rodzaj) const {
    RegulyRodzaju r;
    r.fvsf = czyFVSF(rodzaj);
    r.rdf = rodzaj == "RDF";
    r.rozpoznany = rozpoznanyRodzaj(rodzaj);
    // Pierwszy wpis rodzaju w wyborze rozstrzyga o liście.
    const auto wpis = std::find_if(wariant.rodzaje.begin(), wariant.rodzaje.end(),
                                   [&](const RodzajNaLiscie& n) { return n.rodzaj == rodzaj; });
    const bool wWyborze = wpis != wariant.rodzaje.end();
    r.wWyborze = wWyborze;
    if (wWyborze && przelacznik(wpis->rodzaj)) r.lista = wpis->lista;
    if (wariant.kontrahenci == KontrahenciDokumentow::wszystkichPozaFVSF)
        r.przyjety = true;
    else if (!wWyborze)
        r.przyjety = false;
    else if (r.rdf)
        r.przyjety = przelacznik("RDF") || przelacznik("SMRDF") || przelacznik("MZKRFoFVS");
    else
        r.przyjety = przelacznik(rodzaj);
    if (std::find(wariant.rodzajeJpk.begin(), wariant.rodzajeJpk.end(), rodzaj) != wariant.rodzajeJpk.end())
        if (const std::string& zetony = ustawienia.jpkv7(rodzaj); !zetony.empty()) r.zetonyJpk = &zetony;
    return r;
}

PrzygotowanieEksportu::RegulyRodzaju& PrzygotowanieEksportu::regulySpozaOstatnich(const std::string& rodzaj) const {
    auto it = regulyRodzajow.find(rodzaj);
    if (it == regulyRodzajow.end()) it = regulyRodzajow.emplace(rodzaj, policzReguly(rodzaj)).first;
    ostatnieReguly[miejsceOstatnich++ % ostatnieReguly.size()] = &*it;
    return it->second;
}

bool PrzygotowanieEksportu::przyjetyDoKontrahentow(const Dokument& d) const {
    const RegulyRodzaju& r = reguly(d.typDok);
    return r.przyjety && (!r.fvsf || przechodziRegulaNIP(d));
}

int PrzygotowanieEksportu::listaWyboru(const Dokument& d) const {
    if (dokumentBezKwot(d)) return -1;
    const RegulyRodzaju& r = reguly(d.typDok);
    if (r.lista < 0 || (r.fvsf && !przechodziRegulaNIP(d))) return -1;
    return r.lista;
}

PowodPominiecia PrzygotowanieEksportu::powodPominiecia(const Dokument& d) const {
    // Rodzaju, którego czytnik nie rozpoznał, nie zapisze żaden format, z kwotami czy bez.
    const RegulyRodzaju& r = reguly(d.typDok);
    if (!r.rozpoznany) return PowodPominiecia::bezRodzaju;
    if (dokumentBezKwot(d)) return PowodPominiecia::bezKwot;
    if (r.lista >= 0) return PowodPominiecia::bezNIP;
    return r.wWyborze ? PowodPominiecia::wylaczony : PowodPominiecia::brakMiejsca;
}

void PrzygotowanieEksportu::pominietyPrzezEksport(const Dokument& d) {
    if (rowneKody(d.typDok, "SMRDF") || rowneKody(d.typDok, "MZKRFoFVS"))
        pominiecia.zestawieniePominiete(d.typDok);
    else
        pominiecia.dokumentPominiety(d.typDok, PowodPominiecia::brakMiejsca);
}

void PrzygotowanieEksportu::nadajTekstyDetaliczne(Dokument& d) const {
    for (const StalyTekst& t : tekstyDetaliczne) d.*(t.pole) = t.wartosc;
}

std::string PrzygotowanieEksportu::wierszKontrahenta(const Dokument& d) const {
    std::string wiersz;
    zlozWierszKontrahenta(d, false, wiersz);
    return wiersz;
}

const std::string* PrzygotowanieEksportu::wierszBazy(const std::string& klucz) const {
    if (!bazaKontrahentow) return nullptr;
    const auto znaleziony = bazaKontrahentow->kontrahenci.find(klucz);
    if (znaleziony == bazaKontrahentow->kontrahenci.end()) return nullptr;
    return znaleziony->second.size() >= wariant.minimalnaDlugoscWierszaBazy ? &znaleziony->second : nullptr;
}

std::string_view PrzygotowanieEksportu::kluczWMapie(const Dokument& d, bool detaliczny, std::string& bufor,
                                                    bool& wBuforze) const {
    static const std::string tekstDetaliczny = SPRZEDAZ_DETALICZNA;
    const std::string& klucz = detaliczny ? tekstDetaliczny : d.kluczKontrahenta;
    wBuforze = false;
    if (!wariant.kodZNIP) return klucz;
    const std::string_view kod = wariant.kodZNIP(ustawienia, d, wierszBazy(klucz));
    return kod.empty() ? std::string_view(klucz) : kluczKoduZNIP(kod, bufor, &wBuforze);
}

std::string_view PrzygotowanieEksportu::zlozWierszKontrahenta(const Dokument& d, bool detaliczny,
                                                              std::string& wiersz, std::string_view* symbol) const {
    // Teksty detaliczne zastępują cztery pierwsze teksty kontrahenta (klucz, symbol, nazwy), jak nadajTekstyDetaliczne.
    static const std::string tekstDetaliczny = SPRZEDAZ_DETALICZNA;
    const std::string& klucz = detaliczny ? tekstDetaliczny : d.kluczKontrahenta;
    const std::string* zBazy = wierszBazy(klucz);
    const std::string_view kod = wariant.kodZNIP ? wariant.kodZNIP(ustawienia, d, zBazy) : std::string_view();
    if (zBazy) {
        wiersz = *zBazy;
        if (symbol) *symbol = widokPola(*zBazy, POLE_SYMBOLU_WIERSZA, ';');
        if (kod.empty()) return klucz;
        // Poprawki operatora zostają; kod zastępuje tylko symbol.
        zastapPole(wiersz, POLE_SYMBOLU_WIERSZA, kod);
        return kod;
    }
    if (!kod.empty()) {
        // Wiersz bazy zapisany pod samym kodem (baza, w której kontrahent stoi pod NIP-em), jak stoi.
        if (const std::string* podKodem = wierszBazy(std::string(kod))) {
            wiersz = *podKodem;
            if (symbol) *symbol = widokPola(*podKodem, POLE_SYMBOLU_WIERSZA, ';');
            return kod;
        }
    }
    if (symbol) *symbol = detaliczny ? std::string_view(tekstDetaliczny) : std::string_view(d.symbolKontrahenta);
    const std::string_view pola[] = {d.kluczKontrahenta,     d.symbolKontrahenta,     d.nazwaKrotka,
                                     d.nazwaPelnaKontrahenta, d.ulicaKontrahenta,      d.nrBudynkuKontrahenta,
                                     d.nrLokaluKontrahenta,   d.kodPocztowy,           d.miastoKontrahenta,
                                     d.krajKontrahenta,       d.NIP};
    wiersz.clear();
    if (podmioty) wiersz = podmioty->idPodmiotu;
    for (std::size_t i = 0; i < std::size(pola); ++i) {
        const bool tekstDetalicznyPola = detaliczny && i < std::size(tekstyDetaliczne);
        const bool kluczLubSymbol = i < 2 && !kod.empty();
        dopiszPoleZSrednikiem(wiersz, kluczLubSymbol ? kod : tekstDetalicznyPola ? tekstDetaliczny : pola[i]);
    }
    return kod.empty() ? std::string_view(klucz) : kod;
}

const std::string& PrzygotowanieEksportu::wierszKontrahentaDokumentu(const Dokument& d) const {
    static const std::string pusty;
    // Eksport pyta o wiersz przy każdym dokumencie: indeks kluczy zamiast porównań wzdłuż drzewa. Klucz spoza
    // indeksu szuka się w mapie (wiersze dokładane później), znaleziony trafia do indeksu.
    const KluczZeSkrotem klucz(d.kluczKontrahenta);
    if (const auto znany = indeksWierszy.find(klucz); znany != indeksWierszy.end()) return znany->second->second;
    const auto wiersz = mapaKontrahentow.find(d.kluczKontrahenta);
    if (wiersz == mapaKontrahentow.end()) return pusty;
    indeksWierszy.emplace(KluczZeSkrotem(wiersz->first), wiersz);
    return wiersz->second;
}

void PrzygotowanieEksportu::zbierzKontrahentow() {
    // Bufor wiersza na cały przebieg: nowy przydział tylko dla nowego kontrahenta.
    std::string wiersz;
    // Indeks mapy po kluczu: szukanie bez porównań wzdłuż drzewa (klucze mapy nie zmieniają miejsca).
    std::unordered_map<KluczZeSkrotem, std::map<std::string, std::string>::iterator, KluczZeSkrotem::Skrot> indeks;
    for (auto it = mapaKontrahentow.begin(); it != mapaKontrahentow.end(); ++it)
        indeks.emplace(KluczZeSkrotem(it->first), it);
    const ListaDokumentow& dokumenty = wczytane();
    // Późniejszy dokument o tym samym kluczu zastępuje wiersz. Klucz (klucz dokumentu, tekst detaliczny albo kod
    // z NIP-u) znany jest przed złożeniem wiersza: przebieg od końca składa wiersz tylko ostatniego dokumentu
    // każdego klucza (kontrahentów jest zwykle o rzędy mniej niż dokumentów). Przy kodach z NIP-u klucz mapy
    // pamięta klucz, którego wiersz w nim stoi: inny klucz pod tym samym kodem to inny kontrahent.
    static const std::string tekstDetaliczny = SPRZEDAZ_DETALICZNA;
    std::unordered_map<KluczZeSkrotem, std::string_view, KluczZeSkrotem::Skrot> zebrane;
    // Pary kodu i klucza, których wiersz pod zajętym kodem już złożono (widoki tekstów dokumentów i bazy).
    struct KodIKlucz {
        KluczZeSkrotem kod, klucz;
        bool operator==(const KodIKlucz&) const = default;
    };
    struct SkrotPary {
        std::size_t operator()(const KodIKlucz& p) const noexcept { return p.kod.skrot() * 31 + p.klucz.skrot(); }
    };
    std::unordered_set<KodIKlucz, SkrotPary> zajeteKody;
    // Klucze z cyfr kodów, na które wskazują zebrane (deque nie przenosi tekstów).
    std::deque<std::string> kluczeZCyfr;
    std::string bufor;
    symbolePorownania.clear();
    wierszePodZajetymKodem.clear();
    for (std::size_t n = 0; n < dokumenty.size(); ++n) {
        const std::size_t i = dokumenty.size() - 1 - n;
        const Dokument& d = wersja(dokumenty, i);
        if (!przyjetyDoKontrahentow(d)) continue;
        const bool detaliczny = wariant.detalicznyDlaRDF && rowneKody(d.typDok, "RDF");
        if (!detaliczny && d.kluczKontrahenta.empty()) continue;
        const std::string& kluczDokumentu = detaliczny ? tekstDetaliczny : d.kluczKontrahenta;
        bool kluczWBuforze;
        std::string_view klucz = kluczWMapie(d, detaliczny, bufor, kluczWBuforze);
        if (const auto zebrany = zebrane.find(KluczZeSkrotem(klucz)); zebrany != zebrane.end()) {
            // Inny klucz pod kodem, który już ma wiersz: jego własny wiersz raz na parę kodu i klucza.
            if (wariant.kodZNIP && zebrany->second != kluczDokumentu) {
                if (zajeteKody.insert({zebrany->first, KluczZeSkrotem(kluczDokumentu)}).second) {
                    WierszPodZajetymKodem podKodem;
                    std::string_view symbol;
                    zlozWierszKontrahenta(d, detaliczny, podKodem.wiersz, &symbol);
                    podKodem.kod = zebrany->first.tekst();
                    podKodem.symbol = symbol;
                    wierszePodZajetymKodem.push_back(std::move(podKodem));
                }
            }
            continue;
        }
        if (kluczWBuforze) klucz = kluczeZCyfr.emplace_back(bufor);
        zebrane.emplace(KluczZeSkrotem(klucz), kluczDokumentu);
        // Klucz mapy to klucz dokumentu (albo cyfry kodu z NIP-u), nie pole wiersza: w wierszu ';' klucza jest
        // już ','.
        std::string_view symbol;
        zlozWierszKontrahenta(d, detaliczny, wiersz, &symbol);
        if (wariant.kodZNIP && symbol != widokPola(wiersz, POLE_SYMBOLU_WIERSZA, ';'))
            symbolePorownania[std::string(klucz)] = symbol;
        const auto znany = indeks.find(KluczZeSkrotem(klucz));
        if (znany == indeks.end()) {
            const auto it = mapaKontrahentow.emplace(std::string(klucz), wiersz).first;
            indeks.emplace(KluczZeSkrotem(it->first), it);
        } else if (znany->second->second != wiersz) {
            znany->second->second = wiersz;
        }
    }
}

void PrzygotowanieEksportu::dodajWierszDetaliczny() {
    std::string wiersz = podmioty ? podmioty->idPodmiotu : std::string();
    for (int i = 0; i < 4; ++i) wiersz.append(1, ';').append(SPRZEDAZ_DETALICZNA);
    wiersz.append(7, ';');
    mapaKontrahentow[SPRZEDAZ_DETALICZNA] = std::move(wiersz);
    symbolePorownania.erase(SPRZEDAZ_DETALICZNA);
}

void PrzygotowanieEksportu::ponumerujKontrahentow() {
    switch (wariant.numeracja) {
        case NumeracjaKontrahentow::brak:
            return;
        case NumeracjaKontrahentow::wedlugKluczyOdJedynki: {
            long long numer = 1;
            for (auto& [klucz, wiersz] : mapaKontrahentow) wiersz.append(1, ';').append(std::to_string(numer++));
            return;
        }
        case NumeracjaKontrahentow::wedlugDanychOdZera:
        case NumeracjaKontrahentow::wedlugDanychOdJedynki: {
            std::map<std::string, long long, std::less<>> numery;
            for (const auto& [klucz, wiersz] : mapaKontrahentow) numery.emplace(daneKontrahenta(wiersz), 0);
            long long numer = wariant.numeracja == NumeracjaKontrahentow::wedlugDanychOdZera ? 0 : 1;
            for (auto& [dane, n] : numery) n = numer++;
            for (auto& [klucz, wiersz] : mapaKontrahentow) {
                const std::string numerDanych = std::to_string(numery.find(daneKontrahenta(wiersz))->second);
                wiersz.append(1, ';').append(numerDanych);
            }
            return;
        }
    }
}

void PrzygotowanieEksportu::zapiszPlikiPomocnicze() {
    if (przelacznikWlaczony(ustawienia.eksportujKNTR)) zapiszPlikKNTR(folderWyjsciowy, mapaKontrahentow);
    if (przelacznikWlaczony(ustawienia.eksportujMZRD)) zapiszPlikMZRD(folderWyjsciowy, wczytane(), wariant.formaMZRD);
}

void PrzygotowanieEksportu::wybierzDokumenty() {
    wybraneDokumenty.clear();
    wybraneDokumenty.resize(wariant.liczbaList);
    const ListaDokumentow& dokumenty = wczytane();
    pominiecia.rozpocznij(dokumenty.size());
    // Numery list i RDF policzone raz: drugi przebieg nie czyta już dokumentów, które tylko wskazuje.
    struct Wybor {
        int lista;
        bool rdf;
    };
    std::vector<Wybor> wybory(dokumenty.size());
    std::vector<std::size_t> licznosci(wybraneDokumenty.size() + 1, 0);
    for (std::size_t i = 0; i < dokumenty.size(); ++i) {
        const Dokument& d = wersja(dokumenty, i);
        const int numer = listaWyboru(d);
        // Rodzaj czytany tylko u wybranego: listaWyboru już go wtedy sprawdzała (linia w pamięci podręcznej).
        wybory[i] = {numer, numer >= 0 && rowneKody(d.typDok, "RDF")};
        if (lista(wybory[i].lista)) {
            ++licznosci[static_cast<std::size_t>(wybory[i].lista)];
            sprawdzKwoty(d, wybory[i].lista);
        } else {
            pominiecia.dokumentPominiety(d.typDok, powodPominiecia(d));
        }
    }
    for (std::size_t i = 0; i < wybraneDokumenty.size(); ++i)
        wybraneDokumenty[i].reserve(licznosci[i] + 2);  // i dwa zestawienia
    for (std::size_t i = 0; i < dokumenty.size(); ++i) {
        ListaWyboru* cel = lista(wybory[i].lista);
        if (!cel) continue;
        const Dokument& d = wersja(dokumenty, i);
        if (wariant.detalicznyDlaRDF && wybory[i].rdf)
            nadajTekstyDetaliczne(cel->dodajWlasny(d));
        else
            cel->dodaj(d);
    }
}

void PrzygotowanieEksportu::dolaczZestawienie(Dokument& zestawienie, std::string_view rodzaj,
                                              const OpisZestawienia& opis, long long zaokraglenia) {
    zestawienie.typDok = rodzaj;
    zestawienie.numerDok = opis.numer;
    for (const StalyTekst& t : opis.teksty) zestawienie.*(t.pole) = t.wartosc;
    if (opis.uzupelnij) opis.uzupelnij(zestawienie);
    if (wariant.jpkWZestawieniach) zastosujOznaczeniaJpk(ustawienia.jpkv7(rodzaj), zestawienie.kodyJPKV7);
    // Zestawienie bez kwot nie trafia do pliku; kwota, która nie jest liczbą, liczy się tu jak zero.
    if (bezKwotRoznychOdZera(zestawienie)) return;
    ListaWyboru* cel = lista(opis.lista);
    if (!cel) return;
    sprawdzKwoty(zestawienie, opis.lista, zaokraglenia);
    pominiecia.zestawienieDodane(rodzaj);
    cel->dodajWlasny(std::move(zestawienie));
}

void PrzygotowanieEksportu::sprawdzKwoty(const Dokument& d, int numerListy, long long zaokraglenia) {
    const auto numer = static_cast<std::size_t>(numerListy);
    const std::uint16_t bezMiejsca = wariant.koszykiBezMiejsca ? wariant.koszykiBezMiejsca(d, numer) : 0;
    if (bezMiejsca) pominiecia.kwotyBezMiejsca(d, bezMiejsca);
    pominiecia.kwotyPozaStawkami(d, policzKwotyPozaStawkami(d, zaokraglenia, wariant.wierszStawki, bezMiejsca));
    if (wariant.kwotyPLNZKursu && wariant.kwotyPLNZKursu(d, numer))
        pominiecia.kursWPliku(d, wariant.miejscaKursu, wariant.miejscaDziesietne);
}

void PrzygotowanieEksportu::dodajDokumentyZbiorcze() {
    const bool smrdf = przelacznik("SMRDF");
    const bool mzkrfofvs = przelacznik("MZKRFoFVS");
    const bool mzkrfofvsZWczytanych = mzkrfofvs && wariant.zrodloMZKRFoFVS == ZrodloMZKRFoFVS::wczytaneFVSF;
    Dokument zestawienieSMRDF = utworzDokument();
    Dokument zestawienieMZKRFoFVS = utworzDokument();
    SkladnikiZestawienia raporty(zestawienieSMRDF, true);
    SkladnikiZestawienia faktury(zestawienieMZKRFoFVS, false);
    // Dokument pominięty w wyborze (rodzaj wyłączony albo bez miejsca), którego kwoty są w zestawieniu, trafia do
    // pliku przez zestawienie; dokument bez kwot niczego do niego nie wnosi.
    const auto skladnik = [&](const Dokument& d, std::string_view zestawienie) {
        if (listaWyboru(d) >= 0) return;
        if (const PowodPominiecia powod = powodPominiecia(d); powod != PowodPominiecia::bezKwot)
            pominiecia.skladnikZestawienia(zestawienie, d.typDok, powod);
    };
    // Jeden przebieg po wczytanych dla obu zestawień, gdy oba z nich biorą.
    if (smrdf || mzkrfofvsZWczytanych) {
        const ListaDokumentow& dokumenty = wczytane();
        for (std::size_t i = 0; i < dokumenty.size(); ++i) {
            if (smrdf && rowneKody(dokumenty[i].typDok, "RDF")) {
                const Dokument& d = wersja(dokumenty, i);
                raporty.dodaj(d);
                skladnik(d, "SMRDF");
            }
            if (!mzkrfofvsZWczytanych) continue;
            const Dokument& d = wersja(dokumenty, i);
            if (rowneKody(d.typDok, "FVSF") && przechodziRegulaNIP(d)) {
                faktury.dodaj(d);
                skladnik(d, "MZKRFoFVS");
            }
        }
    }
    if (smrdf) {
        raporty.polacz();
        dolaczZestawienie(zestawienieSMRDF, "SMRDF", wariant.smrdf, raporty.zaokraglenia());
    }
    if (mzkrfofvs) {
        if (!mzkrfofvsZWczytanych)
            if (const ListaWyboru* zrodlo = lista(wariant.mzkrfofvs.lista))
                for (const auto& [d, kody] : *zrodlo)
                    if (czyFVSF(d.typDok) && przechodziRegulaNIP(d)) faktury.dodaj(d);
        faktury.polacz();
        dolaczZestawienie(zestawienieMZKRFoFVS, "MZKRFoFVS", wariant.mzkrfofvs, faktury.zaokraglenia());
    }
}

void PrzygotowanieEksportu::zastosujOznaczeniaJpkV7() {
    if (wariant.rodzajeJpk.empty()) return;
    for (ListaWyboru& l : wybraneDokumenty) {
        for (std::size_t i = 0; i < l.size(); ++i) {
            const auto [d, kody] = l[i];
            RegulyRodzaju& r = reguly(d.typDok);
            if (!r.zetonyJpk) continue;  // rodzaj bez oznaczeń albo pusta lista żetonów: nic się nie zmienia
            // Wpis dostaje oznaczenia bez kopii dokumentu; wskazany dokument zostaje, jak był.
            const std::string* nadane = r.oznaczenia(kody, [&](const std::string& pierwotne) -> const std::string* {
                std::string wynik = pierwotne;
                zastosujOznaczeniaJpk(*r.zetonyJpk, wynik);
                if (wynik == pierwotne) return nullptr;
                return &*nadaneOznaczenia.insert(std::move(wynik)).first;
            });
            if (nadane) l.ustawKodyJpk(i, *nadane);
        }
    }
}

void PrzygotowanieEksportu::przekodujWierszeKontrahentowNaUtf8() {
    // Klucze zostają w Windows-1250: dokument znajduje wiersz po swoim kluczKontrahenta. Przejście bez strat:
    // '&', myślniki i cudzysłowy drukarskie zostają.
    for (auto& [klucz, wiersz] : mapaKontrahentow) wiersz = cp1250NaUtf8(wiersz);
}

void PrzygotowanieEksportu::zbierzRozneKontrahenty() {
    zbiorKontrahentow.clear();
    for (const auto& [klucz, wiersz] : mapaKontrahentow) {
        std::string element(1, ';');
        element.append(daneKontrahenta(wiersz));
        zbiorKontrahentow.insert(std::move(element));
    }
}

Dokument& PrzygotowanieEksportu::zmienWczytany(std::size_t i) {
    if (zmianyWczytanych.empty()) {
        const ListaDokumentow& dokumenty = wczytane();
        zmianyWczytanych.reserve(dokumenty.size());
        for (const Dokument& d : dokumenty) zmianyWczytanych.dodaj(d);
    }
    return zmianyWczytanych.doZmiany(i);
}

void PrzygotowanieEksportu::usunPrzecinkiZDanychKontrahentow() {
    // Na kopiach, jak NIP z PESEL: wczytany rejestr zostaje dla następnego generowania i innego formatu.
    // Symbol, kod pocztowy, kraj i NIP zostają bez zmian.
    std::string Dokument::*const pola[] = {&Dokument::nazwaKrotka,         &Dokument::nazwaPelnaKontrahenta,
                                           &Dokument::ulicaKontrahenta,    &Dokument::nrBudynkuKontrahenta,
                                           &Dokument::nrLokaluKontrahenta, &Dokument::miastoKontrahenta};
    const ListaDokumentow& dokumenty = wczytane();
    for (std::size_t i = 0; i < dokumenty.size(); ++i) {
        const Dokument& d = wersja(dokumenty, i);
        if (std::none_of(std::begin(pola), std::end(pola),
                         [&](auto pole) { return (d.*pole).find(',') != std::string::npos; }))
            continue;
        Dokument& kopia = zmienWczytany(i);
        for (auto pole : pola) std::erase(kopia.*pole, ',');
    }
}

void PrzygotowanieEksportu::uzupelnijNIPZPESEL() {
    // Na kopiach: wczytany rejestr zostaje taki, jak go czytnik oddał, i następne generowanie go nie dziedziczy.
    const ListaDokumentow& dokumenty = wczytane();
    for (std::size_t i = 0; i < dokumenty.size(); ++i) {
        const Dokument& d = dokumenty[i];
        if (!d.NIP.empty()) continue;
        const std::size_t pesel = d.kodyZLN.find("PESEL");
        if (pesel == std::string::npos) continue;
        const std::string kraj = d.krajKontrahenta.size() == 2 ? d.krajKontrahenta : nazwaKrajuNaKod(d.krajKontrahenta);
        if (kraj != "PL" && !kraj.empty()) continue;
        const std::size_t odstep = d.kodyZLN.find(' ', pesel);
        const std::size_t dlugosc = odstep == std::string::npos ? odstep : odstep - pesel;
        zmienWczytany(i).NIP = zostawTylkoCyfry(d.kodyZLN.substr(pesel, dlugosc));
    }
}

void PrzygotowanieEksportu::uzupelnijDateSprzedazy(int numerListy) {
    ListaWyboru* l = lista(numerListy);
    if (!l) return;
    for (std::size_t i = 0; i < l->size(); ++i) {
        if (!(*l)[i].d.dataSprzedazy.empty()) continue;
        Dokument& d = l->doZmiany(i);
        d.dataSprzedazy = d.dataWystawienia;
    }
}
