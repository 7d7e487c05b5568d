#include "writers/symfoniafk/kontrahent_symfoniafk.h"

#include <utility>

#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/klucze_kontrahentow.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

namespace {

constexpr unsigned POLE_SYMBOLU = 2, POLE_NAZWY = 4, POLE_ULICY = 5, POLE_DOMU = 6, POLE_LOKALU = 7,
                   POLE_KODU = 8, POLE_MIASTA = 9, POLE_KRAJU = 10, POLE_NIP = 11;
constexpr unsigned NAJMNIEJSZE_ID = 100000;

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
    const std::size_t poczatek = cel.size();
    cel.append(tekst);
    // Cztery znaki do zamiany są rzadkie: jedno przejście z rozgałęzieniem, które prawie zawsze przechodzi.
    for (auto z = cel.begin() + static_cast<std::ptrdiff_t>(poczatek); z != cel.end(); ++z) {
        if (*z == '{')
            *z = '(';
        else if (*z == '}')
            *z = ')';
        else if (*z == '\r' || *z == '\n')
            *z = ' ';
    }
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

void zapiszKontrahentaSYMFONIAFK(StrumienWyjsciowy& plik, const std::string& kontrahent, KluczeKontrahentow* klucze) {
    const auto pole = [&](unsigned n) { return widokPola(kontrahent, n, ';'); };
    const std::string NIP(pole(POLE_NIP));
    const std::string kraj(pole(POLE_KRAJU));
    const std::string id = idKontrahenta(NIP, std::string(pole(POLE_NAZWY)));
    // Kod kraju: dwuznakowy wprost, dłuższa nazwa przez tabelę krajów, pusty lub jednoznakowy to Polska.
    const std::string kod = kraj.size() == 2 ? kraj : kraj.size() > 2 ? nazwaKrajuNaKod(kraj) : "PL";
    const std::string VIES = kraj.size() >= 2 && czyKrajUE(kraj) ? kod + zostawTylkoCyfry(NIP) : "0";

    // Wiersze bloku przed krajem; ich wartości (z kodem kraju, który powtarza "symbol =") trafiają też do
    // ostrzeżenia o wspólnych id.
    const std::pair<std::string_view, std::string_view> wiersze[] = {
        {"\tid =", id},
        {"\tinfo =", "N"},
        {"\tkod =", pole(POLE_SYMBOLU)},
        {"\tnazwa =", pole(POLE_NAZWY)},
        {"\tmiejscowosc =", pole(POLE_MIASTA)},
        {"\tulica =", pole(POLE_ULICY)},
        {"\tdom =", pole(POLE_DOMU)},
        {"\tlokal =", pole(POLE_LOKALU)},
        {"\tkodPocztowy =", pole(POLE_KODU)},
        {"\tnip =", NIP},
        {"\tkrajKod =", kod},
        {"\tVIES =", VIES},
        {"\tosfiz =", "0"},
    };
    plik << "Kontrahent{" << koniecWiersza;
    for (const auto& [klucz, wartosc] : wiersze) zapiszWartosc(plik << klucz, wartosc) << koniecWiersza;
    plik << "\tkraj{" << koniecWiersza;
    zapiszWartosc(plik << "\t\tsymbol =", kod) << koniecWiersza;
    plik << "\t}" << koniecWiersza;
    plik << "}" << koniecWiersza;

    // Nazwy krótkiej i numeru blok nie ma: nie różnią kontrahentów.
    if (klucze) {
        std::string dane;
        for (const auto& wiersz : wiersze) {
            dopiszWartoscWPliku(dane, wiersz.second);
            dane += '\n';
        }
        klucze->dodaj(id, std::move(dane), pole(POLE_SYMBOLU), pole(POLE_NAZWY));
    }
}
