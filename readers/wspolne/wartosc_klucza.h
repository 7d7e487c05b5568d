// Wartości tekstów "klucz=wartość" (Mała Księgowość, Symfonia Handel).
#pragma once

#include <string>
#include <string_view>

// Wartość pierwszego wystąpienia "klucz=" w dowolnym miejscu tekstu (także wewnątrz dłuższego klucza),
// do najbliższego LF albo końca tekstu, bez przycinania; "" gdy klucza nie ma.
std::string wartoscKlucza(std::string_view tekst, std::string_view klucz);
