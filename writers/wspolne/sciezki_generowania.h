// Pliki, które zapisze generowanie eksportu: plik wyjściowy w folderze pliku wejściowego i włączone pliki
// pomocnicze obok niego. Przygotowanie eksportu bierze stąd folder i ścieżkę pliku wyjściowego; okno główne
// sprawdza wszystkie ścieżki, zanim cokolwiek zapisze. Nazwę pliku wyjściowego podaje wołający (okno główne czyta
// ją z pola nazwy raz na generowanie).
#pragma once

#include <string>
#include <string_view>
#include <vector>

class c4_Exp_Ustawienia;
struct WariantEksportu;

struct SciezkiGenerowania {
    // Folder pliku wejściowego z separatorem na końcu (pusty: ścieżka wejścia bez folderu, pliki trafiają
    // do bieżącego katalogu).
    std::string folder;
    // Folder, przedrostek wariantu, podana nazwa (pusta: nazwa domyślna), rozszerzenie.
    std::string wyjsciowy;
    std::vector<std::string> pomocnicze;  // KNTR i MZRD w folderze, gdy ich przełączniki są "1"
};

SciezkiGenerowania sciezkiGenerowania(const c4_Exp_Ustawienia& ustawienia, const WariantEksportu& wariant,
                                      std::string_view nazwaPliku);
