// Pliki: zawsze binarnie. Tryb tekstowy Windows odtwarzamy sami (CR LF), więc obie budowy
// dają te same bajty. Ścieżki w Windows-1250.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace pliki {

// Plik otwarty do zapisu binarnego na czas pisania kawałkami (strumień wyjściowy eksportu).
// Zniszczenie zamyka plik bez sprawdzania wyniku: o powodzeniu mówi tylko zamknij().
class PlikZapisu {
public:
    PlikZapisu() = default;
    ~PlikZapisu();
    PlikZapisu(const PlikZapisu&) = delete;
    PlikZapisu& operator=(const PlikZapisu&) = delete;

    // Tworzy plik albo opróżnia istniejący (zamyka wcześniej otwarty); false, gdy się nie da.
    bool otworz(const std::string& sciezka);
    // false, gdy plik nie jest otwarty albo nie przyjął wszystkich bajtów.
    bool zapisz(const char* dane, std::size_t bajty);
    // true, gdy plik był otwarty i zamknięcie (z opróżnieniem buforów) się udało.
    bool zamknij();
    bool czyOtwarty() const { return plik != nullptr; }

private:
    std::FILE* plik = nullptr;
};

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
