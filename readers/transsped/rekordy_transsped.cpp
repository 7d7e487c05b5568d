#include "readers/transsped/rekordy_transsped.h"

#include "readers/wspolne/wiersze_csv.h"

PrzelamanieRekordow przelamanieZNaglowka(std::string_view tekst) {
    const std::string_view naglowek = tekst.substr(0, tekst.find('\n'));
    const std::size_t ostatniCudzyslow = naglowek.rfind('"');
    std::size_t sredniki = 0;
    std::size_t przecinki = 0;
    bool wCudzyslowie = false;
    for (std::size_t i = 0; i < naglowek.size(); ++i) {
        const char znak = naglowek[i];
        if (znak == '"') {
            wCudzyslowie = poCudzyslowie(wCudzyslowie, i, ostatniCudzyslow);
        } else if (!wCudzyslowie) {
            if (znak == ';') ++sredniki;
            else if (znak == ',') ++przecinki;
        }
    }
    if (przecinki >= sredniki) return {',', przecinki + 1};
    return {';', sredniki + 1};
}

void przelamRekordy(std::string& tekst) {
    const PrzelamanieRekordow przelamanie = przelamanieZNaglowka(tekst);
    const std::size_t ostatniCudzyslow = tekst.rfind('"');
    // Zapis nigdy nie wyprzedza odczytu: tekst przepisywany w miejscu.
    std::size_t pisz = 0;
    std::size_t licznik = 0;
    bool wCudzyslowie = false;
    for (std::size_t czytaj = 0; czytaj < tekst.size(); ++czytaj) {
        const char znak = tekst[czytaj];
        if (znak == '\r') continue;
        if (znak == '"') {
            wCudzyslowie = poCudzyslowie(wCudzyslowie, czytaj, ostatniCudzyslow);
            tekst[pisz++] = znak;
            continue;
        }
        if (wCudzyslowie || (znak != przelamanie.znak && znak != '\n')) {
            if (znak != '\n') tekst[pisz++] = znak;
            continue;
        }
        ++licznik;
        if (licznik % przelamanie.liczbaPol == 0) {
            tekst[pisz++] = '\n';
        } else if (znak == przelamanie.znak) {
            tekst[pisz++] = znak;
        } else {
            --licznik;  // LF w środku rekordu znika i się nie liczy
        }
    }
    tekst.resize(pisz);
}
