#include "writers/wspolne/przygotowanie_eksportu.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <unordered_set>

#include "data/baza_kontrahentow.h"
#include "data/rejestr_podmiotow.h"
#include "data/stan_aplikacji.h"
#include "data/wczytany_rejestr.h"
#include "data/wiersz_kontrahenta.h"
#include "model/kody_jpk.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "settings/c4_exp_ustawienia.h"
#include "writers/wspolne/adres_i_nip.h"
#include "writers/wspolne/pliki_pomocnicze.h"
#include "writers/wspolne/sciezki_generowania.h"
#include "writers/wspolne/skrot_tekstu.h"
#include "writers/wspolne/utf8_eksportu.h"

namespace {

constexpr std::size_t NAJKROTSZY_NIP_FVSF = 10;  // "dłuższy niż 9 znaków"

bool czyFVSF(std::string_view rodzaj) { return rowneKody(rodzaj, "FVSF") || rowneKody(rodzaj, "KFVSF"); }

// Pole n (od 0) wiersza kontrahenta zastąpione tekstem (';' tekstu jako ','); brakujące pola przed nim dochodzą puste.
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

// Składniki zestawienia łączone paczkami (Dokument::dodajDoZestawienia dla wielu naraz): teksty przepisuje
// się raz na paczkę, a rozpakowane rekordy paczki są te same od paczki do paczki (pamięć nie rośnie z liczbą
// dokumentów).
class SkladnikiZestawienia {
public:
    SkladnikiZestawienia(Dokument& zestawienie, bool dodaj, std::string_view rodzaj)
        : zestawienie(zestawienie), dodajKwoty(dodaj) {
        skladnikiWOknie.rodzaj = rodzaj;
        skladnikiWOknie.odejmuje = !dodaj;
    }
    // Składnik (pozycja w rejestrze) i jego różnice, jak w pliku osobno (policzKwotyPozaStawkami z własnymi
    // zaokrągleniami).
    void dodaj(ZwartyDokument d, std::size_t numer) {
        if (rekordy.size() <= liczba) rekordy.emplace_back();
        d.rozpakuj(rekordy[liczba]);
        paczka[liczba] = &rekordy[liczba];
        ++liczba;
        skladnikiWOknie.dodaj(d, numer);
        if (liczba == paczka.size()) polacz();
    }
    // Składniki dla ostrzeżenia: ich kwoty stawek i różnice tych, które miałyby je same.
    Pominiecia::Zestawienie& skladniki() { return skladnikiWOknie; }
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
    std::array<const Dokument*, 128> paczka{};
    std::deque<Dokument> rekordy;  // rozpakowane składniki paczki (deque: wskazania paczki zostają ważne)
    std::size_t liczba = 0;
    Pominiecia::Zestawienie skladnikiWOknie;
};

// Klucz i teksty kontrahenta detalicznego (SPRZEDAZ_DETALICZNA) jako tekst mapy kontrahentów: jeden dla
// całego przygotowania.
const std::string& kluczDetaliczny() {
    static const std::string klucz = SPRZEDAZ_DETALICZNA;
    return klucz;
}

}  // namespace

PrzygotowanieEksportu::PrzygotowanieEksportu(const c4_Exp_Ustawienia& ustawienia_, const WariantEksportu& wariant_,
                                             std::string_view nazwaPliku_)
    : ustawienia(ustawienia_), wariant(wariant_), rejestr(wczytanyRejestr()), nazwaPliku(nazwaPliku_),
      wybrane(wariant_.liczbaList) {}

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
    sprawdzListyJpkV7();
    if (wariant.wierszeKontrahentow && wariant.zbiorKontrahentow) zbierzRozneKontrahenty();
}

bool PrzygotowanieEksportu::przelacznik(std::string_view rodzaj) const {
    return przelacznikWlaczony(ustawienia.decyzja(rodzaj));
}

ListaWyboru* PrzygotowanieEksportu::lista(int numer) {
    if (numer < 0 || static_cast<std::size_t>(numer) >= wybrane.size()) return nullptr;
    return &wybrane[static_cast<std::size_t>(numer)];
}

void PrzygotowanieEksportu::ustalSciezkeWyjsciowa() {
    sciezkaPlikuWyjsciowego.clear();
    niezapisanePlikiPomocnicze.clear();
    przeszkodaPlikuWyjsciowego = platforma::PrzeszkodaZapisu::brak;
    SciezkiGenerowania sciezki = sciezkiGenerowania(ustawienia, wariant, nazwaPliku);
    folderWyjsciowy = std::move(sciezki.folder);
    sciezkaPlikuWyjsciowego = std::move(sciezki.wyjsciowy);
}

void PrzygotowanieEksportu::otworzPlikWyjsciowy() {
    plik.otworz(sciezkaPlikuWyjsciowego);
    plik.ustawMiejscaDziesietne(wariant.miejscaDziesietne);
}

bool PrzygotowanieEksportu::zakonczZapis() {
    stawkiWPliku.zakoncz();
    // Faktury korekty raportów o faktury zafiskalizowane, których plik sam nie ma.
    if (const Pominiecia::Zestawienie* z = pominiecia.zestawienieRodzaju("MZKRFoFVS")) {
        std::size_t faktur = 0;
        double brutto = 0.0;
        for (const Pominiecia::Skladnik& s : z->skladniki) {
            if (s.numer >= rejestr.size() || stawkiWPliku.wPliku(s.numer)) continue;
            const double b = rejestr[s.numer].sumaBrutto();
            if (!rozneOdZera(b)) continue;
            ++faktur;
            brutto += b;
        }
        uwagiUstawien.fakturyPozaPlikiem(faktur, brutto);
    }
    // Zestaw plików generowania: każdy plik pomocniczy jest już zapisany w całości pod nazwą tymczasową (przed
    // treścią albo po niej), plik wyjściowy kończy się tutaj; dopiero potem zastępowanie po kolei: wyjściowy,
    // potem pomocnicze. Przerwany program może zostawić zestaw mieszany tylko między tymi zastąpieniami, a nieudane
    // zastąpienie pliku pomocniczego po udanym wyjściowym okno wyniku wymienia z nowymi i wcześniejszymi plikami.
    const bool zapisano = plik.zamknij();
    przeszkodaPlikuWyjsciowego = plik.przeszkoda();
    zastapPlikiPomocnicze(plikiPomocniczeDoZastapienia, zapisano);
    return zapisano;
}

bool PrzygotowanieEksportu::przechodziRegulaNIP(ZwartyDokument d) const {
    return !przelacznikWlaczony(ustawienia.FVSF_tylkoNIP) || d.NIP().size() >= NAJKROTSZY_NIP_FVSF;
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

PrzygotowanieEksportu::RegulyRodzaju& PrzygotowanieEksportu::regulySpozaOstatnich(std::string_view rodzajDokumentu) const {
    const std::string rodzaj(rodzajDokumentu);
    auto it = regulyRodzajow.find(rodzaj);
    if (it == regulyRodzajow.end()) it = regulyRodzajow.emplace(rodzaj, policzReguly(rodzaj)).first;
    ostatnieReguly[miejsceOstatnich++ % ostatnieReguly.size()] = &*it;
    return it->second;
}

bool PrzygotowanieEksportu::przyjetyDoKontrahentow(ZwartyDokument d) const {
    const RegulyRodzaju& r = reguly(d.typDok());
    return r.przyjety && (!r.fvsf || przechodziRegulaNIP(d));
}

int PrzygotowanieEksportu::listaWyboru(ZwartyDokument d) const {
    if (dokumentBezKwot(d)) return -1;
    const RegulyRodzaju& r = reguly(d.typDok());
    if (r.lista < 0 || (r.fvsf && !przechodziRegulaNIP(d))) return -1;
    return r.lista;
}

PowodPominiecia PrzygotowanieEksportu::powodPominiecia(ZwartyDokument d) const {
    // Rodzaju, którego czytnik nie rozpoznał, nie zapisze żaden format, z kwotami czy bez.
    const RegulyRodzaju& r = reguly(d.typDok());
    if (!r.rozpoznany) return PowodPominiecia::bezRodzaju;
    if (dokumentBezKwot(d)) return PowodPominiecia::bezKwot;
    if (r.lista >= 0) return PowodPominiecia::bezNIP;
    return r.wWyborze ? PowodPominiecia::wylaczony : PowodPominiecia::brakMiejsca;
}

void PrzygotowanieEksportu::pominietyPrzezEksport(ZwartyDokument d) {
    if (rowneKody(d.typDok(), "SMRDF") || rowneKody(d.typDok(), "MZKRFoFVS"))
        pominiecia.zestawieniePominiete(d.typDok());
    else
        pominiecia.dokumentPominiety(d.typDok(), PowodPominiecia::brakMiejsca);
}

void PrzygotowanieEksportu::nadajTekstyDetaliczne(Dokument& d) const {
    for (const StalyTekst& t : tekstyDetaliczne) d.*(t.pole) = t.wartosc;
}

std::string PrzygotowanieEksportu::wierszKontrahenta(ZwartyDokument d) const {
    std::string wiersz;
    zlozWierszKontrahenta(d, false, wiersz);
    return wiersz;
}

const KontrahentWpisu* PrzygotowanieEksportu::wierszBazy(std::string_view klucz) const {
    if (!bazaKontrahentow) return nullptr;
    const auto znaleziony = bazaKontrahentow->kontrahenci.find(klucz);
    if (znaleziony == bazaKontrahentow->kontrahenci.end()) return nullptr;
    return znaleziony->second.size() >= wariant.minimalnaDlugoscWierszaBazy ? &*znaleziony : nullptr;
}

const KontrahentWpisu* PrzygotowanieEksportu::kontrahentDokumentu(std::size_t i) const {
    if (!wariant.wierszeKontrahentow) return wierszBazy(wersjaWczytanego(i).kluczKontrahenta());
    return i < wierszeDokumentow.size() ? wierszeDokumentow[i] : nullptr;
}

const KontrahentWpisu* PrzygotowanieEksportu::kontrahentPodKluczem(std::string_view klucz) const {
    if (!wariant.wierszeKontrahentow) return wierszBazy(klucz);
    const auto wiersz = mapaKontrahentow.find(klucz);
    return wiersz == mapaKontrahentow.end() ? nullptr : &*wiersz;
}

std::string_view PrzygotowanieEksportu::kluczWMapie(ZwartyDokument d, bool detaliczny, std::string& bufor,
                                                    bool& wBuforze) const {
    const std::string_view klucz = detaliczny ? std::string_view(kluczDetaliczny()) : d.kluczKontrahenta();
    wBuforze = false;
    if (!wariant.kodZNIP) return klucz;
    const KontrahentWpisu* zBazy = wierszBazy(klucz);
    const std::string_view kod = wariant.kodZNIP(ustawienia, d, zBazy ? &zBazy->second : nullptr);
    return kod.empty() ? std::string_view(klucz) : kluczKoduZNIP(kod, bufor, &wBuforze);
}

std::string_view PrzygotowanieEksportu::zlozWierszKontrahenta(ZwartyDokument d, bool detaliczny,
                                                              std::string& wiersz, std::string_view* symbol) const {
    // Teksty detaliczne zastępują cztery pierwsze teksty kontrahenta (klucz, symbol, nazwy), jak nadajTekstyDetaliczne.
    const std::string_view klucz = detaliczny ? std::string_view(kluczDetaliczny()) : d.kluczKontrahenta();
    const KontrahentWpisu* wpisBazy = wierszBazy(klucz);
    const std::string* zBazy = wpisBazy ? &wpisBazy->second : nullptr;
    const std::string_view kod = wariant.kodZNIP ? wariant.kodZNIP(ustawienia, d, zBazy) : std::string_view();
    if (zBazy) {
        wiersz = *zBazy;
        if (symbol) *symbol = widokPola(*zBazy, POLE_SYMBOLU, ';');
        if (kod.empty()) return klucz;
        // Poprawki operatora zostają; kod zastępuje tylko symbol.
        zastapPole(wiersz, POLE_SYMBOLU, kod);
        return kod;
    }
    if (!kod.empty()) {
        // Wiersz bazy zapisany pod samym kodem (baza, w której kontrahent stoi pod NIP-em), jak stoi.
        if (const KontrahentWpisu* podKodem = wierszBazy(std::string(kod))) {
            wiersz = podKodem->second;
            if (symbol) *symbol = widokPola(podKodem->second, POLE_SYMBOLU, ';');
            return kod;
        }
    }
    if (symbol) *symbol = detaliczny ? std::string_view(kluczDetaliczny()) : std::string_view(d.symbolKontrahenta());
    wiersz.clear();
    if (podmioty) wiersz = podmioty->idPodmiotu;
    for (unsigned pole = POLE_KLUCZA; pole <= POLE_NIP; ++pole) {
        const bool tekstDetalicznyPola = detaliczny && pole < POLE_KLUCZA + std::size(tekstyDetaliczne);
        const bool kluczLubSymbol = pole <= POLE_SYMBOLU && !kod.empty();
        dopiszPoleZSrednikiem(wiersz, kluczLubSymbol        ? kod
                                      : tekstDetalicznyPola ? std::string_view(kluczDetaliczny())
                                                            : d.tekst(tekstKontrahenta(pole)));
    }
    return kod.empty() ? std::string_view(klucz) : kod;
}

void PrzygotowanieEksportu::zbierzKontrahentow() {
    // Bufor wiersza na cały przebieg: nowy przydział tylko dla nowego kontrahenta.
    std::string wiersz;
    // Indeks mapy po kluczu: szukanie bez porównań wzdłuż drzewa (klucze mapy nie zmieniają miejsca).
    std::unordered_map<KluczZeSkrotem, decltype(mapaKontrahentow)::iterator, KluczZeSkrotem::Skrot> indeks;
    for (auto it = mapaKontrahentow.begin(); it != mapaKontrahentow.end(); ++it)
        indeks.emplace(KluczZeSkrotem(it->first), it);
    // Późniejszy dokument o tym samym kluczu zastępuje wiersz. Klucz (klucz dokumentu, tekst detaliczny albo kod
    // z NIP-u) znany jest przed złożeniem wiersza: przebieg od końca składa wiersz tylko ostatniego dokumentu
    // każdego klucza (kontrahentów jest zwykle o rzędy mniej niż dokumentów). Przy kodach z NIP-u klucz mapy
    // pamięta klucz, którego wiersz w nim stoi: inny klucz pod tym samym kodem to inny kontrahent, a każdy
    // dokument dostaje wiersz mapy, pod którym stoi jego kontrahent (wierszeDokumentow).
    struct Zebrany {
        std::string_view kluczDokumentu;
        const KontrahentWpisu* wiersz;
    };
    std::unordered_map<KluczZeSkrotem, Zebrany, KluczZeSkrotem::Skrot> zebrane;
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
    wierszeDokumentow.assign(rejestr.size(), nullptr);
    for (std::size_t n = 0; n < rejestr.size(); ++n) {
        const std::size_t i = rejestr.size() - 1 - n;
        const ZwartyDokument d = wersjaWczytanego(i);
        if (!przyjetyDoKontrahentow(d)) continue;
        const bool detaliczny = wariant.detalicznyDlaRDF && rowneKody(d.typDok(), "RDF");
        if (!detaliczny && d.kluczKontrahenta().empty()) continue;
        const std::string_view kluczDokumentu = detaliczny ? std::string_view(kluczDetaliczny()) : d.kluczKontrahenta();
        bool kluczWBuforze;
        std::string_view klucz = kluczWMapie(d, detaliczny, bufor, kluczWBuforze);
        if (const auto zebrany = zebrane.find(KluczZeSkrotem(klucz)); zebrany != zebrane.end()) {
            wierszeDokumentow[i] = zebrany->second.wiersz;
            // Inny klucz pod kodem, który już ma wiersz: jego własny wiersz raz na parę kodu i klucza.
            if (wariant.kodZNIP && zebrany->second.kluczDokumentu != kluczDokumentu) {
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
        // Klucz mapy to klucz dokumentu (albo cyfry kodu z NIP-u), nie pole wiersza: w wierszu ';' klucza jest
        // już ','.
        std::string_view symbol;
        zlozWierszKontrahenta(d, detaliczny, wiersz, &symbol);
        if (wariant.kodZNIP && symbol != widokPola(wiersz, POLE_SYMBOLU, ';'))
            symbolePorownania[std::string(klucz)] = symbol;
        auto znany = indeks.find(KluczZeSkrotem(klucz));
        if (znany == indeks.end()) {
            const auto it = mapaKontrahentow.emplace(std::string(klucz), wiersz).first;
            znany = indeks.emplace(KluczZeSkrotem(it->first), it).first;
        } else if (znany->second->second != wiersz) {
            znany->second->second = wiersz;
        }
        wierszeDokumentow[i] = &*znany->second;
        zebrane.emplace(KluczZeSkrotem(klucz), Zebrany{kluczDokumentu, wierszeDokumentow[i]});
    }
}

void PrzygotowanieEksportu::dodajWierszDetaliczny() {
    // Klucz, symbol i obie nazwy to tekst detaliczny, adres, kraj i NIP puste.
    std::string wiersz = podmioty ? podmioty->idPodmiotu : std::string();
    for (unsigned pole = POLE_KLUCZA; pole <= POLE_NAZWY_PELNEJ; ++pole) wiersz.append(1, ';').append(kluczDetaliczny());
    wiersz.append(POLE_NIP - POLE_NAZWY_PELNEJ, ';');
    mapaKontrahentow[kluczDetaliczny()] = std::move(wiersz);
    symbolePorownania.erase(kluczDetaliczny());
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
    if (przelacznikWlaczony(ustawienia.eksportujKNTR))
        zapiszPlikKNTR(plikiPomocniczeDoZastapienia, folderWyjsciowy, mapaKontrahentow);
    if (przelacznikWlaczony(ustawienia.eksportujMZRD))
        zapiszPlikMZRD(plikiPomocniczeDoZastapienia, folderWyjsciowy, rejestr, wariant.formaMZRD);
}

void PrzygotowanieEksportu::wybierzDokumenty() {
    wybrane.clear();
    wybrane.resize(wariant.liczbaList);
    pominiecia.rozpocznij(rejestr.size());
    uwagiUstawien.rozpocznij();
    // Numery list i RDF policzone raz: drugi przebieg nie czyta już dokumentów, które tylko wskazuje.
    struct Wybor {
        int lista;
        bool rdf;
    };
    std::vector<Wybor> wybory(rejestr.size());
    std::vector<std::size_t> licznosci(wybrane.size() + 1, 0);
    for (std::size_t i = 0; i < rejestr.size(); ++i) {
        const ZwartyDokument d = wersjaWczytanego(i);
        const int numer = listaWyboru(d);
        // Rodzaj czytany tylko u wybranego: listaWyboru już go wtedy sprawdzała (linia w pamięci podręcznej).
        wybory[i] = {numer, numer >= 0 && rowneKody(d.typDok(), "RDF")};
        if (lista(wybory[i].lista)) {
            ++licznosci[static_cast<std::size_t>(wybory[i].lista)];
        } else {
            const std::string_view rodzaj = d.typDok();
            const PowodPominiecia powod = powodPominiecia(d);
            pominiecia.dokumentPominiety(rodzaj, powod);
            if (powod == PowodPominiecia::wylaczony && rowneKody(rodzaj, "RDF"))
                uwagiUstawien.raportWylaczony(d.sumaBrutto());
        }
    }
    for (std::size_t i = 0; i < wybrane.size(); ++i)
        wybrane[i].reserve(licznosci[i] + 2);  // i dwa zestawienia
    // Raporty dobowe z tekstami detalicznymi mają jednego kontrahenta.
    const KontrahentWpisu* detaliczny = wariant.detalicznyDlaRDF ? kontrahentPodKluczem(kluczDetaliczny()) : nullptr;
    for (std::size_t i = 0; i < rejestr.size(); ++i) {
        ListaWyboru* cel = lista(wybory[i].lista);
        if (!cel) continue;
        const ZwartyDokument d = wersjaWczytanego(i);
        if (wariant.detalicznyDlaRDF && wybory[i].rdf) {
            Dokument kopia = d.rozpakowany();
            nadajTekstyDetaliczne(kopia);
            cel->dodajWlasny(kopia, detaliczny, i);
        } else {
            cel->dodaj(d, kontrahentDokumentu(i), i);
        }
    }
}

void PrzygotowanieEksportu::dolaczZestawienie(Dokument& zestawienie, std::string_view rodzaj,
                                              const OpisZestawienia& opis, Pominiecia::Zestawienie& skladniki) {
    zestawienie.typDok = rodzaj;
    zestawienie.numerDok = opis.numer;
    for (const StalyTekst& t : opis.teksty) zestawienie.*(t.pole) = t.wartosc;
    if (opis.uzupelnij) opis.uzupelnij(zestawienie);
    if (wariant.jpkWZestawieniach) zastosujOznaczeniaJpk(ustawienia.jpkv7(rodzaj), zestawienie.kodyJPKV7);
    ListaWyboru* cel = lista(opis.lista);
    if (!cel) return;
    const ZwartyDokument z = zestawienia.dodaj(zestawienie);
    // Zestawienie bez kwot nie trafia do pliku; kwota, która nie jest liczbą, liczy się tu jak zero.
    if (bezKwotRoznychOdZera(z)) return;
    pominiecia.zestawienie(std::move(skladniki));
    pominiecia.zestawienieDodane(rodzaj);
    cel->dodaj(z, kontrahentPodKluczem(zestawienie.kluczKontrahenta));
}

void PrzygotowanieEksportu::dodajDokumentyZbiorcze() {
    const bool smrdf = przelacznik("SMRDF");
    const bool mzkrfofvs = przelacznik("MZKRFoFVS");
    const bool mzkrfofvsZWczytanych = mzkrfofvs && wariant.zrodloMZKRFoFVS == ZrodloMZKRFoFVS::wczytaneFVSF;
    Dokument zestawienieSMRDF = utworzDokument();
    Dokument zestawienieMZKRFoFVS = utworzDokument();
    SkladnikiZestawienia raporty(zestawienieSMRDF, true, "SMRDF");
    SkladnikiZestawienia faktury(zestawienieMZKRFoFVS, false, "MZKRFoFVS");
    // Dokument pominięty w wyborze (rodzaj wyłączony albo bez miejsca), którego kwoty są w zestawieniu, trafia do
    // pliku przez zestawienie; dokument bez kwot niczego do niego nie wnosi.
    const auto skladnik = [&](ZwartyDokument d, std::string_view zestawienie) {
        if (listaWyboru(d) >= 0) return;
        if (const PowodPominiecia powod = powodPominiecia(d); powod != PowodPominiecia::bezKwot)
            pominiecia.skladnikZestawienia(zestawienie, d.typDok(), powod);
    };
    // Jeden przebieg po wczytanych dla obu zestawień, gdy oba z nich biorą.
    if (smrdf || mzkrfofvsZWczytanych) {
        for (std::size_t i = 0; i < rejestr.size(); ++i) {
            if (smrdf && rowneKody(rejestr[i].typDok(), "RDF")) {
                const ZwartyDokument d = wersjaWczytanego(i);
                raporty.dodaj(d, i);
                skladnik(d, "SMRDF");
            }
            if (!mzkrfofvsZWczytanych) continue;
            const ZwartyDokument d = wersjaWczytanego(i);
            if (rowneKody(d.typDok(), "FVSF") && przechodziRegulaNIP(d)) {
                faktury.dodaj(d, i);
                skladnik(d, "MZKRFoFVS");
            }
        }
    }
    if (smrdf) {
        raporty.polacz();
        dolaczZestawienie(zestawienieSMRDF, "SMRDF", wariant.smrdf, raporty.skladniki());
    }
    if (mzkrfofvs) {
        if (!mzkrfofvsZWczytanych)
            if (const ListaWyboru* zrodlo = lista(wariant.mzkrfofvs.lista))
                for (const DokumentListy& wpis : *zrodlo)
                    if (czyFVSF(wpis.d.typDok()) && przechodziRegulaNIP(wpis.d))
                        faktury.dodaj(wpis.d, wpis.numerWRejestrze);
        faktury.polacz();
        dolaczZestawienie(zestawienieMZKRFoFVS, "MZKRFoFVS", wariant.mzkrfofvs, faktury.skladniki());
    }
}

void PrzygotowanieEksportu::zastosujOznaczeniaJpkV7() {
    if (wariant.rodzajeJpk.empty()) return;
    for (ListaWyboru& l : wybrane) {
        for (std::size_t i = 0; i < l.size(); ++i) {
            const DokumentListy wpis = l[i];
            std::string_view kody = wpis.kodyJPKV7;
            RegulyRodzaju& r = reguly(wpis.d.typDok());
            if (!r.zetonyJpk) continue;  // rodzaj bez oznaczeń albo pusta lista żetonów: nic się nie zmienia
            // Wpis dostaje oznaczenia bez kopii dokumentu; wskazany dokument zostaje, jak był.
            const std::string* nadane = r.oznaczenia(kody, [&](std::string_view pierwotne) -> const std::string* {
                std::string wynik(pierwotne);
                zastosujOznaczeniaJpk(*r.zetonyJpk, wynik);
                if (wynik == pierwotne) return nullptr;
                return &*nadaneOznaczenia.insert(std::move(wynik)).first;
            });
            if (nadane) l.ustawKodyJpk(i, *nadane);
        }
    }
}

void PrzygotowanieEksportu::sprawdzListyJpkV7() {
    for (const std::string_view rodzaj : wariant.rodzajeJpk)
        if (przelacznik(rodzaj)) uwagiUstawien.listaJpk(rodzaj, ustawienia.jpkv7(rodzaj));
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

void PrzygotowanieEksportu::zapiszWczytany(std::size_t i, const Dokument& wersja) {
    if (zmianyWczytanych.empty()) {
        zmianyWczytanych.reserve(rejestr.size());
        for (const ZwartyDokument d : rejestr) zmianyWczytanych.dodaj(d);
    }
    zmianyWczytanych.zamien(i, wersja);
}

void PrzygotowanieEksportu::usunPrzecinkiZDanychKontrahentow() {
    // Na kopiach, jak NIP z PESEL: wczytany rejestr zostaje dla następnego generowania i innego formatu.
    // Symbol, kod pocztowy, kraj i NIP zostają bez zmian.
    std::string Dokument::*const pola[] = {&Dokument::nazwaKrotka,         &Dokument::nazwaPelnaKontrahenta,
                                           &Dokument::ulicaKontrahenta,    &Dokument::nrBudynkuKontrahenta,
                                           &Dokument::nrLokaluKontrahenta, &Dokument::miastoKontrahenta};
    Dokument kopia;
    for (std::size_t i = 0; i < rejestr.size(); ++i) {
        const ZwartyDokument d = wersjaWczytanego(i);
        if (std::none_of(std::begin(pola), std::end(pola),
                         [&](auto pole) { return d.tekst(pole).find(',') != std::string_view::npos; }))
            continue;
        d.rozpakuj(kopia);
        for (auto pole : pola) std::erase(kopia.*pole, ',');
        zapiszWczytany(i, kopia);
    }
}

void PrzygotowanieEksportu::uzupelnijNIPZPESEL() {
    // Na kopiach: wczytany rejestr zostaje taki, jak go czytnik oddał, i następne generowanie go nie dziedziczy.
    for (std::size_t i = 0; i < rejestr.size(); ++i) {
        const ZwartyDokument d = wersjaWczytanego(i);
        if (!d.NIP().empty()) continue;
        const std::size_t pesel = d.kodyZLN().find("PESEL");
        if (pesel == std::string::npos) continue;
        const std::string kraj = nazwaKrajuNaKod(d.krajKontrahenta());
        if (kraj != "PL" && !kraj.empty()) continue;
        const std::size_t odstep = d.kodyZLN().find(' ', pesel);
        const std::size_t dlugosc = odstep == std::string::npos ? odstep : odstep - pesel;
        Dokument kopia = d.rozpakowany();
        kopia.NIP = zostawTylkoCyfry(d.kodyZLN().substr(pesel, dlugosc));
        zapiszWczytany(i, kopia);
    }
}

void PrzygotowanieEksportu::uzupelnijDateSprzedazy(int numerListy) {
    ListaWyboru* l = lista(numerListy);
    if (!l) return;
    for (std::size_t i = 0; i < l->size(); ++i) {
        if (!(*l)[i].d.dataSprzedazy().empty()) continue;
        Dokument d = (*l)[i].d.rozpakowany();
        d.dataSprzedazy = d.dataWystawienia;
        l->zamien(i, d);
    }
}
