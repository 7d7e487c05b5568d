// Wiersze eksportów RaksSQL: elementy "<WIERSZ ...>" z danymi w atrybutach. Znaczniki czytane gramatyką XML
// (przejdzZnacznik): tekst w wartości atrybutu nie kończy wiersza, nie jest wierszem ani atrybutem.
// Używa ich czytnik dokumentów RaksSQL i wczytanie kartoteki kontrahentów RaksSQL.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Wiersze najwyższego poziomu w kolejności tekstu. Kawałek zaczyna się za "<W" otwarcia; wiersz
// samozamknięty kończy się znakiem za '>', wiersz z zawartością dwiema pierwszymi literami "WIERSZ"
// swojego zamknięcia "</WIERSZ", więc niesie najpierw własne atrybuty, potem wszystko zagnieżdżone.
// Wiersz bez zamknięcia (albo otwarcie bez końca) kończy listę. Widoki wskazują na źródło.
std::vector<std::string_view> pobierzWiersze(std::string_view zrodlo);

// Wartość atrybutu (tekst w cudzysłowach albo apostrofach za "nazwa=") pierwszego atrybutu o tej nazwie
// w kolejnych znacznikach elementu: najpierw własne atrybuty wiersza, a atrybut, którego wiersz nie ma, z pierwszego
// zagnieżdżonego wiersza, który go ma. "" gdy brak; nic nie jest dekodowane.
std::string_view pobierzWartoscAtrybutu(std::string_view element, std::string_view nazwa);

// Wartości atrybutów w apostrofach (NUMER='FV/5', XML dopuszcza je tak samo jak w cudzysłowach) przepisane
// w cudzysłowy, a cudzysłów w takiej wartości jako "&quot;": tekst czyta się dalej tak samo jak zapisany
// w cudzysłowach. Apostrof poza znacznikiem, w wartości w cudzysłowach i niepoprzedzony '=' zostaje; tekst bez
// wartości w apostrofach zostaje nietknięty.
void wartosciAtrybutowWCudzyslowach(std::string& tekst);
