// Strumień pliku wyjściowego eksportu: treść idzie do pliku kawałkami przez bufor, w miarę pisania.
// Strumień bez pliku (nigdy nie otwarty) zbiera całą treść w pamięci, np. dla sekcji w testach.
// Każdy tekst trafia do pliku jako wartość: CR i LF stają się odstępem, więc tekst z pliku wejściowego
// nie zacznie nowego wiersza, sekcji ani klucza. Koniec wiersza pisze się tylko przez koniecWiersza.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>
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

    StrumienWyjsciowy& operator<<(std::string_view tekst) {
        dopiszWartosc(tekst.data(), tekst.size());
        return *this;
    }
    StrumienWyjsciowy& operator<<(char znak) {
        miejsce(1);
        bufor[zajete++] = (znak == '\r' || znak == '\n') ? ' ' : znak;
        return *this;
    }
    StrumienWyjsciowy& operator<<(double kwota);
    template <std::integral Calkowita>
        requires(!std::same_as<Calkowita, char> && !std::same_as<Calkowita, bool>)
    StrumienWyjsciowy& operator<<(Calkowita liczba) {
        return zapiszCalkowita(static_cast<long long>(liczba));
    }
    // CR LF, jak strumień tekstowy Windows.
    StrumienWyjsciowy& operator<<(KoniecWiersza) {
        miejsce(2);
        bufor[zajete++] = '\r';
        bufor[zajete++] = '\n';
        return *this;
    }
    StrumienWyjsciowy& operator<<(SamoLF) {
        miejsce(1);
        bufor[zajete++] = '\n';
        return *this;
    }

    // Zapisuje resztę bufora i zamyka plik; true tylko, gdy plik utworzono, przyjął każdy bajt i zamknął się
    // bez błędu. Drugie wywołanie niczego nie pisze i zwraca wynik pierwszego.
    bool zamknij();

    // Cała treść strumienia bez pliku; w strumieniu pliku tylko bajty czekające na zapis.
    const std::string& tresc() const;
    const std::string& sciezka() const { return sciezkaPliku; }

private:
    StrumienWyjsciowy& zapiszCalkowita(long long liczba);
    // Wartość przez bufor: bajty kopiowane wprost, CR i LF poprawiane dopiero, gdy szybkie sprawdzenie je znajdzie.
    void dopiszWartosc(const char* tekst, std::size_t bajty) {
        if (bajty == 0) return;  // pusty widok może nie mieć adresu
        if (bajty > ROZMIAR_BUFORA - zajete) {
            przelejBufor();
            if (bajty > ROZMIAR_BUFORA) return dopiszDuzaWartosc(tekst, bajty);
        }
        char* const cel = bufor.get() + zajete;
        std::memcpy(cel, tekst, bajty);
        zajete += bajty;
        if (maKoniecWiersza(tekst, bajty)) zamienKonceWierszy(cel, bajty);
    }
    void miejsce(std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) przelejBufor();
    }
    // Sprawdza tekst źródłowy blokami (16, 8 albo 4 bajty, ostatni blok zachodzi na poprzedni), nie czytając
    // poza nim; nie czyta świeżo skopiowanych bajtów bufora, na które procesor musiałby czekać.
    static bool maKoniecWiersza(const char* tekst, std::size_t bajty);
    static void zamienKonceWierszy(char* tekst, std::size_t bajty);
    void dopiszDuzaWartosc(const char* tekst, std::size_t bajty);
    // Bufor do pliku (strumień pliku), do treści w pamięci (strumień bez pliku) albo do kosza (plik, którego
    // nie udało się utworzyć).
    void przelejBufor();

    static constexpr std::size_t ROZMIAR_BUFORA = 64 * 1024;

    std::string sciezkaPliku;
    // Strumień bez pliku: treść przelana z bufora; strumień pliku: bajty bufora wzięte przez tresc().
    mutable std::string zawartosc;
    std::unique_ptr<char[]> bufor{new char[ROZMIAR_BUFORA]};
    mutable std::size_t zajete = 0;
    pliki::PlikZapisu plik;
    int miejscaDziesietne = 2;
    bool doPliku = false;    // otworz() wywołane: treść nie zostaje w pamięci
    bool bladZapisu = false;
    bool zamkniety = false;
    bool zapisany = false;
};
