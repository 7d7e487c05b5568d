// Wspólne drobiazgi okien programu.
#pragma once

#include <windows.h>

// Okno na środku ekranu (dzielenie całkowite); rozmiar i kolejność bez zmian.
void wysrodkujOkno(HWND okno);

// Okna podmiotów (właścicielem jest okno główne, które na czas ich otwarcia jest wyłączone).
void pokazOknoDodajPodmiot();
void pokazOknoModyfikujPodmiot();
