// Numery dokumentów skracane do długości pola formatu (EDI++, SuperKsięga). Gdy różne numery dokumentów dają
// w pliku ten sam numer, program docelowy dostaje dwa dokumenty pod jednym numerem (uzna je za jeden albo
// odrzuci plik). Skracanie zostaje; operator dostaje przed oknem wyniku jedno okno z takimi numerami, jak
// w pliku, i numerami dokumentów, które je dostały. Różne dokumenty z tym samym numerem w rejestrze to sprawa
// rejestru, nie skracania: o nich okno nie mówi.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "writers/wspolne/skrot_tekstu.h"

class NumeryPoCieciu {
public:
    // Ile numerów i ilu dokumentów numeru okno wymienia, i do ilu znaków skraca każdy tekst: okno zostaje
    // czytelne także przy pliku, w którym zderzeń są tysiące.
    static constexpr std::size_t WYMIENIANYCH_NUMEROW = 10;
    static constexpr std::size_t WYMIENIANYCH_DOKUMENTOW = 5;
    static constexpr std::size_t ZNAKOW_TEKSTU = 60;

    // Numer dokumentu, jak stoi w pliku, i jego numer w rejestrze. Numer niezmieniony zostaje tylko jako widok:
    // tekst musi żyć do ostrzeżenia (numer dokumentu listy eksportu).
    void dodaj(std::string_view wPliku, std::string_view wRejestrze);

    // Tekst ostrzeżenia; pusty, gdy żaden numer w pliku nie należy do różnych numerów rejestru.
    std::string ostrzezenie() const;
    // Okno ostrzeżenia (bez właściciela, "UWAGA!", ostrzeżenie, OK, modalne zadania), gdy jest o czym ostrzec.
    void pokazOstrzezenie() const;

private:
    struct Skrocony {
        std::vector<std::string> numery;              // różne numery rejestru, w kolejności dodania
        std::unordered_set<std::string> wszystkie;    // dopiero przy drugim różnym
        std::size_t ile() const { return wszystkie.empty() ? numery.size() : wszystkie.size(); }
    };

    std::unordered_map<std::string, Skrocony, SkrotTekstu> skrocone;  // pod numerem w pliku
    std::vector<std::string_view> niezmienione;
};
