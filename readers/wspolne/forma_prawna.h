// Skracanie i usuwanie form prawnych w nazwie kontrahenta (symbol kontrahenta z nazwy).
#pragma once

#include <string>
#include <string_view>

class Dokument;

// Kroki 1..32 na tekście wielkimi literami: 1-20 skracają formy i słowa branżowe, 21 zbija podwójne
// odstępy, 22 usuwa cudzysłów, 23-31 usuwają skróty typu spółki, 32 znów zbija odstępy.
inline constexpr int KROK_PIERWSZY = 1;
inline constexpr int KROK_OSTATNI_SKRACANIA = 22;  // koniec połowy skracającej (z odstępami i cudzysłowem)
inline constexpr int KROK_PIERWSZY_USUWANIA = 23;
inline constexpr int KROK_OSTATNI = 32;

// Kroki od..do (włącznie); bez kroków FARM. (16-18) dla czytników, które ich nie stosują.
std::string usunFormePrawna(std::string tekst, int odKroku = KROK_PIERWSZY, int doKroku = KROK_OSTATNI,
                            bool zKrokamiFarm = true);

// Teksty dokumentów żyją do końca pracy, a każdy ich bajt to świeża pamięć: zamiast zapasu, który std::string
// zostawia po skróceniu w miejscu albo dokłada przy przypisaniu (do dwóch razy więcej przy krótkich tekstach),
// przydział na długość tekstu. Pola przypisywane są więc jako std::string(tekst), a skrócone w miejscu tym.
void bezZapasu(std::string& tekst);

// Tekst zastępczy nazwy krótszej niż dwa znaki.
inline constexpr const char* SPRZEDAZ_DETALICZNA = "SPRZEDAŻ DETALICZNA";

struct NazwyKontrahenta {
    std::string pelna;   // do kluczKontrahenta i nazwaPelnaKontrahenta
    std::string symbol;  // do symbolKontrahenta
    std::string krotka;  // do nazwaKrotka
};

// Czym skład nazw czytnika różni się od standardowego.
struct OdmianaNazwKontrahenta {
    bool zKrokamiFarm = true;     // kroki 16-18 (FARM.)
    bool zastepczaPelna = false;  // pełna nazwa krótsza niż dwa znaki też staje się "SPRZEDAŻ DETALICZNA"
};

// Skład standardowy: nazwa przycięta i wielkimi literami; symbol po krokach 1-32; krótka z symbolu;
// wynik krótszy niż dwa znaki zastępuje "SPRZEDAŻ DETALICZNA".
NazwyKontrahenta zlozNazwyKontrahenta(std::string_view nazwa, OdmianaNazwKontrahenta odmiana = {});

// Skład standardowy wpisany do dokumentu: pełna nazwa do kluczKontrahenta i nazwaPelnaKontrahenta, krótka do
// nazwaKrotka, symbol do symbolKontrahenta (symbol krótszy niż trzy znaki zastępuje nazwa krótka).
void wpiszNazwyKontrahenta(Dokument& dokument, std::string_view nazwa);
