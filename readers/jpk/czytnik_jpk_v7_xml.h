// Czytnik JPK_V7M / JPK_V7K (I12): wiersze sprzedaży i zakupu ewidencji VAT; deklaracja jest pomijana.
#pragma once

#include <string>

#include "model/dokument.h"

class CzytnikJpkV7Xml {
public:
    CzytnikJpkV7Xml() = default;

    // 0 wczytany, 1 pokazano błąd, 2 nie wybrano pliku.
    int wczytajPlik();
    // Wiersze na dokumenty (najpierw zakupy, potem sprzedaż), proponowana nazwa i podsumowanie.
    int przetworzPlik();

    static Dokument odczytajDokumentSprzedazy(const std::string& wiersz);
    static Dokument odczytajDokumentZakupu(const std::string& wiersz);

private:
    unsigned char status = 0;
    std::string tekstPliku;
};
