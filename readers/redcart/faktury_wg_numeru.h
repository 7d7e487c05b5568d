// Składanie pozycji w faktury: jeden dokument na numer, w rosnącym porządku bajtów numeru.
#pragma once

#include <cstddef>

#include "model/dokument.h"
#include "model/lista_dokumentow.h"

// Dokumenty listy od pozycji pierwszy: każdy następny o numerze już widzianym dochodzi do pierwszego z tym
// numerem (dodajDoZestawienia: jego teksty, późniejsze daty, sumy kwot) i znika; zostaje jeden dokument
// na numer, ułożone według numeru. Dokumenty są przestawiane w miejscu, bez kopii całej listy.
void scalFakturyWgNumeru(ListaDokumentow& lista, std::size_t pierwszy);
