#include "readers/wspolne/klucze_linii.h"

#include <cstring>

#include "readers/wspolne/wartosc_klucza.h"

KluczeLinii::KluczeLinii(std::string_view tekst) : tekst(tekst) {
    // Linie krótkie, blok długi: LF i '=' szukane przez memchr; zapas na linię co kilkanaście bajtów.
    linie.reserve(tekst.size() / 16 + 1);
    const char* p = tekst.data();
    const char* const koniec = p + tekst.size();
    while (p < koniec) {
        while (p < koniec && (*p == ' ' || *p == '\t')) ++p;
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
        if (lf == nullptr) lf = koniec;
        const char* rowna = static_cast<const char*>(std::memchr(p, '=', static_cast<std::size_t>(lf - p)));
        if (rowna != nullptr)
            linie.push_back({std::string_view(p, static_cast<std::size_t>(rowna - p)),
                             std::string_view(rowna + 1, static_cast<std::size_t>(lf - rowna - 1))});
        if (lf == koniec) break;
        p = lf + 1;
    }
}

bool KluczeLinii::czyProsty(std::string_view klucz) {
    if (klucz.empty() || klucz[0] == ' ' || klucz[0] == '\t') return false;
    for (char znak : klucz)
        if (znak == '=' || znak == '\n') return false;
    return true;
}

std::string KluczeLinii::wartosc(std::string_view klucz) const {
    if (!czyProsty(klucz)) return wartoscKluczaLinii(tekst, klucz);
    for (const Linia& linia : linie)
        if (linia.klucz == klucz) return std::string(linia.wartosc);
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
