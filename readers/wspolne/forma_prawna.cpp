#include "readers/wspolne/forma_prawna.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "model/dokument.h"
#include "model/tekst.h"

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
    for (const char z : tekst) zbior |= bityBajtow.bit[static_cast<unsigned char>(z)];
    return zbior;
}

// Bajty wzorca każdego kroku, policzone raz.
constexpr std::array<std::uint64_t, KROK_OSTATNI> bajtyKrokow = [] {
    std::array<std::uint64_t, KROK_OSTATNI> wynik{};
    for (int k = 0; k < KROK_OSTATNI; ++k) wynik[k] = bajtyTekstu(krokiFormyPrawnej[k].szukany);
    return wynik;
}();

}  // namespace

std::string usunFormePrawna(std::string tekst, int odKroku, int doKroku, bool zKrokamiFarm) {
    if (odKroku < KROK_PIERWSZY) odKroku = KROK_PIERWSZY;
    if (doKroku > KROK_OSTATNI) doKroku = KROK_OSTATNI;
    // Krok, którego wzorzec ma bajt spoza tekstu, nie może niczego zamienić.
    std::uint64_t bajty = bajtyTekstu(tekst);
    for (int krok = odKroku; krok <= doKroku; ++krok) {
        if (!zKrokamiFarm && krok >= KROK_PIERWSZY_FARM && krok <= KROK_OSTATNI_FARM) continue;
        if ((bajtyKrokow[krok - 1] & ~bajty) != 0) continue;
        const KrokFormyPrawnej& k = krokiFormyPrawnej[krok - 1];
        const std::size_t przed = tekst.size();
        zamienWszystkieWMiejscu(tekst, k.szukany, k.zamiennik);  // każdy krok skraca tekst: bez przydziału
        if (tekst.size() != przed) bajty = bajtyTekstu(tekst);
    }
    return tekst;
}

void bezZapasu(std::string& tekst) {
    if (tekst.capacity() - tekst.size() >= 16) tekst.shrink_to_fit();
}

NazwyKontrahenta zlozNazwyKontrahenta(std::string_view nazwa, OdmianaNazwKontrahenta odmiana) {
    NazwyKontrahenta wynik;
    wynik.pelna = std::string(nazwa);
    usunSpacjeZKoncow(wynik.pelna);
    zamienNaWielkieLitery(wynik.pelna);
    if (odmiana.zastepczaPelna) uzupelnijKrotka(wynik.pelna);

    std::string symbol = wynik.pelna;
    uzupelnijKrotka(symbol);
    wynik.symbol = usunFormePrawna(std::move(symbol), KROK_PIERWSZY, KROK_OSTATNI, odmiana.zKrokamiFarm);
    usunSpacjeZKoncow(wynik.symbol);
    bezZapasu(wynik.symbol);  // forma prawna skróciła kopię pełnej nazwy

    wynik.krotka = std::string(wynik.symbol);
    uzupelnijKrotka(wynik.krotka);
    usunSpacjeZKoncow(wynik.krotka);
    zamienNaWielkieLitery(wynik.krotka);
    return wynik;
}

void wpiszNazwyKontrahenta(Dokument& dokument, std::string_view nazwa) {
    NazwyKontrahenta nazwy = zlozNazwyKontrahenta(nazwa);
    dokument.kluczKontrahenta = std::string(nazwy.pelna);
    dokument.nazwaPelnaKontrahenta = std::move(nazwy.pelna);
    dokument.nazwaKrotka = std::move(nazwy.krotka);
    dokument.symbolKontrahenta = nazwy.symbol.size() < 3 ? dokument.nazwaKrotka : std::move(nazwy.symbol);
}
