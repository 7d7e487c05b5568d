// Sprawdzenie pliku XML programem xmllint (pakiet libxml2-utils): komunikaty xmllint, "" gdy plik jest poprawny.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/wspolne/katalog_tymczasowy.h"

namespace testy {

inline std::string bledyXmllint(const std::string& bajty) {
    KatalogTymczasowy katalog;
    const std::string sciezka = katalog.sciezkaSystemowa() + "/sprawdzany.xml";
    // The temporary stream is closed at the end of this statement, before xmllint reads the file.
    std::ofstream(sciezka, std::ios::binary) << bajty;
    // 2>&1 captures the diagnostics, which go to stderr. The quotes shield the path from the
    // shell.
    FILE* proces = popen(("xmllint --noout '" + sciezka + "' 2>&1").c_str(), "r");
    if (!proces) return "nie uruchomiono xmllint";
    std::string wynik;
    char bufor[512];
    for (std::size_t n; (n = std::fread(bufor, 1, sizeof bufor, proces)) > 0;) wynik.append(bufor, n);
    const int kod = pclose(proces);
    // A nonzero exit with no output still yields a non-empty result.
    if (kod != 0 && wynik.empty()) wynik = "xmllint zakończył się kodem " + std::to_string(kod);
    return wynik;
}

}  // namespace testy
