// Czytnik rejestru Verto (I14): elementy "dio" jako faktury sprzedaży, korekty sprzedaży i dokumenty
// zakupu, dołączane w tej kolejności grup, potem przekodowanie dokumentów zagranicznych.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "readers/wspolne/wczytanie.h"

class CzytnikVertoXml {
public:
    CzytnikVertoXml() = default;
    CzytnikVertoXml(const CzytnikVertoXml&) = delete;
    CzytnikVertoXml& operator=(const CzytnikVertoXml&) = delete;

    // Okno wyboru, odczyt i test budowy pliku.
    OtwarciePliku wczytajPlik(Wczytanie& wczytanie);
    // Sprzedaż, korekty, zakupy; przekodowanie zagranicznych, proponowana nazwa i podsumowanie; zawsze wczytano.
    KoniecWczytania przetworzPlik(Wczytanie& wczytanie);

    // Jeden element "dio" (oczyszczony) w świeżo utworzony dokument d; pola nie do odczytania liczy w licznikach
    // wczytania.
    static void odczytajFaktureSprzedazy(std::string_view dio, Dokument& d, LicznikiWczytania& liczniki);
    static void odczytajKorekteSprzedazy(std::string_view dio, Dokument& d, LicznikiWczytania& liczniki);
    static void odczytajDokumentZakupu(std::string_view dio, Dokument& d, LicznikiWczytania& liczniki);

    // Czyszczenie tekstu pliku (już w Windows-1250).
    static std::string oczyscTekst(const std::string& tekst);

private:
    std::string tekstPliku;
};
