#include "readers/wspolne/dokumenty_zagraniczne.h"

#include "model/dokument.h"
#include "model/tekst.h"

namespace {

struct RegulaSprzedazy {
    double Dokument::*netto;
    const char* rodzajDodatni;
    const char* rodzajUjemny;
};

// Decyduje pierwsza niezerowa kwota w tej kolejności.
constexpr RegulaSprzedazy regulySprzedazy[] = {
    {&Dokument::netto0, "FVSWALZEROP", "KFVSWALZEROP"},
    {&Dokument::nettoOBCA1, "FVSWALOBCA", "KFVSWALOBCA"},
    {&Dokument::nettoNP, "FVSWALNP", "KFVSWALNP"},
};

bool czyKrajZagraniczny(std::string kraj, bool przytnijKraj) {
    zamienNaWielkieLitery(kraj);
    if (przytnijKraj) usunSpacjeZKoncow(kraj);
    return kraj.size() >= 2 && kraj != "PL" && kraj != "POLSKA" && kraj != "POLAND";
}

}  // namespace

void oznaczDokumentZagraniczny(Dokument& dokument, bool przytnijKraj) {
    if (!czyKrajZagraniczny(dokument.krajKontrahenta, przytnijKraj)) return;
    if (zawieraTekst(dokument.typDok, "FVS")) {
        for (const RegulaSprzedazy& regula : regulySprzedazy) {
            const double netto = dokument.*regula.netto;
            if (netto > 0.0) {
                dokument.typDok = regula.rodzajDodatni;
                break;
            }
            if (netto < 0.0) {
                dokument.typDok = regula.rodzajUjemny;
                break;
            }
        }
    }
    if (zawieraTekst(dokument.typDok, "FVZ")) {
        if (dokument.sumaNetto > 0.0) dokument.typDok = "FVZWAL";
        else if (dokument.sumaNetto < 0.0) dokument.typDok = "KFVZWAL";
    }
}

void oznaczDokumentyZagraniczne(bool przytnijKraj) {
    if (!wczytaneDokumenty) return;
    for (Dokument& dokument : *wczytaneDokumenty) oznaczDokumentZagraniczny(dokument, przytnijKraj);
}
