// Umowa czytnika z poleceniem "WCZYTAJ PLIK WEJŚCIOWY": polecenie daje czytnikowi plik (albo okno wyboru),
// nową pustą listę i puste liczniki podsumowania (okna czytnik pokazuje przez platformę); czytnik oddaje jeden
// wynik, proponowaną nazwę pliku wyjściowego i, gdy format go chce, zrzut rejestru. Rejestr programu
// (wczytaneDokumenty, plikWczytany, ścieżka pliku wejściowego, pole nazwy) zmienia tylko polecenie: przyjmuje nową
// listę albo zostawia poprzednią.
#pragma once

#include <string>
#include <utility>

#include "model/lista_dokumentow.h"
#include "model/podsumowanie.h"
#include "model/zrzut_rejestru.h"

enum class KoniecWczytania {
    wczytano,   // dokumenty pliku na liście (może być pusta: polecenie mówi wtedy o pliku bez dokumentów)
    odrzucono,  // plik odrzucony, okno z przyczyną już pokazane
    anulowano,  // nie wybrano pliku
};

// Wynik kroku wczytajPlik. Plik nieotwarty polecenie kończy oknem "Plik nie został wczytany", chyba że okno
// z przyczyną jest jedynym oknem tego pliku.
enum class OtwarciePliku {
    otwarto,              // plik otwarty, następny krok: przetworzPlik
    anulowano,            // nie wybrano pliku
    odrzucono,            // okno z przyczyną pokazane, "Plik nie został wczytany" jeszcze do powiedzenia
    odrzuconoBezDopowiedzenia,  // okno z przyczyną pokazane i nic więcej (plik urwany)
};

struct Wczytanie {
    explicit Wczytanie(ListaDokumentow& lista, std::string sciezka = {}) : lista(lista), sciezka(std::move(sciezka)) {}
    Wczytanie(const Wczytanie&) = delete;
    Wczytanie& operator=(const Wczytanie&) = delete;

    ListaDokumentow& lista;      // nowa lista tego wczytania
    std::string sciezka;         // plik: podany przez polecenie albo wybrany w oknie czytnika
    std::string nazwaWyjsciowa;  // proponowana nazwa pliku wyjściowego; pusta: pole nazwy bez zmian
    LicznikiWczytania liczniki;  // pominięte, pola nie do odczytania i uwagi o pliku do podsumowania
    ZrzutOdczytanych zrzut;      // "Odczytane dokumenty.csv" listy, gotowy do przyjęcia razem z nią; pusty: bez zrzutu
};
