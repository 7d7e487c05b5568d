// Numery dokumentów skracane do długości pola formatu (EDI++, SuperKsięga). Gdy różne numery dokumentów dają
// w pliku ten sam numer, program docelowy dostaje dwa dokumenty pod jednym numerem (uzna je za jeden albo
// odrzuci plik). Skracanie zostaje; operator dostaje przed oknem wyniku jedno okno raportu kolizji (RaportKolizji)
// z takimi numerami, jak w pliku, i numerami dokumentów, które je dostały. Różne dokumenty z tym samym numerem
// w rejestrze to sprawa rejestru, nie skracania: o nich okno nie mówi.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "writers/wspolne/raport_kolizji.h"
#include "writers/wspolne/skrot_tekstu.h"

class NumeryPoCieciu {
public:
    // Numer dokumentu, jak stoi w pliku, i jego numer w rejestrze. Numer niezmieniony zostaje tylko jako widok:
    // tekst musi żyć do ostrzeżenia (numer dokumentu listy eksportu).
    void dodaj(std::string_view wPliku, std::string_view wRejestrze);

    // Tekst ostrzeżenia; pusty, gdy żaden numer w pliku nie należy do różnych numerów rejestru.
    std::string ostrzezenie() const;
    // Okno ostrzeżenia (bez właściciela, "UWAGA!", ostrzeżenie, OK, modalne zadania), gdy jest o czym ostrzec.
    void pokazOstrzezenie() const;

private:
    using Skrocony = RaportKolizji::Rozne<std::string>;  // różne numery rejestru

    std::unordered_map<std::string, Skrocony, SkrotTekstu> skrocone;  // pod numerem w pliku
    std::vector<std::string_view> niezmienione;
};
