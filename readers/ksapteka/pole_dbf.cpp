/*
 * Reads one field of a dBase record using its offset and length. Text fields are trimmed, stripped
 * of one byte pair and mapped byte by byte through a 256-entry table. Number fields are parsed
 * like atof in the C locale, with the first comma taken as the decimal point.
 */
#include "readers/ksapteka/pole_dbf.h"

#include <array>
#include <charconv>

#include "model/tekst.h"

namespace {

// Polskie litery strony kodowej Mazovia i ich bajty w Windows-1250.
constexpr unsigned char literyMazovii[][2] = {
    {0x86, 0xB9}, {0x8D, 0xE6}, {0x8F, 0xA5}, {0x90, 0xCA}, {0x91, 0xEA}, {0x92, 0xB3},
    {0x95, 0xC6}, {0x98, 0x8C}, {0x9C, 0xA3}, {0x9E, 0x9C}, {0xA0, 0x8F}, {0xA1, 0xAF},
    {0xA2, 0xF3}, {0xA3, 0xD3}, {0xA4, 0xF1}, {0xA5, 0xD1}, {0xA6, 0x9F}, {0xA7, 0xBF},
};

// Starts as the identity mapping, so bytes not listed pass through unchanged. Listed bytes are
// then overridden, and ';' is mapped to ','.
std::array<unsigned char, 256> zbudujTabliceMazovii() {
    std::array<unsigned char, 256> tablica{};
    for (unsigned i = 0; i < 256; ++i) tablica[i] = static_cast<unsigned char>(i);
    for (const auto& para : literyMazovii) tablica[para[0]] = para[1];
    tablica[static_cast<unsigned char>(';')] = ',';
    return tablica;
}

// Built once during static initialisation and only read afterwards.
const std::array<unsigned char, 256> tablicaMazovii = zbudujTabliceMazovii();

// A field starting at or past the end of the record gives an empty view. A field running past the
// end is clamped by substr to the bytes present.
std::string_view bajtyPola(const PoleDbf& pole, std::string_view rekord) {
    if (pole.przesuniecie >= rekord.size()) return {};
    return rekord.substr(pole.przesuniecie, pole.dlugosc);
}

bool czyBialyZnakC(char znak) {
    return znak == ' ' || znak == '\t' || znak == '\n' || znak == '\v' || znak == '\f' || znak == '\r';
}

}  // namespace

std::string odczytajPoleTekstoweDbf(const PoleDbf* pole, std::string_view rekord) {
    if (pole == nullptr) return "nieprawidlowy wskaznik";
    std::string tekst(bajtyPola(*pole, rekord));
    usunSpacjeZKoncow(tekst);
    zamienWszystkie(tekst, "\xEF\xBE", "");
    // Trimming and the pair removal work on the raw bytes; the mapping comes last.
    for (char& znak : tekst) znak = static_cast<char>(tablicaMazovii[static_cast<unsigned char>(znak)]);
    return tekst;
}

// Only the first comma becomes a dot. from_chars then stops at the next foreign byte, so "12,50"
// gives 12.5 and "1,234,5" gives 1.234.
double odczytajPoleLiczboweDbf(const PoleDbf* pole, std::string_view rekord) {
    if (pole == nullptr) return 0.0;
    std::string tekst(bajtyPola(*pole, rekord));
    const auto przecinek = tekst.find(',');
    if (przecinek != std::string::npos) tekst[przecinek] = '.';
    // Jak atof w lokalizacji "C": białe znaki na początku, opcjonalny znak, liczba do pierwszego obcego bajtu.
    std::size_t poz = 0;
    while (poz < tekst.size() && czyBialyZnakC(tekst[poz])) ++poz;
    bool ujemna = false;
    if (poz < tekst.size() && (tekst[poz] == '+' || tekst[poz] == '-')) {
        ujemna = tekst[poz] == '-';
        ++poz;
    }
    // A blank field, a sign with nothing after it, or a second sign such as "--5" all give 0. The
    // sign is handled here because from_chars accepts a leading '-' but not '+'.
    if (poz >= tekst.size() || tekst[poz] == '+' || tekst[poz] == '-') return 0.0;
    double wartosc = 0.0;
    const auto wynik = std::from_chars(tekst.data() + poz, tekst.data() + tekst.size(), wartosc);
    // No digits, or a value out of range, makes from_chars fail, and the result is then 0.
    if (wynik.ec != std::errc()) return 0.0;
    return ujemna ? -wartosc : wartosc;
}
