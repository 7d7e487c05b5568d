#include "readers/wspolne/linia_bez_konca.h"

#include "model/podsumowanie.h"
#include "model/tekst.h"
#include "readers/wspolne/komunikaty_czytnikow.h"

namespace {

constexpr std::size_t NAJDLUZSZA_CZESC = 60;

// Kwota, której nie kończy żadna cała linia: sam znak, separator dziesiętny na końcu ("12," z "12,50") albo nawias
// ujemnej kwoty bez zamknięcia ("(108,0" z "(108,00)").
bool kwotaUrwana(std::string_view wartosc) {
    const std::string_view kwota = przycietyWidok(wartosc);
    if (kwota.empty()) return false;
    return kwota.find_first_not_of("+-") == std::string_view::npos || kwota.back() == ',' || kwota.back() == '.' ||
           (kwota.front() == '(' && kwota.find(')') == std::string_view::npos);
}

// Flaga, która jest tylko początkiem "tak" albo "nie" (bez względu na wielkość liter): cała linia ma całe słowo.
bool flagaUrwana(std::string_view wartosc) {
    for (const std::string_view slowo : {std::string_view("tak"), std::string_view("nie")})
        if (wartosc.size() < slowo.size() && rowneBezWielkosciLiter(wartosc, slowo.substr(0, wartosc.size())))
            return true;
    return false;
}

// Część wiersza: najwyżej NAJDLUZSZA_CZESC znaków, znaki sterujące (CR, tabulacja z wrogiego pliku) jako odstęp.
std::string czesc(std::string_view tekst) {
    std::string wynik(tekst.substr(0, NAJDLUZSZA_CZESC));
    for (char& z : wynik)
        if (static_cast<unsigned char>(z) < 0x20) z = ' ';
    return wynik;
}

}  // namespace

std::size_t dlugoscBezZnakuKonca(std::string_view tekst) {
    std::size_t n = tekst.size();
    while (n > 0 && (tekst[n - 1] == '\0' || tekst[n - 1] == '\x1A')) --n;
    return n;
}

bool konczySieBezKoncaLinii(std::string_view tekst) {
    const std::size_t tresc = tekst.find_last_not_of(" \t");
    return tresc != std::string_view::npos && tekst[tresc] != '\n' && tekst[tresc] != '\r';
}

bool liniaUrwana(const LiniaBezKonca& linia) {
    if (linia.otwartyCudzyslow || linia.zaMaloPol || linia.bezRownej) return true;
    switch (linia.rodzaj) {
        case LiniaBezKonca::Rodzaj::kwota: return kwotaUrwana(linia.wartosc);
        case LiniaBezKonca::Rodzaj::flaga: return flagaUrwana(linia.wartosc);
        case LiniaBezKonca::Rodzaj::tekst: return false;
    }
    return false;
}

std::string wierszLiniiBezKonca(const LiniaBezKonca& linia) {
    std::string wiersz = komunikaty_czytnikow::KONIEC_BEZ_ZNAKU_KONCA_WIERSZA;
    if (!linia.dokument.empty()) wiersz += czesc(linia.dokument) + ", ";
    if (!linia.pole.empty()) wiersz += czesc(linia.pole) + " = ";
    wiersz += '"' + czesc(linia.wartosc) + '"';
    return wiersz;
}

void zanotujLinieBezKonca(LicznikiWczytania& liczniki, const LiniaBezKonca& linia) {
    liczniki.zanotujKoniecBezZnakuKoncaWiersza(wierszLiniiBezKonca(linia));
}
