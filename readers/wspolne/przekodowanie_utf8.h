// Przekodowanie tekstu UTF-8 czytanego przez czytniki na Windows-1250, bajt po bajcie, według tabeli.
#pragma once

#include <string>

// Dodatkowe reguły, które czytnik włącza dla swojego formatu (sprawdzane po znaku euro, w tej kolejności).
enum RegulaUtf8 : unsigned {
    REGULA_BEZ_BOM = 1u << 0,            // EF BB BF znika
    REGULA_03_NA_SPACJE = 1u << 1,       // bajt 03 staje się odstępem
    REGULA_AMPERSAND_NA_SPACJE = 1u << 2,  // '&' staje się odstępem
    REGULA_AD_NA_SPACJE = 1u << 3,       // bajt AD staje się odstępem
};

// Tabela szeroka: dwubajtowe znaki Windows-1250 z zakresu U+0080..U+017F (bez U+00A0, U+00AD, U+00B0,
// U+00F7) na ich bajt; bajt wiodący spoza tabeli przechodzi sam, E2 82 AC daje 80, reszta bez zmian.
std::string przekodujTekstUtf8(const std::string& tekst, unsigned reguly);
// To samo w miejscu (żadna reguła nie daje więcej bajtów, niż zużywa): bez drugiej kopii tekstu.
void przekodujTekstUtf8WMiejscu(std::string& tekst, unsigned reguly);

// Tabela polska: tylko 18 polskich liter; C3/C4/C5 z innym drugim bajtem znika razem z nim,
// sekwencje od C2 przechodzą bez zmian.
std::string przekodujPolskieLiteryUtf8(const std::string& tekst);

