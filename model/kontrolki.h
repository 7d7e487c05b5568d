// Drobne procedury na kontrolkach okien (przez szew platformy): teksty pól, listy rozwijane, czcionki.
#pragma once

#include <string>

#include "platform/platforma.h"

// Tekst pola edycji bezpieczny dla plików danych rozdzielanych ';': bez cudzysłowów ('"', „, ”),
// ';' zamienione na ',' (z jednym ostrzeżeniem na wywołanie).
std::string pobierzTekstPolaEdycji(platforma::Uchwyt pole);
// Jak wyżej, a końce wierszy zapisane słowem "ENTER" (tekst mieści się w jednym wierszu pliku).
std::string pobierzTekstPolaWieloliniowego(platforma::Uchwyt pole);

int ustawTekstKontrolki(const std::string& tekst, platforma::Uchwyt kontrolka);
// Przy fladze 1 każde "ENTER" wraca jako "\r\n".
int ustawTekstPolaWieloliniowego(const std::string& tekst, platforma::Uchwyt kontrolka, int zamienEnter);

// Tekst wybranego elementu listy rozwijanej; "" bez wyboru.
std::string pobierzTekstKontrolki(platforma::Uchwyt lista);

// Czcionka o wysokości -MulDiv(punkty, piksele na cal, 72); nazwa pusta lub dłuższa niż 31 bajtów: null.
// Wołający usuwa ją przez platforma::usunCzcionke.
platforma::Uchwyt utworzCzcionke(platforma::Uchwyt kontekstUrzadzenia, const std::string& nazwa, int punkty,
                                 bool pogrubiona, bool kursywa);
