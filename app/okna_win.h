// Wspólne drobiazgi okien programu.
#pragma once

#include <windows.h>

#include "platform/win32/okna_win.h"  // wysrodkujOkno

// Okna podmiotów (właścicielem jest okno główne, które na czas ich otwarcia jest wyłączone).
void pokazOknoDodajPodmiot();
void pokazOknoModyfikujPodmiot();

// Okno porównania kontrahentów (właściciel: okno główne, wyłączone na czas otwarcia); zwraca 0.
int pokazOknoPorownania();
// Pasek przewijania okna porównania według widocznej strony.
void ustawPasekPorownania();
