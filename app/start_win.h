// Start programu: zasoby rysunkowe, rejestracja klas okien, okno główne, pętla komunikatów.
#pragma once

#include <windows.h>

#include "settings/okno_ustawien_win.h"  // procedury okien ustawień

extern HBITMAP bitmapaLogo;
extern WNDPROC oryginalnaProceduraEdit;

// Nazwy klas okien i tytuł okna głównego.
extern const char* const klasaOknaGlownego;
extern const char* const klasaOknaDodajPodmiot;
extern const char* const klasaOknaModyfikujPodmiot;
extern const char* const klasaOknaPorownaniaKontrahentow;
extern const char* const klasaNowejKontrolkiEdit;
extern const char* const tytulOknaGlownego;

// Kroki 1–5 startu: zasoby i klasy. false, gdy nie udało się zarejestrować nadklasy EDIT
// (komunikat już pokazany).
bool przygotujKlasyOkien(HINSTANCE instancja);
// Krok 6: okno główne (jego WM_CREATE tworzy obiekty współdzielone).
HWND utworzOknoGlowne();
// Krok 8: pętla do WM_QUIT; zwraca kod wyjścia z komunikatu.
int uruchomPetleKomunikatow();
// Krok 9: zwolnienie pędzla, bitmap i ikon.
void zwolnijZasobyStartu();

// Procedury okien (każda w pliku swojego okna).
LRESULT CALLBACK obsluzOknoGlowne(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoDodajPodmiot(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoModyfikujPodmiot(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzOknoPorownaniaKontrahentow(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK obsluzNowaKontrolkeEdit(HWND, UINT, WPARAM, LPARAM);
