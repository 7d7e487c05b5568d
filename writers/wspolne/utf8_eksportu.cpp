/*
 * Converts Windows-1250 text to UTF-8 through a 128-entry table for the upper half of the byte
 * range, and shortens UTF-8 text to a byte limit without splitting a character. cp1250NaUtf8
 * reserves space and delegates to dopiszCp1250NaUtf8. przytnijUtf8 returns a view into its
 * argument, so that argument must outlive the result.
 */
#include "writers/wspolne/utf8_eksportu.h"

#include <cstdint>

#include "platform/szukanie_bajtow.h"

namespace {

// Znaki Unicode bajtów 0x80..0xFF strony Windows-1250; 0: bajt bez znaku.
constexpr std::uint16_t ZNAKI_GORNEJ_POLOWY[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

void dopiszCp1250NaUtf8(std::string_view tekst, std::string& wynik) {
    std::size_t p = 0;
    while (p < tekst.size()) {
        // Odcinek ASCII przechodzi bez zmian jednym dopisaniem.
        const std::size_t koniecAscii = szukanie::pierwszySpozaAscii(tekst.data(), p, tekst.size());
        wynik.append(tekst.data() + p, koniecAscii - p);
        if (koniecAscii == tekst.size()) return;
        const std::uint16_t z = ZNAKI_GORNEJ_POLOWY[static_cast<unsigned char>(tekst[koniecAscii]) - 0x80];
        char znak[3];
        std::size_t dlugosc = 1;
        // A byte with no character becomes one space, as tekst_xml does for the same bytes.
        if (z == 0) {
            znak[0] = ' ';
        } else if (z < 0x800) {
            // Two-byte form for values below 0x800; for example 0x0123 gives 0xC4 0xA3.
            znak[0] = static_cast<char>(0xC0 | (z >> 6));
            znak[1] = static_cast<char>(0x80 | (z & 0x3F));
            dlugosc = 2;
        } else {
            // Table values are 16-bit, so three bytes are the most ever needed; for example 0x1234
            // gives 0xE1 0x88 0xB4.
            znak[0] = static_cast<char>(0xE0 | (z >> 12));
            znak[1] = static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            znak[2] = static_cast<char>(0x80 | (z & 0x3F));
            dlugosc = 3;
        }
        wynik.append(znak, dlugosc);
        p = koniecAscii + 1;
    }
}

std::string cp1250NaUtf8(std::string_view tekst) {
    std::string wynik;
    // A quarter extra covers some multi-byte output; a text with more upper-half bytes still grows
    // inside append.
    wynik.reserve(tekst.size() + tekst.size() / 4);
    dopiszCp1250NaUtf8(tekst, wynik);
    return wynik;
}

std::string_view przytnijUtf8(std::string_view tekst, std::size_t maksBajtow) {
    if (tekst.size() <= maksBajtow) return tekst;
    // tekst[maksBajtow] exists because the text is longer than the limit. Stepping back while that
    // byte is a continuation byte stops on the start of the character that would be cut. For
    // example, limit 4 over bytes 61 C4 85 C4 85 stops at 3 and keeps 61 C4 85. A limit of 0 gives
    // an empty view.
    std::size_t koniec = maksBajtow;
    // Cofnięcie do początku znaku: bajty kontynuacji mają postać 10xxxxxx.
    while (koniec > 0 && (static_cast<unsigned char>(tekst[koniec]) & 0xC0) == 0x80) --koniec;
    return tekst.substr(0, koniec);
}
