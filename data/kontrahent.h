// Jeden wiersz bazy kontrahentów: dwanaście pól rozdzielonych ';'.
#pragma once

#include <string>

struct Kontrahent {
    std::string idPodmiotu;
    std::string klucz;  // Dokument::kluczKontrahenta
    std::string symbol;
    std::string nazwaKrotka;
    std::string nazwaPelna;  // bez niej wiersz bieżącego podmiotu odpada przy odczycie
    std::string ulica;
    std::string nrBudynku;
    std::string nrLokalu;
    std::string kodPocztowy;
    std::string miasto;
    std::string kraj;
    std::string NIP;

    // Pola jak z pobierzPoleSrednik: krótszy wiersz daje swoje ostatnie pole dla każdego dalszego numeru.
    static Kontrahent zLinii(const std::string& linia);
    // Wiersz pliku; ';' w polu staje się ',', a CR i LF odstępem, żeby pole nie rozbiło wiersza.
    std::string naLinie() const;
};

// Pole wiersza bazy: ';' staje się ',', a CR i LF odstępem, żeby pole nie rozbiło wiersza ani pliku.
std::string bezpiecznePoleKontrahenta(std::string pole);
