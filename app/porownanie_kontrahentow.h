// Porównanie kontrahentów wczytanych dokumentów z bazą kontrahentów bieżącego podmiotu: wiersze wymiany
// (z dokumentów), sparowane z nimi wiersze bazy, dziesięć widocznych wierszy i zatwierdzenie do bazy.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

inline constexpr int WIERSZE_STRONY_POROWNANIA = 10;
// Wiersz bazy kontrahenta, którego baza nie zna: dwanaście pustych pól.
inline constexpr const char* PUSTY_WIERSZ_BAZY = ";;;;;;;;;;;";

class PorownanieKontrahentow {
public:
    // Buduje porównanie z wczytaneDokumenty, ustawieniaEksportu, podmioty i bazaKontrahentow;
    // niczego w nich nie zmienia.
    PorownanieKontrahentow();

    // Indeks wiersza porównania w każdej z dziesięciu grup okna; -1: grupa pusta.
    std::array<int, WIERSZE_STRONY_POROWNANIA> widoczneWiersze{};
    int ostatniWiersz = -1;
    // Rosnąco bajtami, bez powtórzeń; pola 2..11 niosą potem poprawki operatora z górnych komórek
    // (tylko do pokazania: do bazy idą wiersze bazy, klucz się nie zmienia).
    std::vector<std::string> wierszeWymiany;
    std::vector<std::string> wierszeBazy;  // wierszeBazy[i] należy do wierszeWymiany[i]
    // Wiersze bazy poprawione przez operatora: przy zatwierdzeniu wygrywają z niepoprawionymi
    // wierszami o tym samym kluczu, więc poprawka nie ginie pod innym wierszem tego kontrahenta.
    std::vector<char> poprawione;

    // Pierwszy widoczny wiersz (przycięty do istniejących), reszta strony za nim.
    void ustawStrone(long long pierwszy);
    // Poprawka operatora: wiersz bazy tego wiersza i niepoprawionych wierszy o tym samym kluczu
    // (leżą tuż obok, bo wiersze wymiany są posortowane od klucza).
    void wpiszPoprawke(int indeks, const std::string& wierszBazy);
};

// Ostatnie porównanie (null przed pierwszym poleceniem 217); właścicielem jest okno główne.
extern std::unique_ptr<PorownanieKontrahentow> porownanieKontrahentow;

void przewinPorownanieWDol(int n);
void przewinPorownanieWGore(int n);
// Zapisuje wszystkie wiersze bazy do bazy kontrahentów pod ich kluczami. Zwraca 0.
int zatwierdzPorownanie();
