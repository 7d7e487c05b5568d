// Teksty testów sklejane dopisywaniem do jednego tekstu. Łańcuch std::string(...) + "..." + ... daje w g++ 12 przy
// -O2 fałszywe ostrzeżenie -Warray-bounds (przeniesienie krótkiego tekstu tymczasowego), które zasłania prawdziwe.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace testy {

inline std::string sklej(std::initializer_list<std::string_view> czesci) {
    std::string tekst;
    for (const std::string_view czesc : czesci) tekst += czesc;
    return tekst;
}

// Ścieżka pliku z tests/fixtures.
inline std::string sciezkaFikstury(std::string_view nazwa) { return sklej({KATALOG_FIKSTUR, "/", nazwa}); }

}  // namespace testy
