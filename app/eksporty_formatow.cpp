#include "app/eksporty_formatow.h"

#include "writers/enova/eksport_enova.h"
#include "writers/fakt/eksport_fakt.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/optima/eksport_optima.h"
#include "writers/raks/eksport_raks.h"
#include "writers/ramzes/eksport_ramzes.h"
#include "writers/superksiega/eksport_superksiega.h"
#include "writers/wapro/eksport_wapro.h"
#include "writers/symfoniafk/eksport_symfoniafk.h"

namespace {

// Jeden wiersz na format.
const OpisEksportu eksporty[] = {
    {"E01", "c4_Exp_Ust_InsertEPP", nullptr},
    {"E02", "c4_Exp_Ust_Optima", EksportOptima::generuj},
    {"E03", "c4_Exp_Ust_WAPRO", EksportWAPRO::generuj},
    {"E04", "c4_Exp_Ust_ENOVA", EksportENOVA::generuj},
    {"E05", "c4_Exp_Ust_SYMFONIAFK", EksportSYMFONIAFK::generuj},
    {"E06", "c4_Exp_Ust_RAKS", EksportRAKS::generuj},
    {"E07", "c4_Exp_Ust_RAMZES", EksportRAMZES::generuj},
    {"E08", "c4_Exp_Ust_MALAKSIEGOWOSC", EksportMALAKSIEGOWOSC::generuj},
    {"E09", "c4_Exp_Ust_SUPERKSIEGA", EksportSUPERKSIEGA::generuj},
    {"E10", "c4_Exp_Ust_FAKT", EksportFAKT::generuj},
};

}  // namespace

const OpisEksportu* eksportDlaKodu(const std::string& kod) {
    for (const auto& opis : eksporty)
        if (opis.kod == kod) return &opis;
    return nullptr;
}
