#include "readers/subiekt/sekcja_epp.h"

#include <algorithm>

#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"

namespace {

constexpr std::string_view ZNACZNIK_ZAWARTOSCI = "[ZAWARTOSC]";
constexpr std::size_t NAJKROTSZY_WIERSZ_ZAWARTOSCI = 6;

std::string_view poleMiedzyPrzecinkami(std::string_view tekst, const std::vector<std::size_t>& przecinki, unsigned n) {
    if (przecinki.empty()) return tekst;
    const std::size_t k = std::min<std::size_t>(n, przecinki.size());
    const std::size_t poczatek = k == 0 ? 0 : przecinki[k - 1] + 1;
    const std::size_t koniec = k == przecinki.size() ? tekst.size() : przecinki[k];
    return tekst.substr(poczatek, koniec - poczatek);
}

}  // namespace

SekcjaEpp::SekcjaEpp(std::string_view tekstSekcji) : tekst(tekstSekcji) {
    // Zwykła sekcja to ok. 60 pól nagłówka i po 4 przecinki w wierszu stawki: jeden przydział zamiast kolejnych
    // podwojeń (dłuższa sekcja dalej rośnie sama).
    constexpr std::size_t ZWYKLA_LICZBA_PRZECINKOW = 128;
    przecinki.reserve(ZWYKLA_LICZBA_PRZECINKOW);
    szukanie::dlaKazdegoZnaku<','>(tekst.data(), 0, tekst.size(), [&](std::size_t i) { przecinki.push_back(i); });

    const std::size_t zawartosc = tekst.find(ZNACZNIK_ZAWARTOSCI);
    if (zawartosc == std::string_view::npos) return;
    std::size_t poczatek = zawartosc;
    while (poczatek < tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string_view::npos) koniec = tekst.size();
        const std::string_view wiersz = tekst.substr(poczatek, koniec - poczatek);
        if (wiersz.size() >= NAJKROTSZY_WIERSZ_ZAWARTOSCI && wiersz[0] != '[') wiersze.push_back(wiersz);
        poczatek = koniec + 1;
    }
}

std::string SekcjaEpp::pole(unsigned n) const { return std::string(poleMiedzyPrzecinkami(tekst, przecinki, n)); }

std::string_view SekcjaEpp::wierszNaglowka() const { return tekst.substr(0, tekst.find('\n')); }

bool SekcjaEpp::czyMaKoniecWiersza() const { return tekst.find('\n') != std::string_view::npos; }

bool SekcjaEpp::zaczynaSieOd(std::string_view poczatek) const { return tekst.substr(0, poczatek.size()) == poczatek; }

std::string SekcjaEpp::poleWiersza(std::string_view wiersz, unsigned n) {
    return std::string(widokPolaWiersza(wiersz, n));
}

std::string_view SekcjaEpp::widokPolaWiersza(std::string_view wiersz, unsigned n) { return widokPola(wiersz, n, ','); }
