// Stan wspólny, którego właścicielem jest okno główne, czytany przez czytniki, ustawienia i eksporty.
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
extern platforma::Uchwyt poleNazwyPlikuWyjsciowego;  // czytniki wpisują proponowaną nazwę, eksporty ją czytają
extern std::string katalogRoboczy;                    // folder plików danych, ustalony przy starcie
extern std::string kodFormatuWejsciowego;             // "I01".."I19" albo ""
extern std::string kodFormatuWyjsciowego;             // "E01".."E10" albo ""
extern std::string sciezkaPlikuWejsciowego;
extern std::string sciezkaPlikuWyjsciowego;
// Pełne ścieżki plików pomocniczych (KNTR, MZRD), których ostatnie generowanie nie zapisało w całości.
extern std::vector<std::string> niezapisanePlikiPomocnicze;
extern bool plikWczytany;
