// Bajty sterujące w tekstach, które eksport pisze jako wartości (nazwy, adresy, numery z pliku wejściowego):
// 00..1F i DEL. Jedna reguła dla wszystkich plików wyjściowych: taki bajt staje się odstępem, więc tekst nie
// zacznie nowego wiersza, sekcji ani klucza i nie wniesie do programu docelowego znaku, którego ten nie pokaże
// (tabulator, Ctrl-Z). Wiersze kończy tylko sam eksport (stałe teksty z CR LF). Plik XML zostawia z nich to, co
// XML 1.0 dopuszcza jako znak (tabulator i DEL).
#pragma once

#include <cstddef>

#include "platform/szukanie_bajtow.h"

constexpr bool bajtSterujacy(unsigned char b) { return b < 0x20 || b == 0x7F; }
constexpr bool niedopuszczalnyWXml(unsigned char b) { return bajtSterujacy(b) && b != '\t' && b != 0x7F; }

// Znak wartości w pliku tekstowym.
constexpr char znakWartosci(char z) { return bajtSterujacy(static_cast<unsigned char>(z)) ? ' ' : z; }

inline bool maSterujacy(const char* tekst, std::size_t n) { return szukanie::maSterujacyLub<'\x7F'>(tekst, n); }

// Kopia n bajtów wartości do cel osobno od tekst; true, gdy trzeba jeszcze zamienSterujace.
[[gnu::always_inline]] inline bool kopiujWartosc(char* cel, const char* tekst, std::size_t n) {
    return kopiowanie::kopiujSprawdzajacSterujace<'\x7F'>(cel, tekst, n);
}

inline void zamienSterujace(char* tekst, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) tekst[i] = znakWartosci(tekst[i]);
}
