// Oczekiwany dokument jako tabela pól: pola wymienione mają podane wartości, wszystkie pozostałe
// wartości domyślne (teksty puste, kurs 1, kwoty 0).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/dokument.h"

namespace testy {

// Expected document given by field name: only fields with a non-default value need listing. If a
// name appears twice, the later entry wins, because the lookup loops below assign on every match.
struct OczekiwanyDokument {
    std::vector<std::pair<std::string, std::string>> teksty;
    std::vector<std::pair<std::string, double>> kwoty;
};

// Walks every field descriptor through its member pointer. A text field defaults to "", kursWaluty
// to 1.0 and every other number to 0.0. Amounts are compared within 1e-9.
inline void sprawdzDokument(const Dokument& d, const OczekiwanyDokument& o, const std::string& opis) {
    SCOPED_TRACE(opis);
    std::set<std::string> znane;
    for (const OpisPolaTekstowego& pole : polaTekstoweDokumentu) {
        znane.insert(pole.nazwa);
        std::string oczekiwany;
        for (const auto& [nazwa, wartosc] : o.teksty)
            if (nazwa == pole.nazwa) oczekiwany = wartosc;
        EXPECT_EQ(d.*pole.pole, oczekiwany) << "pole " << pole.nazwa;
    }
    for (const OpisPolaLiczbowego& pole : polaLiczboweDokumentu) {
        znane.insert(pole.nazwa);
        double oczekiwana = std::string(pole.nazwa) == "kursWaluty" ? 1.0 : 0.0;
        for (const auto& [nazwa, wartosc] : o.kwoty)
            if (nazwa == pole.nazwa) oczekiwana = wartosc;
        EXPECT_NEAR(d.*pole.pole, oczekiwana, 1e-9) << "pole " << pole.nazwa;
    }
    // Names not found in either descriptor table fail, so a misspelt field cannot pass unnoticed
    // by matching its default.
    for (const auto& [nazwa, wartosc] : o.teksty) EXPECT_TRUE(znane.count(nazwa)) << "nieznane pole " << nazwa;
    for (const auto& [nazwa, wartosc] : o.kwoty) EXPECT_TRUE(znane.count(nazwa)) << "nieznane pole " << nazwa;
}

inline void sprawdzDokumenty(const ListaDokumentow& lista, const std::vector<OczekiwanyDokument>& oczekiwane) {
    // ASSERT leaves the function on a count mismatch before indexing. Each document is then
    // checked under the trace "dokument i".
    ASSERT_EQ(lista.size(), oczekiwane.size());
    for (std::size_t i = 0; i < lista.size(); ++i)
        sprawdzDokument(lista[i], oczekiwane[i], "dokument " + std::to_string(i));
}

}  // namespace testy
