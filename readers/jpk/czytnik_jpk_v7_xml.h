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
                                          KontrahenciJpk& kontrahenci, LicznikiWczytania& liczniki);
    static void wypelnijDokumentZakupu(const ElementyWiersza& e, std::string_view wiersz, Dokument& d,
                                       KontrahenciJpk& kontrahenci, LicznikiWczytania& liczniki);
    static Dokument odczytajDokumentSprzedazy(const std::string& wiersz, LicznikiWczytania& liczniki);
    static Dokument odczytajDokumentZakupu(const std::string& wiersz, LicznikiWczytania& liczniki);
};
