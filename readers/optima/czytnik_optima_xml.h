// Czytnik rejestrów VAT Optimy (I05): wpisy rejestru zakupu i sprzedaży na dokumenty.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "model/elementy_wiersza.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikOptimaXml {
public:
    CzytnikOptimaXml();

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Wpisy obu rejestrów (najpierw zakupu), przekodowanie zagranicznych, nazwa i podsumowanie.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Jeden wpis rejestru (oczyszczony tekst) na dokument; pola nie do odczytania liczy w licznikach wczytania.
    Dokument odczytajDokument(std::string_view wpis, LicznikiWczytania& liczniki);

    // Czyszczenie tekstu pliku (już w Windows-1250): bez cudzysłowów, średników i przecinków w tekstach.
    static std::string oczyscTekst(const std::string& tekst);

private:
    std::string tekstPliku;
    ElementyWiersza elementyWpisu;  // pola wpisu w jednym przejściu po nim
};
