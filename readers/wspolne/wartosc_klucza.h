// Wartości tekstów "klucz=wartość" (Mała Księgowość, Symfonia Handel).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Wartość pierwszego wystąpienia "klucz=" w dowolnym miejscu tekstu (także wewnątrz dłuższego klucza),
// do najbliższego LF albo końca tekstu, bez przycinania; "" gdy klucza nie ma.
std::string wartoscKlucza(std::string_view tekst, std::string_view klucz);

// Jak wartoscKlucza, ale klucz liczy się tylko na początku linii (przed nim same spacje albo tabulatory),
// więc "kwota " nie trafia w "wkwota =".
std::string wartoscKluczaLinii(std::string_view tekst, std::string_view klucz);

// Stały zestaw kluczy czytany z wielu krótkich tekstów (sekcji dokumentów) jednym przejściem po '=' każdego
// tekstu. "klucz=" stoi tam, gdzie klucz kończy się tuż przed którymś '=', więc przy każdym '=' porównywane są
// tylko klucze, których ostatni bajt stoi tuż przed nim; pierwsze takie '=' daje to samo co wartoscKlucza.
class ZestawKluczy {
public:
    static constexpr std::size_t NAJWIECEJ = 64;
    // Czytanych jest najwyżej NAJWIECEJ pierwszych kluczy; zestaw trzyma widoki, klucze muszą żyć dłużej.
    explicit ZestawKluczy(std::span<const std::string_view> klucze);

    // wynik[i] jak wartoscKlucza(tekst, klucze[i]), jako widok w tekst (pusty, gdy klucza nie ma).
    void wartosci(std::string_view tekst, std::span<std::string_view> wynik) const;
    // To samo, przechodząc cały tekst: false, gdy czytany klucz, którego pierwsze wystąpienie stoi jako cały
    // klucz linii (przed nim od początku linii same spacje albo tabulatory), stoi tak w dalszej linii z inną
    // wartością (do LF, bez przycinania; ta sama wartość powtórzona się nie liczy). Wtedy wynik może być niepełny.
    bool wartosciBezPowtorzen(std::string_view tekst, std::span<std::string_view> wynik) const;
    // Bit i ustawiony, gdy tekst zawiera klucze[i] + "=" + poczatekWartosci bez względu na wielkość liter.
    std::uint64_t flagiBezWielkosciLiter(std::string_view tekst, std::string_view poczatekWartosci) const;

private:
    // Któryś z kandydatów (klucze już znalezione, z wartością w wynik, których pierwsze wystąpienie stało jako
    // cały klucz linii) stoi jako cały klucz linii przed '=' na pozycji p z inną wartością.
    bool powtorzonyWLinii(std::string_view tekst, std::size_t p, std::uint64_t kandydaci,
                          std::span<const std::string_view> wynik) const;

    std::vector<std::string_view> klucze;
    std::array<std::uint64_t, 256> poOstatnimBajcie{};        // bajt przed '=' -> klucze kończące się nim
    std::array<std::uint64_t, 256> poOstatniejLiterze{};      // to samo bez względu na wielkość liter
    std::uint64_t puste = 0;                                  // pusty klucz pasuje do każdego '='
    // Klucze, które mogą kończyć się przy tym samym '=' co klucz i (jeden jest końcówką drugiego), bez niego.
    std::array<std::uint64_t, NAJWIECEJ> zTymSamymKoncem{};
};

// Wartości wszystkich kluczy na początku linii (jak wartoscKluczaLinii), w kolejności w tekście.
std::vector<std::string> wartosciKluczaLinii(std::string_view tekst, std::string_view klucz);
