// Identyfikatory krajów enova365: kod ISO alfa-2 -> "00000000-0001-0010-" + NNNN + "-000000000000".
// Tabela jest danymi (248 krajów, w tym dawny kod AN i kody XK, XX); numery nie idą za kolejnością kodów.
#pragma once

#include <span>
#include <string_view>

struct KrajENOVA {
    std::string_view kod;     // alfa-2, wielkie litery
    std::string_view numer;   // cztery cyfry NNNN identyfikatora
};

std::span<const KrajENOVA> krajeENOVA();
