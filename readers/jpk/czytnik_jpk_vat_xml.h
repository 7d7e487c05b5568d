// Czytnik JPK_VAT (I09): wiersze sprzedaży i zakupu ewidencji VAT, bez oznaczeń i rodzajów zagranicznych.
#pragma once

#include <string>

#include "model/dokument.h"

class CzytnikJpkVatXml {
public:
    CzytnikJpkVatXml() = default;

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
