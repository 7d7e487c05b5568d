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

bool czyPusty(std::string_view tekst) {
    return tekst.find_first_not_of(std::string_view(" \t\r\0", 4)) == std::string_view::npos;
}

// Separatory rekordu, który zaczynałby się od pozycji: linia jak w podziale na wiersze (pole w cudzysłowie
// przez podział wiersza z rekordu niepełnego), separatory poza polami w cudzysłowach.
std::size_t separatoryRekorduOd(std::string_view tekst, std::size_t pozycja, char separator, std::size_t liczbaPol) {
    std::string_view linia;
    if (!nastepnaLiniaCsv(tekst, separator, liczbaPol, pozycja, linia)) return 0;
    return policzSeparatory(linia, separator);
}

}  // namespace

PrzelamanieRekordow przelamanieZNaglowka(std::string_view tekst) {
    const std::string_view naglowek = tekst.substr(0, tekst.find_first_of("\r\n"));
    const std::size_t sredniki = policzSeparatory(naglowek, ';');
    const std::size_t przecinki = policzSeparatory(naglowek, ',');
    PrzelamanieRekordow przelamanie = przecinki >= sredniki ? PrzelamanieRekordow{',', przecinki + 1}
                                                            : PrzelamanieRekordow{';', sredniki + 1};
    // Puste komórki na końcu nagłówka (separator na jego końcu) nie nazywają kolumn: rekord może ich nie mieć.
    std::size_t koniec = naglowek.size();
    while (przelamanie.liczbaPol > 1) {
        const std::size_t przed = naglowek.rfind(przelamanie.znak, koniec - 1);
        if (przed == std::string_view::npos || !czyPusty(naglowek.substr(przed + 1, koniec - przed - 1))) break;
        --przelamanie.liczbaPol;
        koniec = przed;
    }
    return przelamanie;
}

void przelamRekordy(std::string& tekst) {
    const PrzelamanieRekordow przelamanie = przelamanieZNaglowka(tekst);
    // Zapis nigdy nie wyprzedza odczytu: tekst przepisywany w miejscu.
    std::size_t pisz = 0;
    std::size_t wRekordzie = 0;       // separatory rekordu policzone dotąd (także z jego wcześniejszych linii)
    std::size_t poczatekRekordu = 0;  // pozycja zapisu, od której stoi bieżący rekord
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
        // CR przed LF znika; samo CR kończy linię jak LF.
        if (znak == '\r' && czytaj + 1 < tekst.size() && tekst[czytaj + 1] == '\n') continue;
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
        if (znak == przelamanie.znak) {
            // Separatorów ponad nagłówek rekord nie traci: wiersz o innej liczbie pól odrzuca potem czytnik.
            ++wRekordzie;
            tekst[pisz++] = znak;
            poczatekPola = true;
            continue;
        }
        // LF (albo samo CR) kończy rekord pełny (albo dłuższy) i linię pustą poza rekordem. Rekord krótszy kończy
        // się przed linią, z którą miałby więcej pól niż nagłówek (zwykle przed pełnym rekordem); inaczej koniec
        // linii w środku rekordu znika.
        if (wRekordzie + 1 >= liczbaPol ||
            (wRekordzie == 0 && czyPusty(std::string_view(tekst).substr(poczatekRekordu, pisz - poczatekRekordu))) ||
            wRekordzie + separatoryRekorduOd(tekst, czytaj + 1, przelamanie.znak, liczbaPol) >= liczbaPol) {
            tekst[pisz++] = '\n';
            wRekordzie = 0;
            poczatekRekordu = pisz;
            poczatekPola = true;
        }
    }
    tekst.resize(pisz);
}
