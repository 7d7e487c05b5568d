// Teksty KLUCZ=wartość podzielone na sekcje (wartości: readers/wspolne/wartosc_klucza.h).
#pragma once

#include <string>
#include <vector>

// Kawałki tekstu od każdego wystąpienia znacznika do następnego (ostatni do końca); tekst przed
// pierwszym znacznikiem nie należy do żadnego. Pusty znacznik daje pustą listę.
std::vector<std::string> podzielNaSekcje(const std::string& tekst, std::string znacznik);
