// Rozdzielenie adresu odbiorcy z raportu CSV na ulicę, numer budynku i lokalu, kod pocztowy i miasto.
#pragma once

#include <string>
#include <string_view>

class Dokument;

// "Długa 5/12 00-950 Warszawa" i "Długa 5/12, 00-950 Warszawa": ulica Długa, budynek 5, lokal 12,
// kod 00-950, miasto Warszawa. Bez przecinka (także po wstawieniu go przed kodem) cały adres jest ulicą.
// Bez przycięcia na początku adres złożony z pustej ulicy i kodu (" 00-950 Warszawa") też dostaje
// przecinek przed kodem.
void rozdzielAdresOdbiorcy(std::string_view adres, Dokument& dokument, bool przytnijNaPoczatku = true);

// Części adresu wspólne czytnikom raportów.
// Kod pocztowy z cyfr: pierwsze pięć jako "NN-NNN"; mniej niż pięć cyfr zostaje, jak jest.
std::string kodPocztowyZCyfr(const std::string& cyfry);
// Miasto: znaki części adresu poza cyframi, przycięte; '-' na początku staje się odstępem.
std::string miastoBezCyfr(const std::string& czesc);
// Ulica bez "UL." do pierwszej cyfry, numer od niej (bez cyfr cała część jest numerem); lokal za pierwszym
// '/' (bez '/', przycięty), a przy lokalZaKoncowymUkosnikiem false tylko, gdy coś za '/' stoi.
void rozdzielUliceINumer(std::string_view ulicaINumer, Dokument& dokument, bool lokalZaKoncowymUkosnikiem);
