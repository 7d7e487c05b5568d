// Eksport wobec okna głównego: okno wyniku przychodzi, póki eksport istnieje, więc komunikaty jego
// destruktora idą po nim; ustawienia innej klasy nie tworzą eksportu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/c4_exp_ust_fakt.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/pominiecia.h"

namespace {

std::vector<std::string> zdarzenia;

class EksportZProblemami {
public:
    explicit EksportZProblemami(const c4_Exp_Ust_RAMZES&) { zdarzenia.push_back("konstruktor"); }
    ~EksportZProblemami() { zdarzenia.push_back("destruktor: problemy"); }
    bool czyZapisano() const { return false; }
    struct {
        Pominiecia pominiecia;
    } dane;
};

void zapiszWynik(bool zapisano, bool) { zdarzenia.push_back(zapisano ? "okno: utworzono" : "okno: błąd zapisu"); }

TEST(GenerowanieEksportu, OknoWynikuPrzedKomunikatamiDestruktora) {
    zdarzenia.clear();
    c4_Exp_Ust_RAMZES ramzes;
    EXPECT_FALSE((generujEksport<EksportZProblemami, c4_Exp_Ust_RAMZES>(ramzes, zapiszWynik)));
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"konstruktor", "okno: błąd zapisu", "destruktor: problemy"}));

    zdarzenia.clear();
    c4_Exp_Ust_FAKT fakt;
    EXPECT_FALSE((generujEksport<EksportZProblemami, c4_Exp_Ust_RAMZES>(fakt, zapiszWynik)));
    EXPECT_TRUE(zdarzenia.empty());
}

}  // namespace
