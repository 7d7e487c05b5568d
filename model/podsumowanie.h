// Podsumowanie wczytania i formy płatności wczytanego rejestru (lista wczytaneDokumenty).
#pragma once

#include <set>
#include <string>

// Tekst podsumowania (wiersze kończone "\r\n"). Bez listy: jak pusta lista.
std::string podsumowanieWczytanych();
// Różne formaPlatnosci dokumentów w rosnącym porządku bajtów (pusty tekst też). Bez listy: zbiór pusty.
std::set<std::string> zbierzFormyPlatnosci();
