#include "writers/wspolne/data_wplywu_zakupu.h"

#include "model/tekst.h"

const std::string& dataWplywuZakupu(const Dokument& d) {
    if (d.dataWplywu.empty()) return d.dataWystawienia;
    for (const std::string_view rodzaj : RODZAJE_ZAKUPU)
        if (rowneKody(d.typDok, rodzaj)) return d.dataWplywu;
    return d.dataWystawienia;
}
