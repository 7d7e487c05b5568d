#include "model/zwarty_dokument.h"

#include <bit>
#include <cstdint>
#include <new>

#include "model/arena_rejestru.h"

namespace {

// Dokument domyślny: żadnej kwoty, końce po 1 bajcie, wszystkie 0 (nagłówek 24 B i 25 końców).
alignas(8) constexpr char PUSTY_ZAPIS[24 + LICZBA_POL_TEKSTOWYCH] = {};

template <typename T>
void zapiszKoniec(char* konce, std::size_t k, std::size_t koniec) {
    const T w = static_cast<T>(koniec);
    std::memcpy(konce + k * sizeof(T), &w, sizeof(T));
}

void zapiszKoniecTekstu(char* konce, std::size_t k, unsigned kod, std::size_t koniec) {
    switch (kod) {
        case 0: zapiszKoniec<std::uint8_t>(konce, k, koniec); break;
        case 1: zapiszKoniec<std::uint16_t>(konce, k, koniec); break;
        case 2: zapiszKoniec<std::uint32_t>(konce, k, koniec); break;
        default: zapiszKoniec<std::uint64_t>(konce, k, koniec); break;
    }
}

}  // namespace

ZwartyDokument::ZwartyDokument() : zapis(PUSTY_ZAPIS) {
    static_assert(sizeof PUSTY_ZAPIS == BAJTY_NAGLOWKA + LICZBA_POL_TEKSTOWYCH);
}

ZwartyDokument ZwartyDokument::spakuj(const Dokument& d, ArenaRejestru& arena) {
    unsigned char naglowek[BAJTY_NAGLOWKA] = {};
    double kwoty[LICZBA_POL_LICZBOWYCH];
    std::size_t liczbaKwot = 0;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        if (i % 8 == 0 && i > 0) naglowek[BAJT_LICZBY_KWOT + i / 8] = static_cast<unsigned char>(liczbaKwot);
        const OpisPolaLiczbowegoZwartego& opis = polaLiczboweZwarte[i];
        const double w = d.*opis.pole;
        // Bit w bit: -0.0 i każdy NaN różne od domyślnego 0.0 zostają w zapisie takie, jakie były.
        if (std::bit_cast<std::uint64_t>(w) == std::bit_cast<std::uint64_t>(opis.domyslna)) continue;
        naglowek[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
        kwoty[liczbaKwot++] = w;
    }
    std::size_t dlugosc = 0;  // teksty istnieją w pamięci, więc ich suma się mieści
    for (const OpisPolaTekstowegoZwartego& opis : polaTekstoweZwarte) dlugosc += (d.*opis.pole).size();
    const unsigned kod = dlugosc <= 0xFF ? 0 : dlugosc <= 0xFFFF ? 1 : dlugosc <= 0xFFFFFFFF ? 2 : 3;
    naglowek[BAJT_SZEROKOSCI] |= static_cast<unsigned char>(kod << BIT_SZEROKOSCI);
    naglowek[BAJT_LICZBY_KWOT] = static_cast<unsigned char>(liczbaKwot);

    const std::size_t przedTekstami = BAJTY_NAGLOWKA + 8 * liczbaKwot + (LICZBA_POL_TEKSTOWYCH << kod);
    if (dlugosc > static_cast<std::size_t>(-1) - przedTekstami) throw std::bad_alloc();
    char* zapis = arena.przydziel(przedTekstami + dlugosc);
    std::memcpy(zapis, naglowek, BAJTY_NAGLOWKA);
    std::memcpy(zapis + BAJTY_NAGLOWKA, kwoty, 8 * liczbaKwot);
    char* konce = zapis + BAJTY_NAGLOWKA + 8 * liczbaKwot;
    char* teksty = zapis + przedTekstami;
    std::size_t koniec = 0;
    for (std::size_t k = 0; k < LICZBA_POL_TEKSTOWYCH; ++k) {
        const std::string& t = d.*polaTekstoweZwarte[k].pole;
        std::memcpy(teksty + koniec, t.data(), t.size());
        koniec += t.size();
        zapiszKoniecTekstu(konce, k, kod, koniec);
    }
    return ZwartyDokument(zapis);
}

void ZwartyDokument::rozpakuj(Dokument& cel) const {
    const char* kwota = zapis + BAJTY_NAGLOWKA;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        const OpisPolaLiczbowegoZwartego& opis = polaLiczboweZwarte[i];
        if ((bajt(i / 8) >> (i % 8)) & 1) {
            cel.*opis.pole = odczytaj<double>(kwota);
            kwota += 8;
        } else {
            cel.*opis.pole = opis.domyslna;
        }
    }
    const unsigned kod = kodSzerokosci();
    const char* konce = kwota;
    const char* teksty = konce + (LICZBA_POL_TEKSTOWYCH << kod);
    std::size_t poczatek = 0;
    for (std::size_t k = 0; k < LICZBA_POL_TEKSTOWYCH; ++k) {
        const std::size_t koniec = koniecTekstu(konce, k, kod);
        (cel.*polaTekstoweZwarte[k].pole).assign(teksty + poczatek, koniec - poczatek);
        poczatek = koniec;
    }
}

Dokument ZwartyDokument::rozpakowany() const {
    Dokument d;
    rozpakuj(d);
    return d;
}

std::size_t ZwartyDokument::rozmiarZapisu() const {
    const unsigned kod = kodSzerokosci();
    const std::size_t przedKoncami = BAJTY_NAGLOWKA + 8 * bajt(BAJT_LICZBY_KWOT);
    return przedKoncami + (LICZBA_POL_TEKSTOWYCH << kod) +
           koniecTekstu(zapis + przedKoncami, LICZBA_POL_TEKSTOWYCH - 1, kod);
}
