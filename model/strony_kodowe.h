// Przejścia między UTF-8 a Windows-1250 według stałych tablic (nie ogólnym konwerterem).
#pragma once

#include <cstddef>
#include <string>

std::string konwertujUtf8NaCp1250(const std::string& tekst);
// To samo w miejscu, bez drugiej kopii tekstu.
void konwertujUtf8NaCp1250WMiejscu(std::string& tekst);
// Cyrylica (UTF-8) na litery łacińskie w polskiej transliteracji; reszta bajtów bez zmian.
std::string transliterujCyrylice(const std::string& tekst);
// To samo w miejscu; tekst bez bajtu wiodącego cyrylicy (D0..D3) traci tylko końcowe bajty NUL.
void transliterujCyryliceWMiejscu(std::string& tekst);
std::string konwertujCp1250NaUtf8(const std::string& tekst);
// Pierwsze n bajtów tekstu UTF-8, bez rozcinania litery o bajcie wiodącym C3, C4, C5.
std::string przytnijTekstUtf8(const std::string& tekst, std::size_t n);
