#include "model/zwarty_dokument.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

#include "model/arena_rejestru.h"

namespace {

// Maska: bity 0..63 pierwszego słowa i 0..27 drugiego mówią, które kwoty są w zapisie; w drugim słowie
// od bitu 32 liczba tych kwot (teksty bez liczenia bitów), w dwóch najwyższych bitach szerokość końców tekstów
// (1 << kod bajtów).
constexpr std::size_t BAJTY_MASKI = 16;
constexpr unsigned BIT_LICZBY_KWOT = 32, BIT_SZEROKOSCI = 62;
constexpr std::uint64_t MASKA_LICZBY_KWOT = 0x7F;
static_assert(LICZBA_POL_LICZBOWYCH > 64 && LICZBA_POL_LICZBOWYCH - 64 <= BIT_LICZBY_KWOT);
static_assert(LICZBA_POL_LICZBOWYCH <= MASKA_LICZBY_KWOT);

// Dokument domyślny: żadnej kwoty, końce po 1 bajcie, wszystkie 0.
alignas(8) constexpr char PUSTY_ZAPIS[BAJTY_MASKI + LICZBA_POL_TEKSTOWYCH] = {};

std::uint64_t slowo(const char* miejsce) {
    std::uint64_t w;
    std::memcpy(&w, miejsce, sizeof w);
    return w;
}

template <typename T>
std::size_t odczytajKoniec(const char* konce, std::size_t k) {
    T w;
    std::memcpy(&w, konce + k * sizeof(T), sizeof(T));
    return static_cast<std::size_t>(w);
}

std::size_t koniecTekstu(const char* konce, std::size_t k, unsigned kod) {
    switch (kod) {
        case 0: return odczytajKoniec<std::uint8_t>(konce, k);
        case 1: return odczytajKoniec<std::uint16_t>(konce, k);
        case 2: return odczytajKoniec<std::uint32_t>(konce, k);
        default: return odczytajKoniec<std::uint64_t>(konce, k);
    }
}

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

// Położenie części zapisu.
struct Uklad {
    std::uint64_t maska[2];
    unsigned kod;          // szerokość końców: 1 << kod bajtów
    const char* kwoty;
    const char* konce;
    const char* teksty;

    explicit Uklad(const char* zapis) : maska{slowo(zapis), slowo(zapis + 8)} {
        kod = static_cast<unsigned>(maska[1] >> BIT_SZEROKOSCI);
        kwoty = zapis + BAJTY_MASKI;
        konce = kwoty + 8 * ((maska[1] >> BIT_LICZBY_KWOT) & MASKA_LICZBY_KWOT);
        teksty = konce + (LICZBA_POL_TEKSTOWYCH << kod);
    }
    bool jestKwota(std::size_t i) const { return (maska[i / 64] >> (i % 64)) & 1; }
};

double odczytajKwote(const char* miejsce) {
    double w;
    std::memcpy(&w, miejsce, sizeof w);
    return w;
}

}  // namespace

ZwartyDokument::ZwartyDokument() : zapis(PUSTY_ZAPIS) {}

ZwartyDokument ZwartyDokument::spakuj(const Dokument& d, ArenaRejestru& arena) {
    double kwoty[LICZBA_POL_LICZBOWYCH];
    std::uint64_t maska[2] = {0, 0};
    std::size_t liczbaKwot = 0;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        const OpisPolaLiczbowegoZwartego& opis = polaLiczboweZwarte[i];
        const double w = d.*opis.pole;
        // Bit w bit: -0.0 i każdy NaN różne od domyślnego 0.0 zostają w zapisie takie, jakie były.
        if (std::bit_cast<std::uint64_t>(w) == std::bit_cast<std::uint64_t>(opis.domyslna)) continue;
        maska[i / 64] |= std::uint64_t{1} << (i % 64);
        kwoty[liczbaKwot++] = w;
    }
    std::size_t dlugosc = 0;  // teksty istnieją w pamięci, więc ich suma się mieści
    for (const OpisPolaTekstowegoZwartego& opis : polaTekstoweZwarte) dlugosc += (d.*opis.pole).size();
    const unsigned kod = dlugosc <= 0xFF ? 0 : dlugosc <= 0xFFFF ? 1 : dlugosc <= 0xFFFFFFFF ? 2 : 3;
    maska[1] |= std::uint64_t{liczbaKwot} << BIT_LICZBY_KWOT | std::uint64_t{kod} << BIT_SZEROKOSCI;

    const std::size_t naglowek = BAJTY_MASKI + 8 * liczbaKwot + (LICZBA_POL_TEKSTOWYCH << kod);
    if (dlugosc > static_cast<std::size_t>(-1) - naglowek) throw std::bad_alloc();
    char* zapis = arena.przydziel(naglowek + dlugosc);
    std::memcpy(zapis, maska, BAJTY_MASKI);
    std::memcpy(zapis + BAJTY_MASKI, kwoty, 8 * liczbaKwot);
    char* konce = zapis + BAJTY_MASKI + 8 * liczbaKwot;
    char* teksty = zapis + naglowek;
    std::size_t koniec = 0;
    for (std::size_t k = 0; k < LICZBA_POL_TEKSTOWYCH; ++k) {
        const std::string& t = d.*polaTekstoweZwarte[k].pole;
        std::memcpy(teksty + koniec, t.data(), t.size());
        koniec += t.size();
        zapiszKoniecTekstu(konce, k, kod, koniec);
    }
    return ZwartyDokument(zapis);
}

std::string_view ZwartyDokument::tekst(PoleTekstowe pole) const {
    const std::size_t k = numerPola(pole);
    if (k >= LICZBA_POL_TEKSTOWYCH) return {};
    const Uklad u(zapis);
    const std::size_t poczatek = k == 0 ? 0 : koniecTekstu(u.konce, k - 1, u.kod);
    return {u.teksty + poczatek, koniecTekstu(u.konce, k, u.kod) - poczatek};
}

double ZwartyDokument::kwota(PoleLiczbowe pole) const {
    const std::size_t i = numerPola(pole);
    if (i >= LICZBA_POL_LICZBOWYCH) return 0.0;
    const std::uint64_t pierwsze = slowo(zapis);
    std::uint64_t przed;  // kwoty w zapisie przed tą
    if (i < 64) {
        if (!((pierwsze >> i) & 1)) return polaLiczboweZwarte[i].domyslna;
        przed = std::popcount(pierwsze & ((std::uint64_t{1} << i) - 1));
    } else {
        const std::uint64_t drugie = slowo(zapis + 8);
        if (!((drugie >> (i - 64)) & 1)) return polaLiczboweZwarte[i].domyslna;
        przed = std::popcount(pierwsze) + std::popcount(drugie & ((std::uint64_t{1} << (i - 64)) - 1));
    }
    return odczytajKwote(zapis + BAJTY_MASKI + 8 * przed);
}

void ZwartyDokument::rozpakuj(Dokument& cel) const {
    const Uklad u(zapis);
    const char* kwota = u.kwoty;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        const OpisPolaLiczbowegoZwartego& opis = polaLiczboweZwarte[i];
        if (u.jestKwota(i)) {
            cel.*opis.pole = odczytajKwote(kwota);
            kwota += 8;
        } else {
            cel.*opis.pole = opis.domyslna;
        }
    }
    std::size_t poczatek = 0;
    for (std::size_t k = 0; k < LICZBA_POL_TEKSTOWYCH; ++k) {
        const std::size_t koniec = koniecTekstu(u.konce, k, u.kod);
        (cel.*polaTekstoweZwarte[k].pole).assign(u.teksty + poczatek, koniec - poczatek);
        poczatek = koniec;
    }
}

Dokument ZwartyDokument::rozpakowany() const {
    Dokument d;
    rozpakuj(d);
    return d;
}

std::size_t ZwartyDokument::rozmiarZapisu() const {
    const Uklad u(zapis);
    return static_cast<std::size_t>(u.teksty - zapis) + koniecTekstu(u.konce, LICZBA_POL_TEKSTOWYCH - 1, u.kod);
}
