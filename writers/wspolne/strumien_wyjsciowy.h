// Strumień pliku wyjściowego eksportu: treść idzie do pliku kawałkami przez bufor, w miarę pisania.
// Strumień bez pliku (nigdy nie otwarty) zbiera całą treść w pamięci, np. dla sekcji w testach.
// Każdy tekst trafia do pliku jako wartość: CR i LF stają się odstępem, więc tekst z pliku wejściowego
// nie zacznie nowego wiersza, sekcji ani klucza. Koniec wiersza pisze się tylko przez koniecWiersza.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/pliki.h"

struct KoniecWiersza {};
inline constexpr KoniecWiersza koniecWiersza{};
// Samo LF: wiersz pliku pisanego w trybie binarnym, który nie kończy się CR LF.
struct SamoLF {};
inline constexpr SamoLF samoLF{};

class StrumienWyjsciowy {
public:
    StrumienWyjsciowy() = default;
    // Niezamknięty plik jest dopisywany i zamykany bez sprawdzania wyniku (powodzenie mówi tylko zamknij()).
    ~StrumienWyjsciowy();
    StrumienWyjsciowy(const StrumienWyjsciowy&) = delete;
    StrumienWyjsciowy& operator=(const StrumienWyjsciowy&) = delete;

    // Tworzy plik (albo opróżnia istniejący) od razu, jak otwarcie strumienia do zapisu.
    // false, gdy pliku nie da się utworzyć; dalsza treść przepada, a zamknij() zwróci false.
    bool otworz(const std::string& sciezka);
    // Liczba miejsc po kropce kwot (zapis stałoprzecinkowy); domyślnie 2.
    void ustawMiejscaDziesietne(int miejsca);
    // Miejsce na spodziewaną treść strumienia bez pliku; strumień pliku ma stały bufor.
    void zarezerwuj(std::size_t bajty);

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

    // Zapisuje resztę bufora i zamyka plik; true tylko, gdy plik utworzono, przyjął każdy bajt i zamknął się
    // bez błędu. Drugie wywołanie niczego nie pisze i zwraca wynik pierwszego.
    bool zamknij();

    // Cała treść strumienia bez pliku; w strumieniu pliku tylko bajty czekające w buforze.
    const std::string& tresc() const { return zawartosc; }
    const std::string& sciezka() const { return sciezkaPliku; }

private:
    StrumienWyjsciowy& zapiszCalkowita(long long liczba);
    // Bufor pełny: do pliku (strumień pliku) albo do kosza (plik, którego nie udało się utworzyć).
    void oproznijPelny() {
        if (doPliku && zawartosc.size() >= ROZMIAR_BUFORA) oproznij();
    }
    void oproznij();

    static constexpr std::size_t ROZMIAR_BUFORA = 64 * 1024;

    std::string sciezkaPliku;
    std::string zawartosc;
    pliki::PlikZapisu plik;
    int miejscaDziesietne = 2;
    bool doPliku = false;    // otworz() wywołane: treść nie zostaje w pamięci
    bool bladZapisu = false;
    bool zamkniety = false;
    bool zapisany = false;
};
