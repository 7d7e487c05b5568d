// Początek wczytajPlik czytników XML, które same pytają o plik (JPK, Optima, PetroRetail, Verto).
#pragma once

#include <functional>
#include <string>

// Okno wyboru pliku XML (anulowanie: status 0 i NIE_WYBRANO_PLIKU), status 1, kursor czekania i cały plik
// do tekstu (BLAD_POKAZANY, gdy się nie da). Kursor czekania zostaje: strzałkę przywraca okno główne.
// WCZYTANO: tekst czeka na czyszczenie i test znaczników czytnika.
int wybierzIWczytajPlikXml(std::string& tekst, unsigned char& status);

// Cały wczytajPlik czytnika XML (wczytajPlikCzytnika z filtrem XML): przygotujTekst czyści tekst
// i sprawdza znaczniki (false: błąd już pokazany).
int wczytajPlikXml(unsigned char& status, std::string& tekst, const std::function<bool(std::string&)>& przygotujTekst);
