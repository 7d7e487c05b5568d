#include "writers/symfoniafk/kontrahent_symfoniafk.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "data/wiersz_kontrahenta.h"
#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

constexpr unsigned NAJMNIEJSZE_ID = 100000;
// Numer pola wiersza bloku, którego wartość nie jest polem wiersza kontrahenta (id, info, kod kraju, VIES,
// osfiz). Pole 0 wiersza kontrahenta nie trafia do bloku, więc numer się nie myli; mniejszy od numeru symbolu,
// bo wiersze z polami za symbolem rozpoznaje się porównaniem numeru z POLE_SYMBOLU.
constexpr unsigned BEZ_POLA = 0;
static_assert(BEZ_POLA < POLE_SYMBOLU);

}  // namespace

std::string wyliczIdKontrahenta(const std::string& tekst) {
    if (tekst.empty()) return "123456789";
    // Bajty ze znakiem (litery z ogonkami ujemne), suma w 32 bitach bez znaku, z zawinięciem.
    unsigned a = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i)
        a += 3u * static_cast<unsigned>(i + 1) * static_cast<unsigned>(static_cast<signed char>(tekst[i]));
    while (a < NAJMNIEJSZE_ID) a = 8 * a + 7;
    return liczbaBezZnakuNaTekst(a);
}

std::string idKontrahenta(const std::string& NIP, const std::string& nazwaPelna) {
    std::string cyfry = zostawTylkoCyfry(NIP);
    return cyfry.empty() ? wyliczIdKontrahenta(nazwaPelna) : cyfry;
}

void dopiszWartoscWPliku(std::string& cel, std::string_view tekst) {
    if (!szukanie::maSterujacyLub<'{', '}', '\x7F'>(tekst.data(), tekst.size())) {
        cel.append(tekst);
        return;
    }
    const std::size_t poczatek = cel.size();
    cel.append(tekst);
    // Znaki do zamiany są rzadkie: jedno przejście z rozgałęzieniem, które prawie zawsze przechodzi.
    for (auto z = cel.begin() + static_cast<std::ptrdiff_t>(poczatek); z != cel.end(); ++z) {
        if (*z == '{')
            *z = '(';
        else if (*z == '}')
            *z = ')';
        else
            *z = znakWartosci(*z);
    }
}

void dopiszWartoscWPliku(GotowyTekst& cel, std::string_view tekst) {
    if (!szukanie::maZnak<'{', '}'>(tekst.data(), tekst.size())) {
        cel << tekst;
        return;
    }
    std::string zamieniony;
    dopiszWartoscWPliku(zamieniony, tekst);
    cel << zamieniony;
}

StrumienWyjsciowy& zapiszWartoscZKlamrami(StrumienWyjsciowy& plik, std::string_view tekst) {
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '{' && tekst[i] != '}') continue;
        plik << tekst.substr(poczatek, i - poczatek) << (tekst[i] == '{' ? '(' : ')');
        poczatek = i + 1;
    }
    return plik << tekst.substr(poczatek);
}

namespace {

// Wartości bloku kontrahenta z wiersza (elementu zbioru albo wiersza mapy: pola pod tymi samymi numerami).
struct BlokKontrahenta {
    using Pola = std::array<std::string_view, POLE_NIP + 1>;

    explicit BlokKontrahenta(std::string_view kontrahent)
        : pola(podziel(kontrahent)),
          NIP(pole(POLE_NIP)),
          kraj(pole(POLE_KRAJU)),
          id(idKontrahenta(NIP, std::string(pole(POLE_NAZWY_PELNEJ)))),
          // Kod kraju: dwuznakowy wprost, dłuższa nazwa przez tabelę krajów, pusty lub jednoznakowy to Polska.
          kodKraju(kraj.size() == 2 ? kraj : kraj.size() > 2 ? nazwaKrajuNaKod(kraj) : "PL"),
          VIES(kraj.size() >= 2 && czyKrajUE(kraj) ? kodKraju + zostawTylkoCyfry(NIP) : "0") {}

    // Pola do NIP-u jednym przejściem wiersza.
    static Pola podziel(std::string_view kontrahent) {
        Pola wynik;
        widokiPol(kontrahent, ';', wynik);
        return wynik;
    }
    std::string_view pole(unsigned n) const { return pola[n]; }

    // Wiersze bloku przed krajem; ich wartości (z kodem kraju, który powtarza "symbol =") są danymi kontrahenta
    // w ostrzeżeniu o wspólnych id. Klucz to stały tekst z wcięciem (tabulator idzie do pliku), wartość
    // z wiersza kontrahenta; numer pola mówi, z którego pola wiersza wartość pochodzi.
    struct Wiersz {
        Literal klucz;
        std::string_view wartosc;
        unsigned numerPola = BEZ_POLA;
    };
    std::array<Wiersz, 13> wiersze() const {
        return {{
            {"\tid =", id},
            {"\tinfo =", "N"},
            {"\tkod =", pole(POLE_SYMBOLU), POLE_SYMBOLU},
            {"\tnazwa =", pole(POLE_NAZWY_PELNEJ), POLE_NAZWY_PELNEJ},
            {"\tmiejscowosc =", pole(POLE_MIASTA), POLE_MIASTA},
            {"\tulica =", pole(POLE_ULICY), POLE_ULICY},
            {"\tdom =", pole(POLE_BUDYNKU), POLE_BUDYNKU},
            {"\tlokal =", pole(POLE_LOKALU), POLE_LOKALU},
            {"\tkodPocztowy =", pole(POLE_KODU), POLE_KODU},
            {"\tnip =", NIP, POLE_NIP},
            {"\tkrajKod =", kodKraju},
            {"\tVIES =", VIES},
            {"\tosfiz =", "0"},
        }};
    }

    const Pola pola;
    const std::string NIP, kraj, id, kodKraju, VIES;
};

}  // namespace

void zapiszKontrahentaSYMFONIAFK(StrumienWyjsciowy& plik, const std::string& kontrahent) {
    const BlokKontrahenta blok(kontrahent);
    plik << "Kontrahent{" << koniecWiersza;
    for (const auto& w : blok.wiersze()) zapiszWartosc(plik << w.klucz, w.wartosc) << koniecWiersza;
    plik << "\tkraj{" << koniecWiersza;
    zapiszWartosc(plik << "\t\tsymbol =", blok.kodKraju) << koniecWiersza;
    plik << "\t}" << koniecWiersza;
    plik << "}" << koniecWiersza;
}

void dodajKontrahentaSYMFONIAFK(KluczeKontrahentow& klucze, std::string_view wiersz, std::string_view symbol) {
    // Nazwy krótkiej i numeru blok nie ma: nie różnią kontrahentów. NIP, także jako kod z NIP-u, porównywany
    // cyframi, jak id: ten sam NIP zapisany z myślnikami i bez nich to ten sam kontrahent.
    const BlokKontrahenta blok(wiersz);
    const std::string cyfryNIP = zostawTylkoCyfry(blok.NIP);
    const bool symbolToNIP = blok.pole(POLE_SYMBOLU) == blok.NIP;
    // Numer poza wierszem daje jego ostatnie pole (widokiPol): w wierszu kończącym się na symbolu (albo przed
    // nim) wszystkie dalsze pola to pole symbolu, także NIP. Liczenie separatorów staje za symbolem.
    unsigned separatory = 0;
    for (std::size_t i = 0; i < wiersz.size() && separatory <= POLE_SYMBOLU; ++i) separatory += wiersz[i] == ';';
    const bool dalszePolaToSymbol = separatory <= POLE_SYMBOLU;
    std::string dane;
    for (const auto& w : blok.wiersze()) {
        const bool zPolaSymbolu = w.numerPola == POLE_SYMBOLU || (w.numerPola > POLE_SYMBOLU && dalszePolaToSymbol);
        const bool zNIP = w.numerPola == POLE_NIP || (zPolaSymbolu && symbolToNIP);
        dopiszWartoscWPliku(dane, zNIP ? std::string_view(cyfryNIP) : w.wartosc);
        dane += '\n';
    }
    klucze.dodaj(blok.id, std::move(dane), symbol, blok.pole(POLE_NAZWY_PELNEJ));
}
