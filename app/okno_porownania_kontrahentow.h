// Okno porównania kontrahentów bez okien: komórki dziesięciu grup, pokazanie i odczyt strony,
// przesuwanie strony, zamknięcie z zatwierdzeniem, układ kolumn i rozmiar okna. Procedury okna
// (okno_porownania_kontrahentow_win.cpp) tylko to wołają; testy natywne dają komórki w pamięci.
#pragma once

#include <array>
#include <string>

#include "app/porownanie_kontrahentow.h"
#include "platform/platforma.h"

inline constexpr int KOLUMNY_POROWNANIA = 10;

// Komórki jednej grupy: znacznik z numerem wiersza, górne (dokument) i dolne (baza) w kolejności kolumn.
struct GrupaKomorek {
    platforma::Uchwyt znacznik = nullptr;
    std::array<platforma::Uchwyt, KOLUMNY_POROWNANIA> gorne{};
    std::array<platforma::Uchwyt, KOLUMNY_POROWNANIA> dolne{};
};
using KomorkiPorownania = std::array<GrupaKomorek, WIERSZE_STRONY_POROWNANIA>;

// Komórki otwartego okna (puste uchwyty, gdy okna nie ma) i samo okno (zostaje po zniszczeniu okna).
extern KomorkiPorownania komorkiPorownania;
extern platforma::Uchwyt oknoPorownania;

// Widoczne wiersze do komórek.
void pokazStronePorownania();
// Dolne komórki widocznych wierszy z powrotem do wierszy bazy, poprawione górne do wierszy wymiany. Wiersze,
// w których tekst wpisany w górnych komórkach nie trafi do bazy, wymienia potem jedno okno komunikatu.
void pobierzStronePorownania();
// Operator zmienił tekst komórki (EN_CHANGE). Górna komórka nad pustą dolną, której tekst odczyt strony
// weźmie do wiersza bazy, pokazuje go od razu w dolnej; dolna zmieniona przez operatora już jej nie śledzi.
void zmienionoKomorkePorownania(platforma::Uchwyt komorka);
// Odczyt strony, przesunięcie o n wierszy (n > 0 w dół, n < 0 w górę) i pokazanie strony.
void przesunStronePorownania(int n);
// Odczyt strony, pierwszy widoczny wiersz = wiersz (przycięty) i pokazanie strony (pasek przewijania).
void przejdzDoWierszaPorownania(int wiersz);
// Zamknięcie okna: odczyt strony, zatwierdzenie w bazie, usunięcie z bazy wierszy bez pełnej nazwy
// i zapis pliku bazy.
void zakonczPorownanie();

// Nagłówki kolumn 1..10 (nad znacznikiem nic).
extern const char* const NAGLOWKI_KOLUMN_POROWNANIA[KOLUMNY_POROWNANIA];

// Kolumny przy danej szerokości zewnętrznej okna; indeks 0 to kolumna znaczników.
struct UkladKolumnPorownania {
    std::array<int, KOLUMNY_POROWNANIA + 1> poczatek{};
    std::array<int, KOLUMNY_POROWNANIA + 1> szerokosc{};
};
UkladKolumnPorownania ukladKolumnPorownania(int szerokoscZewnetrzna);

// Rozmiar otwieranego okna z ustawień ogólnych (poza zakresem: 1000 na 750).
struct RozmiarOkna {
    int szerokosc;
    int wysokosc;
};
RozmiarOkna rozmiarOtwieranegoOknaPorownania();
// Rozmiar zewnętrzny po zmianie do ustawień ogólnych (tylko dodatni).
void zapamietajRozmiarOknaPorownania(int szerokosc, int wysokosc);
