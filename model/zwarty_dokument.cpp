/*
 * Packs a Dokument into one immutable arena record and reads it back. spakuj has zbierzKwoty build
 * the mask and the compact list of non-default amounts, then fills the per-group counts. It picks
 * the narrowest width for text ends from the total text length, copies the header and amounts, and
 * lets zapiszTeksty write the ends and text bytes. rozpakuj and rozmiarZapisu walk the same layout
 * in the same order.
 */
#include "model/zwarty_dokument.h"

#include <bit>
#include <cstdint>
#include <new>
#include <utility>

#include "model/arena_rejestru.h"

namespace {

// Dokument domyślny: żadnej kwoty, końce po 1 bajcie, wszystkie 0 (sam nagłówek i końce tekstów).
alignas(8) constexpr char PUSTY_ZAPIS[ukladZapisuZwartego(LICZBA_POL_LICZBOWYCH).bajtyNaglowka +
                                      LICZBA_POL_TEKSTOWYCH] = {};

// Teksty jeden za drugim i końce o szerokości T (wybranej raz dla całego zapisu).
template <typename T>
void zapiszTeksty(const Dokument& d, char* konce, char* teksty) {
    // koniec is a running sum, so texts "ab", "", "xyz" get ends 2, 2, 5; an empty text repeats
    // the previous end.
    std::size_t koniec = 0;
    for (std::size_t k = 0; k < LICZBA_POL_TEKSTOWYCH; ++k) {
        const std::string& t = d.*polaTekstoweDokumentu[k].pole;
        if (!t.empty()) std::memcpy(teksty + koniec, t.data(), t.size());
        koniec += t.size();
        const T w = static_cast<T>(koniec);
        std::memcpy(konce + k * sizeof(T), &w, sizeof(T));
    }
}

}  // namespace

ZwartyDokument::ZwartyDokument() : zapis(PUSTY_ZAPIS) {
    static_assert(sizeof PUSTY_ZAPIS == BAJTY_NAGLOWKA + LICZBA_POL_TEKSTOWYCH);
}

// Kwoty pod stałymi przesunięciami (rozwinięte dla każdego pola): bez wskaźników z tabeli w pętli.
template <std::size_t... I>
std::size_t ZwartyDokument::zbierzKwoty(const Dokument& d, unsigned char* maska, double* kwoty,
                                        std::index_sequence<I...>) {
    std::size_t n = 0;
    // Bit w bit: -0.0 i każdy NaN różne od domyślnego 0.0 zostają w zapisie takie, jakie były. Kwota zapisana
    // zawsze, następna nadpisuje ją, gdy była domyślna.
    ((kwoty[n] = d.*polaLiczboweDokumentu[I].pole,
      maska[I / 8] |= static_cast<unsigned char>(
          (std::bit_cast<std::uint64_t>(kwoty[n]) != std::bit_cast<std::uint64_t>(polaLiczboweDokumentu[I].domyslna))
          << (I % 8)),
      n += (maska[I / 8] >> (I % 8)) & 1),
     ...);
    return n;
}

template <std::size_t... I>
void ZwartyDokument::rozlozKwoty(Dokument& cel, std::index_sequence<I...>) const {
    // Stored amounts follow index order, so the cursor advances one double per set mask bit; a
    // clear bit yields the field's default.
    const char* kwota = zapis + BAJTY_NAGLOWKA;
    ((cel.*polaLiczboweDokumentu[I].pole =
          (bajt(I / 8) >> (I % 8)) & 1 ? (kwota += 8, odczytaj<double>(kwota - 8)) : polaLiczboweDokumentu[I].domyslna),
     ...);
}

ZwartyDokument ZwartyDokument::spakuj(const Dokument& d, ArenaRejestru& arena) {
    unsigned char naglowek[BAJTY_NAGLOWKA] = {};
    double kwoty[LICZBA_POL_LICZBOWYCH];
    const std::size_t liczbaKwot = zbierzKwoty(d, naglowek, kwoty, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
    // The count for group g is the count for group g-1 plus the set bits of mask byte g-1. For
    // example, mask bytes with 2 and 3 set bits give 2 for group 1 and 5 for group 2.
    for (std::size_t g = 1; g * 8 < LICZBA_POL_LICZBOWYCH; ++g)
        naglowek[BAJT_LICZBY_KWOT + g] = static_cast<unsigned char>(
            (g > 1 ? naglowek[BAJT_LICZBY_KWOT + g - 1] : 0) + BITY_BAJTU[naglowek[g - 1]]);
    std::size_t dlugosc = 0;  // teksty istnieją w pamięci, więc ich suma się mieści
    for (const OpisPolaTekstowego& opis : polaTekstoweDokumentu) dlugosc += (d.*opis.pole).size();
    // No end exceeds the total, so the width only has to hold the total; for example, a total of
    // 300 gets code 1 and two-byte ends.
    const unsigned kod = dlugosc <= 0xFF ? 0 : dlugosc <= 0xFFFF ? 1 : dlugosc <= 0xFFFFFFFF ? 2 : 3;
    // OR is used because the code bits may share a byte with the last mask bits.
    naglowek[BAJT_SZEROKOSCI] |= static_cast<unsigned char>(kod << BIT_SZEROKOSCI);
    naglowek[BAJT_LICZBY_KWOT] = static_cast<unsigned char>(liczbaKwot);

    // With a 24-byte header, 25 texts, 3 amounts and code 0, this is 24 + 24 + 25 = 73 bytes.
    const std::size_t przedTekstami = BAJTY_NAGLOWKA + 8 * liczbaKwot + (LICZBA_POL_TEKSTOWYCH << kod);
    // A size that would wrap size_t is reported as bad_alloc.
    if (dlugosc > static_cast<std::size_t>(-1) - przedTekstami) throw std::bad_alloc();
    char* zapis = arena.przydziel(przedTekstami + dlugosc);
    std::memcpy(zapis, naglowek, BAJTY_NAGLOWKA);
    std::memcpy(zapis + BAJTY_NAGLOWKA, kwoty, 8 * liczbaKwot);
    char* konce = zapis + BAJTY_NAGLOWKA + 8 * liczbaKwot;
    char* teksty = zapis + przedTekstami;
    switch (kod) {
        case 0: zapiszTeksty<std::uint8_t>(d, konce, teksty); break;
        case 1: zapiszTeksty<std::uint16_t>(d, konce, teksty); break;
        case 2: zapiszTeksty<std::uint32_t>(d, konce, teksty); break;
        default: zapiszTeksty<std::uint64_t>(d, konce, teksty); break;
    }
    return ZwartyDokument(zapis);
}

void ZwartyDokument::rozpakuj(Dokument& cel) const {
    rozlozKwoty(cel, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
    // Ends start right after the stored amounts, whose count is kept in the header.
    const char* kwota = zapis + BAJTY_NAGLOWKA + 8 * bajt(BAJT_LICZBY_KWOT);
    const unsigned kod = kodSzerokosci();
    const char* konce = kwota;
    const char* teksty = konce + (LICZBA_POL_TEKSTOWYCH << kod);
    std::size_t poczatek = 0;
    // Each text runs from the previous end to its own end; assign reuses the target string's
    // capacity.
    for (std::size_t k = 0; k < LICZBA_POL_TEKSTOWYCH; ++k) {
        const std::size_t koniec = koniecTekstu(konce, k, kod);
        (cel.*polaTekstoweDokumentu[k].pole).assign(teksty + poczatek, koniec - poczatek);
        poczatek = koniec;
    }
}

Dokument ZwartyDokument::rozpakowany() const {
    Dokument d;
    rozpakuj(d);
    return d;
}

// The total is the bytes before the text data plus the last end, which equals the sum of all text
// lengths; the example in spakuj with 5 text bytes gives 73 + 5 = 78.
std::size_t ZwartyDokument::rozmiarZapisu() const {
    const unsigned kod = kodSzerokosci();
    const std::size_t przedKoncami = BAJTY_NAGLOWKA + 8 * bajt(BAJT_LICZBY_KWOT);
    return przedKoncami + (LICZBA_POL_TEKSTOWYCH << kod) +
           koniecTekstu(zapis + przedKoncami, LICZBA_POL_TEKSTOWYCH - 1, kod);
}
