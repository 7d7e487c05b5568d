// Koniec pliku tekstowego: znak końca pliku (Ctrl-Z) i ostatnia linia bez znaku końca wiersza, osądzana jedną miarą
// w czytnikach raportów CSV, EDI++, Małej Księgowości i Symfonii Handel: odrzucona jako urwana tylko tam, gdzie
// żadna cała linia tak nie wygląda; inaczej plik się wczytuje, a podsumowanie nazywa wartość do sprawdzenia.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class LicznikiWczytania;

// Długość tekstu bez znaku końca pliku: Ctrl-Z (0x1A), za którym stoją już tylko Ctrl-Z i zera, i same zera na końcu
// nie są treścią. Ctrl-Z w środku tekstu zostaje zwykłym bajtem.
std::size_t dlugoscBezZnakuKonca(std::string_view tekst);

// Czy tekst kończy się linią z treścią bez LF ani CR (za ostatnim końcem linii coś poza odstępami i tabulacjami).
bool konczySieBezKoncaLinii(std::string_view tekst);

// Ostatnia linia pliku bez znaku końca wiersza, jak ją widzi czytnik formatu.
struct LiniaBezKonca {
    // Kształty, których nie ma żadna cała linia: pole w cudzysłowie bez zamknięcia (CSV, EDI++), mniej pól, niż
    // mają nagłówek albo rodzaj linii, linia wartości bez '=' (Mała Księgowość, Symfonia Handel).
    bool otwartyCudzyslow = false;
    bool zaMaloPol = false;
    bool bezRownej = false;
    // Ostatnia wartość linii. Kwota kończąca się separatorem dziesiętnym ("12," "12."), sam znak albo nawias bez
    // zamknięcia i flaga, która jest tylko początkiem "tak" albo "nie" (także pusta), to wartości urwane; pusta kwota
    // i pusty tekst są zwykłym polem.
    enum class Rodzaj { tekst, kwota, flaga };
    Rodzaj rodzaj = Rodzaj::tekst;
    std::string wartosc;
    // Co operator ma sprawdzić: dokument (numer albo wiersz pliku; pusty: bez niego) i nazwa pola (kolumna, klucz;
    // pusta: bez nazwy).
    std::string dokument;
    std::string pole;
};

// Czy linia jest urwana: któryś kształt albo wartość, jakiej nie ma cała linia.
bool liniaUrwana(const LiniaBezKonca& linia);

// Wiersz podsumowania o linii, która może być cała: "Plik kończy się bez znaku końca wiersza; jeśli został ucięty,
// sprawdź: DOKUMENT, POLE = "WARTOŚĆ"" (części dłuższe niż 60 znaków ucięte, znaki sterujące jako odstęp).
std::string wierszLiniiBezKonca(const LiniaBezKonca& linia);
// Ten wiersz do podsumowania wczytania.
void zanotujLinieBezKonca(LicznikiWczytania& liczniki, const LiniaBezKonca& linia);
