// Tabela dBase III budowana w teście z listy pól i rekordów (zamiast nieczytelnych plików binarnych).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testy {

// One column of the built table: its name, its dBase type letter ('C', 'D' and 'N' are used here)
// and its length in bytes.
struct PoleTestowe {
    std::string nazwa;
    char typ;
    unsigned dlugosc;
};

// One row, with values keyed by column name. usuniety writes '*' as the row's deletion flag
// instead of a space.
struct RekordTestowy {
    std::map<std::string, std::string> wartosci;  // brak wartości: same odstępy
    bool usuniety = false;
};

// Builds a dBase III table in memory: a 32-byte header, a 32-byte descriptor per column, the byte
// 0x0D, the rows, and 0x1A at the end.
class TabelaDbfTestowa {
public:
    // Wszystkie 93 kolumny rejestru KS-Apteki.
    static std::vector<PoleTestowe> kolumnyKSApteki() {
        // 13 text and date columns, P01 to P40, KONV and FPLT, NZWK and ADRK, seven 20-byte
        // columns and 29 more numbers: 13+40+2+2+7+29 = 93.
        std::vector<PoleTestowe> pola;
        auto tekst = [&](const char* n, unsigned d = 40) { pola.push_back({n, 'C', d}); };
        auto data = [&](const char* n) { pola.push_back({n, 'D', 8}); };
        auto liczba = [&](const std::string& n) { pola.push_back({n, 'N', 14}); };
        tekst("TYPK", 3);
        tekst("TYPR", 3);
        tekst("TYPD", 3);
        data("DTA1");
        data("DTA2");
        data("DTA3");
        data("DTA4");
        tekst("NKNT", 10);
        tekst("NDOK", 30);
        tekst("NDKR", 30);
        tekst("NDAP", 30);
        tekst("OPIS");
        tekst("OSID", 10);
        // P01 to P09 are zero-padded; from P10 on, names have no padding.
        for (int i = 1; i <= 40; ++i) liczba((i < 10 ? "P0" : "P") + std::to_string(i));
        for (const char* n : {"KONV", "FPLT"}) tekst(n, 20);
        tekst("NZWK", 255);
        tekst("ADRK", 80);
        for (const char* n : {"KODP", "NIPK", "KKNT", "FISO", "UWAG", "KFFK", "KTFK"}) tekst(n, 20);
        for (const char* n : {"P41", "P51", "P52", "P53", "P54", "P55", "P56", "P57", "P58", "P61", "P62", "P63",
                              "P66", "P67", "P68", "P71", "P72", "P73", "P74", "P75", "P76", "P77", "P78", "P81",
                              "P82", "P83", "P86", "P87", "P88"})
            liczba(n);
        return pola;
    }

    // With no argument, the table gets the full KS-Apteka column set.
    explicit TabelaDbfTestowa(std::vector<PoleTestowe> p = kolumnyKSApteki()) : pola(std::move(p)) {}

    // Removes every column with that name; a name that is not present leaves the table unchanged.
    void usunPole(const std::string& nazwa) {
        std::erase_if(pola, [&](const PoleTestowe& pole) { return pole.nazwa == nazwa; });
    }
    // Dopełnia tabelę polami "X<n>" o podanej długości do wskazanej liczby pól.
    void dopelnijDo(std::size_t liczba, unsigned dlugosc = 1) {
        while (pola.size() < liczba) pola.push_back({"X" + std::to_string(pola.size()), 'C', dlugosc});
    }

    std::vector<RekordTestowy> rekordy;
    // Kłamliwy nagłówek: wartości zamiast wyliczonych.
    std::optional<std::uint32_t> liczbaRekordow;
    std::optional<std::uint16_t> dlugoscNaglowka;
    std::optional<std::uint16_t> dlugoscRekordu;

    // One byte for the deletion flag plus the sum of column lengths. Columns of 3 and 8 bytes give
    // 12.
    unsigned wyliczonaDlugoscRekordu() const {
        unsigned dlugosc = 1;
        for (const PoleTestowe& p : pola) dlugosc += p.dlugosc;
        return dlugosc;
    }

    std::string bajty() const {
        // Byte 0 holds version 0x03. The row count goes at 4 in 32 bits; the header and row
        // lengths go at 8 and 10 in 16 bits. With 93 columns the header length is 32 + 32×93 + 1 =
        // 3009.
        std::string b(32, '\0');
        b[0] = 0x03;
        zapisz32(b, 4, liczbaRekordow.value_or(static_cast<std::uint32_t>(rekordy.size())));
        zapisz16(b, 8, dlugoscNaglowka.value_or(static_cast<std::uint16_t>(32 + 32 * pola.size() + 1)));
        zapisz16(b, 10, dlugoscRekordu.value_or(static_cast<std::uint16_t>(wyliczonaDlugoscRekordu())));
        for (const PoleTestowe& p : pola) {
            std::string opis(32, '\0');
            // The name is cut to 11 bytes and the rest of the descriptor stays zero. The type goes
            // at byte 11 and the length at byte 16 as a single byte, so only its low 8 bits are
            // written.
            opis.replace(0, std::min<std::size_t>(p.nazwa.size(), 11), p.nazwa.substr(0, 11));
            opis[11] = p.typ;
            opis[16] = static_cast<char>(p.dlugosc);
            b += opis;
        }
        b += '\x0D';
        // Nagłówek dłuższy niż opisy: dane zaczynają się za nim.
        if (dlugoscNaglowka && *dlugoscNaglowka > b.size()) b.resize(*dlugoscNaglowka, '\0');
        for (const RekordTestowy& r : rekordy) {
            b += r.usuniety ? '*' : ' ';
            for (const PoleTestowe& p : pola) {
                const auto it = r.wartosci.find(p.nazwa);
                std::string w = it == r.wartosci.end() ? std::string() : it->second;
                // Padded with spaces or cut to the column length.
                w.resize(p.dlugosc, ' ');
                if (p.typ == 'N' && it != r.wartosci.end()) {
                    // Liczby dosunięte do prawej.
                    const std::string liczba = it->second.substr(0, p.dlugosc);
                    w = std::string(p.dlugosc - liczba.size(), ' ') + liczba;
                }
                b += w;
            }
        }
        b += '\x1A';
        return b;
    }

private:
    // Little-endian: low byte first.
    static void zapisz16(std::string& b, std::size_t poz, std::uint16_t v) {
        b[poz] = static_cast<char>(v & 0xFF);
        b[poz + 1] = static_cast<char>(v >> 8);
    }
    // The low 16 bits go first, giving a little-endian 32-bit value.
    static void zapisz32(std::string& b, std::size_t poz, std::uint32_t v) {
        zapisz16(b, poz, static_cast<std::uint16_t>(v & 0xFFFF));
        zapisz16(b, poz + 2, static_cast<std::uint16_t>(v >> 16));
    }

    std::vector<PoleTestowe> pola;
};

}  // namespace testy
