// Czytnik eksportu XML KS-Apteki (I01, plik *.xml): kartoteki kontrahentów i dokumenty z kwotami
// według stawek oraz wartością zakupu sprzedanych towarów. Ścieżkę wybiera okno główne.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/dokument.h"
#include "model/elementy_wiersza.h"
#include "model/znaczniki.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikKSAptekaXml {
public:
    CzytnikKSAptekaXml();

    // Plik wybrany przez polecenie wczytania (wczytanie.sciezka; pusta: anulowano).
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Kartoteki, dokumenty (bez nieznanych rodzajów i o brutto 0, liczonych w podsumowaniu), nazwa
    // i podsumowanie; zawsze wczytano.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Kartoteki do mapy: id -> ";klucz;symbol;krótka;pełna;ulica;budynek;lokal;kod;miasto;kraj;NIP"; z całego pliku
    // albo z jednego eksportu (pliku złączonego z kilku: każdy eksport ma swoje kartoteki i swoje id).
    int wczytajKontrahentow();
    int wczytajKontrahentow(std::string_view eksport);
    // Jeden "dokument" na dokument; pola nie do odczytania liczy w licznikach wczytania.
    Dokument odczytajDokument(std::string_view element, LicznikiWczytania& liczniki);

    // Czyszczenie tekstu pliku (już w Windows-1250, bez ostatniego bajtu).
    static std::string oczyscTekst(const std::string& tekst);

    const std::map<std::string, std::string>& kontrahenci() const { return mapaKontrahentow; }

private:
    std::string tekstPliku;
    std::map<std::string, std::string> mapaKontrahentow;
    ElementyWiersza elementyDokumentu;  // pola dokumentu w jednym przejściu po nim
};

// Każdy kawałek od "<" + nazwa do najbliższego "</" + nazwa + ">" włącznie, bez liczenia zagnieżdżeń;
// początek dopasowany jak przedrostek ("<dokumenty" pasuje do "dokument"). Otwarcie bez zamknięcia
// kończy szukanie i nie daje kawałka.
std::vector<std::string> pobierzElementy(const std::string& tekst, const std::string& nazwa);
// To samo jako widoki na tekst, który musi żyć dłużej niż one.
WidokiElementow widokiElementow(std::string_view tekst, std::string_view nazwa);
