// Logika okna głównego bez okien: obiekty współdzielone, polecenia i ich kontrole.
// Procedura okna (okno_glowne_win.cpp) tylko tu przekazuje; testy natywne wołają to samo.
#pragma once

#include <string>

#include "platform/platforma.h"

// Identyfikatory poleceń okna głównego.
enum PolecenieOknaGlownego : int {
    POLECENIE_DODAJ_PODMIOT = 117,
    POLECENIE_MODYFIKUJ_PODMIOT = 119,
    POLECENIE_USUN_PODMIOT = 121,
    POLECENIE_LISTA_PODMIOTOW = 122,
    POLECENIE_WYBIERZ_PODMIOT = 123,
    POLECENIE_LISTA_FORMATOW_WYJSCIOWYCH = 124,
    POLECENIE_PRZEBUDUJ_USTAWIENIA = 125,
    POLECENIE_LISTA_FORMATOW_WEJSCIOWYCH = 126,
    POLECENIE_USUN_DOKUMENTY = 127,
    POLECENIE_POKAZ_USTAWIENIA = 144,
    POLECENIE_WCZYTAJ = 210,
    POLECENIE_GENERUJ = 213,
    POLECENIE_ZAPISZ_BAZE = 214,
    POLECENIE_POLE_NAZWY = 215,
    POLECENIE_ZAMKNIJ = 216,
    POLECENIE_SYNCHRONIZUJ = 217,
};

// To, czego logika potrzebuje od okien; okno główne ustawia to przy tworzeniu.
// Puste wskaźniki: polecenie idzie prosto do obsluzPolecenie, reszta nic nie robi.
struct UslugiOknaGlownego {
    void (*wyslijPolecenie)(int id) = nullptr;  // synchronicznie, jak SendMessage do siebie
    void (*odswiezOkno)() = nullptr;            // całe okno do przerysowania
    void (*zamknijOkno)() = nullptr;            // WM_CLOSE
    void (*pokazOknoDodajPodmiot)() = nullptr;
    void (*pokazOknoModyfikujPodmiot)() = nullptr;
    void (*pokazOknoPorownania)() = nullptr;  // okno porównania kontrahentów z pierwszą stroną
};
extern UslugiOknaGlownego uslugiOknaGlownego;

// WM_CREATE, kroki 4–9: folder roboczy, szyfr, podmioty, ustawienia ogólne, listy formatów, polecenie 125.
void utworzObiektyWspolne(unsigned szerokoscEkranu);
// WM_DESTROY, kroki 1–6, w tej kolejności; szyfr na końcu.
void zwolnijObiektyWspolne();
// WM_COMMAND (młodsze słowo wParam). Polecenie, które przychodzi w trakcie innego (z okna otwartego przez
// trwające polecenie), jest pomijane, chyba że wysłało je samo trwające polecenie; pominięte powiadomienie listy
// przywraca na niej wybór, który program trzyma.
void obsluzPolecenie(int id);
// Polecenie operatora trwa (np. jego okno wyboru pliku albo komunikat bez właściciela jest otwarty).
bool czyPolecenieWToku();
// WM_CLOSE: false w trakcie polecenia (poza zamknięciem przez "ZAMKNIJ KONWERTER"), wtedy okno zostaje.
bool moznaZamknacOknoGlowne();
