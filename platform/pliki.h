// Pliki: zawsze binarnie. Tryb tekstowy Windows odtwarzamy sami (CR LF), więc obie budowy
// dają te same bajty. Ścieżki w Windows-1250.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace pliki {

// Plik zapisywany w całości albo wcale: treść idzie do pliku tymczasowego w tym samym folderze, który dopiero
// po zapisaniu i zamknięciu bez błędu zastępuje plik docelowy. Nieudany zapis, zniszczenie bez zamknij()
// (wyjątek w trakcie) i przerwany program zostawiają wcześniejszy plik docelowy, jaki był; plik tymczasowy
// przerwanego przebiegu zastępuje następny zapis tego pliku. Jedyna droga zapisu plików programu.
class PlikZapisu {
public:
    PlikZapisu() = default;
    // Niezamknięty plik tymczasowy jest usuwany, plik docelowy zostaje.
    ~PlikZapisu();
    PlikZapisu(const PlikZapisu&) = delete;
    PlikZapisu& operator=(const PlikZapisu&) = delete;

    // Tworzy plik tymczasowy pliku docelowego (porzuca wcześniej otwarty); false, gdy się nie da.
    bool otworz(const std::string& sciezka);
    // false, gdy plik nie jest otwarty albo nie przyjął wszystkich bajtów (wtedy zamknij() też da false).
    bool zapisz(const char* dane, std::size_t bajty);
    // Zamyka plik tymczasowy i podmienia nim plik docelowy; true tylko, gdy każdy bajt trafił do pliku,
    // zamknięcie się udało i plik docelowy ma już całą treść.
    bool zamknij();
    bool czyOtwarty() const { return plik != nullptr; }

private:
    void porzuc() noexcept;

    std::FILE* plik = nullptr;
    std::string docelowy;
    std::string tymczasowy;
    bool blad = false;
};

// Plik tymczasowy, przez który PlikZapisu zapisuje plik o tej ścieżce (ten sam folder).
std::string sciezkaTymczasowa(const std::string& sciezka);

// Czyta cały plik; przy zamienCrLfNaLf każde CR LF staje się LF (w miejscu, bez drugiej kopii).
// false, gdy nie da się otworzyć lub przeczytać.
bool wczytaj(const std::string& sciezka, std::string& zawartosc, bool zamienCrLfNaLf = false);
// Zapisuje cały plik wprost (nadpisuje w miejscu; dla testów i pomiarów); przy tekstowo każde LF zapisuje jako
// CR LF, jak strumień tekstowy Windows.
bool zapisz(const std::string& sciezka, const std::string& zawartosc, bool tekstowo = false);
// Cała treść przez PlikZapisu: w całości albo wcale, przy błędzie stary plik zostaje.
bool zapiszAtomowo(const std::string& sciezka, const std::string& zawartosc);
bool istnieje(const std::string& sciezka);

std::string crLfNaLf(const std::string& tekst);
// Każde CR LF na LF w miejscu (samotny CR zostaje).
void zamienCrLfNaLfWMiejscu(std::string& tekst);
std::string lfNaCrLf(const std::string& tekst);

}  // namespace pliki
