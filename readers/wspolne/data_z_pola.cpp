/*
 * Turns a report's date field into eight-character RRRRMMDD text and builds the error window for a
 * field that cannot be read. dataZPola trims the field and first tries zwyklaData, a
 * fixed-position path for the usual layouts. Anything else goes through odczytajCzesci, which
 * parses digit groups, and then czyWKalendarzu, which checks the calendar date before the eight
 * characters are written. pokazBladDaty shows the window only when the load counters still allow
 * one, with text from tekstBleduPola.
 */
#include "readers/wspolne/data_z_pola.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "platform/platforma.h"
#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/komunikaty_czytnikow.h"

using namespace komunikaty_czytnikow;

namespace {

// Dłuższy numer albo tekst pola (wrogi plik) nie rozciąga okna.
constexpr std::size_t NAJDLUZSZY_TEKST_W_OKNIE = 60;

// Only space and tab count as whitespace here, so other whitespace is left in the field.
bool czyOdstep(char znak) { return znak == ' ' || znak == '\t'; }

// Pętle wprost: pole daty jest w każdym wierszu raportu.
std::string_view przyciete(std::string_view pole) {
    // A field with no whitespace at either end is returned without running either loop.
    if (pole.empty() || (!czyOdstep(pole.front()) && !czyOdstep(pole.back()))) return pole;  // zwykle pole
    std::size_t poczatek = 0;
    std::size_t koniec = pole.size();
    while (poczatek < koniec && czyOdstep(pole[poczatek])) ++poczatek;
    while (koniec > poczatek && czyOdstep(pole[koniec - 1])) --koniec;
    return pole.substr(poczatek, koniec - poczatek);
}

bool czySeparatorDaty(char znak) { return znak == '-' || znak == '.' || znak == '/'; }

struct Data {
    unsigned rok = 0, miesiac = 0, dzien = 0;
};

// Jedno przejście: trzy grupy cyfr rozdzielone separatorami daty, za ostatnią koniec pola albo znak inny niż
// cyfra (pora dnia). Rok pierwszy (4, 1-2, 1-2 cyfry) albo dzień pierwszy (1-2, 1-2, 4); osiem cyfr na początku
// to RRRRMMDD.
bool odczytajCzesci(std::string_view t, Data& d, UkosnikDniaPierwszego ukosnik) {
    // Eight leading digits are read as RRRRMMDD; "20240131" gives w = 20240131, so year 2024,
    // month 1, day 31.
    if (t.size() >= 8) {
        unsigned w = 0;
        std::size_t i = 0;
        for (; i < 8 && czyCyfra(t[i]); ++i) w = w * 10 + static_cast<unsigned>(t[i] - '0');
        if (i == 8) {
            d = {w / 10000, w / 100 % 100, w % 100};
            return true;
        }
    }
    // The cap keeps a group's value within unsigned range. A longer run stops at five digits,
    // which fits neither layout.
    constexpr std::size_t NAJWIECEJ_CYFR = 5;  // więcej i tak nie jest ani rokiem, ani dniem
    std::size_t i = 0;
    const std::size_t n = t.size();
    // Grupa cyfr od pozycji i: jej wartość i liczba cyfr.
    const auto grupa = [&](unsigned& wartosc) {
        const std::size_t poczatek = i;
        const std::size_t granica = std::min(n, i + NAJWIECEJ_CYFR);
        for (wartosc = 0; i < granica && czyCyfra(t[i]); ++i)
            wartosc = wartosc * 10 + static_cast<unsigned>(t[i] - '0');
        return i - poczatek;
    };
    const auto separator = [&] {
        if (i >= n || !czySeparatorDaty(t[i])) return false;
        ++i;
        return true;
    };
    unsigned wartosci[3];
    std::size_t cyfry[3];
    cyfry[0] = grupa(wartosci[0]);
    if (!separator()) return false;
    cyfry[1] = grupa(wartosci[1]);
    if (!separator()) return false;
    cyfry[2] = grupa(wartosci[2]);
    const auto dzienLubMiesiac = [](std::size_t liczbaCyfr) { return liczbaCyfr == 1 || liczbaCyfr == 2; };
    // Year first: "2024-1-5" gives digit counts 4, 1, 1, so year 2024, month 1, day 5.
    if (cyfry[0] == 4 && dzienLubMiesiac(cyfry[1]) && dzienLubMiesiac(cyfry[2])) {
        d = {wartosci[0], wartosci[1], wartosci[2]};
    } else if (dzienLubMiesiac(cyfry[0]) && dzienLubMiesiac(cyfry[1]) && cyfry[2] == 4) {
        // The first group starts at 0, so t[cyfry[0]] is the separator after it. With the
        // niejednoznaczny setting, "05/01/2024" is rejected, while "5.1.2024" gives year 2024,
        // month 1, day 5.
        if (ukosnik == UkosnikDniaPierwszego::niejednoznaczny && t[cyfry[0]] == '/') return false;
        d = {wartosci[2], wartosci[1], wartosci[0]};
    } else {
        return false;
    }
    return i == t.size() || !czyCyfra(t[i]);
}

bool czyWKalendarzu(const Data& d) {
    static constexpr unsigned dniMiesiaca[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d.miesiac < 1 || d.miesiac > 12 || d.dzien < 1) return false;
    // 2024 and 2000 are leap years; 1900 is not, so 29 February 1900 fails.
    const bool przestepny = (d.rok % 4 == 0 && d.rok % 100 != 0) || d.rok % 400 == 0;
    return d.dzien <= dniMiesiaca[d.miesiac - 1] + (d.miesiac == 2 && przestepny ? 1u : 0u);
}

std::string_view uciete(std::string_view tekst) { return tekst.substr(0, NAJDLUZSZY_TEKST_W_OKNIE); }

// Zwykłe zapisy "RRRR-MM-DD", "DD.MM.RRRR", "DD-MM-RRRR" i "RRRRMMDD" (z porą dnia za nimi albo bez): data
// prosto z cyfr pola, bez przejścia po grupach; inny zapis: false.
bool zwyklaData(std::string_view t, std::string& data) {
    char znaki[8];
    const bool rokPierwszy = t.size() >= 10 && t[4] == '-' && t[7] == '-';
    // Slash is not accepted here, so slashed dates always reach odczytajCzesci and its ukosnik
    // rule.
    const bool dzienPierwszy = t.size() >= 10 && (t[2] == '.' || t[2] == '-') && t[5] == t[2];
    if (rokPierwszy || dzienPierwszy) {
        // The digits are gathered into RRRRMMDD order; "31.01.2024" gives "20240131".
        const std::array<char, 8> z = rokPierwszy ? std::array{t[0], t[1], t[2], t[3], t[5], t[6], t[8], t[9]}
                                                  : std::array{t[6], t[7], t[8], t[9], t[3], t[4], t[0], t[1]};
        // A digit right after the tenth character sends the field on to the general parse.
        if (!szukanie::osiemCyfr(z.data()) || (t.size() > 10 && czyCyfra(t[10]))) return false;
        std::memcpy(znaki, z.data(), sizeof znaki);
    } else if (t.size() >= 8 && szukanie::osiemCyfr(t.data())) {
        std::memcpy(znaki, t.data(), sizeof znaki);
    } else {
        return false;
    }
    const auto dwie = [&znaki](std::size_t od) {
        return static_cast<unsigned>((znaki[od] - '0') * 10 + (znaki[od + 1] - '0'));
    };
    // The year is built from two pairs: "2024" gives 20 * 100 + 24.
    if (!czyWKalendarzu({dwie(0) * 100 + dwie(2), dwie(4), dwie(6)})) return false;
    data = std::string(znaki, sizeof znaki);  // osiem znaków w samym obiekcie tekstu: bez przydziału
    return true;
}

}  // namespace

// A field that is empty after trimming returns true with empty data. An unreadable field returns
// false with data cleared.
bool dataZPola(std::string_view pole, std::string& data, UkosnikDniaPierwszego ukosnik) {
    const std::string_view t = przyciete(pole);
    if (zwyklaData(t, data)) return true;
    Data d;
    if (t.empty() || !odczytajCzesci(t, d, ukosnik) || !czyWKalendarzu(d)) {
        data.clear();
        return t.empty();
    }
    const auto dwieCyfry = [](char* cel, unsigned liczba) {
        cel[0] = static_cast<char>('0' + liczba / 10);
        cel[1] = static_cast<char>('0' + liczba % 10);
    };
    char znaki[8];
    // The year is at most four digits on both paths, so rok / 100 fits in two digits; 2024 writes
    // "20" then "24".
    dwieCyfry(znaki, d.rok / 100);
    dwieCyfry(znaki + 2, d.rok % 100);
    dwieCyfry(znaki + 4, d.miesiac);
    dwieCyfry(znaki + 6, d.dzien);
    data = std::string(znaki, sizeof znaki);  // osiem znaków w samym obiekcie tekstu: bez przydziału
    return true;
}

// The number and the trimmed field are each cut to 60 characters. The two lines are joined with
// CRLF, and the field line reads "description: value".
std::string tekstBleduPola(std::string_view pierwszyWiersz, std::string_view numerDokumentu, std::string_view opisPola,
                           std::string_view pole) {
    std::string tekst(pierwszyWiersz);
    tekst += WIERSZ_DOKUMENTU;
    tekst += uciete(numerDokumentu);
    tekst += "\r\n";
    tekst += opisPola;
    tekst += ": ";
    tekst += uciete(przyciete(pole));
    return tekst;
}

std::string tekstBleduDaty(std::string_view numerDokumentu, std::string_view pole) {
    return tekstBleduPola(NIE_MOZNA_ODCZYTAC_DATY, numerDokumentu, DATA_W_PLIKU, pole);
}

bool pokazBladDaty(LicznikiWczytania& liczniki, std::string_view numerDokumentu, std::string_view pole) {
    // The counters decide whether another window may appear. The return value tells the caller
    // whether it was shown.
    if (!liczniki.oknoPolaNieDoOdczytania()) return false;
    platforma::pokazKomunikat(nullptr, tekstBleduDaty(numerDokumentu, pole), TYTUL_BLAD,
                              platforma::KOM_OK | platforma::KOM_IKONA_BLAD);
    return true;
}
