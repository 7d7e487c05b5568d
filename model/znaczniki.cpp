#include "model/znaczniki.h"

#include <algorithm>

#include "model/koniec_znacznika.h"

namespace {

// Jedno przejście od lewej: otwarcia i zamknięcia liczone jako głębokość, zawartość elementów
// najwyższego poziomu idzie do przyjmij (widok na tekst); false z przyjmij kończy szukanie.
// Dokładna nazwa: otwarcie "<nazwa>" albo z atrybutami ("<nazwa a='1'>": inaczej jego zamknięcie
// zostałoby policzone bez otwarcia i żaden dalszy element tej nazwy nie byłby znaleziony), zamknięcie
// "</nazwa>" (także z odstępami przed '>'); "<nazwa/>" i "<nazwa a='1'/>" nie zmieniają niczego.
// Z atrybutami: otwarciem jest "<nazwa" z czymkolwiek dalej, a element samozamknięty jest pustym
// elementem (bez zmiany głębokości, więc nie połyka elementów po nim).
template <typename Przyjmij>
void znajdzElementy(std::string_view nazwa, std::string_view tekst, bool zAtrybutami, Przyjmij&& przyjmij) {
    if (nazwa.empty()) return;
    constexpr std::size_t BRAK = std::string_view::npos;

    long long glebokosc = 0;
    long long progPoczatku = 1, progKonca = 0;
    bool rozpoznanoPierwszy = false;
    std::size_t poczatekTresci = BRAK;
    NajblizszyKoniecZnacznika nawias(tekst);

    // Nazwa liczy się tylko tuż za '<' albo "</": kandydatem jest jej pierwszy znak za jednym z nich.
    // Ostatni znak sprawdzany najpierw: nazwy elementów często mają wspólny początek ("customerStreet").
    auto nastepna = [&](std::size_t od) -> std::size_t {
        const char pierwszy = nazwa[0];
        for (std::size_t i = znakZaNawiasem(tekst, od, pierwszy); i != BRAK;
             i = znakZaNawiasem(tekst, i + 1, pierwszy)) {
            if (nazwa.size() > tekst.size() - i) return BRAK;
            if (tekst[i + nazwa.size() - 1] != nazwa.back()) continue;
            std::size_t k = 1;
            while (k < nazwa.size() && tekst[i + k] == nazwa[k]) ++k;
            if (k == nazwa.size()) return i;
        }
        return BRAK;
    };
    for (std::size_t i = nastepna(0); i != BRAK; i = nastepna(i + 1)) {
        const bool poZamknieciu = i >= 2 && tekst[i - 1] == '/' && tekst[i - 2] == '<';
        const bool poOtwarciu = !poZamknieciu && i >= 1 && tekst[i - 1] == '<';
        if (!poOtwarciu && !poZamknieciu) continue;  // <x-nazwa>, <p:nazwa>, tekst kończący się nazwą
        const std::size_t za = i + nazwa.size();
        const char nastepny = za < tekst.size() ? tekst[za] : '\0';

        bool zamkniecie = false, samozamkniety = false;
        std::size_t tresc = BRAK;
        if (poZamknieciu) {
            std::size_t k = za;
            if (!zAtrybutami) {
                while (k < tekst.size() && bialyZnakXml(tekst[k])) ++k;
                if (k >= tekst.size() || tekst[k] != '>') continue;  // </nazwaX>, </nazwa x>
            }
            zamkniecie = true;
        } else if (!zAtrybutami && nastepny == '>') {
            tresc = za + 1;
        } else if (zAtrybutami || bialyZnakXml(nastepny)) {
            const std::size_t koniecZnacznika = nawias.od(za);
            samozamkniety = koniecZnacznika != BRAK && tekst[koniecZnacznika - 1] == '/';
            if (!zAtrybutami && (koniecZnacznika == BRAK || samozamkniety)) continue;
            tresc = koniecZnacznika == BRAK ? tekst.size() + 1 : koniecZnacznika + 1;
        } else {
            continue;  // <nazwaX>, <nazwa/>
        }

        if (!rozpoznanoPierwszy) {
            rozpoznanoPierwszy = true;
            // Zamknięcie przed pierwszym otwarciem przesuwa progi o jeden.
            if (zamkniecie) {
                progPoczatku = 2;
                progKonca = 1;
            }
        }
        if (samozamkniety) {
            if (glebokosc + 1 == progPoczatku && !przyjmij(tekst.substr(tresc - 1, 0))) return;
        } else if (!zamkniecie) {
            if (++glebokosc == progPoczatku) poczatekTresci = tresc;
        } else if (--glebokosc == progKonca) {
            const std::size_t koniecTresci = i - 2;
            if (poczatekTresci != BRAK && koniecTresci >= poczatekTresci) {
                if (!przyjmij(tekst.substr(poczatekTresci, koniecTresci - poczatekTresci))) return;
            }
            poczatekTresci = BRAK;
        }
    }
}

std::string_view pierwszaZawartosc(std::string_view nazwa, std::string_view tekst, bool zAtrybutami) {
    std::string_view wynik;
    znajdzElementy(nazwa, tekst, zAtrybutami, [&wynik](std::string_view zawartosc) {
        wynik = zawartosc;
        return false;
    });
    return wynik;
}

WidokiElementow wszystkieZawartosci(std::string_view nazwa, std::string_view tekst, bool zAtrybutami) {
    WidokiElementow wyniki;
    znajdzElementy(nazwa, tekst, zAtrybutami, [&wyniki](std::string_view zawartosc) {
        wyniki.push_back(zawartosc);
        return true;
    });
    return wyniki;
}

std::vector<std::string> kopie(const WidokiElementow& widoki) {
    return std::vector<std::string>(widoki.begin(), widoki.end());
}

}  // namespace

std::string pobierzZawartoscZnacznika(const std::string& nazwa, const std::string& tekst) {
    return std::string(pierwszaZawartosc(nazwa, tekst, false));
}

std::vector<std::string> pobierzZawartosciZnacznika(const std::string& nazwa, const std::string& tekst) {
    return kopie(wszystkieZawartosci(nazwa, tekst, false));
}

std::string pobierzZawartoscZnacznikaZAtrybutami(const std::string& nazwa, const std::string& tekst) {
    return std::string(pierwszaZawartosc(nazwa, tekst, true));
}

std::vector<std::string> pobierzZawartosciZnacznikaZAtrybutami(const std::string& nazwa, const std::string& tekst) {
    return kopie(wszystkieZawartosci(nazwa, tekst, true));
}

std::string_view widokZawartosciZnacznika(std::string_view nazwa, std::string_view tekst) {
    return pierwszaZawartosc(nazwa, tekst, false);
}

WidokiElementow widokiZawartosciZnacznika(std::string_view nazwa, std::string_view tekst) {
    return wszystkieZawartosci(nazwa, tekst, false);
}

std::string_view widokZawartosciZnacznikaZAtrybutami(std::string_view nazwa, std::string_view tekst) {
    return pierwszaZawartosc(nazwa, tekst, true);
}

WidokiElementow widokiZawartosciZnacznikaZAtrybutami(std::string_view nazwa, std::string_view tekst) {
    return wszystkieZawartosci(nazwa, tekst, true);
}

std::vector<std::string> pobierzTekstyMiedzy(std::string_view poczatek, std::string_view koniec,
                                             std::string_view tekst) {
    std::vector<std::string> wyniki;
    if (poczatek.empty() || koniec.empty()) return wyniki;
    constexpr std::size_t BRAK = std::string::npos;
    // Najbliższy koniec zapamiętany: kolejne początki przed nim dostają ten sam, bez ponownego szukania.
    std::size_t znanyKoniec = BRAK;
    bool koniecSzukany = false;
    for (std::size_t p = tekst.find(poczatek); p != BRAK; p = tekst.find(poczatek, p + 1)) {
        const std::size_t c = p + poczatek.size();
        if (!koniecSzukany || (znanyKoniec != BRAK && znanyKoniec < c)) {
            znanyKoniec = tekst.find(koniec, c);
            koniecSzukany = true;
        }
        if (znanyKoniec == BRAK) break;  // dalej nie ma już żadnego końca
        if (znanyKoniec > c) wyniki.emplace_back(tekst.substr(c, znanyKoniec - c));
    }
    return wyniki;
}
