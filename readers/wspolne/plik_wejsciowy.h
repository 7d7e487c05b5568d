// Wspólne kroki otwarcia pliku wejściowego: okno wyboru, wczytanie całego pliku, test znaczników. Teksty okien
// są w readers/wspolne/komunikaty_czytnikow.h.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "readers/wspolne/wczytanie.h"

// Filtr okna otwierania: pary (opis, wzorzec) złączone znakami NUL, jak w OPENFILENAME.
std::string filtrOkna(std::initializer_list<std::pair<const char*, const char*>> pary);
// Filtr i rozszerzenie czytników CSV.
std::string filtrCsv();
inline constexpr const char* ROZSZERZENIE_CSV = "csv";

// Okno otwierania bez właściciela; wybrana ścieżka trafia do wczytanie.sciezka.
// false: nic nie wybrano (nic się nie zmienia).
bool wybierzPlikWejsciowy(Wczytanie& wczytanie, const std::string& filtr, const std::string& domyslneRozszerzenie);

// Cały plik do tekstu, każde CR LF jako LF. Gdy się nie da: okno z ikoną błędu (zadaniowe, bez właściciela)
// z podanym tekstem i tytułem (bez tytułu: "UWAGA!") i false. Brak pamięci: std::bad_alloc.
bool wczytajCalyPlik(const std::string& sciezka, std::string& tekst, const std::string& tekstBledu,
                     const std::string& tytulBledu);
bool wczytajCalyPlik(const std::string& sciezka, std::string& tekst, const std::string& tekstBledu);

// Plik odrzucony za strukturę: okno błędu struktury (ikona błędu, zadaniowe, bez właściciela) z podanym tekstem
// i tytułem.
void odrzucPlikZaStrukture(const std::string& tekstBledu, const std::string& tytulBledu);

// Plik odrzucony za strukturę w przetworzPlik, także po części wczytanych dokumentów: jak odrzucPlikZaStrukture.
// Wynik: odrzucono (listę i liczniki takiego wczytania polecenie wyrzuca).
KoniecWczytania odrzucPlikBlednejBudowy(const std::string& tekstBledu, const std::string& tytulBledu);

// Plik urwany przed końcem, który format musi osiągnąć (znacznik zamykający, koniec ostatniego bloku,
// liczba rekordów, koniec ostatniego wiersza): okno błędu w stylu błędu struktury (ikona błędu, zadaniowe, bez
// właściciela) z tekstem PLIK_NIEKOMPLETNY i podanym tytułem. W przetworzPlik: odrzucPlikBlednejBudowy z tym
// tekstem.
void odrzucPlikNiekompletny(const std::string& tytulBledu);
// Plik z kilkoma eksportami złączonymi w jeden, z których czytnik wczytałby tylko pierwszy: okno błędu w stylu
// błędu struktury z tekstem PLIK_Z_KILKOMA_EKSPORTAMI i podanym tytułem.
void odrzucPlikZKilkomaEksportami(const std::string& tytulBledu);
// Plik, którego znacznik kodowania UTF-8 (BOM) przeczy treści w innym kodowaniu: żadne odczytanie nie jest pewne
// (litery Windows-1250 jak "ÓŁ" bywają poprawnym znakiem UTF-8), więc plik jest odrzucony oknem błędu w stylu
// błędu struktury z tekstem PLIK_SPRZECZNE_KODOWANIE i podanym tytułem.
void odrzucPlikSprzecznegoKodowania(const std::string& tytulBledu);
// Bajty, które za ostatnią treścią pliku nie czynią go urwanym: odstępy, końce linii, zera i Ctrl-Z (0x1A,
// koniec pliku DOS).
inline constexpr std::string_view ZNAKI_PUSTEGO_KONCA{" \t\r\n\0\x1A", 6};

// Każdy znacznik musi wystąpić w tekście (dokładnie, z wielkością liter); przy braku odrzuca plik
// (odrzucPlikZaStrukture) i zwraca false.
bool sprawdzZnaczniki(const std::string& tekst, std::span<const std::string_view> znaczniki,
                      const std::string& tekstBledu, const std::string& tytulBledu);
inline bool sprawdzZnaczniki(const std::string& tekst, std::initializer_list<std::string_view> znaczniki,
                             const std::string& tekstBledu, const std::string& tytulBledu) {
    return sprawdzZnaczniki(tekst, std::span(znaczniki.begin(), znaczniki.size()), tekstBledu, tytulBledu);
}

// Plik już wybrany (wczytanie.sciezka) do tekstu: kursor czekania na ten czas, plik do tekstu
// (wczytajCalyPlik z tekstBledu) i przygotujTekst (false: błąd już pokazany). Brak pamięci po drodze czyści
// tekst i wychodzi wyjątkiem std::bad_alloc (okno pokazuje polecenie wczytania); inny wyjątek czyści tekst
// i pokazuje to samo okno co nieudany odczyt. Wynik: otwarto albo odrzucono.
OtwarciePliku wczytajWybranyPlik(const Wczytanie& wczytanie, const std::string& tekstBledu, std::string& tekst,
                                 const std::function<bool(std::string&)>& przygotujTekst);
// To samo dla czytnika z własnym tytułem okna nieudanego odczytu i kilkoma rodzajami odrzucenia: przygotujPlik
// daje cały wynik otwarcia.
OtwarciePliku wczytajWybranyPlik(const Wczytanie& wczytanie, const std::string& tekstBledu,
                                 const std::string& tytulBledu, std::string& tekst,
                                 const std::function<OtwarciePliku(std::string&)>& przygotujPlik);

// Cały wczytajPlik czytnika: okno wyboru (anulowanie: anulowano), potem wczytajWybranyPlik.
OtwarciePliku wczytajPlikCzytnika(Wczytanie& wczytanie, const std::string& filtr,
                                  const std::string& domyslneRozszerzenie, const std::string& tekstBledu,
                                  std::string& tekst, const std::function<bool(std::string&)>& przygotujTekst);
