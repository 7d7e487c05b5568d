/*
 * Holds the podmioty file Pdmklc.zln as raw lines in memory and mirrors their names in a platform
 * list control. It tracks the selected podmiot through its name, id and default codes. Each lookup
 * parses lines again with Podmiot::zLinii. Only zapisz writes the file here, and usunPodmiot and
 * wybierzPodmiot also replace the global bazaKontrahentow. New ids continue from the highest id
 * seen at load time.
 */
#include "data/rejestr_podmiotow.h"

#include <climits>
#include <sstream>

#include "data/baza_kontrahentow.h"
#include "data/podmiot.h"
#include "data/stan_aplikacji.h"
#include "data/szyfrator_plikow.h"
#include "platform/okna_komunikatow.h"

RejestrPodmiotow* podmioty = nullptr;

namespace {

const char* const TYTUL_UWAGA = "UWAGA!";
const char* const BRAK_DANYCH_PODMIOTU = "Nie wprowadzono danych nowego podmiotu.\r\nNic nie zostało dodane";
const char* const PODMIOT_ISTNIEJE = "Podany podmiot już istnieje!\r\nMusisz podać inną nazwę.";
const char* const PODMIOT_ZAPISANY = "Podmiot został zapisany";
const char* const PUSTA_NOWA_NAZWA = "Nowa nazwa nie może być pusta";
const char* const NAZWA_INNEGO_PODMIOTU =
    "Podmiot o tej nazwie już istnieje!\r\nNazwa nie została zmieniona - musisz podać inną nazwę.";

}  // namespace

RejestrPodmiotow::RejestrPodmiotow(platforma::Uchwyt lista)
    : sciezkaPliku(katalogRoboczy + "\\Pdmklc.zln"), listaPodmiotow(lista) {
    liniePodmiotow.reserve(50);
    if (!szyfrator) return;
    std::string tekst;
    szyfrator->odszyfrujPlik(sciezkaPliku, tekst);
    std::istringstream strumien(std::move(tekst));
    std::string linia;
    while (std::getline(strumien, linia)) {
        if (linia.empty()) continue;
        const Podmiot podmiot = Podmiot::zLinii(linia);
        // Lines with a missing or non-numeric id count as id 0.
        if (podmiot.numerId() > najwyzszyIdPodmiotu) najwyzszyIdPodmiotu = podmiot.numerId();
        platforma::dodajElementListy(listaPodmiotow, podmiot.nazwa);
        liniePodmiotow.push_back(std::move(linia));
    }
}

RejestrPodmiotow::~RejestrPodmiotow() = default;

bool RejestrPodmiotow::zapisz() {
    std::string tekst;
    for (const auto& linia : liniePodmiotow) {
        tekst += linia;
        tekst += '\n';
    }
    if (!szyfrator) return true;
    return szyfrator->zaszyfrujIZapiszDoPlikuStringBezKonwerji(std::move(tekst), sciezkaPliku);
}

int RejestrPodmiotow::dodajPodmiot(std::string linia) {
    const std::string nazwa = Podmiot::zLinii(linia).nazwa;
    if (nazwa.empty()) {
        platforma::pokazInformacje(oknoGlowne, BRAK_DANYCH_PODMIOTU, TYTUL_UWAGA);
        // Return codes are 0 for added, 1 for an empty name and 2 for a name already in use.
        return 1;
    }
    for (const auto& istniejaca : liniePodmiotow) {
        if (Podmiot::zLinii(istniejaca).nazwa == nazwa) {
            platforma::pokazOstrzezenie(nullptr, PODMIOT_ISTNIEJE, TYTUL_UWAGA);
            return 2;
        }
    }
    // Saturates at LLONG_MAX instead of wrapping to a negative id.
    if (najwyzszyIdPodmiotu < LLONG_MAX) ++najwyzszyIdPodmiotu;
    // zLinii takes the last field as the id, so the appended number becomes the id even when linia
    // already has four fields. Neither the file nor the list control changes here.
    liniePodmiotow.push_back(linia + ";" + std::to_string(najwyzszyIdPodmiotu));
    platforma::pokazInformacje(nullptr, PODMIOT_ZAPISANY, "");
    return 0;
}

int RejestrPodmiotow::modyfikujPodmiot(const std::string& nowaNazwa, const std::string& kodWejscia,
                                       const std::string& kodWyjscia) {
    if (nowaNazwa.empty()) {
        platforma::pokazOstrzezenie(nullptr, PUSTA_NOWA_NAZWA, TYTUL_UWAGA);
        return 1;
    }
    // 3 means that no podmiot is selected or that no line carries its id. Keeping the podmiot's
    // own current name is allowed.
    if (idPodmiotu.empty()) return 3;
    for (const auto& linia : liniePodmiotow) {
        const Podmiot podmiot = Podmiot::zLinii(linia);
        // Dwie takie same nazwy na liście nie dałyby się odróżnić przy wyborze.
        if (podmiot.nazwa == nowaNazwa && podmiot.id != idPodmiotu) {
            platforma::pokazOstrzezenie(nullptr, NAZWA_INNEGO_PODMIOTU, TYTUL_UWAGA);
            return 2;
        }
    }
    bool zmieniono = false;
    for (auto& linia : liniePodmiotow) {
        if (Podmiot::zLinii(linia).id != idPodmiotu) continue;
        // Every line with the selected id is rewritten, and the id stays as the last field.
        linia = nowaNazwa + ";" + kodWejscia + ";" + kodWyjscia + ";" + idPodmiotu;
        zmieniono = true;
    }
    if (!zmieniono) return 3;
    nazwaPodmiotu = nowaNazwa;
    domyslnyKodWejscia = kodWejscia;
    domyslnyKodWyjscia = kodWyjscia;
    return 0;
}

void RejestrPodmiotow::odswiezListePodmiotow() {
    platforma::wyczyscListe(listaPodmiotow);
    for (const auto& linia : liniePodmiotow) platforma::dodajElementListy(listaPodmiotow, Podmiot::zLinii(linia).nazwa);
}

void RejestrPodmiotow::usunPodmiot() {
    // Nothing happens unless a podmiot is selected by name. The id is taken into a local before
    // the members are cleared at the end.
    if (nazwaPodmiotu.empty()) return;
    const std::string id = idPodmiotu;
    if (!id.empty()) {
        std::erase_if(liniePodmiotow, [&id](const std::string& linia) { return Podmiot::zLinii(linia).id == id; });
        zapisz();
        // Wszystko, co należało do podmiotu, znika z nim: id nadane znów po restarcie nie znajdzie starych danych.
        if (bazaKontrahentow) {
            // The destructor inside zwolnijBazeKontrahentow rewrites the file without these lines.
            // An empty-id base then takes its place; it loads every line as another podmiot's and
            // keeps its map empty.
            bazaKontrahentow->usunKontrahentowPodmiotu(id);
            zwolnijBazeKontrahentow();
            bazaKontrahentow = new BazaKontrahentow("");
        } else {
            // A temporary base loads this podmiot's lines, drops them and saves when the block
            // ends.
            BazaKontrahentow baza(id);
            baza.usunKontrahentowPodmiotu(id);
        }
    }
    nazwaPodmiotu.clear();
    idPodmiotu.clear();
}

void RejestrPodmiotow::wybierzPodmiot(const std::string& wybrana) {
    platforma::ustawKursor(platforma::Kursor::czekanie);
    Podmiot znaleziony;
    for (const auto& linia : liniePodmiotow) {
        // With an empty wybrana, or when no name matches, every field ends up empty and the new
        // base gets an empty id.
        if (wybrana.empty()) break;  // bez wyboru nie ma podmiotu, także bezimiennego
        Podmiot podmiot = Podmiot::zLinii(linia);
        if (podmiot.nazwa == wybrana) znaleziony = std::move(podmiot);  // przy powtórzonej nazwie: ostatni wiersz
    }
    nazwaPodmiotu = znaleziony.nazwa;
    domyslnyKodWejscia = znaleziony.kodWejscia;
    domyslnyKodWyjscia = znaleziony.kodWyjscia;
    idPodmiotu = znaleziony.id;
    // Stara baza zapisuje się w destruktorze, zanim nowa przeczyta plik.
    zwolnijBazeKontrahentow();
    bazaKontrahentow = new BazaKontrahentow(idPodmiotu);
    platforma::ustawKursor(platforma::Kursor::strzalka);
}
