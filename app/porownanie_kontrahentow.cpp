/*
 * Compares the counterparties of the loaded documents with the counterparty database. The
 * constructor keeps documents of switched-on types and turns each into a ';'-separated row led by
 * the current entity id. It sorts and de-duplicates these rows, then pairs each by its key field
 * with a database row or PUSTY_WIERSZ_BAZY. ustawStrone and the scroll functions move the ten-slot
 * window, wpiszPoprawke spreads a correction over rows sharing a key, and zatwierdzPorownanie
 * writes the paired rows back. The free functions act on the global porownanieKontrahentow and do
 * nothing while it is null.
 */
#include "app/porownanie_kontrahentow.h"

#include <algorithm>
#include <string_view>

#include "data/baza_kontrahentow.h"
#include "data/wczytany_rejestr.h"
#include "data/wiersz_kontrahenta.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/tekst.h"
#include "settings/c4_exp_ustawienia.h"
#include "settings/otoczenie_ustawien.h"

std::unique_ptr<PorownanieKontrahentow> porownanieKontrahentow;

namespace {

// Rodzaje dokumentów, których kontrahenci wchodzą do porównania, gdy ich decyzja to "1";
// FVSF i KFVSF przy FVSF_tylkoNIP "1" tylko z NIP-em dłuższym niż 9 bajtów.
struct RodzajPorownania {
    std::string_view typDok;
    bool tylkoZNipem;
};
constexpr RodzajPorownania RODZAJE_POROWNANIA[] = {
    {"FVZT", false},      {"KFVZT", false},       {"FVZK", false},         {"KFVZK", false},
    {"FVSF", true},       {"KFVSF", true},        {"FVSN", false},         {"KFVSN", false},
    {"RDF", false},       {"FVSWALOPL", false},   {"KFVSWALOPL", false},   {"FVSWALNP", false},
    {"KFVSWALNP", false}, {"FVSWALZEROP", false}, {"KFVSWALZEROP", false}, {"FVSWALOBCA", false},
    {"KFVSWALOBCA", false}, {"FVZWAL", false},    {"KFVZWAL", false},
};

constexpr std::size_t NAJKROTSZY_NIP = 10;

bool wchodzi(ZwartyDokument dokument, const std::vector<RodzajPorownania>& rodzaje, bool tylkoZNipem) {
    for (const auto& rodzaj : rodzaje) {
        if (rodzaj.typDok != dokument.typDok()) continue;
        // The first matching type decides. When the switch is on, a NIP-restricted type passes
        // only with a NIP of at least NAJKROTSZY_NIP bytes: FVSF with 1234567890 (10 bytes) is
        // included, with 123456789 (9) it is not. Types missing from rodzaje give false.
        return !rodzaj.tylkoZNipem || !tylkoZNipem || dokument.NIP().size() >= NAJKROTSZY_NIP;
    }
    return false;
}

// Wiersz kontrahenta dokumentu z pustym numerem kontrahenta.
std::string wierszWymiany(const std::string& idPodmiotu, ZwartyDokument dokument) {
    std::string wiersz = idPodmiotu;
    for (auto tekst : TEKSTY_KONTRAHENTA) {
        wiersz += ';';
        wiersz += dokument.tekst(tekst);
    }
    // The closing ';' leaves the last field empty.
    wiersz += ';';
    return wiersz;
}

}  // namespace

PorownanieKontrahentow::PorownanieKontrahentow() {
    if (wczytaneDokumenty && ustawieniaEksportu) {
        std::vector<RodzajPorownania> rodzaje;
        for (const auto& rodzaj : RODZAJE_POROWNANIA)
            if (przelacznikWlaczony(ustawieniaEksportu->decyzja(rodzaj.typDok))) rodzaje.push_back(rodzaj);
        const bool tylkoZNipem = przelacznikWlaczony(ustawieniaEksportu->FVSF_tylkoNIP);
        const std::string id = idBiezacegoPodmiotu();
        // Upper bound, since filtering and de-duplication only shrink the list.
        wierszeWymiany.reserve(wczytaneDokumenty->size());
        for (const ZwartyDokument dokument : *wczytaneDokumenty) {
            if (dokument.nazwaPelnaKontrahenta().empty() || !wchodzi(dokument, rodzaje, tylkoZNipem)) continue;
            wierszeWymiany.push_back(wierszWymiany(id, dokument));
        }
        // std::string porównuje bajty jako unsigned char.
        std::sort(wierszeWymiany.begin(), wierszeWymiany.end());
        // unique drops only whole identical rows; rows with the same key but other differing
        // fields both stay.
        wierszeWymiany.erase(std::unique(wierszeWymiany.begin(), wierszeWymiany.end()), wierszeWymiany.end());
    }
    wierszeBazy.reserve(wierszeWymiany.size());
    for (const std::string& wiersz : wierszeWymiany) {
        const std::string* zBazy = nullptr;
        if (bazaKontrahentow) {
            // Looks up the row's key field. With no database or no such key the row pairs with
            // PUSTY_WIERSZ_BAZY. A found row is copied, so later database changes do not reach the
            // comparison.
            const auto wpis = bazaKontrahentow->kontrahenci.find(pobierzPoleSrednik(wiersz, POLE_KLUCZA));
            if (wpis != bazaKontrahentow->kontrahenci.end()) zBazy = &wpis->second;
        }
        wierszeBazy.push_back(zBazy ? *zBazy : PUSTY_WIERSZ_BAZY);
    }
    poprawione.assign(wierszeWymiany.size(), 0);
    ostatniWiersz = static_cast<int>(wierszeWymiany.size()) - 1;
    ustawStrone(0);
}

void PorownanieKontrahentow::ustawStrone(long long pierwszy) {
    // Clamps to [-1, ostatniWiersz], then lifts -1 to 0 when rows exist. With 25 rows
    // (ostatniWiersz 24), 30 becomes 24 and only slot 0 is filled; with no rows every slot stays
    // -1.
    if (pierwszy < -1) pierwszy = -1;
    if (pierwszy > ostatniWiersz) pierwszy = ostatniWiersz;
    if (pierwszy == -1 && ostatniWiersz >= 0) pierwszy = 0;
    widoczneWiersze[0] = static_cast<int>(pierwszy);
    for (int g = 1; g < WIERSZE_STRONY_POROWNANIA; ++g)
        widoczneWiersze[g] = pierwszy + g <= ostatniWiersz ? static_cast<int>(pierwszy + g) : -1;
}

void PorownanieKontrahentow::wpiszPoprawke(int indeks, const std::string& wierszBazy) {
    // Out-of-range indices are ignored. Both walks stop at the first row with another key, so only
    // a contiguous run of equal keys is updated, and rows already corrected keep their own
    // correction.
    if (indeks < 0 || indeks > ostatniWiersz) return;
    wierszeBazy[indeks] = wierszBazy;
    poprawione[indeks] = 1;
    const std::string klucz = pobierzPoleSrednik(wierszeWymiany[indeks], POLE_KLUCZA);
    auto tenSamKlucz = [&](int i) { return pobierzPoleSrednik(wierszeWymiany[i], POLE_KLUCZA) == klucz; };
    for (int i = indeks - 1; i >= 0 && tenSamKlucz(i); --i)
        if (!poprawione[i]) wierszeBazy[i] = wierszBazy;
    for (int i = indeks + 1; i <= ostatniWiersz && tenSamKlucz(i); ++i)
        if (!poprawione[i]) wierszeBazy[i] = wierszBazy;
}

void przewinPorownanieWDol(int n) {
    if (porownanieKontrahentow)
        porownanieKontrahentow->ustawStrone(static_cast<long long>(porownanieKontrahentow->widoczneWiersze[0]) + n);
}

void przewinPorownanieWGore(int n) {
    if (porownanieKontrahentow)
        porownanieKontrahentow->ustawStrone(static_cast<long long>(porownanieKontrahentow->widoczneWiersze[0]) - n);
}

int zatwierdzPorownanie() {
    if (!porownanieKontrahentow || !bazaKontrahentow) return 0;
    const auto& porownanie = *porownanieKontrahentow;
    // Najpierw wiersze niepoprawione, potem poprawione: poprawka operatora zostaje w bazie.
    for (char runda : {char{0}, char{1}}) {
        // Within one pass, a later row overwrites an earlier one with the same key.
        for (std::size_t i = 0; i < porownanie.wierszeBazy.size(); ++i) {
            const std::string& wiersz = porownanie.wierszeBazy[i];
            // Wiersz pusty i tak znika przy usuwaniu wierszy bez nazwy; zapisany pod pustym kluczem
            // zastąpiłby kontrahenta, którego baza trzyma pod tym kluczem.
            if (porownanie.poprawione[i] != runda || wiersz == PUSTY_WIERSZ_BAZY) continue;
            // The key is read from the database row, so a correction that changes its key field is
            // stored under the new key, and the old entry stays.
            bazaKontrahentow->kontrahenci[pobierzPoleSrednik(wiersz, POLE_KLUCZA)] = wiersz;
        }
    }
    return 0;
}
