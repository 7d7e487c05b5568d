// Czytnik JPK_VAT (I09): wiersze sprzedaży i zakupu ewidencji VAT, bez oznaczeń i rodzajów zagranicznych.
#pragma once

#include <string>

#include "model/dokument.h"
#include "readers/jpk/wspolne_jpk.h"

class CzytnikJpkVatXml final : public CzytnikEwidencjiJpk {
public:
    CzytnikJpkVatXml();

    static Dokument odczytajDokumentSprzedazy(const std::string& wiersz);
    static Dokument odczytajDokumentZakupu(const std::string& wiersz);
};
