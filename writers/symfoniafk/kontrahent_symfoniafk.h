// Kontrahenci pliku Symfonii FK: blok "Kontrahent{" jednego różnego kontrahenta i jego numeryczne id,
// którym bloki dokumentów wskazują kontrahenta.
#pragma once

#include <string>
#include <string_view>

#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/strumien_wyjsciowy.h"

class KluczeKontrahentow;

// Id z tekstu (pełnej nazwy kontrahenta bez cyfr w NIP); pusty tekst daje "123456789".
std::string wyliczIdKontrahenta(const std::string& tekst);

// Id kontrahenta: cyfry NIP-u, gdy jest choć jedna, inaczej id z pełnej nazwy. Jedna reguła dla bloku
// kontrahenta i dla dokumentów, żeby dokument zawsze wskazywał blok swojego kontrahenta.
std::string idKontrahenta(const std::string& NIP, const std::string& nazwaPelna);

// Tekst z pliku wejściowego jako wartość wiersza: nawiasy klamrowe stają się okrągłymi, żeby wartość nie
// otworzyła ani nie zamknęła bloku (bajty sterujące zamienia już strumień). Większość wartości klamer nie ma i idzie
// do strumienia w całości, w miejscu wywołania (wartości są krótkie, a bloki mają ich dziesiątki).
StrumienWyjsciowy& zapiszWartoscZKlamrami(StrumienWyjsciowy& plik, std::string_view tekst);
// Wartość bez klamer (prawie każda) idzie do strumienia w całości.
inline StrumienWyjsciowy& zapiszWartosc(StrumienWyjsciowy& plik, std::string_view tekst) {
    if (!szukanie::maZnak<'{', '}'>(tekst.data(), tekst.size())) return plik << tekst;
    return zapiszWartoscZKlamrami(plik, tekst);
}
// Wartość, jak stoi w pliku, dopisana do cel: klamry jako nawiasy (zapiszWartosc), bajty sterujące jako odstęp
// (strumień). LF nie zostaje więc w żadnej wartości i może je rozdzielać.
void dopiszWartoscWPliku(std::string& cel, std::string_view tekst);
void dopiszWartoscWPliku(GotowyTekst& cel, std::string_view tekst);

// Blok kontrahenta z elementu zbioru różnych kontrahentów (";;" + pola 2..12 wiersza kontrahenta).
void zapiszKontrahentaSYMFONIAFK(StrumienWyjsciowy& plik, const std::string& kontrahent);

// Id i wartości bloku, który dałby wiersz kontrahenta (wiersz mapy albo element zbioru), do ostrzeżenia o id
// wspólnym dla różnych kontrahentów; symbol: jak w porównaniu kontrahentów.
void dodajKontrahentaSYMFONIAFK(KluczeKontrahentow& klucze, std::string_view wiersz, std::string_view symbol);
