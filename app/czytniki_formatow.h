// Który czytnik wczytuje który format wejściowy (polecenie "WCZYTAJ PLIK WEJŚCIOWY").
#pragma once

#include <string>

enum class WynikWczytania {
    wczytano,
    nieWczytano,     // okno główne pokaże "Plik nie został wczytany"
    przerwano,       // komunikat już pokazany, nic więcej
    zakonczProgram,  // błąd krytyczny: program kończy się zwykłym zamknięciem okna
};

// Uruchamia czytnik formatu o danym kodzie; kod bez czytnika daje nieWczytano.
WynikWczytania uruchomCzytnik(const std::string& kod);

// Po wyjątku z czytnika: plik nie jest wczytany.
void plikWczytanyPoBledzie();

// Przebieg czytnika: konstrukcja, wczytajPlik, przy 0 przetworzPlik, destrukcja.
// "Plik nie został wczytany" pokazuje się przed zniszczeniem czytnika (czytnik EDI++ po nim
// pokazuje podsumowanie ze swojego destruktora).
template <typename Czytnik, typename... Argumenty>
WynikWczytania przeprowadzWczytanie(void (*pokazNieWczytano)(), Argumenty&&... argumenty) {
    try {
        Czytnik czytnik(static_cast<Argumenty&&>(argumenty)...);
        if (czytnik.wczytajPlik() != 0) {
            pokazNieWczytano();
            return WynikWczytania::przerwano;
        }
        czytnik.przetworzPlik();
        return WynikWczytania::wczytano;
    } catch (...) {
        // Wyjątek (w praktyce brak pamięci) nie może wyjść z procedury okna: plik uznajemy za niewczytany.
        plikWczytanyPoBledzie();
        pokazNieWczytano();
        return WynikWczytania::przerwano;
    }
}
