/*
 * Builds a constexpr table of export descriptions, one row per output format, each produced by
 * wiersz from an export class and its settings class. The code and settings-class name come from
 * the settings class; the generate function and path variant come from the export class. A
 * static_assert in wiersz rejects a pairing where the export cannot be constructed from that
 * settings class. A second static_assert ties the row order to FORMATY_WYJSCIOWE. eksportDlaKodu
 * looks a row up by code.
 */
#include "app/eksporty_formatow.h"

#include <type_traits>

#include "data/formaty.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/c4_exp_ust_fakt.h"
#include "settings/c4_exp_ust_insertepp.h"
#include "settings/c4_exp_ust_malaksiegowosc.h"
#include "settings/c4_exp_ust_optima.h"
#include "settings/c4_exp_ust_raks.h"
#include "settings/c4_exp_ust_ramzes.h"
#include "settings/c4_exp_ust_superksiega.h"
#include "settings/c4_exp_ust_symfoniafk.h"
#include "settings/c4_exp_ust_wapro.h"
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

// Wiersz eksportu: kod formatu i nazwa klasy z klasy ustawień, której eksport wymaga (jego konstruktor ją bierze).
template <class Eksport, class Ustawienia>
constexpr OpisEksportu wiersz() {
    // A mismatched pair in the table stops compilation here, instead of becoming a wrong settings
    // cast when the file is generated.
    static_assert(std::is_constructible_v<Eksport, const Ustawienia&, std::string_view>,
                  "eksport powstaje z ustawień klasy swojego wiersza");
    return {Ustawienia::KOD, Ustawienia::NAZWA_KLASY, Eksport::generuj, &Eksport::wariant};
}

// Jeden wiersz na format wyjściowy, w kolejności rejestru formatów.
constexpr OpisEksportu eksporty[] = {
    wiersz<EksportInsertEPP, c4_Exp_Ust_InsertEPP>(),
    wiersz<EksportOptima, c4_Exp_Ust_Optima>(),
    wiersz<EksportWAPRO, c4_Exp_Ust_WAPRO>(),
    wiersz<EksportENOVA, c4_Exp_Ust_ENOVA>(),
    wiersz<EksportSYMFONIAFK, c4_Exp_Ust_SYMFONIAFK>(),
    wiersz<EksportRAKS, c4_Exp_Ust_RAKS>(),
    wiersz<EksportRAMZES, c4_Exp_Ust_RAMZES>(),
    wiersz<EksportMALAKSIEGOWOSC, c4_Exp_Ust_MALAKSIEGOWOSC>(),
    wiersz<EksportSUPERKSIEGA, c4_Exp_Ust_SUPERKSIEGA>(),
    wiersz<EksportFAKT, c4_Exp_Ust_FAKT>(),
};
static_assert(wierszeFormatow(eksporty, &OpisEksportu::kod, FORMATY_WYJSCIOWE),
              "eksporty: jeden wiersz na format wyjściowy, w kolejności rejestru formatów");

}  // namespace

// Linear scan returning a pointer into the static table, valid for the whole program. Returns
// nullptr when no row's code equals kod.
const OpisEksportu* eksportDlaKodu(const std::string& kod) {
    for (const auto& opis : eksporty)
        if (opis.kod == kod) return &opis;
    return nullptr;
}
