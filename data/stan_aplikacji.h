// Stan wspólny, którego właścicielem jest okno główne, czytany przez ustawienia i eksporty. Czytniki go nie widzą
// (biblioteka czytników nie łączy się z data/): wszystko, co dostają i oddają, idzie przez Wczytanie.
// Obiekty współdzielone (szyfrator, podmioty, ustawienia, baza kontrahentów, lista dokumentów)
// deklaruje nagłówek każdej z ich klas.
#pragma once

#include <string>
#include <vector>

#include "platform/platforma.h"

extern platforma::Uchwyt oknoGlowne;
extern platforma::Uchwyt instancjaAplikacji;
extern platforma::Uchwyt listaPodmiotow;
extern platforma::Uchwyt listaFormatowWejsciowych;
extern platforma::Uchwyt listaFormatowWyjsciowych;
extern platforma::Uchwyt poleNazwyPlikuWyjsciowego;  // pisze i czyta je tylko okno główne (app/)
extern std::string katalogRoboczy;                    // folder plików danych, ustalony przy starcie
extern std::string kodFormatuWejsciowego;             // kod z FORMATY_WEJSCIOWE (data/formaty.h) albo ""
extern std::string kodFormatuWyjsciowego;             // kod z FORMATY_WYJSCIOWE (data/formaty.h) albo ""
extern std::string sciezkaPlikuWejsciowego;
extern std::string sciezkaPlikuWyjsciowego;
// Plik pomocniczy (KNTR, MZRD), którego ostatnie generowanie nie zapisało: pełna ścieżka i to, co przeszkodziło.
// Przeszkoda brak: plik nie zastąpił poprzedniego, bo nie zapisano pliku wyjściowego (poprzedni plik pomocniczy
// zostaje przy poprzednim pliku wyjściowym).
struct NiezapisanyPlik {
    std::string sciezka;
    platforma::PrzeszkodaZapisu przeszkoda = platforma::PrzeszkodaZapisu::inna;
};
extern std::vector<NiezapisanyPlik> niezapisanePlikiPomocnicze;
// Co przeszkodziło podmianie pliku wyjściowego ostatniego generowania (brak: nic albo zapis do niej nie doszedł).
extern platforma::PrzeszkodaZapisu przeszkodaPlikuWyjsciowego;
extern bool plikWczytany;
