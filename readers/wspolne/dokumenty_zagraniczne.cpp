#include "readers/wspolne/dokumenty_zagraniczne.h"

#include <string_view>

#include "model/dokument.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"

namespace {

struct RegulaSprzedazy {
    double Dokument::*netto;
    const char* rodzajDodatni;
    const char* rodzajUjemny;
};

// Decyduje pierwsza niezerowa kwota w tej kolejności (w groszach: ślady sumowania to zero).
constexpr RegulaSprzedazy regulySprzedazy[] = {
    {&Dokument::netto0, "FVSWALZEROP", "KFVSWALZEROP"},
    {&Dokument::nettoOBCA1, "FVSWALOBCA", "KFVSWALOBCA"},
    {&Dokument::nettoNP, "FVSWALNP", "KFVSWALNP"},
};

// Bez kopii: odstępy nie mają wielkich liter, więc przycięcie i porównanie bez wielkości liter dają to samo,
// co zamiana na wielkie litery i przycięcie.
bool czyKrajZagraniczny(std::string_view kraj, bool przytnijKraj) {
    if (przytnijKraj) {
        const std::size_t poczatek = kraj.find_first_not_of(' ');
        kraj = poczatek == std::string_view::npos ? std::string_view()
                                                  : kraj.substr(poczatek, kraj.find_last_not_of(' ') - poczatek + 1);
    }
    return kraj.size() >= 2 && !rowneBezWielkosciLiter(kraj, "PL") && !rowneBezWielkosciLiter(kraj, "POLSKA") &&
           !rowneBezWielkosciLiter(kraj, "POLAND");
}

}  // namespace

void oznaczDokumentZagraniczny(Dokument& dokument, bool przytnijKraj) {
    if (!czyKrajZagraniczny(dokument.krajKontrahenta, przytnijKraj)) return;
    if (zawieraTekst(dokument.typDok, "FVS")) {
        for (const RegulaSprzedazy& regula : regulySprzedazy) {
            const long long netto = kwotaWGroszach(dokument.*regula.netto);
            if (netto > 0) {
                dokument.typDok = regula.rodzajDodatni;
                break;
            }
            if (netto < 0) {
                dokument.typDok = regula.rodzajUjemny;
                break;
            }
        }
    }
    if (zawieraTekst(dokument.typDok, "FVZ")) {
        const long long netto = kwotaWGroszach(dokument.sumaNetto);
        if (netto > 0) dokument.typDok = "FVZWAL";
        else if (netto < 0) dokument.typDok = "KFVZWAL";
    }
}

void oznaczDokumentyZagraniczne(bool przytnijKraj) {
    if (!wczytaneDokumenty) return;
    for (Dokument& dokument : *wczytaneDokumenty) oznaczDokumentZagraniczny(dokument, przytnijKraj);
}
