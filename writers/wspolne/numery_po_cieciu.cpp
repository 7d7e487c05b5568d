/*
 * Tracks document numbers cut to fit a file field and warns when different register numbers become
 * one number in the file. dodaj keeps numbers that were not shortened as views and groups
 * shortened ones by their number in the file. ostrzezenie counts an unchanged number equal to a
 * shortened one as one more document under it, sorts the listed groups by bytes and hands them to
 * RaportKolizji.
 */
#include "writers/wspolne/numery_po_cieciu.h"

#include <algorithm>
#include <utility>

#include "writers/wspolne/komunikaty_eksportu.h"

namespace {

const RaportKolizji::Teksty RAPORT_NUMEROW = {INNE_Z_TYM_NUMEREM, INNE_WSPOLNE_NUMERY, WSPOLNE_NUMERY_ZAKONCZENIE,
                                              TYTUL_WSPOLNYCH_NUMEROW};

}  // namespace

void NumeryPoCieciu::dodaj(std::string_view wPliku, std::string_view wRejestrze) {
    if (wPliku == wRejestrze) {
        niezmienione.push_back(wPliku);
        return;
    }
    // The register number is both the compared data and the listed item, so adding the same
    // register number twice counts it once.
    skrocone[std::string(wPliku)].dodaj(std::string(wRejestrze), [&] { return std::string(wRejestrze); });
}

std::string NumeryPoCieciu::ostrzezenie() const {
    // With no shortened number there can be no collision, however often an unchanged number
    // repeats.
    if (skrocone.empty()) return {};
    // Numer niezmieniony równy skróconemu: jeszcze jeden numer rejestru pod tym numerem w pliku (ten sam
    // niezmieniony kilka razy to jeden). Szukane widokami, bez kopii numerów.
    std::unordered_set<std::string_view, SkrotTekstu> skroconeWPliku, zNiezmienionym;
    for (const auto& s : skrocone) skroconeWPliku.insert(s.first);
    for (const std::string_view numer : niezmienione)
        if (skroconeWPliku.contains(numer)) zNiezmienionym.insert(numer);
    struct Wspolny {
        const std::string* wPliku;
        const Skrocony* skrocony;
        bool zNiezmienionym;
        std::size_t ile;
    };
    std::vector<Wspolny> wspolne;
    for (const auto& [wPliku, s] : skrocone) {
        const bool niezmieniony = zNiezmienionym.contains(wPliku);
        // For example, two distinct register numbers cut to A/1 plus an unchanged A/1 give ile 3.
        const std::size_t ile = s.ile() + (niezmieniony ? 1 : 0);
        if (ile > 1) wspolne.push_back({&wPliku, &s, niezmieniony, ile});
    }
    if (wspolne.empty()) return {};
    // Numery w porządku bajtów; sortowane tylko te, które okno wymienia.
    const std::size_t wymienianych = std::min(wspolne.size(), RaportKolizji::WYMIENIANYCH_KLUCZY);
    std::partial_sort(wspolne.begin(), wspolne.begin() + static_cast<std::ptrdiff_t>(wymienianych), wspolne.end(),
                      [](const Wspolny& a, const Wspolny& b) { return *a.wPliku < *b.wPliku; });

    RaportKolizji raport(RAPORT_NUMEROW, std::string(WSPOLNE_NUMERY_POCZATEK).append("\r\n"));
    for (std::size_t i = 0; i < wymienianych; ++i) {
        const Wspolny& w = wspolne[i];
        raport.klucz(WSPOLNY_NUMER, *w.wPliku);
        // Numer, który stoi w pliku bez zmian, przed skróconymi.
        std::size_t wymienione = 0;
        const auto wymien = [&](std::string_view numer) {
            raport.rzecz({{NUMER_DOKUMENTU, numer}});
            ++wymienione;
        };
        if (w.zNiezmienionym) wymien(*w.wPliku);
        for (const std::string& numer : w.skrocony->wymienione())
            if (wymienione < RaportKolizji::WYMIENIANYCH_POD_KLUCZEM) wymien(numer);
        // ile includes the unchanged number, so this difference is every number under the key that
        // was not listed.
        raport.pozostalePodKluczem(w.ile - wymienione);
    }
    // Groups beyond the listed ones are reported only as a count.
    return raport.zakoncz(wspolne.size() - wymienianych);
}

void NumeryPoCieciu::pokazOstrzezenie() const { RaportKolizji::pokaz(ostrzezenie(), RAPORT_NUMEROW); }
