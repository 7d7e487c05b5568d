/*
 * Reads date and amount fields for one document, remembering only the first unreadable date and
 * the first unreadable amount. zglosBledy then asks the load-wide counters whether each window may
 * still be shown, counts a document whose error got no window, and resets the flags so one object
 * serves document after document.
 */
#include "readers/wspolne/odczyt_dat_i_kwot.h"

#include "model/liczby_daty.h"
#include "model/podsumowanie.h"
#include "platform/platforma.h"
#include "readers/wspolne/komunikaty_czytnikow.h"

using namespace komunikaty_czytnikow;

std::string tekstBleduKwoty(std::string_view numerDokumentu, std::string_view pole) {
    return tekstBleduPola(NIE_MOZNA_ODCZYTAC_KWOTY, numerDokumentu, KWOTA_W_PLIKU, pole);
}

bool pokazBladKwoty(LicznikiWczytania& liczniki, std::string_view numerDokumentu, std::string_view pole) {
    // The shared counters decide whether another field window is allowed; false tells zglosBledy
    // that this error stays without a window.
    if (!liczniki.oknoPolaNieDoOdczytania()) return false;
    platforma::pokazKomunikat(nullptr, tekstBleduKwoty(numerDokumentu, pole), TYTUL_BLAD,
                              platforma::KOM_OK | platforma::KOM_IKONA_BLAD);
    return true;
}

std::string PolaDokumentu::data(std::string_view pole) {
    std::string wynik;
    data(pole, wynik);
    return wynik;
}

bool PolaDokumentu::dataCyframi(std::string_view pole, std::string& cel) {
    if (!data(pole, cel)) return false;
    std::string cyfry = zostawTylkoCyfry(pole);
    // The field's digits replace cel only when they begin with cel and add more, so a time of day
    // is appended; otherwise the parsed date stays.
    if (cyfry.size() > cel.size() && cyfry.starts_with(cel)) cel = std::move(cyfry);
    return true;
}

void PolaDokumentu::nieczytelnaKwota(std::string_view pole) {
    // Later unreadable amounts are ignored until zglosBledy clears the flag, so the window names
    // the first one.
    if (jestBladKwoty) return;
    jestBladKwoty = true;
    nieczytelnaKwotaPola = pole;
}

void PolaDokumentu::nieczytelnaData(std::string_view pole) {
    if (jestBladDaty) return;
    jestBladDaty = true;
    nieczytelnaDataPola = pole;
}

bool PolaDokumentu::zglosBledy(std::string_view numerDokumentu, ZgloszenieBledow jak) {
    const bool byl = jestBladDaty || jestBladKwoty;
    bool bezOkna = false;
    if (jestBladDaty && jak.oknoDaty) bezOkna = !pokazBladDaty(liczniki, numerDokumentu, nieczytelnaDataPola);
    // The call comes before "|| bezOkna" so the amount window is still tried even when the date
    // window was already withheld.
    if (jestBladKwoty && jak.oknoKwoty)
        bezOkna = !pokazBladKwoty(liczniki, numerDokumentu, nieczytelnaKwotaPola) || bezOkna;
    // Dokument raz, choćby bez okna zostały i data, i kwota; wiersz, który nie będzie dokumentem, jest już
    // w podsumowaniu jako pominięty.
    if (bezOkna && jak.jestDokumentem) liczniki.policzDokumentBezOknaPola(numerDokumentu);
    // Only the flags are reset; the stored field texts are overwritten by the next first error.
    jestBladDaty = jestBladKwoty = false;
    // Reports whether any error existed, even when the caller asked for no window.
    return byl;
}
