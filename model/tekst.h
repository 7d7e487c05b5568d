// Procedury tekstowe: teksty Windows-1250, pozycje liczone od 0, odstęp to wyłącznie bajt 0x20.
#pragma once

#include <cstddef>
#include <string>
#include <span>
#include <string_view>
#include <vector>

using ListaTekstow = std::vector<std::string>;

std::string liczbaCalkowitaNaTekst(int liczba);
std::string liczbaBezZnakuNaTekst(unsigned liczba);
std::string liczba64BezZnakuNaTekst(unsigned long long liczba);

// Sześciocyfrowy (najwyżej) kod liczbowy tekstu; pusty tekst daje "999999".
std::string wyliczKodLiczbowy(const std::string& tekst);

// a-z oraz 40 małych liter Windows-1250 ze znakami diakrytycznymi na wielkie; zwraca 0.
int zamienNaWielkieLitery(std::string& tekst);

// Pole n (od 0) tekstu rozdzielanego ';' / ','; n poza zakresem daje ostatnie pole.
std::string pobierzPoleSrednik(const std::string& tekst, unsigned n);
std::string pobierzPolePrzecinek(const std::string& tekst, unsigned n);
// To samo dla dowolnego separatora jako widok na tekst (bez kopii).
std::string_view widokPola(std::string_view tekst, unsigned n, char separator);
// Pola 0..pola.size()-1 jednym przejściem, każde jak widokPola (numer poza zakresem: ostatnie pole).
void widokiPol(std::string_view tekst, char separator, std::span<std::string_view> pola);

// Każdy ';' na ','; zwraca liczbę zamian.
int zamienSrednikiNaPrzecinki(std::string& tekst);

void usunSpacjeZKoncow(std::string& tekst);
// Kopie tekstu po zamienNaWielkieLitery i po usunSpacjeZKoncow (tekst przekazany przez std::move bez kopii).
inline std::string wielkimiLiterami(std::string tekst) {
    zamienNaWielkieLitery(tekst);
    return tekst;
}
inline std::string przyciety(std::string tekst) {
    usunSpacjeZKoncow(tekst);
    return tekst;
}
// Tekst bez żadnego wystąpienia znaku.
std::string bezZnaku(std::string tekst, char znak);
// To samo na widoku, bez kopii; pusty wynik zostaje w tym samym buforze. Pętle wprost: teksty są zwykle krótkie
// (części adresu, nazwy), a ogólne find_first_not_of kosztowało więcej niż one same.
inline std::string_view przycietyWidok(std::string_view tekst) {
    const char* poczatek = tekst.data();
    const char* koniec = poczatek + tekst.size();
    while (poczatek != koniec && *poczatek == ' ') ++poczatek;
    while (koniec != poczatek && koniec[-1] == ' ') --koniec;
    return std::string_view(poczatek, static_cast<std::size_t>(koniec - poczatek));
}
std::string usunCudzyslowyZKoncow(std::string& tekst);
int usunKonczaceZnakiZerowe(std::string& tekst);

// Zamienia każde wystąpienie (od lewej, szukanie wznawiane za wstawionym tekstem); zwraca kopię wyniku.
std::string zamienWszystkie(std::string& tekst, std::string_view szukany, std::string_view zamiennik);
// To samo bez zwracanej kopii; zamiennik nie dłuższy od szukanego zmienia tekst w miejscu, bez przydziału.
void zamienWszystkieWMiejscu(std::string& tekst, std::string_view szukany, std::string_view zamiennik);

// Tnie tekst dłuższy niż n na ostatnim odstępie; resztę oddaje w drugim tekście.
void podzielNaSlowie(std::string& tekst, std::string& reszta, unsigned n);
// Miejsce cięcia tego podziału (tekst.size(), gdy tekst nie jest dłuższy niż n): do podziału widoku bez kopii.
std::size_t miejsceCieciaNaSlowie(std::string_view tekst, unsigned n);

// Porównania bez względu na wielkość liter (po zamienNaWielkieLitery), bez kopii tekstu.
bool zawieraTekst(std::string_view tekst, std::string_view fragment);
// Teksty równej długości o równych bajtach po zamienNaWielkieLitery.
bool rowneBezWielkosciLiter(std::string_view a, std::string_view b);
std::size_t policzWystapienia(const std::string& tekst, const std::string& fragment);

// Niepuste pola wiersza po przycięciu odstępów; ';' w tekście też rozdziela.
ListaTekstow podzielTekst(std::string_view tekst, char separator);

// Różne niepuste teksty w rosnącym porządku bajtów.
ListaTekstow unikalneTeksty(const ListaTekstow& teksty);

// a za b w porządku bajtów (krótszy przedrostek pierwszy).
bool czyTekstWiekszy(std::string_view a, std::string_view b);

// Równość krótkich tekstów (kody rodzajów dokumentów) bez wywołania memcmp: w przebiegach po setkach tysięcy
// dokumentów wywołanie dla kilku bajtów kosztuje więcej niż samo porównanie.
inline bool rowneKody(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
