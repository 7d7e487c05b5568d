#include "model/dokument.h"

#include "platform/szukanie_bajtow.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>


namespace {

// Numery pól jednej roli, w kolejności listy pól.
template <class Opis, std::size_t N, class Rola>
constexpr std::size_t liczbaPol(const Opis (&pola)[N], Rola rola) {
    std::size_t n = 0;
    for (const Opis& p : pola) n += p.rola == rola;
    return n;
}
template <std::size_t M, class Opis, std::size_t N, class Rola>
constexpr std::array<std::size_t, M> numeryPol(const Opis (&pola)[N], Rola rola) {
    std::array<std::size_t, M> numery{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (pola[i].rola == rola) numery[n++] = i;
    return numery;
}

constexpr auto POLA_DAT = numeryPol<liczbaPol(polaTekstoweDokumentu, RolaTekstu::data)>(polaTekstoweDokumentu,
                                                                                          RolaTekstu::data);
constexpr auto PRZELICZNIKI = numeryPol<liczbaPol(polaLiczboweDokumentu, RolaKwoty::przelicznik)>(
    polaLiczboweDokumentu, RolaKwoty::przelicznik);
constexpr std::size_t LICZBA_DAT = POLA_DAT.size();

constexpr bool jestData(std::size_t i) { return polaTekstoweDokumentu[i].rola == RolaTekstu::data; }
constexpr bool jestPrzelicznik(std::size_t i) { return polaLiczboweDokumentu[i].rola == RolaKwoty::przelicznik; }
constexpr bool jestSumaZakupu(std::size_t i) { return polaLiczboweDokumentu[i].rola == RolaKwoty::sumaZakupu; }

}  // namespace

void Dokument::scalDokument(const Dokument& inny) {
    for (const auto& opis : polaTekstoweDokumentu) this->*opis.pole = inny.*opis.pole;
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        double Dokument::*pole = polaLiczboweDokumentu[i].pole;
        if (jestSumaZakupu(i))
            this->*pole += inny.*pole;
        else
            this->*pole = inny.*pole;
    }
}

void Dokument::dodajDoZestawienia(const Dokument& inny) { polaczZestawienie(inny, 1.0); }

void Dokument::odejmijOdZestawienia(const Dokument& inny) { polaczZestawienie(inny, -1.0); }

void Dokument::polaczZestawienie(const Dokument& inny, double znak) {
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i) {
        std::string Dokument::*pole = polaTekstoweDokumentu[i].pole;
        if (!jestData(i)) {
            this->*pole = inny.*pole;
        } else if (this->*pole < inny.*pole) {
            this->*pole = inny.*pole;  // data zostaje późniejsza (większy tekst)
        }
    }
    for (std::size_t i = 0; i < LICZBA_POL_LICZBOWYCH; ++i) {
        double Dokument::*pole = polaLiczboweDokumentu[i].pole;
        if (jestPrzelicznik(i)) {
            this->*pole = inny.*pole;
        } else if (znak > 0) {
            this->*pole += inny.*pole;
        } else {
            this->*pole -= inny.*pole;
        }
    }
}

namespace {

// a < b jak dla std::string (bajty bez znaku, potem długość).
inline bool wczesniejszyTekst(const std::string& a, const std::string& b) { return szukanie::porownajBajty(a, b) < 0; }

// Wszystkie kwoty po kolei, przez stałe wskaźniki: sąsiednie pola kompilator dodaje parami (jeden rozkaz na dwie
// kwoty, każda dodana jak osobno). Kurs i dwie stawki obce też się sumują, ale potem bierze się je z ostatniego.
template <std::size_t... I>
void przepiszWszystkie(double* sumy, const Dokument& d, std::index_sequence<I...>) {
    ((sumy[I] = d.*(polaLiczboweDokumentu[I].pole)), ...);
}
template <std::size_t... I>
void dodajWszystkie(double* sumy, const Dokument& d, std::index_sequence<I...>) {
    ((sumy[I] += d.*(polaLiczboweDokumentu[I].pole)), ...);
}
template <std::size_t... I>
void odejmijWszystkie(double* sumy, const Dokument& d, std::index_sequence<I...>) {
    ((sumy[I] -= d.*(polaLiczboweDokumentu[I].pole)), ...);
}
template <std::size_t... I>
void zapiszWszystkie(const double* sumy, Dokument& d, std::index_sequence<I...>) {
    ((d.*(polaLiczboweDokumentu[I].pole) = sumy[I]), ...);
}

}  // namespace

void Dokument::dodajDoZestawienia(std::span<const Dokument* const> inne) { polaczZestawienie(inne, true); }

void Dokument::odejmijOdZestawienia(std::span<const Dokument* const> inne) { polaczZestawienie(inne, false); }

void Dokument::polaczZestawienie(std::span<const Dokument* const> inne, bool dodaj) {
    if (inne.empty()) return;
    const Dokument& ostatni = *inne.back();
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i)
        if (!jestData(i)) this->*polaTekstoweDokumentu[i].pole = ostatni.*polaTekstoweDokumentu[i].pole;
    // Daty i kwoty w jednym przebiegu po składnikach: każdy dokument czytany z pamięci raz. Kwoty sumowane po
    // dokumentach w ich kolejności, każda jak przy pojedynczych wywołaniach, w tablicy lokalnej.
    const std::string* najpozniejsze[LICZBA_DAT];
    for (std::size_t j = 0; j < LICZBA_DAT; ++j)
        najpozniejsze[j] = &(this->*polaTekstoweDokumentu[POLA_DAT[j]].pole);
    double sumy[LICZBA_POL_LICZBOWYCH];
    przepiszWszystkie(sumy, *this, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
    for (std::size_t k = 0; k < inne.size(); ++k) {
        const Dokument& d = *inne[k];
        for (std::size_t j = 0; j < LICZBA_DAT; ++j) {
            const std::string& data = d.*polaTekstoweDokumentu[POLA_DAT[j]].pole;
            if (wczesniejszyTekst(*najpozniejsze[j], data)) najpozniejsze[j] = &data;
        }
        if (dodaj)
            dodajWszystkie(sumy, d, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
        else
            odejmijWszystkie(sumy, d, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
    }
    // Suma bez NaN nie zależy od kolejności argumentów dodawania, ale przy dwóch NaN procesor zostawia pierwszy,
    // a kompilator może je zamienić (np. dodając parami). Paczka, w której powstał NaN, idzie więc od nowa
    // pojedynczymi wywołaniami, jak przy osobnym łączeniu każdego dokumentu (teksty i tak są z ostatniego).
    bool jestNaN = false;
    for (const double suma : sumy) jestNaN |= suma != suma;
    if (jestNaN) {
        for (const Dokument* inny : inne) polaczZestawienie(*inny, dodaj ? 1.0 : -1.0);
        return;
    }
    for (std::size_t j = 0; j < LICZBA_DAT; ++j) {
        std::string& data = this->*polaTekstoweDokumentu[POLA_DAT[j]].pole;
        if (najpozniejsze[j] != &data) data = *najpozniejsze[j];  // data zostaje późniejsza (większy tekst)
    }
    zapiszWszystkie(sumy, *this, std::make_index_sequence<LICZBA_POL_LICZBOWYCH>());
    for (const std::size_t i : PRZELICZNIKI)
        this->*(polaLiczboweDokumentu[i].pole) = ostatni.*(polaLiczboweDokumentu[i].pole);
}

Dokument utworzDokument() { return Dokument{}; }

Dokument kopiujDokument(const Dokument& zrodlo) { return zrodlo; }


