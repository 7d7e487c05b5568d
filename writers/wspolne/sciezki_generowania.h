// Pliki, które zapisze generowanie eksportu: plik wyjściowy w folderze pliku wejściowego i włączone pliki
// pomocnicze obok niego. Przygotowanie eksportu bierze stąd folder i ścieżkę pliku wyjściowego; okno główne
// sprawdza wszystkie ścieżki, zanim cokolwiek zapisze.
#pragma once

#include <string>
#include <vector>

class c4_Exp_Ustawienia;
struct WariantEksportu;

struct SciezkiGenerowania {
    // Folder pliku wejściowego z separatorem na końcu (pusty: ścieżka wejścia bez folderu, pliki trafiają
    // do bieżącego katalogu).
    std::string folder;
    // Nazwa z pola nazwy pliku wyjściowego, jak ją przeczytano (pusta: nazwa domyślna).
    std::string nazwa;
    // Folder, przedrostek wariantu, nazwa z pola nazwy pliku wyjściowego (pusta: nazwa domyślna), rozszerzenie.
    std::string wyjsciowy;
    std::vector<std::string> pomocnicze;  // KNTR i MZRD w folderze, gdy ich przełączniki są "1"
};

SciezkiGenerowania sciezkiGenerowania(const c4_Exp_Ustawienia& ustawienia, const WariantEksportu& wariant);
