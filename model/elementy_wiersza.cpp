#include "model/elementy_wiersza.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/koniec_znacznika.h"
#include "model/znaczniki.h"
#include "platform/szukanie_bajtow.h"

namespace {

// Równość nazwy z listy (1..64 bajtów) z pytaną; czytniki podają zwykle ten sam napis stały, co na liście.
inline bool tenSamTekst(std::string_view zListy, std::string_view nazwa) {
    return zListy.size() == nazwa.size() &&
           (zListy.data() == nazwa.data() || szukanie::rowneBajty(zListy.data(), nazwa.data(), nazwa.size()));
}

}  // namespace

ElementyWiersza::ElementyWiersza(std::span<const std::string_view> listaNazw) {
    std::size_t rozmiar = 64;
    while (rozmiar < 4 * listaNazw.size()) rozmiar *= 2;
    miejsca.resize(rozmiar);
    for (std::string_view nazwa : listaNazw) {
        if (nazwa.empty() || nazwa.size() > NAJDLUZSZA_NAZWA || nazwa.find_first_of("</>") != std::string_view::npos)
            continue;
        if (numerNazwy(nazwa) >= 0) continue;  // powtórzona: liczy się pierwsza
        std::size_t m = miejsceNazwy(nazwa);
        while (miejsca[m].dlugosc != 0) m = (m + 1) & (miejsca.size() - 1);
        miejsca[m] = {poczatekNazwy(nazwa), ostatnieBajty(nazwa), nazwa.size(), static_cast<int>(nazwy.size())};
        const auto pierwszy = static_cast<unsigned char>(nazwa.front());
        pierwszeBajty[nazwa.size()][pierwszy >> 6] |= std::uint64_t{1} << (pierwszy & 63);
        nazwy.push_back(nazwa);
    }
    stany.resize(nazwy.size());
    przewidziane.assign(2 * nazwy.size() + 1 + MIEJSCA_OBCYCH, -1);
}

std::uint64_t ElementyWiersza::poczatekNazwy(std::string_view nazwa) {
    std::uint64_t poczatek = 0;
    std::memcpy(&poczatek, nazwa.data(), nazwa.size() < 8 ? nazwa.size() : 8);
    return poczatek;
}

std::uint64_t ElementyWiersza::ostatnieBajty(std::string_view nazwa) {
    std::uint64_t koniec = 0;
    if (nazwa.size() > 8) std::memcpy(&koniec, nazwa.data() + nazwa.size() - 8, 8);
    return koniec;
}

int ElementyWiersza::numerNazwy(std::string_view nazwa) const {
    if (nazwa.empty() || nazwa.size() > NAJDLUZSZA_NAZWA) return -1;
    return numerNazwy(nazwa, poczatekNazwy(nazwa), ostatnieBajty(nazwa));
}

// Wołane dla każdego znacznika: wbudowane w przejście (bez tego kompilator zostawia wywołanie).
[[gnu::always_inline]] inline int ElementyWiersza::numerNazwyWWierszu(std::size_t od, std::size_t dlugosc) const {
    if (dlugosc > NAJDLUZSZA_NAZWA) return -1;
    const char* const nazwa = wiersz.data() + od;
    const auto pierwszy = static_cast<unsigned char>(nazwa[0]);
    if ((pierwszeBajty[dlugosc][pierwszy >> 6] >> (pierwszy & 63) & 1) == 0) return -1;
    // Pierwsze 8 bajtów jednym odczytem, gdy wiersz sięga tak daleko (zbędne bajty za nazwą odcięte).
    std::uint64_t poczatek;
    if (od + 8 <= wiersz.size()) {
        std::memcpy(&poczatek, nazwa, 8);
        if (dlugosc < 8) poczatek &= (std::uint64_t{1} << (8 * dlugosc)) - 1;
    } else {
        poczatek = poczatekNazwy({nazwa, dlugosc});
    }
    std::uint64_t koniec = 0;
    if (dlugosc > 8) std::memcpy(&koniec, nazwa + dlugosc - 8, 8);
    return numerNazwy({nazwa, dlugosc}, poczatek, koniec);
}

[[gnu::always_inline]] inline int
ElementyWiersza::numerNazwy(std::string_view nazwa, std::uint64_t poczatek, std::uint64_t koniec) const {
    for (std::size_t m = miejsceNazwy(nazwa); miejsca[m].dlugosc != 0; m = (m + 1) & (miejsca.size() - 1)) {
        const Miejsce& miejsce = miejsca[m];
        if (miejsce.dlugosc != nazwa.size() || miejsce.poczatek != poczatek || miejsce.koniec != koniec) continue;
        if (nazwa.size() <= 16 ||
            szukanie::rowneBajty(nazwy[static_cast<std::size_t>(miejsce.numer)].data() + 8, nazwa.data() + 8,
                                 nazwa.size() - 16))
            return miejsce.numer;
    }
    return -1;
}

namespace {

// Pierwszy '>' albo odstęp od pozycji (przed granica); granica, gdy go nie ma.
std::size_t koniecNazwyZnacznika(std::string_view tekst, std::size_t i, std::size_t granica) {
    return szukanie::pierwszyZ<'>', ' ', '\t', '\r', '\n'>(tekst.data(), i, std::min(granica, tekst.size()));
}

}  // namespace

[[gnu::always_inline]] inline void ElementyWiersza::znacznik(int numer, std::size_t pozycjaNazwy, bool zamkniecie,
                                                              std::size_t nawias) {
    Stan& s = stany[static_cast<std::size_t>(numer)];
    if (s.znaleziona) return;
    if (!s.rozpoznanoPierwszy) {
        s.rozpoznanoPierwszy = true;
        // Zamknięcie przed pierwszym otwarciem przesuwa progi o jeden.
        if (zamkniecie) {
            s.progPoczatku = 2;
            s.progKonca = 1;
        }
    }
    if (!zamkniecie) {
        if (++s.glebokosc == s.progPoczatku) s.poczatekTresci = nawias + 1;
    } else if (--s.glebokosc == s.progKonca) {
        const std::size_t koniecTresci = pozycjaNazwy - 2;
        if (s.poczatekTresci != std::string_view::npos && koniecTresci >= s.poczatekTresci) {
            s.tresc = wiersz.substr(s.poczatekTresci, koniecTresci - s.poczatekTresci);
            s.znaleziona = true;
        }
        s.poczatekTresci = std::string_view::npos;
    }
}

void ElementyWiersza::przeczytaj(std::string_view tekst) {
    wiersz = tekst;
    for (Stan& stan : stany) stan = Stan{};
    // Znacznik to '<', nazwa (przy zamknięciu "</") i '>' albo odstęp: nazwa bez '<', '/' i '>' kończy się
    // więc na pierwszym odstępie albo '>' za '<'. Nazwę czyta się najwyżej na długości najdłuższej nazwy;
    // '>' za nią (zwykły znacznik bez atrybutów) jest od razu końcem znacznika. Dopiero za odstępem szuka
    // się końca znacznika poza wartościami atrybutów (NajblizszyKoniecZnacznika), pamiętanego, żeby wiele '<' bez
    // końca nie kosztowało kwadratowo.
    constexpr std::size_t BRAK = std::string_view::npos;
    // Ostatnie otwarcie zwykłego znacznika (nazwa bez odstępów i '>', do '>'): zamknięcie z tymi samymi bajtami
    // nazwy, za którymi stoi '>', ma ten sam numer bez szukania końca nazwy i bez tablicy nazw.
    std::size_t otwarta = BRAK, dlugoscOtwartej = 0;
    int numerOtwartej = -1;
    // Miejsce w przewidziane: n za zamknięciem nazwy n, liczba nazw + n za jej otwarciem, potem początek
    // wiersza (i znacznik z atrybutami), a dalej miejsca znaczników spoza listy według długości i pierwszego bajtu.
    const std::size_t poOtwarciu = nazwy.size(), poczatekWiersza = 2 * nazwy.size();
    auto poObcym = [&](std::size_t od, std::size_t dlugosc) {
        return poczatekWiersza + 1 + ((dlugosc + 7 * static_cast<unsigned char>(tekst[od])) & (MIEJSCA_OBCYCH - 1));
    };
    std::size_t kontekst = poczatekWiersza;
    NajblizszyKoniecZnacznika koniecZnacznika(tekst);
    szukanie::KolejneZnaki<'<'> nawiasy(tekst);
    for (std::size_t p = nawiasy.nastepny(); p != BRAK; p = nawiasy.nastepny()) {
        const bool zamkniecie = p + 1 < tekst.size() && tekst[p + 1] == '/';
        const std::size_t nazwa = p + (zamkniecie ? 2 : 1);
        if (zamkniecie && otwarta != BRAK && nazwa + dlugoscOtwartej < tekst.size() &&
            tekst[nazwa + dlugoscOtwartej] == '>' &&
            szukanie::rowneBajty(tekst.data() + nazwa, tekst.data() + otwarta, dlugoscOtwartej)) {
            if (numerOtwartej >= 0) znacznik(numerOtwartej, nazwa, true, nazwa + dlugoscOtwartej);
            kontekst = numerOtwartej >= 0 ? static_cast<std::size_t>(numerOtwartej) : poObcym(nazwa, dlugoscOtwartej);
            continue;
        }
        // Otwarcie nazwy, która w poprzednich wierszach szła po tym samym znaczniku: jej bajty i '>' za nimi
        // dają ten sam numer, co szukanie (nazwa trafiła tam z szukania, więc nie ma odstępów ani '>').
        if (const int m = przewidziane[kontekst]; !zamkniecie && m >= 0) {
            const std::string_view n = nazwy[static_cast<std::size_t>(m)];
            if (nazwa + n.size() < tekst.size() && tekst[nazwa + n.size()] == '>' &&
                szukanie::rowneBajty(tekst.data() + nazwa, n.data(), n.size())) {
                otwarta = nazwa;
                dlugoscOtwartej = n.size();
                numerOtwartej = m;
                znacznik(m, nazwa, false, nazwa + n.size());
                kontekst = poOtwarciu + static_cast<std::size_t>(m);
                continue;
            }
        }
        const std::size_t granica = std::min(tekst.size(), nazwa + NAJDLUZSZA_NAZWA + 1);
        std::size_t koniecNazwy = koniecNazwyZnacznika(tekst, nazwa, granica);
        if (koniecNazwy == tekst.size()) break;  // dalej nie ma już '>'
        if (koniecNazwy == granica) continue;     // nazwa za długa na którąkolwiek z listy
        if (tekst[koniecNazwy] == '>') {
            // Cała nazwa do '>' (przy otwarciu "<nazwa/>" z '/' na końcu, której nie ma na liście).
            if (koniecNazwy == nazwa) continue;
            const int numer = numerNazwyWWierszu(nazwa, koniecNazwy - nazwa);
            if (!zamkniecie) {
                otwarta = nazwa;
                dlugoscOtwartej = koniecNazwy - nazwa;
                numerOtwartej = numer;
                if (numer >= 0) przewidziane[kontekst] = numer;
            }
            if (numer < 0) {
                kontekst = poObcym(nazwa, koniecNazwy - nazwa);
                continue;
            }
            znacznik(numer, nazwa, zamkniecie, koniecNazwy);
            kontekst = (zamkniecie ? 0 : poOtwarciu) + static_cast<std::size_t>(numer);
            continue;
        }
        kontekst = poczatekWiersza;
        const std::size_t nawias = koniecZnacznika.od(koniecNazwy);
        if (nawias == BRAK) break;
        if (koniecNazwy == nazwa) continue;
        const int numer = numerNazwyWWierszu(nazwa, koniecNazwy - nazwa);
        if (numer < 0) continue;
        if (zamkniecie) {
            // Zamknięcie z odstępami przed '>'; cokolwiek innego za nazwą to nie zamknięcie.
            std::size_t k = koniecNazwy;
            while (k < nawias && bialyZnakXml(tekst[k])) ++k;
            if (k == nawias) znacznik(numer, nazwa, true, nawias);
        } else if (tekst[nawias - 1] != '/') {  // otwarcie z atrybutami; samozamknięte pomijane
            znacznik(numer, nazwa, false, nawias);
        }
    }
}


std::string_view ElementyWiersza::zawartoscSzukana(std::string_view nazwa) const {
    // Czytniki pytają zwykle w kolejności listy: najpierw nazwa za poprzednio pytaną (nazwy na liście są
    // różne, więc równa jej to ten sam numer, co z tablicy).
    int numer = ostatniePytanie + 1 < static_cast<int>(nazwy.size()) ? ostatniePytanie + 1 : 0;
    if (nazwy.empty() || !tenSamTekst(nazwy[static_cast<std::size_t>(numer)], nazwa)) numer = numerNazwy(nazwa);
    if (numer < 0) return widokZawartosciZnacznika(nazwa, wiersz);
    ostatniePytanie = numer;
    return stany[static_cast<std::size_t>(numer)].tresc;
}
