// Czytnik JPK_FA (I13): faktury VAT; sprzedaż, gdy podatnik pliku jest sprzedawcą, zakup, gdy nabywcą.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "model/elementy_wiersza.h"
#include "readers/jpk/wspolne_jpk.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikJpkFaXml {
public:
    CzytnikJpkFaXml();

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // NIP podatnika, faktury na dokumenty, proponowana nazwa i podsumowanie.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Jedna faktura na dokument; pola nie do odczytania liczy w licznikach wczytania.
    Dokument odczytajFaktureSprzedazy(std::string_view faktura, LicznikiWczytania& liczniki);
    Dokument odczytajFaktureZakupu(std::string_view faktura, LicznikiWczytania& liczniki);

    const std::string& nipWlasny() const { return wlasnyNip; }

private:
    std::string tekstPliku;
    std::string wlasnyNip;  // same cyfry
    KontrahenciJpk kontrahenci;
    ElementyWiersza pola;  // elementy bieżącej faktury

    // Faktura już przeczytana w jednym przejściu (elementy wiersza).
    Dokument odczytajFaktureSprzedazy(const ElementyWiersza& faktura, LicznikiWczytania& liczniki);
    Dokument odczytajFaktureZakupu(const ElementyWiersza& faktura, LicznikiWczytania& liczniki);
};
