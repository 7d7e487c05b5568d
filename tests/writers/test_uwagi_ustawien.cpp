// Słowa list oznaczeń JPK_V7, których zastosowanie listy nie zmienia żadnych oznaczeń: okno po generowaniu je
// wymienia. Słowa dzieli się tak, jak przy zastosowaniu listy (odstęp, ',', ';'), kod dopisuje się i usuwa ("-KOD")
// tylko pisany dokładnie, wielkimi literami.
#include "writers/wspolne/uwagi_ustawien.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
