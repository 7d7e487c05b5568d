#include "readers/transsped/rekordy_transsped.h"

#include <array>
#include <cstring>

#include "platform/szukanie_bajtow.h"
#include "readers/wspolne/wiersze_csv.h"

namespace {

// Znaki separatora w linii poza polami w cudzysłowach, gdy pola rozdziela ten właśnie separator.
std::size_t policzSeparatory(std::string_view linia, char separator) {
    std::size_t liczba = 0;
    for (std::size_t i = 0; i < linia.size(); ++i) {
        if (linia[i] == separator) {
            ++liczba;
        } else if (linia[i] == '"' && czyPoczatekPola(linia, 0, i, separator)) {
            const std::size_t zamkniecie = zamkniecieCudzyslowu(linia, i, separator);
            if (zamkniecie != std::string_view::npos) i = zamkniecie;
        }
    }
    return liczba;
}

}  // namespace

PrzelamanieRekordow przelamanieZNaglowka(std::string_view tekst) {
    const std::string_view naglowek = tekst.substr(0, tekst.find('\n'));
    const std::size_t sredniki = policzSeparatory(naglowek, ';');
    const std::size_t przecinki = policzSeparatory(naglowek, ',');
    if (przecinki >= sredniki) return {',', przecinki + 1};
    return {';', sredniki + 1};
}

void przelamRekordy(std::string& tekst) {
    const PrzelamanieRekordow przelamanie = przelamanieZNaglowka(tekst);
    // Zapis nigdy nie wyprzedza odczytu: tekst przepisywany w miejscu.
    std::size_t pisz = 0;
    std::size_t wRekordzie = 0;  // separatory i końce rekordu policzone dotąd, modulo liczba pól
    const std::size_t liczbaPol = przelamanie.liczbaPol;
    // Bajty przepisywane bez sprawdzania po kolei: wszystko poza CR, LF, cudzysłowem i separatorem.
    std::array<bool, 256> zwykly;
    zwykly.fill(true);
    for (const char z : {'\r', '\n', '"', przelamanie.znak}) zwykly[static_cast<unsigned char>(z)] = false;
    // Separator to ',' albo ';' (przelamanieZNaglowka).
    const auto przepiszZwykle = [srednik = przelamanie.znak == ';'](char* cel, const char* zrodlo, std::size_t n) {
        return srednik ? kopiowanie::przepiszDo<'\r', '\n', '"', ';'>(cel, zrodlo, n)
                       : kopiowanie::przepiszDo<'\r', '\n', '"', ','>(cel, zrodlo, n);
    };
    bool poczatekPola = true;  // LF znikający w środku rekordu pola nie zaczyna
    for (std::size_t czytaj = 0; czytaj < tekst.size(); ++czytaj) {
        if (zwykly[static_cast<unsigned char>(tekst[czytaj])]) {
            // Odcinek do pierwszego niezwykłego przesuwany naraz.
            const std::size_t zwykle = przepiszZwykle(tekst.data() + pisz, tekst.data() + czytaj, tekst.size() - czytaj);
            pisz += zwykle;
            czytaj += zwykle;
            poczatekPola = false;
            if (czytaj == tekst.size()) break;
        }
        const char znak = tekst[czytaj];
        if (znak == '\r') continue;
        if (znak == '"') {
            // Pole przez podział wiersza tylko z rekordu niepełnego na końcu linii otwarcia.
            const std::size_t zamkniecie =
                poczatekPola ? zamkniecieCudzyslowu(tekst, czytaj, przelamanie.znak, wRekordzie, liczbaPol)
                             : std::string::npos;
            if (zamkniecie != std::string::npos) {
                // Pole w cudzysłowie przepisane bez CR i LF; jego separatory się nie liczą.
                for (; czytaj < zamkniecie; ++czytaj)
                    if (tekst[czytaj] != '\r' && tekst[czytaj] != '\n') tekst[pisz++] = tekst[czytaj];
                tekst[pisz++] = '"';
            }
            // Każdy inny cudzysłów (bez pary, w środku pola) znika: w sklejonym rekordzie podział linii
            // sparowałby go z innym i połknął separatory między nimi, a potem i tak usuwa każdy cudzysłów.
            poczatekPola = false;
            continue;
        }
        // Tu już tylko separator albo LF.
        if (wRekordzie + 1 == liczbaPol) {
            wRekordzie = 0;
            tekst[pisz++] = '\n';
            poczatekPola = true;
        } else if (znak == przelamanie.znak) {
            ++wRekordzie;
            tekst[pisz++] = znak;
            poczatekPola = true;
        }  // LF w środku rekordu znika i się nie liczy
    }
    tekst.resize(pisz);
}
