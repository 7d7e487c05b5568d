// Czytnik JPK_V7M / JPK_V7K (I12): wiersze sprzedaży i zakupu ewidencji VAT; deklaracja jest pomijana.
#pragma once

#include <string>
#include <string_view>

#include "model/dokument.h"
#include "readers/jpk/wspolne_jpk.h"

class CzytnikJpkV7Xml final : public CzytnikEwidencjiJpk {
public:
    CzytnikJpkV7Xml();

    // Wiersz ewidencji (oczyszczony tekst, przeczytany w e) na świeży dokument, wypełniany na miejscu.
    static void wypelnijDokumentSprzedazy(const ElementyWiersza& e, std::string_view wiersz, Dokument& d,
                                          KontrahenciJpk& kontrahenci);
    static void wypelnijDokumentZakupu(const ElementyWiersza& e, std::string_view wiersz, Dokument& d,
                                       KontrahenciJpk& kontrahenci);
    static Dokument odczytajDokumentSprzedazy(const std::string& wiersz);
    static Dokument odczytajDokumentZakupu(const std::string& wiersz);
};
