/*
 * Picks the date that sets the VAT deduction period: the receipt date for purchase types,
 * otherwise the issue date.
 */
#include "writers/wspolne/data_wplywu_zakupu.h"

#include "model/tekst.h"

std::string_view dataWplywuZakupu(ZwartyDokument d) {
    // Checked first, so an empty receipt date skips the type scan.
    if (d.dataWplywu().empty()) return d.dataWystawienia();
    for (const std::string_view rodzaj : RODZAJE_ZAKUPU)
        if (rowneKody(d.typDok(), rodzaj)) return d.dataWplywu();
    return d.dataWystawienia();
}
