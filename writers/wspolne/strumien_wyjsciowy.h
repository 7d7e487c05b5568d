// Strumień pliku wyjściowego eksportu: treść zbierana w pamięci, zapisana w całości przy zamknięciu.
// Każdy tekst trafia do pliku jako wartość: CR i LF stają się odstępem, więc tekst z pliku wejściowego
// nie zacznie nowego wiersza, sekcji ani klucza. Koniec wiersza pisze się tylko przez koniecWiersza.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

struct KoniecWiersza {};
inline constexpr KoniecWiersza koniecWiersza{};
// Samo LF: wiersz pliku pisanego w trybie binarnym, który nie kończy się CR LF.
struct SamoLF {};
inline constexpr SamoLF samoLF{};

class StrumienWyjsciowy {
public:
    StrumienWyjsciowy() = default;
    StrumienWyjsciowy(const StrumienWyjsciowy&) = delete;
    StrumienWyjsciowy& operator=(const StrumienWyjsciowy&) = delete;

    // Tworzy plik (albo opróżnia istniejący) od razu, jak otwarcie strumienia do zapisu.
    // false, gdy pliku nie da się utworzyć; treść i tak jest zbierana, zamknij() zwróci false.
    bool otworz(const std::string& sciezka);
    // Liczba miejsc po kropce kwot (zapis stałoprzecinkowy); domyślnie 2.
    void ustawMiejscaDziesietne(int miejsca);
    // Miejsce na spodziewaną treść: duży plik rośnie bez przepisywania całości.
    void zarezerwuj(std::size_t bajty) { zawartosc.reserve(bajty); }

    StrumienWyjsciowy& operator<<(std::string_view tekst);
    StrumienWyjsciowy& operator<<(char znak);
    StrumienWyjsciowy& operator<<(double kwota);
    template <std::integral Calkowita>
        requires(!std::same_as<Calkowita, char> && !std::same_as<Calkowita, bool>)
    StrumienWyjsciowy& operator<<(Calkowita liczba) {
        return zapiszCalkowita(static_cast<long long>(liczba));
    }
    // CR LF, jak strumień tekstowy Windows.
    StrumienWyjsciowy& operator<<(KoniecWiersza);
    StrumienWyjsciowy& operator<<(SamoLF);

    // Zapisuje zebraną treść; true tylko, gdy plik utworzono i zapisano w całości. Drugie wywołanie
    // niczego nie pisze i zwraca wynik pierwszego.
    bool zamknij();

    const std::string& tresc() const { return zawartosc; }
    const std::string& sciezka() const { return sciezkaPliku; }

private:
    StrumienWyjsciowy& zapiszCalkowita(long long liczba);

    std::string sciezkaPliku;
    std::string zawartosc;
    int miejscaDziesietne = 2;
    bool otwarty = false;
    bool zamkniety = false;
    bool zapisany = false;
};
