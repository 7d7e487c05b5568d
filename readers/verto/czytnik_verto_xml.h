// Czytnik rejestru Verto (I14): elementy "dio" jako faktury sprzedaży, korekty sprzedaży i dokumenty
// zakupu, dołączane w tej kolejności grup, potem przekodowanie dokumentów zagranicznych.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"

class CzytnikVertoXml {
public:
    CzytnikVertoXml() = default;
    CzytnikVertoXml(const CzytnikVertoXml&) = delete;
    CzytnikVertoXml& operator=(const CzytnikVertoXml&) = delete;

    // 0 wczytany, 1 pokazano błąd, 2 nie wybrano pliku.
    int wczytajPlik();
    // Sprzedaż, korekty, zakupy; przekodowanie zagranicznych, proponowana nazwa i podsumowanie; zawsze 0.
    int przetworzPlik();

    // Jeden element "dio" (oczyszczony) w świeżo utworzony dokument d.
    static void odczytajFaktureSprzedazy(std::string_view dio, Dokument& d);
    static void odczytajKorekteSprzedazy(std::string_view dio, Dokument& d);
    static void odczytajDokumentZakupu(std::string_view dio, Dokument& d);

    // Czyszczenie tekstu pliku (już w Windows-1250).
    static std::string oczyscTekst(const std::string& tekst);

private:
    unsigned char plikWybrany = 0;
    std::string tekstPliku;
};
