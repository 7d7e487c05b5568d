// Oczekiwany dokument jako tabela pól: wymienione pola mają podane wartości, wszystkie pozostałe
// wartości domyślne (teksty puste, kwoty 0, kurs 1).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/dokument.h"

namespace testy {

// Lists of field name and expected value, matched by name against the nazwa entries of
// polaTekstoweDokumentu and polaLiczboweDokumentu.
struct OczekiwanyDokument {
    std::vector<std::pair<std::string, std::string>> teksty;
    std::vector<std::pair<std::string, double>> kwoty;
};

inline void sprawdzDokument(const Dokument& dokument, const OczekiwanyDokument& oczekiwany) {
    // Copied into maps so each field can be looked up and erased once checked; if a name is listed
    // twice, the map keeps only its first value.
    std::map<std::string, std::string> teksty(oczekiwany.teksty.begin(), oczekiwany.teksty.end());
    std::map<std::string, double> kwoty(oczekiwany.kwoty.begin(), oczekiwany.kwoty.end());
    for (const OpisPolaTekstowego& opis : polaTekstoweDokumentu) {
        const auto it = teksty.find(opis.nazwa);
        EXPECT_EQ(dokument.*opis.pole, it == teksty.end() ? std::string() : it->second) << "pole " << opis.nazwa;
        if (it != teksty.end()) teksty.erase(it);
    }
    for (const OpisPolaLiczbowego& opis : polaLiczboweDokumentu) {
        const auto it = kwoty.find(opis.nazwa);
        // kursWaluty is the one amount whose default is 1, so a test expecting kurs 0 has to list
        // it.
        const double domyslna = &Dokument::kursWaluty == opis.pole ? 1.0 : 0.0;
        EXPECT_NEAR(dokument.*opis.pole, it == kwoty.end() ? domyslna : it->second, 1e-9) << "pole " << opis.nazwa;
        if (it != kwoty.end()) kwoty.erase(it);
    }
    // Names still left here matched no field descriptor, so a misspelled name fails the test
    // instead of being ignored.
    for (const auto& [nazwa, wartosc] : teksty) ADD_FAILURE() << "nieznane pole tekstowe " << nazwa;
    for (const auto& [nazwa, wartosc] : kwoty) ADD_FAILURE() << "nieznane pole liczbowe " << nazwa;
}

}  // namespace testy
