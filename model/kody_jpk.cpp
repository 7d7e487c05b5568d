#include "model/kody_jpk.h"

#include <iterator>

#include "model/tekst.h"

namespace {

constexpr const char* kodyOznaczen[] = {
    "FP",     "MPP",    "RO",     "WEW",    "SW",     "EE",     "TP",     "TT_WNT", "TT_D",
    "MR_T",   "MR_UZ",  "I_42",   "I_63",   "B_SPV",  "B_SPV_DOSTAWA",    "B_MPV_PROWIZJA",
    "IMP",    "VAT_RR", "MK",
    "GTU_01", "GTU_02", "GTU_03", "GTU_04", "GTU_05", "GTU_06", "GTU_07", "GTU_08", "GTU_09",
    "GTU_10", "GTU_11", "GTU_12", "GTU_13",
};
static_assert(std::size(kodyOznaczen) == 32);

bool czyKodOznaczenia(const std::string& tekst) {
    for (const char* kod : kodyOznaczen)
        if (tekst == kod) return true;
    return false;
}

char wielkaAscii(char znak) { return znak >= 'a' && znak <= 'z' ? static_cast<char>(znak - 'a' + 'A') : znak; }

// Słowo równe kodowi bez względu na wielkość liter. Kody są z ASCII, więc litera ze znakiem
// diakrytycznym (także po zamianie na wielką) żadnej literze kodu się nie równa.
bool rowneBezWielkosci(std::string_view slowo, std::string_view kod) {
    if (slowo.size() != kod.size()) return false;
    for (std::size_t i = 0; i < slowo.size(); ++i)
        if (wielkaAscii(slowo[i]) != wielkaAscii(kod[i])) return false;
    return true;
}

// Usuwa słowa równe kodowi bajt w bajt; odstępy wokół zostają do porządkowania.
void usunSlowa(std::string& oznaczenia, const std::string& kod) {
    std::string wynik;
    wynik.reserve(oznaczenia.size());
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i <= oznaczenia.size(); ++i) {
        if (i < oznaczenia.size() && oznaczenia[i] != ' ') continue;
        if (oznaczenia.compare(poczatek, i - poczatek, kod) != 0) wynik.append(oznaczenia, poczatek, i - poczatek);
        if (i < oznaczenia.size()) wynik += ' ';
        poczatek = i + 1;
    }
    oznaczenia.swap(wynik);
}

void uporzadkujOdstepy(std::string& oznaczenia) {
    usunSpacjeZKoncow(oznaczenia);
    zamienWszystkie(oznaczenia, "  ", " ");
    zamienWszystkie(oznaczenia, "  ", " ");
}

}  // namespace

bool zawieraKodJpk(std::string_view kodyJPKV7, std::string_view kod) {
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i <= kodyJPKV7.size(); ++i) {
        if (i < kodyJPKV7.size() && kodyJPKV7[i] != ' ') continue;
        if (rowneBezWielkosci(kodyJPKV7.substr(poczatek, i - poczatek), kod)) return true;
        poczatek = i + 1;
    }
    return false;
}

int zastosujOznaczeniaJpk(const std::string& zetony, std::string& kodyJPKV7) {
    if (zetony.empty()) return 0;
    for (const std::string& zeton : podzielTekst(zetony, ' ')) {
        if (czyKodOznaczenia(zeton)) {
            if (!zawieraKodJpk(kodyJPKV7, zeton)) kodyJPKV7 += " " + zeton;
        } else if (zeton.size() > 1 && zeton[0] == '-') {
            const std::string kod = zeton.substr(1);
            if (czyKodOznaczenia(kod) && zawieraKodJpk(kodyJPKV7, kod)) usunSlowa(kodyJPKV7, kod);
        }
        uporzadkujOdstepy(kodyJPKV7);
    }
    uporzadkujOdstepy(kodyJPKV7);
    return 0;
}
