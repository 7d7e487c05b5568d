/*
 * Reads and writes the encrypted settings file through the global szyfrator, splits its text into
 * lines, and removes one entity's lines by rewriting the whole file; read and write failures are
 * shown as message boxes that include the file path.
 */
#include "settings/plik_ustawien.h"

#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "model/tekst.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "settings/komunikaty_ustawien.h"

std::string PlikUstawien::sciezka() { return katalogRoboczy + "\\" + "Ustaw.zln"; }

PlikUstawien::Odczyt PlikUstawien::wczytaj(std::string& tekst) {
    tekst.clear();
    // Bez szyfratora nie wiadomo, co jest w pliku: traktujemy go jak nieczytelny, żeby go nie nadpisać.
    if (!szyfrator) return Odczyt::nieczytelny;
    // Reading and writing both apply the encryptor's own key, so the file is read back with the
    // key it was written with.
    szyfrator->ustawKlucz(szyfrator->klucz());
    switch (szyfrator->odszyfrujPlik(sciezka(), tekst)) {
        case SzyfratorPlikow::WynikOdczytu::wczytany:
            return Odczyt::wczytany;
        case SzyfratorPlikow::WynikOdczytu::brakPliku:
            return Odczyt::brakPliku;
        case SzyfratorPlikow::WynikOdczytu::bladOdczytu:
            break;
    }
    // A failed read may have filled part of the text; clearing it keeps the contract that an
    // unreadable file yields "".
    tekst.clear();
    return Odczyt::nieczytelny;
}

bool PlikUstawien::zapisz(const std::string& tekst) {
    if (!szyfrator) return false;
    szyfrator->ustawKlucz(szyfrator->klucz());
    // The encryptor's result is negated, so a zero result becomes true.
    return !szyfrator->zaszyfrujIZapiszDoPlikuStringBezKonwerji(tekst, sciezka());
}

// Example: "a;1\n\nb;2" gives ["a;1", "b;2"]. The empty line is dropped, a last line without LF is
// kept, and CR characters stay inside lines.
std::vector<std::string> PlikUstawien::niepusteWiersze(const std::string& tekst) {
    std::vector<std::string> wiersze;
    std::size_t poczatek = 0;
    while (poczatek < tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos) koniec = tekst.size();
        if (koniec > poczatek) wiersze.emplace_back(tekst, poczatek, koniec - poczatek);
        poczatek = koniec + 1;
    }
    return wiersze;
}

// Field 0 of each line is the entity id, and every other line is kept with an LF. A missing file
// counts as empty text, so the result is an empty file.
int PlikUstawien::usunWierszePodmiotu(const std::string& idPodmiotu) {
    std::string tekst;
    if (wczytaj(tekst) == Odczyt::nieczytelny) {
        // Przepisanie pliku bez jego treści skasowałoby ustawienia wszystkich podmiotów.
        zglosBlad(komunikaty_ustawien::NIE_ODCZYTANO_PLIKU, komunikaty_ustawien::DOPISEK_USUWANIA);
        return 1;
    }
    std::string nowy;
    nowy.reserve(tekst.size());
    for (const std::string& wiersz : niepusteWiersze(tekst)) {
        if (pobierzPoleSrednik(wiersz, 0) == idPodmiotu) continue;
        nowy += wiersz;
        nowy += '\n';
    }
    if (!zapisz(nowy)) {
        zglosBladZapisu(komunikaty_ustawien::DOPISEK_USUWANIA);
        return 1;
    }
    return 0;
}

void PlikUstawien::zglosBladZapisu(const char* dopisek) {
    // Pierwszy błąd zapisu pliku pokazał już szyfrator: drugie okno o tym samym byłoby zbędne.
    if (szyfrator && szyfrator->ostatniBladZgloszony()) return;
    zglosBlad(komunikaty_ustawien::NIE_ZAPISANO_PLIKU, dopisek);
}

// The message is the start text, then the file path, then the suffix.
void PlikUstawien::zglosBlad(const char* poczatek, const char* dopisek) {
    platforma::pokazBlad(nullptr, poczatek + sciezka() + dopisek, komunikaty_ustawien::TYTUL_BLEDU_PLIKU);
}
