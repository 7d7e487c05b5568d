// Strona kodowa Windows-1250: znaki Unicode bajtów 0x80..0xFF (0 = bajt nieprzypisany).
#pragma once

#include <string>

namespace platforma {

extern const char16_t znakiCp1250[128];

// Proste przekodowania (ścieżki plików): znak spoza Windows-1250 daje '?'.
std::string cp1250NaUtf8(const std::string& tekst);
std::string utf8NaCp1250(const std::string& tekst);

}  // namespace platforma
