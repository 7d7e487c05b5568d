// Skróty tekstów dla tablic, w których eksporty szukają przy każdym dokumencie (klucze i wiersze kontrahentów,
// numery w pliku).
#pragma once

#include <cstddef>
#include <string_view>

// Skrót tekstu (klucza, wiersza kontrahenta) ze słów po 8 bajtów (ostatnie zachodzi na poprzednie) mieszanych
// mnożeniem, kilka razy taniej niż std::hash. Czyta tylko [0, size()); różne długości zaczynają od różnych ziaren.
std::size_t skrotTekstu(std::string_view tekst);
// Ten sam skrót dla tablic tekstów. Bez noexcept, żeby tablica pamiętała skróty w węzłach (porównuje je przed
// tekstami i nie liczy ich od nowa przy powiększaniu).
struct SkrotTekstu {
    std::size_t operator()(std::string_view tekst) const { return skrotTekstu(tekst); }
};

// Klucz (kontrahenta) ze skrótem policzonym raz, dla tablic, w których przebiegi szukają przy każdym dokumencie;
// tablica porównuje najpierw skróty i nie liczy skrótu węzła ponownie. Tekst musi żyć dłużej niż klucz.
class KluczZeSkrotem {
public:
    explicit KluczZeSkrotem(std::string_view tekst) : tekstKlucza(tekst), skrotKlucza(skrotTekstu(tekst)) {}
    std::string_view tekst() const { return tekstKlucza; }
    std::size_t skrot() const { return skrotKlucza; }
    bool operator==(const KluczZeSkrotem& k) const {
        return skrotKlucza == k.skrotKlucza && tekstKlucza == k.tekstKlucza;
    }
    struct Skrot {
        std::size_t operator()(const KluczZeSkrotem& k) const noexcept { return k.skrotKlucza; }
    };

private:
    std::string_view tekstKlucza;
    std::size_t skrotKlucza;
};
