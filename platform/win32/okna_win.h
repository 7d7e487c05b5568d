// Wspólne drobiazgi okien Win32 programu (okno główne, okna podmiotów, okna ustawień).
#pragma once

#include <windows.h>

// Okno na środku ekranu (dzielenie całkowite); rozmiar i kolejność bez zmian.
void wysrodkujOkno(HWND okno);
