/*
 * Provides the shared steps for opening a reader's input file: pick a path in the open dialog,
 * read the whole file under a wait cursor, and let the reader's callback prepare or reject the
 * text. Structural rejections all go through one error-window helper. wczytajPlikCzytnika chains
 * selection with wczytajWybranyPlik. The bool overload of wczytajWybranyPlik wraps its callback
 * into the OtwarciePliku overload with the title TYTUL_UWAGA. Each failure path frees the text
 * buffer.
 */
#include "readers/wspolne/plik_wejsciowy.h"

#include <new>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "platform/kursor_czekania.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "platform/pliki.h"
#include "readers/wspolne/komunikaty_czytnikow.h"

using namespace komunikaty_czytnikow;

std::string filtrOkna(std::initializer_list<std::pair<const char*, const char*>> pary) {
    std::string filtr;
    for (const auto& [opis, wzorzec] : pary) {
        filtr += opis;
        // A char '\0' is appended, because appending the literal "\0" would add nothing. c_str's
        // terminator then supplies the final double NUL. An empty list gives an empty filter.
        filtr += '\0';
        filtr += wzorzec;
        filtr += '\0';
    }
    return filtr;
}

std::string filtrCsv() { return filtrOkna({{"csv (*.csv)", "*.csv"}}); }

bool wybierzPlikWejsciowy(Wczytanie& wczytanie, const std::string& filtr, const std::string& domyslneRozszerzenie) {
    std::string sciezka;
    if (!platforma::wybierzPlikDoOtwarcia(nullptr, filtr, domyslneRozszerzenie, sciezka)) return false;
    // The path is assigned only after a successful choice, so cancelling leaves the load
    // untouched.
    wczytanie.sciezka = sciezka;
    return true;
}

bool wczytajCalyPlik(const std::string& sciezka, std::string& tekst, const std::string& tekstBledu,
                     const std::string& tytulBledu) {
    const bool wczytany = pliki::wczytaj(sciezka, tekst, true);
    if (!wczytany) {
        // Swapping with an empty string releases the buffer's capacity, which clear() would keep.
        std::string().swap(tekst);
        platforma::pokazBlad(nullptr, tekstBledu, tytulBledu);
    }
    return wczytany;
}

bool wczytajCalyPlik(const std::string& sciezka, std::string& tekst, const std::string& tekstBledu) {
    // Same as the four-argument form, with TYTUL_UWAGA as the title.
    return wczytajCalyPlik(sciezka, tekst, tekstBledu, TYTUL_UWAGA);
}

void odrzucPlikZaStrukture(const std::string& tekstBledu, const std::string& tytulBledu) {
    platforma::pokazBlad(nullptr, tekstBledu, tytulBledu);
}

KoniecWczytania odrzucPlikBlednejBudowy(const std::string& tekstBledu, const std::string& tytulBledu) {
    odrzucPlikZaStrukture(tekstBledu, tytulBledu);
    // Returns odrzucono so the caller in przetworzPlik can return the result directly.
    return KoniecWczytania::odrzucono;
}

void odrzucPlikNiekompletny(const std::string& tytulBledu) {
    odrzucPlikZaStrukture(PLIK_NIEKOMPLETNY, tytulBledu);
}

void odrzucPlikZKilkomaEksportami(const std::string& tytulBledu) {
    odrzucPlikZaStrukture(PLIK_Z_KILKOMA_EKSPORTAMI, tytulBledu);
}

void odrzucPlikSprzecznegoKodowania(const std::string& tytulBledu) {
    odrzucPlikZaStrukture(PLIK_SPRZECZNE_KODOWANIE, tytulBledu);
}

bool sprawdzZnaczniki(const std::string& tekst, std::span<const std::string_view> znaczniki,
                      const std::string& tekstBledu, const std::string& tytulBledu) {
    const std::string_view widok(tekst);
    for (std::string_view znacznik : znaczniki) {
        // The match is exact and case-sensitive. The first missing marker rejects the file and
        // stops the loop; an empty marker list always passes.
        if (widok.find(znacznik) == std::string_view::npos) {
            odrzucPlikZaStrukture(tekstBledu, tytulBledu);
            return false;
        }
    }
    return true;
}

OtwarciePliku wczytajWybranyPlik(const Wczytanie& wczytanie, const std::string& tekstBledu, std::string& tekst,
                                 const std::function<bool(std::string&)>& przygotujTekst) {
    return wczytajWybranyPlik(wczytanie, tekstBledu, TYTUL_UWAGA, tekst, [&przygotujTekst](std::string& t) {
        // The callback has already shown its own error, so false maps to odrzucono without another
        // window.
        return przygotujTekst(t) ? OtwarciePliku::otwarto : OtwarciePliku::odrzucono;
    });
}

OtwarciePliku wczytajWybranyPlik(const Wczytanie& wczytanie, const std::string& tekstBledu,
                                 const std::string& tytulBledu, std::string& tekst,
                                 const std::function<OtwarciePliku(std::string&)>& przygotujPlik) {
    // The cursor object stays in scope for both the read and the callback, so its destructor runs
    // on every return and on the rethrow.
    KursorCzekania kursor;
    try {
        if (!wczytajCalyPlik(wczytanie.sciezka, tekst, tekstBledu, tytulBledu)) return OtwarciePliku::odrzucono;
        return przygotujPlik(tekst);
    } catch (const std::bad_alloc&) {
        // Brak pamięci: tekst zwolniony od razu, okno pokaże polecenie wczytania.
        std::string().swap(tekst);
        // bad_alloc is caught before catch(...) so it is never turned into odrzucono; the text is
        // freed first, leaving memory for the caller.
        throw;
    } catch (...) {
        // Inny wyjątek po drodze: jak plik, którego nie da się wczytać (test znaczników mógł go już uznać).
        std::string().swap(tekst);
        // The window is the same one wczytajCalyPlik shows for an unreadable file.
        platforma::pokazBlad(nullptr, tekstBledu, tytulBledu);
        return OtwarciePliku::odrzucono;
    }
}

OtwarciePliku wczytajPlikCzytnika(Wczytanie& wczytanie, const std::string& filtr,
                                  const std::string& domyslneRozszerzenie, const std::string& tekstBledu,
                                  std::string& tekst, const std::function<bool(std::string&)>& przygotujTekst) {
    // A cancelled dialog returns anulowano without reading anything or touching the text.
    if (!wybierzPlikWejsciowy(wczytanie, filtr, domyslneRozszerzenie)) return OtwarciePliku::anulowano;
    return wczytajWybranyPlik(wczytanie, tekstBledu, tekst, przygotujTekst);
}
