// Okna komunikatów z wykazem zbudowanym z danych mieszczą się na ekranie 1024 × 768: tekst mierzony jako wiersze
// zawijane co ZNAKOW_WIERSZA_OKNA znaków ma ich najwyżej WIERSZY_OKNA. Pozycji, które się nie mieszczą, okno nie
// wymienia, tylko je liczy wierszem "i inne: N".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t WIERSZY_OKNA = 40;
inline constexpr std::size_t ZNAKOW_WIERSZA_OKNA = 50;
inline constexpr const char* INNE_POZYCJE_OKNA = "i inne: ";

// Wiersze tekstu w oknie: każdy wiersz (kończy go CR LF, samo CR albo samo LF) zawinięty co ZNAKOW_WIERSZA_OKNA
// znaków; pusty wiersz to jeden wiersz.
std::size_t wierszeWOknie(std::string_view tekst);

// Tekst okna: wstęp, pod nim pozycje w podanej kolejności, każda od nowego wiersza, dopóki cały tekst mieści się
// w WIERSZY_OKNA wierszach; za nimi wiersz "i inne: N" z liczbą niewymienionych i zakończenie (dopisane wprost,
// zwykle od CR LF). Wstęp i zakończenie stoją zawsze, także gdy żadna pozycja się nie mieści.
std::string tekstOknaZWykazem(std::string_view wstep, const std::vector<std::string>& pozycje,
                              std::string_view zakonczenie);
