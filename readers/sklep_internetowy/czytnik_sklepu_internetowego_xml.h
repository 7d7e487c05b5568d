// Czytnik eksportu XML faktur sklepu internetowego (I08): każdy element "item" to krajowa faktura
// sprzedaży zafiskalizowana (albo jej korekta) z całą kwotą w koszyku 23%.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "model/elementy_wiersza.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikSklepuInternetowegoXml {
public:
    CzytnikSklepuInternetowegoXml();

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Elementy "item" na dokumenty, proponowana nazwa i podsumowanie; zawsze wczytano.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Jeden "item" (oczyszczony tekst) do świeżego dokumentu.
    void odczytajDokument(Dokument& dokument, std::string_view item, LicznikiWczytania& liczniki);
    // Czyszczenie tekstu pliku (już w Windows-1250) w miejscu: bez ';', cudzysłowów i osłon CDATA; encje &amp;
    // &lt; &gt; &apos; zostają do rozkodowania w tekście elementu.
    static void oczyscTekst(std::string& tekst);

private:
    std::string tekstPliku;
    ElementyWiersza elementyFaktury;  // pola "item" w jednym przejściu po nim
};
