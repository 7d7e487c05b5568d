#include "model/pola_dokumentu.h"

#define OPIS_TEKSTU(pole, nazwa) {PoleTekstowe::pole, nazwa, &Dokument::pole},
constexpr OpisPolaTekstowegoZwartego polaTekstoweZwarte[LICZBA_POL_TEKSTOWYCH] = {
    POLA_TEKSTOWE_DOKUMENTU(OPIS_TEKSTU)};
#undef OPIS_TEKSTU

#define OPIS_KWOTY(pole, domyslna) {PoleLiczbowe::pole, #pole, &Dokument::pole, domyslna},
constexpr OpisPolaLiczbowegoZwartego polaLiczboweZwarte[LICZBA_POL_LICZBOWYCH] = {
    POLA_LICZBOWE_DOKUMENTU(OPIS_KWOTY)};
#undef OPIS_KWOTY

// Lista obejmuje każde pole rekordu (pole spoza listy zmienia rozmiar), a opis pola stoi pod jego numerem
// (za krótka lista zostawia opisy z numerem 0).
static_assert(sizeof(Dokument) ==
              LICZBA_POL_TEKSTOWYCH * sizeof(std::string) + LICZBA_POL_LICZBOWYCH * sizeof(double));

namespace {
template <typename Opis, std::size_t N>
constexpr bool numeryPoKolei(const Opis (&opisy)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (numerPola(opisy[i].id) != i) return false;
    return true;
}
static_assert(numeryPoKolei(polaTekstoweZwarte));
static_assert(numeryPoKolei(polaLiczboweZwarte));
}  // namespace
