// Eksport wobec okna głównego. Eksport to zwykła klasa: konstruktor z ustawieniami swojej klasy robi całe
// generowanie (przygotowanie, treść, zamknięcie pliku), czyZapisano() mówi, czy plik wyjściowy został
// utworzony i zapisany w całości, dane.pominiecia, co z rejestru do pliku nie trafiło, dane.uwagiUstawien, które
// ustawienia zmieniają sumy pliku; destruktor zwalnia listy i mapę i niczego nie pisze. Po zapisanym pliku
// generujEksport pokazuje ostrzeżenie o pominięciach, potem okno o ustawieniach, potem okno wyniku. Eksport,
// który zbiera problemy, pokazuje je w destruktorze: generujEksport niszczy eksport dopiero po oknie wyniku, więc
// jego komunikaty przychodzą po nim.
//
// Nazwę pliku wyjściowego podaje okno główne (z pola nazwy, raz na generowanie); pusta daje nazwę domyślną.
//
// Wiersz tabeli eksportów okna głównego (Eksport::generuj) eksport dziedziczy z GenerowanieEksportu:
//   class EksportRAMZES : public GenerowanieEksportu<EksportRAMZES, c4_Exp_Ust_RAMZES> { ... };
#pragma once

#include <string_view>

class c4_Exp_Ustawienia;

// Okno wyniku generowania (utworzono plik, plik bez żadnego dokumentu albo błąd zapisu); pokazuje je okno główne.
using PokazWynikGenerowania = void (*)(bool zapisano, bool bezDokumentow);

// Ustawienia innej klasy niż Ustawienia: false; pokazuje tylko to, co pokazuje Eksport::ustawieniaInnejKlasy(),
// jeśli eksport ją ma.
template <class Eksport, class Ustawienia>
bool generujEksport(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik, std::string_view nazwaPliku) {
    const auto* wlasciwe = dynamic_cast<const Ustawienia*>(&ustawienia);
    if (!wlasciwe) {
        if constexpr (requires { Eksport::ustawieniaInnejKlasy(); }) Eksport::ustawieniaInnejKlasy();
        return false;
    }
    const Eksport eksport(*wlasciwe, nazwaPliku);
    const bool zapisano = eksport.czyZapisano();
    if (zapisano) {
        eksport.dane.pominiecia.pokazOstrzezenie();
        eksport.dane.uwagiUstawien.pokazOstrzezenie();
    }
    if (pokazWynik) pokazWynik(zapisano, eksport.dane.pominiecia.dokumentowWPliku() == 0);
    return zapisano;
}

// Podstawa eksportu: generuj dla tabeli eksportów okna głównego, z ustawieniami, które muszą być klasy Ustawienia.
template <class Eksport, class Ustawienia>
class GenerowanieEksportu {
public:
    static bool generuj(c4_Exp_Ustawienia& ustawienia, PokazWynikGenerowania pokazWynik = nullptr,
                        std::string_view nazwaPliku = {}) {
        return generujEksport<Eksport, Ustawienia>(ustawienia, pokazWynik, nazwaPliku);
    }
};
