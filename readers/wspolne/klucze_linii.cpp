#include "readers/wspolne/klucze_linii.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/szukanie_bajtow.h"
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

// Skrót klucza z długości i trzech bajtów (pierwszy, środkowy, przedostatni): równe klucze mają równe skróty.
inline std::uint32_t skrotKlucza(const char* d, std::size_t n) {
    if (n == 0) return 0;
    const auto bajt = [d](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(d[i])); };
    const std::uint32_t x =
        bajt(0) | bajt(n >> 1) << 8 | bajt(n - 1 - (n > 1 ? 1 : 0)) << 16 | static_cast<std::uint32_t>(n) << 24;
    return x * 0x9E3779B1u;
}

}  // namespace

KluczeLinii::KluczeLinii(std::string_view tekst) : tekst(tekst) {
    pierwszaWKoszyku.fill(BRAK);
    std::array<std::size_t, KOSZYKI> ostatniaWKoszyku;  // ważna, gdy koszyk niepusty
    linie.reserve(tekst.size() / 16 + 1);  // zapas na linię co kilkanaście bajtów
    const char* const d = tekst.data();
    const std::size_t n = tekst.size();
    // Linia po linii: klucz od pierwszego bajtu innego niż spacja i tabulator, linia do LF, klucz do pierwszego
    // '=' przed nim.
    std::size_t p = 0;
    while (p < n) {
        const std::size_t klucz = szukanie::pierwszyInny<' ', '\t'>(d, p, n);
        std::size_t lf = szukanie::pierwszyZ<'=', '\n'>(d, klucz, n);
        std::size_t rowna = BRAK;
        if (lf < n && d[lf] == '=') {
            rowna = lf;
            lf = szukanie::pierwszyZ<'\n'>(d, rowna + 1, n);
        }
        p = lf + 1;
        if (rowna == BRAK) continue;
        // Linia z '=' na koniec listy swojego koszyka.
        const std::uint32_t skrot = skrotKlucza(d + klucz, rowna - klucz);
        const std::size_t k = skrot >> (32 - BITY_KOSZYKA);
        if (pierwszaWKoszyku[k] == BRAK) {
            pierwszaWKoszyku[k] = linie.size();
        } else {
            linie[ostatniaWKoszyku[k]].nastepna = linie.size();
        }
        ostatniaWKoszyku[k] = linie.size();
        linie.push_back({std::string_view(d + klucz, rowna - klucz), std::string_view(d + rowna + 1, lf - rowna - 1),
                         skrot, BRAK});
    }
}

std::size_t KluczeLinii::szukaj(std::string_view klucz, std::uint32_t skrot, std::size_t od) const {
    for (std::size_t i = od; i != BRAK; i = linie[i].nastepna)
        if (linie[i].skrot == skrot && linie[i].klucz == klucz) return i;
    return BRAK;
}

std::size_t KluczeLinii::pierwsza(std::string_view klucz, std::uint32_t& skrot) const {
    skrot = skrotKlucza(klucz.data(), klucz.size());
    return szukaj(klucz, skrot, pierwszaWKoszyku[skrot >> (32 - BITY_KOSZYKA)]);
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

// Klucz linii nie zaczyna się odstępem i nie ma '=' ani LF, więc klucz nieprosty (poza pustym) nie trafia w żadną
// linię listy: sprawdzany dopiero, gdy lista nic nie dała.
std::string KluczeLinii::wartosc(std::string_view klucz) const {
    if (klucz.empty()) return wartoscKluczaLinii(tekst, klucz);
    std::uint32_t skrot;
    const std::size_t i = pierwsza(klucz, skrot);
    if (i != BRAK) return std::string(linie[i].wartosc);
    return czyProsty(klucz) ? std::string() : wartoscKluczaLinii(tekst, klucz);
}

std::vector<std::string> KluczeLinii::wartosci(std::string_view klucz) const {
    if (klucz.empty()) return wartosciKluczaLinii(tekst, klucz);
    std::vector<std::string> wynik;
    std::uint32_t skrot;
    for (std::size_t i = pierwsza(klucz, skrot); i != BRAK; i = szukaj(klucz, skrot, linie[i].nastepna))
        wynik.emplace_back(linie[i].wartosc);
    if (wynik.empty() && !czyProsty(klucz)) return wartosciKluczaLinii(tekst, klucz);
    return wynik;
}

bool KluczeLinii::zawiera(std::string_view klucz) const {
    if (klucz.empty()) return !wartosciKluczaLinii(tekst, klucz).empty();
    std::uint32_t skrot;
    if (pierwsza(klucz, skrot) != BRAK) return true;
    return !czyProsty(klucz) && !wartosciKluczaLinii(tekst, klucz).empty();
}
