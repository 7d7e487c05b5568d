// Części adresu kontrahenta po wczytaniu: jeden krok wspólny wszystkim czytnikom.
#pragma once

#include "model/dokument.h"
#include "model/lista_dokumentow.h"

// Ulica, budynek, lokal, kod pocztowy i miasto każdego dokumentu bez odstępów na brzegach. Czytnik, który zdejmuje
// "ul." albo dzieli adres na części, zostawia odstęp przy cięciu (" Polna 2"), a eksporty przepisywały go do pliku.
void przytnijCzesciAdresow(ListaDokumentow& dokumenty);
