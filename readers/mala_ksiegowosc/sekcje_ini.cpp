/*
 * Splits a text into pieces, each starting at one occurrence of the marker and ending where the
 * next one begins.
 */
#include "readers/mala_ksiegowosc/sekcje_ini.h"

std::vector<std::string> podzielNaSekcje(const std::string& tekst, std::string znacznik) {
    std::vector<std::string> sekcje;
    if (znacznik.empty()) return sekcje;
    std::size_t poczatek = tekst.find(znacznik);
    while (poczatek != std::string::npos) {
        // The search starts one past the current start so it finds the next marker. For example,
        // "x[A]1[A]2" with marker "[A" gives "[A]1" and "[A]2".
        const std::size_t nastepny = tekst.find(znacznik, poczatek + 1);
        sekcje.push_back(tekst.substr(poczatek, nastepny == std::string::npos ? std::string::npos : nastepny - poczatek));
        poczatek = nastepny;
    }
    return sekcje;
}
