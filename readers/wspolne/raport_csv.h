// Przebieg czytników raportów CSV: linie, wiersz nagłówka, komunikaty o brakujących kolumnach,
// wiersze danych przekazywane dalej jeden po drugim.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "readers/wspolne/linia_bez_konca.h"
#include "readers/wspolne/pola_wiersza.h"

class LicznikiWczytania;

struct KolumnaCsv {
    std::vector<std::string> naglowki;  // komórki nagłówka, które ją nazywają
    std::string komunikatBraku;         // okno "UWAGA!" bez ikony, gdy kolumny nie ma; puste: bez okna
};

// Jak komórka nagłówka nazywa kolumnę.
enum class DopasowanieNaglowka {
    calaKomorka,  // cała komórka równa nazwie (wielkość liter ma znaczenie); komórka może nazwać kilka kolumn
    zawiera,      // komórka zawiera nazwę bez względu na wielkość liter; wygrywa pierwsza kolumna z listy
};

// Czym raporty różnią się przy dzieleniu tekstu.
struct ZasadyCsv {
    char zamiennikSrednika = '.';          // ';' w polu w cudzysłowie (w pliku z przecinkami w każdym polu)
    bool rozwijajLinieWCudzyslowie = true;  // linia ujęta w całości w cudzysłów (rozwinLinieWCudzyslowie)
    // false: nagłówek dzielony jak podzielTekst (puste komórki pominięte, ';' też rozdziela);
    // true: tylko separatorem, pusta komórka zajmuje pozycję jak pole w wierszach danych.
    bool pusteKomorkiNaglowka = false;
    bool oczyszczajKomorkiNaglowka = false;  // bez tabulacji, przycięta, podwójne odstępy na pojedyncze
    DopasowanieNaglowka dopasowanie = DopasowanieNaglowka::calaKomorka;
    bool polaPrzezLinie = false;      // LF w polu w cudzysłowie nie kończy wiersza (nastepnaLiniaCsv)
    bool brakujacePolaPuste = false;  // wiersz krótszy niż nagłówek: brakujące pola puste
};

// Kolumny, po których ostatni wiersz bez końca linii jest osądzany i nazywany (numery kolumn opisu czytnika;
// BRAK_KOLUMNY_CSV: raport jej nie ma): numer dokumentu do podsumowania i kwoty.
inline constexpr std::size_t BRAK_KOLUMNY_CSV = static_cast<std::size_t>(-1);
struct KolumnyKoncaCsv {
    std::size_t numer = BRAK_KOLUMNY_CSV;
    std::vector<std::size_t> kwoty;
};

struct WierszeRaportuCsv {
    std::size_t danych;  // górna granica liczby wierszy danych (linie dłuższe niż 5 znaków bez nagłówka)
    bool ostatniUrwany;  // plik bez końca linii, ostatnia linia (nie pusta) nie jest całym wierszem
    // Plik bez końca linii, którego ostatni wiersz może być cały: co nazwać w podsumowaniu.
    std::optional<LiniaBezKonca> liniaBezKonca;
};
// Wiersze tekstu przed przetworzeniem: do rezerwacji listy i osądu ostatniego wiersza pliku bez końca linii.
// Pola liczone jak w wierszu danych (separatory poza polami w cudzysłowach + 1), w nagłówku tak samo, ale bez
// pustych komórek na jego końcu. Linia pusta to same odstępy, separatory, NUL i Ctrl-Z (0x1A).
// bezKoncaLinii: plik, jak go wczytano, nie kończy się końcem linii (tylko wtedy ostatni wiersz może być urwany).
// Ostatni wiersz bez końca linii jest urwany (liniaUrwana), gdy ma mniej pól niż nazwane komórki nagłówka, gdy jego
// ostatnie pole otwiera cudzysłów bez zamknięcia albo gdy to pole jest kwotą (kolumny według nagłówka, jak je
// dopasuje przetworzRaportCsv) urwaną przed groszami ("12,", "12.", sam znak). Inaczej może być cały (także
// pusty): wynik podaje numer dokumentu z wiersza (bez niego numer wiersza), nazwę ostatniej kolumny z nagłówka
// i wartość. Sam nagłówek bez końca linii jest urwany, gdy brak w nim kolumny z oknem braku (kolumny).
WierszeRaportuCsv policzWierszeRaportuCsv(const std::string& tekst, const ZasadyCsv& zasady,
                                          bool separatorPrzecinek, bool bezKoncaLinii,
                                          const std::vector<KolumnaCsv>& kolumny = {},
                                          const KolumnyKoncaCsv& kolumnyKonca = {});

// Nagłówek: pierwszy wiersz; komórka pasująca do kolumny daje jej indeks (późniejsza zastępuje
// wcześniejszą). Potem po jednym oknie na każdą brakującą kolumnę, w kolejności kolumn, i każdy dalszy
// wiersz, który jest dokumentem, do obsluzWiersz. Linie do 5 znaków nie są wierszami. false, gdy nie było
// żadnego wiersza (nic się nie dzieje). Przeczytany początek tekstu jest po drodze zwalniany: po powrocie
// tekst to nieprzeczytana reszta (pusta albo krótka).
// Wiersz pusty (same odstępy, separatory, NUL, Ctrl-Z) jest pomijany bez słowa. Wiersz o innej liczbie pól
// niż nagłówek (puste komórki na końcu nagłówka wiersz może mieć albo nie) albo z pustym polem kolumny
// kolumnaDaty (numer w kolumny; kolumna nieznaleziona w nagłówku niczego nie wyklucza) nie jest dokumentem:
// liczony w podsumowaniu (liczniki) z numerem wiersza w pliku (wiersze liczone od pierwszego, nagłówek zwykle 1).
// Tak samo wiersz, dla którego obsluzWiersz zwróci false (data wystawienia nie do odczytania).
// Każdy tak liczony wiersz idzie też do obsluzPominiety (gdy jest), z różnicą liczby pól wiersza i nagłówka:
// dodatnia, gdy pól jest więcej niż komórek nagłówka, ujemna, gdy mniej niż jego nazwanych komórek, inaczej 0.
using ObsluzPominietyWierszCsv = std::function<void(const PolaWiersza&, std::ptrdiff_t roznicaPol)>;
bool przetworzRaportCsv(std::string& tekst, const std::vector<KolumnaCsv>& kolumny, std::size_t kolumnaDaty,
                        const ZasadyCsv& zasady, bool separatorPrzecinek, std::vector<int>& indeksyKolumn,
                        LicznikiWczytania& liczniki, const std::function<bool(const PolaWiersza&)>& obsluzWiersz,
                        const ObsluzPominietyWierszCsv& obsluzPominiety = {});
