#include "readers/ksapteka/tabela_dbf.h"

#include <algorithm>
#include <cstdint>

#include "platform/pliki.h"
#include "platform/okna_komunikatow.h"
#include "platform/platforma.h"
#include "readers/wspolne/komunikaty_czytnikow.h"

using namespace komunikaty_czytnikow;

namespace {

constexpr std::size_t DLUGOSC_NAGLOWKA = 32;
constexpr std::size_t DLUGOSC_OPISU_POLA = 32;
constexpr int NAJMNIEJ_POL = 60;
constexpr int NAJWIECEJ_POL = 300;
constexpr std::uint32_t NAJWIECEJ_REKORDOW = 10000000;

// Pola, bez których tabela nie jest rejestrem KS-Apteki, z numerem błędu.
struct WymaganePole {
    const char* nazwa;
    const char* komunikat;
};
constexpr WymaganePole wymaganePola[] = {
    {"TYPK", DBF_BRAK_POLA_TYPK},
    {"P01", DBF_BRAK_POLA_P01},
    {"P61", DBF_BRAK_POLA_P61},
};

// Bajt pliku; poza końcem zero (krótszy plik czyta się jak dopełniony zerami).
unsigned bajt(const std::string& dane, std::size_t poz) {
    return poz < dane.size() ? static_cast<unsigned char>(dane[poz]) : 0u;
}

std::uint32_t liczba16(const std::string& dane, std::size_t poz) { return bajt(dane, poz) | bajt(dane, poz + 1) << 8; }

std::uint32_t liczba32(const std::string& dane, std::size_t poz) {
    return liczba16(dane, poz) | liczba16(dane, poz + 2) << 16;
}

}  // namespace

TabelaDbf::TabelaDbf(const std::string& sciezka) {
    if (!pliki::wczytaj(sciezka, zawartosc)) {
        std::string().swap(zawartosc);
        odrzuc(DBF_NIE_ODNALEZIONO, TYTUL_UWAGA);
        return;
    }
    if (!sprawdzStrukture()) {
        std::string().swap(zawartosc);
        std::vector<PoleDbf>().swap(polaTabeli);
        rekordy = 0;
        return;
    }
}

bool TabelaDbf::sprawdzStrukture() {
    const std::size_t rozmiarPliku = zawartosc.size();
    const std::uint32_t liczbaRek = liczba32(zawartosc, 4);
    const std::size_t dlugoscNaglowka = liczba16(zawartosc, 8);
    dlugoscRekordu = liczba16(zawartosc, 10);

    // Liczba pól: część całkowita (długość nagłówka - 31) / 32.
    const int liczbaPol = (static_cast<int>(dlugoscNaglowka) - 31) / 32;
    const std::size_t koniecOpisow = DLUGOSC_NAGLOWKA + DLUGOSC_OPISU_POLA * static_cast<std::size_t>(liczbaPol);
    // Opisy pól muszą mieścić się w pliku i leżeć przed danymi.
    if (liczbaPol < NAJMNIEJ_POL || liczbaPol > NAJWIECEJ_POL || koniecOpisow > rozmiarPliku ||
        dlugoscNaglowka > rozmiarPliku) {
        odrzuc(DBF_BLAD_POLA_NAGLOWKA, TYTUL_UWAGA_BEZ_WYKRZYKNIKA);
        return false;
    }
    // Rekordy zaczynają się za znacznikiem końca opisów (0D), a gdy nagłówek deklaruje więcej, za nagłówkiem.
    const std::size_t poczatekRekordow = std::max(dlugoscNaglowka, koniecOpisow + 1);
    // Tabela bez rekordów (miesiąc bez dokumentów) wczytuje się jako pusty rejestr.
    if (liczbaRek > NAJWIECEJ_REKORDOW || (liczbaRek > 0 && dlugoscRekordu == 0)) {
        odrzuc(DBF_BLAD_LICZBY_REKORDOW, TYTUL_UWAGA_BEZ_WYKRZYKNIKA);
        return false;
    }

    polaTabeli.reserve(static_cast<std::size_t>(liczbaPol));
    std::size_t przesuniecie = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(liczbaPol); ++i) {
        const std::size_t opis = DLUGOSC_NAGLOWKA + DLUGOSC_OPISU_POLA * i;
        PoleDbf pole;
        for (std::size_t k = 0; k < 11 && zawartosc[opis + k] != '\0'; ++k) pole.nazwa += zawartosc[opis + k];
        pole.typ = static_cast<unsigned char>(zawartosc[opis + 11]);
        pole.dlugosc = static_cast<unsigned char>(zawartosc[opis + 16]);
        pole.miejscaDziesietne = static_cast<unsigned char>(zawartosc[opis + 17]);
        pole.przesuniecie = przesuniecie;
        przesuniecie += pole.dlugosc;
        polaTabeli.push_back(std::move(pole));
    }

    for (const WymaganePole& wymagane : wymaganePola) {
        bool jest = false;
        for (const PoleDbf& pole : polaTabeli) jest = jest || pole.nazwa == wymagane.nazwa;
        if (!jest) {
            odrzuc(wymagane.komunikat, TYTUL_UWAGA_BEZ_WYKRZYKNIKA);
            return false;
        }
    }
    // Pola muszą mieścić się w rekordzie za znacznikiem usunięcia.
    if (przesuniecie + 1 > dlugoscRekordu) {
        odrzuc(DBF_BLAD_POLA_NAGLOWKA, TYTUL_UWAGA_BEZ_WYKRZYKNIKA);
        return false;
    }

    // Plik krótszy, niż mówi nagłówek: tylko całe rekordy, które plik niesie (rekord zza końca pliku
    // byłby zmyślonym dokumentem z zer).
    const std::size_t mieszczaceSie =
        poczatekRekordow < rozmiarPliku ? (rozmiarPliku - poczatekRekordow) / dlugoscRekordu : 0;
    // Plik z całym rekordem więcej, niż mówi nagłówek (za rekordami nie znacznik końca 0x1A, tylko znacznik
    // usunięcia ' ' albo '*' i co najmniej długość rekordu): liczba rekordów niezgodna z długością pliku, a rekord
    // pominięty byłby zgubionym bez słowa dokumentem. Krótsza reszta, znacznik końca i to, co za nim, nic nie zmienia.
    if (liczbaRek <= mieszczaceSie) {
        const std::size_t koniecRekordow = poczatekRekordow + std::size_t{liczbaRek} * dlugoscRekordu;
        const char zaRekordami = koniecRekordow < rozmiarPliku ? zawartosc[koniecRekordow] : '\x1A';
        if ((zaRekordami == ' ' || zaRekordami == '*') && rozmiarPliku - koniecRekordow >= dlugoscRekordu) {
            odrzuc(DBF_BLAD_LICZBY_REKORDOW, TYTUL_UWAGA_BEZ_WYKRZYKNIKA);
            return false;
        }
    }
    poczatekDanych = poczatekRekordow;
    zadeklarowaneRekordy = liczbaRek;
    rekordy = std::min<std::size_t>(liczbaRek, mieszczaceSie);
    return true;
}

bool TabelaDbf::czyRekordUsuniety(std::size_t indeks) const {
    if (indeks >= rekordy) return true;
    return zawartosc[poczatekDanych + indeks * dlugoscRekordu] == '*';
}

std::string_view TabelaDbf::rekord(std::size_t indeks) const {
    if (indeks >= rekordy) return {};
    return std::string_view(zawartosc).substr(poczatekDanych + indeks * dlugoscRekordu + 1, dlugoscRekordu - 1);
}

void TabelaDbf::odrzuc(const std::string& tekst, const std::string& tytul) {
    // Tylko ten plik jest odrzucony: program działa dalej.
    platforma::pokazBlad(nullptr, tekst, tytul);
    odrzucona = true;
}
