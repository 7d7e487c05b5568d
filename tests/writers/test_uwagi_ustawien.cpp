// Słowa list oznaczeń JPK_V7, których zastosowanie listy nie zmienia żadnych oznaczeń: okno po generowaniu je
// wymienia. Słowa dzieli się tak, jak przy zastosowaniu listy (odstęp, ',', ';'), kod dopisuje się i usuwa ("-KOD")
// tylko pisany dokładnie, wielkimi literami.
// Korekta raportów o faktury zafiskalizowane bez raportów: okno tylko wtedy, gdy rejestr ma raporty, które
// ustawienia wyłączyły z pliku, a w pliku nie ma ani raportów, ani ich sumy miesięcznej.
#include "writers/wspolne/uwagi_ustawien.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/dokument.h"
#include "tests/wspolne/rozpakowane.h"

namespace {

TEST(UwagiUstawien, PominieteSlowaListyJpk) {
    struct Przypadek {
        std::string lista;
        std::vector<std::string> pominiete;
    };
    const Przypadek przypadki[] = {
        {"", {}},
        {"MPP GTU_01 -FP", {}},
        {"MPP,GTU_01;-FP\t-RO", {}},
        {"gtu_01 GTU_99 XYZ", {"gtu_01", "GTU_99", "XYZ"}},
        {"-fp -XYZ - MPP", {"-fp", "-XYZ", "-"}},
        {"ROŚLINY RO", {"ROŚLINY"}},  // litera spoza ASCII należy do słowa: to nie RO
        {"GTU_01GTU_02", {"GTU_01GTU_02"}},
    };
    for (const Przypadek& p : przypadki) EXPECT_EQ(UwagiUstawien::pominieteZetony(p.lista), p.pominiete) << p.lista;
}

Dokument zestawienie(const char* rodzaj, double brutto) {
    Dokument d = utworzDokument();
    d.typDok = rodzaj;
    d.numerDok = "nr";
    d.sumaBrutto = brutto;
    return d;
}

TEST(UwagiUstawien, KorektaBezRaportowTylkoPrzyRaportachWylaczonych) {
    const std::string okno =
        "Ustawienia eksportu dają plik wyjściowy, którego sumy sprzedaży są inne niż w rejestrze:\r\n"
        "   korekta raportów dobowych o faktury zafiskalizowane bez raportów dobowych: zestawienie nr (brutto "
        "-177,00) odejmuje faktury od raportów, które ustawienia wyłączyły z pliku (dokumentów 2, brutto 846,00), "
        "więc sprzedaż w pliku zmienia się o tę kwotę bez żadnego raportu.\r\n\r\n"
        "Popraw ustawienia eksportu i wygeneruj plik ponownie.";
    const Dokument korekta = zestawienie("MZKRFoFVS", -177);
    struct Przypadek {
        const char* opis;
        bool wylaczone;                    // dwa raporty rejestru wyłączone w ustawieniach
        const char* wPliku;                // drugi dokument w pliku obok korekty (nullptr: żaden)
        bool zOknem;
    };
    const Przypadek przypadki[] = {
        {"rejestr bez raportów", false, nullptr, false},
        {"raporty wyłączone", true, nullptr, true},
        {"raporty wyłączone, ich suma w pliku", true, "SMRDF", false},
        {"raport w pliku", false, "RDF", false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        UwagiUstawien u;
        if (p.wylaczone) u.raportWylaczony(354), u.raportWylaczony(492);
        u.dokumentWPliku(testy::spakowany(korekta));
        if (p.wPliku) u.dokumentWPliku(testy::spakowany(zestawienie(p.wPliku, 846)));
        EXPECT_EQ(u.ostrzezenie(), p.zOknem ? okno : "");
    }
}

}  // namespace
