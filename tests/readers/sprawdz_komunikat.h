// Okno czytnika zapisane przez operatora ze skryptu porównane z oczekiwanym (czytniki nie podają właściciela).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/operator_skryptowy.h"

namespace testy {

// Flagi spisane wartościami Windows, nie stałymi szwu: błędna stała szwu nie przejdzie.
inline constexpr unsigned BLAD_ZADANIOWY = 0x00000010 | 0x00002000;        // MB_ICONERROR | MB_TASKMODAL
inline constexpr unsigned INFORMACJA_ZADANIOWA = 0x00000040 | 0x00002000;  // MB_ICONINFORMATION | MB_TASKMODAL

inline void sprawdzKomunikat(const platforma::ZapisKomunikatu& k, const std::string& tekst, const std::string& tytul,
                             unsigned flagi, const std::string& opis = {}) {
    EXPECT_EQ(k.tekst, tekst) << opis;
    EXPECT_EQ(k.tytul, tytul) << opis;
    EXPECT_EQ(k.flagi, flagi) << opis;
    EXPECT_EQ(k.wlasciciel, nullptr) << opis;
}

// Okno pliku urwanego przed końcem, z tytułem błędu budowy czytnika.
inline void sprawdzOknoUrwanego(const platforma::ZapisKomunikatu& k, const std::string& tytulBledu,
                                const std::string& opis = {}) {
    sprawdzKomunikat(k,
                     "Plik jest niekompletny: urywa się przed końcem.\r\n"
                     "Wyeksportuj go ponownie z programu źródłowego.",
                     tytulBledu, BLAD_ZADANIOWY, opis);
}

// Okno pliku, którego BOM UTF-8 przeczy treści w innym kodowaniu, z tytułem błędu budowy czytnika.
inline void sprawdzOknoSprzecznegoKodowania(const platforma::ZapisKomunikatu& k, const std::string& tytulBledu) {
    sprawdzKomunikat(k,
                     "Plik zaczyna się znacznikiem kodowania UTF-8 (BOM), ale jego treść nie jest zapisana w UTF-8.\r\n"
                     "Zapisz plik ponownie w jednym kodowaniu i wczytaj go jeszcze raz.",
                     tytulBledu, BLAD_ZADANIOWY);
}

}  // namespace testy
