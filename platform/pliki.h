// Pliki: zawsze binarnie. Tryb tekstowy Windows odtwarzamy sami (CR LF), więc obie budowy
// dają te same bajty. Ścieżki w Windows-1250.
#pragma once

#include <string>

namespace pliki {

// Czyta cały plik; przy zamienCrLfNaLf każde CR LF staje się LF. false, gdy nie da się otworzyć lub przeczytać.
bool wczytaj(const std::string& sciezka, std::string& zawartosc, bool zamienCrLfNaLf = false);
// Zapisuje cały plik (nadpisuje); przy tekstowo każde LF zapisuje jako CR LF, jak strumień tekstowy Windows.
bool zapisz(const std::string& sciezka, const std::string& zawartosc, bool tekstowo = false);
// Zapis atomowy: plik tymczasowy w tym samym folderze, potem podmiana. Przy błędzie stary plik zostaje.
bool zapiszAtomowo(const std::string& sciezka, const std::string& zawartosc);
bool istnieje(const std::string& sciezka);

std::string crLfNaLf(const std::string& tekst);
std::string lfNaCrLf(const std::string& tekst);

}  // namespace pliki
