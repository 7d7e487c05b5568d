// Klucze, po których program docelowy rozpoznaje kontrahentów pliku. Eksport podaje klucz każdego kontrahenta,
// którego zapisuje; gdy ten sam klucz dostają różni kontrahenci, program docelowy połączyłby ich w jednego (i księgował
// dokumenty jednej firmy na drugą) albo odrzucił plik. Operator dostaje przed oknem wyniku jedno okno z takimi
// kluczami i ich kontrahentami, żeby poprawił dane w porównaniu kontrahentów. Plik się od tego nie zmienia.
//
// Różni kontrahenci to różne dane kontrahenta (symbol, nazwy, adres, kraj, NIP): te same dane to ten sam
// kontrahent, na ilu dokumentach by nie stał i pod iloma kluczami bazy, więc nie ma o czym ostrzegać.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class KluczeKontrahentow {
public:
    // Ile kluczy i ilu kontrahentów klucza okno wymienia, i do ilu znaków skraca każdy tekst: okno zostaje
    // czytelne także przy pliku, w którym kolizji są tysiące.
    static constexpr std::size_t WYMIENIANYCH_KLUCZY = 10;
    static constexpr std::size_t WYMIENIANYCH_KONTRAHENTOW = 5;
    static constexpr std::size_t ZNAKOW_TEKSTU = 60;

    // nazwaKlucza: jak klucz nazywa się w pliku ("Kod", "id" ...).
    explicit KluczeKontrahentow(std::string_view nazwaKlucza);

    // Kontrahent zapisany w pliku pod kluczem. dane odróżniają kontrahentów; symbol i nazwa idą do okna.
    // Teksty w Windows-1250.
    void dodaj(std::string_view klucz, std::string_view dane, std::string_view symbol, std::string_view nazwa);

    // Tekst ostrzeżenia; pusty, gdy żaden klucz nie ma różnych kontrahentów.
    std::string ostrzezenie() const;
    // Okno ostrzeżenia (bez właściciela, "UWAGA!", ostrzeżenie, OK, modalne zadania), gdy jest o czym ostrzec.
    void pokazOstrzezenie() const;

private:
    struct Kontrahent {
        std::string symbol, nazwa;
    };
    struct Klucz {
        std::string pierwszeDane;
        std::vector<Kontrahent> kontrahenci;         // różni, w kolejności dodania
        std::unordered_set<std::string> wszystkieDane;  // dopiero przy drugich różnych danych
    };

    std::string nazwaKlucza;
    std::unordered_map<std::string, Klucz> klucze;
};
