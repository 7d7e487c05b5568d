// Plik ustawień exportu "Ustaw.zln" w folderze danych: wiersze "id;kod;klucz;wartość" zakończone LF,
// zaszyfrowane w całości szyfrem plików danych.
#pragma once

#include <string>
#include <vector>

class PlikUstawien {
public:
    enum class Odczyt { wczytany, brakPliku, nieczytelny };

    // katalogRoboczy, '\' i "Ustaw.zln"; nie idzie za późniejszymi zmianami bieżącego katalogu.
    static std::string sciezka();

    // Odszyfrowany tekst pliku; brak pliku i plik nieczytelny dają pusty tekst.
    static Odczyt wczytaj(std::string& tekst);
    // Szyfruje i podmienia plik (atomowo); false, gdy się nie udało.
    static bool zapisz(const std::string& tekst);

    // Niepuste wiersze tekstu w kolejności pliku (podział na LF).
    static std::vector<std::string> niepusteWiersze(const std::string& tekst);

    // Usuwa z pliku wszystkie wiersze podmiotu (wszystkich formatów) i puste wiersze.
    // 0 zapisano, 1 nie (wtedy operator dostaje komunikat, a plik zostaje nietknięty).
    static int usunWierszePodmiotu(const std::string& idPodmiotu);

    // Komunikat o nieudanym odczycie lub zapisie, bez właściciela.
    static void zglosBlad(const char* poczatek, const char* dopisek);
    // Błąd zapisu pliku: okno ustawień, o ile tego samego błędu nie pokazał już szyfrator.
    static void zglosBladZapisu(const char* dopisek);
};
