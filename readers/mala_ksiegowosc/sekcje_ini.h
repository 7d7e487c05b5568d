// Teksty KLUCZ=wartość podzielone na sekcje (Mała Księgowość, Symfonia Handel).
#pragma once

#include <string>
#include <vector>

// Wartość pierwszego wystąpienia "klucz=" w dowolnym miejscu tekstu (także wewnątrz dłuższego klucza),
// do najbliższego LF albo końca tekstu, bez przycinania; "" gdy klucza nie ma.
std::string wartoscKlucza(const std::string& tekst, std::string klucz);

// Kawałki tekstu od każdego wystąpienia znacznika do następnego (ostatni do końca); tekst przed
// pierwszym znacznikiem nie należy do żadnego. Pusty znacznik daje pustą listę.
std::vector<std::string> podzielNaSekcje(const std::string& tekst, std::string znacznik);
