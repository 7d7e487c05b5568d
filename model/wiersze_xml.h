// Wiersze eksportów RaksSQL: elementy "<WIERSZ ...>" z danymi w atrybutach, czytane zwykłym wyszukiwaniem.
// Używa ich czytnik dokumentów RaksSQL i wczytanie kartoteki kontrahentów RaksSQL.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Wiersze najwyższego poziomu w kolejności tekstu. Kawałek zaczyna się za "<W" otwarcia; wiersz
// samozamknięty kończy się znakiem za '>', wiersz z zawartością dwiema pierwszymi literami "WIERSZ"
// swojego zamknięcia, więc niesie najpierw własne atrybuty, potem wszystko zagnieżdżone.
// Wiersz bez zamknięcia (albo otwarcie bez '>') kończy listę. Widoki wskazują na źródło.
std::vector<std::string_view> pobierzWiersze(std::string_view zrodlo);

// Wartość atrybutu (tekst między cudzysłowami za pierwszym wystąpieniem nazwa="..."); nazwa musi być
// całą nazwą atrybutu (NUMER_FS nie pasuje w NUMER_FS_DO_PA). Atrybut, którego wiersz nie ma, bierze
// się z pierwszego zagnieżdżonego wiersza, który go ma. "" gdy brak; nic nie jest dekodowane. Wartości
// w apostrofach przepisuje na cudzysłowy wcześniej wartosciAtrybutowWCudzyslowach.
std::string_view pobierzWartoscAtrybutu(std::string_view element, std::string_view nazwa);

// Wartości atrybutów w apostrofach (NUMER='FV/5', XML dopuszcza je tak samo jak w cudzysłowach) przepisane
// w cudzysłowy, a cudzysłów w takiej wartości jako "&quot;": tekst czyta się dalej tak samo jak zapisany
// w cudzysłowach. Apostrof poza znacznikiem, w wartości w cudzysłowach i niepoprzedzony '=' zostaje; tekst bez
// wartości w apostrofach zostaje nietknięty.
void wartosciAtrybutowWCudzyslowach(std::string& tekst);
