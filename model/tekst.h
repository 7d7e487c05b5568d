// Procedury tekstowe: teksty Windows-1250, pozycje liczone od 0, odstęp to wyłącznie bajt 0x20.
#pragma once

#include <cstddef>
#include <string>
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

// Każdy ';' na ','; zwraca liczbę zamian.
int zamienSrednikiNaPrzecinki(std::string& tekst);

void usunSpacjeZKoncow(std::string& tekst);
std::string usunCudzyslowyZKoncow(std::string& tekst);
int usunKonczaceZnakiZerowe(std::string& tekst);

// Zamienia każde wystąpienie (od lewej, szukanie wznawiane za wstawionym tekstem); zwraca kopię wyniku.
std::string zamienWszystkie(std::string& tekst, const std::string& szukany, const std::string& zamiennik);

// Tnie tekst dłuższy niż n na ostatnim odstępie; resztę oddaje w drugim tekście.
void podzielNaSlowie(std::string& tekst, std::string& reszta, unsigned n);

// Porównania bez względu na wielkość liter (po zamienNaWielkieLitery).
bool zawieraTekst(const std::string& tekst, const std::string& fragment);
std::size_t policzWystapienia(const std::string& tekst, const std::string& fragment);

// Niepuste pola wiersza po przycięciu odstępów; ';' w tekście też rozdziela.
ListaTekstow podzielTekst(const std::string& tekst, char separator);

// Różne niepuste teksty w rosnącym porządku bajtów.
ListaTekstow unikalneTeksty(const ListaTekstow& teksty);

// a za b w porządku bajtów (krótszy przedrostek pierwszy).
bool czyTekstWiekszy(const std::string& a, const std::string& b);
