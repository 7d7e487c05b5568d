// Początek wczytajPlik czytników XML, które same pytają o plik (JPK, Optima).
#pragma once

#include <string>

// Okno wyboru pliku XML (anulowanie: status 0 i NIE_WYBRANO_PLIKU), status 1, kursor czekania i cały plik
// do tekstu (BLAD_POKAZANY, gdy się nie da). Kursor czekania zostaje: strzałkę przywraca okno główne.
// WCZYTANO: tekst czeka na czyszczenie i test znaczników czytnika.
int wybierzIWczytajPlikXml(std::string& tekst, unsigned char& status);
