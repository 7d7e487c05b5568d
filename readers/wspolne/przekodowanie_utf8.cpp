#include "readers/wspolne/przekodowanie_utf8.h"

#include <array>
#include <cstring>

#include "platform/cp1250.h"
#include "platform/szukanie_bajtow.h"

namespace {

// Bajt Windows-1250 dla pary (bajt wiodący C2..C5, drugi bajt 80..BF); 0 = pary nie ma w tabeli.
using TabelaPar = std::array<std::array<unsigned char, 64>, 4>;

TabelaPar zbudujTabeleSzeroka() {
    TabelaPar tabela{};
    for (unsigned bajt = 0x80; bajt <= 0xFF; ++bajt) {
        const char16_t znak = platforma::znakiCp1250[bajt - 0x80];
        if (znak < 0x80 || znak > 0x17F) continue;
        if (znak == 0xA0 || znak == 0xAD || znak == 0xB0 || znak == 0xF7) continue;
        const unsigned wiodacy = 0xC0 | (znak >> 6);
        const unsigned drugi = 0x80 | (znak & 0x3F);
        tabela[wiodacy - 0xC2][drugi - 0x80] = static_cast<unsigned char>(bajt);
    }
    return tabela;
}

const TabelaPar& tabelaSzeroka() {
    static const TabelaPar tabela = zbudujTabeleSzeroka();
    return tabela;
}

// Polskie litery: (bajt wiodący, drugi bajt) -> bajt Windows-1250.
struct LiteraPolska {
    unsigned char wiodacy;
    unsigned char drugi;
    unsigned char cp1250;
};
constexpr LiteraPolska literyPolskie[] = {
    {0xC4, 0x84, 0xA5}, {0xC4, 0x85, 0xB9}, {0xC4, 0x86, 0xC6}, {0xC4, 0x87, 0xE6}, {0xC4, 0x98, 0xCA},
    {0xC4, 0x99, 0xEA}, {0xC5, 0x81, 0xA3}, {0xC5, 0x82, 0xB3}, {0xC5, 0x83, 0xD1}, {0xC5, 0x84, 0xF1},
    {0xC3, 0x93, 0xD3}, {0xC3, 0xB3, 0xF3}, {0xC5, 0x9A, 0x8C}, {0xC5, 0x9B, 0x9C}, {0xC5, 0xB9, 0x8F},
    {0xC5, 0xBA, 0x9F}, {0xC5, 0xBB, 0xAF}, {0xC5, 0xBC, 0xBF},
};

}  // namespace

namespace {

// Przekodowanie od początku do wyjście; wyjściem może być sam tekst (zapis nigdy nie wyprzedza odczytu).
std::size_t przekodujDo(const char* const dane, const std::size_t n, unsigned reguly, char* const wyjscie) {
    const TabelaPar& tabela = tabelaSzeroka();
    std::size_t w = 0;
    std::size_t i = 0;
    while (i < n) {
        // Odcinek ASCII bez bajtów reguł ('&', 03) przepisany naraz; taki bajt bez swojej reguły przechodzi niżej.
        const std::size_t zwykle = kopiowanie::przepiszAsciiDo<'&', '\x03'>(wyjscie + w, dane + i, n - i);
        w += zwykle;
        i += zwykle;
        if (i >= n) break;

        const unsigned char b = static_cast<unsigned char>(dane[i]);
        const unsigned char nast = i + 1 < n ? static_cast<unsigned char>(dane[i + 1]) : 0;
        const unsigned char trzeci = i + 2 < n ? static_cast<unsigned char>(dane[i + 2]) : 0;
        if (b >= 0xC2 && b <= 0xC5) {
            if (nast >= 0x80 && nast <= 0xBF && tabela[b - 0xC2][nast - 0x80] != 0) {
                wyjscie[w++] = static_cast<char>(tabela[b - 0xC2][nast - 0x80]);
                i += 2;
            } else {
                wyjscie[w++] = static_cast<char>(b);  // następny bajt obsłużony osobno
                ++i;
            }
        } else if (b == 0xE2 && nast == 0x82 && trzeci == 0xAC) {
            wyjscie[w++] = '\x80';
            i += 3;
        } else if ((reguly & REGULA_BEZ_BOM) && b == 0xEF && nast == 0xBB && trzeci == 0xBF) {
            i += 3;
        } else if ((reguly & REGULA_03_NA_SPACJE) && b == 0x03) {
            wyjscie[w++] = ' ';
            ++i;
        } else if ((reguly & REGULA_AMPERSAND_NA_SPACJE) && b == '&') {
            wyjscie[w++] = ' ';
            ++i;
        } else if ((reguly & REGULA_AD_NA_SPACJE) && b == 0xAD) {
            wyjscie[w++] = ' ';
            ++i;
        } else {
            wyjscie[w++] = static_cast<char>(b);
            ++i;
        }
    }
    return w;
}

}  // namespace

std::string przekodujTekstUtf8(const std::string& tekst, unsigned reguly) {
    std::string wynik(tekst.size(), '\0');
    wynik.resize(przekodujDo(tekst.data(), tekst.size(), reguly, wynik.data()));
    return wynik;
}

void przekodujTekstUtf8WMiejscu(std::string& tekst, unsigned reguly) {
    tekst.resize(przekodujDo(tekst.data(), tekst.size(), reguly, tekst.data()));
}

std::string przekodujPolskieLiteryUtf8(const std::string& tekst) {
    const std::size_t n = tekst.size();
    std::string wynik;
    wynik.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(tekst[i]);
        if (b < 0xC3 || b > 0xC5) {
            wynik += static_cast<char>(b);
            continue;
        }
        // Bajt wiodący na końcu tekstu nie ma pary; znika jak para spoza tabeli.
        if (i + 1 >= n) break;
        const unsigned char drugi = static_cast<unsigned char>(tekst[i + 1]);
        for (const LiteraPolska& litera : literyPolskie) {
            if (litera.wiodacy == b && litera.drugi == drugi) {
                wynik += static_cast<char>(litera.cp1250);
                break;
            }
        }
        ++i;
    }
    return wynik;
}

