// Eksport wobec okna głównego: eksport dostaje nazwę pliku z wywołania, okno wyniku przychodzi, póki eksport
// istnieje, więc komunikaty jego destruktora idą po nim; ustawienia innej klasy nie tworzą eksportu, a generuj
// z podstawy eksportu pokazuje wtedy tylko jego własne okno, jeśli je ma.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "settings/c4_exp_ust_fakt.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "writers/wspolne/generowanie_eksportu.h"
#include "writers/wspolne/pominiecia.h"
#include "writers/wspolne/uwagi_ustawien.h"

namespace {

std::vector<std::string> zdarzenia;

class EksportZProblemami {
public:
    EksportZProblemami(const c4_Exp_Ust_RAMZES&, std::string_view nazwaPliku) {
        zdarzenia.push_back("konstruktor: " + std::string(nazwaPliku));
    }
    ~EksportZProblemami() { zdarzenia.push_back("destruktor: problemy"); }
    bool czyZapisano() const { return false; }
    struct {
        Pominiecia pominiecia;
        UwagiUstawien uwagiUstawien;
    } dane;
};

// Eksport z własnym oknem dla ustawień innej klasy, z generuj z podstawy.
class EksportZOknemUstawien : public GenerowanieEksportu<EksportZOknemUstawien, c4_Exp_Ust_RAMZES> {
public:
    EksportZOknemUstawien(const c4_Exp_Ust_RAMZES&, std::string_view nazwaPliku) {
        zdarzenia.push_back("konstruktor: " + std::string(nazwaPliku));
    }
    static void ustawieniaInnejKlasy() { zdarzenia.push_back("okno: ustawienia innej klasy"); }
    bool czyZapisano() const { return true; }
    struct {
        Pominiecia pominiecia;
        UwagiUstawien uwagiUstawien;
    } dane;
};

void zapiszWynik(bool zapisano, bool) { zdarzenia.push_back(zapisano ? "okno: utworzono" : "okno: błąd zapisu"); }

TEST(GenerowanieEksportu, OknoWynikuPrzedKomunikatamiDestruktora) {
    zdarzenia.clear();
    c4_Exp_Ust_RAMZES ramzes;
    EXPECT_FALSE((generujEksport<EksportZProblemami, c4_Exp_Ust_RAMZES>(ramzes, zapiszWynik, "rejestr")));
    EXPECT_EQ(zdarzenia,
              (std::vector<std::string>{"konstruktor: rejestr", "okno: błąd zapisu", "destruktor: problemy"}));

    zdarzenia.clear();
    c4_Exp_Ust_FAKT fakt;
    EXPECT_FALSE((generujEksport<EksportZProblemami, c4_Exp_Ust_RAMZES>(fakt, zapiszWynik, "rejestr")));
    EXPECT_TRUE(zdarzenia.empty());
}

TEST(GenerowanieEksportu, GenerujZPodstawyEksportu) {
    zdarzenia.clear();
    c4_Exp_Ust_FAKT fakt;
    EXPECT_FALSE(EksportZOknemUstawien::generuj(fakt, zapiszWynik, "rejestr"));
    EXPECT_EQ(zdarzenia, std::vector<std::string>{"okno: ustawienia innej klasy"});

    zdarzenia.clear();
    c4_Exp_Ust_RAMZES ramzes;
    EXPECT_TRUE(EksportZOknemUstawien::generuj(ramzes, zapiszWynik));
    EXPECT_EQ(zdarzenia, (std::vector<std::string>{"konstruktor: ", "okno: utworzono"}));
}

}  // namespace
