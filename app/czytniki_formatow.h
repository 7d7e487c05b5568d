// Który czytnik wczytuje który format wejściowy (polecenie "WCZYTAJ PLIK WEJŚCIOWY") i przebieg czytnika.
#pragma once

#include <new>
#include <string>

#include "readers/wspolne/wczytanie.h"

// Uruchamia czytnik formatu o danym kodzie na wczytaniu (nowa lista, ścieżka pusta: czytnik sam pyta o plik;
// I01 pyta polecenie). Jeden wynik, gdy wszystkie okna wczytania są już pokazane, także "Plik nie został
// wczytany" po pliku, którego czytnik nie otworzył albo nie wybrał. Brak pamięci poza przebiegiem czytnika
// (okno wyboru I01) wychodzi wyjątkiem std::bad_alloc.
KoniecWczytania uruchomCzytnik(const std::string& kod, Wczytanie& wczytanie);

// Wyjątek, który wyszedł z czytnika (inny niż brak pamięci): jak przy pliku urwanym nic z pliku nie zostaje
// na liście wczytania ani w podsumowaniu pominiętych, a okno "Plik nie został wczytany" jest jedynym oknem
// o błędzie; polecenie wczytania oddaje poprzedni rejestr. Czytniki łapią tylko wyjątki, po których
// wczytanie idzie dalej (odczyt pliku): wszystkie inne idą tą drogą. Wynik: odrzucono.
KoniecWczytania odrzucWczytaniePoBledzieCzytnika(ListaDokumentow& lista, void (*pokazNieWczytano)());

// Zabrakło pamięci w trakcie wczytania: niepełna lista wczytania zwolniona i jedno okno błędu o braku pamięci.
// Jedyna droga braku pamięci wszystkich czytników. Sama nie rzuca (bez pamięci na okno nie ma okna).
// Wynik: odrzucono.
KoniecWczytania odrzucWczytaniePoBrakuPamieci(ListaDokumentow& lista) noexcept;
// Samo okno błędu o braku pamięci przy wczytaniu (bez okna, gdy nie starczy na nie pamięci).
void pokazBrakPamieciPrzyWczytaniu() noexcept;

// Przebieg czytnika: konstrukcja (z podanymi argumentami), wczytajPlik, przy otwartym pliku przetworzPlik,
// destrukcja. Plik nieotwarty (odrzucony albo niewybrany) dostaje "Plik nie został wczytany", chyba że okno
// z przyczyną jest jego jedynym oknem. Okna błędów pokazują się przed zniszczeniem czytnika.
template <typename Czytnik, typename... Argumenty>
KoniecWczytania przeprowadzWczytanie(Wczytanie& wczytanie, void (*pokazNieWczytano)(), Argumenty... argumenty) {
    try {
        Czytnik czytnik(argumenty...);
        try {
            switch (czytnik.wczytajPlik(wczytanie)) {
                case OtwarciePliku::otwarto: return czytnik.przetworzPlik(wczytanie);
                case OtwarciePliku::anulowano: pokazNieWczytano(); return KoniecWczytania::anulowano;
                case OtwarciePliku::odrzucono: pokazNieWczytano(); return KoniecWczytania::odrzucono;
                case OtwarciePliku::odrzuconoBezDopowiedzenia: return KoniecWczytania::odrzucono;
            }
            return KoniecWczytania::odrzucono;
        } catch (const std::bad_alloc&) {
            return odrzucWczytaniePoBrakuPamieci(wczytanie.lista);
        } catch (...) {
            return odrzucWczytaniePoBledzieCzytnika(wczytanie.lista, pokazNieWczytano);
        }
    } catch (const std::bad_alloc&) {
        return odrzucWczytaniePoBrakuPamieci(wczytanie.lista);
    } catch (...) {
        // Wyjątek konstruktora czytnika nie może wyjść z procedury okna.
        return odrzucWczytaniePoBledzieCzytnika(wczytanie.lista, pokazNieWczytano);
    }
}
