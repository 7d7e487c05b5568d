// Porównanie dokumentu z oczekiwanymi polami: pola niewymienione muszą mieć wartości domyślne
// (teksty puste, kursWaluty 1, pozostałe kwoty 0).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"

namespace testy {

// Field names paired with expected values. The names must match the nazwa entries in the
// descriptor tables, or the count check fails.
struct OczekiwanyDokument {
    std::vector<std::pair<std::string, std::string>> teksty;
    std::vector<std::pair<std::string, double>> kwoty;
};

// Walks every field in the descriptor tables rather than only the listed ones, so an unexpected
// value in an unlisted field is also reported.
inline void sprawdzDokument(const Dokument& d, const OczekiwanyDokument& oczekiwany, const std::string& opis) {
    // Counts the pairs that matched a field, so that names matching nothing can be detected after
    // both loops.
    std::size_t znalezione = 0;
    for (const OpisPolaTekstowego& pole : polaTekstoweDokumentu) {
        std::string wartosc;
        for (const auto& [nazwa, w] : oczekiwany.teksty)
            if (nazwa == pole.nazwa) {
                wartosc = w;
                ++znalezione;
            }
        EXPECT_EQ(d.*pole.pole, wartosc) << opis << ": " << pole.nazwa;
    }
    for (const OpisPolaLiczbowego& pole : polaLiczboweDokumentu) {
        // An unlisted exchange rate defaults to 1.0; every other unlisted amount defaults to 0.
        double wartosc = std::string(pole.nazwa) == "kursWaluty" ? 1.0 : 0.0;
        for (const auto& [nazwa, w] : oczekiwany.kwoty)
            if (nazwa == pole.nazwa) {
                wartosc = w;
                ++znalezione;
            }
        // A double comparison within a few ULPs, so a value such as 81.3 computed by the reader
        // can match the literal.
        EXPECT_DOUBLE_EQ(d.*pole.pole, wartosc) << opis << ": " << pole.nazwa;
    }
    EXPECT_EQ(znalezione, oczekiwany.teksty.size() + oczekiwany.kwoty.size()) << opis << ": nieznana nazwa pola";
}

inline void sprawdzDokument(ZwartyDokument d, const OczekiwanyDokument& oczekiwany, const std::string& opis) {
    sprawdzDokument(d.rozpakowany(), oczekiwany, opis);
}

// Cała lista w kolejności: tyle dokumentów, ile oczekiwanych, każdy jak sprawdzDokument.
inline void sprawdzDokumenty(const ListaDokumentow& lista, const std::vector<OczekiwanyDokument>& oczekiwane) {
    // ASSERT returns on a size mismatch, which keeps the index below inside both vectors.
    ASSERT_EQ(lista.size(), oczekiwane.size());
    for (std::size_t i = 0; i < lista.size(); ++i)
        sprawdzDokument(lista[i], oczekiwane[i], "dokument " + std::to_string(i));
}

}  // namespace testy
