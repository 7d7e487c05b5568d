// Wycinanie zawartości elementów z tekstu XML zwykłym wyszukiwaniem (bez parsera).
// Nazwy porównywane bajt w bajt; nic nie jest dekodowane ani przycinane.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Otwarcie "<nazwa>" albo "<nazwa" z odstępem i atrybutami, zamknięcie "</nazwa>"; zagnieżdżenia liczone.
// Dłuższa nazwa o tym początku się nie liczy; "<nazwa/>" i "<nazwa a='1'/>" są pomijane.
std::string pobierzZawartoscZnacznika(const std::string& nazwa, const std::string& tekst);
std::vector<std::string> pobierzZawartosciZnacznika(const std::string& nazwa, const std::string& tekst);

// Otwarcie to "<nazwa" z czymkolwiek dalej (atrybuty; dłuższa nazwa o tym początku też się liczy);
// element samozamknięty ("<nazwa/>", "<nazwa a='1'/>") ma pustą zawartość.
std::string pobierzZawartoscZnacznikaZAtrybutami(const std::string& nazwa, const std::string& tekst);
std::vector<std::string> pobierzZawartosciZnacznikaZAtrybutami(const std::string& nazwa, const std::string& tekst);

// Te same wyszukiwania bez kopii: widoki wskazują na tekst, który musi żyć dłużej niż one.
using WidokiElementow = std::vector<std::string_view>;
std::string_view widokZawartosciZnacznika(std::string_view nazwa, std::string_view tekst);
WidokiElementow widokiZawartosciZnacznika(std::string_view nazwa, std::string_view tekst);
std::string_view widokZawartosciZnacznikaZAtrybutami(std::string_view nazwa, std::string_view tekst);
WidokiElementow widokiZawartosciZnacznikaZAtrybutami(std::string_view nazwa, std::string_view tekst);

// Teksty między każdym znacznikiem początku a najbliższym dalszym znacznikiem końca (puste pomijane).
std::vector<std::string> pobierzTekstyMiedzy(std::string_view poczatek, std::string_view koniec,
                                             std::string_view tekst);
