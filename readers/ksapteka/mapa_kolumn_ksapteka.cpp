/*
 * Builds, from the fields of a loaded dBase table, a lookup from fixed KS-Apteka column indices to
 * field pointers. It also reports whether all columns the register needs are present.
 */
#include "readers/ksapteka/mapa_kolumn_ksapteka.h"

namespace {

// Columns whose absence makes czyKompletna false. Any other missing column only makes pole return
// nullptr.
constexpr std::size_t kolumnyWymagane[] = {
    kolumnaKSApteka("TYPK"), kolumnaKSApteka("TYPR"), kolumnaKSApteka("TYPD"), kolumnaKSApteka("DTA1"),
    kolumnaKSApteka("DTA2"), kolumnaKSApteka("DTA3"), kolumnaKSApteka("DTA4"), kolumnaKSApteka("NKNT"),
    kolumnaKSApteka("NDOK"), kolumnaKSApteka("NDKR"), kolumnaKSApteka("NDAP"), kolumnaKSApteka("P11"),
    kolumnaKSApteka("P12"),  kolumnaKSApteka("P13"),
};

}  // namespace

MapaKolumnKSApteka::MapaKolumnKSApteka(const TabelaDbf& tabela) {
    // Późniejsze pole o tej samej nazwie zastępuje wcześniejsze.
    for (const PoleDbf& pole : tabela.pola())
        for (std::size_t i = 0; i < nazwyKolumnKSApteka.size(); ++i)
            if (pole.nazwa == nazwyKolumnKSApteka[i]) kolumny[i] = &pole;
}

bool MapaKolumnKSApteka::czyKompletna() const {
    for (std::size_t kolumna : kolumnyWymagane)
        if (kolumny[kolumna] == nullptr) return false;
    return true;
}
