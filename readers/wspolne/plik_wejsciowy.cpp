#include "readers/wspolne/plik_wejsciowy.h"

#include <cstring>
#include <new>

#include "data/stan_aplikacji.h"
#include "platform/kursor_czekania.h"
#include "platform/platforma.h"
#include "platform/pliki.h"

std::string filtrOkna(std::initializer_list<std::pair<const char*, const char*>> pary) {
    std::string filtr;
    for (const auto& [opis, wzorzec] : pary) {
        filtr += opis;
        filtr += '\0';
        filtr += wzorzec;
        filtr += '\0';
    }
    return filtr;
}

std::string filtrCsv() { return filtrOkna({{"csv (*.csv)", "*.csv"}}); }

bool wybierzPlikWejsciowy(const std::string& filtr, const std::string& domyslneRozszerzenie) {
    std::string sciezka;
    if (!platforma::wybierzPlikDoOtwarcia(nullptr, filtr, domyslneRozszerzenie, sciezka)) return false;
    sciezkaPlikuWejsciowego = sciezka;
    return true;
}

namespace {

// CR LF na LF w miejscu, odcinkami (pliki czytników bywają duże).
void zamienCrLfNaLfWMiejscu(std::string& tekst) {
    char* const poczatek = tekst.data();
    const std::size_t n = tekst.size();
    std::size_t czytaj = 0;
    std::size_t pisz = 0;
    while (czytaj < n) {
        const void* cr = std::memchr(poczatek + czytaj, '\r', n - czytaj);
        const std::size_t koniec = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - poczatek) : n;
        if (pisz != czytaj) std::memmove(poczatek + pisz, poczatek + czytaj, koniec - czytaj);
        pisz += koniec - czytaj;
        czytaj = koniec;
        if (czytaj < n) {
            // CR: pominięty tylko przed LF.
            if (czytaj + 1 >= n || poczatek[czytaj + 1] != '\n') poczatek[pisz++] = '\r';
            ++czytaj;
        }
    }
    tekst.resize(pisz);
}

}  // namespace

bool wczytajCalyPlik(std::string& tekst, const std::string& tekstBledu) {
    bool wczytany = false;
    try {
        wczytany = pliki::wczytaj(sciezkaPlikuWejsciowego, tekst, false);
        if (wczytany) zamienCrLfNaLfWMiejscu(tekst);
    } catch (const std::bad_alloc&) {
        // Plik większy niż dostępna pamięć: tak jak plik, którego nie da się przeczytać.
        wczytany = false;
    }
    if (!wczytany) {
        std::string().swap(tekst);
        platforma::pokazKomunikat(nullptr, tekstBledu, TYTUL_UWAGA,
                                  platforma::KOM_OK | platforma::KOM_IKONA_BLAD | platforma::KOM_MODALNY_ZADANIA);
    }
    return wczytany;
}

bool sprawdzZnaczniki(const std::string& tekst, std::span<const std::string_view> znaczniki,
                      const std::string& tekstBledu, const std::string& tytulBledu) {
    const std::string_view widok(tekst);
    for (std::string_view znacznik : znaczniki) {
        if (widok.find(znacznik) == std::string_view::npos) {
            plikWczytany = false;
            platforma::pokazKomunikat(nullptr, tekstBledu, tytulBledu,
                                      platforma::KOM_OK | platforma::KOM_IKONA_BLAD | platforma::KOM_MODALNY_ZADANIA);
            return false;
        }
    }
    plikWczytany = true;
    return true;
}

int wczytajPlikCzytnika(const std::string& filtr, const std::string& domyslneRozszerzenie,
                        const std::string& tekstBledu, unsigned char& status, std::string& tekst,
                        const std::function<bool(std::string&)>& przygotujTekst) {
    if (!wybierzPlikWejsciowy(filtr, domyslneRozszerzenie)) {
        status = 0;
        return NIE_WYBRANO_PLIKU;
    }
    status = 1;
    KursorCzekania kursor;
    try {
        if (!wczytajCalyPlik(tekst, tekstBledu)) return BLAD_POKAZANY;
        if (!przygotujTekst(tekst)) return BLAD_POKAZANY;
        return WCZYTANO;
    } catch (...) {
        // Brak pamięci na tekst pliku: jak plik, którego nie da się wczytać.
        std::string().swap(tekst);
        platforma::pokazKomunikat(nullptr, tekstBledu, TYTUL_UWAGA,
                                  platforma::KOM_OK | platforma::KOM_IKONA_BLAD | platforma::KOM_MODALNY_ZADANIA);
        return BLAD_POKAZANY;
    }
}
