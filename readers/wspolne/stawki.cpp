/*
 * Assigns a document's totals to one VAT-rate bucket chosen by the ratio of VAT to net. Windows
 * are tried in table order, and each names three member pointers into Dokument. A single loop
 * therefore writes sumaNetto, sumaVAT and sumaBrutto into the fields of the first matching window.
 * The no-VAT window fills NP unless the caller asks for ZW.
 */
#include "readers/wspolne/stawki.h"

#include "model/dokument.h"

namespace {

struct Koszyk {
    double Dokument::*netto;
    double Dokument::*vat;
    double Dokument::*brutto;
};

constexpr Koszyk koszykNP = {&Dokument::nettoNP, &Dokument::VATNP, &Dokument::bruttoNP};
constexpr Koszyk koszykZW = {&Dokument::nettoZW, &Dokument::VATZW, &Dokument::bruttoZW};

struct OknoStawki {
    double dolna;
    bool dolnaWlacznie;
    double gorna;
    Koszyk koszyk;  // koszyk NP zastępuje koszyk bez VAT wybrany przez czytnik
};

// Pierwsze okno, w którym mieści się proporcja, wygrywa; granice ostre poza dolną granicą NP.
constexpr OknoStawki oknaStawek[] = {
    {0.078, false, 0.082, {&Dokument::netto8, &Dokument::VAT8, &Dokument::brutto8}},
    {0.068, false, 0.072, {&Dokument::netto7, &Dokument::VAT7, &Dokument::brutto7}},
    {0.048, false, 0.052, {&Dokument::netto5, &Dokument::VAT5, &Dokument::brutto5}},
    {0.028, false, 0.032, {&Dokument::netto3, &Dokument::VAT3, &Dokument::brutto3}},
    {0.0, true, 0.001, koszykNP},
    {0.225, false, 0.235, {&Dokument::netto23, &Dokument::VAT23, &Dokument::brutto23}},
};

}  // namespace

void rozpoznajStawkeZProporcji(Dokument& dokument, KoszykBezVat koszykBezVat) {
    // Zero net gives infinity or NaN, which fails every window, so nothing is filled. Example: net
    // 100 and VAT 8 give 0.08, which lies inside the open window 0.078 to 0.082 and selects the 8%
    // bucket.
    const double proporcja = dokument.sumaVAT / dokument.sumaNetto;
    for (const OknoStawki& okno : oknaStawek) {
        const bool nadDolna = okno.dolnaWlacznie ? proporcja >= okno.dolna : proporcja > okno.dolna;
        if (nadDolna && proporcja < okno.gorna) {
            // The no-VAT window is recognised by its net member pointer matching the one in
            // koszykNP.
            const bool bezVat = okno.koszyk.netto == koszykNP.netto;
            const Koszyk& koszyk = bezVat && koszykBezVat == KoszykBezVat::ZW ? koszykZW : okno.koszyk;
            dokument.*koszyk.netto = dokument.sumaNetto;
            dokument.*koszyk.vat = dokument.sumaVAT;
            dokument.*koszyk.brutto = dokument.sumaBrutto;
            return;
        }
    }
}
