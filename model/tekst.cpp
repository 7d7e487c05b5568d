/*
 * Text helpers for byte strings in Windows-1250: upper-casing, case-insensitive comparison and
 * search, field extraction by separator, trimming, in-place replacement, word-boundary splitting
 * and a six-digit checksum string. Case folding for every function goes through one 256-entry
 * table built at static initialisation from ASCII a-z plus a fixed list of accented letter pairs.
 * The field, search and replace functions take string_view and return views or positions into the
 * caller's text, so the text must outlive the returned views.
 */
#include "model/tekst.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <set>

#include "platform/szukanie_bajtow.h"

namespace {

// Małe litery Windows-1250 ze znakami diakrytycznymi i ich wielkie odpowiedniki.
struct ParaLiter {
    unsigned char mala;
    unsigned char wielka;
};

// Pairs listed here override the ASCII identity mapping; a byte not listed maps to itself.
constexpr ParaLiter literyDiakrytyczne[40] = {
    {0xB9, 0xA5}, {0xE6, 0xC6}, {0xEA, 0xCA}, {0xB3, 0xA3}, {0xF1, 0xD1}, {0xF3, 0xD3}, {0x9C, 0x8C},
    {0x9F, 0x8F}, {0xBF, 0xAF}, {0xE1, 0xC1}, {0xE2, 0xC2}, {0xE4, 0xC4}, {0xE3, 0xC3}, {0xE8, 0xC8},
    {0xE7, 0xC7}, {0xEF, 0xCF}, {0xF0, 0xD0}, {0xE9, 0xC9}, {0xF9, 0xD9}, {0xFD, 0xDD}, {0xEB, 0xCB},
    {0xEC, 0xCC}, {0xED, 0xCD}, {0xEE, 0xCE}, {0xE5, 0xC5}, {0xBE, 0xBC}, {0xF2, 0xD2}, {0xF4, 0xD4},
    {0xF6, 0xD6}, {0xF5, 0xD5}, {0xE0, 0xC0}, {0xF8, 0xD8}, {0x9A, 0x8A}, {0xBA, 0xAA}, {0x9D, 0x8D},
    {0xFE, 0xDE}, {0xFA, 0xDA}, {0xFC, 0xDC}, {0xFB, 0xDB}, {0x9E, 0x8E},
};

// Starts from identity so digits, punctuation and bytes outside any pair keep their value, then
// upper-cases a-z, then applies the accented pairs.
std::array<unsigned char, 256> zbudujTabeleWielkichLiter() {
    std::array<unsigned char, 256> tabela{};
    for (unsigned i = 0; i < 256; ++i) tabela[i] = static_cast<unsigned char>(i);
    for (unsigned c = 'a'; c <= 'z'; ++c) tabela[c] = static_cast<unsigned char>(c - 'a' + 'A');
    for (const ParaLiter& para : literyDiakrytyczne) tabela[para.mala] = para.wielka;
    return tabela;
}

const std::array<unsigned char, 256> tabelaWielkichLiter = zbudujTabeleWielkichLiter();

// Casts to unsigned char first so bytes from 0x80 index 128..255 instead of a negative position.
unsigned char wielka(char znak) { return tabelaWielkichLiter[static_cast<unsigned char>(znak)]; }

// Removes every leading and trailing copy of znak. A text made only of znak, or an empty text,
// becomes empty.
void przytnijZnak(std::string& tekst, char znak) {
    // Zwykle nie ma czego przycinać: bez wyszukiwań i wywołań erase.
    if (!tekst.empty() && tekst.front() != znak && tekst.back() != znak) return;
    const std::size_t koniec = tekst.find_last_not_of(znak);
    if (koniec == std::string::npos) {
        tekst.clear();
        return;
    }
    tekst.erase(koniec + 1);
    // Trailing copies are erased first, so the search for the first other byte runs over the
    // already shortened text.
    tekst.erase(0, tekst.find_first_not_of(znak));
}

}  // namespace

std::string liczbaCalkowitaNaTekst(int liczba) { return std::to_string(liczba); }

std::string liczbaBezZnakuNaTekst(unsigned liczba) { return std::to_string(liczba); }

std::string liczba64BezZnakuNaTekst(unsigned long long liczba) { return std::to_string(liczba); }

// An empty input returns "999999". For example "A" (65): 65*1*3=195, plus first byte gives 260,
// then 5219, then 104399, and the result is "104399".
std::string wyliczKodLiczbowy(const std::string& tekst) {
    if (tekst.empty()) return "999999";
    // Arytmetyka 32-bitowa z zawijaniem: liczymy na typie bez znaku.
    std::uint32_t x = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        // The byte is sign-extended through signed char, so bytes 0x80..0xFF add a negative amount
        // that wraps modulo 2^32.
        const auto bajt = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(tekst[i])));
        x += bajt * static_cast<std::uint32_t>(i + 1) * 3u;
    }
    x += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(tekst[0])));
    while (x < 100000u) x = x * 20u + 19u;
    if (tekst.size() > 3)
        x += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(tekst[tekst.size() / 2])));
    std::string wynik = std::to_string(x);
    // Only the last six digits are kept when the number is longer.
    if (wynik.size() > 6) wynik.erase(0, wynik.size() - 6);
    return wynik;
}

// Changes the text in place and always returns 0.
int zamienNaWielkieLitery(std::string& tekst) {
    // Litery a-z bez tabeli, bajty spoza ASCII z tabeli po jednym.
    char* const dane = tekst.data();
    kopiowanie::wielkieLiteryAscii(dane, tekst.size(), [dane](std::size_t i) {
        dane[i] = static_cast<char>(tabelaWielkichLiter[static_cast<unsigned char>(dane[i])]);
    });
    return 0;
}

// Returns field n (from 0) as a view into tekst. For example "a;b;c" with n=1 gives "b", and with
// n=5 gives "c".
std::string_view widokPola(std::string_view tekst, unsigned n, char separator) {
    std::size_t poczatek = 0;
    for (unsigned i = 0; i < n; ++i) {
        const std::size_t p = tekst.find(separator, poczatek);
        if (p == std::string_view::npos) break;  // n poza zakresem: zostaje ostatnie pole
        poczatek = p + 1;
    }
    const std::size_t koniec = tekst.find(separator, poczatek);
    return tekst.substr(poczatek, koniec == std::string_view::npos ? std::string_view::npos : koniec - poczatek);
}

// Fills every slot of pola in one pass. For example "x,y" with three slots gives "x", "y", "y".
void widokiPol(std::string_view tekst, char separator, std::span<std::string_view> pola) {
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < pola.size(); ++i) {
        const std::size_t koniec = tekst.find(separator, poczatek);
        if (koniec == std::string_view::npos) {
            // Ostatnie pole także dla wszystkich dalszych numerów.
            for (; i < pola.size(); ++i) pola[i] = tekst.substr(poczatek);
            return;
        }
        pola[i] = tekst.substr(poczatek, koniec - poczatek);
        poczatek = koniec + 1;
    }
}

std::string pobierzPoleSrednik(const std::string& tekst, unsigned n) { return std::string(widokPola(tekst, n, ';')); }

std::string pobierzPolePrzecinek(const std::string& tekst, unsigned n) {
    return std::string(widokPola(tekst, n, ','));
}

// Returns how many bytes were replaced.
int zamienSrednikiNaPrzecinki(std::string& tekst) {
    int zamiany = 0;
    for (char& znak : tekst) {
        if (znak == ';') {
            znak = ',';
            ++zamiany;
        }
    }
    return zamiany;
}

void usunSpacjeZKoncow(std::string& tekst) { przytnijZnak(tekst, ' '); }

// Works on its by-value copy, compacting kept bytes forward, so the caller's string is untouched.
std::string bezZnaku(std::string tekst, char znak) {
    std::size_t w = 0;
    for (char z : tekst)
        if (z != znak) tekst[w++] = z;
    tekst.resize(w);
    return tekst;
}

// Trims the caller's string in place and also returns a copy of it.
std::string usunCudzyslowyZKoncow(std::string& tekst) {
    przytnijZnak(tekst, '"');
    return tekst;
}

// A text made only of NUL bytes becomes empty; the return value is always 0.
int usunKonczaceZnakiZerowe(std::string& tekst) {
    const std::size_t koniec = tekst.find_last_not_of('\0');
    tekst.erase(koniec == std::string::npos ? 0 : koniec + 1);
    return 0;
}

void zamienWszystkieWMiejscu(std::string& tekst, std::string_view szukany, std::string_view zamiennik) {
    // Pusty szukany tekst nic nie zmienia (i nie zapętla).
    if (szukany.empty()) return;
    std::size_t p = tekst.find(szukany);
    if (p == std::string::npos) return;
    const auto wTekscie = [&](std::string_view v) {
        return !v.empty() && v.data() >= tekst.data() && v.data() < tekst.data() + tekst.size();
    };
    // When either argument points into tekst, copies are made first so that shifting bytes cannot
    // change the pattern mid-search.
    if (wTekscie(szukany) || wTekscie(zamiennik)) {
        // Widok na sam tekst: zmiana w miejscu by go zmieniła.
        const std::string s(szukany), z(zamiennik);
        zamienWszystkieWMiejscu(tekst, s, z);
        return;
    }
    if (zamiennik.size() <= szukany.size()) {
        // Zapis nigdy nie wyprzedza odczytu, a szukanie idzie po nieruszonej reszcie za dopasowaniem.
        char* const dane = tekst.data();
        // w is the write position and od the start of the still-unread remainder; both start at
        // the first match.
        std::size_t w = p;
        std::size_t od = p;
        while (p != std::string::npos) {
            if (w != od) std::memmove(dane + w, dane + od, p - od);
            w += p - od;
            if (!zamiennik.empty()) std::memcpy(dane + w, zamiennik.data(), zamiennik.size());
            w += zamiennik.size();
            od = p + szukany.size();
            p = tekst.find(szukany, od);
        }
        if (w != od) std::memmove(dane + w, dane + od, tekst.size() - od);
        tekst.resize(w + (tekst.size() - od));
        return;
    }
    // A longer replacement grows the text, so the result is built in a new string with one-eighth
    // extra reserved and then swapped in.
    std::string wynik;
    wynik.reserve(tekst.size() + tekst.size() / 8);
    std::size_t od = 0;
    while (p != std::string::npos) {
        wynik.append(tekst, od, p - od);
        wynik += zamiennik;
        od = p + szukany.size();
        p = tekst.find(szukany, od);
    }
    wynik.append(tekst, od, std::string::npos);
    tekst.swap(wynik);
}

// Replaces in the caller's string and returns a copy of the result.
std::string zamienWszystkie(std::string& tekst, std::string_view szukany, std::string_view zamiennik) {
    // Pusty szukany tekst nic nie zmienia; wynikiem jest wtedy pusty tekst.
    if (szukany.empty()) return std::string();
    zamienWszystkieWMiejscu(tekst, szukany, zamiennik);
    return tekst;
}

// Returns where to cut so the first part fits in n bytes. For example "ab cd ef" with n=5 returns
// 3, giving "ab " and "cd ef".
std::size_t miejsceCieciaNaSlowie(std::string_view tekst, unsigned n) {
    if (n < 1) n = 1;  // długość 0 nie ma sensu; tniemy jak przy 1
    if (tekst.size() <= n) return tekst.size();
    std::size_t ciecie = n - 1;  // bez odstępu: pierwsze n - 1 bajtów
    // Scans back from byte n-1 down to byte 1; a space at byte 0 is never a cut point.
    for (std::size_t p = n - 1; p >= 1; --p) {
        if (tekst[p] == ' ') {
            ciecie = p + 1;
            break;
        }
    }
    return ciecie;
}

// Leaves both strings unchanged when the text already fits in n bytes.
void podzielNaSlowie(std::string& tekst, std::string& reszta, unsigned n) {
    const std::size_t ciecie = miejsceCieciaNaSlowie(tekst, n);
    if (ciecie == tekst.size()) return;
    reszta = tekst.substr(ciecie);
    tekst.erase(ciecie);
}

// Texts of different length are never equal; bytes are compared after mapping through the
// upper-case table.
bool rowneBezWielkosciLiter(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (wielka(a[i]) != wielka(b[i])) return false;
    return true;
}

namespace {

// Horspool na literach sprowadzonych do wielkich: okno przesuwa się o odległość ostatniego bajtu okna od końca
// fragmentu (bez ostatniego znaku), więc po tekście całego pliku idzie skokami zamiast bajt po bajcie.
bool zawieraTekstSkokami(std::string_view tekst, std::string_view fragment) {
    const std::size_t m = fragment.size();
    std::array<std::size_t, 256> skok;
    skok.fill(m);
    // For "ABCD" this gives A=3, B=2, C=1, and D keeps the default 4 because the last byte is
    // skipped.
    for (std::size_t i = 0; i + 1 < m; ++i) skok[wielka(fragment[i])] = m - 1 - i;
    for (std::size_t p = 0; p + m <= tekst.size(); p += skok[wielka(tekst[p + m - 1])])
        if (rowneBezWielkosciLiter(tekst.substr(p, m), fragment)) return true;
    return false;
}

}  // namespace

// An empty fragment is found in any text that is at least as long as it.
bool zawieraTekst(std::string_view tekst, std::string_view fragment) {
    if (fragment.size() > tekst.size()) return false;
    if (fragment.empty()) return true;
    // Tablica skoków opłaca się dopiero na długim tekście (cały plik), nie na polu dokumentu.
    constexpr std::size_t DLUGI_TEKST = 4096, DLUGI_FRAGMENT = 4;
    if (tekst.size() >= DLUGI_TEKST && fragment.size() >= DLUGI_FRAGMENT) return zawieraTekstSkokami(tekst, fragment);
    // Fragment jest krótki (stały w wołającym), więc przejście zostaje liniowe w długości tekstu.
    const unsigned char pierwszy = wielka(fragment[0]);
    for (std::size_t i = 0; i + fragment.size() <= tekst.size(); ++i)
        if (wielka(tekst[i]) == pierwszy && rowneBezWielkosciLiter(tekst.substr(i + 1, fragment.size() - 1),
                                                                     fragment.substr(1)))
            return true;
    return false;
}

// Matches may overlap: "AAA" and "aa" count 2, because the next search starts one byte after the
// previous match. An empty fragment returns the text length plus one.
std::size_t policzWystapienia(const std::string& tekst, const std::string& fragment) {
    if (fragment.empty()) return tekst.size() + 1;
    const std::string duzyTekst = wielkimiLiterami(tekst);
    const std::string duzyFragment = wielkimiLiterami(fragment);
    std::size_t liczba = 0;
    for (std::size_t p = duzyTekst.find(duzyFragment); p != std::string::npos;
         p = duzyTekst.find(duzyFragment, p + 1))
        ++liczba;
    return liczba;
}

// Trailing and leading spaces are trimmed first, and empty fields are dropped. For example "a,,b;c
// " with ',' gives "a", "b", "c".
ListaTekstow podzielTekst(std::string_view tekst, char separator) {
    std::string kopia(tekst);
    usunSpacjeZKoncow(kopia);
    // Jedno przejście: separator i ';' rozdzielają tak samo.
    ListaTekstow pola;
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i <= kopia.size(); ++i) {
        if (i == kopia.size() || kopia[i] == separator || kopia[i] == ';') {
            if (i > poczatek) pola.push_back(kopia.substr(poczatek, i - poczatek));
            poczatek = i + 1;
        }
    }
    return pola;
}

// The result is sorted byte-wise with duplicates and empty strings removed.
ListaTekstow unikalneTeksty(const ListaTekstow& teksty) {
    // std::string porównuje bajty jako unsigned char (char_traits<char>::compare).
    std::set<std::string> zbior;
    for (const std::string& t : teksty)
        if (!t.empty()) zbior.insert(t);
    return ListaTekstow(zbior.begin(), zbior.end());
}

// Plain byte-wise comparison, so it is case-sensitive and shorter prefixes count as smaller.
bool czyTekstWiekszy(std::string_view a, std::string_view b) { return a.compare(b) > 0; }
