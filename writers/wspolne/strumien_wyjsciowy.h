// Strumień pliku wyjściowego eksportu: treść idzie do pliku kawałkami przez bufor, w miarę pisania.
// Strumień bez pliku (nigdy nie otwarty) zbiera całą treść w pamięci, np. dla sekcji w testach.
// Bez sprawdzania idą tylko stałe teksty (Literal: literały, z zamierzonymi CR LF) i teksty złożone już
// tymi regułami (GotowyTekst, WierszeSkladu, TekstXml). Każdy inny tekst trafia do pliku jako wartość: bajty
// sterujące (CR, LF, tabulator ...: znaki_sterujace.h) stają się odstępem, więc tekst z pliku wejściowego nie
// zacznie nowego wiersza, sekcji ani klucza.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/pliki.h"
#include "platform/szukanie_bajtow.h"
#include "writers/wspolne/gotowy_tekst.h"
#include "writers/wspolne/literal.h"
#include "writers/wspolne/znaki_sterujace.h"

struct TekstXml;

struct KoniecWiersza {};
inline constexpr KoniecWiersza koniecWiersza{};
// Samo LF: wiersz pliku pisanego w trybie binarnym, który nie kończy się CR LF.
struct SamoLF {};
inline constexpr SamoLF samoLF{};

class StrumienWyjsciowy {
public:
    // Bufor pliku: zapisy po 256 KB kosztują system wyraźnie mniej niż po 64 KB (mniej wywołań i stron pamięci
    // podręcznej pliku przydzielanych naraz), a bufor wciąż mieści się w pamięci podręcznej procesora obok
    // czytanych dokumentów.
    static constexpr std::size_t ROZMIAR_BUFORA = 256 * 1024;

    StrumienWyjsciowy() = default;
    // Niezamknięty plik (zapis przerwany wyjątkiem) przepada: plik docelowy zostaje, jaki był.
    ~StrumienWyjsciowy() = default;
    StrumienWyjsciowy(const StrumienWyjsciowy&) = delete;
    StrumienWyjsciowy& operator=(const StrumienWyjsciowy&) = delete;

    // Tworzy od razu plik tymczasowy pliku docelowego (pliki::PlikZapisu): plik docelowy dostaje treść
    // w całości dopiero w zamknij(). false, gdy pliku nie da się utworzyć; dalsza treść przepada, a zamknij()
    // zwróci false.
    bool otworz(const std::string& sciezka);
    // Liczba miejsc po kropce kwot (zapis stałoprzecinkowy); domyślnie 2.
    void ustawMiejscaDziesietne(int miejsca);
    // Miejsce na spodziewaną treść strumienia bez pliku; strumień pliku ma stały bufor.
    void zarezerwuj(std::size_t bajty);

    // Literał: stały tekst programu, bez sprawdzania.
    [[gnu::always_inline]] StrumienWyjsciowy& operator<<(Literal staly) {
        dopiszSprawdzone(staly.widok().data(), staly.size());
        return *this;
    }
    // Każdy inny tekst: wartość z bajtami sterującymi jako odstęp.
    template <TekstWartosci T>
    StrumienWyjsciowy& operator<<(const T& tekst) {
        const std::string_view widok(tekst);
        dopiszWartosc(widok.data(), widok.size());
        return *this;
    }
    // Tekst złożony już regułami strumienia: bez ponownego sprawdzania.
    [[gnu::always_inline]] StrumienWyjsciowy& operator<<(const GotowyTekst& gotowy) {
        dopiszSprawdzone(gotowy.tekst.data(), gotowy.tekst.size());
        return *this;
    }
    template <class Sklad>
    [[gnu::always_inline]] StrumienWyjsciowy& operator<<(WierszeSkladu<Sklad> wiersze) {
        dopiszSprawdzone(wiersze.widok().data(), wiersze.widok().size());
        return *this;
    }
    StrumienWyjsciowy& operator<<(char znak) {
        miejsce(1);
        bufor[zajete++] = znakWartosci(znak);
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

    // "<znacznik>" i "</znacznik>" (z CR LF, gdy koniecWiersza) dla znacznika będącego stałą programu:
    // jedno sprawdzenie miejsca, bez sprawdzania CR i LF.
    [[gnu::always_inline]] StrumienWyjsciowy& otworzZnacznik(Literal staly) {
        const std::string_view znacznik = staly.widok();
        char* const cel = znacznikWBuforze(znacznik.size() + 2);
        if (!cel) return dlugiZnacznik("<", staly, ">");
        cel[0] = '<';
        kopiowanie::kopiujWPrzod(cel + 1, znacznik.data(), znacznik.size());
        cel[znacznik.size() + 1] = '>';
        return *this;
    }
    [[gnu::always_inline]] StrumienWyjsciowy& zamknijZnacznik(Literal staly, bool koniecWiersza = false) {
        const std::string_view znacznik = staly.widok();
        const std::size_t koniec = znacznik.size() + 3;
        char* const cel = znacznikWBuforze(koniec + (koniecWiersza ? 2 : 0));
        if (!cel) return dlugiZnacznik("</", staly, koniecWiersza ? Literal(">\r\n") : Literal(">"));
        cel[0] = '<';
        cel[1] = '/';
        kopiowanie::kopiujWPrzod(cel + 2, znacznik.data(), znacznik.size());
        cel[koniec - 1] = '>';
        if (koniecWiersza) {
            cel[koniec] = '\r';
            cel[koniec + 1] = '\n';
        }
        return *this;
    }

    // Zapisuje resztę bufora, zamyka plik i podmienia nim plik docelowy; true tylko, gdy plik utworzono, przyjął
    // każdy bajt, zamknął się bez błędu i stoi pod nazwą docelową. Drugie wywołanie niczego nie pisze i zwraca
    // wynik pierwszego.
    bool zamknij();
    // Jak zamknij(), ale bez podmiany: plik docelowy zostaje, jaki był, a zakończony plik tymczasowy podmienia go
    // dopiero zastap() pliku z zabierzPlik() (po udanym zapisie pliku, do którego ten ma pasować).
    bool zakoncz();
    pliki::PlikZapisu zabierzPlik();
    // Co przeszkodziło podmianie pliku docelowego w zamknij().
    platforma::PrzeszkodaZapisu przeszkoda() const { return plik.przeszkoda(); }

    // Cała treść strumienia bez pliku; w strumieniu pliku tylko bajty czekające na zapis. Stan z chwili
    // wywołania: po dalszym pisaniu trzeba wywołać ponownie.
    const std::string& tresc() const;
    // Strumień bez pliku: cała treść, po której strumień jest pusty (do złożenia kawałka raz i pisania go
    // potem w strumień pliku bez ponownego sprawdzania).
    GotowyTekst zabierzTresc();
    const std::string& sciezka() const { return sciezkaPliku; }

private:
    // Tekst XML po zamianach nie ma już CR ani LF (sterujące poza tabulatorem stały się odstępem): bez ponownego
    // sprawdzania.
    friend StrumienWyjsciowy& operator<<(StrumienWyjsciowy& plik, const TekstXml& tekst);
    void dopiszBezKoncowWiersza(const char* tekst, std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) return dopiszZPrzelaniem(tekst, bajty);
        if (bajty <= 64)
            kopiowanie::kopiujWPrzod(bufor.get() + zajete, tekst, bajty);
        else
            std::memcpy(bufor.get() + zajete, tekst, bajty);
        zajete += bajty;
    }

    StrumienWyjsciowy& zapiszCalkowita(long long liczba);
    // Wartość przez bufor: bajty kopiowane wprost, sterujące poprawiane dopiero, gdy szybkie sprawdzenie je
    // znajdzie; krótkie wartości (większość pól) sprawdzane w trakcie kopii.
    void dopiszWartosc(const char* tekst, std::size_t bajty) {
        if (bajty == 0) return;  // pusty widok może nie mieć adresu
        if (bajty > ROZMIAR_BUFORA - zajete) return dopiszZPrzelaniem(tekst, bajty);
        char* const cel = bufor.get() + zajete;
        zajete += bajty;
        if (bajty <= 64) {
            if (kopiujWartosc(cel, tekst, bajty)) zamienSterujace(cel, bajty);
            return;
        }
        std::memcpy(cel, tekst, bajty);
        if (maSterujacy(tekst, bajty)) zamienSterujace(cel, bajty);
    }
    void miejsce(std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) przelejBufor();
    }
    // Miejsce na bajty znacznika w buforze (zajęte już przesunięte); nullptr dla znacznika dłuższego niż bufor.
    char* znacznikWBuforze(std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) {
            if (bajty > ROZMIAR_BUFORA) return nullptr;
            przelejBufor();
        }
        char* const cel = bufor.get() + zajete;
        zajete += bajty;
        return cel;
    }
    // Bajty bez sterujących wartości (stałe, gotowe teksty), bez sprawdzania.
    [[gnu::always_inline]] void dopiszSprawdzone(const char* tekst, std::size_t bajty) {
        if (bajty > ROZMIAR_BUFORA - zajete) return dopiszSprawdzoneZPrzelaniem(tekst, bajty);
        kopiowanie::kopiujWPrzod(bufor.get() + zajete, tekst, bajty);
        zajete += bajty;
    }
    void dopiszSprawdzoneZPrzelaniem(const char* tekst, std::size_t bajty);
    // Znacznik dłuższy niż bufor: kawałkami, poza miejscem wywołania (reszta znaczników rozwija się w nim).
    StrumienWyjsciowy& dlugiZnacznik(Literal przed, Literal znacznik, Literal po);
    void dopiszZPrzelaniem(const char* tekst, std::size_t bajty);
    void dopiszDuzaWartosc(const char* tekst, std::size_t bajty);
    // Bufor do pliku (strumień pliku), do treści w pamięci (strumień bez pliku) albo do kosza (plik, którego
    // nie udało się utworzyć).
    void przelejBufor();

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
