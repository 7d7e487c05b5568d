/*
 * Opens a file chooser, reads the whole chosen contractor-register file into a string and reports
 * each failure in an error box. Every path returns one of the header's result codes.
 */
#include "settings/kartoteka_kontrahentow.h"

#include "platform/kursor_czekania.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "settings/komunikaty_ustawien.h"

namespace {

void pokazBlad(const char* tekst) { platforma::pokazBlad(nullptr, tekst, komunikaty_ustawien::TYTUL_UWAGA); }

}  // namespace

int wczytajPlikKartoteki(const std::string& filtr, std::string& tekst) {
    std::string sciezka;
    if (!platforma::wybierzPlikDoOtwarcia(nullptr, filtr, "xml", sciezka)) {
        pokazBlad(komunikaty_ustawien::KARTOTEKA_NIE_WYBRANA);
        return NIE_WYBRANO_KARTOTEKI;
    }
    KursorCzekania kursor;
    bool wczytany = false;
    try {
        wczytany = pliki::wczytaj(sciezka, tekst, true);
    } catch (...) {
        wczytany = false;  // plik większy niż dostępna pamięć
    }
    if (!wczytany) {
        // Swapping with a temporary empties tekst and frees its buffer, so a failed or partial
        // read does not keep its memory.
        std::string().swap(tekst);
        pokazBlad(komunikaty_ustawien::KARTOTEKA_NIECZYTELNA);
        return BLAD_KARTOTEKI;
    }
    return WCZYTANO_KARTOTEKE;
}

int odrzucKartoteke(const char* tekst) {
    pokazBlad(tekst);
    return BLAD_KARTOTEKI;
}
