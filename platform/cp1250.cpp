/*
 * Converts text between Windows-1250 and UTF-8. Bytes below 0x80 pass through unchanged in both
 * directions, and higher bytes map through znakiCp1250, indexed by the byte minus 0x80. Any byte
 * or character without a counterpart becomes '?'.
 */
#include "platform/cp1250.h"

namespace platforma {

const char16_t znakiCp1250[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

namespace {

// Emits at most three bytes, which covers every char16_t table value; for example, 0x0100 becomes
// 0xC4 0x80.
void dopiszUtf8(std::string& wynik, char32_t znak) {
    if (znak < 0x80) {
        wynik += static_cast<char>(znak);
    } else if (znak < 0x800) {
        wynik += static_cast<char>(0xC0 | (znak >> 6));
        wynik += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        wynik += static_cast<char>(0xE0 | (znak >> 12));
        wynik += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        wynik += static_cast<char>(0x80 | (znak & 0x3F));
    }
}

// Linear search over the 128 entries: a match at index i gives byte 0x80 + i, and no match gives
// '?'. Zero entries never match, because only characters of 0x80 and above reach the loop.
char bajtCp1250(char32_t znak) {
    if (znak < 0x80) return static_cast<char>(znak);
    for (int i = 0; i < 128; ++i)
        if (znakiCp1250[i] == znak) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string cp1250NaUtf8(const std::string& tekst) {
    std::string wynik;
    // Reserves a quarter more than the input size as a guess at multibyte growth.
    wynik.reserve(tekst.size() + tekst.size() / 4);
    for (unsigned char bajt : tekst) {
        if (bajt < 0x80) {
            wynik += static_cast<char>(bajt);
        } else {
            // An unassigned byte, with table entry 0, becomes '?'.
            const char16_t znak = znakiCp1250[bajt - 0x80];
            dopiszUtf8(wynik, znak ? znak : u'?');
        }
    }
    return wynik;
}

std::string utf8NaCp1250(const std::string& tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    const std::size_t n = tekst.size();
    // The lead byte fixes the sequence length. A stray continuation byte or invalid lead byte
    // gives one '?' and advances one byte. Four-byte characters decode but fall outside the table,
    // so they become '?'.
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = static_cast<unsigned char>(tekst[i]);
        char32_t znak = 0;
        std::size_t dlugosc = 1;
        if (b < 0x80) {
            znak = b;
        } else if ((b & 0xE0) == 0xC0) {
            dlugosc = 2;
        } else if ((b & 0xF0) == 0xE0) {
            dlugosc = 3;
        } else if ((b & 0xF8) == 0xF0) {
            dlugosc = 4;
        } else {
            wynik += '?';
            ++i;
            continue;
        }
        if (dlugosc > 1) {
            // A sequence cut off by the end of the text yields a single '?' and stops the
            // conversion.
            if (i + dlugosc > n) {
                wynik += '?';
                break;
            }
            // Keeps the lead byte's payload bits: mask 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4.
            znak = b & (0x7F >> dlugosc);
            bool poprawny = true;
            for (std::size_t k = 1; k < dlugosc; ++k) {
                const unsigned char c = static_cast<unsigned char>(tekst[i + k]);
                if ((c & 0xC0) != 0x80) poprawny = false;
                znak = (znak << 6) | (c & 0x3F);
            }
            // Only the lead byte is skipped, so the bytes after it are read again as possible
            // leads.
            if (!poprawny) {
                wynik += '?';
                ++i;
                continue;
            }
        }
        wynik += bajtCp1250(znak);
        i += dlugosc;
    }
    return wynik;
}

}  // namespace platforma
