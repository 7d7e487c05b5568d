#include "readers/wspolne/dokumenty_zagraniczne.h"

#include <string_view>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/koszyki_stawek.h"
#include "model/liczby_daty.h"
#include "model/tekst.h"

namespace {

struct RegulaSprzedazy {
    const KoszykStawki& koszyk;
    const char* rodzajDodatni;
    const char* rodzajUjemny;
};

// Decyduje pierwszy koszyk z kwotą w tej kolejności, znakiem dokumentu z jego kwot (w groszach: ślady sumowania
// to zero).
constexpr RegulaSprzedazy regulySprzedazy[] = {
    {koszyki::STAWKA_0, "FVSWALZEROP", "KFVSWALZEROP"},
    {koszyki::OBCA1, "FVSWALOBCA", "KFVSWALOBCA"},
    {koszyki::NP, "FVSWALNP", "KFVSWALNP"},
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
            const KoszykStawki& k = regula.koszyk;
            const int znak = znakDokumentu(dokument.*k.netto, dokument.*k.vat, dokument.*k.brutto);
            if (znak != 0) {
                dokument.typDok = znak > 0 ? regula.rodzajDodatni : regula.rodzajUjemny;
                break;
            }
        }
    }
    if (zawieraTekst(dokument.typDok, "FVZ")) {
        const int znak = znakDokumentu(dokument.sumaNetto, dokument.sumaVAT, dokument.sumaBrutto);
        if (znak > 0) dokument.typDok = "FVZWAL";
        else if (znak < 0) dokument.typDok = "KFVZWAL";
    }
}

void oznaczDokumentyZagraniczne(ListaDokumentow& lista, bool przytnijKraj) {
    Dokument dokument;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        // Zmieniany tylko dokument kontrahenta z zagranicy, któremu zmienia się rodzaj.
        if (!czyKrajZagraniczny(lista[i].krajKontrahenta(), przytnijKraj)) continue;
        lista[i].rozpakuj(dokument);
        oznaczDokumentZagraniczny(dokument, przytnijKraj);
        if (dokument.typDok != lista[i].typDok()) lista.zamien(i, dokument);
    }
}
