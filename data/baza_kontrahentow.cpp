/*
 * Keeps one podmiot's contractor lines in a map keyed by the key field, and keeps every other line
 * untouched in file order. It loads from one shared encrypted file and saves back to it. The
 * destructor saves, so deleting the global object through zwolnijBazeKontrahentow writes the file.
 */
#include "data/baza_kontrahentow.h"

#include <sstream>

#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "data/wiersz_kontrahenta.h"
#include "model/tekst.h"

BazaKontrahentow* bazaKontrahentow = nullptr;

BazaKontrahentow::BazaKontrahentow(std::string id)
    : sciezkaPliku(katalogRoboczy + "\\BazaKontrahentow.zln"), idPodmiotu(std::move(id)) {
    // Without a szyfrator nothing is read, so both containers start empty.
    if (!szyfrator) return;
    std::string tekst;
    szyfrator->odszyfrujPlik(sciezkaPliku, tekst);
    std::istringstream strumien(std::move(tekst));
    std::string linia;
    while (std::getline(strumien, linia)) {
        if (linia.empty()) continue;
        // Bez podmiotu (puste id) nic nie trafia do mapy: wiersze z pustym polem 0 nie są niczyje.
        if (!idPodmiotu.empty() && pobierzPoleSrednik(linia, POLE_PODMIOTU) == idPodmiotu) {
            // A line of this podmiot without a full name goes into neither container, so the next
            // zapisz leaves it out of the file.
            if (pobierzPoleSrednik(linia, POLE_NAZWY_PELNEJ).empty()) continue;
            // With duplicate keys, the later line replaces the earlier one.
            kontrahenci[pobierzPoleSrednik(linia, POLE_KLUCZA)] = linia;
        } else {
            // Cudze wiersze wracają do pliku dosłownie, także bez pełnej nazwy.
            linieInnychPodmiotow.push_back(std::move(linia));
        }
    }
}

BazaKontrahentow::~BazaKontrahentow() { zapisz(); }

bool BazaKontrahentow::zapisz() {
    std::string tekst;
    // An empty group is written as a single empty line, which the constructor skips when reading.
    if (kontrahenci.empty()) tekst += '\n';
    for (const auto& [klucz, linia] : kontrahenci) {
        tekst += linia;
        tekst += '\n';
    }
    if (linieInnychPodmiotow.empty()) tekst += '\n';
    for (const auto& linia : linieInnychPodmiotow) {
        tekst += linia;
        tekst += '\n';
    }
    // Without a szyfrator nothing is written and the result is true, the same value as a write
    // error.
    if (!szyfrator) return true;
    return szyfrator->zaszyfrujIZapiszDoPlikuStringBezKonwerji(std::move(tekst), sciezkaPliku);
}

void BazaKontrahentow::usunKontrahentowPodmiotu(const std::string& id) {
    if (id.empty()) return;
    // Only the map is cleared when id is the current podmiot; the other podmioty's lines are
    // filtered by their own podmiot field.
    if (id == idPodmiotu) kontrahenci.clear();
    std::erase_if(linieInnychPodmiotow,
                  [&id](const std::string& linia) { return pobierzPoleSrednik(linia, POLE_PODMIOTU) == id; });
}

void BazaKontrahentow::usunBezNazwy() {
    std::erase_if(kontrahenci, [](const auto& wpis) {
        return !wpis.second.empty() && pobierzPoleSrednik(wpis.second, POLE_NAZWY_PELNEJ).empty();
    });
}

void zwolnijBazeKontrahentow() {
    delete bazaKontrahentow;
    bazaKontrahentow = nullptr;
}

void usunKontrahentowBezNazwy() {
    if (bazaKontrahentow) bazaKontrahentow->usunBezNazwy();
}
