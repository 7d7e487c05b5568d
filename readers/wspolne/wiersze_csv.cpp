#include "readers/wspolne/wiersze_csv.h"

#include <algorithm>
#include <string>

#include "model/liczby_daty.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"

namespace {

constexpr std::string_view NAZWY_ENCJI[] = {"amp", "lt", "gt", "quot", "apos"};
constexpr std::size_t NAJWIECEJ_CYFR_ENCJI = 7;  // U+10FFFF to 1114111

bool czyCyfraSzesnastkowa(char znak) {
    return czyCyfra(znak) || (znak >= 'a' && znak <= 'f') || (znak >= 'A' && znak <= 'F');
}

// Pozycja ';' kończącego encję, która zaczyna się od '&' na pozycji ampersand; npos: to nie encja.
std::size_t koniecEncji(std::string_view tekst, std::size_t ampersand) {
    std::size_t i = ampersand + 1;
    if (i < tekst.size() && tekst[i] == '#') {
        ++i;
        const bool szesnastkowa = i < tekst.size() && (tekst[i] == 'x' || tekst[i] == 'X');
        if (szesnastkowa) ++i;
        const std::size_t cyfry = i;
        while (i < tekst.size() && i - cyfry <= NAJWIECEJ_CYFR_ENCJI &&
               (szesnastkowa ? czyCyfraSzesnastkowa(tekst[i]) : czyCyfra(tekst[i])))
            ++i;
        if (i == cyfry || i - cyfry > NAJWIECEJ_CYFR_ENCJI) return std::string_view::npos;
        return i < tekst.size() && tekst[i] == ';' ? i : std::string_view::npos;
    }
    for (std::string_view nazwa : NAZWY_ENCJI) {
        const std::size_t srednik = i + nazwa.size();
        if (srednik < tekst.size() && tekst[srednik] == ';' &&
            rowneBezWielkosciLiter(tekst.substr(i, nazwa.size()), nazwa))
            return srednik;
    }
    return std::string_view::npos;
}

}  // namespace

void zamienSrednikiEncji(std::string& tekst, char zamiennik) {
    for (std::size_t i = tekst.find('&'); i != std::string::npos; i = tekst.find('&', i + 1)) {
        const std::size_t srednik = koniecEncji(tekst, i);
        if (srednik == std::string_view::npos) continue;
        tekst[srednik] = zamiennik;
        i = srednik;
    }
}

bool czySeparatorPrzecinek(std::string_view tekst) {
    return szukanie::policz(tekst.data(), tekst.size(), ',') > szukanie::policz(tekst.data(), tekst.size(), ';');
}

namespace {

// Linia kończy się na pozycji koniec (LF, CR albo koniec tekstu): pozycja za jej końcem, CR LF razem.
inline void zakonczLinie(std::string_view tekst, std::size_t poczatek, std::size_t koniec, std::size_t& pozycja,
                         std::string_view& linia) {
    linia = tekst.substr(poczatek, koniec - poczatek);
    pozycja = koniec >= tekst.size() ? tekst.size()
              : tekst[koniec] == '\r' && koniec + 1 < tekst.size() && tekst[koniec + 1] == '\n' ? koniec + 2
                                                                                                : koniec + 1;
}

}  // namespace

bool nastepnaLinia(std::string_view tekst, char separator, std::size_t& pozycja, std::string_view& linia,
                   bool bezCr) {
    if (pozycja >= tekst.size()) return false;
    const std::size_t poczatek = pozycja;
    std::size_t koniec = bezCr ? std::min(tekst.find('\n', poczatek), tekst.size())
                               : szukanie::pierwszyZ<'\n', '\r'>(tekst.data(), poczatek, tekst.size());
    if (koniec < tekst.size() && tekst[koniec] == '\r') {
        // CR w polu w cudzysłowie (pole nie sięga przez LF) jest tekstem: koniec to pierwszy CR poza polami.
        const std::string_view doLf = tekst.substr(0, std::min(tekst.find('\n', koniec), tekst.size()));
        for (std::size_t i = poczatek;;) {
            const std::size_t p = szukanie::pierwszyZ<'\r', '"'>(doLf.data(), i, doLf.size());
            if (p == doLf.size() || doLf[p] == '\r') {
                koniec = p;
                break;
            }
            i = p + 1;
            if (!czyPoczatekPola(doLf, poczatek, p, separator)) continue;
            const std::size_t zamkniecie = zamkniecieCudzyslowu(doLf, p, separator);
            if (zamkniecie != std::string_view::npos) i = zamkniecie + 1;
        }
    }
    zakonczLinie(tekst, poczatek, koniec, pozycja, linia);
    return true;
}

std::size_t zamkniecieCudzyslowu(std::string_view tekst, std::size_t otwarcie, char separator,
                                 std::size_t separatoryPrzed, std::size_t liczbaPol) {
    std::size_t p = tekst.find('"', otwarcie + 1);
    while (p != std::string_view::npos && p + 1 < tekst.size() && tekst[p + 1] == '"') p = tekst.find('"', p + 2);
    if (p == std::string_view::npos) return p;
    // Za zamknięciem (po ewentualnych odstępach) separator, koniec wiersza albo koniec tekstu; "Alfa;Pawilon 15"
    // 00-950 to nie pole w cudzysłowie, tylko pola z cudzysłowami w treści.
    std::size_t za = p + 1;
    while (za < tekst.size() && (tekst[za] == ' ' || tekst[za] == '\t')) ++za;
    if (za < tekst.size() && tekst[za] != separator && tekst[za] != '\n' && tekst[za] != '\r')
        return std::string_view::npos;
    const std::string_view srodek = tekst.substr(otwarcie + 1, p - otwarcie - 1);
    if (liczbaPol == 0) return p;
    // Podział wiersza: LF albo CR.
    const auto podzial = [](std::string_view t, std::size_t od) {
        const std::size_t i = szukanie::pierwszyZ<'\n', '\r'>(t.data(), od, t.size());
        return i == t.size() ? std::string_view::npos : i;
    };
    const std::size_t pierwszyPodzial = podzial(srodek, 0);
    if (pierwszyPodzial == std::string_view::npos) return p;
    // Pole przez podział wiersza jest zwykłym znakiem cudzysłowu, gdy linia otwarcia (z separatorami przed polem)
    // albo linia w środku pola sama jest już pełnym wierszem, a także gdy separatory przed polem i w całym polu
    // złożyłyby pełny wiersz, a linia zamknięcia do swojego końca jest pełnym wierszem ("Pod Lipa w wierszu
    // krótszym o pole, zaraz przed wierszem z Monitor 27"). Pole w dalszej kolumnie (mało pól w linii zamknięcia)
    // i adres przez dwie linie z resztą rekordu za nim (mało separatorów w polu) zostają jednym polem.
    const auto pelny = [liczbaPol, separator](std::string_view linia) {
        std::size_t separatory = 0;
        for (std::size_t i = 0; i < linia.size() && separatory + 1 < liczbaPol; ++i)
            if (linia[i] == separator) ++separatory;
        return separatory + 1 >= liczbaPol;
    };
    const auto separatoryW = [separator](std::string_view czesc) {
        return static_cast<std::size_t>(std::count(czesc.begin(), czesc.end(), separator));
    };
    const std::size_t wOtwarciu = separatoryPrzed + separatoryW(srodek.substr(0, pierwszyPodzial));
    if (wOtwarciu + 1 >= liczbaPol) return std::string_view::npos;
    const std::size_t ostatniPodzial = srodek.find_last_of("\r\n");
    for (std::size_t poczatek = pierwszyPodzial + 1; poczatek <= ostatniPodzial;) {
        const std::size_t koniec = podzial(srodek, poczatek);
        if (pelny(srodek.substr(poczatek, koniec - poczatek))) return std::string_view::npos;
        poczatek = koniec + 1;
    }
    if (wOtwarciu + separatoryW(srodek.substr(pierwszyPodzial)) + 1 >= liczbaPol) {
        const std::size_t poczatekZamkniecia = otwarcie + 2 + ostatniPodzial;
        const std::size_t koniecZamkniecia = std::min(podzial(tekst, p), tekst.size());
        if (pelny(tekst.substr(poczatekZamkniecia, koniecZamkniecia - poczatekZamkniecia)))
            return std::string_view::npos;
    }
    return p;
}

bool nastepnaLiniaCsv(std::string_view tekst, char separator, std::size_t liczbaPol, std::size_t& pozycja,
                      std::string_view& linia, bool bezCr) {
    if (pozycja >= tekst.size()) return false;
    const std::size_t poczatek = pozycja;
    // Separatory wiersza poza polami w cudzysłowach, liczone dopiero przy otwarciu i każdy znak raz.
    std::size_t separatory = 0;
    std::size_t policzoneDo = poczatek;
    for (std::size_t i = pozycja;;) {
        const std::size_t p = bezCr ? szukanie::pierwszyZ<'\n', '"'>(tekst.data(), i, tekst.size())
                                    : szukanie::pierwszyZ<'\n', '\r', '"'>(tekst.data(), i, tekst.size());
        if (p == tekst.size() || tekst[p] != '"') {
            zakonczLinie(tekst, poczatek, p, pozycja, linia);
            return true;
        }
        i = p + 1;
        if (czyPoczatekPola(tekst, poczatek, p, separator)) {
            if (liczbaPol > 0) {
                separatory += szukanie::policz(tekst.data() + policzoneDo, p - policzoneDo, separator);
                policzoneDo = p;
            }
            const std::size_t zamkniecie = zamkniecieCudzyslowu(tekst, p, separator, separatory, liczbaPol);
            if (zamkniecie != std::string_view::npos) {
                i = zamkniecie + 1;
                policzoneDo = i;
            }
        }
    }
}

void rozwinLinieWCudzyslowie(std::string& linia) {
    const std::size_t n = linia.size();
    if (n < 4 || linia[0] != '"' || linia[n - 1] != '"' || linia[n - 2] != '"' || linia[n - 3] != '"') return;
    linia[0] = ' ';
    linia[n - 1] = ' ';
    usunSpacjeZKoncow(linia);
    zamienWszystkieWMiejscu(linia, "\"\"", "\"");
}

void przygotujLinieCsv(std::string& linia, char separator, char zamiennikSrednika) {
    const std::string_view widok(linia);
    const std::size_t pierwszyCudzyslow = widok.find('"');
    for (std::size_t i = pierwszyCudzyslow; i != std::string_view::npos; i = widok.find('"', i + 1)) {
        if (!czyPoczatekPola(widok, 0, i, separator)) continue;
        const std::size_t zamkniecie = zamkniecieCudzyslowu(widok, i, separator);
        if (zamkniecie == std::string_view::npos) continue;
        for (++i; i < zamkniecie; ++i) {
            char& znak = linia[i];
            if (znak == ',') znak = '.';
            else if (znak == ';') znak = zamiennikSrednika;
            else if (znak == '\r' || znak == '\n') znak = ' ';
        }
    }
    if (pierwszyCudzyslow != std::string_view::npos) std::erase(linia, '"');
    usunKonczaceZnakiZerowe(linia);
}
