// Drobne wspólne narzędzia wyszukiwania w tekście XML bez parsera: odstęp w znaczniku, koniec znacznika
// i jego atrybuty czytane gramatyką XML (wartość w cudzysłowach albo apostrofach jest tylko wartością).
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/szukanie_bajtow.h"

// Odstęp, który może stać w znaczniku (przed atrybutem, przed '>').
inline bool bialyZnakXml(char z) { return z == ' ' || z == '\t' || z == '\r' || z == '\n'; }

// Pierwsza pozycja od od, na której stoi znak pierwszy tuż za '<' albo '/' (możliwy początek nazwy
// w otwarciu albo zamknięciu); npos, gdy dalej takiej nie ma.
inline std::size_t znakZaNawiasem(std::string_view tekst, std::size_t od, char pierwszy) {
    const std::size_t p = szukanie::znakZaJednymZ<'<', '/'>(tekst.data(), od, tekst.size(), pierwszy);
    return p < tekst.size() ? p : std::string_view::npos;
}

// Bajt, który może należeć do nazwy atrybutu.
inline bool znakNazwyXml(char z) {
    return !bialyZnakXml(z) && z != '=' && z != '"' && z != '\'' && z != '<' && z != '>' && z != '/';
}

// Znacznik od pozycji od (w nim, poza wartością: za '<', w nazwie albo za nią) do jego końca: pierwszy '>' poza
// wartościami atrybutów. Wartość to tekst w cudzysłowach albo apostrofach zaraz za '=' (odstępy wokół '='
// dozwolone), więc '>', "/>", '=' i nazwy w niej nie kończą znacznika i nie są atrybutami. Każda wartość idzie do
// przyjmij(granica, rowna, wartość bez cudzysłowów): nazwa stoi przed '=' na pozycji rowna, nie przed granicą;
// false z przyjmij kończy przejście. Wynik: pozycja '>', npos gdy go nie ma (także gdy wartość nie ma zamknięcia:
// reszta tekstu należy do niej) albo przejście przerwano.
template <class Przyjmij>
std::size_t przejdzWartosciZnacznika(std::string_view t, std::size_t od, Przyjmij&& przyjmij) {
    constexpr std::size_t BRAK = std::string_view::npos;
    std::size_t granica = od;
    for (std::size_t i = od;;) {
        i = szukanie::pierwszyZ<'>', '='>(t.data(), i, t.size());
        if (i >= t.size()) return BRAK;
        if (t[i] == '>') return i;
        std::size_t q = i + 1;
        while (q < t.size() && bialyZnakXml(t[q])) ++q;
        if (q >= t.size()) return BRAK;
        if (t[q] != '"' && t[q] != '\'') {  // '=' bez wartości w cudzysłowach (zapis popsuty): szukanie dalej
            granica = i = q;
            continue;
        }
        const std::size_t zamkniecie = t.find(t[q], q + 1);
        if (zamkniecie == BRAK) return BRAK;
        if (!przyjmij(granica, i, t.substr(q + 1, zamkniecie - q - 1))) return BRAK;
        granica = i = zamkniecie + 1;
    }
}

// To samo przejście z nazwą każdego atrybutu: przyjmij(nazwa, wartość) (atrybut bez nazwy pomijany). Nazwa cofa
// się od '=' najwyżej do poprzedniej wartości albo '=', więc znak nazwy oglądany jest najwyżej dwa razy.
template <class Przyjmij>
std::size_t przejdzZnacznik(std::string_view t, std::size_t od, Przyjmij&& przyjmij) {
    return przejdzWartosciZnacznika(t, od, [&](std::size_t granica, std::size_t rowna, std::string_view wartosc) {
        std::size_t koniecNazwy = rowna;
        while (koniecNazwy > granica && bialyZnakXml(t[koniecNazwy - 1])) --koniecNazwy;
        std::size_t nazwa = koniecNazwy;
        while (nazwa > granica && znakNazwyXml(t[nazwa - 1])) --nazwa;
        return nazwa == koniecNazwy || przyjmij(t.substr(nazwa, koniecNazwy - nazwa), wartosc);
    });
}

// Koniec znacznika od pozycji od (przejście bez czytania atrybutów).
inline std::size_t koniecZnacznikaXml(std::string_view t, std::size_t od) {
    return przejdzWartosciZnacznika(t, od, [](std::size_t, std::size_t, std::string_view) { return true; });
}

// Pozycja za '>' zamknięcia, w którym nazwa kończy się przed pozycją za ("</nazwa" stoi przed nią): odstępy i '>';
// npos, gdy to nie zamknięcie tej nazwy.
inline std::size_t zaZamknieciemElementu(std::string_view t, std::size_t za) {
    while (za < t.size() && bialyZnakXml(t[za])) ++za;
    return za < t.size() && t[za] == '>' ? za + 1 : std::string_view::npos;
}

// Pierwsze otwarcie albo zamknięcie elementu od pozycji od: pozycja jego '<' i w za pozycja za jego '>'; npos,
// gdy dalej go nie ma. Otwarcie ("<nazwa"): za nazwą '>' albo odstęp i atrybuty do końca znacznika
// (koniecZnacznikaXml), bez elementu samozamkniętego; zamknięcie ("</nazwa"): odstępy i '>' (zaZamknieciemElementu).
// Dłuższa nazwa to nie ten element. Kandydat w znaczniku samozamkniętym tej nazwy stoi w jego wartości, więc szukanie
// idzie dalej od jego '>'; otwarcie bez końca kończy szukanie (reszta tekstu należy do niego): liniowo.
inline std::size_t znacznikElementu(std::string_view t, std::string_view znacznik, std::size_t od, std::size_t& za) {
    constexpr std::size_t BRAK = std::string_view::npos;
    const bool zamkniecie = znacznik.starts_with("</");
    // Kandydaci po pierwszej literze nazwy i ostatnim bajcie (sam '<' stoi przed każdym znacznikiem pliku).
    const std::size_t litera = zamkniecie ? 2 : 1;
    const auto szukaj = [&](std::size_t poz) {
        return litera + 1 < znacznik.size() ? szukanie::znajdz(t.data(), t.size(), poz, znacznik, litera, znacznik.size() - 1)
                                            : t.find(znacznik, poz);
    };
    for (std::size_t p = szukaj(od); p != BRAK;) {
        const std::size_t zaNazwa = p + znacznik.size();
        if (zamkniecie) {
            za = zaZamknieciemElementu(t, zaNazwa);
            if (za != BRAK) return p;
        } else if (zaNazwa < t.size() && t[zaNazwa] == '>') {
            za = zaNazwa + 1;
            return p;
        } else if (zaNazwa < t.size() && bialyZnakXml(t[zaNazwa])) {
            const std::size_t nawias = koniecZnacznikaXml(t, zaNazwa);
            if (nawias == BRAK) return BRAK;
            if (t[nawias - 1] != '/') {
                za = nawias + 1;
                return p;
            }
            p = szukaj(nawias + 1);
            continue;
        }
        p = szukaj(p + 1);
    }
    return BRAK;
}

// Kolejne znaczniki tekstu, który zaczyna się w znaczniku (np. za "<W" wiersza) albo przed nim: przejdz(od) przechodzi
// znacznik od pozycji od i daje jego koniec (npos kończy: znacznik bez końca albo przejście przerwane). Tekst między
// znacznikami się nie liczy.
template <class Przejdz>
void przejdzZnaczniki(std::string_view t, Przejdz&& przejdz) {
    for (std::size_t i = 0;;) {
        const std::size_t koniec = przejdz(i);
        if (koniec == std::string_view::npos) return;
        const std::size_t nastepny = t.find('<', koniec + 1);
        if (nastepny == std::string_view::npos) return;
        i = nastepny + 1;
    }
}

// Atrybuty kolejnych znaczników tekstu (przejdzZnaczniki): przyjmij(nazwa, wartość) jak w przejdzZnacznik, false
// kończy.
template <class Przyjmij>
void przejdzAtrybuty(std::string_view t, Przyjmij&& przyjmij) {
    przejdzZnaczniki(t, [&](std::size_t od) { return przejdzZnacznik(t, od, przyjmij); });
}

// Koniec znacznika (koniecZnacznikaXml) od pozycji. Zapamiętany wynik służy kolejnym pytaniom z przedziału od
// miejsca szukania do niego (pytanie z wnętrza znacznika dostaje jego koniec, także "nie ma": reszta tekstu jest
// wtedy w wartości bez zamknięcia albo nie ma już '>'), więc wiele otwarć bez końca nie skanuje tekstu wielokrotnie.
class NajblizszyKoniecZnacznika {
public:
    explicit NajblizszyKoniecZnacznika(std::string_view t) : tekst(t) {}
    std::size_t od(std::size_t poz) {
        if (!szukany || poz < odKiedy || (ostatni != std::string_view::npos && ostatni < poz)) {
            ostatni = koniecZnacznikaXml(tekst, poz);
            odKiedy = poz;
            szukany = true;
        }
        return ostatni;
    }

private:
    std::string_view tekst;
    std::size_t ostatni = std::string_view::npos;
    std::size_t odKiedy = 0;
    bool szukany = false;
};
