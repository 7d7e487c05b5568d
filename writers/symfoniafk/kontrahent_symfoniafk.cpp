#include "writers/symfoniafk/kontrahent_symfoniafk.h"

#include "model/kraje.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"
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

StrumienWyjsciowy& zapiszWartosc(StrumienWyjsciowy& plik, std::string_view tekst) {
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '{' && tekst[i] != '}') continue;
        plik << tekst.substr(poczatek, i - poczatek) << (tekst[i] == '{' ? '(' : ')');
        poczatek = i + 1;
    }
    return plik << tekst.substr(poczatek);
}

void zapiszKontrahentaSYMFONIAFK(StrumienWyjsciowy& plik, const std::string& kontrahent) {
    const auto pole = [&](unsigned n) { return widokPola(kontrahent, n, ';'); };
    const auto wiersz = [&](std::string_view klucz, std::string_view wartosc) {
        zapiszWartosc(plik << klucz, wartosc) << koniecWiersza;
    };
    const std::string NIP(pole(POLE_NIP));
    const std::string cyfry = zostawTylkoCyfry(NIP);
    const std::string kraj(pole(POLE_KRAJU));

    plik << "Kontrahent{" << koniecWiersza;
    wiersz("\tid =", idKontrahenta(NIP, std::string(pole(POLE_NAZWY))));
    plik << "\tinfo =N" << koniecWiersza;
    wiersz("\tkod =", pole(POLE_SYMBOLU));
    wiersz("\tnazwa =", pole(POLE_NAZWY));
    wiersz("\tmiejscowosc =", pole(POLE_MIASTA));
    wiersz("\tulica =", pole(POLE_ULICY));
    wiersz("\tdom =", pole(POLE_DOMU));
    wiersz("\tlokal =", pole(POLE_LOKALU));
    wiersz("\tkodPocztowy =", pole(POLE_KODU));
    wiersz("\tnip =", NIP);
    // Kod kraju: dwuznakowy wprost, dłuższa nazwa przez tabelę krajów, pusty lub jednoznakowy to Polska.
    const std::string kod = kraj.size() == 2 ? kraj : kraj.size() > 2 ? nazwaKrajuNaKod(kraj) : "PL";
    wiersz("\tkrajKod =", kod);
    if (kraj.size() >= 2 && czyKrajUE(kraj))
        wiersz("\tVIES =", kod + cyfry);
    else
        plik << "\tVIES =0" << koniecWiersza;
    plik << "\tosfiz =0" << koniecWiersza;
    plik << "\tkraj{" << koniecWiersza;
    wiersz("\t\tsymbol =", kod);
    plik << "\t}" << koniecWiersza;
    plik << "}" << koniecWiersza;
}
