/*
 * Replays scripted user actions for tests: the most recently constructed OperatorSkryptowy is
 * published through aktywny(), and the platform seam hands it each message box and file dialog.
 * Queued answers and file choices are used first-in first-out, every request is logged, and
 * ustawCzas fixes a clock computed from the calendar alone.
 */
#include "platform/operator_skryptowy.h"

namespace platforma {

namespace {
OperatorSkryptowy* zainstalowany = nullptr;

// Dni od 1970-01-01 dla daty kalendarza gregoriańskiego (bez strefy czasowej).
long long dniOdEpoki(int rok, int miesiac, int dzien) {
    // Traced for 1970-01-01: rok becomes 1969, era 4, rokEry 369, dzienRoku 306, dzienEry 135080,
    // and the result is 0.
    rok -= miesiac <= 2;
    const long long era = (rok >= 0 ? rok : rok - 399) / 400;
    const long long rokEry = rok - era * 400;
    const long long dzienRoku = (153 * (miesiac + (miesiac > 2 ? -3 : 9)) + 2) / 5 + dzien - 1;
    const long long dzienEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + dzienRoku;
    return era * 146097 + dzienEry - 719468;
}
}  // namespace

// A newer instance replaces the installed one; destroying an older one afterwards leaves the newer
// one active.
OperatorSkryptowy::OperatorSkryptowy() { zainstalowany = this; }

OperatorSkryptowy::~OperatorSkryptowy() {
    if (zainstalowany == this) zainstalowany = nullptr;
}

OperatorSkryptowy* OperatorSkryptowy::aktywny() { return zainstalowany; }

void OperatorSkryptowy::odpowiedz(int przycisk) { odpowiedzi.push_back(przycisk); }

void OperatorSkryptowy::wybierzPlik(const std::string& sciezka) { pliki.emplace_back(sciezka); }

void OperatorSkryptowy::anulujWyborPliku() { pliki.emplace_back(std::nullopt); }

void OperatorSkryptowy::ustawCzas(int rok, int miesiac, int dzien, int godzina, int minuta, int sekunda) {
    czasUstalony = true;
    czas = std::tm{};
    czas.tm_year = rok - 1900;
    czas.tm_mon = miesiac - 1;
    czas.tm_mday = dzien;
    czas.tm_hour = godzina;
    czas.tm_min = minuta;
    czas.tm_sec = sekunda;
    const long long dni = dniOdEpoki(rok, miesiac, dzien);
    // The +11 keeps the result non-negative for dates before 1970: dni = -1 gives 3, a Wednesday.
    czas.tm_wday = static_cast<int>(((dni % 7) + 11) % 7);  // 1970-01-01 był czwartkiem
    czas.tm_yday = static_cast<int>(dni - dniOdEpoki(rok, 1, 1));
    czas.tm_isdst = -1;
    // The fields are treated as UTC, so the machine's time zone plays no part in the result.
    czasUniksowy = static_cast<std::time_t>(dni * 86400 + godzina * 3600 + minuta * 60 + sekunda);
}

int OperatorSkryptowy::obsluzKomunikat(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul,
                                       unsigned flagi) {
    // The answer is taken from the queue before the callback runs, so odpowiedz() called inside
    // wTrakcieKomunikatu applies to the next message.
    int przycisk = pierwszyPrzycisk(flagi);
    if (!odpowiedzi.empty()) {
        przycisk = odpowiedzi.front();
        odpowiedzi.pop_front();
    }
    komunikaty.push_back({wlasciciel, tekst, tytul, flagi, przycisk});
    if (wTrakcieKomunikatu) wTrakcieKomunikatu();
    return przycisk;
}

std::optional<std::string> OperatorSkryptowy::obsluzWyborPliku(Uchwyt wlasciciel, const std::string& filtr,
                                                               const std::string& rozszerzenie) {
    wyboryPlikow.push_back({wlasciciel, filtr, rozszerzenie});
    // The callback runs before the queue is read, so a choice queued inside it applies to this
    // dialog; an empty queue counts as a cancel.
    if (wTrakcieWyboruPliku) wTrakcieWyboruPliku();
    if (pliki.empty()) return std::nullopt;
    auto wynik = pliki.front();
    pliki.pop_front();
    return wynik;
}

int pierwszyPrzycisk(unsigned flagi) {
    // Only the button-set bits count, so icon and default-button flags are ignored: KOM_TAK_NIE |
    // KOM_IKONA_PYTANIE gives ODP_TAK.
    switch (flagi & 0xFu) {
        case KOM_TAK_NIE:
        case KOM_TAK_NIE_ANULUJ: return ODP_TAK;
        case 2: return 3;   // MB_ABORTRETRYIGNORE -> IDABORT
        case 5: return 4;   // MB_RETRYCANCEL -> IDRETRY
        case 6: return 2;   // MB_CANCELTRYCONTINUE -> IDCANCEL
        default: return ODP_OK;
    }
}

// Examples: "plik" gives ".", "/plik" gives "/", "C:\plik" gives "C:\", and "a/b/c" gives "a/b".
std::string folderSciezki(const std::string& sciezka) {
    const auto poz = sciezka.find_last_of("\\/");
    if (poz == std::string::npos) return ".";
    if (poz == 0) return sciezka.substr(0, 1);
    if (poz == 2 && sciezka[1] == ':') return sciezka.substr(0, 3);  // "C:\"
    return sciezka.substr(0, poz);
}

}  // namespace platforma
