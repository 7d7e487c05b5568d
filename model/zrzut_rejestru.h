// Zrzut wczytanego rejestru do "Odczytane dokumenty.csv" (produkt uboczny, nikt go nie czyta).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ListaDokumentow;

inline constexpr const char* NAZWA_PLIKU_ODCZYTANYCH = "Odczytane dokumenty.csv";

// Tekst pliku: nagłówek i wiersz na dokument, 86 pól, każde z ';', wiersze kończone CR LF. Bez listy: wczytany
// rejestr.
std::string tekstOdczytanychDokumentow();
std::string tekstOdczytanychDokumentow(const ListaDokumentow& lista);
// Zapisuje plik pełną ścieżką w folderze pliku wejściowego (nadpisuje), niezależnie od bieżącego katalogu;
// ścieżka bez separatora: bieżący katalog. Plik wejściowy pod nazwą zrzutu (tekstem albo na dysku) zostaje
// (zrzut nie powstaje).
// Zwraca liczbę dokumentów, także gdy zapis się nie udał.
std::size_t zapiszOdczytaneDokumenty(std::string_view sciezkaWejscia);
// To samo dla podanej listy (lista wczytania, zanim polecenie ją przyjmie).
std::size_t zapiszOdczytaneDokumenty(const ListaDokumentow& lista, std::string_view sciezkaWejscia);

// Zrzut wczytania, które okno główne przyjmie albo odrzuci dopiero po przebiegu czytnika. Póki obiekt istnieje,
// zapiszOdczytaneDokumenty zostawia zrzut cały w pliku tymczasowym; plik zrzutu dostaje go w przyjmij(), a wczytanie
// odrzucone (obiekt zniszczony bez przyjmij()) zostawia wcześniejszy zrzut, jaki był. Bez obiektu zrzut zastępuje
// plik od razu.
class OdlozonyZrzut {
public:
    OdlozonyZrzut() noexcept;
    ~OdlozonyZrzut();
    OdlozonyZrzut(const OdlozonyZrzut&) = delete;
    OdlozonyZrzut& operator=(const OdlozonyZrzut&) = delete;

    void przyjmij() noexcept;
};
