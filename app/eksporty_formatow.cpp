#include "app/eksporty_formatow.h"

#include "writers/enova/eksport_enova.h"
#include "writers/fakt/eksport_fakt.h"
#include "writers/insertepp/eksport_insertepp.h"
#include "writers/malaksiegowosc/eksport_malaksiegowosc.h"
#include "writers/optima/eksport_optima.h"
#include "writers/raks/eksport_raks.h"
#include "writers/ramzes/eksport_ramzes.h"
#include "writers/superksiega/eksport_superksiega.h"
#include "writers/symfoniafk/eksport_symfoniafk.h"
#include "writers/wapro/eksport_wapro.h"

namespace {

// Jeden wiersz na format.
const OpisEksportu eksporty[] = {
    {"E01", "c4_Exp_Ust_InsertEPP", EksportInsertEPP::generuj, &EksportInsertEPP::wariant},
    {"E02", "c4_Exp_Ust_Optima", EksportOptima::generuj, &EksportOptima::wariant},
    {"E03", "c4_Exp_Ust_WAPRO", EksportWAPRO::generuj, &EksportWAPRO::wariant},
    {"E04", "c4_Exp_Ust_ENOVA", EksportENOVA::generuj, &EksportENOVA::wariant},
    {"E05", "c4_Exp_Ust_SYMFONIAFK", EksportSYMFONIAFK::generuj, &EksportSYMFONIAFK::wariant},
    {"E06", "c4_Exp_Ust_RAKS", EksportRAKS::generuj, &EksportRAKS::wariant},
    {"E07", "c4_Exp_Ust_RAMZES", EksportRAMZES::generuj, &EksportRAMZES::wariant},
    {"E08", "c4_Exp_Ust_MALAKSIEGOWOSC", EksportMALAKSIEGOWOSC::generuj, &EksportMALAKSIEGOWOSC::wariant},
    {"E09", "c4_Exp_Ust_SUPERKSIEGA", EksportSUPERKSIEGA::generuj, &EksportSUPERKSIEGA::wariant},
    {"E10", "c4_Exp_Ust_FAKT", EksportFAKT::generuj, &EksportFAKT::wariant},
};

}  // namespace

const OpisEksportu* eksportDlaKodu(const std::string& kod) {
    for (const auto& opis : eksporty)
        if (opis.kod == kod) return &opis;
    return nullptr;
}
