// Dokument bez kwot: ten, który nie trafia do pliku wyjściowego (dokument z samym zerowym brutto, np. korekta
// przenosząca podstawę między stawkami, kwoty ma).
#pragma once

#include "model/dokument.h"

// Dokument bez kwot: wszystkie kwoty (sumy, zapłata, koszyki stawek w PLN i w walucie, koszt zakupu) równe
// zeru; kurs i procent stawki obcej to nie kwoty. Kwota, która nie jest liczbą, nie jest zerem.
bool dokumentBezKwot(const Dokument& d);
// Żadna kwota nie jest mniejsza ani większa od zera (kwota, która nie jest liczbą, liczy się jak zero).
bool bezKwotRoznychOdZera(const Dokument& d);
