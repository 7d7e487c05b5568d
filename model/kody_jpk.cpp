#include "model/kody_jpk.h"

#include <array>
#include <iterator>
#include <unordered_set>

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

bool czyKodOznaczenia(std::string_view tekst) {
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

// Znaki, które mogą należeć do kodu: litery (także ze znakami diakrytycznymi Windows-1250, żeby "ROŚLINY"
// nie dawało RO), cyfry, '_' i '-' ('-' zostaje w słowie: żeton "-FP" listy ustawień to nie kod FP).
// Każdy inny znak rozdziela kody: odstęp, ',', ';', tabulator.
const std::array<bool, 256>& znakiKodu() {
    static const std::array<bool, 256> tabela = [] {
        std::array<bool, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            std::string litera(1, static_cast<char>(i));
            zamienNaWielkieLitery(litera);
            const auto wielka = static_cast<unsigned char>(litera[0]);
            if (wielka != i) t[i] = t[wielka] = true;  // mała litera i jej wielka
        }
        for (unsigned c = '0'; c <= '9'; ++c) t[c] = true;
        t['_'] = t['-'] = true;
        return t;
    }();
    return tabela;
}

// Słowa tekstu oznaczeń (ciągi znaków kodu) z ich położeniem: wywołuje f(początek, długość) dla każdego,
// aż f zwróci true.
template <class F>
bool dlaKazdegoSlowa(std::string_view tekst, F f) {
    const std::array<bool, 256>& znaki = znakiKodu();
    const auto znakKodu = [&](char z) { return znaki[static_cast<unsigned char>(z)]; };
    std::size_t i = 0;
    while (i < tekst.size()) {
        if (!znakKodu(tekst[i])) {
            ++i;
            continue;
        }
        const std::size_t poczatek = i;
        while (i < tekst.size() && znakKodu(tekst[i])) ++i;
        if (f(poczatek, i - poczatek)) return true;
    }
    return false;
}

// Kody już spotkane w jednym tekście: zwykle kilka, szukane po kolei; tekst z wieloma słowami (obcy, wrogi)
// przechodzi na zbiór, żeby przejście zostało liniowe.
class SpotkaneKody {
public:
    // true przy pierwszym spotkaniu słowa (bajt w bajt).
    bool pierwsze(std::string_view slowo) {
        if (zbior.empty()) {
            for (std::size_t i = 0; i < ile; ++i)
                if (pierwszeSlowa[i] == slowo) return false;
            if (ile < pierwszeSlowa.size()) {
                pierwszeSlowa[ile++] = slowo;
                return true;
            }
            zbior.insert(pierwszeSlowa.begin(), pierwszeSlowa.end());
        }
        return zbior.insert(slowo).second;
    }

private:
    std::array<std::string_view, 16> pierwszeSlowa;
    std::size_t ile = 0;
    std::unordered_set<std::string_view> zbior;
};

// Słowa tekstu bez powtórzeń: f(koniecPoprzedniego, początek, długość) dla pierwszego wystąpienia każdego słowa;
// koniecPoprzedniego to koniec słowa tuż przed nim, także powtórzonego, więc znaki przed powtórzonym słowem
// odpadają razem z nim. Zwraca koniec ostatniego słowa (0 bez słów).
template <class F>
std::size_t dlaKazdegoKoduRaz(std::string_view tekst, F f) {
    SpotkaneKody spotkane;
    std::size_t koniec = 0;
    dlaKazdegoSlowa(tekst, [&](std::size_t poczatek, std::size_t dlugosc) {
        if (spotkane.pierwsze(tekst.substr(poczatek, dlugosc))) f(koniec, poczatek, dlugosc);
        koniec = poczatek + dlugosc;
        return false;
    });
    return koniec;
}

// Znak rozdzielający kody inny niż odstęp: ',', ';', tabulator.
bool separatorNieOdstep(char znak) { return znak != ' ' && !znakiKodu()[static_cast<unsigned char>(znak)]; }

// Usuwa słowa równe kodowi bajt w bajt, każde z jednym sąsiednim separatorem innym niż odstęp (najbliższym znakiem
// po słowie, a gdy go tam nie ma, przed nim, z pominięciem odstępów), żeby "MPP,GTU_01" bez MPP nie zostawiało
// ",GTU_01", a "MPP,GTU_01,GTU_02" bez GTU_01 "MPP,,GTU_02". Odstępy zostają do porządkowania.
void usunSlowa(std::string& oznaczenia, std::string_view kod) {
    std::string wynik;
    wynik.reserve(oznaczenia.size());
    std::size_t skopiowane = 0;
    dlaKazdegoSlowa(oznaczenia, [&](std::size_t poczatek, std::size_t dlugosc) {
        if (oznaczenia.compare(poczatek, dlugosc, kod) != 0) return false;
        std::size_t po = poczatek + dlugosc;
        while (po < oznaczenia.size() && oznaczenia[po] == ' ') ++po;
        std::size_t przed = poczatek;
        while (przed > skopiowane && oznaczenia[przed - 1] == ' ') --przed;
        if (po < oznaczenia.size() && separatorNieOdstep(oznaczenia[po])) {
            wynik.append(oznaczenia, skopiowane, poczatek - skopiowane);
            wynik.append(po - poczatek - dlugosc, ' ');
            skopiowane = po + 1;
        } else if (przed > skopiowane && separatorNieOdstep(oznaczenia[przed - 1])) {
            wynik.append(oznaczenia, skopiowane, przed - 1 - skopiowane);
            wynik.append(poczatek - przed, ' ');
            skopiowane = poczatek + dlugosc;
        } else {
            wynik.append(oznaczenia, skopiowane, poczatek - skopiowane);
            skopiowane = poczatek + dlugosc;
        }
        return false;
    });
    wynik.append(oznaczenia, skopiowane, std::string::npos);
    oznaczenia.swap(wynik);
}

void uporzadkujOdstepy(std::string& oznaczenia) {
    usunSpacjeZKoncow(oznaczenia);
    zamienWszystkie(oznaczenia, "  ", " ");
    zamienWszystkie(oznaczenia, "  ", " ");
}

}  // namespace

bool zawieraKodJpk(std::string_view kodyJPKV7, std::string_view kod) {
    return dlaKazdegoSlowa(kodyJPKV7, [&](std::size_t poczatek, std::size_t dlugosc) {
        return rowneBezWielkosci(kodyJPKV7.substr(poczatek, dlugosc), kod);
    });
}

SlowaKodowJpk::SlowaKodowJpk(std::string_view kodyJPKV7) {
    dlaKazdegoSlowa(kodyJPKV7, [&](std::size_t poczatek, std::size_t dlugosc) {
        slowa.push_back(kodyJPKV7.substr(poczatek, dlugosc));
        return false;
    });
}

bool SlowaKodowJpk::zawiera(std::string_view kod) const {
    for (const std::string_view slowo : slowa)
        if (rowneBezWielkosci(slowo, kod)) return true;
    return false;
}

std::string kodyBezPowtorzen(std::string_view kodyJPKV7) {
    std::string wynik;
    wynik.reserve(kodyJPKV7.size());
    const std::size_t koniec =
        dlaKazdegoKoduRaz(kodyJPKV7, [&](std::size_t koniecPoprzedniego, std::size_t poczatek, std::size_t dlugosc) {
            wynik.append(kodyJPKV7, koniecPoprzedniego, poczatek + dlugosc - koniecPoprzedniego);
        });
    wynik.append(kodyJPKV7, koniec);
    return wynik;
}

std::string kodyRozdzieloneOdstepami(std::string_view kodyJPKV7) {
    std::string wynik;
    wynik.reserve(kodyJPKV7.size());
    bool bylo = false;
    // Znaki spoza kodu przed słowem: zostają odstępy, a bez nich jeden odstęp rozdziela je od poprzedniego słowa.
    const auto odstepy = [&](std::size_t od, std::size_t doZnaku, bool miedzySlowami) {
        const std::size_t przed = wynik.size();
        for (std::size_t i = od; i < doZnaku; ++i)
            if (kodyJPKV7[i] == ' ') wynik += ' ';
        if (miedzySlowami && wynik.size() == przed) wynik += ' ';
    };
    const std::size_t koniec =
        dlaKazdegoKoduRaz(kodyJPKV7, [&](std::size_t koniecPoprzedniego, std::size_t poczatek, std::size_t dlugosc) {
            odstepy(koniecPoprzedniego, poczatek, bylo);
            wynik.append(kodyJPKV7, poczatek, dlugosc);
            bylo = true;
        });
    odstepy(koniec, kodyJPKV7.size(), false);
    return wynik;
}

int zastosujOznaczeniaJpk(const std::string& zetony, std::string& kodyJPKV7) {
    if (zetony.empty()) return 0;
    // Żetony to słowa tekstu jak w zawieraKodJpk: "MPP,-FP" to MPP i -FP.
    dlaKazdegoSlowa(zetony, [&](std::size_t poczatek, std::size_t dlugosc) {
        const std::string_view zeton = std::string_view(zetony).substr(poczatek, dlugosc);
        if (czyKodOznaczenia(zeton)) {
            if (!zawieraKodJpk(kodyJPKV7, zeton)) kodyJPKV7.append(1, ' ').append(zeton);
        } else if (zeton.size() > 1 && zeton[0] == '-') {
            const std::string_view kod = zeton.substr(1);
            if (czyKodOznaczenia(kod) && zawieraKodJpk(kodyJPKV7, kod)) usunSlowa(kodyJPKV7, kod);
        }
        uporzadkujOdstepy(kodyJPKV7);
        return false;
    });
    uporzadkujOdstepy(kodyJPKV7);
    return 0;
}
