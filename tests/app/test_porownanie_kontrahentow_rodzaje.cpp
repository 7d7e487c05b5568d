// Porównanie kontrahentów: 19 rodzajów dokumentów, które wchodzą do porównania, jako jedna tabela.
// Każdy z 23 rodzajów ustawień włączany sam: wchodzi dokładnie dokument tego rodzaju (o ile rodzaj jest
// wśród 19), żaden inny; MMP, MMW, SMRDF i MZKRFoFVS nie wchodzą nigdy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/porownanie_kontrahentow.h"
#include "data/baza_kontrahentow.h"
#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "settings/c4_exp_ust_fakt.h"
#include "tests/settings/srodowisko_ustawien.h"

namespace {

// One table row: the document type put on the test document, a pointer to the member of
// c4_Exp_Ustawienia holding that type's decision, and whether that document is expected among the
// comparison's exchange rows.
struct RodzajPorownania {
    const char* typDok;
    std::string c4_Exp_Ustawienia::*decyzja;
    bool wchodzi;
};

using U = c4_Exp_Ustawienia;
// 23 rows, 19 with wchodzi true and four false. The constructor creates one document per row, so
// each typDok is also a distinct contractor key.
const RodzajPorownania RODZAJE[] = {
    {"FVZT", &U::FVZT_decyzja, true},
    {"KFVZT", &U::KFVZT_decyzja, true},
    {"FVZK", &U::FVZK_decyzja, true},
    {"KFVZK", &U::KFVZK_decyzja, true},
    {"FVSF", &U::FVSF_decyzja, true},
    {"KFVSF", &U::KFVSF_decyzja, true},
    {"FVSN", &U::FVSN_decyzja, true},
    {"KFVSN", &U::KFVSN_decyzja, true},
    {"MMP", &U::MMP_decyzja, false},
    {"MMW", &U::MMW_decyzja, false},
    {"RDF", &U::RDF_decyzja, true},
    {"SMRDF", &U::SMRDF_decyzja, false},
    {"MZKRFoFVS", &U::MZKRFoFVS_decyzja, false},
    {"FVSWALOPL", &U::FVSWALOPL_decyzja, true},
    {"KFVSWALOPL", &U::KFVSWALOPL_decyzja, true},
    {"FVSWALNP", &U::FVSWALNP_decyzja, true},
    {"KFVSWALNP", &U::KFVSWALNP_decyzja, true},
    {"FVSWALZEROP", &U::FVSWALZEROP_decyzja, true},
    {"KFVSWALZEROP", &U::KFVSWALZEROP_decyzja, true},
    {"FVSWALOBCA", &U::FVSWALOBCA_decyzja, true},
    {"KFVSWALOBCA", &U::KFVSWALOBCA_decyzja, true},
    {"FVZWAL", &U::FVZWAL_decyzja, true},
    {"KFVZWAL", &U::KFVZWAL_decyzja, true},
};

class PorownanieRodzajow : public testy::SrodowiskoUstawien {
protected:
    // Writes an empty contractor base file and replaces the global base with a new one for subject
    // "7". It then installs fresh FAKT export settings with FVSF_tylkoNIP "0", and replaces the
    // global document list with one document per table row.
    PorownanieRodzajow() {
        zapiszJawny("BazaKontrahentow.zln", "");
        zwolnijBazeKontrahentow();
        bazaKontrahentow = new BazaKontrahentow("7");
        ustawieniaEksportu = std::make_unique<c4_Exp_Ust_FAKT>();
        ustawieniaEksportu->FVSF_tylkoNIP = "0";
        // Jeden dokument każdego rodzaju; kluczem kontrahenta jest nazwa rodzaju.
        zwolnijListeDokumentow(wczytaneDokumenty);
        wczytaneDokumenty = new ListaDokumentow();
        for (const RodzajPorownania& r : RODZAJE) {
            Dokument d = utworzDokument();
            d.typDok = r.typDok;
            d.kluczKontrahenta = r.typDok;
            d.nazwaPelnaKontrahenta = std::string("Firma ") + r.typDok;
            wczytaneDokumenty->dodaj(d);
        }
    }
    ~PorownanieRodzajow() override {
        porownanieKontrahentow.reset();
        zwolnijListeDokumentow(wczytaneDokumenty);
    }

    // Klucze (pole 1) wierszy wymiany porównania zbudowanego przy włączonych decyzjach.
    std::vector<std::string> klucze(const std::vector<const RodzajPorownania*>& wlaczone) {
        // Every decision is reset to "0" before the chosen ones are set to "1", so a call never
        // inherits decisions from an earlier call in the same test.
        for (const RodzajPorownania& r : RODZAJE) (*ustawieniaEksportu).*(r.decyzja) = "0";
        for (const RodzajPorownania* r : wlaczone) (*ustawieniaEksportu).*(r->decyzja) = "1";
        // The comparison is rebuilt after the decisions are set, and its exchange rows are read as
        // soon as it is constructed.
        porownanieKontrahentow = std::make_unique<PorownanieKontrahentow>();
        std::vector<std::string> wynik;
        for (const std::string& w : porownanieKontrahentow->wierszeWymiany) {
            // Takes field 1, the text between the first and second ';': for "a;FVZT;b", od is 2
            // and the length is 6 - 2 = 4, giving "FVZT".
            const std::size_t od = w.find(';') + 1;
            wynik.push_back(w.substr(od, w.find(';', od) - od));
        }
        return wynik;
    }
};

// Each of the 23 decisions switched on alone must yield exactly that type's key for the 19
// included types and no row at all for the other four. SCOPED_TRACE names the type on failure.
TEST_F(PorownanieRodzajow, KazdyRodzajWchodziTylkoZeSwojaDecyzja) {
    for (const RodzajPorownania& r : RODZAJE) {
        SCOPED_TRACE(r.typDok);
        EXPECT_EQ(klucze({&r}), r.wchodzi ? std::vector<std::string>{r.typDok} : std::vector<std::string>{});
    }
}

// With all 23 decisions on, still exactly 19 keys come out; the four excluded types stay out even
// when enabled.
TEST_F(PorownanieRodzajow, WszystkieDecyzjeDajaDziewietnascieRodzajow) {
    std::vector<const RodzajPorownania*> wszystkie;
    for (const RodzajPorownania& r : RODZAJE) wszystkie.push_back(&r);
    // W porządku bajtów kluczy.
    EXPECT_EQ(klucze(wszystkie),
              (std::vector<std::string>{"FVSF", "FVSN", "FVSWALNP", "FVSWALOBCA", "FVSWALOPL", "FVSWALZEROP", "FVZK",
                                        "FVZT", "FVZWAL", "KFVSF", "KFVSN", "KFVSWALNP", "KFVSWALOBCA", "KFVSWALOPL",
                                        "KFVSWALZEROP", "KFVZK", "KFVZT", "KFVZWAL", "RDF"}));
}

}  // namespace
