#include "readers/wspolne/forma_prawna.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "model/dokument.h"
#include "model/tekst.h"
#include "platform/szukanie_bajtow.h"

namespace {

struct KrokFormyPrawnej {
    std::string_view szukany;  // długości znane z góry: bez liczenia przy każdej nazwie
    std::string_view zamiennik;
};

// Kolejność ma znaczenie: najpierw pełne formy, potem skróty; krok 28 powtarza 26.
constexpr KrokFormyPrawnej krokiFormyPrawnej[KROK_OSTATNI] = {
    {"SPÓŁKA AKCYJNA", "S.A."},       // 1
    {"SPOŁKA AKCYJNA", "S.A."},       // 2
    {"SPÓLKA AKCYJNA", "S.A."},       // 3
    {"SPOLKA AKCYJNA", "S.A."},       // 4
    {"SPÓŁKA", "SP."},                // 5
    {"SPOŁKA", "SP."},                // 6
    {"SPÓLKA", "SP."},                // 7
    {"SPOLKA", "SP."},                // 8
    {"Z OGRANICZONĄ", "Z O."},        // 9
    {"Z OGRANICZONA", "Z O."},        // 10
    {"Z OGRANICZOĄ", "Z O."},         // 11
    {"ODPOWIEDZIALNOŚCIĄ", "O."},     // 12
    {"ODPOWIEDZIALNOSCIĄ", "O."},     // 13
    {"ODPOWIEDZIALNOŚCIA", "O."},     // 14
    {"ODPOWIEDZIALNOSCIA", "O."},     // 15
    {"FARMACJI", "FARM."},            // 16
    {"FARMACEUTYCZNA", "FARM."},      // 17
    {"FARMACEUTYCZNE", "FARM."},      // 18
    {"HURTOWNIA", "HURT."},           // 19
    {"HURTOWNIE", "HURT."},           // 20
    {"  ", " "},                      // 21
    {"\"", ""},                       // 22
    {"SP. Z O.O.", ""},               // 23
    {"SP. Z O. O.", ""},              // 24
    {"SP.Z O.O.", ""},                // 25
    {"SP.Z OO", ""},                  // 26
    {"SP. ZOO", ""},                  // 27
    {"SP.Z OO", ""},                  // 28
    {"SP Z O.O.", ""},                // 29
    {"S.A.", ""},                     // 30
    {"S. A.", ""},                    // 31
    {"  ", " "},                      // 32
};

constexpr int KROK_PIERWSZY_FARM = 16;
constexpr int KROK_OSTATNI_FARM = 18;

void uzupelnijKrotka(std::string& nazwa) {
    if (nazwa.size() < 2) nazwa = std::string(SPRZEDAZ_DETALICZNA);
}

}  // namespace

namespace {

// Bajty wzorców kroków (wielkie litery, odstęp, cudzysłów, kropka) to mniej niż 64 różne bajty: każdy dostaje
// swój bit słowa, inne bajty żadnego. Zbiór bajtów tekstu to wtedy jedno OR na bajt, a "każdy bajt wzorca
// jest w tekście" to jedno AND.
struct BityBajtow {
    std::array<std::uint64_t, 256> bit{};
    int liczba = 0;
};

constexpr BityBajtow bityBajtowWzorcow() {
    BityBajtow wynik;
    for (const KrokFormyPrawnej& k : krokiFormyPrawnej)
        for (const char z : k.szukany) {
            std::uint64_t& b = wynik.bit[static_cast<unsigned char>(z)];
            if (b == 0 && wynik.liczba < 64) b = std::uint64_t{1} << wynik.liczba++;
        }
    return wynik;
}

constexpr BityBajtow bityBajtow = bityBajtowWzorcow();
static_assert(bityBajtow.liczba < 64, "każdy bajt wzorca musi mieć własny bit");

constexpr std::uint64_t bajtyTekstu(std::string_view tekst) {
    std::uint64_t zbior = 0;
    for (const char znak : tekst) zbior |= bityBajtow.bit[static_cast<unsigned char>(znak)];
    return zbior;
}

// Bajty wzorca każdego kroku, policzone raz.
constexpr std::array<std::uint64_t, KROK_OSTATNI> bajtyKrokow = [] {
    std::array<std::uint64_t, KROK_OSTATNI> wynik{};
    for (int k = 0; k < KROK_OSTATNI; ++k) wynik[k] = bajtyTekstu(krokiFormyPrawnej[k].szukany);
    return wynik;
}();

constexpr bool kazdyKrokSkraca = [] {
    for (const KrokFormyPrawnej& k : krokiFormyPrawnej)
        if (k.szukany.empty() || k.zamiennik.size() > k.szukany.size()) return false;
    return true;
}();
static_assert(kazdyKrokSkraca, "zamiana w miejscu wymaga zamiennika nie dłuższego niż wzorzec");

constexpr std::size_t BRAK = std::string_view::npos;

// Zamiana wszystkich wystąpień na dane[0, n) jak zamienWszystkieWMiejscu: zapis nigdy nie wyprzedza odczytu,
// a szukanie idzie po nieruszonej reszcie za dopasowaniem. Nowa długość.
std::size_t zamienWMiejscu(char* dane, std::size_t n, const KrokFormyPrawnej& k) {
    std::size_t p = szukanie::znajdz(dane, n, 0, k.szukany);
    if (p == BRAK) return n;
    std::size_t w = p;
    for (;;) {
        if (!k.zamiennik.empty()) std::memcpy(dane + w, k.zamiennik.data(), k.zamiennik.size());
        w += k.zamiennik.size();
        const std::size_t od = p + k.szukany.size();
        p = szukanie::znajdz(dane, n, od, k.szukany);
        const std::size_t koniec = p == BRAK ? n : p;
        if (w != od) std::memmove(dane + w, dane + od, koniec - od);
        w += koniec - od;
        if (p == BRAK) return w;
    }
}

// Kroki od..do na dane[0, n) w miejscu (każdy krok skraca tekst); nowa długość.
std::size_t usunFormePrawnaWMiejscu(char* dane, std::size_t n, int odKroku, int doKroku, bool zKrokamiFarm) {
    if (odKroku < KROK_PIERWSZY) odKroku = KROK_PIERWSZY;
    if (doKroku > KROK_OSTATNI) doKroku = KROK_OSTATNI;
    // Krok, którego wzorzec ma bajt spoza tekstu, nie może niczego zamienić.
    std::uint64_t bajty = bajtyTekstu(std::string_view(dane, n));
    // Pętla rozwinięta: bajty wzorca każdego kroku to stała w rozkazie, a zakres sprawdzany bez skoku pętli.
#pragma GCC unroll 32
    for (int krok = KROK_PIERWSZY; krok <= KROK_OSTATNI; ++krok) {
        if (krok < odKroku || krok > doKroku) continue;
        if (!zKrokamiFarm && krok >= KROK_PIERWSZY_FARM && krok <= KROK_OSTATNI_FARM) continue;
        if ((bajtyKrokow[krok - 1] & ~bajty) != 0) continue;
        const std::size_t przed = n;
        n = zamienWMiejscu(dane, n, krokiFormyPrawnej[krok - 1]);
        if (n != przed) bajty = bajtyTekstu(std::string_view(dane, n));
    }
    return n;
}

}  // namespace

std::string usunFormePrawna(std::string tekst, int odKroku, int doKroku, bool zKrokamiFarm) {
    tekst.resize(usunFormePrawnaWMiejscu(tekst.data(), tekst.size(), odKroku, doKroku, zKrokamiFarm));
    return tekst;
}

void bezZapasu(std::string& tekst) {
    if (tekst.capacity() - tekst.size() >= 16) tekst.shrink_to_fit();
}

NazwyKontrahenta zlozNazwyKontrahenta(std::string_view nazwa, OdmianaNazwKontrahenta odmiana) {
    NazwyKontrahenta wynik;
    wynik.pelna = std::string(przycietyWidok(nazwa));
    zamienNaWielkieLitery(wynik.pelna);
    if (odmiana.zastepczaPelna) uzupelnijKrotka(wynik.pelna);

    // Symbol składany w buforze (krótki na stosie) i przypisany raz, na swoją długość.
    const std::string_view zrodlo =
        wynik.pelna.size() < 2 ? std::string_view(SPRZEDAZ_DETALICZNA) : std::string_view(wynik.pelna);
    char naStosie[256];
    std::string przydzielony;
    char* dane = naStosie;
    if (zrodlo.size() > sizeof naStosie) {
        przydzielony.assign(zrodlo);
        dane = przydzielony.data();
    } else {
        std::memcpy(dane, zrodlo.data(), zrodlo.size());
    }
    const std::size_t n =
        usunFormePrawnaWMiejscu(dane, zrodlo.size(), KROK_PIERWSZY, KROK_OSTATNI, odmiana.zKrokamiFarm);
    wynik.symbol = std::string(przycietyWidok(std::string_view(dane, n)));

    // Symbol jest już przycięty i wielkimi literami (pełna nazwa wielkimi, zamienniki kroków też, a wielkie litery
    // zostają wielkimi), tak jak tekst zastępczy: krótka to sam symbol albo tekst zastępczy.
    wynik.krotka = wynik.symbol.size() < 2 ? std::string(SPRZEDAZ_DETALICZNA) : std::string(wynik.symbol);
    return wynik;
}

void wpiszNazwyKontrahenta(Dokument& dokument, std::string_view nazwa) {
    NazwyKontrahenta nazwy = zlozNazwyKontrahenta(nazwa);
    dokument.kluczKontrahenta = std::string(nazwy.pelna);
    dokument.nazwaPelnaKontrahenta = std::move(nazwy.pelna);
    dokument.nazwaKrotka = std::move(nazwy.krotka);
    dokument.symbolKontrahenta = nazwy.symbol.size() < 3 ? dokument.nazwaKrotka : std::move(nazwy.symbol);
}
