// Operator ze skryptu: testy ustawiają z góry odpowiedzi na komunikaty i wybory plików,
// a każdy pokazany komunikat trafia do dziennika. Działa w obu budowach.
#pragma once

#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/platforma.h"

namespace platforma {

struct ZapisKomunikatu {
    Uchwyt wlasciciel = nullptr;
    std::string tekst;
    std::string tytul;
    unsigned flagi = 0;
    int odpowiedz = 0;
};

struct ZapisWyboruPliku {
    Uchwyt wlasciciel = nullptr;
    std::string filtr;
    std::string domyslneRozszerzenie;
};

class OperatorSkryptowy {
public:
    // Konstruktor instaluje operatora, destruktor go zdejmuje (jeden naraz).
    OperatorSkryptowy();
    ~OperatorSkryptowy();
    OperatorSkryptowy(const OperatorSkryptowy&) = delete;
    OperatorSkryptowy& operator=(const OperatorSkryptowy&) = delete;

    // Następny komunikat zostanie zamknięty tym przyciskiem; bez kolejki: pierwszy przycisk.
    void odpowiedz(int przycisk);
    // Następne okno otwierania pliku zwróci tę ścieżkę / zostanie anulowane.
    void wybierzPlik(const std::string& sciezka);
    void anulujWyborPliku();
    // Ustala zegar (czas lokalny), niezależnie od strefy czasowej maszyny.
    void ustawCzas(int rok, int miesiac, int dzien, int godzina = 12, int minuta = 0, int sekunda = 0);

    std::vector<ZapisKomunikatu> komunikaty;
    std::vector<ZapisWyboruPliku> wyboryPlikow;
    // Czynność operatora, póki okno wyboru pliku jest otwarte (np. kliknięcie w oknie głównym), w każdym oknie
    // wyboru przed jego odpowiedzią.
    std::function<void()> wTrakcieWyboruPliku;
    // Czynność operatora, póki komunikat jest otwarty (zapisany już w komunikaty), przed odpowiedzią.
    std::function<void()> wTrakcieKomunikatu;
    // Budowa Windows: okno wyboru pliku jest prawdziwym oknem systemu, które test prowadzi sam (komunikaty dalej
    // ze skryptu); wybór jest zapisany w wyboryPlikow.
    bool prawdziweOknoWyboruPliku = false;

    // Dla realizacji szwu.
    static OperatorSkryptowy* aktywny();
    int obsluzKomunikat(Uchwyt wlasciciel, const std::string& tekst, const std::string& tytul, unsigned flagi);
    std::optional<std::string> obsluzWyborPliku(Uchwyt wlasciciel, const std::string& filtr,
                                                const std::string& rozszerzenie);
    bool czyCzasUstalony() const { return czasUstalony; }
    std::time_t ustalonyCzas() const { return czasUniksowy; }
    std::tm ustalonyCzasLokalny() const { return czas; }

private:
    std::deque<int> odpowiedzi;
    std::deque<std::optional<std::string>> pliki;
    bool czasUstalony = false;
    std::tm czas{};
    std::time_t czasUniksowy = 0;
};

// Pierwszy przycisk danego zestawu (to, co daje Enter bez MB_DEFBUTTONn).
int pierwszyPrzycisk(unsigned flagi);
// Folder ścieżki (bez końcowego separatora); '\' i '/' są separatorami.
std::string folderSciezki(const std::string& sciezka);

}  // namespace platforma
