#include "model/elementy_wiersza.h"

#include <algorithm>

#include "model/koniec_znacznika.h"
#include "model/znaczniki.h"

ElementyWiersza::ElementyWiersza(std::span<const std::string_view> listaNazw) {
    for (std::string_view nazwa : listaNazw) {
        if (nazwa.empty() || nazwa.size() > NAJDLUZSZA_NAZWA || nazwa.find_first_of("</>") != std::string_view::npos)
            continue;
        poDlugosci[nazwa.size()].push_back(static_cast<int>(nazwy.size()));
        nazwy.push_back(nazwa);
    }
    stany.resize(nazwy.size());
}

int ElementyWiersza::numerNazwy(std::string_view nazwa) const {
    if (nazwa.empty() || nazwa.size() > NAJDLUZSZA_NAZWA) return -1;
    // Nazwy są krótkie: porównanie w pętli zamiast wywołania memcmp dla każdego znacznika.
    for (int numer : poDlugosci[nazwa.size()]) {
        const std::string_view kandydat = nazwy[static_cast<std::size_t>(numer)];
        std::size_t k = 0;
        while (k < nazwa.size() && kandydat[k] == nazwa[k]) ++k;
        if (k == nazwa.size()) return numer;
    }
    return -1;
}

void ElementyWiersza::przeczytaj(std::string_view tekst) {
    wiersz = tekst;
    for (Stan& stan : stany) stan = Stan{};
    // Znacznik to '<', nazwa (przy zamknięciu "</") i '>' albo odstęp: nazwa bez '<', '/' i '>' kończy się
    // więc na pierwszym odstępie albo '>' za '<'. Ten '>' pamiętany, żeby wiele '<' bez '>' nie kosztowało
    // kwadratowo; odstępu szuka się najwyżej na długości najdłuższej nazwy.
    constexpr std::size_t BRAK = std::string_view::npos;
    NajblizszyKoniecZnacznika koniecZnacznika(tekst);
    for (std::size_t p = tekst.find('<'); p != BRAK; p = tekst.find('<', p + 1)) {
        const std::size_t nawias = koniecZnacznika.od(p + 1);
        if (nawias == BRAK) break;
        const bool zamkniecie = p + 1 < tekst.size() && tekst[p + 1] == '/';
        const std::size_t nazwa = p + (zamkniecie ? 2 : 1);
        if (nawias <= nazwa) continue;
        std::size_t koniecNazwy = nazwa;
        const std::size_t granica = std::min(nawias, nazwa + NAJDLUZSZA_NAZWA + 1);
        while (koniecNazwy < granica && !bialyZnakXml(tekst[koniecNazwy])) ++koniecNazwy;
        if (koniecNazwy == granica) {
            if (granica == nawias) znacznik(nazwa, nawias - nazwa, zamkniecie, nawias);
            continue;  // bez odstępu przed '>': nazwa za długa na którąkolwiek z listy
        }
        if (koniecNazwy == nazwa || numerNazwy(tekst.substr(nazwa, koniecNazwy - nazwa)) < 0) continue;
        if (zamkniecie) {
            // Zamknięcie z odstępami przed '>'; cokolwiek innego za nazwą to nie zamknięcie.
            std::size_t k = koniecNazwy;
            while (k < nawias && bialyZnakXml(tekst[k])) ++k;
            if (k == nawias) znacznik(nazwa, koniecNazwy - nazwa, true, nawias);
        } else if (tekst[nawias - 1] != '/') {  // otwarcie z atrybutami; samozamknięte pomijane
            znacznik(nazwa, koniecNazwy - nazwa, false, nawias);
        }
    }
}

void ElementyWiersza::znacznik(std::size_t pozycjaNazwy, std::size_t dlugosc, bool zamkniecie, std::size_t nawias) {
    const int numer = numerNazwy(wiersz.substr(pozycjaNazwy, dlugosc));
    if (numer < 0) return;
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

std::string_view ElementyWiersza::zawartosc(std::string_view nazwa) const {
    const int numer = numerNazwy(nazwa);
    if (numer < 0) return widokZawartosciZnacznika(nazwa, wiersz);
    return stany[static_cast<std::size_t>(numer)].tresc;
}
