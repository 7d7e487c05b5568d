#include "readers/mala_ksiegowosc/czytnik_mala_ksiegowosc_ini.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <cstdint>
#include <optional>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "model/lista_dokumentow.h"
#include "readers/mala_ksiegowosc/sekcje_ini.h"
#include "readers/wspolne/forma_prawna.h"
#include "platform/kursor_czekania.h"
#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/komunikaty_czytnikow.h"
#include "readers/wspolne/koniec_wczytania.h"
#include "readers/wspolne/linia_bez_konca.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/odczyt_dat_i_kwot.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/wartosc_klucza.h"
#include "readers/wspolne/znacznik_eksportu.h"

using namespace komunikaty_czytnikow;

namespace {

constexpr const char* ZNACZNIK_SEKCJI = "[Dokument ";

// Rodzaj dokumentu: pierwszy pasujący wiersz decyduje (porównania dokładne, całą wartością).
enum class Warunek { dowolny, tak, nie, nieTak };
struct RegulaRodzaju {
    const char* symbol;
    Warunek korekta;
    Warunek paragon;
    const char* typDok;
};
constexpr RegulaRodzaju regulyRodzaju[] = {
    {"PZ", Warunek::tak, Warunek::dowolny, "KFVZT"},
    {"PZ", Warunek::dowolny, Warunek::dowolny, "FVZT"},
    {"FA", Warunek::nie, Warunek::tak, "FVSF"},
    {"FA", Warunek::tak, Warunek::tak, "KFVSF"},
    {"FA", Warunek::nie, Warunek::nieTak, "FVSN"},
    {"FA", Warunek::tak, Warunek::nieTak, "KFVSN"},
};

bool spelnia(Warunek warunek, std::string_view wartosc) {
    switch (warunek) {
        case Warunek::dowolny: return true;
        case Warunek::tak: return wartosc == "tak";
        case Warunek::nie: return wartosc == "nie";
        case Warunek::nieTak: return wartosc != "tak";
    }
    return false;
}

// Flaga w pliku: klucz z wartością "tak", oba bez względu na wielkość liter, w dowolnym miejscu sekcji.
constexpr std::string_view WARTOSC_FLAGI = "tak";

// Oznaczenia JPK_V7: klucz flagi i kod, w tej kolejności.
struct Oznaczenie {
    std::string_view klucz;
    const char* kod;
};
constexpr Oznaczenie oznaczenia[] = {
    {"RO", "RO"},         {"WEW", "WEW"},         {"FP", "FP"},         {"MK", "MK"},
    {"VAT_RR", "VAT_RR"}, {"GTU-01", "GTU_01"},   {"GTU-02", "GTU_02"}, {"GTU-03", "GTU_03"},
    {"GTU-04", "GTU_04"}, {"GTU-05", "GTU_05"},   {"GTU-06", "GTU_06"}, {"GTU-07", "GTU_07"},
    {"GTU-08", "GTU_08"}, {"GTU-09", "GTU_09"},   {"GTU-10", "GTU_10"}, {"GTU-11", "GTU_11"},
    {"GTU-12", "GTU_12"}, {"GTU-13", "GTU_13"},   {"SW", "SW"},         {"EE", "EE"},
    {"TP", "TP"},         {"TT_WNT", "TT_WNT"},   {"TT_D", "TT_D"},     {"MR_T", "MR_T"},
    {"MR_UZ", "MR_UZ"},   {"I_42", "I_42"},       {"I_63", "I_63"},     {"B_SPV", "B_SPV"},
    {"B_SPV_DOSTAWA", "B_SPV_DOSTAWA"}, {"B_MPV_PROWIZJA", "B_MPV_PROWIZJA"}, {"MPP", "MPP"},
    {"IMP", "IMP"},
};

// Flagi sekcji: "FAKTURA" (sekcja jest fakturą), potem klucze oznaczeń w ich kolejności (bit 1 + indeks).
constexpr std::size_t LICZBA_OZNACZEN = std::size(oznaczenia);
constexpr auto kluczeFlag = [] {
    std::array<std::string_view, LICZBA_OZNACZEN + 1> klucze{"FAKTURA"};
    for (std::size_t i = 0; i < LICZBA_OZNACZEN; ++i) klucze[i + 1] = oznaczenia[i].klucz;
    return klucze;
}();
constexpr std::uint64_t FLAGA_FAKTURY = 1;

// Klucze wartości czytane z sekcji, wszystkie jednym przejściem (indeksy w tej kolejności). Faktura ma każdy
// najwyżej raz: dwie różne wartości jednego z nich (także "FAKTURA" i "TYP", których wartości nie są czytane)
// to dwie faktury w sekcji, czyli zgubiony nagłówek "[Dokument N]".
enum Klucz : std::size_t {
    K_NAZWA, K_ULICA, K_KOD, K_MIASTO, K_KRAJ, K_NIP, K_SYMBOL, K_KOREKTA, K_PARAGON, K_NUMER, K_DATA, K_DOSTAWA,
    K_TERMIN, K_FORMA, K_NETTO, K_VAT, K_BRUTTO, K_ZAPLACONO, K_NETTO23, K_VAT23, K_NETTO22, K_VAT22, K_NETTO8,
    K_VAT8, K_NETTO7, K_VAT7, K_NETTO5, K_VAT5, K_NETTO3, K_VAT3, K_NETTO0, K_NETTOZW, K_FAKTURA, K_TYP,
    LICZBA_KLUCZY, K_BRAK
};
constexpr std::string_view kluczeWartosci[LICZBA_KLUCZY] = {
    "KONTRAHENT-NAZWA PELNA", "KONTRAHENT-ULICA", "KONTRAHENT-KOD POCZTOWY", "KONTRAHENT-MIEJSCOWOSC",
    "KONTRAHENT-KRAJ", "KONTRAHENT-NIP", "SYMBOL DOKUMENTU", "KOREKTA", "PARAGON FISKALNY", "NUMER FAKTURY",
    "DATA FAKTURY", "DATA DOSTAWY", "TERMIN ZAPŁATY", "FORMA ZAPŁATY", "NETTO", "VAT", "BRUTTO", "ZAPŁACONO",
    "NETTO-23", "VAT-23", "NETTO-22", "VAT-22", "NETTO-08", "VAT-08", "NETTO-07", "VAT-07", "NETTO-05", "VAT-05",
    "NETTO-03", "VAT-03", "NETTO-0", "NETTO ZWOLNIONE", "FAKTURA", "TYP",
};

// Zestawy budowane przy pierwszym użyciu (porównanie bez wielkości liter korzysta z tablicy liter programu).
const ZestawKluczy& zestawWartosci() {
    static const ZestawKluczy zestaw(kluczeWartosci);
    return zestaw;
}
const ZestawKluczy& zestawFlag() {
    static const ZestawKluczy zestaw(kluczeFlag);
    return zestaw;
}

// Kwoty według stawek; brutto to netto + VAT (bez klucza VAT: VAT 0).
struct KwotyStawki {
    Klucz kluczNetto;
    Klucz kluczVat;  // K_BRAK: brak
    double Dokument::*netto;
    double Dokument::*vat;
    double Dokument::*brutto;
};
constexpr KwotyStawki kwotyStawek[] = {
    {K_NETTO23, K_VAT23, &Dokument::netto23, &Dokument::VAT23, &Dokument::brutto23},
    {K_NETTO22, K_VAT22, &Dokument::netto22, &Dokument::VAT22, &Dokument::brutto22},
    {K_NETTO8, K_VAT8, &Dokument::netto8, &Dokument::VAT8, &Dokument::brutto8},
    {K_NETTO7, K_VAT7, &Dokument::netto7, &Dokument::VAT7, &Dokument::brutto7},
    {K_NETTO5, K_VAT5, &Dokument::netto5, &Dokument::VAT5, &Dokument::brutto5},
    {K_NETTO3, K_VAT3, &Dokument::netto3, &Dokument::VAT3, &Dokument::brutto3},
    {K_NETTO0, K_BRAK, &Dokument::netto0, &Dokument::VAT0, &Dokument::brutto0},
    {K_NETTOZW, K_BRAK, &Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW},
};


// Pierwsza cyfra od pozycji 3 zaczyna numer budynku (ulica "3 MAJA 5" zachowuje swój numer).
void rozdzielUlice(std::string_view wartosc, Dokument& d) {
    std::size_t cyfra = std::string::npos;
    if (wartosc.size() > 3) {
        for (std::size_t i = 3; i < wartosc.size(); ++i)
            if (czyCyfra(wartosc[i])) {
                cyfra = i;
                break;
            }
    }
    if (cyfra == std::string::npos) {
        d.ulicaKontrahenta = std::string(wartosc);
    } else {
        d.ulicaKontrahenta = std::string(wartosc.substr(0, cyfra));
        d.nrBudynkuKontrahenta = std::string(wartosc.substr(cyfra));
    }
    usunSpacjeZKoncow(d.ulicaKontrahenta);
}

// Jedno przejście w miejscu bez ostatniego znaku (LF dodany po ostatniej linii): znikają cudzysłowy, ';',
// apostrof i „ ”; '&' staje się odstępem; samo CR kończy linię jak LF (CR przed LF znika). Odcinki bez tych znaków
// i bez CR przepisywane naraz.
void oczyscTekst(std::string& tekst) {
    if (tekst.empty()) return;
    char* const dane = tekst.data();
    const std::size_t n = tekst.size() - 1;
    std::size_t pisz = 0;
    std::size_t i = 0;
    while (i < n) {
        const std::size_t zwykle =
            kopiowanie::przepiszDo<'"', ';', '\'', '&', '\r', '\x84', '\x94'>(dane + pisz, dane + i, n - i);
        pisz += zwykle;
        i += zwykle;
        if (i == n) break;
        const char znak = dane[i];
        switch (static_cast<unsigned char>(znak)) {
            case '"':
            case ';':
            case '\'':
            case 0x84:
            case 0x94: break;
            case '&': dane[pisz++] = ' '; break;
            case '\r':
                // CR przed LF znika, LF zostaje: linie się nie sklejają; samo CR to koniec linii.
                if (dane[i + 1] != '\n') dane[pisz++] = '\n';
                break;
            default: dane[pisz++] = znak;
        }
        ++i;
    }
    tekst.resize(pisz);
}

// Następny nagłówek sekcji od pozycji: znacznik na początku linii (po LF albo CR, na początku pliku także
// za BOM UTF-8), także po odstępach i tabulatorach; w środku wartości ("Firma Alfa [Dokument wewnętrzny]")
// nie zaczyna sekcji. npos: brak.
bool czyNaglowekSekcji(std::string_view tekst, std::size_t p) {
    const std::size_t poczatekTekstu = tekst.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t i = p;
    while (i > poczatekTekstu && (tekst[i - 1] == ' ' || tekst[i - 1] == '\t')) --i;
    return i == poczatekTekstu || tekst[i - 1] == '\n' || tekst[i - 1] == '\r';
}

std::size_t nastepnaSekcja(std::string_view tekst, std::size_t od) {
    for (std::size_t p = tekst.find(ZNACZNIK_SEKCJI, od); p != std::string::npos;
         p = tekst.find(ZNACZNIK_SEKCJI, p + 1))
        if (czyNaglowekSekcji(tekst, p)) return p;
    return std::string::npos;
}

// Ostatni nagłówek sekcji, szukany od końca; npos: brak.
std::size_t ostatniaSekcja(std::string_view tekst) {
    for (std::size_t p = tekst.rfind(ZNACZNIK_SEKCJI); p != std::string::npos;
         p = p == 0 ? std::string::npos : tekst.rfind(ZNACZNIK_SEKCJI, p - 1))
        if (czyNaglowekSekcji(tekst, p)) return p;
    return std::string::npos;
}

// Ostatnia niepusta linia sekcji, bez końca linii i odstępów na końcu.
std::string_view ostatniaLinia(std::string_view sekcja) {
    const std::size_t koniec = sekcja.find_last_not_of(" \t\r\n");
    if (koniec == std::string_view::npos) return {};
    const std::size_t podzial = sekcja.find_last_of("\r\n", koniec);
    const std::size_t poczatek = podzial == std::string_view::npos ? 0 : podzial + 1;
    return sekcja.substr(poczatek, koniec - poczatek + 1);
}

bool faktura(std::string_view sekcja) {
    return (zestawFlag().flagiBezWielkosciLiter(sekcja, WARTOSC_FLAGI) & FLAGA_FAKTURY) != 0;
}

// Sumy faktury, które eksport pisze w każdej fakturze, i zapłata, którą pisze za nimi: faktura bez którejś sumy
// i bez zapłaty urwała się przed sumami (czytnik bierze je, gdy stawki się znoszą albo ich brak).
constexpr Klucz KLUCZE_KONCA[] = {K_NETTO, K_VAT, K_BRUTTO, K_ZAPLACONO};

// Czy faktura ma swój koniec: wszystkie sumy albo zapłatę za nimi (linie z tymi kluczami przed '=', bez odstępów na
// początku linii).
bool zKoncemFaktury(std::string_view sekcja) {
    bool klucze[std::size(KLUCZE_KONCA)] = {};
    for (std::size_t poczatek = 0; poczatek < sekcja.size();) {
        const std::size_t lf = sekcja.find('\n', poczatek);
        const std::size_t koniec = lf == std::string_view::npos ? sekcja.size() : lf;
        std::string_view linia = sekcja.substr(poczatek, koniec - poczatek);
        linia.remove_prefix(std::min(linia.find_first_not_of(" \t"), linia.size()));
        for (std::size_t k = 0; k < std::size(KLUCZE_KONCA); ++k) {
            const std::string_view klucz = kluczeWartosci[KLUCZE_KONCA[k]];
            if (linia.starts_with(klucz) && linia.substr(klucz.size()).starts_with('=')) klucze[k] = true;
        }
        poczatek = koniec + 1;
    }
    return (klucze[0] && klucze[1] && klucze[2]) || klucze[3];
}

// Klucz linii, której wartość to "tak" albo "nie": flaga faktury, oznaczenia, korekta, paragon (bez względu na
// wielkość liter, jak przy wczytaniu).
bool kluczFlagi(std::string_view klucz) {
    const auto rowny = [klucz](std::string_view flaga) { return rowneBezWielkosciLiter(klucz, flaga); };
    return std::any_of(kluczeFlag.begin(), kluczeFlag.end(), rowny) || rowny(kluczeWartosci[K_KOREKTA]) ||
           rowny(kluczeWartosci[K_PARAGON]);
}

// Klucz kwoty, którą czytnik czyta: suma, zapłata, netto albo VAT jednej ze stawek.
bool kluczKwoty(std::string_view klucz) {
    const auto jest = [klucz](Klucz k) { return k != K_BRAK && kluczeWartosci[k] == klucz; };
    if (jest(K_NETTO) || jest(K_VAT) || jest(K_BRUTTO) || jest(K_ZAPLACONO)) return true;
    return std::any_of(std::begin(kwotyStawek), std::end(kwotyStawek),
                       [&](const KwotyStawki& s) { return jest(s.kluczNetto) || jest(s.kluczVat); });
}

// Koniec ostatniej linii tekstu: bez LF ani CR (treść poza odstępami) i czy ta linia nie ma '='.
struct KoniecTekstu {
    bool bezKoncaLinii = false;
    bool ostatniaBezRownej = false;
};

KoniecTekstu opiszKoniecTekstu(std::string_view tekst) {
    const std::size_t podzial = tekst.find_last_of("\r\n");
    const std::string_view ostatnia = tekst.substr(podzial == std::string_view::npos ? 0 : podzial + 1);
    return {konczySieBezKoncaLinii(tekst), ostatnia.find('=') == std::string_view::npos};
}

// Koniec części (pliku albo eksportu, za którym doklejono następny), sądzonej jak plik, który kończy się tam, gdzie
// ona.
enum class KoniecCzesci { caly, urwany, doSprawdzenia };

// Urwana jest część, której ostatnia sekcja to sam nagłówek "[Dokument N]" bez klucza albo faktura bez którejś
// z sum (NETTO, VAT, BRUTTO: eksport pisze je w każdej fakturze, więc ich brak sam mówi o urwaniu, bez porównań
// z innymi sekcjami) i bez zapłaty, którą eksport pisze za nimi (faktura z zapłatą nie urwała się przed sumami),
// i część kończąca się linią bez końca w kształcie, którego nie ma żadna cała linia: bez '=' (klucz urwany przed
// wartością), flaga, która jest tylko początkiem "tak" albo "nie", kwota urwana przed groszami albo do znaku
// (liniaUrwana). Inna linia bez końca może być cała (doSprawdzenia): linia opisuje numer faktury (bez niego nagłówek
// sekcji), klucz i wartość. Klucze, których sekcja może nie mieć (zapłata, flagi, oznaczenia), i arytmetyka kwot,
// którą cała sekcja może nie spełnić, nie decydują.
KoniecCzesci ocenKoniecCzesci(std::string_view tekst, KoniecTekstu koniec, LiniaBezKonca& linia) {
    if (koniec.bezKoncaLinii && koniec.ostatniaBezRownej) return KoniecCzesci::urwany;
    const std::size_t ostatnia = ostatniaSekcja(tekst);
    std::string_view sekcja = ostatnia == std::string::npos ? tekst : tekst.substr(ostatnia);
    if (ostatnia != std::string::npos) {
        if (sekcja.find('=') == std::string_view::npos) return KoniecCzesci::urwany;
        if (faktura(sekcja) && !zKoncemFaktury(sekcja)) return KoniecCzesci::urwany;
    }
    if (!koniec.bezKoncaLinii) return KoniecCzesci::caly;
    const std::string_view wiersz = ostatniaLinia(sekcja);
    const std::size_t rowna = wiersz.find('=');
    std::string_view klucz = wiersz.substr(0, rowna);
    klucz.remove_prefix(std::min(klucz.find_first_not_of(" \t"), klucz.size()));
    linia.pole = std::string(klucz);
    linia.wartosc = std::string(wiersz.substr(rowna + 1));
    linia.rodzaj = kluczFlagi(klucz)    ? LiniaBezKonca::Rodzaj::flaga
                   : kluczKwoty(klucz) ? LiniaBezKonca::Rodzaj::kwota
                                       : LiniaBezKonca::Rodzaj::tekst;
    if (ostatnia != std::string::npos) {
        std::string_view w[LICZBA_KLUCZY];
        zestawWartosci().wartosci(sekcja, w);
        linia.dokument = przyciety(std::string(w[K_NUMER]));
        if (linia.dokument.empty())
            linia.dokument = przyciety(std::string(sekcja.substr(0, sekcja.find_first_of("\r\n"))));
    }
    return liniaUrwana(linia) ? KoniecCzesci::urwany : KoniecCzesci::doSprawdzenia;
}

// Nagłówek eksportu: następny eksport doklejony do pliku ("copy /b"). Stoi na końcu linii (za nim odstępy i koniec
// linii), zwykle na linii własnej (przed nim odstępy, zera, Ctrl-Z i BOM UTF-8); doklejony wprost do linii urwanej
// w poprzednim eksporcie ("[Dokum[Nagłówek]", "MPP=TA[Nagłówek]", "NETTO-23=12[Nagłówek]") też zaczyna następny.
// Za '=' albo odstępem jest tekstem wartości ("KONTRAHENT-NAZWA PELNA=[Nagłówek]", "Sklep [Nagłówek]"), nie
// nagłówkiem. Pozycja, od której zaczyna się część: początek linii albo sam nagłówek doklejony do linii; npos: to nie
// nagłówek.
constexpr std::string_view ZNACZNIK_EKSPORTU = "[Nagłówek]";
// Ten sam znacznik zapisany w UTF-8 (plik przed przekodowaniem).
constexpr std::string_view ZNACZNIK_EKSPORTU_UTF8 = "[Nag\xC5\x82\xC3\xB3wek]";

std::size_t poczatekLiniiEksportu(std::string_view tekst, std::size_t p, std::size_t dlugosc) {
    return poczatekEksportuZeZnacznikiem(tekst, p, dlugosc, " \t=");
}

// Części tekstu, po jednej na eksport: każdy nagłówek eksportu na linii własnej za sekcją poprzedniej części zaczyna
// następną. Ostatnia część kończy się z tekstem (koniec z pliku, jeszcze przed odczytem liniami), wcześniejsze na
// nagłówku następnej.
struct Czesc {
    std::string_view tekst;
    KoniecTekstu koniec;
};

std::vector<Czesc> podzielNaEksporty(std::string_view tekst, KoniecTekstu koniecPliku) {
    std::vector<Czesc> czesci;
    std::size_t poczatek = 0;
    for (std::size_t sekcja = nastepnaSekcja(tekst, 0), p = sekcja; sekcja != std::string_view::npos;) {
        p = tekst.find(ZNACZNIK_EKSPORTU, p);
        if (p == std::string_view::npos) break;
        const std::size_t linia = poczatekLiniiEksportu(tekst, p, ZNACZNIK_EKSPORTU.size());
        if (linia == std::string_view::npos) {
            ++p;
            continue;
        }
        const std::string_view czesc = tekst.substr(poczatek, linia - poczatek);
        czesci.push_back({czesc, opiszKoniecTekstu(czesc)});
        poczatek = linia;
        sekcja = nastepnaSekcja(tekst, p);
        p = sekcja;
    }
    czesci.push_back({tekst.substr(poczatek), koniecPliku});
    return czesci;
}

// Początki eksportów w tekście przed przekodowaniem (pierwszy 0): każda linia samego nagłówka eksportu za pierwszą,
// w Windows-1250 albo w UTF-8; do przekodowania każdej części według jej własnych bajtów.
std::vector<std::size_t> poczatkiCzesciDoPrzekodowania(std::string_view tekst) {
    std::vector<std::size_t> poczatki{0};
    for (const std::string_view znacznik : {ZNACZNIK_EKSPORTU, ZNACZNIK_EKSPORTU_UTF8}) {
        for (std::size_t p = tekst.find(znacznik); p != std::string_view::npos; p = tekst.find(znacznik, p + 1)) {
            const std::size_t linia = poczatekLiniiEksportu(tekst, p, znacznik.size());
            if (linia != std::string_view::npos && linia > 0) poczatki.push_back(linia);
        }
    }
    std::sort(poczatki.begin(), poczatki.end());
    return poczatki;
}

// Każda część sądzona jak plik, który kończy się tam, gdzie ona (ocenKoniecCzesci): któraś urwana odrzuca plik;
// linię bez końca, która może być cała (na końcu pliku), dostaje podsumowanie.
bool ktorasCzescUrwana(const std::vector<Czesc>& czesci, std::optional<LiniaBezKonca>* doPodsumowania = nullptr) {
    for (const Czesc& c : czesci) {
        LiniaBezKonca linia;
        switch (ocenKoniecCzesci(c.tekst, c.koniec, linia)) {
            case KoniecCzesci::urwany: return true;
            case KoniecCzesci::doSprawdzenia:
                if (doPodsumowania) *doPodsumowania = std::move(linia);
                break;
            case KoniecCzesci::caly: break;
        }
    }
    return false;
}

// Sekcja z "FAKTURA=tak" (widok tekstu, bez kopii) i jej flagi.
struct Faktura {
    std::string_view sekcja;
    std::uint64_t flagi;
};

// Faktury części po kolei, dopisane do listy: flagi każdej sekcji zebrane jednym przejściem. Sekcja bez
// "FAKTURA=tak" liczy się w podsumowaniu jako pominięta.
void znajdzFaktury(std::string_view tekst, std::vector<Faktura>& faktury, LicznikiWczytania& liczniki) {
    const std::string_view widok(tekst);
    for (std::size_t poczatek = nastepnaSekcja(tekst, 0); poczatek != std::string::npos;) {
        const std::size_t nastepny = nastepnaSekcja(tekst, poczatek + 1);
        const std::string_view sekcja =
            widok.substr(poczatek, nastepny == std::string::npos ? std::string::npos : nastepny - poczatek);
        const std::uint64_t flagi = zestawFlag().flagiBezWielkosciLiter(sekcja, WARTOSC_FLAGI);
        if (flagi & FLAGA_FAKTURY)
            faktury.push_back(Faktura{sekcja, flagi});
        else
            liczniki.policzPominietyDokument(POMINIETE_NIE_FAKTURY);
        poczatek = nastepny;
    }
}

// Dokument z wartości sekcji i jej flag. false: dwie faktury w sekcji (dokument niepełny).
bool wypelnij(std::string_view sekcja, std::uint64_t flagi, Dokument& d, LicznikiWczytania& liczniki) {
    std::string_view w[LICZBA_KLUCZY];
    if (!zestawWartosci().wartosciBezPowtorzen(sekcja, w)) return false;
    d.rodzTrans = "KRJ";

    d.kluczKontrahenta = std::string(w[K_NAZWA]);
    zamienNaWielkieLitery(d.kluczKontrahenta);
    d.nazwaKrotka = usunFormePrawna(d.kluczKontrahenta, KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA);
    usunSpacjeZKoncow(d.nazwaKrotka);
    d.symbolKontrahenta = usunFormePrawna(d.nazwaKrotka, KROK_PIERWSZY_USUWANIA, KROK_OSTATNI);
    usunSpacjeZKoncow(d.symbolKontrahenta);
    d.nazwaPelnaKontrahenta = usunFormePrawna(std::string(w[K_NAZWA]), KROK_PIERWSZY, KROK_OSTATNI_SKRACANIA);
    usunSpacjeZKoncow(d.nazwaPelnaKontrahenta);

    rozdzielUlice(w[K_ULICA], d);
    d.kodPocztowy = std::string(w[K_KOD]);
    d.miastoKontrahenta = std::string(w[K_MIASTO]);
    d.krajKontrahenta = std::string(w[K_KRAJ]);
    d.NIP = std::string(w[K_NIP]);

    d.typDok = "XXX";
    for (const RegulaRodzaju& r : regulyRodzaju) {
        if (w[K_SYMBOL] == r.symbol && spelnia(r.korekta, w[K_KOREKTA]) && spelnia(r.paragon, w[K_PARAGON])) {
            d.typDok = r.typDok;
            break;
        }
    }
    d.fiskalizacja = w[K_PARAGON] == "tak" ? "TAK" : "NIE";

    d.numerDok = std::string(w[K_NUMER]);
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny, liczniki);
    p.data(w[K_DATA], d.dataWystawienia);
    if (!p.data(w[K_DOSTAWA], d.dataSprzedazy)) d.dataSprzedazy = d.dataWystawienia;
    d.dataWplywu = d.dataWystawienia;
    p.data(w[K_TERMIN], d.terminZaplaty);
    d.formaPlatnosci = std::string(w[K_FORMA]);
    if (d.formaPlatnosci.empty()) d.formaPlatnosci = std::string("P");

    for (std::size_t i = 0; i < LICZBA_OZNACZEN; ++i) {
        if (flagi & (std::uint64_t{1} << (i + 1))) {
            d.kodyJPKV7 += ' ';
            d.kodyJPKV7 += oznaczenia[i].kod;
        }
    }
    usunSpacjeZKoncow(d.kodyJPKV7);
    zamienWszystkie(d.kodyJPKV7, "  ", " ");

    const auto kwota = [&p](std::string_view wartosc) { return p.kwota(wartosc); };
    for (const KwotyStawki& k : kwotyStawek) {
        const double netto = kwota(w[k.kluczNetto]);
        const double vat = k.kluczVat != K_BRAK ? kwota(w[k.kluczVat]) : 0.0;
        d.*k.netto = netto;
        d.*k.vat = vat;
        d.*k.brutto = netto + vat;
        d.sumaNetto += netto;
        d.sumaVAT += vat;
        d.sumaBrutto += netto + vat;
    }
    // Stawki się znoszą albo ich brak: sumy i koszyk 23% z kwot całego dokumentu.
    if (kwotaWGroszach(d.sumaNetto) == 0 || kwotaWGroszach(d.sumaBrutto) == 0) {
        d.sumaNetto = d.netto23 = kwota(w[K_NETTO]);
        d.sumaVAT = d.VAT23 = kwota(w[K_VAT]);
        d.sumaBrutto = d.brutto23 = kwota(w[K_BRUTTO]);
    }
    d.zaplaconaKwota = kwota(w[K_ZAPLACONO]);
    d.pozostaloDoZaplaty = d.sumaBrutto - d.zaplaconaKwota;
    p.zglosBledy(d.numerDok);
    return true;
}

constexpr std::string_view ZNACZNIKI_PLIKU[] = {"[Dokument", "KONTRAHENT-NAZWA PELNA", "TYP=", "NETTO="};

// Czytany liniami: każda linia, także ostatnia, kończy się LF. koniecPliku: jak przed dopisaniem LF.
bool przygotujTekst(std::string& tekst, KoniecTekstu koniecPliku) {
    // Plik zapisany ponownie w UTF-8 (Notatnik) czyta się jak ten sam plik w Windows-1250: klucze
    // "FORMA ZAPŁATY" i "ZAPŁACONO" znów pasują; każdy eksport pliku złączonego według własnych bajtów.
    std::vector<std::size_t> czesci = poczatkiCzesciDoPrzekodowania(tekst);
    przekodujCzesciZapisaneWUtf8(tekst, czesci);
    if (!tekst.empty() && tekst.back() != '\n') tekst += '\n';
    const bool saZnaczniki = std::all_of(std::begin(ZNACZNIKI_PLIKU), std::end(ZNACZNIKI_PLIKU),
                                         [&](std::string_view z) { return tekst.find(z) != std::string::npos; });
    if (!saZnaczniki) {
        // Plik tego formatu (z sekcją albo od nagłówka eksportu) urwany, zanim doszedł do któregoś znacznika: przyjęty,
        // żeby przetworzPlik pokazał samo okno pliku niekompletnego (bez okna budowy i okna "Plik nie został
        // wczytany" za nim).
        std::string oczyszczony = tekst;
        oczyscTekst(oczyszczony);
        const std::size_t tresc = oczyszczony.find_first_not_of(" \t\r\n");
        const bool tegoFormatu = nastepnaSekcja(oczyszczony, 0) != std::string::npos ||
                                 (tresc != std::string::npos &&
                                  std::string_view(oczyszczony).substr(tresc).starts_with(ZNACZNIK_EKSPORTU));
        if (tegoFormatu && ktorasCzescUrwana(podzielNaEksporty(oczyszczony, koniecPliku))) {
            tekst = std::move(oczyszczony);
            return true;
        }
    }
    if (!sprawdzZnaczniki(tekst, ZNACZNIKI_PLIKU, STRUKTURA_BEZ_WYKRZYKNIKA, TYTUL_BLAD_482)) return false;
    oczyscTekst(tekst);
    return true;
}

}  // namespace

CzytnikMalaKsiegowoscIni::CzytnikMalaKsiegowoscIni() = default;

CzytnikMalaKsiegowoscIni::~CzytnikMalaKsiegowoscIni() = default;

OtwarciePliku CzytnikMalaKsiegowoscIni::wczytajPlik(Wczytanie& wczytanie) {
    return wczytajPlikCzytnika(wczytanie, filtrOkna({{"ini (*.ini)", "*.ini"}, {"All Files (*.*)", "*.*"}}), "ini",
                               PLIK_NIE_WCZYTANY, tekst, [this](std::string& t) {
                                   // Ctrl-Z na końcu (za nim tylko Ctrl-Z i zera) to znak końca pliku, nie treść.
                                   t.resize(dlugoscBezZnakuKonca(t));
                                   // Koniec ostatniej linii sprawdzany, zanim odczyt liniami dopisze LF.
                                   const KoniecTekstu koniec = opiszKoniecTekstu(t);
                                   bezKoncaLinii = koniec.bezKoncaLinii;
                                   ostatniaBezRownej = koniec.ostatniaBezRownej;
                                   return przygotujTekst(t, koniec);
                               });
}

KoniecWczytania CzytnikMalaKsiegowoscIni::przetworzPlik(Wczytanie& wczytanie) {
    const std::vector<Czesc> czesci = podzielNaEksporty(tekst, {bezKoncaLinii, ostatniaBezRownej});
    std::optional<LiniaBezKonca> liniaBezKonca;
    if (ktorasCzescUrwana(czesci, &liniaBezKonca)) {
        // Ostatnia sekcja pliku albo eksportu, za którym doklejono następny, bez części kluczy: bez kwot, kontrahenta
        // albo oznaczeń.
        return odrzucPlikBlednejBudowy(PLIK_NIEKOMPLETNY, TYTUL_BLAD_482);
    }
    KursorCzekania kursor;
    // Najpierw wszystkie faktury: lista zarezerwowana raz, bez przenoszenia dużych rekordów przy jej wzroście.
    // Sekcja kończy się najpóźniej z eksportem: nagłówek następnego do niej nie należy.
    std::vector<Faktura> faktury;
    for (const Czesc& c : czesci) znajdzFaktury(c.tekst, faktury, wczytanie.liczniki);
    ListaDokumentow& lista = wczytanie.lista;
    zarezerwujDokumenty(lista, faktury.size());
    Dokument rekord;
    for (const Faktura& f : faktury) {
        // Jeden rekord faktura po fakturze. Wyjątek w trakcie odrzuca cały plik w poleceniu wczytania.
        wyczyscRekord(rekord);
        if (!wypelnij(f.sekcja, f.flagi, rekord, wczytanie.liczniki))
            return odrzucPlikBlednejBudowy(STRUKTURA_BEZ_WYKRZYKNIKA, TYTUL_BLAD_482);
        lista.dodaj(rekord);
    }
    wczytanie.liczniki.zanotujZlaczoneEksporty(czesci.size());
    if (liniaBezKonca) zanotujLinieBezKonca(wczytanie.liczniki, *liniaBezKonca);
    return zakonczWczytanie(wczytanie);
}

Dokument CzytnikMalaKsiegowoscIni::odczytajDokument(std::string_view sekcja, LicznikiWczytania& liczniki) {
    Dokument d = utworzDokument();
    wypelnijDokument(sekcja, d, liczniki);
    return d;
}

void CzytnikMalaKsiegowoscIni::wypelnijDokument(std::string_view sekcja, Dokument& d, LicznikiWczytania& liczniki) {
    wypelnij(sekcja, zestawFlag().flagiBezWielkosciLiter(sekcja, WARTOSC_FLAGI), d, liczniki);
}
