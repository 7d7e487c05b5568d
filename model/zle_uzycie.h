// Złe użycie modelu (numer spoza listy, pusty wskaźnik na pole, numer pola spoza list): błąd w kodzie
// wołającym, nie w danych. W budowach natywnych (testy, sanitizery, fuzz, pomiary: makro KONWERTER_SPRAWDZENIA)
// i w budowach debug przerywa program z opisem; w konwerter.exe wołający dostaje wartość obojętną (dokument
// domyślny, tekst pusty, kwota 0.0), a sprawdzenie nic nie kosztuje.
#pragma once

#if defined(KONWERTER_SPRAWDZENIA) || !defined(NDEBUG)
inline constexpr bool SPRAWDZENIA_UZYCIA = true;
#else
inline constexpr bool SPRAWDZENIA_UZYCIA = false;
#endif

// Wypisuje opis na stderr i przerywa program (abort).
[[noreturn]] void przerwijZleUzycie(const char* opis);

// Warunek umowy wywołania: przy sprawdzeniach fałsz przerywa program, bez nich wraca jako wynik.
inline bool uzyciePoprawne(bool warunek, const char* opis) {
    if constexpr (SPRAWDZENIA_UZYCIA) {
        if (!warunek) przerwijZleUzycie(opis);
    }
    return warunek;
}
