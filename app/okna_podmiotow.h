// Logika okien "Dodaj nowy podmiot" i "Modyfikuj podmiot" bez samych okien.
#pragma once

#include "platform/platforma.h"

// Kontrolki okna podmiotu.
struct KontrolkiOknaPodmiotu {
    platforma::Uchwyt poleNazwy = nullptr;
    platforma::Uchwyt listaFormatowWejsciowych = nullptr;
    platforma::Uchwyt listaFormatowWyjsciowych = nullptr;
};

// WM_CREATE: listy formatów; w oknie modyfikacji także nazwa i domyślne formaty bieżącego podmiotu.
void wypelnijOknoPodmiotu(const KontrolkiOknaPodmiotu& kontrolki, bool modyfikacja);

// Co okno podmiotu robi po "ZAPISZ".
enum class WynikZapisuPodmiotu {
    oknoZostaje,      // odmowa z komunikatem, operator poprawia dane
    zamknijBezZmian,  // nic nie zapisano: stan okna głównego zostaje, jaki był
    zamknijIWybierz,  // zapisano: okno zamknąć i wybrać podmiot poleceniem wybierzZapisanyPodmiot
};

// "ZAPISZ" (118): dodaje podmiot i zapisuje rejestr. Pusta albo istniejąca nazwa: komunikat i nic więcej.
WynikZapisuPodmiotu zapiszNowyPodmiot(const KontrolkiOknaPodmiotu& kontrolki);
// "ZAPISZ" (120): okno zostaje przy pustej nazwie i nazwie innego podmiotu.
WynikZapisuPodmiotu zapiszZmianyPodmiotu(const KontrolkiOknaPodmiotu& kontrolki);

// Po zapisie: na liście podmiotów zaznacza dokładnie tę nazwę (nie pierwszą zaczynającą się tak samo)
// i wysyła oknu głównemu polecenie 123.
void wybierzZapisanyPodmiot();

// Indeks elementu listy o dokładnie takim tekście; -1 gdy brak.
int znajdzDokladnyElementListy(platforma::Uchwyt lista, const std::string& tekst);
