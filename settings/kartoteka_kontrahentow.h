// Wspólny początek wczytania kartoteki kontrahentów (enova365, RaksSQL): okno wyboru pliku, cały plik
// jako tekst Windows-1250 (CR LF jako LF) i okna błędów.
#pragma once

#include <string>

// Wyniki wczytania kartoteki.
inline constexpr int WCZYTANO_KARTOTEKE = 0;
inline constexpr int BLAD_KARTOTEKI = 1;  // komunikat już pokazany, nic się nie zmieniło
inline constexpr int NIE_WYBRANO_KARTOTEKI = 2;

// Okno wyboru bez właściciela (filtr jak w OPENFILENAME, domyślne rozszerzenie "xml") i odczyt pliku;
// przy błędzie pokazuje komunikat i zwraca NIE_WYBRANO_KARTOTEKI albo BLAD_KARTOTEKI.
int wczytajPlikKartoteki(const std::string& filtr, std::string& tekst);
// Okno "UWAGA!" z ikoną błędu dla kartoteki, której nie da się użyć; zwraca BLAD_KARTOTEKI.
int odrzucKartoteke(const char* tekst);
