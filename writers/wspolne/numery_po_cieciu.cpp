#include "writers/wspolne/numery_po_cieciu.h"

#include <algorithm>
#include <utility>

#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "writers/wspolne/komunikaty_eksportu.h"

namespace {

void dopiszSkrot(std::string& tekst, std::string_view wartosc) {
    if (wartosc.size() <= NumeryPoCieciu::ZNAKOW_TEKSTU) {
        tekst.append(wartosc);
        return;
    }
    tekst.append(wartosc.substr(0, NumeryPoCieciu::ZNAKOW_TEKSTU)).append("...");
}

}  // namespace

void NumeryPoCieciu::dodaj(std::string_view wPliku, std::string_view wRejestrze) {
    if (wPliku == wRejestrze) {
        niezmienione.push_back(wPliku);
        return;
    }
    const auto [it, nowy] = skrocone.try_emplace(std::string(wPliku));
    Skrocony& s = it->second;
    if (nowy) {
        s.numery.emplace_back(wRejestrze);
        return;
    }
    if (s.wszystkie.empty()) {
        if (wRejestrze == s.numery.front()) return;
        s.wszystkie.emplace(s.numery.front());
    }
    // Zbiór numerów: następny dokument sprawdzany raz, nie z każdym poprzednim z osobna.
    if (!s.wszystkie.emplace(wRejestrze).second) return;
    if (s.numery.size() < WYMIENIANYCH_DOKUMENTOW) s.numery.emplace_back(wRejestrze);
}

std::string NumeryPoCieciu::ostrzezenie() const {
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
        const std::size_t ile = s.ile() + (niezmieniony ? 1 : 0);
        if (ile > 1) wspolne.push_back({&wPliku, &s, niezmieniony, ile});
    }
    if (wspolne.empty()) return {};
    // Numery w porządku bajtów; sortowane tylko te, które okno wymienia.
    const std::size_t wymienianych = std::min(wspolne.size(), WYMIENIANYCH_NUMEROW);
    std::partial_sort(wspolne.begin(), wspolne.begin() + static_cast<std::ptrdiff_t>(wymienianych), wspolne.end(),
                      [](const Wspolny& a, const Wspolny& b) { return *a.wPliku < *b.wPliku; });

    std::string tekst = WSPOLNE_NUMERY_POCZATEK;
    tekst.append("\r\n");
    for (std::size_t i = 0; i < wymienianych; ++i) {
        const Wspolny& w = wspolne[i];
        tekst.append("\r\n").append(WSPOLNY_NUMER);
        dopiszSkrot(tekst, *w.wPliku);
        tekst.append("\r\n");
        // Numer, który stoi w pliku bez zmian, przed skróconymi.
        std::size_t wymienione = 0;
        const auto wymien = [&](std::string_view numer) {
            tekst.append(NUMER_DOKUMENTU);
            dopiszSkrot(tekst, numer);
            tekst.append("\r\n");
            ++wymienione;
        };
        if (w.zNiezmienionym) wymien(*w.wPliku);
        for (const std::string& numer : w.skrocony->numery)
            if (wymienione < WYMIENIANYCH_DOKUMENTOW) wymien(numer);
        if (w.ile > wymienione)
            tekst.append(INNE_Z_TYM_NUMEREM).append(std::to_string(w.ile - wymienione)).append(")\r\n");
    }
    if (wspolne.size() > wymienianych)
        tekst.append("\r\n").append(INNE_WSPOLNE_NUMERY).append(std::to_string(wspolne.size() - wymienianych))
            .append(")\r\n");
    tekst.append("\r\n").append(WSPOLNE_NUMERY_ZAKONCZENIE);
    return tekst;
}

void NumeryPoCieciu::pokazOstrzezenie() const {
    const std::string tekst = ostrzezenie();
    if (tekst.empty()) return;
    platforma::pokazOstrzezenie(nullptr, tekst, TYTUL_WSPOLNYCH_NUMEROW);
}
