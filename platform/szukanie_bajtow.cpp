/*
 * Builds ZwykleBajty's lookup state from the special-byte table and pair list: it registers pairs
 * first, then groups the remaining special bytes into single bytes and ranges, then turns pairs
 * into 16-bit words. If any table exceeds its limit, bezBlokow is set and pomin scans byte by
 * byte.
 */
#include "platform/szukanie_bajtow.h"

namespace szukanie {

ZwykleBajty::ZwykleBajty(const std::array<bool, 256>& specjalne, std::span<const Para> listaPar)
    : specjalny(specjalne) {
    for (const Para& p : listaPar) {
        const auto b = static_cast<unsigned char>(p.pierwszy);
        // A pair is ignored if its first byte is not special, it has not 1..3 second bytes, or
        // that first byte already has a pair, so the first pair wins.
        if (!specjalny[b] || p.ileDrugich < 1 || p.ileDrugich > 3 || numerPary[b] >= 0) continue;
        if (liczbaPar == NAJWIECEJ_PAR) {
            bezBlokow = true;
            return;
        }
        numerPary[b] = static_cast<signed char>(liczbaPar);
        Para& nowa = pary[liczbaPar++];
        nowa = p;
        // Unused second-byte slots repeat drugie[0], so czyStop can always compare all three.
        for (int k = p.ileDrugich; k < 3; ++k) nowa.drugie[k] = p.drugie[0];
    }
    // Bajty sterujące i spoza ASCII: jedno porównanie ze znakiem (bajt < 0x20 jako liczba ze znakiem),
    // gdy w tym obszarze jest kilka osobnych bajtów specjalnych albo par.
    int wObszarze = 0;
    for (unsigned b = 0; b < 256; ++b)
        if (specjalny[b] && poza(b) && (numerPary[b] >= 0 || b == 0 || b == 0x80 || !specjalny[b - 1])) ++wObszarze;
    spozaAscii = wObszarze >= 3;
    std::array<bool, 256> wPrzedzialach{};
    for (unsigned b = 0; b < 256; ++b)
        wPrzedzialach[b] = specjalny[b] && numerPary[b] < 0 && !(spozaAscii && poza(b));
    for (unsigned b = 0; b < 256; ++b) {
        if (!wPrzedzialach[b] || (b > 0 && wPrzedzialach[b - 1])) continue;  // początek przedziału
        unsigned koniec = b;
        while (koniec + 1 < 256 && wPrzedzialach[koniec + 1]) ++koniec;
        if (liczbaPojedynczych + liczbaPrzedzialow == NAJWIECEJ_PRZEDZIALOW) {
            bezBlokow = true;  // za wiele: tylko bajt po bajcie
            return;
        }
        if (koniec == b) {
            pojedyncze[liczbaPojedynczych++] = _mm_set1_epi8(static_cast<char>(b));
        } else {
            poczatki[liczbaPrzedzialow] = _mm_set1_epi8(static_cast<char>(b));
            // The range is stored as start and width; 'a'..'z' gives 'a' and 25.
            rozpietosci[liczbaPrzedzialow] = _mm_set1_epi8(static_cast<char>(koniec - b));
            ++liczbaPrzedzialow;
        }
    }
    // Pary w bloku: pierwszy i drugi bajt jako słowo 16 bitów.
    for (int k = 0; k < liczbaPar; ++k) {
        const Para& p = pary[k];
        // These pair bytes are already caught by the signed compare.
        if (spozaAscii && poza(static_cast<unsigned char>(p.pierwszy))) continue;
        for (int d = 0; d < p.ileDrugich; ++d) {
            if (liczbaDwojek == NAJWIECEJ_DWOJEK) {
                bezBlokow = true;
                return;
            }
            // The first byte is the low byte, which matches a little-endian 16-bit lane.
            const auto slowo = static_cast<unsigned short>(static_cast<unsigned char>(p.pierwszy) |
                                                           static_cast<unsigned char>(p.drugie[d]) << 8);
            dwojki[liczbaDwojek++] = _mm_set1_epi16(static_cast<short>(slowo));
        }
    }
}

}  // namespace szukanie
