// Zrzut wczytanego rejestru do "Odczytane dokumenty.csv" (produkt uboczny, nikt go nie czyta).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/pliki.h"

class ListaDokumentow;

inline constexpr const char* NAZWA_PLIKU_ODCZYTANYCH = "Odczytane dokumenty.csv";

// Tekst pliku: nagłówek i wiersz na dokument, 86 pól, każde z ';', wiersze kończone CR LF.
std::string tekstOdczytanychDokumentow(const ListaDokumentow& lista);

// Zrzut listy gotowy w całości w pliku tymczasowym obok pliku zrzutu: plik zrzutu dostaje go dopiero przyjmij(),
// a zrzut zniszczony bez przyjmij() zostawia wcześniejszy plik, jaki był (wczytanie, którego polecenie nie przyjęło).
class ZrzutOdczytanych {
public:
    // Pusty: nic do przyjęcia.
    ZrzutOdczytanych() = default;
    // Zrzut listy w folderze pliku wejściowego (pełną ścieżką, niezależnie od bieżącego katalogu; ścieżka bez
    // separatora: bieżący katalog). Plik wejściowy pod nazwą zrzutu (tekstem albo na dysku) zostaje, a zrzut jest
    // pusty, jak po nieudanym zapisie.
    ZrzutOdczytanych(const ListaDokumentow& lista, std::string_view sciezkaWejscia);

    bool czyGotowy() const { return plik.czyOtwarty(); }
    // Plik zrzutu zastąpiony gotowym zrzutem; nieudane zastąpienie (i pusty zrzut) zostawia wcześniejszy.
    void przyjmij() noexcept;

private:
    pliki::PlikZapisu plik;
};

// Zrzut listy od razu w pliku zrzutu (ZrzutOdczytanych i przyjmij). Zwraca liczbę dokumentów, także gdy zapis się nie
// udał.
std::size_t zapiszOdczytaneDokumenty(const ListaDokumentow& lista, std::string_view sciezkaWejscia);
