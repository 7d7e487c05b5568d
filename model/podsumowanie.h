// Podsumowanie wczytania i formy płatności wczytanego rejestru (lista wczytaneDokumenty).
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Tekst podsumowania (wiersze kończone "\r\n"). Bez listy: jak pusta lista. Po wierszach rodzajów wiersz
// na każdy powód, z którego czytnik pominął dokumenty (policzPominietyDokument).
std::string podsumowanieWczytanych();

// Dokument, którego czytnik nie dołożył do listy: liczony pod etykietą powodu (tekst wiersza przed liczbą,
// np. "Dokumenty pominięte (zerowa kwota brutto): "), w kolejności pierwszego wystąpienia powodu.
// Operator widzi w podsumowaniu, ile dokumentów pliku nie wczytano i dlaczego.
void policzPominietyDokument(std::string_view etykietaPowodu);
// Nowe wczytanie zaczyna bez pominiętych (okno główne przy tworzeniu nowej listy).
void wyzerujPominieteDokumenty();
// Pominięte jednego wczytania: etykieta powodu i liczba.
using PominieteDokumenty = std::vector<std::pair<std::string, unsigned>>;
// Zamienia licznik z podanym: okno główne odkłada licznik poprzedniego rejestru na czas wczytania
// i oddaje go, gdy wczytanie się nie uda.
void zamienPominieteDokumenty(PominieteDokumenty& inne) noexcept;
// Różne formaPlatnosci dokumentów w rosnącym porządku bajtów (pusty tekst też). Bez listy: zbiór pusty.
std::set<std::string> zbierzFormyPlatnosci();
