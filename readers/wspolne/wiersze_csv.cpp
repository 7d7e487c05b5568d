#include "readers/wspolne/wiersze_csv.h"

#include <algorithm>

#include "model/tekst.h"

bool czySeparatorPrzecinek(std::string_view tekst) {
    std::size_t przecinki = 0;
    std::size_t sredniki = 0;
    for (char znak : tekst) {
        if (znak == ',') ++przecinki;
        else if (znak == ';') ++sredniki;
    }
    return przecinki > sredniki;
}

bool nastepnaLinia(std::string_view tekst, std::size_t& pozycja, std::string_view& linia) {
    if (pozycja >= tekst.size()) return false;
    const std::size_t koniec = tekst.find('\n', pozycja);
    if (koniec == std::string_view::npos) {
        linia = tekst.substr(pozycja);
        pozycja = tekst.size();
    } else {
        linia = tekst.substr(pozycja, koniec - pozycja);
        pozycja = koniec + 1;
    }
    return true;
}

bool nastepnaLiniaCsv(std::string_view tekst, std::size_t ostatniCudzyslow, std::size_t& pozycja,
                      std::string_view& linia) {
    if (pozycja >= tekst.size()) return false;
    const std::size_t poczatek = pozycja;
    bool wCudzyslowie = false;
    for (std::size_t i = pozycja;;) {
        const std::size_t p = wCudzyslowie ? tekst.find('"', i) : tekst.find_first_of("\n\"", i);
        if (p == std::string_view::npos) {
            linia = tekst.substr(poczatek);
            pozycja = tekst.size();
            return true;
        }
        if (tekst[p] == '\n') {
            linia = tekst.substr(poczatek, p - poczatek);
            pozycja = p + 1;
            return true;
        }
        wCudzyslowie = poCudzyslowie(wCudzyslowie, p, ostatniCudzyslow);
        i = p + 1;
    }
}

void rozwinLinieWCudzyslowie(std::string& linia) {
    const std::size_t n = linia.size();
    if (n < 4 || linia[0] != '"' || linia[n - 1] != '"' || linia[n - 2] != '"' || linia[n - 3] != '"') return;
    linia[0] = ' ';
    linia[n - 1] = ' ';
    usunSpacjeZKoncow(linia);
    zamienWszystkie(linia, "\"\"", "\"");
}

void przygotujLinieCsv(std::string& linia, char zamiennikSrednika) {
    const std::size_t ostatniCudzyslow = linia.rfind('"');
    if (ostatniCudzyslow != std::string::npos) {
        bool wCudzyslowie = false;
        for (std::size_t i = 0; i < linia.size(); ++i) {
            char& znak = linia[i];
            if (znak == '"') {
                if (!wCudzyslowie && i == ostatniCudzyslow) break;  // cudzysłów bez pary
                wCudzyslowie = !wCudzyslowie;
                continue;
            }
            if (!wCudzyslowie) continue;
            if (znak == ',') znak = '.';
            else if (znak == ';') znak = zamiennikSrednika;
            else if (znak == '\r' || znak == '\n') znak = ' ';
        }
        linia.erase(std::remove(linia.begin(), linia.end(), '"'), linia.end());
    }
    usunKonczaceZnakiZerowe(linia);
}
