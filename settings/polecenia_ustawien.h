// Kolejności operacji na ustawieniach exportu, w których woła je okno główne.
#pragma once

#include <string>

// Polecenie 125: obiekt klasy bieżącego kodu formatu wyjściowego (kod bez klasy zostawia stary),
// potem czyszczenie, wartości domyślne, wczytanie i wpisanie do kontrolek.
void przebudujUstawieniaEksportu();

// Polecenie 144 ("POKAŻ USTAWIENIA"): otwiera okno ustawień i wypełnia je zapisanymi ustawieniami.
void pokazUstawieniaEksportu();

// Polecenie 121 (usunięcie podmiotu): usuwa z pliku ustawień wszystkie wiersze podmiotu, także gdy
// obiekt ustawień jest pusty albo go nie ma. 0 zapisano, 1 nie.
int usunUstawieniaEksportuPodmiotu(std::string idPodmiotu);
