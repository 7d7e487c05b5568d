// Kartoteka kontrahentów z enova365 (CSV z kolumnami "Kod" i "NIP"): cyfry NIP -> kod kontrahenta,
// kod trafia jako symbol do wczytanych dokumentów.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/kontrahent.h"
#include "data/wczytany_rejestr.h"
#include "model/dokument.h"
#include "model/lista_dokumentow.h"
#include "model/liczby_daty.h"
#include "model/strony_kodowe.h"
#include "model/tekst.h"
#include "platform/kursor_czekania.h"
#include "settings/c4_exp_ust_enova.h"
#include "settings/kartoteka_kontrahentow.h"
#include "settings/komunikaty_ustawien.h"

namespace {

using namespace std::string_literals;

constexpr std::size_t NAJKROTSZY_WIERSZ = 6;  // wiersze do 5 bajtów są pomijane

// Części w cudzysłowach: przecinki, średniki i końce wierszy stają się odstępami; potem znika każdy
// cudzysłów i zera na końcu wiersza.
void oczyscWiersz(std::string& wiersz) {
    std::size_t otwarcie = wiersz.find('"');
    while (otwarcie != std::string::npos) {
        const std::size_t zamkniecie = wiersz.find('"', otwarcie + 1);
        if (zamkniecie == std::string::npos) break;
        for (std::size_t i = otwarcie + 1; i < zamkniecie; ++i) {
            char& znak = wiersz[i];
            if (znak == ',' || znak == ';' || znak == '\n' || znak == '\r') znak = ' ';
        }
        otwarcie = wiersz.find('"', zamkniecie + 1);
    }
    std::erase(wiersz, '"');
    usunKonczaceZnakiZerowe(wiersz);
}

std::vector<std::string> wierszeKartoteki(const std::string& tekst) {
    std::vector<std::string> wiersze;
    std::size_t poczatek = 0;
    while (poczatek <= tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos) koniec = tekst.size();
        if (koniec - poczatek >= NAJKROTSZY_WIERSZ) {
            wiersze.emplace_back(tekst, poczatek, koniec - poczatek);
            oczyscWiersz(wiersze.back());
        }
        poczatek = koniec + 1;
    }
    return wiersze;
}

}  // namespace

int c4_Exp_Ust_ENOVA::wczytajKartotekeKontrahentow() {
    std::string tekst;
    const int wynik = wczytajPlikKartoteki("csv (*.csv)\0*.csv\0"s, tekst);
    if (wynik != WCZYTANO_KARTOTEKE) return wynik;
    KursorCzekania kursor;
    // Znacznik UTF-8 przykleiłby się do pierwszej komórki nagłówka; dowodzi też, że kody są w UTF-8
    // (bez przekodowania kod z polską literą nie trafiłby w symbol kontrahenta).
    if (tekst.starts_with("\xEF\xBB\xBF")) tekst = konwertujUtf8NaCp1250(tekst.substr(3));

    const auto srednikow = std::count(tekst.begin(), tekst.end(), ';');
    const auto przecinkow = std::count(tekst.begin(), tekst.end(), ',');
    const char separator = przecinkow > srednikow ? ',' : ';';
    const std::vector<std::string> wiersze = wierszeKartoteki(tekst);
    std::string().swap(tekst);

    // Nagłówek: puste pola się nie liczą; późniejsze pole o tej samej nazwie wygrywa; odstępy wokół nazwy
    // (np. "Kod ") nie przeszkadzają.
    ListaTekstow naglowek = wiersze.empty() ? ListaTekstow() : podzielTekst(wiersze.front(), separator);
    const unsigned brak = static_cast<unsigned>(naglowek.size());
    unsigned kolumnaKodu = brak;
    unsigned kolumnaNip = brak;
    for (unsigned i = 0; i < naglowek.size(); ++i) {
        usunSpacjeZKoncow(naglowek[i]);
        if (naglowek[i] == "Kod") kolumnaKodu = i;
        if (naglowek[i] == "NIP") kolumnaNip = i;
    }
    // Plik bez tych kolumn to nie kartoteka kontrahentów: bez niej nic się nie zmienia.
    if (kolumnaKodu == brak || kolumnaNip == brak)
        return odrzucKartoteke(komunikaty_ustawien::KARTOTEKA_ENOVA_BEZ_KOLUMN);

    auto pole = [separator](const std::string& wiersz, unsigned n) {
        return separator == ',' ? pobierzPolePrzecinek(wiersz, n) : pobierzPoleSrednik(wiersz, n);
    };
    for (std::size_t w = 1; w < wiersze.size(); ++w) {
        const std::string nip = zostawTylkoCyfry(pole(wiersze[w], kolumnaNip));
        // Kod trafia przez symbol dokumentu do bazy kontrahentów, której pola rozdziela ';'.
        std::string kod = bezpiecznePoleKontrahenta(pole(wiersze[w], kolumnaKodu));
        if (!nip.empty() && !kod.empty()) kodyKontrahentow[nip] = std::move(kod);
    }

    if (wczytaneDokumenty) {
        ListaDokumentow& lista = *wczytaneDokumenty;
        Dokument dokument;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            const std::string nip = zostawTylkoCyfry(lista[i].NIP());
            if (nip.empty()) continue;
            const auto wpis = kodyKontrahentow.find(nip);
            if (wpis == kodyKontrahentow.end() || lista[i].symbolKontrahenta() == wpis->second) continue;
            lista[i].rozpakuj(dokument);
            dokument.symbolKontrahenta = wpis->second;
            lista.zamien(i, dokument);
        }
    }
    return WCZYTANO_KARTOTEKE;
}
