/*
 * Maps a reader's rule flags onto the space settings of the shared UTF-8 to Windows-1250
 * conversion. It also decides, for a whole file or for each concatenated export, whether that
 * conversion runs at all. zastosujRegulyBajtow applies only the byte-to-space rules, without
 * decoding any characters.
 */
#include "readers/wspolne/przekodowanie_utf8.h"

#include "model/strony_kodowe.h"

namespace {

// Each flag bit becomes one boolean; flags not listed here are ignored.
OdstepyZaBajty odstepyRegul(unsigned reguly) {
    return OdstepyZaBajty{.ampersand = (reguly & REGULA_AMPERSAND_NA_SPACJE) != 0,
                          .bajt03 = (reguly & REGULA_03_NA_SPACJE) != 0,
                          .bajtAD = (reguly & REGULA_AD_NA_SPACJE) != 0};
}

}  // namespace

std::string przekodujTekstUtf8(const std::string& tekst, unsigned reguly) {
    std::string wynik = tekst;
    przekodujUtf8WMiejscu(wynik, odstepyRegul(reguly));
    return wynik;
}

void przekodujTekstUtf8WMiejscu(std::string& tekst, unsigned reguly) {
    przekodujUtf8WMiejscu(tekst, odstepyRegul(reguly));
}

bool czyPlikWUtf8(const std::string& tekst) { return czyCzytacJakoUtf8(tekst, KodowanieFormatu::cp1250); }

void zastosujRegulyBajtow(std::string& tekst, unsigned reguly) {
    const OdstepyZaBajty odstepy = odstepyRegul(reguly);
    // With no rule set, the text is returned untouched without a scan.
    if (!odstepy.ampersand && !odstepy.bajt03 && !odstepy.bajtAD) return;
    for (char& z : tekst) {
        if ((z == '&' && odstepy.ampersand) || (z == '\x03' && odstepy.bajt03) || (z == '\xAD' && odstepy.bajtAD))
            z = ' ';
    }
}

void przekodujPlikZapisanyWUtf8(std::string& tekst) {
    // BOM przekodowanie i tak usuwa (znak niewidoczny).
    if (czyPlikWUtf8(tekst)) przekodujUtf8WMiejscu(tekst, OdstepyZaBajty{});
}

void przekodujCzesciZapisaneWUtf8(std::string& tekst, std::vector<std::size_t>& poczatki) {
    // With zero or one start, the whole text is judged once as a single file.
    if (poczatki.size() <= 1) {
        przekodujPlikZapisanyWUtf8(tekst);
        return;
    }
    std::string wynik;
    wynik.reserve(tekst.size());
    for (std::size_t i = 0; i < poczatki.size(); ++i) {
        const std::size_t koniec = i + 1 < poczatki.size() ? poczatki[i + 1] : tekst.size();
        std::string czesc = tekst.substr(poczatki[i], koniec - poczatki[i]);
        przekodujPlikZapisanyWUtf8(czesc);
        // Example: starts {0,100} where the first part shrinks to 90 bytes after conversion, so
        // the second start becomes 90.
        poczatki[i] = wynik.size();
        wynik += czesc;
    }
    tekst.swap(wynik);
}
