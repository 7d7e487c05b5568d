// To, co ustawienia exportu biorą z okna głównego i jego obiektów (podmioty, rejestr formatów).
#pragma once

#include <string>

#include "data/stan_aplikacji.h"  // listaFormatowWyjsciowych
#include "platform/platforma.h"

// Id bieżącego podmiotu jako tekst; "" bez rejestru lub bez wybranego podmiotu.
std::string idBiezacegoPodmiotu();
// Rejestr podmiotów istnieje i ma bieżący podmiot (niepustą nazwę).
bool czyWybranoPodmiot();
// Kod formatu zaznaczonego na liście formatów wyjściowych (przez rejestr formatów); "" bez zaznaczenia
// lub dla nazwy, której rejestr nie zna.
std::string kodWybranegoFormatuWyjsciowego();
// Lista formatów wyjściowych bez zaznaczenia.
void odznaczFormatWyjsciowy();
