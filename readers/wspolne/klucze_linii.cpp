#include "readers/wspolne/klucze_linii.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "readers/wspolne/wartosc_klucza.h"

namespace {

// Linie "klucz =wartość" tekstu po kolei: klucz od pierwszego znaku innego niż spacja i tabulacja do
// pierwszego '='. Obsługa zwraca false, gdy dalsze linie nie są potrzebne.
template <typename Obsluga>
void dlaKazdejLinii(std::string_view tekst, Obsluga obsluz) {
    // Linie krótkie, blok długi: LF i '=' szukane przez memchr.
    const char* p = tekst.data();
    const char* const koniec = p + tekst.size();
    while (p < koniec) {
        while (p < koniec && (*p == ' ' || *p == '\t')) ++p;
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
        if (lf == nullptr) lf = koniec;
        const char* rowna = static_cast<const char*>(std::memchr(p, '=', static_cast<std::size_t>(lf - p)));
        if (rowna != nullptr && !obsluz(std::string_view(p, static_cast<std::size_t>(rowna - p)),
                                        std::string_view(rowna + 1, static_cast<std::size_t>(lf - rowna - 1))))
            return;
        if (lf == koniec) break;
        p = lf + 1;
    }
}

}  // namespace

KluczeLinii::KluczeLinii(std::string_view tekst) : tekst(tekst) {
    linie.reserve(tekst.size() / 16 + 1);  // zapas na linię co kilkanaście bajtów
    dlaKazdejLinii(tekst, [this](std::string_view klucz, std::string_view wartosc) {
        linie.push_back({klucz, wartosc});
        return true;
    });
}

void pierwszeWartosciKluczy(std::string_view tekst, std::span<const std::string_view> klucze,
                            std::span<std::string_view> wartosci) {
    const std::size_t liczba = std::min<std::size_t>(klucze.size(), NAJWIECEJ_KLUCZY_NARAZ);
    for (std::size_t i = 0; i < liczba; ++i) wartosci[i] = {};
    std::uint64_t brakujace = liczba == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << liczba) - 1;
    dlaKazdejLinii(tekst, [&](std::string_view klucz, std::string_view wartosc) {
        for (std::size_t i = 0; i < liczba; ++i) {
            const std::uint64_t bit = std::uint64_t{1} << i;
            if ((brakujace & bit) == 0 || klucz != klucze[i]) continue;
            brakujace &= ~bit;
            wartosci[i] = wartosc;
        }
        return brakujace != 0;
    });
}

bool KluczeLinii::czyProsty(std::string_view klucz) {
    if (klucz.empty() || klucz[0] == ' ' || klucz[0] == '\t') return false;
    for (char znak : klucz)
        if (znak == '=' || znak == '\n') return false;
    return true;
}

std::string KluczeLinii::wartosc(std::string_view klucz) const {
    if (!czyProsty(klucz)) return wartoscKluczaLinii(tekst, klucz);
    // Klucz prosty nie jest pusty: pierwszy znak odsiewa większość linii tej samej długości bez memcmp.
    for (const Linia& linia : linie)
        if (linia.klucz.size() == klucz.size() && linia.klucz[0] == klucz[0] && linia.klucz == klucz)
            return std::string(linia.wartosc);
    return {};
}

std::vector<std::string> KluczeLinii::wartosci(std::string_view klucz) const {
    if (!czyProsty(klucz)) return wartosciKluczaLinii(tekst, klucz);
    std::vector<std::string> wynik;
    for (const Linia& linia : linie)
        if (linia.klucz == klucz) wynik.emplace_back(linia.wartosc);
    return wynik;
}

bool KluczeLinii::zawiera(std::string_view klucz) const {
    if (!czyProsty(klucz)) return !wartosciKluczaLinii(tekst, klucz).empty();
    for (const Linia& linia : linie)
        if (linia.klucz == klucz) return true;
    return false;
}
