#include "model/sciezki.h"

#include <vector>

#include "model/tekst.h"
#include "platform/platforma.h"

namespace {

bool separator(char znak) { return znak == '\\' || znak == '/'; }

bool zLiteraDysku(std::string_view sciezka) {
    if (sciezka.size() < 2 || sciezka[1] != ':') return false;
    const char litera = static_cast<char>(sciezka[0] | 0x20);
    return litera >= 'a' && litera <= 'z';
}

}  // namespace

std::string postacPorownawczaSciezki(std::string_view sciezka, std::string_view biezacyKatalog) {
    // Ścieżka pełna: "\\serwer\udział\...", "X:\...", "\..." (od korzenia dysku bieżącego katalogu), "X:nazwa"
    // (od bieżącego katalogu, gdy jest na dysku X, inaczej od korzenia X: katalogu innego dysku tekst nie zna)
    // albo względna od bieżącego katalogu.
    std::string pelna;
    const bool dyskBiezacego = zLiteraDysku(sciezka) && zLiteraDysku(biezacyKatalog) &&
                               ((sciezka[0] ^ biezacyKatalog[0]) & ~0x20) == 0;
    if (sciezka.size() >= 2 && separator(sciezka[0]) && separator(sciezka[1])) {
        pelna.append(sciezka);
    } else if (zLiteraDysku(sciezka) && (sciezka.size() == 2 || !separator(sciezka[2])) && dyskBiezacego) {
        pelna.assign(biezacyKatalog).append(1, '\\').append(sciezka.substr(2));
    } else if (zLiteraDysku(sciezka)) {
        pelna.append(sciezka);
    } else if (!sciezka.empty() && separator(sciezka[0])) {
        if (zLiteraDysku(biezacyKatalog)) pelna.append(biezacyKatalog.substr(0, 2));
        pelna.append(sciezka);
    } else {
        pelna.assign(biezacyKatalog).append(1, '\\').append(sciezka);
    }

    // Korzeń zostaje, segmenty po nim normalizowane.
    std::string wynik;
    std::size_t poczatek = 0;
    std::size_t staleSegmenty = 0;  // segmentów, których ".." nie zdejmuje
    if (pelna.size() >= 2 && separator(pelna[0]) && separator(pelna[1])) {
        wynik.push_back('\\');
        staleSegmenty = 2;
    } else if (zLiteraDysku(pelna)) {
        wynik.append(pelna, 0, 2);
        poczatek = 2;
    }
    std::vector<std::string_view> segmenty;
    const std::string_view reszta = std::string_view(pelna).substr(poczatek);
    std::size_t p = 0;
    while (p < reszta.size()) {
        std::size_t koniec = p;
        while (koniec < reszta.size() && !separator(reszta[koniec])) ++koniec;
        std::string_view segment = reszta.substr(p, koniec - p);
        if (segment == "..") {
            if (segmenty.size() > staleSegmenty) segmenty.pop_back();
        } else {
            // Kropki i odstępy na końcu segmentu Windows pomija (segment z samych kropek to ".").
            const std::size_t ostatni = segment.find_last_not_of(". ");
            segment = ostatni == std::string_view::npos ? std::string_view() : segment.substr(0, ostatni + 1);
            if (!segment.empty()) segmenty.push_back(segment);
        }
        p = koniec + 1;
    }
    for (const std::string_view segment : segmenty) wynik.append(1, '\\').append(segment);
    zamienNaWielkieLitery(wynik);
    return wynik;
}

bool zapisZastapilbyPlik(const std::string& zapisywany, const std::string& chroniony) {
    const std::string biezacy = platforma::biezacyKatalog();
    const std::string chronionyPorownawczo = postacPorownawczaSciezki(chroniony, biezacy);
    // Plik tymczasowy zapisu powstaje tylko pod nazwą, pod którą nic nie ma: chronionego pliku nie zastąpi.
    return postacPorownawczaSciezki(zapisywany, biezacy) == chronionyPorownawczo ||
           platforma::tenSamPlik(zapisywany, chroniony);
}
