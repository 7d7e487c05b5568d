// Wartości tekstów "klucz=wartość" (Mała Księgowość, Symfonia Handel).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Wartość pierwszego wystąpienia "klucz=" w dowolnym miejscu tekstu (także wewnątrz dłuższego klucza),
// do najbliższego LF albo końca tekstu, bez przycinania; "" gdy klucza nie ma.
std::string wartoscKlucza(std::string_view tekst, std::string_view klucz);

// Jak wartoscKlucza, ale klucz liczy się tylko na początku linii (przed nim same spacje albo tabulatory),
// więc "kwota " nie trafia w "wkwota =".
std::string wartoscKluczaLinii(std::string_view tekst, std::string_view klucz);

// Wartości wszystkich kluczy na początku linii (jak wartoscKluczaLinii), w kolejności w tekście.
std::vector<std::string> wartosciKluczaLinii(std::string_view tekst, std::string_view klucz);
