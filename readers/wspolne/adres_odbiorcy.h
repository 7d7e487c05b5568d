// Rozdzielenie adresu odbiorcy z raportu CSV na ulicę, numer budynku i lokalu, kod pocztowy i miasto.
#pragma once

#include <string>

class Dokument;

// "Długa 5/12 00-950 Warszawa" i "Długa 5/12, 00-950 Warszawa": ulica Długa, budynek 5, lokal 12,
// kod 00-950, miasto Warszawa. Bez przecinka (także po wstawieniu go przed kodem) cały adres jest ulicą.
// Bez przycięcia na początku adres złożony z pustej ulicy i kodu (" 00-950 Warszawa") też dostaje
// przecinek przed kodem.
void rozdzielAdresOdbiorcy(std::string adres, Dokument& dokument, bool przytnijNaPoczatku = true);
