#include "readers/mala_ksiegowosc/czytnik_mala_ksiegowosc_ini.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <cstdint>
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
#include "readers/wspolne/nazwa_wyjsciowa.h"
#include "readers/wspolne/plik_wejsciowy.h"
#include "readers/wspolne/pola_dokumentu.h"
#include "readers/wspolne/przekodowanie_utf8.h"
#include "readers/wspolne/wartosc_klucza.h"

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
// apostrof i „ ”; '&' staje się odstępem. Odcinki bez tych znaków i bez CR przepisywane naraz.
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
                // CR przed LF znika, LF zostaje: linie się nie sklejają.
                if (dane[i + 1] != '\n') dane[pisz++] = znak;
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

// Klucze linii tekstu po kolei (tekst przed '=', bez odstępów i tabulatorów na początku linii) z wartością
// i pozycją końca linii; linie bez '=' pominięte.
template <class Obsluga>
void dlaKluczyLinii(std::string_view tekst, Obsluga obsluz) {
    for (std::size_t poczatek = 0; poczatek < tekst.size();) {
        const std::size_t lf = tekst.find('\n', poczatek);
        const std::size_t koniec = lf == std::string_view::npos ? tekst.size() : lf;
        const std::string_view linia = tekst.substr(poczatek, koniec - poczatek);
        const std::size_t rowna = linia.find('=');
        if (rowna != std::string_view::npos) {
            std::string_view klucz = linia.substr(0, rowna);
            klucz.remove_prefix(std::min(klucz.find_first_not_of(" \t"), klucz.size()));
            obsluz(klucz, linia.substr(rowna + 1), koniec);
        }
        poczatek = koniec + 1;
    }
}

// Klucze linii tekstu, posortowane, bez powtórzeń.
std::vector<std::string_view> kluczeLinii(std::string_view tekst) {
    std::vector<std::string_view> klucze;
    dlaKluczyLinii(tekst, [&](std::string_view klucz, std::string_view, std::size_t) { klucze.push_back(klucz); });
    std::sort(klucze.begin(), klucze.end());
    klucze.erase(std::unique(klucze.begin(), klucze.end()), klucze.end());
    return klucze;
}

// Koniec sekcji, który zabiera urwanie: sumy, klucze za nimi i kwoty stawek. Rodzaj sekcji z jej własnych kluczy:
// faktura sprzedaży (symbol dokumentu "FA"), zakupu ("PZ"), inna sekcja; faktura bez symbolu (urwanie mogło go
// zabrać) ma rodzaj nieznany.
constexpr std::string_view KLUCZE_SUM[] = {"NETTO", "VAT", "BRUTTO"};
constexpr Klucz KLUCZE_WARTOSCI_SUM[] = {K_NETTO, K_VAT, K_BRUTTO};
constexpr std::size_t LICZBA_SUM = std::size(KLUCZE_SUM);
enum class RodzajKonca { sprzedaz, zakup, inny, nieznany };

struct KoniecSekcji {
    RodzajKonca rodzaj = RodzajKonca::inny;  // według symbolu, jakby sekcja była fakturą; bez symbolu: nieznany
    std::array<bool, LICZBA_SUM> sumy{};
    std::size_t zaSumami = std::string_view::npos;  // początek linii za ostatnią sumą; npos: bez sum

    bool wszystkieSumy() const { return sumy[0] && sumy[1] && sumy[2]; }
};

// wartoscUrwana: ostatnia linia sekcji nie ma końca (plik urywa się w niej), jej wartość nie mówi o rodzaju.
KoniecSekcji opiszKoniec(std::string_view sekcja, bool wartoscUrwana) {
    KoniecSekcji opis;
    std::string_view symbol;
    bool jestSymbol = false;
    dlaKluczyLinii(sekcja, [&](std::string_view klucz, std::string_view wartosc, std::size_t koniec) {
        if (klucz == kluczeWartosci[K_SYMBOL] && !jestSymbol && (koniec < sekcja.size() || !wartoscUrwana)) {
            symbol = wartosc;
            jestSymbol = true;
        }
        for (std::size_t k = 0; k < LICZBA_SUM; ++k) {
            if (klucz != KLUCZE_SUM[k]) continue;
            opis.sumy[k] = true;
            opis.zaSumami = std::min(koniec + 1, sekcja.size());
        }
    });
    if (!jestSymbol)
        opis.rodzaj = RodzajKonca::nieznany;
    else
        opis.rodzaj = symbol == "FA" ? RodzajKonca::sprzedaz : symbol == "PZ" ? RodzajKonca::zakup : RodzajKonca::inny;
    return opis;
}

// Klucze za sumami sekcji (posortowane); bez sum: żadne.
std::vector<std::string_view> kluczeZaSumami(std::string_view sekcja, const KoniecSekcji& opis) {
    return opis.zaSumami == std::string_view::npos ? std::vector<std::string_view>()
                                                   : kluczeLinii(sekcja.substr(opis.zaSumami));
}

// Klucz kwoty stawki, którą czytnik czyta (netto albo VAT jednej ze stawek).
bool kluczStawki(std::string_view klucz) {
    return std::any_of(std::begin(kwotyStawek), std::end(kwotyStawek), [&](const KwotyStawki& s) {
        return klucz == kluczeWartosci[s.kluczNetto] || (s.kluczVat != K_BRAK && klucz == kluczeWartosci[s.kluczVat]);
    });
}

// Każda stawka sekcji (klucz zaczynający się od NETTO, VAT albo BRUTTO poza sumami) jest stawką, którą czytnik
// czyta: tylko wtedy stawki mają dać sumy.
bool stawkiZnane(const std::vector<std::string_view>& klucze) {
    for (std::string_view klucz : klucze) {
        if (!klucz.starts_with("NETTO") && !klucz.starts_with("VAT") && !klucz.starts_with("BRUTTO")) continue;
        if (std::find(std::begin(KLUCZE_SUM), std::end(KLUCZE_SUM), klucz) != std::end(KLUCZE_SUM)) continue;
        if (!kluczStawki(klucz)) return false;
    }
    return true;
}

// Stawki faktury dają jej sumy (NETTO, VAT, BRUTTO) z dokładnością zaokrągleń stawek. Zgodne są też: stawki, które
// się znoszą albo których brak (czytnik bierze wtedy sumy), i kwoty nie do odczytania (nazwie je okno).
bool stawkiDajaSumy(std::string_view sekcja) {
    std::string_view w[LICZBA_KLUCZY];
    zestawWartosci().wartosci(sekcja, w);
    double sumy[LICZBA_SUM] = {};
    std::size_t stawek = 0;
    for (const KwotyStawki& k : kwotyStawek) {
        double netto = 0.0, vat = 0.0;
        if (!odczytajKwote(w[k.kluczNetto], netto)) return true;
        const bool jestVat = k.kluczVat != K_BRAK;
        if (jestVat && !odczytajKwote(w[k.kluczVat], vat)) return true;
        stawek += !w[k.kluczNetto].empty() || (jestVat && !w[k.kluczVat].empty());
        sumy[0] += netto;
        sumy[1] += vat;
        sumy[2] += netto + vat;
    }
    if (kwotaWGroszach(sumy[0]) == 0 || kwotaWGroszach(sumy[2]) == 0) return true;
    const double roznica = roznicaZaokraglenWierszy(stawek);
    for (std::size_t k = 0; k < LICZBA_SUM; ++k) {
        double suma;
        if (odczytajKwote(w[KLUCZE_WARTOSCI_SUM[k]], suma) && std::abs(suma - sumy[k]) > roznica) return false;
    }
    return true;
}

// Plik kończy się bez końca linii w kwocie faktury (suma, zapłata, kwota stawki), której cała linia taka nie jest: kwota nie do odczytania ("-")
// albo z separatorem dziesiętnym na końcu ("496," z "496,53"), a w sumie także sumy, w których brutto nie jest
// netto + VAT ("BRUTTO=278,4" przy 251,20 i 27,23). Pusta kwota to 0, jak w całym pliku.
bool ostatniaKwotaUrwana(std::string_view sekcja, bool bezKoncaLinii) {
    if (!bezKoncaLinii) return false;
    const std::string_view linia = ostatniaLinia(sekcja);
    const std::size_t rowna = linia.find('=');
    if (rowna == std::string_view::npos) return false;
    std::string_view klucz = linia.substr(0, rowna);
    klucz.remove_prefix(std::min(klucz.find_first_not_of(" \t"), klucz.size()));
    const auto jestKluczem = [&](Klucz k) { return kluczeWartosci[k] == klucz; };
    const bool suma = std::any_of(std::begin(KLUCZE_WARTOSCI_SUM), std::end(KLUCZE_WARTOSCI_SUM), jestKluczem);
    if (!suma && !jestKluczem(K_ZAPLACONO) && !kluczStawki(klucz)) return false;
    const std::string_view wartosc = linia.substr(rowna + 1);
    double odczytana = 0.0;
    if (!odczytajKwote(wartosc, odczytana) || wartosc.ends_with(',') || wartosc.ends_with('.')) return true;
    if (!suma) return false;
    std::string_view w[LICZBA_KLUCZY];
    zestawWartosci().wartosci(sekcja, w);
    double sumy[LICZBA_SUM] = {};
    for (std::size_t k = 0; k < LICZBA_SUM; ++k)
        if (w[KLUCZE_WARTOSCI_SUM[k]].empty() || !odczytajKwote(w[KLUCZE_WARTOSCI_SUM[k]], sumy[k])) return false;
    return kwotaWGroszach(sumy[0] + sumy[1]) != kwotaWGroszach(sumy[2]);
}

// Rodzaj sekcji według klucza "FAKTURA" (klucz i wartość bez względu na wielkość liter, jak przy wczytaniu):
// faktura ("tak"), sekcja, która mówi, że fakturą nie jest (inna wartość), i sekcja bez tego klucza.
enum class RodzajSekcji { faktura, nieFaktura, bezKluczaFaktury };

const ZestawKluczy& zestawKluczaFaktury() {
    static const ZestawKluczy zestaw(std::span<const std::string_view>(kluczeFlag).first(1));
    return zestaw;
}

RodzajSekcji rodzajSekcji(std::string_view sekcja) {
    if (faktura(sekcja)) return RodzajSekcji::faktura;
    return zestawKluczaFaktury().flagiBezWielkosciLiter(sekcja, "") != 0 ? RodzajSekcji::nieFaktura
                                                                         : RodzajSekcji::bezKluczaFaktury;
}

// Plik kończy się bez końca linii w linii jednej z flag, której wartość to początek "tak" ("FAKTURA=ta",
// "MPP=T", "GTU-05=") albo, gdy zgubione linie za nią się liczą, początek "nie" ("GTU-05=ni"): cała linia flagi
// ma "tak" albo "nie", więc wartość urwała się przed końcem, a flaga mogła być ustawiona. Klucz jak przy
// wczytaniu: przed '=', bez względu na wielkość liter.
bool flagaUrwana(std::string_view sekcja, bool bezKoncaLinii, std::span<const std::string_view> klucze,
                 bool poczatekNie) {
    if (!bezKoncaLinii) return false;
    const std::string_view linia = ostatniaLinia(sekcja);
    const std::size_t rowna = linia.find('=');
    if (rowna == std::string_view::npos) return false;
    const std::string_view wartosc = linia.substr(rowna + 1);
    const auto poczatekWartosci = [&wartosc](std::string_view cala) {
        return wartosc.size() < cala.size() && rowneBezWielkosciLiter(wartosc, cala.substr(0, wartosc.size()));
    };
    if (!poczatekWartosci(WARTOSC_FLAGI) && !(poczatekNie && poczatekWartosci("nie"))) return false;
    return std::any_of(klucze.begin(), klucze.end(), [&](std::string_view klucz) {
        return rowna >= klucz.size() && rowneBezWielkosciLiter(linia.substr(rowna - klucz.size(), klucz.size()), klucz);
    });
}

// Każda sekcja przed ostatnią (co najmniej jedna) ma klucz "FAKTURA".
bool kazdaInnaSekcjaMaKluczFaktury(std::string_view tekst, std::size_t ostatnia) {
    const std::string_view widok(tekst);
    std::size_t innych = 0;
    for (std::size_t p = nastepnaSekcja(tekst, 0); p != ostatnia; ++innych) {
        const std::size_t nastepny = nastepnaSekcja(tekst, p + 1);
        if (rodzajSekcji(widok.substr(p, nastepny - p)) == RodzajSekcji::bezKluczaFaktury) return false;
        p = nastepny;
    }
    return innych > 0;
}

// Sekcja przed ostatnią należy do grupy, z którą ją porównać: tego samego rodzaju (sekcja, która nie jest fakturą,
// jest inna), a przy rodzaju nieznanym każda.
bool wGrupie(std::string_view sekcja, const KoniecSekcji& opis, RodzajKonca rodzaj) {
    if (rodzaj == RodzajKonca::nieznany) return true;
    if (!faktura(sekcja)) return rodzaj == RodzajKonca::inny;
    return opis.rodzaj == rodzaj;
}

// Co mają wszystkie sekcje grupy przed ostatnią: ich liczba, sumy, które ma każda, i klucze, które w każdej stoją
// za sumami (żadne, gdy któraś nie ma sum).
struct Grupa {
    std::size_t liczba = 0;
    std::array<bool, LICZBA_SUM> kazdaMaSume{true, true, true};
    std::vector<std::string_view> kluczeZaSumami;
};

Grupa zbierzGrupe(std::string_view tekst, std::size_t ostatnia, RodzajKonca rodzaj) {
    const std::string_view widok(tekst);
    Grupa grupa;
    std::vector<std::string_view> klucze, wspolne;
    for (std::size_t p = nastepnaSekcja(tekst, 0); p != ostatnia;) {
        const std::size_t nastepny = nastepnaSekcja(tekst, p + 1);
        const std::string_view sekcja = widok.substr(p, nastepny - p);
        p = nastepny;
        const KoniecSekcji opis = opiszKoniec(sekcja, false);
        if (!wGrupie(sekcja, opis, rodzaj)) continue;
        for (std::size_t k = 0; k < LICZBA_SUM; ++k) grupa.kazdaMaSume[k] = grupa.kazdaMaSume[k] && opis.sumy[k];
        if (grupa.liczba++ == 0) {
            grupa.kluczeZaSumami = kluczeZaSumami(sekcja, opis);
        } else if (!grupa.kluczeZaSumami.empty()) {
            klucze = kluczeZaSumami(sekcja, opis);
            wspolne.clear();
            std::set_intersection(grupa.kluczeZaSumami.begin(), grupa.kluczeZaSumami.end(), klucze.begin(),
                                  klucze.end(), std::back_inserter(wspolne));
            grupa.kluczeZaSumami.swap(wspolne);
        }
    }
    return grupa;
}

// Ostatnia sekcja (faktura albo sekcja bez klucza "FAKTURA") straciła koniec, który zabiera urwanie:
// - sumy (NETTO, VAT, BRUTTO), których nie ma, a ma je każda inna sekcja jej rodzaju (faktura pierwsza swojego
//   rodzaju albo bez symbolu: każda inna sekcja pliku), razem z kluczami, które w nich stoją za sumami;
// - faktura w pliku bez końca ostatniej linii, której stawki (wszystkie znane czytnikowi) nie dają sum: ostatnia
//   kwota urwana o cyfry.
// Klucze, których sekcja może nie mieć (flagi, oznaczenia, zapłata), nie decydują, także gdy w innych sekcjach
// stoją za sumami: sekcja ze wszystkimi sumami urwana za nimi na końcu linii nie różni się od pełnej sekcji bez
// tych kluczy i wczytuje się.
bool koniecSekcjiUrwany(std::string_view tekst, std::size_t ostatnia, bool bezKoncaLinii, bool jestFaktura) {
    const std::string_view sekcja = std::string_view(tekst).substr(ostatnia);
    KoniecSekcji opis = opiszKoniec(sekcja, bezKoncaLinii);
    // Sekcja bez klucza "FAKTURA" bez symbolu nie mówi, że jest fakturą.
    if (!jestFaktura && opis.rodzaj == RodzajKonca::nieznany) opis.rodzaj = RodzajKonca::inny;
    const std::vector<std::string_view> klucze = kluczeLinii(sekcja);
    if (jestFaktura && bezKoncaLinii && stawkiZnane(klucze) && !stawkiDajaSumy(sekcja)) return true;
    // Ze wszystkimi sumami nie ma czego porównywać z innymi sekcjami.
    if (opis.wszystkieSumy()) return false;
    const Grupa grupa = zbierzGrupe(tekst, ostatnia, opis.rodzaj);
    // Sumy faktury pierwszej swojego rodzaju porównane z wszystkimi innymi sekcjami.
    const bool pierwszaRodzaju = jestFaktura && grupa.liczba == 0 && opis.rodzaj != RodzajKonca::nieznany;
    const Grupa grupaSum = pierwszaRodzaju ? zbierzGrupe(tekst, ostatnia, RodzajKonca::nieznany) : Grupa();
    const Grupa& zSumami = pierwszaRodzaju ? grupaSum : grupa;
    // Urwanie przed sumami zabiera też klucze, które w innych sekcjach stoją za nimi: sekcja z którymś z nich nie
    // ma sum od początku (np. korekta ze stawkami i zapłatą).
    const bool bezKluczyZaSumami =
        std::none_of(zSumami.kluczeZaSumami.begin(), zSumami.kluczeZaSumami.end(), [&](std::string_view klucz) {
            return std::binary_search(klucze.begin(), klucze.end(), klucz);
        });
    for (std::size_t k = 0; k < LICZBA_SUM; ++k)
        if (!opis.sumy[k] && zSumami.liczba > 0 && zSumami.kazdaMaSume[k] && bezKluczyZaSumami) return true;
    return false;
}

// Ostatnia sekcja urwana. Reguły po kolei:
// - plik kończy się linią bez końca i bez '=' (klucz urwany przed wartością);
// - ostatnia sekcja to sam nagłówek "[Dokument N]" bez żadnego klucza;
// - ostatnia sekcja to faktura: plik kończy się bez końca linii w jej fladze albo oznaczeniu z początkiem "tak"
//   albo "nie" albo w kwocie, jakiej nie ma cała linia (wartość urwana), albo reguły koniecSekcjiUrwany;
// - ostatnia sekcja mówi, że nie jest fakturą: nic z niej się nie wczytuje, więc urwanie niczego nie gubi; chyba
//   że plik kończy się bez końca linii w jej fladze faktury z początkiem "tak" (wartość urwana);
// - ostatnia sekcja nie ma klucza "FAKTURA", który ma każda inna sekcja: urwanie mogło zabrać jego linię, jeśli
//   zabrało koniec sekcji (reguły koniecSekcjiUrwany); gdy klucza nie ma też inna sekcja, jego brak niczego nie
//   mówi, a z sekcji nic się nie wczytuje.
// Urwanie na końcu linii za sumami sekcji (bez zapłaty, oznaczeń) albo w kwocie zapłaty zostaje niewykryte: pełna
// sekcja może nie mieć tych kluczy, a kwota zapłaty nie ma sumy, z którą ją sprawdzić.
bool ostatniaSekcjaUrwana(std::string_view tekst, bool bezKoncaLinii, bool ostatniaBezRownej) {
    if (bezKoncaLinii && ostatniaBezRownej) return true;
    const std::size_t ostatnia = ostatniaSekcja(tekst);
    if (ostatnia == std::string::npos) return false;
    const std::string_view sekcja = std::string_view(tekst).substr(ostatnia);
    if (sekcja.find('=') == std::string_view::npos) return true;
    switch (rodzajSekcji(sekcja)) {
        case RodzajSekcji::faktura:
            return flagaUrwana(sekcja, bezKoncaLinii, kluczeFlag, true) || ostatniaKwotaUrwana(sekcja, bezKoncaLinii) ||
                   koniecSekcjiUrwany(tekst, ostatnia, bezKoncaLinii, true);
        case RodzajSekcji::nieFaktura:
            // Z sekcji nic się nie wczytuje: urwane "nie" niczego nie gubi.
            return flagaUrwana(sekcja, bezKoncaLinii, std::span<const std::string_view>(kluczeFlag).first(1), false);
        case RodzajSekcji::bezKluczaFaktury:
            return kazdaInnaSekcjaMaKluczFaktury(tekst, ostatnia) &&
                   koniecSekcjiUrwany(tekst, ostatnia, bezKoncaLinii, false);
    }
    return false;
}

// Koniec ostatniej linii tekstu: bez LF ani CR (nie same odstępy; Ctrl-Z, 0x1A, na końcu to znak końca pliku
// DOS, nie treść) i czy ta linia nie ma '='.
struct KoniecTekstu {
    bool bezKoncaLinii = false;
    bool ostatniaBezRownej = false;
};

KoniecTekstu opiszKoniecTekstu(std::string_view tekst) {
    const std::size_t podzial = tekst.find_last_of("\r\n");
    const std::string_view ostatnia = tekst.substr(podzial == std::string_view::npos ? 0 : podzial + 1);
    return {ostatnia.find_first_not_of(std::string_view(" \t\0\x1A", 4)) != std::string_view::npos,
            ostatnia.find('=') == std::string_view::npos};
}

// Nagłówek eksportu. Następny eksport doklejony do pliku ("copy /b") zaczyna się nim na końcu linii: na jej
// początku albo za linią urwaną w poprzednim eksporcie ("NETTO-23=12[Nagłówek]").
constexpr std::string_view ZNACZNIK_EKSPORTU = "[Nagłówek]";

// Części tekstu, po jednej na eksport: każdy nagłówek eksportu za sekcją poprzedniej części zaczyna następną.
// Ostatnia część kończy się z tekstem (koniec z pliku, jeszcze przed odczytem liniami), wcześniejsze na nagłówku
// następnej.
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
        const std::size_t za = tekst.find_first_not_of(" \t", p + ZNACZNIK_EKSPORTU.size());
        if (za == std::string_view::npos || tekst[za] == '\n' || tekst[za] == '\r') {
            const std::string_view czesc = tekst.substr(poczatek, p - poczatek);
            czesci.push_back({czesc, opiszKoniecTekstu(czesc)});
            poczatek = p;
            sekcja = nastepnaSekcja(tekst, p);
            p = sekcja;
        } else {
            ++p;
        }
    }
    czesci.push_back({tekst.substr(poczatek), koniecPliku});
    return czesci;
}

// Któraś część urwana: każda sądzona jak plik, który kończy się tam, gdzie ona (ostatniaSekcjaUrwana).
bool ktorasCzescUrwana(const std::vector<Czesc>& czesci) {
    return std::any_of(czesci.begin(), czesci.end(), [](const Czesc& c) {
        return ostatniaSekcjaUrwana(c.tekst, c.koniec.bezKoncaLinii, c.koniec.ostatniaBezRownej);
    });
}

// Sekcja z "FAKTURA=tak" (widok tekstu, bez kopii) i jej flagi.
struct Faktura {
    std::string_view sekcja;
    std::uint64_t flagi;
};

// Faktury części po kolei, dopisane do listy: flagi każdej sekcji zebrane jednym przejściem. Sekcja bez
// "FAKTURA=tak" liczy się w podsumowaniu jako pominięta.
void znajdzFaktury(std::string_view tekst, std::vector<Faktura>& faktury) {
    const std::string_view widok(tekst);
    for (std::size_t poczatek = nastepnaSekcja(tekst, 0); poczatek != std::string::npos;) {
        const std::size_t nastepny = nastepnaSekcja(tekst, poczatek + 1);
        const std::string_view sekcja =
            widok.substr(poczatek, nastepny == std::string::npos ? std::string::npos : nastepny - poczatek);
        const std::uint64_t flagi = zestawFlag().flagiBezWielkosciLiter(sekcja, WARTOSC_FLAGI);
        if (flagi & FLAGA_FAKTURY)
            faktury.push_back(Faktura{sekcja, flagi});
        else
            policzPominietyDokument(POMINIETE_NIE_FAKTURY);
        poczatek = nastepny;
    }
}

// Dokument z wartości sekcji i jej flag. false: dwie faktury w sekcji (dokument niepełny).
bool wypelnij(std::string_view sekcja, std::uint64_t flagi, Dokument& d) {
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
    PolaDokumentu p(UkosnikDniaPierwszego::niejednoznaczny);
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
    // "FORMA ZAPŁATY" i "ZAPŁACONO" znów pasują.
    przekodujPlikZapisanyWUtf8(tekst);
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

KoniecWczytania CzytnikMalaKsiegowoscIni::wczytajPlik(Wczytanie& wczytanie) {
    return wczytajPlikCzytnika(wczytanie, filtrOkna({{"ini (*.ini)", "*.ini"}, {"All Files (*.*)", "*.*"}}), "ini",
                               PLIK_NIE_WCZYTANY, status, tekst, [this](std::string& t) {
                                   // Koniec ostatniej linii sprawdzany, zanim odczyt liniami dopisze LF.
                                   const KoniecTekstu koniec = opiszKoniecTekstu(t);
                                   bezKoncaLinii = koniec.bezKoncaLinii;
                                   ostatniaBezRownej = koniec.ostatniaBezRownej;
                                   return przygotujTekst(t, koniec);
                               });
}

KoniecWczytania CzytnikMalaKsiegowoscIni::przetworzPlik(Wczytanie& wczytanie) {
    const std::vector<Czesc> czesci = podzielNaEksporty(tekst, {bezKoncaLinii, ostatniaBezRownej});
    if (ktorasCzescUrwana(czesci)) {
        // Ostatnia sekcja pliku albo eksportu, za którym doklejono następny, bez części kluczy: bez kwot, kontrahenta
        // albo oznaczeń.
        return odrzucPlikNiekompletny(wczytanie.lista, TYTUL_BLAD_482);
    }
    KursorCzekania kursor;
    // Najpierw wszystkie faktury: lista zarezerwowana raz, bez przenoszenia dużych rekordów przy jej wzroście.
    // Sekcja kończy się najpóźniej z eksportem: nagłówek następnego do niej nie należy.
    std::vector<Faktura> faktury;
    for (const Czesc& c : czesci) znajdzFaktury(c.tekst, faktury);
    ListaDokumentow& lista = wczytanie.lista;
    zarezerwujDokumenty(lista, faktury.size());
    Dokument rekord;
    for (const Faktura& f : faktury) {
        // Jeden rekord faktura po fakturze. Wyjątek w trakcie odrzuca cały plik w poleceniu wczytania.
        wyczyscRekord(rekord);
        if (!wypelnij(f.sekcja, f.flagi, rekord))
            return odrzucPlikBlednejBudowy(lista, STRUKTURA_BEZ_WYKRZYKNIKA, TYTUL_BLAD_482);
        lista.dodaj(rekord);
    }
    zanotujZlaczoneEksporty(czesci.size());
    return zakonczWczytanie(wczytanie);
}

Dokument CzytnikMalaKsiegowoscIni::odczytajDokument(std::string_view sekcja) {
    Dokument d = utworzDokument();
    wypelnijDokument(sekcja, d);
    return d;
}

void CzytnikMalaKsiegowoscIni::wypelnijDokument(std::string_view sekcja, Dokument& d) {
    wypelnij(sekcja, zestawFlag().flagiBezWielkosciLiter(sekcja, WARTOSC_FLAGI), d);
}
