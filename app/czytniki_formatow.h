// Który czytnik wczytuje który format wejściowy (polecenie "WCZYTAJ PLIK WEJŚCIOWY").
#pragma once

#include <new>
#include <string>

enum class WynikWczytania {
    wczytano,
    nieWczytano,  // okno główne pokaże "Plik nie został wczytany"
    przerwano,    // komunikat już pokazany, nic więcej
};

// Uruchamia czytnik formatu o danym kodzie; kod bez czytnika daje nieWczytano.
WynikWczytania uruchomCzytnik(const std::string& kod);

// Niespodziewany wyjątek, który wyszedł z czytnika (inny niż brak pamięci): jak przy pliku urwanym nic z pliku
// nie zostaje na liście ani w podsumowaniu pominiętych, plik jest niewczytany, a okno "Plik nie został
// wczytany" jest jedynym oknem o błędzie; polecenie wczytania oddaje poprzedni rejestr. Jedyna droga takiego
// błędu wszystkich czytników: czytniki same go nie łapią.
void odrzucWczytaniePoBledzieCzytnika(void (*pokazNieWczytano)());

// Zabrakło pamięci w trakcie wczytania: niepełny rejestr odrzucony (pusta lista), plik niewczytany
// i jedno okno błędu o braku pamięci. Jedyna droga braku pamięci wszystkich czytników. Sama nie rzuca:
// gdy zabraknie pamięci na nową listę albo na okno, listy nie ma (nullptr) albo nie ma okna.
void odrzucWczytaniePoBrakuPamieci() noexcept;
// Samo okno błędu o braku pamięci przy wczytaniu (bez okna, gdy nie starczy na nie pamięci).
void pokazBrakPamieciPrzyWczytaniu() noexcept;

// Przebieg czytnika: konstrukcja, wczytajPlik, przy 0 przetworzPlik, destrukcja.
// "Plik nie został wczytany" i okno braku pamięci pokazują się przed zniszczeniem czytnika (czytnik EDI++
// pokazuje podsumowanie ze swojego destruktora tylko po pliku, który przyjął).
template <typename Czytnik, typename... Argumenty>
WynikWczytania przeprowadzWczytanie(void (*pokazNieWczytano)(), Argumenty&&... argumenty) {
    try {
        Czytnik czytnik(static_cast<Argumenty&&>(argumenty)...);
        try {
            if (czytnik.wczytajPlik() != 0) {
                pokazNieWczytano();
                return WynikWczytania::przerwano;
            }
            czytnik.przetworzPlik();
            return WynikWczytania::wczytano;
        } catch (const std::bad_alloc&) {
            odrzucWczytaniePoBrakuPamieci();
            return WynikWczytania::przerwano;
        } catch (...) {
            odrzucWczytaniePoBledzieCzytnika(pokazNieWczytano);
            return WynikWczytania::przerwano;
        }
    } catch (const std::bad_alloc&) {
        odrzucWczytaniePoBrakuPamieci();
        return WynikWczytania::przerwano;
    } catch (...) {
        // Wyjątek konstruktora czytnika nie może wyjść z procedury okna.
        odrzucWczytaniePoBledzieCzytnika(pokazNieWczytano);
        return WynikWczytania::przerwano;
    }
}
