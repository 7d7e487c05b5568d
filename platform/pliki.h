// Pliki: zawsze binarnie. Tryb tekstowy Windows odtwarzamy sami (CR LF), więc obie budowy
// dają te same bajty. Ścieżki w Windows-1250.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform/platforma.h"

namespace pliki {

// Plik zapisywany w całości albo wcale: treść idzie do pliku tymczasowego w tym samym folderze, który dopiero
// po zapisaniu i zamknięciu bez błędu zastępuje plik docelowy. Nieudany zapis, zniszczenie bez zastąpienia
// (wyjątek w trakcie) i przerwany program zostawiają wcześniejszy plik docelowy, jaki był. Plik tymczasowy ma
// nazwę, pod którą nic jeszcze nie było (tworzony tylko wtedy, gdy jej nie ma), więc żaden plik operatora nie
// zostaje nadpisany ani usunięty; usuwany jest tylko plik tymczasowy, który utworzył ten zapis. Plik tymczasowy
// programu przerwanego w trakcie zapisu zostaje więc w folderze (nic nie dowodzi, że jest programu), a następny
// zapis bierze kolejną wolną nazwę. Jedyna droga zapisu plików programu.
class PlikZapisu {
public:
    PlikZapisu() = default;
    // Plik tymczasowy, który nie zastąpił pliku docelowego, jest usuwany; plik docelowy zostaje.
    ~PlikZapisu();
    PlikZapisu(PlikZapisu&& inny) noexcept;
    PlikZapisu& operator=(PlikZapisu&& inny) noexcept;
    PlikZapisu(const PlikZapisu&) = delete;
    PlikZapisu& operator=(const PlikZapisu&) = delete;

    // Tworzy plik tymczasowy pliku docelowego (porzuca wcześniej otwarty); false, gdy się nie da.
    bool otworz(const std::string& sciezka);
    // false, gdy plik nie jest otwarty albo nie przyjął wszystkich bajtów (wtedy zamknij() też da false).
    bool zapisz(const char* dane, std::size_t bajty);
    // Zamyka plik tymczasowy bez zastępowania pliku docelowego (zastap() robi to później, np. dopiero gdy inny
    // plik tego samego zapisu się udał); true, gdy każdy bajt trafił do pliku. Przy false pliku tymczasowego
    // już nie ma.
    bool zakoncz();
    // Zastępuje plik docelowy zakończonym plikiem tymczasowym; true, gdy plik docelowy ma już całą treść.
    bool zastap();
    // zakoncz() i zastap() naraz.
    bool zamknij() { return zakoncz() && zastap(); }
    bool czyOtwarty() const { return plik != nullptr; }
    const std::string& sciezkaDocelowa() const { return docelowy; }
    // Co przeszkodziło ostatniemu zastąpieniu (brak: nic albo zapis nie doszedł do zastąpienia).
    platforma::PrzeszkodaZapisu przeszkoda() const { return przeszkodaZastapienia; }

private:
    void porzuc() noexcept;
    void usunTymczasowy() noexcept;

    std::FILE* plik = nullptr;
    std::string docelowy;
    std::string tymczasowy;  // pusty: żadnego pliku tymczasowego tego zapisu nie ma
    platforma::PrzeszkodaZapisu przeszkodaZastapienia = platforma::PrzeszkodaZapisu::brak;
    bool blad = false;
};

// Kolejne nazwy, pod którymi PlikZapisu próbuje utworzyć plik tymczasowy pliku o tej ścieżce (ten sam folder),
// od numeru 1; bierze pierwszą, pod którą nic nie ma.
std::string sciezkaTymczasowa(const std::string& sciezka, unsigned numer = 1);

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
