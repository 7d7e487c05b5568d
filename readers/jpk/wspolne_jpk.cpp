#include "readers/jpk/wspolne_jpk.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/elementy_wiersza.h"
#include "model/koniec_znacznika.h"
#include "model/koszyki_stawek.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/znaczniki.h"
#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/forma_prawna.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/xml/czyszczenie_tekstu.h"
#include "readers/xml/komentarze_i_koniec_xml.h"
#include "readers/xml/otwarcie_pliku_xml.h"

using namespace std::string_view_literals;

namespace {

constexpr std::size_t NAJDLUZSZY_PREFIKS = 6;
// Do tylu prefiksów każdy ma własne przejście, w kolejności deklaracji; przy większej liczbie
// (plik nietypowy albo wrogi) usuwa je jedno wspólne przejście, żeby czas został liniowy.
constexpr std::size_t PRZEJSC_OSOBNYCH = 16;

// Prefiksy 1..6 znaków: tekst między każdym "xmlns:" a najbliższym '=' po nim (powtórzenia też).
std::vector<std::string> zadeklarowanePrefiksy(const std::string& tekst) {
    static const std::string deklaracja = "xmlns:";
    std::vector<std::string> prefiksy;
    std::size_t rownaSie = 0;
    bool rownaSieZnane = false;
    for (std::size_t p = tekst.find(deklaracja); p != std::string::npos; p = tekst.find(deklaracja, p + 1)) {
        const std::size_t c = p + deklaracja.size();
        if (!rownaSieZnane || rownaSie < c) {
            rownaSie = tekst.find('=', c);
            rownaSieZnane = true;
        }
        if (rownaSie == std::string::npos) break;  // dalej też nie będzie '='
        if (rownaSie > c && rownaSie - c <= NAJDLUZSZY_PREFIKS) prefiksy.push_back(tekst.substr(c, rownaSie - c));
    }
    return prefiksy;
}


// Prefiks bez ':' (zwykły przypadek): dwa wystąpienia "prefiks:" nie mogą na siebie zachodzić. Zapis w miejscu
// nie sięga bajtów jeszcze czytanych: przesuwane są tylko bajty przed bieżącym wystąpieniem.
void usunPrefiksBezDwukropka(std::string& tekst, std::string_view prefiks) {
    char* const dane = tekst.data();
    const std::size_t n = tekst.size();
    const std::string wzor = std::string(prefiks) + ':';
    std::size_t w = 0;
    std::size_t od = 0;
    bool jest = false;
    szukanie::dlaKazdegoWystapienia(dane, n, 0, wzor, [&](std::size_t poczatek) {
        if (w != od) kopiowanie::kopiujWPrzod(dane + w, dane + od, poczatek - od);
        w += poczatek - od;
        od = poczatek + wzor.size();
        jest = true;
    });
    if (!jest) return;  // bez wystąpienia tekst zostaje nietknięty (jak przy szukaniu)
    if (w != od) std::memmove(dane + w, dane + od, n - od);
    tekst.resize(w + (n - od));
    usunKonczaceZnakiZerowe(tekst);
}

// Zapis w miejscu: tekst tylko się skraca, więc zapis nie wyprzedza odczytu.
void usunPrefiks(std::string& tekst, const std::string& prefiks) {
    if (!prefiks.empty() && prefiks.find(':') == std::string::npos) {
        usunPrefiksBezDwukropka(tekst, prefiks);
        return;
    }
    const std::string wzor = prefiks + ":";
    std::size_t z = tekst.find(wzor);
    if (z == std::string::npos) return;
    std::size_t w = z;
    std::size_t poz = z + wzor.size();
    while (true) {
        z = tekst.find(wzor, poz);
        const std::size_t koniec = z == std::string::npos ? tekst.size() : z;
        std::memmove(tekst.data() + w, tekst.data() + poz, koniec - poz);
        w += koniec - poz;
        if (z == std::string::npos) break;
        poz = z + wzor.size();
    }
    tekst.resize(w);
    usunKonczaceZnakiZerowe(tekst);
}

void usunPrefiksyRazem(std::string& tekst, const std::vector<std::string>& lista) {
    const std::set<std::string, std::less<>> prefiksy(lista.begin(), lista.end());
    std::string nowy;
    nowy.reserve(tekst.size());
    std::size_t i = 0;
    while (i < tekst.size()) {
        bool usuniety = false;
        for (std::size_t dl = 1; dl <= NAJDLUZSZY_PREFIKS && i + dl < tekst.size(); ++dl) {
            if (tekst[i + dl] == ':' && prefiksy.count(std::string_view(tekst).substr(i, dl)) != 0) {
                i += dl + 1;
                usuniety = true;
                break;
            }
        }
        if (!usuniety) nowy += tekst[i++];
    }
    usunKonczaceZnakiZerowe(nowy);
    tekst.swap(nowy);
}

using czyszczenie::DOWOLNY;
using czyszczenie::Regula;

// Przejście czyszczące (na tekście już w Windows-1250); reguły "etd:" stoją osobno, bo JPK_FA wstawia je
// po "TNS:". Półpauza staje się łącznikiem.
const Regula regulyZnakow[] = {
    {"\x96"sv, "-"sv},
};
const Regula regulyEtd[] = {
    {"etd:"sv, ""sv},
    {"ETD:"sv, ""sv},
};
const Regula regulyNsITypu[] = {
    {"ns\x01:"sv, ""sv},
    {"NS\x01:"sv, ""sv},
    {" typ=\"\x01\""sv, ""sv},  // jednoznakowy atrybut typ wiersza, w cudzysłowach albo apostrofach
    {" typ='\x01'"sv, ""sv},
};

std::vector<Regula> regulyCzyszczenia(bool zPrefiksemEtd) {
    static_assert(DOWOLNY == '\x01');
    const std::span<const Regula> etd = zPrefiksemEtd ? std::span<const Regula>(regulyEtd) : std::span<const Regula>();
    return czyszczenie::polaczReguly({regulyZnakow, czyszczenie::REGULY_XMLNS_I_TNS, etd, regulyNsITypu,
                                      czyszczenie::REGULY_ENCJI_I_SEPARATOROW});
}

bool czyKodPocztowy(const std::string& t, std::size_t poz) {
    return poz + 6 <= t.size() && czyCyfra(t[poz]) && czyCyfra(t[poz + 1]) && t[poz + 2] == '-' &&
           czyCyfra(t[poz + 3]) && czyCyfra(t[poz + 4]) && czyCyfra(t[poz + 5]);
}

}  // namespace

void usunPrefiksJpk(std::string& tekst, const std::string& prefiks) { usunPrefiks(tekst, prefiks); }

void oczyscTekstJpk(std::string& tekst, bool zPrefiksemEtd) {
    const std::vector<std::string> prefiksy = zadeklarowanePrefiksy(tekst);
    if (prefiksy.size() <= PRZEJSC_OSOBNYCH) {
        for (const std::string& prefiks : prefiksy) usunPrefiks(tekst, prefiks);
    } else {
        usunPrefiksyRazem(tekst, prefiksy);
    }
    const std::vector<Regula> reguly = regulyCzyszczenia(zPrefiksemEtd);
    czyszczenie::oczyscWMiejscu(tekst, reguly, tekst.size());
    usunKonczaceZnakiZerowe(tekst);
}

namespace {

// rozdzielAdres na tekście, który wolno zmienić; części trafiają od razu do pól dokumentu.
void rozdzielAdresTekstu(std::string& a, Dokument& d) {
    // Kolejność: "kod miasto, ulica" na "ulica, kod miasto"; bez przecinka wstawiony przed kodem.
    std::size_t p = a.find(',');
    if (a.size() > 6 && p != std::string::npos && czyKodPocztowy(a, 0)) {
        const std::string glowa = przyciety(a.substr(0, p));
        a = przyciety(bezZnaku(a.substr(p), ',')) + ", " + glowa;
    } else if (p == std::string::npos) {
        for (std::size_t i = 0; i + 7 < a.size(); ++i) {
            if (a[i] == ' ' && czyKodPocztowy(a, i + 1)) {
                a.insert(i, ", ");
                break;
            }
        }
    }

    p = a.find(',');
    if (p == std::string::npos || a.size() - p - 1 < 2 || p < 3) {
        d.ulicaKontrahenta = a;
    } else {
        const std::string_view widok(a);
        const std::string_view miejscowosc = przycietyWidok(widok.substr(p + 1));
        const std::string_view ulicaINumer = widok.substr(0, p);
        const std::string cyfry = zostawTylkoCyfry(miejscowosc);
        if (cyfry.size() >= 5)
            d.kodPocztowy.assign(cyfry, 0, 2).append(1, '-').append(cyfry, 2, 3);
        else
            d.kodPocztowy = cyfry;
        std::string& miasto = d.miastoKontrahenta;
        miasto.clear();
        for (char z : miejscowosc)
            if (!czyCyfra(z)) miasto += z;
        usunSpacjeZKoncow(miasto);
        if (!miasto.empty() && miasto[0] == '-') {
            miasto[0] = ' ';
            usunSpacjeZKoncow(miasto);
        }

        std::size_t k = 0;
        while (k < ulicaINumer.size() && !czyCyfra(ulicaINumer[k])) ++k;
        d.ulicaKontrahenta = ulicaINumer.substr(0, k);
        zamienWszystkieWMiejscu(d.ulicaKontrahenta, "UL.", "");
        usunSpacjeZKoncow(d.ulicaKontrahenta);
        const std::string_view budynek = ulicaINumer.substr(k);
        const std::size_t ukosnik = budynek.find('/');
        if (ukosnik != std::string_view::npos) {
            d.nrLokaluKontrahenta = budynek.substr(ukosnik + 1);
            zamienWszystkieWMiejscu(d.nrLokaluKontrahenta, "/", "");
            usunSpacjeZKoncow(d.nrLokaluKontrahenta);
            d.nrBudynkuKontrahenta = przycietyWidok(budynek.substr(0, ukosnik));
        } else {
            d.nrBudynkuKontrahenta = budynek;
        }
    }

    const std::size_t przecinek = d.miastoKontrahenta.find(',');
    if (przecinek != std::string::npos && d.miastoKontrahenta.size() - przecinek - 1 >= 2) {
        d.krajKontrahenta.assign(d.miastoKontrahenta, przecinek + 1);
        d.miastoKontrahenta.resize(przecinek);
    } else {
        d.krajKontrahenta = "POLSKA";
    }
}

}  // namespace

void rozdzielAdres(const std::string& adres, Dokument& d) {
    std::string a = adres;
    rozdzielAdresTekstu(a, d);
}

namespace {

void rozdzielAdresZPliku(std::string_view adresZPliku, Dokument& d) {
    std::string adres = czyszczenie::tekstBezEncjiNawiasow(adresZPliku);
    zamienNaWielkieLitery(adres);
    usunSpacjeZKoncow(adres);
    rozdzielAdresTekstu(adres, d);
}

// Części adresu zależą tylko od tekstu, gdy dokument nie ma jeszcze żadnej z nich.
KontrahenciJpk::Adres zlozAdresJpk(std::string_view adresZPliku) {
    Dokument d;
    rozdzielAdresZPliku(adresZPliku, d);
    return {std::move(d.ulicaKontrahenta), std::move(d.nrBudynkuKontrahenta), std::move(d.nrLokaluKontrahenta),
            std::move(d.kodPocztowy),      std::move(d.miastoKontrahenta),    std::move(d.krajKontrahenta)};
}

}  // namespace

void KontrahenciJpk::ustawAdres(std::string_view adresZPliku, Dokument& d) {
    if (!d.ulicaKontrahenta.empty() || !d.nrBudynkuKontrahenta.empty() || !d.nrLokaluKontrahenta.empty() ||
        !d.kodPocztowy.empty() || !d.miastoKontrahenta.empty() || !d.krajKontrahenta.empty()) {
        rozdzielAdresZPliku(adresZPliku, d);
        return;
    }
    const Adres& a = adresy(adresZPliku, zlozAdresJpk);
    // Kopie, każda w przydziale na swoją długość.
    d.ulicaKontrahenta = std::string(a.ulica);
    d.nrBudynkuKontrahenta = std::string(a.budynek);
    d.nrLokaluKontrahenta = std::string(a.lokal);
    d.kodPocztowy = std::string(a.kod);
    d.miastoKontrahenta = std::string(a.miasto);
    d.krajKontrahenta = std::string(a.kraj);
}

namespace elementyJpk {
constexpr std::string_view K_10 = "K_10", K_11 = "K_11", K_13 = "K_13", K_15 = "K_15", K_16 = "K_16",
                           K_17 = "K_17", K_18 = "K_18", K_19 = "K_19", K_20 = "K_20";
}

namespace {

// Kwota wiersza sprzedaży: netto koszyka stawki i jego VAT (bez VAT: brutto równe netto).
struct KwotaSprzedazyJpk {
    std::string_view netto, vat;
    KoszykStawki koszyk;
    bool tylkoV7;
};

// W kolejności pliku.
constexpr KwotaSprzedazyJpk kwotySprzedazyJpk[] = {
    {elementyJpk::K_10, {}, koszyki::ZW, false},
    {elementyJpk::K_11, {}, koszyki::NP, true},
    {elementyJpk::K_13, {}, koszyki::STAWKA_0, false},
    {elementyJpk::K_15, elementyJpk::K_16, koszyki::STAWKA_5, false},
    {elementyJpk::K_17, elementyJpk::K_18, koszyki::STAWKA_8, false},
    {elementyJpk::K_19, elementyJpk::K_20, koszyki::STAWKA_23, false},
};

}  // namespace

void wpiszKwotySprzedazyJpk(Dokument& d, const ElementyWiersza& e, PolaDokumentu& p, bool zV7) {
    // Sumy od zera ujemnego: -0 + x to dokładnie x (także dla x = -0), więc suma jest tą samą kolejnością dodawań
    // samych pól, a wiersz z samymi "-0" daje sumę -0, jak w pliku.
    double netto = -0.0, vat = -0.0;
    for (const KwotaSprzedazyJpk& k : kwotySprzedazyJpk) {
        if (k.tylkoV7 && !zV7) continue;
        const double n = p.kwota(e.zawartosc(k.netto));
        d.*k.koszyk.netto = n;
        netto += n;
        if (k.vat.empty()) {
            d.*k.koszyk.brutto = n;
            continue;
        }
        const double v = p.kwota(e.zawartosc(k.vat));
        d.*k.koszyk.vat = v;
        d.*k.koszyk.brutto = n + v;
        vat += v;
    }
    d.sumaNetto = netto;
    d.sumaVAT = vat;
    // Brutto od najwyższej stawki, a kwoty samego JPK_V7 na końcu: suma JPK_VAT i do niej NP.
    double brutto = -0.0;
    for (auto k = std::rbegin(kwotySprzedazyJpk); k != std::rend(kwotySprzedazyJpk); ++k)
        if (!k->tylkoV7) brutto += d.*k->koszyk.brutto;
    if (zV7)
        for (const KwotaSprzedazyJpk& k : kwotySprzedazyJpk)
            if (k.tylkoV7) brutto += d.*k.koszyk.brutto;
    d.sumaBrutto = brutto;
}

void wpiszKoszykZakupuJpk(Dokument& d, double netto, double vat) {
    double* n = &d.netto23;
    double* v = &d.VAT23;
    double* b = &d.brutto23;
    if (netto != 0.0) {
        const double r = std::fabs(vat) / std::fabs(netto);
        if (r > 0.076 && r < 0.084) {
            n = &d.netto8, v = &d.VAT8, b = &d.brutto8;
        } else if (r > 0.046 && r < 0.054) {
            n = &d.netto5, v = &d.VAT5, b = &d.brutto5;
        } else if (r >= 0.0 && r < 0.004) {
            n = &d.netto0, v = &d.VAT0, b = &d.brutto0;
        }
    }
    *n = netto;
    *v = vat;
    *b = netto + vat;
}

namespace {

// Nazwa pełna (klucz), symbol (bez kroków FARM.) i nazwa krótka z tekstu nazwy w pliku: zależą tylko od niego.
KontrahenciJpk::Nazwy zlozNazwyJpk(std::string_view nazwa) {
    KontrahenciJpk::Nazwy n;
    n.pelna = czyszczenie::tekstBezEncjiNawiasow(nazwa);
    zamienNaWielkieLitery(n.pelna);
    usunSpacjeZKoncow(n.pelna);
    if (n.pelna.size() < 2) n.pelna = std::string(SPRZEDAZ_DETALICZNA);
    n.symbol = usunFormePrawna(n.pelna, KROK_PIERWSZY, KROK_OSTATNI, false);
    usunSpacjeZKoncow(n.symbol);
    n.krotka = n.symbol.size() < 2 ? std::string(SPRZEDAZ_DETALICZNA) : n.symbol;
    usunSpacjeZKoncow(n.krotka);
    zamienNaWielkieLitery(n.krotka);
    return n;
}

}  // namespace

void KontrahenciJpk::ustawNazwy(std::string_view nazwa, Dokument& d) {
    const Nazwy& n = nazwy(nazwa, zlozNazwyJpk);
    // Kopie, każda w przydziale na swoją długość.
    d.nazwaPelnaKontrahenta = std::string(n.pelna);
    d.symbolKontrahenta = std::string(n.symbol);
    d.nazwaKrotka = std::string(n.krotka);
    d.kluczKontrahenta = std::string(n.pelna);
}

const std::string& KontrahenciJpk::nazwaKraju(std::string_view kod) {
    if (kod != ostatniKodKraju) {
        ostatniKodKraju = kod;
        ostatniaNazwaKraju = kodKrajuNaNazwe(ostatniKodKraju);
    }
    return ostatniaNazwaKraju;
}

Dokument dokumentZWierszaJpk(const WierszeEwidencjiJpk& wiersze, std::string_view wiersz,
                             LicznikiWczytania& liczniki) {
    Dokument d = utworzDokument();
    ElementyWiersza e(wiersze.elementy);
    e.przeczytaj(wiersz);
    KontrahenciJpk kontrahenci;
    wiersze.wypelnij(e, wiersz, d, kontrahenci, liczniki);
    return d;
}

void uzupelnijKrotkiSymbol(Dokument& d) {
    if (d.symbolKontrahenta.size() < 3) d.symbolKontrahenta = std::string(d.nazwaKrotka);
}

std::string numerNabywcyJpk(std::string_view numer) {
    if (brakNumeruPodatnika(numer)) return {};
    std::string nip(numer);
    zamienNaWielkieLitery(nip);
    return nip;
}

namespace {

// Czy pierwszy element KodFormularza (od nazwy do następnego '<', więc atrybuty i treść) zawiera jeden
// z kodów; bez tego elementu: nie.
bool maKodFormularza(std::string_view tekst, std::span<const std::string_view> kody) {
    if (kody.empty()) return false;
    const std::size_t poczatek = tekst.find("KodFormularza");
    if (poczatek == std::string_view::npos) return false;
    const std::size_t koniec = tekst.find('<', poczatek);
    const std::string_view element =
        tekst.substr(poczatek, koniec == std::string_view::npos ? koniec : koniec - poczatek);
    for (std::string_view kod : kody)
        if (element.find(kod) != std::string_view::npos) return true;
    return false;
}

// Każdy element Deklaracja (do najbliższego zamknięcia za nim w tym samym eksporcie) znika: w pliku złączonym
// z kilku eksportów JPK_V7 każdy ma swoją, a jej wiersze nie są dokumentami. Otwarcie bez zamknięcia zostaje. Tekst
// składany raz (liniowo); widoki eksportów wskazują tekst i po tym kroku już nie.
void usunDeklaracje(std::string& tekst, const std::vector<EksportWTekscie>& eksporty) {
    // Bez '>': za nazwą mogą stać odstępy przed nim.
    constexpr std::string_view otwarcie = "<Deklaracja", zamkniecie = "</Deklaracja";
    // Eksporty pokrywają cały tekst jeden za drugim.
    if (eksporty.empty() || tekst.find(otwarcie) == std::string::npos) return;
    std::string wynik;
    wynik.reserve(tekst.size());
    for (const EksportWTekscie& e : eksporty) {
        const std::string_view t = e.tekst;
        std::size_t przepisane = 0, zaOtwarciem = 0, zaZamknieciem = 0;
        for (std::size_t poczatek = znacznikElementu(t, otwarcie, 0, zaOtwarciem); poczatek != std::string_view::npos;
             poczatek = znacznikElementu(t, otwarcie, przepisane, zaOtwarciem)) {
            if (znacznikElementu(t, zamkniecie, zaOtwarciem, zaZamknieciem) == std::string_view::npos) break;
            wynik.append(t.substr(przepisane, poczatek - przepisane));
            przepisane = zaZamknieciem;
        }
        wynik.append(t.substr(przepisane));
    }
    tekst.swap(wynik);
}

// Wartość atrybutu kodSystemowy w nagłówku (bez cudzysłowów, które czyszczenie zdejmuje, i apostrofów) do odstępu:
// "JPK_V7M" z "JPK_V7M (2)"; bez atrybutu pusty widok.
std::string_view kodSystemowy(std::string_view naglowek) {
    constexpr std::string_view atrybut = "kodSystemowy=";
    std::size_t p = naglowek.find(atrybut);
    if (p == std::string_view::npos) return {};
    p += atrybut.size();
    while (p < naglowek.size() && (naglowek[p] == '\'' || naglowek[p] == '"')) ++p;
    const std::size_t koniec = naglowek.find_first_of(" '\">", p);
    return naglowek.substr(p, koniec == std::string_view::npos ? koniec : koniec - p);
}

// Opis eksportu w podsumowaniu pliku złączonego: kod formularza, okres (rok i miesiąc albo daty od i do) i NIP
// podmiotu, oddzielone odstępami; czego eksport nie ma, tego nie ma w opisie.
std::string opisEksportuJpk(std::string_view eksport) {
    const std::string_view naglowek = widokZawartosciZnacznika("Naglowek", eksport);
    const auto pole = [&naglowek](std::string_view nazwa) {
        return przycietyWidok(widokZawartosciZnacznika(nazwa, naglowek));
    };
    std::string opis;
    const auto dopisz = [&opis](std::string_view czesc, std::string_view przedrostek = {}) {
        if (czesc.empty()) return;
        if (!opis.empty()) opis += ' ';
        opis.append(przedrostek).append(czesc);
    };
    dopisz(kodSystemowy(naglowek));
    std::string rokIMiesiac(pole("Rok"));
    const std::string_view miesiac = pole("Miesiac");
    if (!rokIMiesiac.empty() && !miesiac.empty()) rokIMiesiac.append(miesiac.size() == 1 ? "-0" : "-").append(miesiac);
    dopisz(rokIMiesiac);
    const std::string_view od = pole("DataOd"), doDnia = pole("DataDo");
    if (!od.empty() || !doDnia.empty()) dopisz(std::string(od) + " - " + std::string(doDnia));
    dopisz(przycietyWidok(widokZawartosciZnacznika("NIP", widokZawartosciZnacznikaZAtrybutami("Podmiot1", eksport))),
           "NIP ");
    return opis;
}

// Świeżo wczytany tekst pliku: bez komentarzy i z CDATA jako tekstem, czyszczenie, test znaczników, odrzucenie
// pliku urwanego (i wycięcie deklaracji). false: okno już pokazane.
bool przygotujPlikJpk(const OpisPlikuJpk& opis, std::string& tekst, LicznikiWczytania& liczniki) {
    usunKonczaceZnakiZerowe(tekst);
    const PrzygotowanyTekstXml przygotowany = przygotujTekstXml(tekst, SekcjeCdata::jakoTekst);
    oczyscTekstJpk(tekst, opis.zPrefiksemEtd);
    if (!sprawdzZnaczniki(tekst, {opis.znaczniki[0], opis.znaczniki[1], opis.znaczniki[2]}, opis.tekstBledu,
                          opis.tytulBledu))
        return false;
    // Z kilku złączonych eksportów każdy musi być tego formatu i cały.
    const std::vector<EksportWTekscie> eksporty = eksportyWTekscie(tekst);
    bool innegoFormatu = maKodFormularza(tekst, opis.odrzucaneKodyFormularza);
    for (std::size_t i = 1; i < eksporty.size(); ++i)
        innegoFormatu = innegoFormatu || maKodFormularza(eksporty[i].tekst, opis.odrzucaneKodyFormularza);
    if (innegoFormatu) {
        odrzucPlikZaStrukture(opis.tekstBledu, opis.tytulBledu);
        return false;
    }
    // Plik innego formatu ma swoje okno, urwany tego formatu swoje.
    if (!przygotowany.caly || urwanyZlaczonyEksport(eksporty)) {
        odrzucPlikNiekompletny(opis.tytulBledu);
        return false;
    }
    if (!przyjmijKodowaniePliku(przygotowany.kodowanie, opis.tytulBledu, liczniki)) return false;
    if (eksporty.size() > 1) {
        std::vector<std::string> opisy;
        for (const EksportWTekscie& e : eksporty) opisy.push_back(opisEksportuJpk(e.tekst));
        liczniki.zanotujZlaczoneEksporty(opisy);
    }
    if (opis.bezDeklaracji) usunDeklaracje(tekst, eksporty);
    return true;
}

}  // namespace

OtwarciePliku otworzPlikJpk(Wczytanie& wczytanie, const OpisPlikuJpk& opis, std::string& tekst) {
    return wczytajPlikXml(wczytanie, tekst, [&opis, &wczytanie](std::string& t) {
        return przygotujPlikJpk(opis, t, wczytanie.liczniki);
    });
}

OtwarciePliku CzytnikEwidencjiJpk::wczytajPlik(Wczytanie& wczytanie) { return otworzPlikJpk(wczytanie, opis, tekstPliku); }

KoniecWczytania CzytnikEwidencjiJpk::przetworzPlik(Wczytanie& wczytanie) {
    // Wiersze jako widoki na tekst pliku; jeden rekord wypełniany wiersz po wierszu i dokładany do listy.
    const WidokiElementow zakupy = widokiZawartosciZnacznika("ZakupWiersz", tekstPliku);
    const WidokiElementow sprzedaz = widokiZawartosciZnacznika("SprzedazWiersz", tekstPliku);
    zarezerwujDokumenty(wczytanie.lista, zakupy.size() + sprzedaz.size());
    Dokument rekord;
    for (std::string_view wiersz : zakupy) {
        wierszZakupu.przeczytaj(wiersz);
        wyczyscRekord(rekord);
        wypelnijZakup(wierszZakupu, wiersz, rekord, kontrahenci, wczytanie.liczniki);
        wczytanie.lista.dodaj(rekord);
    }
    for (std::string_view wiersz : sprzedaz) {
        wierszSprzedazy.przeczytaj(wiersz);
        wyczyscRekord(rekord);
        wypelnijSprzedaz(wierszSprzedazy, wiersz, rekord, kontrahenci, wczytanie.liczniki);
        wczytanie.lista.dodaj(rekord);
    }
    std::string().swap(tekstPliku);  // już do niczego: pamięć wraca przed eksportem
    return zakonczWczytanie(wczytanie);
}
