// Baza kontrahentów: potwierdzone dane kontrahentów bieżącego podmiotu, klucz -> cały wiersz.
// Wszystkie podmioty dzielą jeden plik "BazaKontrahentow.zln"; wiersze innych podmiotów czekają
// nietknięte na zapis.
#pragma once

#include <map>
#include <string>
#include <vector>

class BazaKontrahentow {
public:
    // Czyta plik katalogRoboczy\BazaKontrahentow.zln dla podanego id podmiotu.
    explicit BazaKontrahentow(std::string idPodmiotu);
    // Zapisuje plik.
    ~BazaKontrahentow();
    BazaKontrahentow(const BazaKontrahentow&) = delete;
    BazaKontrahentow& operator=(const BazaKontrahentow&) = delete;

    // Zapisuje plik: najpierw wiersze tego podmiotu w porządku kluczy, potem pozostałe w kolejności odczytu.
    // Zwraca true przy błędzie zapisu (także gdy plik był nieczytelny i jest chroniony).
    bool zapisz();

    // Usuwa wszystkie wiersze podmiotu o danym id: z mapy (gdy to ten podmiot) i spośród pozostałych.
    void usunKontrahentowPodmiotu(const std::string& id);
    // Usuwa z mapy niepuste wiersze bez pełnej nazwy (pole 4).
    void usunBezNazwy();

    std::map<std::string, std::string, std::less<>> kontrahenci;  // pole 1 (klucz) -> cały wiersz
    std::vector<std::string> linieInnychPodmiotow;   // dosłownie, w kolejności pliku
    std::string sciezkaPliku;
    std::string idPodmiotu;
};

// Baza bieżącego podmiotu (null, dopóki nie wybrano podmiotu); właścicielem jest okno główne.
extern BazaKontrahentow* bazaKontrahentow;

// Zapisuje i zwalnia bazę bieżącego podmiotu.
void zwolnijBazeKontrahentow();
// usunBezNazwy() na bazie bieżącego podmiotu (gdy istnieje).
void usunKontrahentowBezNazwy();
